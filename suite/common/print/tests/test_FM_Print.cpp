// The print dialog: chapters, the printers with "PDF file" last, number
// fields that refuse what is not a number, the margin warnings and Cancel.

#include "PrintTestSupport.h"

#include "FM_Print.h"
#include "PainterSurface.h"
#include "ScratchDir.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPrinterInfo>
#include <QPushButton>
#include <QTest>
#include <filesystem>

using namespace PrintUtilities;

namespace {
// Works the print dialog through its widgets, found by object name, and reads the outcome from
// three places: the dialog's tag, the settings record mySettings and the messages collected in
// myBoxes. The dialog is given the record when it is built; Ok and Preview write the chosen
// chapters and fields into it, whereas a refused or cancelled dialog leaves it alone. Answers to
// warnings have to be queued in myBoxes before the click that raises them.
class PrintDialog : public PrintTest
{
protected:
  PrintDialog()
  {
    // The PDF file is the printer of these tests: its paper is 0.706 cm
    // higher than its printable area.
    state().CurrentPrinter = PdfFilePrinter;
    // The names are filled in before the dialog is built, because the controls show the record as
    // it is at that moment.
    mySettings.User = "A. Engineer";
    mySettings.Organisation = "Vandrel Hull";
    myDialog = std::make_unique<FM_Print>(mySettings);
    // Chapters are added in the order of their numbers, so a row in the list is also the index in
    // PrintItems.
    for (int chapter : {0, 1, 2})
      myDialog->AddChapter(QStringLiteral("Chapter %1").arg(chapter), chapter);
    myDialog->show();
  }

  template <class Widget> Widget& control(const char* name)
  {
    // Throwing stops the test with the missing name in the message, where a null pointer would
    // crash it.
    auto* widget = myDialog->findChild<Widget*>(name);
    if (!widget)
      throw std::runtime_error(std::string("no control ") + name);
    return *widget;
  }
  // Adds to the selection, so repeated calls can choose several chapters.
  void select(int row) { control<QListWidget>("LI_Print").item(row)->setSelected(true); }
  // The field's text typed over; it is entered when the focus leaves the
  // field (a button clicked) or with Enter.
  void type(const char* name, const QString& text)
  {
    auto& field = control<QLineEdit>(name);
    field.setFocus();
    field.selectAll();
    // Typing an empty text would send no key at all and leave the old value, so the selected text
    // is deleted instead.
    if (text.isEmpty())
      QTest::keyClick(&field, Qt::Key_Delete);
    else
      QTest::keyClicks(&field, text);
  }
  void click(const char* name) { QTest::mouseClick(&control<QPushButton>(name), Qt::LeftButton); }

  // Held by pointer because it can only be built once the printer and the settings are in place.
  std::unique_ptr<FM_Print> myDialog;
};
} // namespace

TEST_F(PrintDialog, EveryControlIsFoundByItsName)
{
  for (const char* name : {"LI_Print", "BT_All_0", "BT_All_1", "SSTab1", "CB_Printer", "CB_Font", "TX_FontSize", "CB_Symbol",
                           "TX_StartPage", "TX_Margin_0", "TX_Margin_1", "TX_Margin_2", "PIC_FootBot", "TX_User_0", "TX_User_1",
                           "BT_Ok", "BT_Preview", "BT_Cancel"})
    EXPECT_NE(myDialog->findChild<QWidget*>(name), nullptr) << name;
  EXPECT_EQ(myDialog->windowTitle(), "Print");
}

TEST_F(PrintDialog, TheControlsShowTheRecord)
{
  EXPECT_EQ(control<QLineEdit>("TX_StartPage").text(), "1");
  EXPECT_EQ(control<QLineEdit>("TX_Margin_0").text(), "2.2");
  EXPECT_EQ(control<QLineEdit>("TX_Margin_1").text(), "2");
  EXPECT_EQ(control<QLineEdit>("TX_Margin_2").text(), "1");
  EXPECT_EQ(control<QLineEdit>("TX_FontSize").text(), "10");
  EXPECT_EQ(control<QComboBox>("CB_Font").currentText(), "Arial");
  EXPECT_EQ(control<QComboBox>("CB_Symbol").currentText(), "Symbol");
  EXPECT_EQ(control<QLineEdit>("TX_User_0").text(), "A. Engineer");
  EXPECT_EQ(control<QLineEdit>("TX_User_1").text(), "Vandrel Hull");
}

