// The shear run of one section in the torsion program: the unit flows
// against the section rule program's gross ones, the torsion results of the
// nearest station, the strake factors, the failures that store nothing, and
// the results record the section drawing reads.

#include "CShear.h"
#include "ClosedBoxSection.h"
#include "DaririvShear.h"
#include "FIke2.h"
#include "FiBSD2000.h"
#include "GrKespDraw.h"
#include "Hvr32Section.h"
#include "KernelFixtures.h"
#include "MCompute.h"
#include "MHyperShared.h"
#include "OffscreenApplication.h"
#include "RecordingSurface.h"
#include "RuleRunRecord.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

std::string exampleDatabase()
{
  return std::string(VH_EXAMPLES_DIR) + "/bulk_carrier.ke2";
}

// Torsion results with stations at the abscissae; the values of station k
// are 1000 k + 10 kind + case, so that each copied value tells where it
// came from.
::TorResults stationsAt(const std::vector<float>& abscissae)
{
  ::TorResults r;
  r.NX = static_cast<std::int16_t>(abscissae.size());
  for (std::size_t k = 1; k <= abscissae.size(); ++k) {
    r.Xout[k] = abscissae[k - 1];
    for (std::size_t kind = 1; kind <= ::TorResults::Kinds; ++kind)
      for (std::size_t c = 1; c <= ::TorResults::Cases; ++c)
        r.Values[kind][k][c] = float(1000 * k + 10 * kind + c);
  }
  return r;
}

class DaririvShearTest : public KernelTest
{
protected:
  void SetUp() override
  {
    KernelTest::SetUp();
    MHyperShared::ResetMainWindow();
  }
  void TearDown() override
  {
    MHyperShared::ResetMainWindow();
    KernelTest::TearDown();
  }

  // Section `item` of the example with the database's basic ship data.
  void loadExample(int item)
  {
    FiBSD2000::ReadBsdFromDatabase(exampleDatabase(), bsd);
    bool quiet = true;
    FIke2::ReadSection(exampleDatabase(), item, section, true, quiet);
    MCompute::ComputeSection(section, bsd);
    FIBulbData::LoadBulbData(bulbs, bsd, std::string(VH_BULB_TABLE_DIR) + "/");
  }

  const std::vector<std::string>& messages() const { return MHyperShared::mainWindow().Messages; }

  BsdRecord bsd;
  SectionRecord section;
  BulbTable bulbs;
  Daririv::ShearSectionData data;
  ::RuleRunResults drawing;
};


// Basic ship data of three materials: 1 steel (type 1), 2 aluminium alloy
// (type 3, 70000 N/mm²), 3 of type 5; the hull's modulus as given.
BsdRecord threeMaterials(float hullModulus)
{
  BsdRecord bsd = exampleBulkCarrier();
  bsd.MaterialIndexes = {0.0f, 1.0f, 3.0f, 5.0f, 0.0f, 0.0f, 0.0f};
  bsd.MatProps[2][2] = 70000.0f;
  bsd.MatProps[3][2] = 150000.0f;
  bsd.Sd[24] = hullModulus;
  return bsd;
}

bool anyGrossFlow(const std::vector<OccurrenceList>& lists)
{
  for (const OccurrenceList& list : lists)
    for (std::size_t i = 1; i < list.size(); ++i)
      if (list[i].GrossShear != UnitShearBlock{})
        return true;
  return false;
}

} // namespace

TEST_F(DaririvShearTest, UnitFlowsOfTheMidshipSectionAreTheRuleProgramsGrossOnes)
{
  loadExample(1);
  // The section rule program's gross step on the same section.
  KespRule::RuleRunResults rule;
  rule.Occurrences = Occur::ComputeAllOccurrences(section);
  bool ruleDone = false;
  KespRule::CShear::RunShear(false, section, bsd, rule, bulbs, ruleDone);
  ASSERT_TRUE(ruleDone);

  ASSERT_TRUE(Daririv::ShearSectionRun(bsd, section, ::TorResults{}, 100.0f, bulbs, data, drawing));
  ASSERT_TRUE(data.Valid);
  ASSERT_EQ(rule.Occurrences.size(), data.Occurrences.size());
  int compared = 0;
  for (std::size_t p = 1; p < data.Occurrences.size(); ++p) {
    ASSERT_EQ(rule.Occurrences[p].size(), data.Occurrences[p].size()) << "panel " << p;
    for (std::size_t i = 1; i < data.Occurrences[p].size(); ++i) {
      const OccurrenceRecord& mine = data.Occurrences[p][i];
      EXPECT_EQ(rule.Occurrences[p][i].GrossShear, mine.GrossShear) << "panel " << p << " occurrence " << i;
      EXPECT_EQ(UnitShearBlock{}, mine.NetShear) << "panel " << p << " occurrence " << i;
      compared += mine.GrossShear != UnitShearBlock{} ? 1 : 0;
    }
  }
  EXPECT_GT(compared, 50);
  // The drawing's elements carry them where ShearValue reads the gross
  // side: E[10..19].
  const OccurrenceRecord& o = data.Occurrences[1][1];
  const ShearElement& e = drawing.Shear[1].Elements[1];
  for (std::size_t v = 0; v < 10; ++v)
    EXPECT_EQ(o.GrossShear.Values[v], e.E[10 + v]);
}

