// The main window's Print Data command, the Print button of the file
// toolbar and the Data List command on the example database.

#include "KespInMainTest.h"
#include "FM_PrintScreen.h"
#include "PrintUtilities.h"
#include "ReportPages.h"
#include "ZqToolbar.h"

#include <QApplication>
#include <QComboBox>
#include <QTest>
#include <QTimer>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QToolButton>
#include <numeric>

namespace {
// Each test starts from a known footer state, start page 7, so the page numbers it expects can be
// worked out by hand. The dialog answers and the PDF path have to be queued before a command is
// triggered, because the command consumes them while it runs.
class ReportCommandsTest : public KespInMainTest
{
protected:
  void SetUp() override
  {
    KespInMainTest::SetUp();
    // The print state outlives a single test, so it is cleared here and again in TearDown to keep
    // one test's printing out of the next.
    PrintUtilities::state() = {};
    writeSetting("StartPage", "7", "Print Data");
    writeSetting("BottomMargin", "2", "Print Data");
    writeSetting("FootMargin", "1", "Print Data");
  }
  void TearDown() override
  {
    PrintUtilities::state() = {};
    KespInMainTest::TearDown();
  }

  // Answers the print dialog: the chapters to tick, the printer, the button.
  void answerPrintDialog(std::vector<int> chapters, const char* button)
  {
    // The answer runs only when the dialog opens, after this function has returned, so the
    // chapters and the button name are captured by value. A failed ASSERT inside leaves just the
    // lambda, not the test.
    myAnswerModal = [this, chapters, button](QDialog& dialog) {
      auto* list = dialog.findChild<QListWidget*>("LI_Print");
      ASSERT_NE(list, nullptr);
      for (int i = 0; i < list->count(); ++i) {
        myOffered.push_back(list->item(i)->text().toStdString());
        // Chapters are matched by the number stored in the item, not by its row. Every item is set
        // either way, so whatever the dialog preselects does not matter.
        const int chapter = list->item(i)->data(Qt::UserRole).toInt();
        list->item(i)->setSelected(std::find(chapters.begin(), chapters.end(), chapter) != chapters.end());
      }
      if (auto* printers = dialog.findChild<QComboBox*>("CB_Printer"))
        printers->setCurrentText(PrintUtilities::PdfFilePrinter);
      // The click comes last because it ends the dialog with the selection made above.
      dialog.findChild<QPushButton*>(button)->click();
    };
  }

  std::vector<std::string> myOffered;
};
} // namespace

TEST_F(ReportCommandsTest, PrintDataOffersEveryChapterPrintsAndKeepsTheRunningPageNumber)
{
  FM_Main& window = startOnItem(1);
  ASSERT_TRUE(window.ME_PrintData->isEnabled());
  const std::string pdf = (myScratch / "data.pdf").string();
  myBoxes.files.push_back(pdf);
  answerPrintDialog({0, 1}, "BT_Ok");
  trigger(window, "ME_PrintData");

  ASSERT_EQ(myOffered.size(), 15u) << "chapters 0 to 14";
  EXPECT_EQ(myOffered.front(), "Front page");
  EXPECT_EQ(myOffered[8], "Risk of resonance");
  EXPECT_EQ(myOffered.back(), "Stiffener Brackets");
  ASSERT_TRUE(std::filesystem::exists(pdf));
  QProcess text;
  text.start("pdftotext", {"-layout", QString::fromStdString(pdf), "-"});
  // This is also false when pdftotext cannot be started, so the test needs that program on the
  // path.
  ASSERT_TRUE(text.waitForFinished(30000));
  const QString all = QString::fromUtf8(text.readAllStandardOutput());
  EXPECT_TRUE(all.contains("Main Section Data"));
  EXPECT_TRUE(all.contains("Page 8")) << "one page after the front page, counted on from 7";
  EXPECT_FALSE(all.contains("Page 9"));
  // The setting keeps the last number used, not the next free one: the front page counts as 7
  // without showing it, the data sheet is 8, and 8 is stored.
  EXPECT_EQ(setting("StartPage", "Print Data"), "8");
}