TEST_F(PrintDialog, ThePrinterListEndsWithThePdfFile)
{
  const auto& printers = control<QComboBox>("CB_Printer");
  // The machine's own printers plus the PDF file, so the test also holds where none is installed.
  ASSERT_EQ(printers.count(), QPrinterInfo::availablePrinterNames().size() + 1);
  EXPECT_EQ(printers.itemText(printers.count() - 1), "PDF file");
  EXPECT_EQ(printers.currentText(), "PDF file");
  EXPECT_TRUE(control<QPushButton>("BT_Ok").isEnabled());
}

TEST_F(PrintDialog, OkWritesTheChosenChaptersAndFields)
{
  select(2);
  type("TX_StartPage", "4");
  type("TX_Margin_1", "2.5");
  // The blanks around the name are expected to be gone from the record.
  type("TX_User_0", "  B. Designer  ");
  click("BT_Ok");
  EXPECT_EQ(myDialog->tag(), "Ok");
  EXPECT_FALSE(myDialog->isVisible());
  // A chosen chapter is stored as -1 and the others as 0, one element for each chapter.
  EXPECT_EQ(mySettings.PrintItems, (std::vector<std::int16_t>{0, 0, -1}));
  EXPECT_EQ(mySettings.StartPage, 4);
  EXPECT_FLOAT_EQ(mySettings.BottomMargin, 2.5f);
  EXPECT_EQ(mySettings.User, "B. Designer");
  // No warning is due: the foot margin of 1 is above the minimum of 0.7 and below the bottom
  // margin of 2.5.
  EXPECT_TRUE(myBoxes.messages.empty());
}

TEST_F(PrintDialog, AllAndNoneSelectEveryChapterOrNone)
{
  click("BT_All_0");
  click("BT_Preview");
  EXPECT_EQ(myDialog->tag(), "Preview");
  EXPECT_EQ(mySettings.PrintItems, (std::vector<std::int16_t>{-1, -1, -1}));
  // Preview closed the dialog, so it is shown again before the second round.
  myDialog->show();
  click("BT_All_1");
  click("BT_Preview");
  EXPECT_EQ(myBoxes.messages.back().text, "Please choose an item to print");
}

TEST_F(PrintDialog, NothingSelectedKeepsTheDialogOpen)
{
  click("BT_Ok");
  ASSERT_EQ(myBoxes.messages.size(), 1u);
  EXPECT_EQ(myBoxes.messages[0].text, "Please choose an item to print");
  EXPECT_TRUE(myDialog->isVisible());
  // The tag stays empty until the dialog is left by one of its buttons.
  EXPECT_EQ(myDialog->tag(), "");
}

TEST_F(PrintDialog, AFootMarginBelowTheUnprintableHeightIsWarnedAbout)
{
  // The unprintable height of 0.706 cm is taken to one decimal, which is the figure quoted in the
  // warning.
  EXPECT_FLOAT_EQ(MinimumMargin(UnprintableHeight()), 0.7f);
  select(0);
  // 0.3 is below 0.7 but also below the bottom margin of 2, so only one of the two margin warnings
  // applies.
  type("TX_Margin_2", "0.3");
  myBoxes.answers = {WinPrompts::Answer::Cancel};
  click("BT_Ok");
  ASSERT_EQ(myBoxes.messages.size(), 1u);
  EXPECT_EQ(myBoxes.messages[0].text, "Foot and bottom margin should be greater than 0.7\rContinue ?");
  EXPECT_EQ(myBoxes.messages[0].buttons, WinPrompts::Buttons::OKCancel);
  EXPECT_EQ(myBoxes.messages[0].icon, WinPrompts::Icon::Exclamation);
  EXPECT_TRUE(myDialog->isVisible());
  // The cursor goes to the bottom margin, even though the foot margin was the one typed.
  EXPECT_EQ(myDialog->focusWidget(), &control<QLineEdit>("TX_Margin_1"));
  EXPECT_FLOAT_EQ(mySettings.FootMargin, 1.0f); // not closed: not written

  // The typed 0.3 is still in its field, so the same warning comes again and this time OK accepts
  // the value.
  myBoxes.answers = {WinPrompts::Answer::OK};
  click("BT_Ok");
  EXPECT_EQ(myDialog->tag(), "Ok");
  EXPECT_FLOAT_EQ(mySettings.FootMargin, 0.3f);
}