TEST(DaririvCopyResults, TakesTheNearestStationWithTiesAftAndStopsAtAZeroAbscissa)
{
  // Stations at 10, 20, 30, then 0 ending the list; 25 beyond it is never
  // seen.
  const ::TorResults r = stationsAt({10.0f, 20.0f, 30.0f, 0.0f, 25.0f});
  struct Case
  {
    float x;
    int station;
  };
  for (const Case c : {Case{15.0f, 1}, Case{25.0f, 2}, Case{-5.0f, 1}, Case{19.0f, 2}, Case{26.0f, 3}, Case{100.0f, 3}}) {
    Daririv::TorsionBlock block{};
    Daririv::CShear::CopyDaririvResultsAt(r, block, c.x);
    for (std::size_t kind = 1; kind <= 8; ++kind)
      for (std::size_t lc = 1; lc <= 3; ++lc)
        ASSERT_EQ(float(1000 * c.station + 10 * kind + lc), block[kind][lc]) << "x " << c.x << " kind " << kind << " case " << lc;
  }
}

TEST(DaririvCopyResults, WithoutAStationTheBlockIsZeros)
{
  Daririv::TorsionBlock filled{};
  filled[4][3] = 7.0f;
  for (const ::TorResults& r : {::TorResults{}, stationsAt({0.0f, 20.0f})}) {
    Daririv::TorsionBlock block = filled;
    Daririv::CShear::CopyDaririvResultsAt(r, block, 20.0f);
    EXPECT_EQ(Daririv::TorsionBlock{}, block);
  }
  // NX beyond the fifty stations the record holds reads only those.
  ::TorResults many = stationsAt(std::vector<float>(50, 10.0f));
  many.NX = 60;
  Daririv::TorsionBlock block{};
  Daririv::CShear::CopyDaririvResultsAt(many, block, 10.0f);
  EXPECT_EQ(1000.0f + 10.0f + 1.0f, block[1][1]);
}

TEST(DaririvShearNavigation, PreviousShearElementSkipsOpeningsAndLinkedOnes)
{
  OccurrenceList list(1);
  auto add = [&](std::int32_t kind, std::int16_t link) {
    OccurrenceRecord& o = list.emplace_back();
    o.Type = kind;
    o.HdlOcc = link;
  };
  // 1 opening end, 2 linked stiffener, 3 node, 4 opening end, 5 node
  add(OccurOpeningEnd, 0);
  add(OccurStiffener, 3);
  add(OccurNode, 0);
  add(OccurOpeningEnd, 0);
  add(OccurNode, 0);
  EXPECT_FALSE(Daririv::CShear::IsShearElement(list[1]));
  EXPECT_FALSE(Daririv::CShear::IsShearElement(list[2]));
  EXPECT_TRUE(Daririv::CShear::IsShearElement(list[3]));
  struct Case
  {
    int index, previous;
  };
  for (const Case c : {Case{1, 1}, Case{2, 2}, Case{3, 3}, Case{4, 3}, Case{5, 3}})
    EXPECT_EQ(c.previous, Daririv::CShear::PreviousShearElement(list, c.index)) << c.index;
}

