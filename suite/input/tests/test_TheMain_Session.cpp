// The program as the engineer meets it: started as the shell starts it on
// an item of a copy of the example, driven by a click on the drawing and
// keys typed into the docked panel form, then Quit with its save question,
// and started again on the same item.
#include "KespInMainTest.h"

#include "FM_Panel.h"
#include "Minul.h"
#include "Mouse.h"
#include "Outils.h"
#include "SectionWindows.h"
#include "ViewPixels.h"
#include "ZqInput.h"
#include "ZqToolbar.h"
#include "TypedText.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>

namespace {
class KespInSession : public KespInMainTest
{
protected:
  static void clickToolButton(ZqToolbar& toolbar, int button)
  {
    auto* control = toolbar.findChild<QToolButton*>(QStringLiteral("Btn_%1").arg(button));
    ASSERT_NE(control, nullptr) << button;
    QTest::mouseClick(control, Qt::LeftButton);
  }

  static bool marked(const FM_Main& window) { return window.windowTitle().contains('*'); }
};

TEST_F(KespInSession, AnEditIsMarkedAskedForAtQuitSavedAndFoundAgain)
{
  // The shell's command line: the database in quotes and the item.
  const std::string shellLine = quoted(database()) + " 1";
  FM_Main& window = start(shellLine);
  window.resize(1200, 800);
  QApplication::processEvents();
  FM_Graph& view = *Kespin::windows().graph;
  FM_Panel& form = *Kespin::windows().panel;
  ASSERT_TRUE(form.isVisible()) << "the panels are edited first";
  EXPECT_FALSE(marked(window)) << window.windowTitle().toStdString();
  EXPECT_FALSE(window.ME_EditUndo->isEnabled());

  // A click on another panel in the drawing: the form shows that panel.
  float y = 0.0f, z = 0.0f;
  const int chosen = otherPanelPoint(Mouse::PickTolerance(view.PIC_Section->picture().ScaleWidth), y, z);
  ASSERT_GT(chosen, 0);
  QTest::mouseClick(view.PIC_Section, Qt::LeftButton, Qt::NoModifier, pixelOf(view, y, z));
  SectionRecord& section = Kespin::state().Section;
  ASSERT_EQ(section.CurPanel, chosen);
  const std::string name = Outils::Trim(section.Panels[std::size_t(chosen)].Name);
  EXPECT_EQ(form.FTX_PanelName->text().toStdString(), name);
  EXPECT_FALSE(marked(window)) << "choosing changes nothing";

  // A spacing typed into the form and Enter: stored in the panel shown.
  const float spacing = section.Panels[std::size_t(chosen)].SpanS + 0.35f;
  const QString typed = QString::number(double(spacing), 'f', 2);
  ZqInput& box = *form.FTX_Panel[FM_Panel::Spacing];
  box.setFocus();
  box.selectAll();
  QTest::keyClicks(&box, typed);
  QTest::keyClick(&box, Qt::Key_Return);
  EXPECT_FLOAT_EQ(section.Panels[std::size_t(chosen)].SpanS, typed.toFloat());
  EXPECT_TRUE(marked(window)) << window.windowTitle().toStdString();
  EXPECT_TRUE(window.ME_EditUndo->isEnabled());
  EXPECT_TRUE(myBoxes.messages.empty()) << boxTexts().front();

  // Exit on the file toolbar asks to save; Cancel keeps the program.
  myBoxes.answers = {WinPrompts::Answer::Cancel};
  clickToolButton(*window.SS_File, 2);
  ASSERT_EQ(boxTexts(), std::vector<std::string>{"Save changes in section :\r" + Outils::Trim(section.Main.Name) + " ?"});
  EXPECT_EQ(myBoxes.messages[0].buttons, WinPrompts::Buttons::YesNoCancel);
  EXPECT_FALSE(SuiteStart::Ended());
  EXPECT_TRUE(window.isVisible());
  // Asked again, Yes saves and the program ends.
  myBoxes.answers = {WinPrompts::Answer::Yes};
  clickToolButton(*window.SS_File, 2);
  EXPECT_EQ(myBoxes.messages.size(), 2u);
  EXPECT_TRUE(endedWith(0));
  EXPECT_FALSE(window.isVisible());

  // Started again on the same item: the spacing is there, nothing marked.
  FM_Main& again = restart(shellLine);
  const SectionRecord& read = Kespin::state().Section;
  ASSERT_GE(read.NPanels, chosen);
  EXPECT_FLOAT_EQ(read.Panels[std::size_t(chosen)].SpanS, typed.toFloat());
  EXPECT_EQ(Outils::Trim(read.Panels[std::size_t(chosen)].Name), name);
  EXPECT_FALSE(marked(again));
  EXPECT_FALSE(again.ME_EditUndo->isEnabled());
  EXPECT_EQ(myBoxes.messages.size(), 2u) << "no box at the new start";
}
} // namespace
