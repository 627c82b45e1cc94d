// The typed-number rule on a box of the section input program, started as
// the shell starts it: the thickness of the current strake.

#include "FM_Strake.h"
#include "KespInMainTest.h"
#include "KespInState.h"
#include "TypedNumberChecks.h"

TEST_F(KespInMainTest, AStrakeThicknessTakesOnlyAPositiveNumber)
{
  FM_Main& window = startOnItem(1);
  window.show();
  trigger(window, "ME_Strakes");
  FM_Strake* form = Kespin::windows().strake;
  ASSERT_NE(form, nullptr);
  ASSERT_TRUE(form->isVisible());
  Kespin::State& s = Kespin::state();
  const auto strake = [&s]() -> StrakeRecord& {
    PanelRecord& panel = s.Section.Panels[static_cast<std::size_t>(s.Section.CurPanel)];
    return panel.Strakes[static_cast<std::size_t>(panel.CurStrake)];
  };
  // An undo step replaces the marker with its change text.
  s.UndoText = "no step";
  TypedNumbers::Probe probe;
  probe.box = [form] { return form->FTX_m[FM_Strake::BoxThickness]; };
  probe.elsewhere = [form] { return form->FTX_m[FM_Strake::BoxWidth]; };
  probe.stored = [strake] { return double(strake().Th); };
  probe.undoSteps = [&s] { return s.UndoText == "no step" ? 0 : 1; };
  probe.field = "Thickness";
  probe.outOfBounds = "1e39";
  probe.bounds = "the value must be greater than 0";
  probe.beyond = "is larger than the box can hold (3.402823E+38)";
  probe.positive = true;
  probe.good = "14.5";
  probe.goodValue = 14.5;
  // Enter in the thickness walks to the next strake: the good value is
  // entered by leaving the box.
  probe.goodByEnter = false;
  TypedNumbers::CheckRefusals(probe, myBoxes);
  // Zero is no thickness either.
  const double before = probe.stored();
  TypedNumbers::TypeOver(*probe.box(), "0");
  QTest::keyClick(probe.box(), Qt::Key_Return);
  EXPECT_EQ(probe.stored(), before);
  EXPECT_EQ(s.UndoText, "no step");
  TypedNumbers::CheckGoodValue(probe, myBoxes);
}