TEST_F(PrintDialog, ABottomMarginBelowTheFootMarginIsWarnedAbout)
{
  select(1);
  type("TX_Margin_1", "1");
  // Both margins are above the minimum of 0.7, so only their order is wrong: 1 is less than 1.5.
  type("TX_Margin_2", "1.5");
  myBoxes.answers = {WinPrompts::Answer::Cancel};
  click("BT_Ok");
  ASSERT_EQ(myBoxes.messages.size(), 1u);
  EXPECT_EQ(myBoxes.messages[0].text, "Bottom margin should be greater than foot margin.\rContinue ?");
  EXPECT_TRUE(myDialog->isVisible());
  EXPECT_EQ(myDialog->focusWidget(), &control<QLineEdit>("TX_Margin_1"));
}

TEST_F(PrintDialog, ThePreviewIsNotCheckedForMargins)
{
  select(0);
  // 0.1 is below the minimum and below the foot margin of 1, so Ok would have warned.
  type("TX_Margin_1", "0.1");
  click("BT_Preview");
  EXPECT_TRUE(myBoxes.messages.empty());
  EXPECT_EQ(myDialog->tag(), "Preview");
  myDialog->PreviewEnabled(false);
  EXPECT_FALSE(control<QPushButton>("BT_Preview").isEnabled());
}

TEST_F(PrintDialog, CancelLeavesTheRecordAsItWas)
{
  // A copy, since the dialog is tied to mySettings itself.
  const PrintSettings before = mySettings;
  select(0);
  type("TX_Margin_2", "0.3");
  type("TX_User_1", "Other");
  // A warning answered Cancel, then the dialog cancelled.
  myBoxes.answers = {WinPrompts::Answer::Cancel};
  // This Ok reads the fields and is then stopped by the warning, so it must not have written
  // anything by the time Cancel is clicked.
  click("BT_Ok");
  click("BT_Cancel");
  EXPECT_EQ(myDialog->tag(), "Cancel");
  EXPECT_FALSE(myDialog->isVisible());
  EXPECT_FLOAT_EQ(mySettings.FootMargin, before.FootMargin);
  EXPECT_EQ(mySettings.Organisation, before.Organisation);
  EXPECT_EQ(mySettings.PrintItems, before.PrintItems);
}

