// The preferences dialog, offscreen: it shows the settings, keeps the edits
// of the screen and the printer sizes apart, writes everything on OK and
// nothing on Cancel, refuses a working folder that does not exist, and
// shows the default of a value in the settings file that is not valid.

#include "FM_Pref.h"
#include "KespIni.h"
#include "SuiteProgram.h"
#include "WinProfile.h"
#include "WinPrompts.h"
#include "ZqInput.h"

#include "OffscreenApplication.h"
#include "ScratchDir.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>

namespace {
// Passed on its own to the form and to KespIni. The file itself lies in the scratch folder that
// SetUp gives to WinProfile, so the name and that folder must stay in step.
const std::string Ini = "VandrelHull.ini";

class Preferences : public ::testing::Test
{
protected:
  void SetUp() override
  {
    ensureApplication();
    // Must come before a form is made: the form reads the settings file while it is constructed.
    WinProfile::SetWindowsDirectory(myWindows.path().string());
    // The program state is shared by every test in the process, so each test starts from a fresh
    // one.
    SuiteProgram::state() = {};
    // Binary mode keeps the line ends as written. The two axis sizes differ, 7 and 12, so a test
    // can tell which device is on show, and "abc" is the one value that cannot be read as a
    // number.
    std::ofstream(myWindows / Ini, std::ios::binary) << "[Config]\r\nZoomFactor=1.5\r\n"
                                                        "[Screen Sizes]\r\nNode_FontSize=abc\r\nAxis_FontSize=7\r\nMargin=0.2\r\n"
                                                        "[Printer Sizes]\r\nAxis_FontSize=12\r\n";
    myConfig.WorkPath = myWork.path().string() + "/";
    myConfig.DefaultRadius = 2.5f;
    // Flags are kept as -1 for on and 0 for off; the dialog shows this one as a ticked box.
    myConfig.BakFile = -1;
    // The host points at the fixture's own records. The first callback counts rescales; the second
    // copies the sizes in force during a preview, which are gone again when the click returns.
    myHost = {&myConfig, &myView, Ini, [this] { ++myRescales; }, [this] { myPreviewed = myView.Sizes; }};
  }
  void TearDown() override { WinProfile::SetWindowsDirectory(""); }

  // Finds a control by object name and by class, so a right name on another kind of widget also
  // counts as missing, and the failure gives the name.
  template <class Widget> Widget* child(const FM_Pref& form, const char* name) const
  {
    Widget* widget = form.findChild<Widget*>(name);
    EXPECT_NE(widget, nullptr) << name;
    return widget;
  }
  // Selects the old text first so that the keys replace it. Real key events are sent, so the box
  // handles the text as it would a user's typing.
  static void type(QLineEdit* box, const QString& text)
  {
    box->selectAll();
    QTest::keyClicks(box, text);
  }

  ScratchDir myWindows, myWork;
  // Collects the text and icon of each message box, which the tests then read from its messages.
  WinPrompts::ScriptedPrompts myBoxes;
  ConfigSettings myConfig;
  ViewOptions myView;
  PreferencesHost myHost;
  int myRescales = 0;
  DisplaySizes myPreviewed;
};
} // namespace

TEST_F(Preferences, ShowsTheSettingsAndTheDefaultOfAValueThatIsNotValid)
{
  FM_Pref form(myHost);
  EXPECT_EQ(child<QLineEdit>(form, "TX_Path")->text().toStdString(), myConfig.WorkPath);
  EXPECT_DOUBLE_EQ(child<ZqInput>(form, "TX_Radius")->value(), 2.5);
  EXPECT_TRUE(child<QCheckBox>(form, "OP_Bak")->isChecked());
  EXPECT_EQ(child<ZqInput>(form, "TX_Axis")->text(), "7");
  EXPECT_EQ(child<ZqInput>(form, "TX_Node")->text(), "9"); // the default
  // A margin is stored as a fraction and shown a hundred times larger: 0.2 in the file becomes
  // 20.0 here.
  EXPECT_EQ(child<ZqInput>(form, "TX_Margin")->text(), "20.0");
  // Only the unreadable value is reported. Keys that the file does not have take their defaults
  // without a message.
  ASSERT_EQ(myBoxes.messages.size(), 1u);
  EXPECT_NE(myBoxes.messages[0].text.find("\"abc\" of Node_FontSize in [Screen Sizes] is not valid; 9 is used"), std::string::npos)
      << myBoxes.messages[0].text;
  // The fonts depend on the machine, so the test asks only that there are some.
  EXPECT_GT(child<QComboBox>(form, "CB_Font")->count(), 0);
  // With VH_DRAW_OUTPUT set to a folder, the dialog's picture is left there.
  if (const char* folder = std::getenv("VH_DRAW_OUTPUT"); folder && *folder)
    form.grab().save(QString::fromStdString(std::string(folder) + "/preferences.png"));
}

