// The drawing window's click on the result drawing of item 4: what each kind
// of hit makes current, the ratio views and the zoom tool that pick nothing,
// a failing click that is dropped whole, and the window's wiring.
#include "BhaResultDrawing.h"
#include "FM_BhaGraph.h"
#include "PictureBoxControl.h"
#include "SeptruleFixture.h"

#include <QApplication>
#include <QMouseEvent>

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
    BhaProgram::host().controls.RefreshAll = [this] { ++refreshes; };
    BhaProgram::mouseMode() = BhaProgram::MouseSelect;
    bha().CurBulkhead = 0;
  }
  void TearDown() override
  {
    graph.reset();
    SeptruleFixture::TearDown();
  }

  void click(float y, float z, Qt::MouseButton button = Qt::LeftButton) { Septrule::PIC_Section_MouseDown(*graph, button, false, y, z); }

  // Points of bulkhead 1 of the example: inside its lower strake (band 1),
  // inside its upper strake (band 2), on the first span of stiffener 1.
  static constexpr float LowerStrakeY = 3.0f, LowerStrakeZ = 4.0f;
  static constexpr float UpperStrakeY = 3.0f, UpperStrakeZ = 13.0f;
  static constexpr float StiffenerY = 0.84f, StiffenerZ = 6.4f;

  BulkheadRecord& first() { return bha().Bulkheads[1]; }
  std::unique_ptr<BhaForms::FM_Graph> graph;
  int refreshes = 0;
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
  EXPECT_EQ(refreshes, 1);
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
  EXPECT_EQ(refreshes, 1);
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
    refreshes = 0;
    click(c.y, c.z);
    EXPECT_EQ(bha().CurBulkhead, 0);
    EXPECT_EQ(first().CurBand, 0);
    EXPECT_EQ(first().Stiffeners[3].ResultSwitch, SuiteTrue);
    EXPECT_EQ(BhaProgram::currentKind(), c.kind);
    EXPECT_EQ(refreshes, 0);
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
  EXPECT_EQ(refreshes, 1);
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
  EXPECT_EQ(refreshes, 0) << "nothing to refresh";
  const auto& messages = MHyperShared::mainWindow().Messages;
  ASSERT_FALSE(messages.empty());
  EXPECT_NE(messages.back().find("Error : "), std::string::npos);
  EXPECT_NE(messages.back().find("in MouseDown"), std::string::npos);
}

TEST_F(ResultDrawing, TheWiredWindowPaintsTheResultsAndPicksThroughTheProgram)
{
  Septrule::WireResultDrawing(*graph);
  BhaProgram::state().View.BhaMode = 6;
  graph->resize(600, 400);
  graph->show();
  QApplication::processEvents();
  const Draw::PictureBox& picture = graph->PIC_Section->picture();
  ASSERT_NE(picture.ScaleWidth, 0.0f) << "the first paint fitted the drawing";
  const QPoint pixel(static_cast<int>((UpperStrakeY - picture.ScaleLeft) * picture.pixelWidth() / picture.ScaleWidth),
                     static_cast<int>((UpperStrakeZ - picture.ScaleTop) * picture.pixelHeight() / picture.ScaleHeight));
  QMouseEvent press(QEvent::MouseButtonPress, pixel, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(graph->PIC_Section, &press);
  EXPECT_EQ(bha().CurBulkhead, 1);
  EXPECT_EQ(first().CurBand, 2);
  EXPECT_EQ(BhaProgram::currentKind(), 6);
}
} // namespace

namespace {
TEST_F(ResultDrawing, TheWiredWindowDrawsTheResultsOverTheArrangement)
{
  // The strake view shades the current panel of the current strake from the
  // results' cells; the arrangement's own drawing knows nothing of them.
  BhaProgram::state().View.BhaMode = 6;
  Septrule::program().EppMode = true; // the results per plate panel
  BhaProgram::state().View.Sizes.UnitsPerMetre = 200;
  BhaProgram::state().View.Sizes.Tracing_Reduction = 40;
  bha().CurBulkhead = 1;
  first().CurBand = 1;
  first().Bands[1].CurStrake = 1;
  results().Bulkheads[1].Strakes[1].CurEpp = 1;
  graph->resize(600, 400);
  graph->show();
  QApplication::processEvents();
  const QImage plain = graph->PIC_Section->grab().toImage();
  Septrule::WireResultDrawing(*graph);
  graph->PIC_Section->update();
  QApplication::processEvents();
  const QImage withResults = graph->PIC_Section->grab().toImage();
  ASSERT_EQ(plain.size(), withResults.size());
  EXPECT_NE(plain, withResults);
  EXPECT_EQ(BhaProgram::state().View.ShowStrakeResults, SuiteTrue) << "the drawing told to show the panels";
}
} // namespace