// A field takes only a number within its bounds: anything else is refused
// when entered, with a warning, and the field keeps its value.
TEST_F(PrintDialog, ANumberFieldRefusesWhatIsNotANumberWithinItsBounds)
{
  struct Case
  {
    const char* field;
    const char* typed;
    const char* said;
  };
  // The cases cover text that is no number, a number beyond the bounds, a fraction where a whole
  // number is needed, an empty field and a decimal comma.
  const std::vector<Case> cases{
      {"TX_StartPage", "1a2", "Start page: \"1a2\" is not a number.\rThe box keeps 1."},
      {"TX_StartPage", "-3", "Start page: \"-3\" is out of bounds: the value must lie between 0 and 32766.\rThe box keeps 1."},
      {"TX_StartPage", "2.5", "Start page: \"2.5\" is not a whole number.\rThe box keeps 1."},
      {"TX_FontSize", "x", "Font size: \"x\" is not a number.\rThe box keeps 10."},
      {"TX_FontSize", "", "Font size: the box is empty; it needs a number.\rThe box keeps 10."},
      {"TX_Margin_0", "1.5.2", "Left (cm): \"1.5.2\" is not a number.\rThe box keeps 2.2."},
      {"TX_Margin_2", "abc", "Foot (cm): \"abc\" is not a number.\rThe box keeps 1."},
      {"TX_Margin_1", "2,5", "Bottom (cm): \"2,5\" is not a number.\rThe box keeps 2."},
      {"TX_Margin_1", "25", "Bottom (cm): \"25\" is out of bounds: the value must lie between 0 and 20.\rThe box keeps 2."}};
  for (const Case& c : cases) {
    // Read before typing, to compare with the text that the refusal puts back.
    const QString shown = control<QLineEdit>(c.field).text();
    type(c.field, c.typed);
    // Enter makes the field check its text now, so the message belongs to this case.
    QTest::keyClick(&control<QLineEdit>(c.field), Qt::Key_Return);
    EXPECT_EQ(control<QLineEdit>(c.field).text(), shown) << c.field << " " << c.typed;
    ASSERT_FALSE(myBoxes.messages.empty());
    EXPECT_EQ(myBoxes.messages.back().text, c.said);
  }
  // Exactly one message for each case: a refused text must not be reported again when the next
  // field takes the focus.
  EXPECT_EQ(myBoxes.messages.size(), cases.size());
  EXPECT_TRUE(myDialog->isVisible());
  // Refused texts left every value as it was; a number still being typed
  // when a button is pressed counts.
  select(0);
  // Left without Enter, so the Preview button has to take it in.
  type("TX_Margin_1", "2.5");
  click("BT_Preview");
  EXPECT_FLOAT_EQ(mySettings.FootMargin, 1.0f);
  EXPECT_EQ(mySettings.FontSize, 10);
  EXPECT_EQ(mySettings.StartPage, 1);
  EXPECT_FLOAT_EQ(mySettings.LeftMargin, 2.2f);
  EXPECT_FLOAT_EQ(mySettings.BottomMargin, 2.5f);
}

TEST_F(PrintDialog, ThePdfFilePrinterAsksForItsFile)
{
  ScratchDir scratch;
  const std::string path = (scratch / "report.pdf").string();
  // The first prompt for a file is answered by cancelling and the second with a path, so the first
  // OpenPrinter gives no printer.
  myBoxes.files = {std::nullopt, path};
  EXPECT_EQ(OpenPrinter(), nullptr);
  ASSERT_EQ(myBoxes.prompts.size(), 1u);
  // Masked, because the prompt may carry other flags besides the one for saving.
  EXPECT_EQ(myBoxes.prompts[0].flags & WinPrompts::PromptToSave, WinPrompts::PromptToSave);
  {
    const auto printer = OpenPrinter();
    // The surface behind the printer must be the PDF one, not that of an installed printer.
    ASSERT_NE(dynamic_cast<Draw::PdfSurface*>(printer.get()), nullptr);
    // Declared after the printer, so it is destroyed first while the surface still exists. The
    // block ends before the file's size is read, so the document is finished by then.
    PrintTarget target(*printer, "report");
    EXPECT_TRUE(target.documentStarted());
    InitPage(target, mySettings);
    target.Print("One line", true);
  }
  EXPECT_GT(std::filesystem::file_size(path), 0u);

  // A file in a folder that does not exist cannot be printed: the target says so.
  Draw::PdfSurface nowhere((scratch / "missing" / "report.pdf").string());
  const PrintTarget failed(nowhere, "report");
  // The failure is reported by the target and does not throw, so a caller has to ask before
  // printing.
  EXPECT_FALSE(failed.documentStarted());
}

TEST(PrintMargins, TheMinimumMarginIsTheUnprintableHeightToOneDecimal)
{
  // This value and the next come back slightly smaller than given, so the minimum can lie a little
  // under the unprintable height.
  EXPECT_FLOAT_EQ(MinimumMargin(0.42), 0.4f);
  EXPECT_FLOAT_EQ(MinimumMargin(0.706), 0.7f);
  EXPECT_FLOAT_EQ(MinimumMargin(0.0), 0.0f);
}
