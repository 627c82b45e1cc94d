// The page window tells which of its buttons was pressed; the toolbar
// procedures enable, test and release buttons; an empty control is blank.

#include "FM_PrintScreen.h"
#include "FrameFormsTest.h"
#include "MgeneralForms.h"
#include "PainterSurface.h"
#include "PictureBoxControl.h"
#include "ToolBarTools.h"
#include "ZqInput.h"
#include "ZqToolbar.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolBar>

using PrintScreen = FrameFormsTest;

// Drives the page form, the toolbar procedures and the blank test through real widgets and checks
// what they leave behind. The form tests click or draw on FM_PrintScreen and read the result from
// its tag, its pictures and its child widgets. The Toolbars fixture supplies a three-button
// ZqToolbar, while the release test for a plain QToolBar builds its own.
// SuiteProgram::state().Busy is shared by the form, the procedures and the handlers, so a test
// sets it just before the action and reads it after.
TEST_F(PrintScreen, AButtonClearsTheBusyFlagAndLeavesItsIndexInTheTag)
{
  FM_PrintScreen form({"&Print", "&Next", "&Stop"});
  form.show();
  EXPECT_TRUE(form.windowFlags() & Qt::WindowStaysOnTopHint);
  EXPECT_EQ(form.tag(), "");
  for (int i : {2, 0, 1}) {
    // Set again on each pass, because the previous click left 0 and the check below would then
    // hold without this click doing anything.
    SuiteProgram::state().Busy = -1;
    QTest::mouseClick(&form.BT_Print(i), Qt::LeftButton);
    EXPECT_EQ(SuiteProgram::state().Busy, 0);
    EXPECT_EQ(form.tag(), QString::number(i));
    EXPECT_TRUE(form.isVisible()); // the form neither prints nor closes
  }
  EXPECT_EQ(child<QPushButton>(form, "BT_Print_2"), &form.BT_Print(2));
  // Three captions give the indexes 0 to 2, so 3 is the first one outside.
  EXPECT_THROW(form.BT_Print(3), std::out_of_range);
}

TEST_F(PrintScreen, TheCallersDrawOnItsPictures)
{
  FM_PrintScreen form({"&Print"});
  form.show();
  Draw::PictureBox& page = form.PIC_Print().picture();
  page.Cls();
  Draw::Pen red;
  // Red is the low byte of the pen colour, so 0x0000FF must come out as QColor(255, 0, 0).
  red.colour = 0x0000FF;
  red.width = 3;
  page.surface->selectPen(red);
  page.surface->line(10, 10, 200, 10);
  const QImage drawn = form.PIC_Print().image();
  // The line is 190 long and 3 wide; 100 red pixels is a loose lower bound, not an exact count.
  EXPECT_GT(countColour(drawn, drawn.rect(), QColor(255, 0, 0)), 100);
  EXPECT_EQ(child<PictureBoxControl>(form, "PIC_Store"), &form.PIC_Store());
  EXPECT_EQ(child<PictureBoxControl>(form, "Picture2"), &form.Picture2());
}

namespace {
// SetUp gives each test a fresh toolbar with Add, Insert and Delete at the indexes 0, 1 and 2,
// none of them pressed.
class Toolbars : public FrameFormsTest
{
protected:
  void SetUp() override
  {
    FrameFormsTest::SetUp();
    for (const char* caption : {"Add", "Insert", "Delete"})
      myToolbar.addButton(caption);
  }
  // The toolbar is a widget: the application must exist before it.
  struct ApplicationFirst
  {
    ApplicationFirst() { ensureApplication(); }
  } myApplication;
  // Members are constructed in the order of their declaration, so this one must stay below
  // myApplication.
  ZqToolbar myToolbar;
};
} // namespace

TEST_F(Toolbars, EnableButtonsEnablesEveryButtonUnlessToldOtherwise)
{
  // One button starts disabled, so that enabling has something to change.
  myToolbar.setBtnEnabled(1, false);
  ToolBarTools::EnableButtons(myToolbar);
  for (int i = 0; i < 3; ++i)
    EXPECT_TRUE(myToolbar.BtnEnabled(i)) << i;
  ToolBarTools::EnableButtons(myToolbar, false);
  for (int i = 0; i < 3; ++i)
    EXPECT_FALSE(myToolbar.BtnEnabled(i)) << i;
}

