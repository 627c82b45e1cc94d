// The main window's print command after a run of the example's first
// section: the print dialog's parts, the report on a PDF printer and on the
// preview, the panel choice of the local parts, and the print settings
// written back whatever the answer.

#include "CManagerCorroded.h"
#include "CManagerGeneral.h"
#include "FIke2.h"
#include "FM_Print.h"
#include "FM_PrintScreen.h"
#include "Fm_LiPanel.h"
#include "KespRuleMainTest.h"
#include "MCCComp.h"
#include "MCompute.h"
#include "PrintUtilities.h"
#include "ReportPages.h"
#include "ZqToolbar.h"

#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>

namespace {
class RulePrintCommand : public KespRuleMainTest
{
protected:
  void SetUp() override
  {
    KespRuleMainTest::SetUp();
    PrintUtilities::state().CurrentPrinter = PrintUtilities::PdfFilePrinter;
    // A pointer an earlier test left set is not this command's.
    while (QApplication::overrideCursor())
      QApplication::restoreOverrideCursor();
  }

  // The section run with the calculations (every one when none is named),
  // as the run dialog runs it.
  static void run(std::initializer_list<int> flags = {})
  {
    Kespul::State& s = Kespul::state();
    s.Engine.DataFolder = std::string(VH_BULB_TABLE_DIR) + "/";
    KespRule::RunOptions& options = s.Engine.Run.Options;
    options.RunFlags = {};
    for (std::size_t k = 1; k <= 9; ++k)
      options.RunFlags[k] = flags.size() == 0;
    for (int f : flags)
      options.RunFlags[static_cast<std::size_t>(f)] = true;
    Kespul::RunScope scope(s);
    KespRule::CManagerGeneral::Run(s.Engine);
  }

  // The print dialog answered: the parts of the rows ticked, then a button
  // ("BT_Ok", "BT_Preview", "BT_Cancel"); the panel dialog answered with
  // its button and level.
  void answer(std::vector<int> parts, const char* button, const char* panelButton = "BT_OK", int level = Fm_LiPanel::Normal)
  {
    myAnswerModal = [this, parts, button, panelButton, level](QDialog& dialog) {
      dialog.show();
      if (auto* print = qobject_cast<FM_Print*>(&dialog)) {
        myCaption = print->windowTitle().toStdString();
        auto* list = print->findChild<QListWidget*>(QStringLiteral("LI_Print"));
        myRows.clear();
        for (int row = 0; row < list->count(); ++row) {
          QListWidgetItem* item = list->item(row);
          myRows.push_back({item->data(Qt::UserRole).toInt(), item->text().toStdString()});
          const int part = item->data(Qt::UserRole).toInt();
          item->setSelected(std::find(parts.begin(), parts.end(), part) != parts.end());
        }
        print->findChild<QPushButton*>(QString::fromLatin1(button))->click();
      } else if (auto* panels = qobject_cast<Fm_LiPanel*>(&dialog)) {
        panels->OP_Detail[static_cast<std::size_t>(level)]->click();
        panels->findChild<QPushButton*>(QString::fromLatin1(panelButton))->click();
      }
      dialog.hide();
    };
  }

  static int pdfPages(const std::filesystem::path& path)
  {
    // Every page object of the file names its type once.
    const std::string text = fileText(path);
    int pages = 0;
    for (std::size_t at = text.find("/Type /Page"); at != std::string::npos; at = text.find("/Type /Page", at + 1))
      if (text.compare(at, 12, "/Type /Pages") != 0)
        ++pages;
    return pages;
  }

  std::filesystem::path pdf() const { return myScratch / "report.pdf"; }

  std::string myCaption;
  std::vector<std::pair<int, std::string>> myRows;
};

FM_PrintScreen* visibleReportPreview()
{
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* preview = qobject_cast<FM_PrintScreen*>(w); preview && preview->isVisible())
      return preview;
  return nullptr;
}

} // namespace

