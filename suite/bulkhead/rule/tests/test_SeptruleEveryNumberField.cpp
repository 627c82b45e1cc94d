// Every number field of the bulkhead calculation program, started as the
// shell starts it on the example's arrangement: its windows, the run dialog
// and the preferences, each box and grid column found by walking the
// widgets and typed the table of texts.

#include "NumberFieldPages.h"
#include "SeptruleMainTest.h"

#include <QApplication>
#include <set>

TEST_F(SeptruleMainTest, EveryBoxAndColumnTakesATextAsTypedOrRefusesIt)
{
  std::set<std::string> dialogs;
  int walked = 0;
  myAnswerModal = NumberFieldPages::WalkEveryDialog(myBoxes, dialogs, walked);
  Septrule::FM_Main& window = startOnItem(4);
  window.show();
  QApplication::processEvents();
  for (const char* command : {"ME_OptionPref", "ME_Ratio", "ME_Renewal", "ME_Compute"}) {
    SCOPED_TRACE(command);
    trigger(window, command);
    QApplication::processEvents();
    for (QWidget* top : QApplication::topLevelWidgets())
      if (top->isVisible() && !qobject_cast<QDialog*>(top))
        walked += NumberFieldPages::Walk(*top, myBoxes);
  }
  EXPECT_TRUE(dialogs.count("FM_Pref"));
  EXPECT_GE(walked, 9);
}
