// The print command of the results: the print dialog, the choice of
// bulkheads and kind of results, the report written to a PDF file.
#include "FM_Print.h"
#include "Fm_LiPanel.h"
#include "Outils.h"
#include "PrBhaResultFixture.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <cstdlib>
#include <filesystem>

namespace {
// Runs the results' print command without a user. A test sets the answer fields and queues a file
// name, then calls PrintResults; the onModal hook answers the print dialog and the bulkhead panel
// as they open, noting what they showed. The test then compares those notes, the program-wide
// print choices and the text read back from the PDF. Answers must therefore be set before the
// call, and notes read after it.
class PrBhaResultCommand : public PrBhaResultFixture
{
protected:
  void SetUp() override
  {
    PrBhaResultFixture::SetUp();
    // The environment outlasts the test, so the value found here is kept for TearDown to put back;
    // an empty string stands for a variable that was not set.
    if (const char* value = std::getenv("VANDRELHULL_WINDOWS_DIR"))
      keptWindowsDir = value;
    // The folder must exist before the variable points to it, since the command writes its
    // settings there.
    std::filesystem::create_directories(scratch / "settings");
    ::setenv("VANDRELHULL_WINDOWS_DIR", (scratch / "settings").c_str(), 1);
    // These choices belong to the program and not to the fixture, so one test's bulkheads and kind
    // of results would otherwise carry over into the next.
    Septrule::program().PrintChosen.clear();
    Septrule::program().PrintDetail = 0;
    // The name is noted before the casts, so a dialog of a third kind would still show up in
    // modals and fail the comparison there.
    onModal = [this](QDialog& dialog) {
      modals.push_back(dialog.objectName().toStdString());
      if (auto* print = dynamic_cast<FM_Print*>(&dialog))
        answerPrint(*print);
      else if (auto* panel = dynamic_cast<Fm_LiPanel*>(&dialog))
        answerPanel(*panel);
    };
  }
  void TearDown() override
  {
    if (keptWindowsDir.empty())
      ::unsetenv("VANDRELHULL_WINDOWS_DIR");
    else
      ::setenv("VANDRELHULL_WINDOWS_DIR", keptWindowsDir.c_str(), 1);
    PrBhaResultFixture::TearDown();
  }

  // Selects exactly the entries listed in chapters and deselects the others, whatever the dialog
  // had preselected, then clicks the button named by printButton.
  void answerPrint(FM_Print& dialog)
  {
    auto* list = dialog.findChild<QListWidget*>("LI_Print");
    ASSERT_NE(list, nullptr);
    offered.clear();
    for (int i = 0; i < list->count(); ++i) {
      offered.push_back(list->item(i)->text().toStdString());
      // The chapter number travels as the item's user data, so the choice depends neither on the
      // row nor on the caption.
      const int chapter = list->item(i)->data(Qt::UserRole).toInt();
      list->item(i)->setSelected(std::find(chapters.begin(), chapters.end(), chapter) != chapters.end());
    }
    if (auto* printers = dialog.findChild<QComboBox*>("CB_Printer"))
      printers->setCurrentText(PrintUtilities::PdfFilePrinter);
    dialog.findChild<QPushButton*>(printButton)->click();
  }

  // Notes the panel as it opened before touching it, then plays the answer: the kind of results
  // first, the deselected rows next, OK or Cancel last.
  void answerPanel(Fm_LiPanel& dialog)
  {
    panelTitle = dialog.windowTitle();
    panelCaption = dialog.LBOptionStrSti->text();
    lines.clear();
    selected.clear();
    for (int i = 0; i < dialog.LI_Panel->count(); ++i) {
      lines.push_back(dialog.LI_Panel->item(i)->text().toStdString());
      selected.push_back(dialog.LI_Panel->item(i)->isSelected());
    }
    // Unlike lines and selected, options is not cleared first, so a second panel in the same test
    // would add its captions after the first one's.
    for (QRadioButton* option : dialog.OP_Detail)
      options.push_back(option->text().toStdString() + (option->isChecked() ? " (checked)" : ""));
    // The list's state is read after the click because the kind of results is what enables or
    // disables it. With -1 no option is clicked and listEnabledAfter keeps its initial true.
    if (detailOption >= 0) {
      dialog.OP_Detail[static_cast<std::size_t>(detailOption)]->click();
      listEnabledAfter = dialog.LI_Panel->isEnabled();
    }
    for (const int line : deselect)
      dialog.LI_Panel->item(line)->setSelected(false);
    (panelCancel ? dialog.BT_Cancel : dialog.BT_OK)->click();
  }

  std::string pdf() const { return (scratch / "results.pdf").string(); }

  // The print dialog's answer.
  std::vector<int> chapters{0, 1, 2};
  const char* printButton = "BT_Ok";
  // The selection dialog's answer: the kind of results clicked (-1 none),
  // lines deselected, cancelled.
  int detailOption = -1;
  std::vector<int> deselect;
  bool panelCancel = false;

