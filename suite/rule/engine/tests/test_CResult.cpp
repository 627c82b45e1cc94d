// The ultimate strength step's elements, section values and units on small
// hand-made sections, and its marker when Ergon 2000 answers or refuses.

#include "CResult.h"
#include "KernelFixtures.h"
#include "MHyperShared.h"
#include "TrapScope.h"
#include "UltFixtures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

namespace ult_tests {
using namespace KespRule::CResult;

namespace {
class UltElements : public KernelTest
{
};

// One panel on its own and the boundary codes its plate elements must get. The panel runs from
// (y1, z1) to (y2, z2) in metres.
struct BoundaryCase
{
  // Serves both in the failure message and, with other characters turned into underscores, as the
  // test's name, so two cases must not differ in punctuation or spaces alone.
  const char* name;
  // Only 0 gives a half section; 1 and 2 both build a full one, even when the panel crosses y = 0.
  std::int32_t symmetry;
  float y1, z1, y2, z2;
  // Distances along the panel from its first node, not y or z values. A stiffener between the ends
  // splits the plating, so n of them give n + 1 plate elements.
  std::vector<float> stiffeners;
  // 0 is a plate left for Ergon to mirror, 1 one that counts once as it stands. 2 and 3 are
  // half-section plates that start or end on the centre line and are built at their whole width
  // across it.
  std::vector<std::int32_t> boundaries; // per plate element
  // Sets Inter on the occurrence at the panel's start, the mark of a node that another panel
  // passes. The keel plate then drops from code 2 to 0.
  bool interAtStart;
};

class UltBoundary : public KernelTest, public ::testing::WithParamInterface<BoundaryCase>
{
};
} // namespace

TEST_P(UltBoundary, CodeOfEveryPlateElement)
{
  const BoundaryCase c = GetParam();
  UltFixture f(c.symmetry);
  const int p = f.addPanel(c.y1, c.z1, c.y2, c.z2, 15.0f, c.stiffeners);
  // Occurrence lists count from 1, so entry 1 is the panel's first node. The flag has to be in
  // place before build() derives the codes from the lists.
  f.lists[std::size_t(p)][1].Inter = c.interAtStart;
  const UltSectionModel model = f.build();
  // An assertion rather than an expectation, because the loop below indexes Plates by the expected
  // count.
  ASSERT_EQ(std::size_t(model.PlateCount), c.boundaries.size());
  // Plates counts from 1 and the expected codes from 0, hence the k - 1.
  for (std::size_t k = 1; k <= c.boundaries.size(); ++k)
    EXPECT_EQ(model.Plates[k].Boundary, c.boundaries[k - 1]) << c.name << ", plate " << k;
  EXPECT_EQ(model.HalfSection, c.symmetry == 0);
}

// The first and fifth cases share the same geometry and differ only in the Inter flag. The sloping
// plate shows that touching the centre line is not enough: its mirror image would not continue it
// in a straight line, so it keeps code 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, UltBoundary,
    ::testing::Values(BoundaryCase{"keel plate from the centre line", 0, 0.0f, 0.0f, 2.0f, 0.0f, {1.0f}, {2, 0}, false},
                      BoundaryCase{"deck ending on the centre line", 0, 2.0f, 10.0f, 0.0f, 10.0f, {1.0f}, {0, 3}, false},
                      BoundaryCase{"centre girder", 0, 0.0f, 0.0f, 0.0f, 1.8f, {0.9f}, {1, 1}, false},
                      BoundaryCase{"sloping plate leaving the centre line", 0, 0.0f, 0.0f, 1.0f, 1.0f, {}, {0}, false},
                      BoundaryCase{"centre-line node another panel passes", 0, 0.0f, 0.0f, 2.0f, 0.0f, {1.0f}, {0, 0}, true},
                      BoundaryCase{"full section", 1, 0.0f, 0.0f, 2.0f, 0.0f, {1.0f}, {1, 1}, false},
                      BoundaryCase{"full section across the centre line", 2, -2.0f, 0.0f, 2.0f, 0.0f, {2.0f}, {1, 1}, false}),
    [](const auto& info) {
      // GoogleTest accepts only letters, digits and underscores in a parameter name. The cast
      // matters because isalnum is undefined for negative char values.
      std::string name = info.param.name;
      for (char& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch)))
          ch = '_';
      return name;
    });

