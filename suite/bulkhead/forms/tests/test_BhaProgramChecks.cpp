// The program's checks as the checks window runs them: the check of the
// current detail colours the program's arrangement and its legend shows
// beside the drawing; the material names are those of the program's ship.

#include "BhaProgram.h"
#include "FM_Mat.h"
#include "FiBSD2000.h"
#include "OffscreenApplication.h"
#include "SuiteProgram.h"

#include <QLabel>
#include <gtest/gtest.h>

namespace {
// Builds a small arrangement in the shared program state before each test: one bulkhead with one
// band of three strakes. The lists count from 1, so slot 0 of each holds an empty record.
class BhaProgramChecksTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    ensureApplication();
    SuiteProgram::state() = {};
    BhaProgram::resetForTest();
    BhaProgram::State& state = BhaProgram::state();
    // Sixteen distinct colours, 0x000100 to 0x001000, so that a legend colour can be traced to its
    // index.
    for (std::uint32_t i = 0; i < 16; ++i)
      state.View.Colors.Item.push_back(0x000100u * (i + 1));
    for (std::size_t m = 1; m <= 6; ++m) {
      state.Bsd.MaterialIndexes[m] = 1.0f;
      // Material m gets 300 + m, so material 2 carries 302, the number the legend test looks for
      // in the name.
      state.Bsd.MatProps[m][1] = 300.0f + float(m);
    }
    BulkheadRecord bulkhead;
    StrakeBandRecord band;
    band.Strakes.resize(1);
    // Three different thicknesses but only two materials, so the two checks give legends of
    // different lengths.
    for (auto [th, material] : {std::pair{12.0f, 2}, std::pair{10.0f, 5}, std::pair{0.0f, 2}}) {
      BhaStrakeRecord strake;
      strake.Th = th;
      strake.Material = static_cast<std::int16_t>(material);
      band.Strakes.push_back(strake);
    }
    bulkhead.Bands = {StrakeBandRecord{}, band};
    state.Bha.Bulkheads = {BulkheadRecord{}, bulkhead};
    state.Bha.CurBulkhead = 1;
  }
  void TearDown() override { BhaProgram::resetForTest(); }

  const BhaStrakeRecord& strake(std::size_t k) { return BhaProgram::state().Bha.Bulkheads[1].Bands[1].Strakes[k]; }
};
} // namespace

TEST_F(BhaProgramChecksTest, ChecksWindowRunsTheThicknessCheck)
{
  // Detail 6 selects the thickness check and 5 the material check; it must be set before
  // RefreshControls runs the check.
  BhaProgram::currentDetail() = 6;
  FM_Mat window(BhaProgram::state().View, &BhaProgram::host());
  window.RefreshControls();
  EXPECT_EQ(window.SS_Title->text(), "Check Thickness");
  EXPECT_EQ(BhaProgram::state().Bha.CurBulkhead, 0);
  // Each Result is the rank of the strake's thickness in ascending order: 0.0, 10.0 and 12.0 mm
  // give 0, 1 and 2. The labels follow the same ranks, so label 2 reads 12.0 mm and label 3 stays
  // hidden.
  EXPECT_EQ(strake(1).Result, 2.0f);
  EXPECT_EQ(strake(2).Result, 1.0f);
  EXPECT_EQ(strake(3).Result, 0.0f);
  EXPECT_EQ(window.LB_Mat[0]->text(), "  0.0 mm");
  EXPECT_EQ(window.LB_Mat[2]->text(), "  12.0 mm");
  EXPECT_TRUE(window.LB_Mat[2]->isVisibleTo(&window));
  EXPECT_FALSE(window.LB_Mat[3]->isVisibleTo(&window));
}

TEST_F(BhaProgramChecksTest, MaterialLegendNamesTheShipsMaterials)
{
  BhaProgram::currentDetail() = 5;
  FM_Mat window(BhaProgram::state().View, &BhaProgram::host());
  window.RefreshControls();
  EXPECT_EQ(window.SS_Title->text(), "Check Material");
  // Here Result is the material number itself, not a rank. Materials 2 and 5 give two legend
  // entries, and the second takes colour index 5, not 1.
  EXPECT_EQ(strake(2).Result, 5.0f);
  const std::vector<LegendEntry>& legend = BhaProgram::state().View.Legend;
  ASSERT_EQ(legend.size(), 2u);
  EXPECT_EQ(legend[0].Text, FiBSD2000::GetMaterialName(2, BhaProgram::state().Bsd));
  EXPECT_NE(legend[0].Text.find("302"), std::string::npos) << legend[0].Text;
  EXPECT_EQ(legend[1].Color, BhaProgram::state().View.Colors.Item[5]);
  EXPECT_EQ(window.LB_Mat[1]->text().toStdString(), legend[1].Text);
}

// Every check of the Check menu reaches a procedure of the program.
TEST_F(BhaProgramChecksTest, EveryCheckIsWired)
{
  const BhaChecks& checks = BhaProgram::host().checks;
  for (const BhaCheck* check : {&checks.CheckOrdinaryStiffeners, &checks.CheckMaterial, &checks.CheckThickness, &checks.CheckSpanReduction,
                                &checks.CheckBracketScantling, &checks.CheckBracketLength, &checks.CheckTypeConnection})
    EXPECT_TRUE(static_cast<bool>(*check));
  // The bracket checks on an arrangement without stiffeners.
  ViewOptions view = BhaProgram::state().View;
  checks.CheckBracketLength(BhaProgram::state().Bha, view);
  ASSERT_EQ(view.Legend.size(), 1u);
  EXPECT_EQ(view.Legend[0].Text, "no bracket");
}