TEST_F(Preferences, KeepsTheEditsOfBothDevicesAndWritesThemOnOk)
{
  FM_Pref form(myHost);
  // A font size is a whole number: a fraction is refused, never rounded.
  type(child<ZqInput>(form, "TX_Axis"), "9.5");
  // Return ends the edit, and the refusal is expected at once, before OK is pressed.
  QTest::keyClick(child<ZqInput>(form, "TX_Axis"), Qt::Key_Return);
  ASSERT_FALSE(myBoxes.messages.empty());
  // Finding the text at position 0 means that the message begins with it; what follows is left
  // open.
  EXPECT_EQ(myBoxes.messages.back().text.rfind("Axes: \"9.5\" is not a whole number.", 0), 0u) << myBoxes.messages.back().text;
  type(child<ZqInput>(form, "TX_Axis"), "10"); // screen
  type(child<ZqInput>(form, "TX_Margin"), "10");
  // Changing the device must put the screen edits aside before the printer's values fill the same
  // boxes.
  child<QRadioButton>(form, "OP_Device_1")->click();
  // A preview is offered for the screen sizes only.
  EXPECT_FALSE(child<QPushButton>(form, "BT_Preview")->isEnabled());
  EXPECT_EQ(child<ZqInput>(form, "TX_Axis")->text(), "12");
  type(child<ZqInput>(form, "TX_Axis"), "8"); // printer
  child<QRadioButton>(form, "OP_Device_0")->click();
  // The typed 10 comes back, not the 7 that is still in the file.
  EXPECT_EQ(child<ZqInput>(form, "TX_Axis")->text(), "10");
  // OK is pressed with the printer on show, so the screen edits have to be written from where they
  // were kept.
  child<QRadioButton>(form, "OP_Device_1")->click();
  type(child<QLineEdit>(form, "TX_Path"), QString::fromStdString(myWork.path().string())); // no trailing separator
  child<QCheckBox>(form, "OP_Bak")->setChecked(false);

  child<QPushButton>(form, "BT_Ok")->click();
  EXPECT_EQ(form.result(), QDialog::Accepted);
  // The folder was typed without a separator and is stored with one.
  EXPECT_EQ(myConfig.WorkPath, myWork.path().string() + "/");
  EXPECT_EQ(myConfig.BakFile, 0);
  // The view takes the screen's 10 although the printer's 8 was on display.
  EXPECT_EQ(myView.Sizes.Axis_FontSize, 10);
  EXPECT_FLOAT_EQ(myView.Sizes.Margin, 0.1f);
  EXPECT_EQ(myRescales, 1);

  DisplaySizes screen, printer;
  // Read back into new records, so the values can only come from the file.
  KespIni::ReadSizes(Ini, "Screen Sizes", screen);
  KespIni::ReadSizes(Ini, "Printer Sizes", printer);
  EXPECT_EQ(screen.Axis_FontSize, 10);
  EXPECT_FLOAT_EQ(screen.Margin, 0.1f);
  EXPECT_EQ(printer.Axis_FontSize, 8);
  ConfigSettings written;
  KespIni::ReadKespIniConfig(Ini, written);
  EXPECT_EQ(written.BakFile, 0);
}

TEST_F(Preferences, CancelWritesNothingAndChangesNothing)
{
  const std::string before = ScratchDir::read(myWindows / Ini);
  FM_Pref form(myHost);
  type(child<ZqInput>(form, "TX_Axis"), "20");
  child<QPushButton>(form, "BT_cancel")->click();
  EXPECT_EQ(form.result(), QDialog::Rejected);
  EXPECT_EQ(ScratchDir::read(myWindows / Ini), before);
  // The view still has the size it started with: neither the 7 read from the file nor the typed 20
  // has reached it.
  EXPECT_EQ(myView.Sizes.Axis_FontSize, 0);
}

TEST_F(Preferences, AWorkingFolderThatDoesNotExistIsRefusedAndTheDialogStays)
{
  const std::string before = ScratchDir::read(myWindows / Ini);
  FM_Pref form(myHost);
  // Constructing the form has already reported the bad font size; without this the count below
  // would be 2.
  myBoxes.messages.clear();
  const std::string missing = (myWork / "nowhere").string();
  type(child<QLineEdit>(form, "TX_Path"), QString::fromStdString(missing));
  child<QPushButton>(form, "BT_Ok")->click();
  ASSERT_EQ(myBoxes.messages.size(), 1u);
  // The separator is added before the folder is looked for, so the message shows the path with it.
  // Carriage returns divide the lines.
  EXPECT_EQ(myBoxes.messages[0].text, "The directory\r" + missing + "/\rdoes not exist");
  EXPECT_EQ(myBoxes.messages[0].icon, WinPrompts::Icon::Exclamation);
  EXPECT_NE(form.result(), QDialog::Accepted);
  EXPECT_EQ(ScratchDir::read(myWindows / Ini), before);
}

TEST_F(Preferences, PreviewShowsTheTypedScreenSizesOnceAndPutsTheOldOnesBack)
{
  // Differs from both the 7 in the file and the 11 typed below, so the value put back can be
  // recognised.
  myView.Sizes.Axis_FontSize = 3;
  FM_Pref form(myHost);
  type(child<ZqInput>(form, "TX_Axis"), "11");
  child<QPushButton>(form, "BT_Preview")->click();
  EXPECT_EQ(myPreviewed.Axis_FontSize, 11);
  EXPECT_EQ(myView.Sizes.Axis_FontSize, 3);
  // One rescale for the typed sizes and a second for the old ones.
  EXPECT_EQ(myRescales, 2);
}

TEST_F(Preferences, ADeviceOtherThanScreenOrPrinterIsARangeError)
{
  FM_Pref form(myHost);
  // The devices are 0 for the screen and 1 for the printer; 2 and -1 are the nearest values on
  // either side.
  EXPECT_THROW(form.ShowSizes(2), std::out_of_range);
  EXPECT_THROW(form.GetSizes(-1), std::out_of_range);
}
