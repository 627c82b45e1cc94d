// The drawing window's click on the result drawing of item 4: what each kind
// of hit makes current, the ratio views and the zoom tool that pick nothing,
// and a failing click that is dropped whole. (The program's drawing window,
// wired by its start, is tried in the started program's tests.)
#include "BhaResultDrawing.h"
#include "FM_BhaGraph.h"
#include "SeptruleFixture.h"


namespace {
class ResultDrawing : public SeptruleFixture
{
protected:
  void SetUp() override
  {
    SeptruleFixture::SetUp();
    readArrangement();
    compute();
    graph = std::make_unique<BhaForms::FM_Graph>(BhaProgram::host());
    graph->PickTolerance = 0.05f;
    BhaProgram::state().View.BhaFlags = BhaMethod::HitNodes | BhaMethod::HitMembers | BhaMethod::HitStiffeners | BhaMethod::HitStrakes;
    BhaProgram::mouseMode() = BhaProgram::MouseSelect;
    bha().CurBulkhead = 0;
  }
  void TearDown() override
  {
    graph.reset();
    SeptruleFixture::TearDown();
  }

  // A click on the drawing; the program's refresh after it recomputes the
  // geometry, which is marked out of date first so that refreshed() tells.
  void click(float y, float z, Qt::MouseButton button = Qt::LeftButton)
  {
    BhaProgram::state().GeometryValid = false;
    Septrule::PIC_Section_MouseDown(*graph, button, false, y, z);
  }
  static bool refreshed() { return BhaProgram::state().GeometryValid; }

  // Points of bulkhead 1 of the example: inside its lower strake (band 1),
  // inside its upper strake (band 2), on the first span of stiffener 1.
  static constexpr float LowerStrakeY = 3.0f, LowerStrakeZ = 4.0f;
  static constexpr float UpperStrakeY = 3.0f, UpperStrakeZ = 13.0f;
  static constexpr float StiffenerY = 0.84f, StiffenerZ = 6.4f;