TEST_F(UltElements, KeelPlateFromTheCentreLineIsMirroredWholeWithDoubledAreaAndBreadth)
{
  UltFixture f(0);
  f.addPanel(0.0f, 0.0f, 2.0f, 0.0f, 15.0f, {0.9f});
  const UltSectionModel model = f.build();
  const UltPlateElement& keel = model.Plates[1];
  ASSERT_EQ(keel.Boundary, 2);
  // The half plate runs from y = 0 to the stiffener at 0.9 m. Its start moves to the mirror of its
  // end, so the element spans -0.9 to 0.9 m, with a breadth of 1.8 m and an area of 0.015 x 1.8 =
  // 0.027 m². Start and End hold y, z and the abscissa along the panel.
  EXPECT_FLOAT_EQ(keel.Start[0], -0.9f);
  EXPECT_FLOAT_EQ(keel.Start[1], 0.0f);
  EXPECT_FLOAT_EQ(keel.Start[2], 0.9f); // the end's abscissa
  EXPECT_FLOAT_EQ(keel.End[0], 0.9f);
  EXPECT_FLOAT_EQ(keel.Breadth, 1.8f);
  EXPECT_FLOAT_EQ(keel.Area, 0.015f * 1.8f);
  // The next plate is off the centre line: Ergon mirrors it, as it is.
  EXPECT_EQ(model.Plates[2].Boundary, 0);
  // The rest of the 2 m panel beyond the stiffener: 2.0 - 0.9 = 1.1 m, not doubled.
  EXPECT_FLOAT_EQ(model.Plates[2].Breadth, 1.1f);
  EXPECT_FLOAT_EQ(model.Plates[2].Area, 0.015f * 1.1f);
}

TEST_F(UltElements, DeckEndingOnTheCentreLineTakesTheMirrorOfItsStartAsEnd)
{
  UltFixture f(0);
  f.addPanel(2.0f, 10.0f, 0.0f, 10.0f, 20.0f, {1.2f});
  const UltSectionModel model = f.build();
  // The panel runs inboard, so its stiffener at 1.2 m stands at y = 2.0 - 1.2 = 0.8 m and the
  // second plate is the one that reaches the centre line.
  const UltPlateElement& plate = model.Plates[2];
  ASSERT_EQ(plate.Boundary, 3);
  // The end is the mirror of y = 0.8 m, and the breadth doubles from 0.8 to 1.6 m. The abscissa is
  // copied from the start (1.2 m) and is not extended past the panel's end at 2.0 m.
  EXPECT_NEAR(plate.End[0], -0.8f, 1e-6f);
  EXPECT_FLOAT_EQ(plate.End[1], 10.0f);
  EXPECT_FLOAT_EQ(plate.End[2], 1.2f);
  EXPECT_NEAR(plate.Breadth, 1.6f, 1e-6f);
}

TEST_F(UltElements, StiffenersAreMirroredOnlyOffTheCentreLineOfAHalfSection)
{
  // The same two panels in both sections, so any difference in the flag comes from the symmetry
  // alone.
  UltFixture half(0), full(1);
  for (UltFixture* f : {&half, &full}) {
    f->addPanel(0.0f, 0.0f, 0.0f, 1.8f, 15.0f, {0.9f}); // a centre girder's stiffener
    f->addPanel(0.0f, 0.0f, 2.0f, 0.0f, 15.0f, {1.0f});
  }
  const UltSectionModel h = half.build(), w = full.build();
  ASSERT_EQ(h.StiffenerCount, 2);
  // The flag reads against its name: 1 marks a stiffener that counts once as it stands, 0 one that
  // still has to be mirrored. The girder's stiffener lies on the centre line and a mirror image
  // would count it twice.
  EXPECT_EQ(h.Stiffeners[1].Mirrored, 1);
  EXPECT_EQ(h.Stiffeners[2].Mirrored, 0);
  EXPECT_EQ(w.Stiffeners[1].Mirrored, 1);
  EXPECT_EQ(w.Stiffeners[2].Mirrored, 1);
}

TEST_F(UltElements, PlatesAndStiffenersAreLinkedAlongEachPanel)
{
  UltFixture f(1);
  f.addPanel(0.0f, 0.0f, 3.0f, 0.0f, 15.0f, {1.0f, 2.0f});
  f.addPanel(3.0f, 0.0f, 3.0f, 2.0f, 15.0f, {1.0f});
  const UltSectionModel m = f.build();
  ASSERT_EQ(m.PlateCount, 5);
  ASSERT_EQ(m.StiffenerCount, 3);
  // The two neighbours of an element by their numbers from 1; 0 means there is none on that side.
  struct Link
  {
    std::int16_t start, end;
  };
  // Numbering runs on from panel to panel, but links stop at the panel's ends. Plates 3 and 4 meet
  // at the node (3, 0), yet plate 3 has no end stiffener and plate 4 no start stiffener.
  const Link plates[] = {{0, 1}, {1, 2}, {2, 0}, {0, 3}, {3, 0}};
  for (int k = 1; k <= 5; ++k) {
    EXPECT_EQ(m.Plates[std::size_t(k)].StartStiffener, plates[k - 1].start) << "plate " << k;
    EXPECT_EQ(m.Plates[std::size_t(k)].EndStiffener, plates[k - 1].end) << "plate " << k;
  }
  const Link stiffeners[] = {{1, 2}, {2, 3}, {4, 5}};
  for (int s = 1; s <= 3; ++s) {
    EXPECT_EQ(m.Stiffeners[std::size_t(s)].PlateBefore, stiffeners[s - 1].start) << "stiffener " << s;
    EXPECT_EQ(m.Stiffeners[std::size_t(s)].PlateAfter, stiffeners[s - 1].end) << "stiffener " << s;
  }
  // Half of each neighbouring plate's area, and half of each end's
  // stiffener area carried by the plate.
  EXPECT_FLOAT_EQ(m.Stiffeners[1].AttachedArea, 0.5f * (m.Plates[1].Area + m.Plates[2].Area));
  EXPECT_FLOAT_EQ(m.Plates[2].HalfStiffenerArea, 0.5f * (m.Stiffeners[1].Area + m.Stiffeners[2].Area));
  // The first plate starts at a node without a stiffener, so only the half from its end counts.
  EXPECT_FLOAT_EQ(m.Plates[1].HalfStiffenerArea, 0.5f * m.Stiffeners[1].Area);
}

