// The main window's "Print Data..." command and the Print button of the
// file toolbar: the print dialog with the report's chapters, then the
// arrangement's input data on the printer or the preview.

#include "FM_PrintScreen.h"
#include "IniCommon.h"
#include "PrintUtilities.h"
#include "ReportPages.h"
#include "SeptinMainTest.h"
#include "ZqToolbar.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <algorithm>

namespace {
// Runs a print command of the main window while myAnswerModal fills in the print dialog. The
// dialog's caption and chapter list are kept in members, because the tests check them after the
// command has returned.
class PrDataCommand : public SeptinMainTest
{
protected:
  void SetUp() override
  {
    SeptinMainTest::SetUp();
    // The print state lives outside the fixture, so it is reset before and after each test;
    // otherwise a printer or user chosen in one could carry over to the next.
    PrintUtilities::state() = {};
  }
  void TearDown() override
  {
    PrintUtilities::state() = {};
    SeptinMainTest::TearDown();
  }

  // Answers the print dialog: the chapters to tick, the PDF printer, the button.
  void answerPrintDialog(std::vector<int> chapters, const char* button)
  {
    // The arguments are captured by value, as the handler runs only later, when the dialog opens
    // and this call has returned. It fills in the fields first and clicks last, since the click
    // ends the dialog.
    myAnswerModal = [this, chapters, button](QDialog& dialog) {
      myCaption = dialog.windowTitle();
      auto* list = dialog.findChild<QListWidget*>("LI_Print");
      ASSERT_NE(list, nullptr);
      for (int i = 0; i < list->count(); ++i) {
        myOffered.push_back(list->item(i)->text().toStdString());
        // The chapter number comes from the item's data, not from its row. Each item is set either
        // way, which also clears chapters that were ticked beforehand.
        const int chapter = list->item(i)->data(Qt::UserRole).toInt();
        list->item(i)->setSelected(std::find(chapters.begin(), chapters.end(), chapter) != chapters.end());
      }
      if (auto* printers = dialog.findChild<QComboBox*>("CB_Printer"))
        printers->setCurrentText(PrintUtilities::PdfFilePrinter);
      if (auto* user = dialog.findChild<QLineEdit*>("TX_User_0"))
        user->setText("B. Checker");
      dialog.findChild<QPushButton*>(button)->click();
    };
  }

  std::vector<std::string> myOffered;
  QString myCaption;
};
} // namespace

TEST_F(PrDataCommand, PrintDataOffersTheTenChaptersAndPrintsTheArrangement)
{
  FM_Main& window = startOnItem(4);
  ASSERT_TRUE(window.ME_PrintData->isEnabled());
  const std::string pdf = (myScratch / "data.pdf").string();
  // The file name must be queued before the command runs, to answer the request that the PDF
  // printer makes.
  myBoxes.files.push_back(pdf);
  answerPrintDialog({0, 1, 2}, "BT_Ok");
  trigger(window, "ME_PrintData");

  EXPECT_EQ(myModals, std::vector<std::string>{"FM_Print"});
  EXPECT_EQ(myCaption, "Print Data");
  EXPECT_EQ(myOffered, (std::vector<std::string>{"Front page", "Main Bulkhead Arrangement Data", "Bulkhead Description", "Nodes - Geometry",
                                                 "Primary supporting members", "Ordinary stiffeners", "Strake Bands", "Compartment",
                                                 "Risk of resonance", "Corrugation"}));
  ASSERT_TRUE(std::filesystem::exists(pdf));
  const std::vector<QString> pages = ReportPages::Pdf(pdf);
  ASSERT_GE(pages.size(), 2u);
  EXPECT_FALSE(pages[0].contains("Ship : "));
  EXPECT_TRUE(pages[1].contains("Bulkhead Arrangement Input data"));
  EXPECT_TRUE(pages[1].contains("Ship : Vandrel Trader"));
  EXPECT_TRUE(pages[1].contains("Bulkhead Description"));
  EXPECT_TRUE(pages[0].contains("User : B. Checker")) << "the user typed in the dialog";
  // The settings chosen go back to the settings file.
  PrintSettings written;
  // Read into a fresh record, so the user name can only have come from the file.
  IniCommon::ReadPrintData(BhaProgram::SettingsFile, written);
  EXPECT_EQ(written.User, "B. Checker");
}

TEST_F(PrDataCommand, PrintButtonOpensTheDialogAndCancelPrintsNothing)
{
  FM_Main& window = startOnItem(4);
  ASSERT_TRUE(window.SS_File->BtnEnabled(1));
  answerPrintDialog({0, 1}, "BT_Cancel");
  QToolButton* print = nullptr;
  for (QToolButton* each : window.SS_File->findChildren<QToolButton*>())
    if (each->text() == "Print")
      print = each;
  ASSERT_NE(print, nullptr);
  print->click();
  EXPECT_EQ(myModals, std::vector<std::string>{"FM_Print"});
  // The PDF printer was selected and the user name typed before Cancel, so a dialog taken as
  // accepted would show up here as a request for a file and below as a changed setting.
  EXPECT_TRUE(myBoxes.prompts.empty()) << "no file asked for";
  EXPECT_TRUE(myBoxes.messages.empty());
  PrintSettings written;
  IniCommon::ReadPrintData(BhaProgram::SettingsFile, written);
  EXPECT_NE(written.User, "B. Checker") << "cancel keeps the settings as they were";
}

TEST_F(PrDataCommand, PreviewTakesTheDialogsCaptionAndCloses)
{
  FM_Main& window = startOnItem(4);
  answerPrintDialog({1}, "BT_Preview");
  int waits = 0;
  QString caption;
  QTimer timer;
  // The preview has to be closed while the command is still running, so a timer does the click
  // from within it. Ticks while Busy is 0 are passed over. The click must hide the preview at
  // once: a second tick that still found it visible would raise waits to 2.
  QObject::connect(&timer, &QTimer::timeout, [&] {
    if (SuiteProgram::state().Busy == 0)
      return;
    for (QWidget* top : QApplication::topLevelWidgets())
      if (auto* preview = qobject_cast<FM_PrintScreen*>(top); preview && preview->isVisible()) {
        ++waits;
        caption = preview->windowTitle();
        QTest::mouseClick(&preview->BT_Print(2), Qt::LeftButton);
      }
  });
  timer.start(1);
  trigger(window, "ME_PrintData");
  timer.stop();
  EXPECT_EQ(waits, 1);
  EXPECT_EQ(caption, "Print Data");
  EXPECT_TRUE(myBoxes.prompts.empty()) << "no file asked for";
  for (QWidget* top : QApplication::topLevelWidgets())
    EXPECT_FALSE(qobject_cast<FM_PrintScreen*>(top) && top->isVisible());
}