TEST(DaririvStrakeFactors, RatioOfTheStrakesModulusToTheHulls)
{
  SectionRecord section = shearBox();
  section.Panels[1].Strakes[1].Material = 1; // steel
  section.Panels[2].Strakes[1].Material = 2; // aluminium alloy
  section.Panels[3].Strakes[1].Material = 3; // a type without a modulus
  std::vector<std::vector<KespRule::StrakeResult>> strakes;
  struct Case
  {
    float hull;
    float steel, alloy, other;
  };
  for (const Case c : {Case{70000.0f, 206000.0f / 70000.0f, 1.0f, 0.0f}, Case{206000.0f, 1.0f, 70000.0f / 206000.0f, 0.0f}}) {
    Daririv::CShear::InitStrakeResults(threeMaterials(c.hull), section, strakes);
    ASSERT_EQ(5u, strakes.size());
    ASSERT_EQ(2u, strakes[1].size());
    EXPECT_FLOAT_EQ(c.steel, strakes[1][1].ModulusFactor) << c.hull;
    EXPECT_FLOAT_EQ(c.alloy, strakes[2][1].ModulusFactor) << c.hull;
    EXPECT_FLOAT_EQ(c.other, strakes[3][1].ModulusFactor) << c.hull;
  }
}

TEST_F(DaririvShearTest, EveryRunTakesTheFactorsOfItsOwnSection)
{
  bsd = threeMaterials(70000.0f);
  section = shearBox();
  ASSERT_TRUE(Daririv::ShearSectionRun(bsd, section, ::TorResults{}, 0.0f, bulbs, data, drawing));
  ASSERT_EQ(5u, drawing.Panels.size());
  EXPECT_FLOAT_EQ(206000.0f / 70000.0f, drawing.Panels[1].Strakes[1].Thickness);

  // The second section: its bottom of the alloy.
  SectionRecord second = shearBox();
  second.Panels[1].Strakes[1].Material = 2;
  ASSERT_TRUE(Daririv::ShearSectionRun(bsd, second, ::TorResults{}, 0.0f, bulbs, data, drawing));
  EXPECT_FLOAT_EQ(1.0f, drawing.Panels[1].Strakes[1].Thickness);
  EXPECT_FLOAT_EQ(1.0f, data.Strakes[1][1].ModulusFactor);
  EXPECT_FLOAT_EQ(206000.0f / 70000.0f, drawing.Panels[2].Strakes[1].Thickness);
}

TEST_F(DaririvShearTest, TheRunTakesTheHolesOfStrakesAsOpenings)
{
  bsd = threeMaterials(206000.0f);
  section = shearBox();
  // A hole 2 m broad, 3 m along the bottom; the deck's strake is left
  // without plating, which is no opening here.
  section.Panels[1].Strakes[1].HLoc = 3.0f;
  section.Panels[1].Strakes[1].HBr = 2.0f;
  section.Panels[3].Strakes[1].Th = 0.0f;
  MCompute::ComputeSectionGeometry(section);
  Daririv::ShearSectionRun(bsd, section, ::TorResults{}, 0.0f, bulbs, data, drawing);
  ASSERT_EQ(5u, data.Occurrences.size());
  std::vector<float> bottomOpenings, deckOpenings;
  for (const OccurrenceRecord& o : data.Occurrences[1])
    if (o.Type == OccurOpeningEnd)
      bottomOpenings.push_back(o.Y);
  for (const OccurrenceRecord& o : data.Occurrences[3])
    if (o.Type == OccurOpeningEnd)
      deckOpenings.push_back(o.Y);
  EXPECT_EQ((std::vector<float>{3.0f, 5.0f}), bottomOpenings);
  EXPECT_TRUE(deckOpenings.empty());
}

TEST_F(DaririvShearTest, AnInputThatCannotBeBuiltStoresNothing)
{
  loadExample(1);
  section.Panels[1].Strakes[1].Material = 9; // not one of the six
  ASSERT_TRUE(Daririv::ShearSectionRun(bsd, shearBox(), stationsAt({50.0f}), 50.0f, bulbs, data, drawing)) << "a sound run first";
  EXPECT_FALSE(drawing.Shear.empty());

  EXPECT_FALSE(Daririv::ShearSectionRun(bsd, section, stationsAt({50.0f}), 50.0f, bulbs, data, drawing));
  EXPECT_FALSE(data.Valid);
  EXPECT_FALSE(anyGrossFlow(data.Occurrences));
  EXPECT_TRUE(drawing.Shear.empty()) << "nothing of the earlier run is left to draw";
  ASSERT_FALSE(messages().empty());
  EXPECT_EQ(0u, messages().back().find("Shear calculation: ")) << messages().back();
  EXPECT_EQ("", MHyperShared::mainWindow().Status);

  // RunShear alone leaves the occurrences as they were.
  std::vector<OccurrenceList> lists = Occur::ComputeAllOccurrences(section, Occur::Openings::StrakeHoles);
  lists[2][1].GrossShear.at(1, 1) = 5.0f;
  const std::vector<OccurrenceList> before = lists;
  bool success = true;
  Daririv::CShear::RunShear(section, bsd, lists, bulbs, success);
  EXPECT_FALSE(success);
  EXPECT_EQ(before, lists);
}