TEST_F(UltElements, PanelStartingOrEndingWithAStiffenerHasItLinkedOnOneSideOnly)
{
  UltFixture f(1);
  const int p = f.addPanel(0.0f, 0.0f, 2.0f, 0.0f, 15.0f, {0.0f, 1.0f, 2.0f});
  // The stiffeners at the ends stand on the nodes: the plating starts and
  // ends at them.
  OccurrenceList& list = f.lists[std::size_t(p)];
  // Entry 0 is the unused slot, so begin() + 1 is the start node and end() - 1 the end node. What
  // remains are the three stiffeners as entries 1 to 3.
  list.erase(list.begin() + 1);
  list.erase(list.end() - 1);
  KespRule::StrakeResult& strake = f.results[std::size_t(p)].Strakes[1];
  // The erasures shifted the indices, so the spans have to be given again: entry 1 to 2 and entry
  // 2 to 3. The leading empty element fills slot 0, as the list counts from 1.
  strake.Epps = {{}, UltFixture::epp(list, 1, 2), UltFixture::epp(list, 2, 3)};
  const UltSectionModel m = f.build();
  ASSERT_EQ(m.PlateCount, 2);
  ASSERT_EQ(m.StiffenerCount, 3);
  EXPECT_EQ(m.Stiffeners[1].PlateBefore, 0);
  EXPECT_EQ(m.Stiffeners[1].PlateAfter, 1);
  EXPECT_EQ(m.Plates[1].StartStiffener, 1);
  EXPECT_EQ(m.Stiffeners[3].PlateBefore, 2);
  EXPECT_EQ(m.Stiffeners[3].PlateAfter, 0);
  // With no plate after it, the last stiffener gets half of one plate's area instead of half of
  // two.
  EXPECT_FLOAT_EQ(m.Stiffeners[3].AttachedArea, 0.5f * m.Plates[2].Area);
}

TEST_F(UltElements, EppListedUnderTwoStrakesGivesOnePlateWithTheLengthWeightedThickness)
{
  UltFixture f(1);
  const int p = f.addPanel(0.0f, 0.0f, 3.0f, 0.0f, 10.0f, {2.0f});
  PanelRecord& panel = f.section.Panels[std::size_t(p)];
  panel.Strakes[1].Wid = 0.5f;
  StrakeRecord& second = SuiteList::append(panel.NStrake, panel.Strakes);
  second.Th = 20.0f;
  second.Material = 1;
  // A strake junction at 0.5 m inside the first Epp (0 to 2 m).
  OccurrenceList& list = f.lists[std::size_t(p)];
  // A copy of the start node's record, so that its other fields stay valid and the start itself is
  // not altered.
  OccurrenceRecord junction = list[1];
  junction.Type = OccurStrakeJunction;
  junction.Y = junction.S = junction.RealS = 0.5f;
  // The order becomes start, junction at 0.5 m, stiffener at 2 m, end at 3 m. The stiffener and
  // the end move to entries 3 and 4, which the strake numbers and the spans below rely on.
  list.insert(list.begin() + 2, junction);
  for (std::size_t i = 3; i < list.size(); ++i)
    list[i].Strake = 2;
  // Net thicknesses in mm by strake number; the model holds metres.
  f.net.Strake = [](int, int s) { return s == 1 ? 8.0f : 17.0f; };
  KespRule::PanelResultSet& set = f.results[std::size_t(p)];
  set.Strakes.resize(3);
  // The span from entry 1 to 3 crosses the junction and is listed under both strakes. It must
  // still give one plate element, so two plates are expected in all, not three.
  set.Strakes[1].Epps = {{}, UltFixture::epp(list, 1, 3)};
  set.Strakes[2].Epps = {{}, UltFixture::epp(list, 1, 3), UltFixture::epp(list, 3, 4)};

  for (bool net : {false, true}) {
    const UltSectionModel m = f.build(net);
    ASSERT_EQ(m.PlateCount, 2) << "net " << net;
    const UltPlateElement& plate = m.Plates[1];
    // Over the 2 m span, 0.5 m belongs to strake 1 and 1.5 m to strake 2. Gross: (10 x 0.5 + 20 x
    // 1.5) / 2 = 17.5 mm; net: (8 x 0.5 + 17 x 1.5) / 2 = 14.75 mm.
    const float expected = net ? (0.008f * 0.5f + 0.017f * 1.5f) / 2.0f : (0.010f * 0.5f + 0.020f * 1.5f) / 2.0f;
    EXPECT_FLOAT_EQ(net ? plate.NetThickness : plate.GrossThickness, expected) << "net " << net;
    // Only the thickness asked for is filled; the other one stays 0.
    EXPECT_EQ(net ? plate.GrossThickness : plate.NetThickness, 0.0f);
    EXPECT_FLOAT_EQ(plate.Area, expected * 2.0f);
    EXPECT_FLOAT_EQ(m.Plates[2].Area, (net ? 0.017f : 0.020f) * 1.0f);
    EXPECT_EQ(plate.EndStiffener, 1);
    EXPECT_EQ(m.Plates[2].StartStiffener, 1);
  }
}

