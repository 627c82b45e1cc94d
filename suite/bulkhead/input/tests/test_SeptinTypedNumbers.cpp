// The typed-number rule on a box of the bulkhead arrangement input program,
// started as the shell starts it on the example's arrangement: the thickness
// of the current strake of the strake band editor.

#include "FM_Band.h"
#include "SeptinMainTest.h"
#include "TypedNumberChecks.h"
#include "ZqToolbar.h"

TEST_F(SeptinMainTest, AStrakeThicknessTakesOnlyAPositiveNumber)
{
  FM_Main& window = startOnItem(4);
  window.show();
  window.SS_Objects->setBtnValue(5, true);
  auto* editor = window.client->findChild<FM_Band*>();
  ASSERT_NE(editor, nullptr);
  ASSERT_TRUE(editor->isVisible());
  BhaProgram::State& s = BhaProgram::state();
  const auto strake = [] {
    BulkheadRecord& bulkhead = *BhaProgram::currentBulkhead();
    StrakeBandRecord& band = bulkhead.Bands[static_cast<std::size_t>(bulkhead.CurBand)];
    return band.Strakes[static_cast<std::size_t>(band.CurStrake)];
  };
  s.UndoLabel = "no step";
  TypedNumbers::Probe probe;
  probe.box = [editor] { return editor->FTX_Th; };
  probe.elsewhere = [editor] { return editor->LI_Strake; };
  probe.stored = [strake] { return double(strake().Th); };
  probe.undoSteps = [&s] { return s.UndoLabel == "no step" ? 0 : 1; };
  probe.field = "Thickness";
  probe.outOfBounds = "1e39";
  probe.bounds = "the value must be greater than 0";
  probe.beyond = "is larger than the box can hold (3.402823E+38)";
  probe.positive = true;
  probe.good = "14.5";
  probe.goodValue = 14.5;
  TypedNumbers::CheckRefusals(probe, myBoxes);
  TypedNumbers::CheckGoodValue(probe, myBoxes);
  EXPECT_EQ(s.UndoLabel, "Strake thickness change");
}