// The whole report: every sheet after the front page carries its footer,
// numbered on from the settings' start page to the last sheet.
TEST_F(ReportCommandsTest, EverySheetOfTheWholeReportIsNumbered)
{
  FM_Main& window = startOnItem(1);
  const std::string pdf = (myScratch / "whole.pdf").string();
  myBoxes.files.push_back(pdf);
  std::vector<int> every(15);
  std::iota(every.begin(), every.end(), 0);
  answerPrintDialog(every, "BT_Ok");
  trigger(window, "ME_PrintData");
  const std::vector<QString> pages = ReportPages::Pdf(pdf);
  // Guards the access to the first page below as well as the report's length.
  ASSERT_GE(pages.size(), 8u);
  EXPECT_FALSE(pages[0].contains("Page ")) << "the front page";
  ReportPages::ExpectSheetsNumbered(pages, 1, 8);
}

TEST_F(ReportCommandsTest, PrintButtonOpensTheDialogAndCancelPrintsNothing)
{
  FM_Main& window = startOnItem(1);
  ASSERT_TRUE(window.SS_File->BtnEnabled(1));
  answerPrintDialog({0, 1}, "BT_Cancel");
  QToolButton* print = nullptr;
  for (QToolButton* each : window.SS_File->findChildren<QToolButton*>())
    if (each->text() == "Print")
      print = each;
  ASSERT_NE(print, nullptr);
  print->click();
  EXPECT_EQ(myModals, std::vector<std::string>{"FM_Print"});
  EXPECT_TRUE(myBoxes.prompts.empty()) << "no file asked for";
  EXPECT_EQ(setting("StartPage", "Print Data"), "7");
}

TEST_F(ReportCommandsTest, DataListOfAKindWithoutChaptersHasNothingToPrint)
{
  FM_Main& window = startOnItem(1);
  ASSERT_TRUE(window.ME_FileViewData->isEnabled());
  // Changed only after the check above, so the command is still enabled when it meets a kind
  // without chapters.
  Kespin::state().ObjectKind = Kespin::KindGeometry;
  trigger(window, "ME_FileViewData");
  ASSERT_FALSE(myBoxes.messages.empty());
  EXPECT_EQ(myBoxes.messages.back().text, "Nothing to print !");
  EXPECT_EQ(setting("StartPage", "Print Data"), "7") << "the preview counts no pages";
}

TEST_F(ReportCommandsTest, PreviewFromThePrintDialogShowsPagesAndCountsNone)
{
  FM_Main& window = startOnItem(1);
  answerPrintDialog({1, 2}, "BT_Preview");
  int waits = 0;
  QString caption;
  QTimer timer;
  // The trigger below does not return while the preview waits, so the timer must close it from
  // inside that wait. Ticks are ignored until the program reports itself busy.
  QObject::connect(&timer, &QTimer::timeout, [&] {
    if (SuiteProgram::state().Busy == 0)
      return;
    for (QWidget* top : QApplication::topLevelWidgets())
      if (auto* preview = qobject_cast<FM_PrintScreen*>(top); preview && preview->isVisible()) {
        // Each tick that finds a visible preview adds one, so a preview still open after the first
        // click would raise the count above 1.
        ++waits;
        caption = preview->windowTitle();
        QTest::mouseClick(&preview->BT_Print(2), Qt::LeftButton);
      }
  });
  timer.start(1);
  trigger(window, "ME_PrintData");
  timer.stop();
  EXPECT_EQ(waits, 1) << "closed on its first page";
  EXPECT_FALSE(caption.isEmpty());
  EXPECT_TRUE(myBoxes.prompts.empty()) << "no file asked for";
  EXPECT_EQ(setting("StartPage", "Print Data"), "7");
  for (QWidget* top : QApplication::topLevelWidgets())
    EXPECT_FALSE(qobject_cast<FM_PrintScreen*>(top) && top->isVisible());
}