TEST_F(UltElements, MaterialOfAStrakeIsThatOfTheEndOfItsFirstEpp)
{
  UltFixture f(1);
  const int p = f.addPanel(0.0f, 0.0f, 2.0f, 0.0f, 15.0f, {1.0f});
  OccurrenceList& list = f.lists[std::size_t(p)];
  // Entry 2, the stiffener, ends the first span and entry 3 the second. The second plate ends on
  // material 3 but still reports 2, because both plates belong to the same strake and take its
  // first span's material.
  list[2].Mat = 2;
  list[3].Mat = 3;
  const UltSectionModel m = f.build();
  EXPECT_EQ(m.Plates[1].Material, 2);
  EXPECT_EQ(m.Plates[2].Material, 2);
  EXPECT_EQ(m.Stiffeners[1].Material, 2); // the occurrence's
}

// A profile's own inertias about its centroid, summed rectangle by
// rectangle: web and flange about their own axes plus A d².
TEST_F(UltElements, StiffenerElementTakesTheProfileAloneAboutItsCentroid)
{
  // The profile as build() receives it, beside the plain rectangles it must be equivalent to. In a
  // T-bar the flange sits on top of the full web height, while an angle's height includes the
  // flange: 300 - 17 = 283 mm of web.
  struct Case
  {
    ScantlingRecord scant;
    double hw, tw, bf, tf; // the rectangles, mm
    double flangeOffset;   // of the flange's centre from the web's axis, mm
  };
  const Case cases[] = {
      {{4, 350.0f, 12.0f, 100.0f, 17.0f}, 350.0, 12.0, 100.0, 17.0, 0.0},             // T-bar
      {{3, 300.0f, 13.0f, 90.0f, 17.0f}, 283.0, 13.0, 90.0, 17.0, (90.0 - 13.0) / 2.0}, // angle: web below the flange
      {{1, 250.0f, 15.0f, 0.0f, 0.0f}, 250.0, 15.0, 0.0, 0.0, 0.0},                     // flat bar
  };
  for (const Case& c : cases) {
    UltFixture f(1);
    f.addPanel(0.0f, 2.0f, 2.0f, 2.0f, 15.0f, {1.0f}, c.scant);
    const UltStiffenerElement s = f.build().Stiffeners[1];
    // For the angle, the areas are 283 x 13 = 3679 and 90 x 17 = 1530 mm². The centroid lies a =
    // (3679 x 141.5 + 1530 x 291.5) / 5209 = 185.6 mm above the foot and b = 1530 x 38.5 / 5209 =
    // 11.3 mm off the web's axis, so it is expected at y = 1011.3 and z = 2185.6 mm.
    const double aw = c.hw * c.tw, af = c.bf * c.tf, area = aw + af;
    const double zw = c.hw / 2.0, zf = c.hw + c.tf / 2.0;
    const double a = (aw * zw + af * zf) / area;
    const double b = af * c.flangeOffset / area;
    const double i1 = c.tw * c.hw * c.hw * c.hw / 12.0 + aw * (zw - a) * (zw - a) + c.bf * c.tf * c.tf * c.tf / 12.0 + af * (zf - a) * (zf - a);
    const double i2 = c.hw * c.tw * c.tw * c.tw / 12.0 + aw * b * b + c.tf * c.bf * c.bf * c.bf / 12.0 +
                      af * (c.flangeOffset - b) * (c.flangeOffset - b);
    const std::string name = "type " + std::to_string(c.scant.Type);
    EXPECT_NEAR(s.Area, area * 1e-6, 1e-9) << name; // m² before conversion
    EXPECT_EQ(s.Area2, s.Area) << name;
    // The tolerance is relative, since these inertias are in mm⁴ and far too large for a fixed
    // margin in single precision.
    EXPECT_NEAR(s.OwnInertia1, i1, 1e-5 * i1) << name;
    EXPECT_NEAR(s.OwnInertia2, i2, 1e-5 * i2) << name;
    // The web stands up from (1, 2) m; the flange points along +y.
    EXPECT_NEAR(s.CentroidY, 1000.0 + b, 1e-3) << name;
    EXPECT_NEAR(s.CentroidZ, 2000.0 + a, 1e-3) << name;
    EXPECT_EQ(s.Profile.Type, c.scant.Type) << name;
    EXPECT_FLOAT_EQ(s.Span, 2.52f) << name;
    EXPECT_FLOAT_EQ(s.Efficiency, 100.0f) << name; // the panel's
  }
}

