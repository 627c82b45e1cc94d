// The typed-number rule on a box of the basic ship data window, started as
// the shell starts the program: the scantling length.

#include "TypedNumberChecks.h"
#include "YarbWindowTest.h"

TEST_F(YarbWindowTest, TheScantlingLengthTakesOnlyANumberWithinItsBounds)
{
  FM_Bsd& form = startOnExample();
  form.show();
  Yarb::state().BsdModified = false;
  TypedNumbers::Probe probe;
  probe.box = [&form] { return form.FTX_Main[0]; };
  probe.elsewhere = [&form] { return form.FTX_Main[1]; };
  probe.stored = [] { return double(Yarb::state().Bsd.Sd[1]); };
  probe.field = "Scantling length";
  probe.outOfBounds = "2170";
  probe.bounds = "the value must lie between 0 and 1000";
  probe.positive = true;
  probe.good = "230.5";
  probe.goodValue = 230.5;
  TypedNumbers::CheckRefusals(probe, myPrompts);
  EXPECT_FALSE(Yarb::state().BsdModified) << "a refused text changes nothing";
  TypedNumbers::CheckGoodValue(probe, myPrompts);
  EXPECT_TRUE(Yarb::state().BsdModified);
  EXPECT_FALSE(form.FTX_Main[0]->hasFocus()) << "Enter moves to the next control";
}