TEST_F(Toolbars, NoButtonPressed)
{
  ZqToolbar empty;
  EXPECT_TRUE(ToolBarTools::NoButtonPressed(empty));
  EXPECT_TRUE(ToolBarTools::NoButtonPressed(myToolbar));
  // The last button is the one pressed, so a search that stopped early would miss it.
  myToolbar.setBtnValue(2, true);
  EXPECT_FALSE(ToolBarTools::NoButtonPressed(myToolbar));
  myToolbar.setBtnValue(2, false);
  EXPECT_TRUE(ToolBarTools::NoButtonPressed(myToolbar));
}

TEST_F(Toolbars, ReleaseButtonsReleasesWithTheHandlersSeeingTheBusyFlag)
{
  QToolBar toolbar;
  std::vector<QAction*> buttons;
  for (const char* caption : {"Nodes", "Panels", "Strakes", "Print"}) {
    QAction* button = toolbar.addAction(caption);
    button->setCheckable(std::string(caption) != "Print");
    buttons.push_back(button);
  }
  // Checked before the handlers are connected, so these two changes are not recorded.
  buttons[0]->setChecked(true);
  buttons[2]->setChecked(true);
  int workDone = 0;
  std::vector<std::int16_t> busySeen;
  for (QAction* button : buttons)
    QObject::connect(button, &QAction::toggled, [&] {
      busySeen.push_back(SuiteProgram::state().Busy);
      if (SuiteProgram::state().Busy == 0)
        ++workDone;
    });
  for (const std::int16_t before : {std::int16_t(0), std::int16_t(-1)}) {
    // Puts button 0 back for the second pass without calling its handler. Busy is 0 again by then,
    // so an unblocked signal would raise workDone to 1 and fail the check below.
    buttons[0]->blockSignals(true);
    buttons[0]->setChecked(true);
    buttons[0]->blockSignals(false);
    busySeen.clear();
    SuiteProgram::state().Busy = before;
    ToolBarTools::ReleaseButtons(toolbar);
    for (QAction* button : buttons)
      EXPECT_FALSE(button->isChecked());
    EXPECT_EQ(workDone, 0);
    EXPECT_EQ(busySeen, std::vector<std::int16_t>(busySeen.size(), -1));
    // The comparison above takes its length from busySeen itself and would pass on an empty list;
    // this line proves that a handler ran.
    EXPECT_FALSE(busySeen.empty());
    // The flag must return to the value found, 0 or -1, and not simply to 0.
    EXPECT_EQ(SuiteProgram::state().Busy, before);
  }
}

TEST_F(Toolbars, ReleaseButtonsOfAnIndexedToolbarWithTheHandlersSeeingTheBusyFlag)
{
  myToolbar.setBtnValue(0, true);
  myToolbar.setBtnValue(2, true);
  std::vector<std::pair<int, std::int16_t>> clicks;
  QObject::connect(&myToolbar, &ZqToolbar::buttonClicked,
                   [&](int index) { clicks.emplace_back(index, SuiteProgram::state().Busy); });
  SuiteProgram::state().Busy = 0;
  ToolBarTools::ReleaseButtons(myToolbar);
  EXPECT_TRUE(ToolBarTools::NoButtonPressed(myToolbar));
  // Button 1 was not pressed and must give no click; 0 and 2 are released in index order, each
  // with the flag at -1.
  const std::vector<std::pair<int, std::int16_t>> expected = {{0, -1}, {2, -1}};
  EXPECT_EQ(clicks, expected);
  EXPECT_EQ(SuiteProgram::state().Busy, 0);
}

TEST(IsBlank, TheControlsValueAsTrimmedText)
{
  ensureApplication();
  QLineEdit text;
  EXPECT_TRUE(Mgeneral::IsBlank(text));
  text.setText("   ");
  EXPECT_TRUE(Mgeneral::IsBlank(text));
  text.setText(" 12 ");
  EXPECT_FALSE(Mgeneral::IsBlank(text));
  ZqInput number;
  number.setValue(2.5);
  EXPECT_FALSE(Mgeneral::IsBlank(number));
  number.setText("");
  EXPECT_TRUE(Mgeneral::IsBlank(number));
  QComboBox list;
  EXPECT_TRUE(Mgeneral::IsBlank(list));
  // Qt makes the first item added to an empty combo box the current one, so the value becomes
  // "Bottom" without a selection call.
  list.addItem("Bottom");
  EXPECT_FALSE(Mgeneral::IsBlank(list));
  QCheckBox box; // its value is its state, which is never blank
  EXPECT_FALSE(Mgeneral::IsBlank(box));
}