TEST_F(UltElements, BulbCarriesItsEquivalentAngleFlange)
{
  UltFixture f(1);
  f.addPanel(0.0f, 0.0f, 2.0f, 0.0f, 15.0f, {1.0f}, {2, 250.0f, 12.0f, 0.0f, 0.0f});
  // A net web of 10 mm against 12 mm gross, so that the two passes below give different flange
  // widths.
  f.net.Web = [](int, int, int) { return 10.0f; };
  for (bool net : {false, true}) {
    const UltStiffenerElement s = f.build(net).Stiffeners[1];
    const float tw = net ? 10.0f : 12.0f;
    // Both web thicknesses are recorded in either pass; the net switch decides only which of them
    // enters the flange width and the area.
    EXPECT_FLOAT_EQ(s.Profile.WebThickness, 12.0f);
    EXPECT_FLOAT_EQ(s.Profile.WebThicknessNet, 10.0f);
    // Gross: 250 / 6.7 + 12 - 2 = 47.3 mm; net, with the 10 mm web: 45.3 mm. The flange thickness,
    // 250 / 9.2 - 2 = 25.2 mm, does not depend on the web and is the same in both passes.
    EXPECT_NEAR(s.Profile.FlangeWidth, 250.0f / 6.7f + tw - 2.0f, 1e-4f) << "net " << net;
    EXPECT_NEAR(s.Profile.FlangeThickness, 250.0f / 9.2f - 2.0f, 1e-4f);
    EXPECT_NEAR(s.Profile.FlangeThicknessNet, 250.0f / 9.2f - 2.0f, 1e-4f);
    EXPECT_NEAR(s.Area, CGeoStiff::StiffenerArea(net, {2, 250.0f, 12.0f, 10.0f, 0.0f, 0.0f, 0.0f}, f.bulbs), 1e-9);
    EXPECT_GT(s.OwnInertia1, 0.0f);
  }
}

TEST_F(UltElements, ArcLimitsGoToErgonByIncreasingAbscissa)
{
  UltFixture f(1);
  const int p = f.addPanel(0.0f, 0.0f, 2.0f, 0.0f, 15.0f, {1.0f});
  // The arc is described on the panel's second node, and both plates of the panel take it over.
  NodeRecord& arc = f.section.Panels[std::size_t(p)].Nodes[2];
  arc.Shape.Cur = NodeShape::Arc;
  arc.Shape.R = -3.0f;
  arc.Shape.cY = 1.0f;
  arc.Shape.cZ = 2.0f;
  UltSectionModel m = f.build();
  ASSERT_TRUE(m.Plates[1].IsArc);
  EXPECT_EQ(m.Plates[1].ArcEnd, (UltPoint{2.0f, 0.0f, 2.0f}));
  EXPECT_EQ(m.Plates[1].ArcStart, (UltPoint{0.0f, 0.0f, 0.0f}));
  EXPECT_FLOAT_EQ(m.Plates[1].ArcRadius, -3.0f);
  // ErgonSection copies the numbers as they are, so the model must be converted first; otherwise
  // Ergon would get metres where it expects millimetres.
  ConvertUnits(m);
  const Ergon2000::TY_UltSection e = ErgonSection(m);
  for (int k = 0; k < 2; ++k) {
    const Ergon2000::TY_UltPlate& plate = e.Plates[std::size_t(k)];
    EXPECT_EQ(plate.Curved, SuiteTrue);
    // Each plate carries the limits of the whole arc, 0 to 2000 mm, and not those of its own half.
    EXPECT_FLOAT_EQ(plate.LimitS1, 0.0f);
    EXPECT_FLOAT_EQ(plate.LimitS2, 2000.0f);
    EXPECT_FLOAT_EQ(plate.LimitY2, 2000.0f);
    EXPECT_FLOAT_EQ(plate.Radius, 3000.0f); // a magnitude: the panel turns either way
    EXPECT_FLOAT_EQ(plate.CentreZ, 2000.0f);
  }
}