  std::vector<std::string> modals, offered, lines, options;
  std::vector<bool> selected;
  QString panelTitle, panelCaption;
  bool listEnabledAfter = true;
  std::string keptWindowsDir;
};

TEST_F(PrBhaResultCommand, PrintsTheExampleResultsToAPdfFile)
{
  // The queued name answers the request for an output file, so it has to be there before the
  // command runs.
  prompts.files.push_back(pdf());
  Septrule::PrintResults(client.get());
  EXPECT_EQ(modals, (std::vector<std::string>{"FM_Print", "Fm_LiPanel"}));
  EXPECT_EQ(offered, (std::vector<std::string>{"Front page", "Strakes", "Ordinary stiffeners"}));
  ASSERT_TRUE(std::filesystem::exists(pdf()));
  const std::vector<QString> pages = ReportPages::Pdf(pdf());
  // At least three sheets: the front page, one for the strakes and one for the stiffeners.
  ASSERT_GE(pages.size(), 3u);
  EXPECT_FALSE(pages[0].contains("Ship : ")) << "the front page has no header";
  EXPECT_TRUE(pages[1].contains("Bulkhead Arrangement Result data"));
  EXPECT_TRUE(pages[1].contains("Local Rule Requirements - Strake - Normal Results"));
  const QString ship = QString::fromStdString("Ship : " + Outils::Trim(BhaProgram::state().Bsd.Ident[1]));
  EXPECT_TRUE(pages[1].contains(ship)) << pages[1].toStdString();
  bool stiffeners = false;
  // The strakes may run over several sheets, so the stiffeners' title is looked for on any sheet
  // from the third on.
  for (std::size_t p = 2; p < pages.size(); ++p)
    stiffeners = stiffeners || pages[p].contains("Local Rule Requirements - Ordinary Stiffeners");
  EXPECT_TRUE(stiffeners);
  // Bulkheads count from 1; slot 0 of the vector is not a bulkhead.
  for (std::size_t b = 1; b < bha().Bulkheads.size(); ++b)
    EXPECT_TRUE(pages[1].contains(QString::fromStdString(title(static_cast<int>(b))))) << b;
  // Every sheet after the front page carries its footer, the last of the
  // strakes and the last of the report too, numbered from the settings'
  // start page on.
  EXPECT_FALSE(pages[0].contains("Page "));
  // Sheet index 1 is the first with a footer and carries number 2.
  ReportPages::ExpectSheetsNumbered(pages, 1, 2);
  // The header says what each line is, the ship's description once.
  const QString description = QString::fromStdString(Outils::Trim(BhaProgram::state().Bsd.Ident[4]));
  for (std::size_t p = 1; p < pages.size(); ++p) {
    // A count of exactly one catches a description that is missing as well as one repeated on
    // another header line.
    EXPECT_EQ(pages[p].count(description), 1) << "sheet " << p + 1;
    EXPECT_TRUE(pages[p].contains("Description : " + description)) << "sheet " << p + 1;
    EXPECT_TRUE(pages[p].contains("Bulkhead Arrangement : ")) << "sheet " << p + 1;
  }
}

// The page counter the footers leave goes to the settings: the next report
// goes on numbering where this one ended.
TEST_F(PrBhaResultCommand, TheNextReportGoesOnNumberingFromTheLastSheet)
{
  // Without the front page each sheet has a footer, so the count of footer numbers can stand for
  // the count of sheets below.
  chapters = {1, 2};
  prompts.files.push_back(pdf());
  Septrule::PrintResults(client.get());
  const std::vector<int> first = ReportPages::FooterNumbers(ReportPages::Pdf(pdf()));
  ASSERT_GE(first.size(), 2u);
  ReportPages::ExpectSheetsNumbered(ReportPages::Pdf(pdf()), 0, 2);
  // A different file name, so that the first report cannot be mistaken for the second.
  const std::string second = (scratch / "again.pdf").string();
  prompts.files.push_back(second);
  Septrule::PrintResults(client.get());
  // The second report is written, as long as the first, its sheets numbered
  // on from the first's last.
  ASSERT_TRUE(std::filesystem::exists(second)) << "the second report was written";
  const std::vector<QString> again = ReportPages::Pdf(second);
  ASSERT_EQ(again.size(), first.size()) << "the same chapters, the same sheets";
  // If the first report ended on sheet 3, for example, this one has to begin with 4.
  ReportPages::ExpectSheetsNumbered(again, 0, first.back() + 1);
}

TEST_F(PrBhaResultCommand, TheSelectionDialogOpensOnTheBulkheadsOfTheLastRunWithNormalResults)
{
  // The last run chose bulkheads 1 and 3 of an arrangement since grown by one.
  results().Run.Chosen = {false, true, false, true};
  prompts.files.push_back(pdf());
  Septrule::PrintResults(client.get());
  EXPECT_EQ(panelTitle, "Local Scantling");
  EXPECT_EQ(panelCaption, "Selection of Bulkheads and Type of Results");
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0], title(1));
  EXPECT_EQ(lines[3], title(4));
  // Row r shows bulkhead r + 1, so flags 1 and 3 select rows 0 and 2. Bulkhead 4 lies past the end
  // of the four stored flags and opens deselected.
  EXPECT_EQ(selected, (std::vector<bool>{true, false, true, false}));
  EXPECT_EQ(options, (std::vector<std::string>{"Summary Results", "Normal Results (checked)", "Detailled Results"}));
  // The stored kind is the option's index plus one: Normal Results is option 1 and gives 2.
  EXPECT_EQ(Septrule::program().PrintDetail, 2);
  // The choice is stored by bulkhead number with slot 0 unused, so four bulkheads give five flags.
  EXPECT_EQ(Septrule::program().PrintChosen, (std::vector<bool>{false, true, false, true, false}));
  const std::vector<QString> pages = ReportPages::Pdf(pdf());
  QString text;
  for (const QString& page : pages)
    text += page;
  EXPECT_TRUE(text.contains(QString::fromStdString(title(3))));
  EXPECT_FALSE(text.contains(QString::fromStdString(title(2))));
}