TEST_F(RulePrintCommand, TheDialogListsThePartsOfTheRunAndPrintsThemOnThePdfPrinter)
{
  FM_Main& window = startOnItem(1);
  run();
  ASSERT_TRUE(Kespul::state().Engine.Run.Options.UltimateStrengthDone);
  window.AblePrinter(true);
  ASSERT_TRUE(window.ME_Print->isEnabled());
  myBoxes.files.push_back(pdf().string());
  answer({0, 1, 3, 9, 10}, "BT_Ok");
  window.ME_Print->trigger();

  EXPECT_EQ(myCaption, "Print Results");
  ASSERT_EQ(myRows.size(), 13u);
  EXPECT_EQ(myRows[2], (std::pair<int, std::string>{2, "Geometric Properties Net"}));
  EXPECT_EQ(myRows[8], (std::pair<int, std::string>{9, "Ship Motions and Acceleration"}));
  EXPECT_EQ(myRows.back(), (std::pair<int, std::string>{13, "Renewal thickness - Trans. Stiffeners"}));
  // No panel choice for these parts.
  EXPECT_EQ(std::count(myModals.begin(), myModals.end(), "Fm_LiPanel"), 0);
  ASSERT_TRUE(std::filesystem::exists(pdf()));
  // The front page and a page at least for each of the four parts.
  EXPECT_GE(pdfPages(pdf()), 5);
  EXPECT_TRUE(boxTexts().empty()) << boxTexts().front();
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(RulePrintCommand, TheToolbarButtonPrintsToo)
{
  FM_Main& window = startOnItem(1);
  run();
  window.AblePrinter(true);
  myBoxes.files.push_back(pdf().string());
  answer({0}, "BT_Ok");
  window.SS_Print->buttonClicked(0);
  ASSERT_TRUE(std::filesystem::exists(pdf()));
  EXPECT_EQ(pdfPages(pdf()), 1);
}

TEST_F(RulePrintCommand, ThePreviewShowsTheReportUntilItIsClosed)
{
  FM_Main& window = startOnItem(1);
  run();
  window.AblePrinter(true);
  answer({0, 3}, "BT_Preview");
  QTimer user;
  bool seen = false;
  std::string caption;
  QObject::connect(&user, &QTimer::timeout, [&] {
    if (FM_PrintScreen* preview = visibleReportPreview(); preview && SuiteProgram::state().Busy != 0) {
      seen = true;
      caption = preview->windowTitle().toStdString();
      // A second print command waits for the preview.
      const std::size_t shown = myModals.size();
      window.ME_Print_Click();
      EXPECT_EQ(myModals.size(), shown);
      preview->close();
    }
  });
  user.start(20);
  window.ME_Print_Click();
  user.stop();
  EXPECT_TRUE(seen);
  EXPECT_EQ(caption, "Results View");
  EXPECT_EQ(visibleReportPreview(), nullptr);
  EXPECT_FALSE(std::filesystem::exists(pdf()));
}

TEST_F(RulePrintCommand, CancelPrintsNothingAndWritesTheSettingsBack)
{
  FM_Main& window = startOnItem(1);
  run();
  writeSetting("StartPage", "7", "Print Data");
  writeSetting("FontSize", "11", "Print Data");
  std::filesystem::remove(pdf());
  ASSERT_EQ(setting("LeftMargin", "Print Data"), "<none>");
  answer({0, 3}, "BT_Cancel");
  window.ME_Print_Click();
  EXPECT_FALSE(std::filesystem::exists(pdf()));
  EXPECT_TRUE(myBoxes.prompts.empty());
  EXPECT_EQ(setting("StartPage", "Print Data"), "7");
  EXPECT_EQ(setting("FontSize", "Print Data"), "11");
  // Every value read goes back, the defaults too.
  EXPECT_EQ(setting("LeftMargin", "Print Data"), "2.2");
}

TEST_F(RulePrintCommand, ThePanelChoiceDecidesTheLocalParts)
{
  FM_Main& window = startOnItem(1);
  run();
  // Cancelled: nothing printed, no printer asked for.
  answer({4, 6}, "BT_Ok", "BT_Cancel");
  window.ME_Print_Click();
  EXPECT_EQ(std::count(myModals.begin(), myModals.end(), "Fm_LiPanel"), 1);
  EXPECT_TRUE(myBoxes.prompts.empty());

  // The detailed level keeps the strakes although no panel list is kept.
  myBoxes.files.push_back(pdf().string());
  answer({4}, "BT_Ok", "BT_OK", Fm_LiPanel::Detailed);
  window.ME_Print_Click();
  EXPECT_TRUE(std::filesystem::exists(pdf()));
  EXPECT_TRUE(boxTexts().empty());
}

TEST_F(RulePrintCommand, APartNotComputedIsToldAndNothingLeftIsNotPrinted)
{
  FM_Main& window = startOnItem(1);
  run({1});
  ASSERT_TRUE(Kespul::state().Engine.Run.Options.GrossGeometryDone);
  ASSERT_FALSE(Kespul::state().Engine.Run.Options.HullGirderDone);
  answer({3, 7}, "BT_Ok");
  window.ME_Print_Click();
  // One box for the parts left out, not one per part.
  EXPECT_EQ(boxTexts(), (std::vector<std::string>{
                            "Global Strength Criteria, Additional Buckling Criteria not computed: left out of the report",
                            "Nothing to print !"}));
  // No printer document was begun for it.
  EXPECT_TRUE(myBoxes.prompts.empty());
  EXPECT_FALSE(std::filesystem::exists(pdf()));
}

// A survey section reassessed against its as-built item: the list offers no
// net properties and no renewal parts, and every local chapter is titled
// for the corroded scantling.
TEST_F(RulePrintCommand, ASurveyRunPrintsTheCorrodedChaptersWithoutRenewal)
{
  SectionRecord survey;
  bool quiet = true;
  FIke2::ReadSection(database().string(), 1, survey, true, quiet);
  survey.Main.StateType = 3;
  survey.Main.Name = "Midship survey";
  survey.ReadAs = {}; // appended as a new item, item 1 kept
  for (std::size_t p = 1; p < survey.Panels.size(); ++p)
    for (std::size_t k = 1; k < survey.Panels[p].Strakes.size(); ++k)
      survey.Panels[p].Strakes[k].Th -= 1.0f;
  const int item = FIke2::CountItems(database().string()) + 1;
  FIke2::SaveSection(database().string(), survey, item, false);

  FM_Main& window = startOnItem(item);
  Kespul::State& s = Kespul::state();
  ASSERT_EQ(s.Section.Main.StateType, 3);
  s.Engine.DataFolder = std::string(VH_BULB_TABLE_DIR) + "/";
  KespRule::RunOptions& options = s.Engine.Run.Options;
  options.RunFlags = {};
  for (std::size_t k = 1; k <= 9; ++k)
    options.RunFlags[k] = true;
  options.RunKind = 2;
  options.FullReassessment = true;
  FIke2::ReadSection(database().string(), 1, s.Engine.Reference, true, quiet);
  MCompute::ComputeSection(s.Engine.Reference, s.Bsd);
  MCCComp::ComputeCompartments(s.Engine.Reference, true);
  {
    Kespul::RunScope scope(s);
    KespRule::CManagerCorroded::Run(s.Engine);
  }
  window.AblePrinter(true);
  myBoxes.files.push_back(pdf().string());
  answer({0, 1, 3, 4, 5, 6, 9, 10}, "BT_Ok", "BT_OK", Fm_LiPanel::Detailed);
  window.ME_Print->trigger();

  std::vector<int> offered;
  for (const auto& row : myRows)
    offered.push_back(row.first);
  EXPECT_EQ(offered, (std::vector<int>{0, 1, 3, 4, 5, 6, 7, 9, 10}));
  EXPECT_EQ(myRows[1].second, "Geometric Properties");
  ASSERT_TRUE(std::filesystem::exists(pdf()));
  QString all;
  for (const QString& page : ReportPages::Pdf(pdf().string()))
    all += page;
  for (const char* title :
       {"Local Rule Requirements - Strake - Corroded scantling", "Local Rule Requirements - Stiffener - Corroded scantling",
        "Ultimate strength check - Corroded scantling", "Section moduli and Inertia - Corroded scantling"})
    EXPECT_TRUE(all.contains(title)) << title;
  EXPECT_FALSE(all.contains("Renewal Thickness"));
  EXPECT_FALSE(all.contains("Net scantling"));
}