TEST_F(UltElements, SectionValuesComeFromTheRunAndTheShipData)
{
  UltFixture f(1);
  BsdRecord bsd = exampleBulkCarrier();
  KespRule::RuleRunResults run;
  run.Global.GrossProperties.InertiaY = 224.0f;
  run.Global.GrossProperties.InertiaZ = 310.0f;
  run.Global.NetProperties.InertiaY = 200.0f;
  run.Global.NetProperties.InertiaZ = 280.0f;
  ::HullGirderResults& loads = run.Global.Loads;
  // Slot 0 is unused, slot 1 holds the positive moment and slot 2 the negative one. All the
  // moments handed over differ, so a swapped pair would show.
  loads.DesignSwbm = {0.0f, 1.35e6f, -1.18e6f};
  loads.WaveUsed = {0.0f, 2.48e6f, -2.6e6f};
  loads.RuleSwbmSection = {0.0f, 1.1e6f, -0.9e6f};
  loads.Total = {0.0f, 9.0f, 9.0f}; // not handed over
  f.section.Main.SectX = 108.5f;
  for (bool net : {false, true}) {
    // Fresh and zeroed in each pass, so that a value the function fails to write cannot be left
    // over from the pass before.
    OneBased<float, 30> v{};
    FillSectionValues(f.section, bsd, run, net, v);
    // The net switch changes only the two inertias; moments, ship data and materials are the same
    // in both passes.
    EXPECT_EQ(v[1], net ? 200.0f : 224.0f);
    EXPECT_EQ(v[2], net ? 280.0f : 310.0f);
    EXPECT_EQ(v[3], 1.35e6f);
    EXPECT_EQ(v[4], -1.18e6f);
    EXPECT_EQ(v[5], 2.48e6f);
    EXPECT_EQ(v[6], -2.6e6f);
    // Of the rule still water moments only the positive one has a place in the values.
    EXPECT_EQ(v[7], 1.1e6f);
    for (std::size_t i = 1; i <= 10; ++i)
      EXPECT_EQ(v[7 + i], bsd.Sd[i]) << "main value " << i;
    // Materials 1 to 6 put their yield stresses in 18 to 23 and their elastic moduli in 24 to 29,
    // so material m is at 17 + m and 23 + m.
    EXPECT_EQ(v[18], 315.0f);
    EXPECT_EQ(v[19], 355.0f);
    EXPECT_EQ(v[20], 235.0f);
    EXPECT_EQ(v[24], 206000.0f);
    EXPECT_EQ(v[26], 206000.0f);
    EXPECT_EQ(v[29], 0.0f); // material 6 is not defined
    EXPECT_EQ(v[30], 108.5f);
  }
}

TEST_F(UltElements, ConvertUnitsScalesEveryValueToErgonsUnits)
{
  UltSectionModel m;
  // With every input at 1, each result is simply the factor that was applied to it.
  for (std::size_t i = 1; i <= 30; ++i)
    m.Values[i] = 1.0f;
  m.Values[1] = 224.5f;
  UltPlateElement& p = SuiteList::append(m.PlateCount, m.Plates);
  p.Area = p.HalfStiffenerArea = p.Span = p.GrossThickness = p.NetThickness = p.Breadth = p.Spare = 1.0f;
  p.ArcRadius = p.ArcCentreY = p.ArcCentreZ = p.Efficiency = 1.0f;
  p.Start = p.End = p.ArcEnd = p.ArcStart = {1.0f, 1.0f, 1.0f};
  UltStiffenerElement& s = SuiteList::append(m.StiffenerCount, m.Stiffeners);
  // Fields that must not be scaled are set to 1 as well, so that a factor applied to them by
  // mistake would show.
  s.Area = s.Area2 = s.AttachedArea = s.Span = s.CentroidY = s.OwnInertia1 = s.Efficiency = 1.0f;
  s.Root = {1.0f, 1.0f, 1.0f};
  s.Profile.WebHeight = 1.0f;
  ConvertUnits(m);

  // 1e12 has no exact single precision value; the nearest is 999999995904. The expectation uses
  // that number so the comparison can be exact.
  EXPECT_EQ(m.Values[1], 224.5f * 999999995904.0f); // m⁴ to mm⁴ in single precision
  EXPECT_EQ(m.Values[2], 999999995904.0f);
  for (std::size_t i = 3; i <= 7; ++i)
    EXPECT_EQ(m.Values[i], 1.0e6f) << "value " << i; // kN.m to N.mm
  // These are the first eight of the ship's ten main values. The last two, the block coefficient
  // and the speed, follow at 16 and 17 and are not lengths, so they pass unscaled.
  for (std::size_t i = 8; i <= 15; ++i)
    EXPECT_EQ(m.Values[i], 1000.0f) << "value " << i; // m to mm
  for (std::size_t i = 16; i <= 30; ++i)
    EXPECT_EQ(m.Values[i], 1.0f) << "value " << i; // as given

  const UltPlateElement& q = m.Plates[1];
  EXPECT_EQ(q.Area, 1.0e6f);
  EXPECT_EQ(q.HalfStiffenerArea, 1.0e6f);
  for (float v : {q.Span, q.GrossThickness, q.NetThickness, q.Breadth, q.Spare, q.ArcRadius, q.ArcCentreY, q.ArcCentreZ})
    EXPECT_EQ(v, 1000.0f);
  for (const UltPoint& point : {q.Start, q.End, q.ArcEnd, q.ArcStart})
    EXPECT_EQ(point, (UltPoint{1000.0f, 1000.0f, 1000.0f}));
  EXPECT_EQ(q.Efficiency, 1.0f);

  const UltStiffenerElement& t = m.Stiffeners[1];
  EXPECT_EQ(t.Area, 1.0e6f);
  EXPECT_EQ(t.Area2, 1.0e6f);
  EXPECT_EQ(t.AttachedArea, 1.0e6f);
  EXPECT_EQ(t.Span, 1000.0f);
  EXPECT_EQ(t.Root, (UltPoint{1000.0f, 1000.0f, 1000.0f}));
  // Already in mm and mm⁴ when built.
  EXPECT_EQ(t.CentroidY, 1.0f);
  EXPECT_EQ(t.OwnInertia1, 1.0f);
  EXPECT_EQ(t.Profile.WebHeight, 1.0f);
  EXPECT_EQ(t.Efficiency, 1.0f);
}

