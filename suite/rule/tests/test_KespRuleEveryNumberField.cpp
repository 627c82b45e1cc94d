// Every number field of the section rule program, started as the shell
// starts it: its windows, the run dialog, the preferences and the view
// options, each box and grid column found by walking the widgets and typed
// the table of texts; and the panel asked for by the debugging commands,
// judged as a whole number of a panel of the section.

#include "KespRuleMainTest.h"
#include "KespulState.h"
#include "NumberFieldPages.h"

#include <QAction>
#include <QApplication>
#include <set>

namespace {
void trigger(FM_Main& window, const char* name)
{
  QAction* action = window.findChild<QAction*>(QString::fromLatin1(name));
  ASSERT_NE(action, nullptr) << name;
  action->setEnabled(true);
  action->trigger();
}
} // namespace

TEST_F(KespRuleMainTest, EveryBoxAndColumnTakesATextAsTypedOrRefusesIt)
{
  std::set<std::string> dialogs;
  int walked = 0;
  myAnswerModal = NumberFieldPages::WalkEveryDialog(myBoxes, dialogs, walked);
  FM_Main& window = startOnItem(1);
  window.show();
  QApplication::processEvents();
  for (const char* command : {"ME_Pref", "ME_DisplayAlways", "ME_Geo", "ME_Compute"}) {
    SCOPED_TRACE(command);
    trigger(window, command);
    QApplication::processEvents();
    for (QWidget* top : QApplication::topLevelWidgets())
      if (top->isVisible() && !qobject_cast<QDialog*>(top))
        walked += NumberFieldPages::Walk(*top, myBoxes);
  }
  EXPECT_TRUE(dialogs.count("FM_Pref"));
  EXPECT_TRUE(dialogs.count("FM_Prerun"));
  EXPECT_GE(walked, 9);
}

TEST_F(KespRuleMainTest, ThePanelOfADebugFileIsAWholeNumberOfAPanel)
{
  FM_Main& window = startOnItem(1);
  const int panels = Kespul::state().Section.NPanels;
  ASSERT_GE(panels, 2);
  const std::string beyond = std::to_string(panels + 1);
  // Refused, each asked for again with the text as typed; then a panel.
  for (const std::string& text : {std::string("3a5"), std::string("2.5"), std::string("0"), beyond, std::string("-1,5")})
    myBoxes.typed.push_back(text);
  myBoxes.typed.push_back(std::string("2"));
  const std::size_t said = myBoxes.messages.size();
  trigger(window, "ME_DebugEPP");
  ASSERT_EQ(myBoxes.textPrompts.size(), 6u);
  EXPECT_EQ(myBoxes.textPrompts[0].label, "On panel...");
  EXPECT_EQ(myBoxes.textPrompts[1].text, "3a5");
  ASSERT_GE(myBoxes.messages.size(), said + 5);
  EXPECT_EQ(myBoxes.messages[said].text, "Panel: \"3a5\" is not a number.");
  EXPECT_EQ(myBoxes.messages[said + 1].text, "Panel: \"2.5\" is not a whole number.");
  EXPECT_EQ(myBoxes.messages[said + 2].text.rfind("Panel: \"0\" is out of bounds: the value must lie between 1 and " + std::to_string(panels), 0), 0u)
      << myBoxes.messages[said + 2].text;
  EXPECT_EQ(myBoxes.messages[said + 3].text.rfind("Panel: \"" + beyond + "\" is out of bounds", 0), 0u) << myBoxes.messages[said + 3].text;
  EXPECT_EQ(myBoxes.messages[said + 4].text, "Panel: \"-1,5\" is not a number.");
}
