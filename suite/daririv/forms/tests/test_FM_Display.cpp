// The window of the torsion model itself: no display option is defined, so
// it ticks nothing and a click only redraws the ship.

#include "DaririvMainTest.h"
#include "FM_Display.h"
#include "TorControls.h"

#include <QCheckBox>

using namespace Daririv;

using DaririvDisplayWindow = DaririvMainTest;

TEST_F(DaririvDisplayWindow, NeverTicksItsBoxAndAClickOnlyRedraws)
{
  startOnItem(3);
  auto* shown = objectWindow<FM_Display>(TorControls::KindModel);
  ASSERT_NE(shown, nullptr) << "the model's window, shown at start";
  FM_Display& display = *shown;
  EXPECT_EQ(display.windowTitle(), "FM_View");
  EXPECT_EQ(FM_Display::OptionBit(0), 0);
  EXPECT_FALSE(display.CanAdd());
  EXPECT_FALSE(display.CanRemove());
  EXPECT_FALSE(display.PerHold());

  displayBits() = -1;
  display.RefreshControls();
  EXPECT_FALSE(display.OP_View[0]->isChecked()) << "every bit set, still no box ticked";

  int redraws = 0;
  TorControls::SetRefreshHook([&redraws] { ++redraws; });
  displayBits() = 5;
  display.OP_View[0]->setChecked(true);
  EXPECT_EQ(displayBits(), 5);
  EXPECT_EQ(redraws, 1);
  display.OP_View[0]->setChecked(false);
  TorControls::SetRefreshHook({});
  EXPECT_EQ(displayBits(), 5);
  EXPECT_EQ(redraws, 2);
  EXPECT_TRUE(program().UndoText.empty());
}