TEST_F(UltElements, ErgonRecordCarriesEveryFieldItHas)
{
  UltFixture f(0);
  f.addPanel(0.0f, 0.0f, 2.0f, 0.0f, 15.0f, {1.0f});
  // Entry 3 is the panel's end. The flag belongs to the plate that the occurrence closes, so only
  // the second plate becomes transverse.
  f.lists[1][3].Trans = true;
  UltSectionModel m = f.build();
  m.Values[1] = 5.0f;
  ConvertUnits(m);
  const Ergon2000::TY_UltSection e = ErgonSection(m);
  EXPECT_EQ(e.MirrorHalf, SuiteTrue);
  ASSERT_EQ(e.PlateCount, 2);
  ASSERT_EQ(e.Plates.size(), 2u);
  ASSERT_EQ(e.StiffenerCount, 1);
  // Ergon's arrays count from 0, so Plates[0] is the model's plate 1. The link numbers inside the
  // records still count from 1, with 0 for none.
  const Ergon2000::TY_UltPlate& keel = e.Plates[0];
  EXPECT_EQ(keel.MirrorCode, 2);
  EXPECT_EQ(keel.Stiffener1, 0);
  EXPECT_EQ(keel.Stiffener2, 1);
  EXPECT_FLOAT_EQ(keel.Y1, -1000.0f);
  EXPECT_FLOAT_EQ(keel.Y2, 1000.0f);
  EXPECT_FLOAT_EQ(keel.ThicknessGross, 15.0f);
  EXPECT_FLOAT_EQ(keel.Breadth, 2000.0f);
  EXPECT_FLOAT_EQ(keel.Area, 30000.0f);
  EXPECT_FLOAT_EQ(keel.Span, 2520.0f);
  EXPECT_EQ(keel.Transverse, SuiteFalse);
  EXPECT_EQ(e.Plates[1].Transverse, SuiteTrue);
  EXPECT_EQ(e.Plates[1].MirrorCode, 0);
  // The fixture's default T-bar has 350 x 12 + 100 x 17 = 5900 mm², and the plate carries half of
  // it.
  EXPECT_FLOAT_EQ(keel.CarriedStiffenerArea, 0.5f * 5900.0f);
  const Ergon2000::TY_UltStiffener& s = e.Stiffeners[0];
  EXPECT_EQ(s.Plate1, 1);
  EXPECT_EQ(s.Plate2, 2);
  EXPECT_EQ(s.MirrorCode, 0);
  EXPECT_EQ(s.ProfileType, 4);
  EXPECT_FLOAT_EQ(s.Area, 5900.0f);
  EXPECT_FLOAT_EQ(s.FootY, 1000.0f);
  EXPECT_FLOAT_EQ(s.WebHeight, 350.0f);
  EXPECT_FLOAT_EQ(s.FlangeBreadth, 100.0f);
  EXPECT_FLOAT_EQ(s.InertiaY, m.Stiffeners[1].OwnInertia1);
  EXPECT_EQ(e.SectionValues[0], 5.0f * 999999995904.0f);
}

namespace {
// Half of a closed box 4 m wide and 1 m deep, 12 mm plating, deck and
// bottom stiffened by T-bars every 0.5 m.
struct UltBox
{
  UltFixture f{0};
  BsdRecord bsd = exampleBulkCarrier();
  KespRule::RuleRunResults run;

