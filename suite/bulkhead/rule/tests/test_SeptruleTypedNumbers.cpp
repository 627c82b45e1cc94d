// The typed-number rule on a box of the bulkhead calculation program,
// started as the shell starts it on the example's arrangement: the zoom
// factor of its preferences dialog, which Ok stores in the settings.

#include "BhaProgram.h"
#include "FM_Pref.h"
#include "SeptruleMainTest.h"
#include "TypedNumberChecks.h"

#include <QPushButton>

TEST_F(SeptruleMainTest, TheZoomFactorTakesOnlyAPositiveNumber)
{
  Septrule::FM_Main& window = startOnItem(4);
  const float kept = BhaProgram::state().Config.ZoomFactor;
  bool checked = false;
  myAnswerModal = [this, &checked, kept](QDialog& dialog) {
    // Not the run dialog shown at start: the preferences.
    auto* preferences = dynamic_cast<FM_Pref*>(&dialog);
    if (!preferences)
      return;
    dialog.show();
    ZqInput* zoom = preferences->findChild<ZqInput*>("TX_Zoom");
    ZqInput* mouse = preferences->findChild<ZqInput*>("TX_Mouse");
    ASSERT_NE(zoom, nullptr);
    ASSERT_NE(mouse, nullptr);
    TypedNumbers::Probe probe;
    probe.box = [zoom] { return zoom; };
    probe.elsewhere = [mouse] { return mouse; };
    probe.stored = [zoom] { return zoom->value(); };
    probe.field = "Zoom factor";
    probe.outOfBounds = "1e39";
    probe.bounds = "the value must be greater than 0";
    probe.beyond = "is larger than the box can hold (3.402823E+38)";
    probe.positive = true;
    probe.good = "1.75";
    probe.goodValue = 1.75;
    TypedNumbers::CheckRefusals(probe, myBoxes);
    EXPECT_EQ(BhaProgram::state().Config.ZoomFactor, kept);
    TypedNumbers::CheckGoodValue(probe, myBoxes);
    // Enter moved on: the dialog is still open, and Ok stores the factor.
    EXPECT_TRUE(dialog.isVisible());
    QTest::mouseClick(preferences->findChild<QPushButton*>("BT_Ok"), Qt::LeftButton);
    checked = true;
  };
  trigger(window, "ME_OptionPref");
  EXPECT_TRUE(checked);
  EXPECT_FLOAT_EQ(BhaProgram::state().Config.ZoomFactor, 1.75f);
}