  BulkheadRecord& first() { return bha().Bulkheads[1]; }
  std::unique_ptr<BhaForms::FM_Graph> graph;
};

TEST_F(ResultDrawing, AClickOnAStrakeMakesItCurrentWithItsBulkhead)
{
  ASSERT_EQ(first().Bands.size(), 3u) << "two bands of one strake each";
  BhaProgram::state().View.BhaMode = 6;
  click(UpperStrakeY, UpperStrakeZ);
  EXPECT_EQ(bha().CurBulkhead, 1);
  EXPECT_EQ(BhaProgram::currentKind(), 6);
  EXPECT_EQ(first().CurBand, 2);
  EXPECT_EQ(first().Bands[2].CurStrake, 1);
  EXPECT_TRUE(refreshed());
}

TEST_F(ResultDrawing, InPanelModeAStrakeClickMovesTheCurrentPanelToThePanelClicked)
{
  Septrule::program().EppMode = true;
  BhaProgram::state().View.BhaMode = 6;
  BhaStrakeResult& lower = results().Bulkheads[1].Strakes[1];
  ASSERT_GE(lower.NbEpp, 2) << "the lower strake has several panels";
  // A panel halfway along the strake, clicked at the middle of its breadth
  // within the strake's height.
  const int middle = lower.NbEpp / 2;
  const BhaEppResult& panel = lower.Epp[static_cast<std::size_t>(middle)];
  const BhaCellGrid& grid = results().Cells[1];
  const float y = (grid.LevelsY[static_cast<std::size_t>(panel.CellY - 1)] + grid.LevelsY[static_cast<std::size_t>(panel.CellY)]) / 2.0f;
  const float z = LowerStrakeZ;
  ASSERT_EQ(BhaMethod::EppAtPoint(grid, y, z, lower), middle);
  lower.CurEpp = 1;
  click(y, z);
  EXPECT_EQ(lower.CurEpp, middle);
  EXPECT_EQ(first().CurBand, 1);
}

TEST_F(ResultDrawing, EppAtPointFallsBackOnTheFirstPanel)
{
  const BhaStrakeResult& lower = results().Bulkheads[1].Strakes[1];
  EXPECT_EQ(BhaMethod::EppAtPoint(results().Cells[1], -50.0f, -50.0f, lower), 1);
  EXPECT_EQ(BhaMethod::EppAtPoint(results().Cells[1], LowerStrakeY, LowerStrakeZ, BhaStrakeResult{}), 1) << "a strake without panels";
}

TEST_F(ResultDrawing, AClickOnAStiffenerMakesItTheOnlySelectedOne)
{
  first().Stiffeners[2].ResultSwitch = SuiteTrue;
  first().Stiffeners[5].ResultSwitch = SuiteTrue;
  BhaProgram::currentDetail() = 3;
  first().CurLevel = 0;
  click(StiffenerY, StiffenerZ);
  EXPECT_EQ(BhaProgram::currentKind(), 4);
  EXPECT_EQ(bha().CurBulkhead, 1);
  for (std::size_t s = 1; s < first().Stiffeners.size(); ++s)
    EXPECT_EQ(first().Stiffeners[s].ResultSwitch != 0, s == 1) << "stiffener " << s;
  EXPECT_GE(first().CurLevel, 1) << "the span clicked is current in a span check";
  EXPECT_TRUE(refreshed());
}

TEST_F(ResultDrawing, TheOutlineMakesTheBulkheadOrItsNodeCurrent)
{
  const NodeRecord& node = first().Outline[2];
  click(node.y, node.z);
  EXPECT_EQ(bha().CurBulkhead, 1);
  EXPECT_EQ(BhaProgram::currentKind(), 1) << "no object kind yet: the bulkhead becomes the object";
  BhaProgram::currentKind() = 2;
  first().CurNode = 0;
  click(node.y, node.z);
  EXPECT_EQ(first().CurNode, 2);
  EXPECT_EQ(BhaProgram::currentKind(), 2);
}

TEST_F(ResultDrawing, TheRatioViewsAndTheZoomToolPickNothing)
{
  struct Case
  {
    const char* what;
    std::int32_t kind;
    bool eppMode;
    int tool;
    float y, z;
  };
  const Case cases[] = {
      {"stiffener ratios", 9, true, BhaProgram::MouseSelect, LowerStrakeY, LowerStrakeZ},
      {"strake ratios per strake", 8, false, BhaProgram::MouseSelect, LowerStrakeY, LowerStrakeZ},
      {"strake ratios, a stiffener clicked", 8, true, BhaProgram::MouseSelect, StiffenerY, StiffenerZ},
      {"zoom tool", 6, true, BhaProgram::MouseZoom, LowerStrakeY, LowerStrakeZ},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    BhaProgram::currentKind() = c.kind;
    Septrule::program().EppMode = c.eppMode;
    BhaProgram::mouseMode() = c.tool;
    bha().CurBulkhead = 0;
    first().CurBand = 0;
    first().Stiffeners[3].ResultSwitch = SuiteTrue;
    click(c.y, c.z);
    EXPECT_EQ(bha().CurBulkhead, 0);
    EXPECT_EQ(first().CurBand, 0);
    EXPECT_EQ(first().Stiffeners[3].ResultSwitch, SuiteTrue);
    EXPECT_EQ(BhaProgram::currentKind(), c.kind);
    EXPECT_FALSE(refreshed());
  }
}

TEST_F(ResultDrawing, AStrakeClickInTheDetailedRatioViewKeepsTheRatioWindow)
{
  BhaProgram::currentKind() = 8;
  Septrule::program().EppMode = true;
  BhaProgram::state().View.BhaMode = 8;
  click(UpperStrakeY, UpperStrakeZ);
  EXPECT_EQ(BhaProgram::currentKind(), 8);
  EXPECT_EQ(bha().CurBulkhead, 1);
  EXPECT_EQ(first().CurBand, 2);
  EXPECT_TRUE(refreshed());
}

TEST_F(ResultDrawing, AClickThatFailsHalfWayIsDroppedWholeAndLogged)
{
  // The bulkhead's strakes have no results (as for a bulkhead not yet
  // calculated): the panel of the strake clicked cannot be found.
  Septrule::program().EppMode = true;
  BhaProgram::state().View.BhaMode = 6;
  results().Bulkheads[1].Strakes.resize(1);
  first().CurBand = 1;
  first().Bands[2].CurStrake = 0;
  BhaProgram::currentKind() = 4;
  click(UpperStrakeY, UpperStrakeZ);
  EXPECT_EQ(bha().CurBulkhead, 0);
  EXPECT_EQ(BhaProgram::currentKind(), 4);
  EXPECT_EQ(first().CurBand, 1);
  EXPECT_EQ(first().Bands[2].CurStrake, 0);
  EXPECT_FALSE(refreshed()) << "nothing to refresh";
  const auto& messages = MHyperShared::mainWindow().Messages;
  ASSERT_FALSE(messages.empty());
  EXPECT_NE(messages.back().find("Error : "), std::string::npos);
  EXPECT_NE(messages.back().find("in MouseDown"), std::string::npos);
}
} // namespace