TEST_F(PrBhaResultCommand, DetailedResultsDisableTheListAndPrintEveryBulkhead)
{
  // Just bulkhead 1 is preselected, so finding the others in the report shows that the selection
  // was set aside.
  results().Run.Chosen = {false, true, false, false, false};
  detailOption = 2;
  prompts.files.push_back(pdf());
  Septrule::PrintResults(client.get());
  EXPECT_FALSE(listEnabledAfter);
  EXPECT_EQ(Septrule::program().PrintDetail, 3);
  // An empty choice stands for all bulkheads.
  EXPECT_TRUE(Septrule::program().PrintChosen.empty());
  QString text;
  for (const QString& page : ReportPages::Pdf(pdf()))
    text += page;
  for (std::size_t b = 1; b < bha().Bulkheads.size(); ++b)
    EXPECT_TRUE(text.contains(QString::fromStdString(title(static_cast<int>(b))))) << b;
}

TEST_F(PrBhaResultCommand, ChaptersNotComputedAreDroppedWithoutAskingForBulkheads)
{
  // Chapters 1 and 2 depend on these two flags, while the front page needs no calculation. All
  // three chapters are still asked for, and with the front page alone left there is nothing to
  // choose bulkheads for.
  results().Run.Compute[1] = false;
  results().Run.Compute[2] = false;
  prompts.files.push_back(pdf());
  Septrule::PrintResults(client.get());
  EXPECT_EQ(modals, std::vector<std::string>{"FM_Print"});
  ASSERT_TRUE(std::filesystem::exists(pdf()));
  EXPECT_EQ(ReportPages::Pdf(pdf()).size(), 1u) << "the front page alone";
}

TEST_F(PrBhaResultCommand, CancellingTheSelectionPrintsNothing)
{
  panelCancel = true;
  // A file name is queued all the same, so the missing file comes from the cancelled panel and not
  // from a missing name.
  prompts.files.push_back(pdf());
  Septrule::PrintResults(client.get());
  EXPECT_EQ(modals, (std::vector<std::string>{"FM_Print", "Fm_LiPanel"}));
  EXPECT_FALSE(std::filesystem::exists(pdf()));
  EXPECT_TRUE(std::filesystem::exists(scratch / "settings" / BhaProgram::SettingsFile)) << "the print settings are written back";
}
} // namespace

namespace {
TEST_F(PrBhaResultCommand, LeavingDetailedResultsGivesTheListBackWithItsSelection)
{
  Fm_LiPanel dialog;
  // The flags go by bulkhead number: 2 and 3 are set, which are rows 1 and 2 of the list.
  dialog.LoadBulkheads(bha(), {false, false, true, true, false});
  ASSERT_TRUE(dialog.LI_Panel->isEnabled());
  dialog.OP_Detail[2]->click();
  EXPECT_FALSE(dialog.LI_Panel->isEnabled());
  dialog.OP_Detail[0]->click();
  EXPECT_TRUE(dialog.LI_Panel->isEnabled());
  std::vector<bool> kept;
  for (int i = 0; i < dialog.LI_Panel->count(); ++i)
    kept.push_back(dialog.LI_Panel->item(i)->isSelected());
  EXPECT_EQ(kept, (std::vector<bool>{false, true, true, false}));
}

TEST_F(PrBhaResultCommand, AnArrangementWithoutBulkheadsGivesAnEmptyList)
{
  Fm_LiPanel dialog;
  BhaRecord empty;
  // One element is slot 0 alone, which means no bulkheads.
  empty.Bulkheads.resize(1);
  dialog.LoadBulkheads(empty, {});
  EXPECT_EQ(dialog.LI_Panel->count(), 0);
  BhaRecord none; // never dimensioned
  // Here even slot 0 is missing, and the flags name a bulkhead 1 that does not exist; neither may
  // add a line.
  dialog.LoadBulkheads(none, {false, true});
  EXPECT_EQ(dialog.LI_Panel->count(), 0);
}
} // namespace