  UltBox()
  {
    // The panels run on from one another: out along the bottom, up the side and back along the
    // deck to the centre line. The bottom therefore starts, and the deck ends, on the axis of
    // symmetry.
    f.addPanel(0.0f, 0.0f, 2.0f, 0.0f, 12.0f, {0.5f, 1.0f, 1.5f}, {4, 150.0f, 10.0f, 80.0f, 12.0f});
    f.addPanel(2.0f, 0.0f, 2.0f, 1.0f, 12.0f);
    f.addPanel(2.0f, 1.0f, 0.0f, 1.0f, 12.0f, {0.5f, 1.0f, 1.5f}, {4, 150.0f, 10.0f, 80.0f, 12.0f});
    // Plating alone: 2 (4 x 0.012) 0.5² + 2 (0.012 x 1³ / 12).
    run.Global.GrossProperties.InertiaY = 0.026f;
    run.Global.GrossProperties.InertiaZ = 0.1f;
    run.Global.Loads.DesignSwbm = {0.0f, 1000.0f, -1000.0f};
    run.Global.Loads.WaveUsed = {0.0f, 1000.0f, -1000.0f};
  }
};
} // namespace

TEST_F(UltElements, ErgonsAnswerOnAStiffenedBoxLiesBetweenHalfAndFullPlasticity)
{
  UltBox box;
  // Clears the status line, so the text checked below can only come from this calculation.
  MHyperShared::ResetMainWindow();
  Ergon2000::TY_UltResult result;
  result.HogMaximum = 123.0f; // an earlier answer
  {
    // The inner block ends the traps right after the calculation, before any expectation runs.
    TrapScope traps;
    ComputeWithLists(box.f.source(), box.bsd, box.run, result, Ergon2000::TY_UltOptions{});
  }
  EXPECT_TRUE(box.run.Options.UltimateStrengthDone);
  EXPECT_EQ(result.status_yield_moment_evaluation, 1);
  EXPECT_EQ(MHyperShared::mainWindow().Status, "Ultimate strength calculation...");
  // Full plasticity of the whole box: 315 N/mm² on deck and bottom (plating
  // 4 m x 12 mm and six T-bars each) at 0.5 m from the middle, and on the
  // sides (0.5 m of 12 mm each half height, 0.25 m lever).
  const double tee = 150.0 * 10.0 + 80.0 * 12.0;
  const double flange = 2.0 * (4000.0 * 12.0 + 6.0 * tee) * 500.0;
  const double sides = 4.0 * (500.0 * 12.0) * 250.0;
  // Each T-bar has 2460 mm². The flanges give 2 x (48000 + 14760) x 500 = 62.76e6 mm³ and the
  // sides 6e6 mm³; times 315 N/mm² this is about 21659 kN.m. The answers must lie between that and
  // half of it, about 10830 kN.m.
  const double plastic = 315.0 * (flange + sides) / 1.0e6; // kN.m
  EXPECT_GT(result.HogMaximum, 0.5 * plastic);
  EXPECT_LT(result.HogMaximum, plastic);
  // Ergon gives the sagging maximum as a magnitude.
  EXPECT_LT(result.SagMaximum, plastic);
  EXPECT_GT(result.SagMaximum, 0.5 * plastic);
  std::printf("box: hogging %.1f, sagging %.1f, fully plastic %.1f kN.m\n", result.HogMaximum, result.SagMaximum, plastic);
}

TEST_F(UltElements, ErgonRefusalLeavesTheMarkerUnset)
{
  UltBox box;
  box.run.Global.GrossProperties.InertiaY = 0.0f; // Ergon divides by it
  // A marker left at true would pass off an old result as the present one, so a refused run has to
  // reset it.
  box.run.Options.UltimateStrengthDone = true;    // an earlier run's
  Ergon2000::TY_UltResult result;
  result.HogMaximum = 123.0f;
  ComputeWithLists(box.f.source(), box.bsd, box.run, result, Ergon2000::TY_UltOptions{});
  EXPECT_FALSE(box.run.Options.UltimateStrengthDone);
  EXPECT_EQ(result.status_yield_moment_evaluation, 2);
  EXPECT_EQ(result.status_sagging_after_ultimate_bending_moment, 2);
  EXPECT_EQ(result.HogMaximum, 0.0f); // cleared before the call
  // Asserted first, because the next line reads the message at index 0.
  ASSERT_EQ(myBoxes.messages.size(), 1u);
  // The message counts from 1: SectionValues(1) is the vertical bending inertia set to 0 above,
  // which the record holds at index 0.
  EXPECT_EQ(myBoxes.messages[0].text, "ERGON2000 - ergon2000: SectionValues(1) = 0 is not above 0");
}
} // namespace ult_tests