TEST_F(DaririvShearTest, AnAnalysisThatRefusesTheSectionStoresNothing)
{
  // No panel works in bending: no wall element, which Hvr32 refuses.
  bsd = threeMaterials(206000.0f);
  section = shearBox();
  for (std::size_t p = 1; p < section.Panels.size(); ++p)
    section.Panels[p].Bending = 0.0f;
  std::vector<OccurrenceList> lists = Occur::ComputeAllOccurrences(section, Occur::Openings::StrakeHoles);
  lists[1][1].GrossShear.at(2, 3) = 4.0f;
  const std::vector<OccurrenceList> before = lists;
  bool success = true;
  Daririv::CShear::RunShear(section, bsd, lists, bulbs, success);
  EXPECT_FALSE(success);
  EXPECT_EQ(before, lists);
  ASSERT_FALSE(myBoxes.messages.empty());
  EXPECT_NE(std::string::npos, myBoxes.messages.back().text.find("hvr32local")) << myBoxes.messages.back().text;
}

TEST_F(DaririvShearTest, TheDiagramOfTheTorqueIsDrawnFromTheStationsTorque)
{
  ensureOffscreenApplication();
  loadExample(1);
  // Case 3 carries a torque at the station nearest to the section only.
  ::TorResults torque = stationsAt({50.0f, 120.0f});
  for (std::size_t kind = 1; kind <= 8; ++kind)
    for (std::size_t k = 1; k <= 2; ++k)
      for (std::size_t c = 1; c <= 3; ++c)
        torque.Values[kind][k][c] = 0.0f;
  torque.Values[4][2][3] = 25000.0f;
  torque.Values[5][2][3] = 40000.0f;

  ViewOptions view;
  view.Sizes.FontName = "Arial";
  view.Sizes.UnitsPerMetre = 100;
  view.Sizes.LabelOffset = 4.0f;
  view.Sizes.Tracing_Reduction = 40;
  view.Colors.Color.assign(28, 0);
  view.ShowShearFlow = SuiteTrue;
  view.ShearComponent = 11; // the total internal torque
  const auto diagramPieces = [&](const ::RuleRunResults& results) {
    Draw::RecordingSurface dc(800, 600);
    GrKesp::ScaleWindow(dc, -20.0f, -2.0f, 20.0f, 25.0f, 100);
    ViewOptions v = view;
    GrKesp::TraceResults(dc, section, v, results);
    std::vector<Draw::RecordedCall> pieces;
    for (const Draw::RecordedCall& c : dc.callsOf(Draw::Call::Polygon))
      if (c.mix == Draw::MixMode::MaskPen)
        pieces.push_back(c);
    return pieces;
  };

  ASSERT_TRUE(Daririv::ShearSectionRun(bsd, section, torque, 118.0f, bulbs, data, drawing));
  // The run leaves case 1 current, which has no torque: nothing to draw.
  EXPECT_EQ(1, drawing.HullGirder.TypeCode);
  EXPECT_TRUE(diagramPieces(drawing).empty());

  data.LoadCase = 3;
  Daririv::FillShearDrawing(data, drawing);
  // The pure torque meets unit Saint Venant flows that carry G/E.
  EXPECT_FLOAT_EQ(float(25000.0 * Hvr32::YoungModulus / Hvr32::ShearModulus), drawing.HullGirder.Coefficients[3][4]);
  EXPECT_EQ(40000.0f, drawing.HullGirder.Coefficients[3][5]);
  const std::vector<Draw::RecordedCall> pieces = diagramPieces(drawing);
  ASSERT_GT(pieces.size(), 20u);
  for (const Draw::RecordedCall& c : pieces)
    for (const Draw::Point& point : c.points) {
      EXPECT_LT(std::abs(point.x), 100000);
      EXPECT_LT(std::abs(point.y), 100000);
    }
  // The values the diagram is scaled by are finite and not all zero.
  double largest = 0.0;
  for (std::size_t p = 1; p < drawing.Shear.size(); ++p)
    for (std::size_t i = 1; i < drawing.Shear[p].Elements.size(); ++i) {
      const double v = GrKesp::ShearValue(drawing.Shear[p].Elements[i], 11, 0, drawing.HullGirder, 1.0f);
      ASSERT_TRUE(std::isfinite(v));
      largest = std::max(largest, std::fabs(v));
    }
  EXPECT_GT(largest, 0.0);
}
