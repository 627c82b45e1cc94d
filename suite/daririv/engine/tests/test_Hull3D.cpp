// The torsion model as plates in space: hold prisms in 8 bays, the squares
// of longitudinal beams, transverse beams across the ship, the mirroring of
// half sections, and the deformation by a run's results. The example's
// midship section in 19 holds makes the size of a real model.

#include "CIniDataforHvr.h"
#include "FIBulbData.h"
#include "FIke2.h"
#include "Hull3D.h"
#include "KernelFixtures.h"
#include "MCompute.h"
#include "Occur.h"
#include "WinPrompts.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <gtest/gtest.h>
#include <iostream>

namespace {

// A half section: bottom from the centre line (0, 0) to (10, 0), side up to
// (10, 20), 12 mm thick.
Hvr32::TY_ThinWallSection hull3DHalfSection()
{
  // FullSection 0 marks a half section, which is what lets the model mirror it. Elements name
  // their nodes counting from 1, so {1, 2} joins Nodes[0] and Nodes[1]. Lengths are in metres,
  // thickness included.
  Hvr32::TY_ThinWallSection s;
  s.FullSection = 0;
  s.Nodes = {{0, 0, 0}, {10, 0, 0}, {10, 20, 0}};
  s.Elements = {{1, 2, 0.012f}, {2, 3, 0.012f}};
  s.NodeCount = 3;
  s.ElementCount = 2;
  return s;
}

// Converts every hold onto the one section given.
Tor3D::SectionConverter hull3DConverter(Hvr32::TY_ThinWallSection section)
{
  // The section is captured by value, so the converter stays usable after the caller's temporary
  // is gone. Holds[0] is only a placeholder, hence size() - 1 holds; HoldSection has one entry per
  // hold, and its value 1 is a section number counted from 1.
  return [section](const DaririvModel& model, Hvr32::TY_BeamModel& beams, std::vector<Hvr32::TY_ThinWallSection>& sections) {
    beams.NHolds = static_cast<std::int16_t>(model.Holds.size() - 1);
    beams.NSect = 1;
    beams.HoldSection.assign(model.Holds.size() - 1, 1);
    sections = {section};
    return true;
  };
}

// The hold's section for the node lookups: node 1 of panel 1 at (8, 20).
DaririvHold hull3DHold(float xst, float xend)
{
  // Panels and nodes count from 1, so each vector is sized one larger and its entry 0 stays
  // unused. This node lies at y = 8, inside the 10 m breadth of the drawn section, so a beam that
  // starts from it can be told from one that starts at the side wall.
  DaririvHold hold;
  hold.Xst = xst;
  hold.Xend = xend;
  hold.Section.NPanels = 1;
  hold.Section.Panels.resize(2);
  hold.Section.Panels[1].Nnode = 1;
  hold.Section.Panels[1].Nodes.resize(2);
  hold.Section.Panels[1].Nodes[1].y = 8.0f;
  hold.Section.Panels[1].Nodes[1].z = 20.0f;
  return hold;
}

// Builds a model with one hold per pair of start and end, in metres along the ship. Holds[0] is
// kept as an unused entry, so the first pair becomes Holds[1].
DaririvModel hull3DModel(std::vector<std::pair<float, float>> limits)
{
  DaririvModel model;
  model.Holds.resize(1);
  for (const auto& [xst, xend] : limits)
    model.Holds.push_back(hull3DHold(xst, xend));
  return model;
}

// The limits start inverted, so the first corner sets both ends of each axis. An empty range of
// plates leaves every minimum above its maximum.
struct Extent3
{
  float xmin = 1e38f, xmax = -1e38f, ymin = 1e38f, ymax = -1e38f, zmin = 1e38f, zmax = -1e38f;
};
// Takes the plates from `from` up to but not including `to`, so the ranges of consecutive holds
// can share a bound.
Extent3 extentOf(const std::vector<FiMae::ViewPlate>& plates, std::size_t from, std::size_t to)
{
  Extent3 e;
  for (std::size_t p = from; p < to; ++p)
    for (const FiMae::Point3& c : plates[p].Corners) {
      e.xmin = std::min(e.xmin, c.x);
      e.xmax = std::max(e.xmax, c.x);
      e.ymin = std::min(e.ymin, c.y);
      e.ymax = std::max(e.ymax, c.y);
      e.zmin = std::min(e.zmin, c.z);
      e.zmax = std::max(e.zmax, c.z);
    }
  return e;
}

} // namespace

TEST(Hull3D, HoldPrismsInEightBaysFromTheFirstHoldsStart)
{
  DaririvModel model = hull3DModel({{10, 20}, {20, 32}});
  std::vector<FiMae::ViewPlate> plates;
  ASSERT_EQ(Tor3D::Hull3DOutcome::Built, Tor3D::BuildDaririv3D(model, hull3DConverter(hull3DHalfSection()), {}, false, plates));
  // Two walls on both sides, 8 bays, two holds.
  ASSERT_EQ(2u * 2 * 8 * 2, plates.size());
  const std::size_t perHold = 32;
  // Splitting at plate 32 relies on the plates being stored hold by hold, in the order of the
  // model.
  const Extent3 first = extentOf(plates, 0, perHold), second = extentOf(plates, perHold, plates.size());
  // Lengths along the ship are drawn in millimetres from the first hold's start, not from the
  // ship's origin: 10 m becomes 0, and the second hold's end at 32 m becomes (32 - 10) x 1000 =
  // 22000.
  EXPECT_FLOAT_EQ(0.0f, first.xmin);
  EXPECT_FLOAT_EQ(10000.0f, first.xmax);
  EXPECT_FLOAT_EQ(10000.0f, second.xmin);
  EXPECT_FLOAT_EQ(22000.0f, second.xmax);
  // Corners 0 and 2 lie at opposite ends of a bay, so their distance in x is the bay length: 10 m
  // / 8 = 1250 mm here, and 12 m / 8 = 1500 mm in the second hold. The number of bays is fixed,
  // not their length.
  EXPECT_FLOAT_EQ(1250.0f, plates[0].Corners[2].x - plates[0].Corners[0].x);
  EXPECT_FLOAT_EQ(1500.0f, plates[perHold].Corners[2].x - plates[perHold].Corners[0].x);
  // y is the section's height, z its breadth, both sides; 12 mm plates.
  EXPECT_FLOAT_EQ(0.0f, first.ymin);
  EXPECT_FLOAT_EQ(20000.0f, first.ymax);
  EXPECT_FLOAT_EQ(-10000.0f, first.zmin);
  EXPECT_FLOAT_EQ(10000.0f, first.zmax);
  EXPECT_NEAR(12.0f, plates[0].RealA, 1e-4);
}

TEST(Hull3D, HalfSectionOnOneSideWithoutBothSides)
{
  DaririvModel model = hull3DModel({{10, 20}});
  std::vector<FiMae::ViewPlate> plates;
  Tor3D::Hull3DOptions options;
  options.BothSides = false;
  Tor3D::BuildDaririv3D(model, hull3DConverter(hull3DHalfSection()), options, false, plates);
  ASSERT_EQ(2u * 8, plates.size());
  const Extent3 e = extentOf(plates, 0, plates.size());
  // The side drawn is the one with positive z, the side on which the section is described.
  EXPECT_FLOAT_EQ(0.0f, e.zmin);
  EXPECT_FLOAT_EQ(10000.0f, e.zmax);
}

TEST(Hull3D, SectionToModuleSharesEndpointsAndSkipsBadWalls)
{
  Hvr32::TY_ThinWallSection half = hull3DHalfSection();
  // Nodes end at 3, so this wall must give neither a strake nor an endpoint on either side. The
  // two good walls on two sides make the 4 strakes expected below, and the 3 nodes plus 2 mirrored
  // ones the 5 endpoints.
  half.Elements.push_back({3, 9, 0.01f}); // names a node the section lacks
  FiMae::MaeModule module;
  Tor3D::SectionToModule(half, 8, 100.0f, module);
  // The centre-line node is one endpoint for both sides.
  EXPECT_EQ(5u, module.Endpoints.size());
  ASSERT_EQ(4u, module.Strakes.size());
  // Eight bays need nine frames, from 0 to 8 x 100 mm.
  EXPECT_EQ(9u, module.FramePositions.size());
  EXPECT_FLOAT_EQ(800.0f, module.FramePositions[8]);
  // A strake names its endpoints by number from 1, so 1 is taken off to index the vector. The
  // first strakes are those of the mirrored side, hence the negative z.
  const FiMae::MaeEndpoint& port = module.Endpoints[static_cast<std::size_t>(module.Strakes[0].Second - 1)];
  EXPECT_FLOAT_EQ(0.0f, port.YStart);
  EXPECT_FLOAT_EQ(-10000.0f, port.ZStart);
  // Strakes come side by side: 0 and 1 are the two walls on one side, 2 and 3 the same walls on
  // the other.
  EXPECT_EQ(module.Strakes[0].First, module.Strakes[2].First); // (0, 0) again on the other side

  // A full section already describes both sides and is not mirrored. The same module is passed
  // again, so the counts also show that its earlier contents are replaced, not added to.
  half.FullSection = 1;
  Tor3D::SectionToModule(half, 8, 100.0f, module);
  EXPECT_EQ(3u, module.Endpoints.size());
  EXPECT_EQ(2u, module.Strakes.size());
}

TEST(Hull3D, LongitudinalBeamSquaresBelongToTheirHold)
{
  Hvr32::TY_ThinWallSection section = hull3DHalfSection();
  DaririvHold hold = hull3DHold(10, 20);
  // The beam is at y = 5, z = 10 with an area of 0.04 m², which gives a square of side sqrt(0.04)
  // = 0.2 m. It is centred on the beam's y and hangs down from its z. Entry 0 is the usual unused
  // one.
  hold.LongBeams = {{}, {5.0f, 10.0f, 0.04f, 100}};
  Tor3D::AddLongBeamSquares(section, hold);
  ASSERT_EQ(7u, section.Nodes.size());
  EXPECT_EQ(3, section.NodeCount); // the counts are the section's own
  const float expected[4][2] = {{4.9f, 10.0f}, {5.1f, 10.0f}, {5.1f, 9.8f}, {4.9f, 9.8f}};
  for (int k = 0; k < 4; ++k) {
    EXPECT_NEAR(expected[k][0], section.Nodes[static_cast<std::size_t>(3 + k)].Y, 1e-5);
    EXPECT_NEAR(expected[k][1], section.Nodes[static_cast<std::size_t>(3 + k)].Z, 1e-5);
  }
  // The two walls of the section plus four sides of the square. The last side closes the square
  // from node 7 back to node 4, and the sides have no thickness of their own.
  ASSERT_EQ(6u, section.Elements.size());
  EXPECT_EQ(7, section.Elements[5].Node1);
  EXPECT_EQ(4, section.Elements[5].Node2);
  EXPECT_EQ(0.0f, section.Elements[5].Thickness);

  // Two holds on one converted section: the second hold's prism has no square.
  DaririvModel model = hull3DModel({{10, 20}, {20, 30}});
  model.Holds[1].LongBeams = hold.LongBeams;
  std::vector<FiMae::ViewPlate> plates;
  Tor3D::Hull3DOptions options;
  options.BothSides = false;
  Tor3D::BuildDaririv3D(model, hull3DConverter(hull3DHalfSection()), options, false, plates);
  // Both holds use section 1, so the square has to go into a copy for the first hold. Added to the
  // shared section it would also appear in the second hold, giving 96 plates instead of 48 + 16 =
  // 64.
  EXPECT_EQ((2u + 4u) * 8 + 2u * 8, plates.size());
}

TEST(Hull3D, TransverseBeamAcrossTheShipAtTheHoldsEnd)
{
  struct Case
  {
    const char* name;
    bool bothSides;
    float zmin;
  };
  const Case cases[] = {{"to the centre plane", false, 0.0f}, {"to the other side", true, -8000.0f}};
  for (const Case& c : cases) {
    DaririvModel model = hull3DModel({{10, 20}});
    BeamModel constantsOnly;
    constantsOnly.Shear = 0.01f; // a box of half-width 0.16 m
    model.BeamModels = {{}, constantsOnly};
    // Uses beam model 1 and starts from panel 1, node 1. No end node is given, so the options
    // decide where the beam stops: at the centre plane, or at the start node's mirror image.
    model.Holds[1].TransBeams = {{}, {1, {1, 1}, {}}};
    std::vector<FiMae::ViewPlate> plates;
    Tor3D::Hull3DOptions options;
    options.BothSides = c.bothSides;
    Tor3D::BuildDaririv3D(model, hull3DConverter(hull3DHalfSection()), options, false, plates);
    const std::size_t holdPlates = c.bothSides ? 32 : 16;
    ASSERT_EQ(holdPlates + 4 * 8, plates.size()) << c.name;
    // The beam's plates follow those of the hold: four sides of the box, again in 8 bays, this
    // time along the beam and so across the ship.
    const Extent3 beam = extentOf(plates, holdPlates, plates.size());
    // From the start node at y = 8 m, 8000 mm or 16000 mm long.
    EXPECT_NEAR(8000.0f, beam.zmax, 1e-2) << c.name;
    EXPECT_NEAR(c.zmin, beam.zmin, 1e-2) << c.name;
    // At the hold's end, the box's top at the node's height.
    EXPECT_NEAR(10000.0f - 160.0f, beam.xmin, 1e-2) << c.name;
    EXPECT_NEAR(10000.0f + 160.0f, beam.xmax, 1e-2) << c.name;
    EXPECT_NEAR(20000.0f, beam.ymax, 1e-2) << c.name;
    EXPECT_NEAR(20000.0f - 320.0f, beam.ymin, 1e-2) << c.name;
  }
}

TEST(Hull3D, BeamModelSectionOfPlatesOrOfConstants)
{
  DaririvModel model = hull3DModel({{10, 20}});
  BeamModel girder;
  // A model that is not symmetric becomes a full section, so its face plate stays on one side and
  // is not mirrored.
  girder.NotSym = SuiteTrue;
  girder.Nodes = {{}, {0, 0, 0}, {0, -1, 0}, {1, -1, 0}};
  girder.Plates = {{}, {1, 2, 12}, {2, 3, 15}};
  model.BeamModels = {{}, girder};
  model.Holds[1].TransBeams = {{}, {1, {1, 1}, {}}, {5, {1, 1}, {}}};
  Hvr32::TY_ThinWallSection section;
  float top = 0.0f;
  ASSERT_TRUE(Tor3D::BeamModelSection(section, model.Holds[1], 1, model, top));
  EXPECT_EQ(SuiteTrue, section.FullSection);
  EXPECT_EQ(3u, section.Nodes.size());
  // Plate thicknesses of a beam model are in millimetres and those of the section in metres, so 15
  // becomes 0.015. Elements[1] is the second plate, as this vector starts at 0.
  EXPECT_NEAR(0.015f, section.Elements[1].Thickness, 1e-7);
  EXPECT_FLOAT_EQ(0.0f, top);
  EXPECT_FALSE(Tor3D::BeamModelSection(section, model.Holds[1], 2, model, top)); // model 5 is not there
}

TEST(Hull3D, NearestStation)
{
  TorResults results;
  results.NX = 3;
  results.Xout[1] = 5.0f;
  results.Xout[2] = 15.0f;
  results.Xout[3] = 25.0f;
  // 12 is 3 m from station 2 and 7 m from station 1. Stations count from 1.
  EXPECT_EQ(2, Tor3D::NearestStation(results, 12.0f));
  EXPECT_EQ(1, Tor3D::NearestStation(results, 10.0f)); // the first of equals
  EXPECT_EQ(3, Tor3D::NearestStation(results, 100.0f));
  // A position of 0 stops the search there, so station 3 at 25 m is not considered although it is
  // only 1 m from 24.
  results.Xout[2] = 0.0f; // ends the search
  EXPECT_EQ(1, Tor3D::NearestStation(results, 24.0f));
  results.NX = 0;
  // With no stations the answer is 0, which cannot be mistaken for a station.
  EXPECT_EQ(0, Tor3D::NearestStation(results, 12.0f));
}

namespace {
// One hold from 10 to 20 m whose results at station 1 (x 15) of load case
// 2 are a horizontal displacement of 0.01 m, a vertical one of 0.02 m and
// a twist of 0.1 rad; everything else 0.
class Hull3DDeformation : public ::testing::Test
{
protected:
  void SetUp() override
  {
    model = hull3DModel({{10, 20}});
    model.TorResults.NX = 1;
    model.TorResults.Xout[1] = 15.0f;
    // The load cases lie one after another, each taking TorResults::Stations records, and stations
    // count from 1. Station 1 of load case 2 is therefore at 1 x Stations + 1.
    std::array<float, 7>& record = model.HvrGlobalOutput.Stations[TorResults::Stations + 1];
    record[1] = 0.01f;
    record[2] = 0.02f;
    record[3] = 0.1f;
    options.LoadCase = 2;
  }
  Tor3D::Hull3DOutcome build(bool runOutputValid)
  {
    return Tor3D::BuildDaririv3D(model, hull3DConverter(hull3DHalfSection()), options, runOutputValid, plates, status);
  }
  // The reference shape: default options and no valid run. It passes no status callback, so
  // `texts` keeps only what build() reported.
  std::vector<FiMae::ViewPlate> undeformed()
  {
    std::vector<FiMae::ViewPlate> p;
    Tor3D::BuildDaririv3D(model, hull3DConverter(hull3DHalfSection()), {}, false, p);
    return p;
  }

  WinPrompts::ScriptedPrompts boxes;
  DaririvModel model;
  Tor3D::Hull3DOptions options;
  std::vector<FiMae::ViewPlate> plates;
  std::vector<std::string> texts;
  Tor3D::StatusText status = [this](const std::string& text) { texts.push_back(text); };
};
} // namespace

TEST_F(Hull3DDeformation, DisplacementsInMillimetresHorizontalAcrossVerticalUp)
{
  // Only the translation is scaled. The angle factor stays at its default, so the 0.1 rad twist in
  // the results must not show.
  options.TranslationFactor = 10.0f;
  ASSERT_EQ(Tor3D::Hull3DOutcome::Deformed, build(true));
  EXPECT_TRUE(boxes.messages.empty());
  EXPECT_EQ((std::vector<std::string>{"Converting to HVR model", "3Ding", "Applying Deformation"}), texts);
  const std::vector<FiMae::ViewPlate> before = undeformed();
  ASSERT_EQ(before.size(), plates.size());
  // With a single station, every frame takes that station's displacement, so all corners shift by
  // the same amount.
  for (std::size_t p = 0; p < plates.size(); ++p)
    for (std::size_t c = 0; c < 4; ++c) {
      EXPECT_NEAR(before[p].Corners[c].x, plates[p].Corners[c].x, 1e-3);
      EXPECT_NEAR(before[p].Corners[c].y + 200.0f, plates[p].Corners[c].y, 1e-2); // 10 × 0.02 m up
      EXPECT_NEAR(before[p].Corners[c].z + 100.0f, plates[p].Corners[c].z, 1e-2); // 10 × 0.01 m across
    }
}

TEST_F(Hull3DDeformation, TwistTurnsAboutTheLongitudinalAxis)
{
  options.AngleFactor = 2.0f;
  ASSERT_EQ(Tor3D::Hull3DOutcome::Deformed, build(true));
  const std::vector<FiMae::ViewPlate> before = undeformed();
  const double a = 0.2; // twice 0.1 rad, y toward z
  for (std::size_t p = 0; p < plates.size(); ++p)
    for (std::size_t c = 0; c < 4; ++c) {
      const FiMae::Point3& b = before[p].Corners[c];
      // The turn is about the axis y = 0, z = 0. The corner at (20000, 10000), for example, goes
      // to about (17615, 13774). The tolerance is 1 mm.
      EXPECT_NEAR(b.y * std::cos(a) - b.z * std::sin(a), plates[p].Corners[c].y, 1.0);
      EXPECT_NEAR(b.y * std::sin(a) + b.z * std::cos(a), plates[p].Corners[c].z, 1.0);
    }
}

TEST_F(Hull3DDeformation, WithoutAValidRunTheModelIsBuiltUndeformedAfterAWarning)
{
  // A factor other than 0 asks for a deformation, and that request is what brings up the warning
  // when no run is valid.
  options.TranslationFactor = 10.0f;
  ASSERT_EQ(Tor3D::Hull3DOutcome::NoResults, build(false));
  ASSERT_EQ(1u, boxes.messages.size());
  EXPECT_EQ("No result for deformation. Please run calculation or set 0 in fields", boxes.messages[0].text);
  EXPECT_EQ(undeformed(), plates);
  EXPECT_EQ((std::vector<std::string>{"Converting to HVR model", "3Ding"}), texts);
}

TEST_F(Hull3DDeformation, FactorsOfZeroNeitherMoveNorWarn)
{
  // Without a factor the state of the run does not matter. Both passes fill the same vector, so
  // the second also shows that a build replaces earlier plates.
  for (const bool valid : {false, true}) {
    EXPECT_EQ(Tor3D::Hull3DOutcome::Built, build(valid));
    EXPECT_TRUE(boxes.messages.empty());
    EXPECT_EQ(undeformed(), plates);
  }
}

TEST_F(Hull3DDeformation, NothingBuiltWithoutHoldsOrConversion)
{
  // Three plates put there beforehand show that a build which fails leaves the caller's plates as
  // they were.
  plates.resize(3);
  EXPECT_EQ(Tor3D::Hull3DOutcome::NoHolds, Tor3D::BuildDaririv3D(DaririvModel{}, hull3DConverter(hull3DHalfSection()), {}, true, plates));
  const Tor3D::SectionConverter refuses = [](const DaririvModel&, Hvr32::TY_BeamModel&, std::vector<Hvr32::TY_ThinWallSection>&) {
    return false;
  };
  EXPECT_EQ(Tor3D::Hull3DOutcome::NotConverted, Tor3D::BuildDaririv3D(model, refuses, {}, true, plates));
  EXPECT_EQ(3u, plates.size());
}

TEST(Hull3DExample, NineteenHoldsOfTheMidshipSection)
{
  // Item 1 is the whole midship section, drawn once; item 2 its starboard
  // half, drawn on both sides.
  for (const int item : {1, 2}) {
    const BsdRecord bsd = exampleBulkCarrier();
    SectionRecord section;
    bool quiet = true;
    FIke2::ReadSection(std::string(VH_EXAMPLES_DIR) + "/bulk_carrier.ke2", item, section, true, quiet);
    MCompute::ComputeSection(section, bsd);
    BulbTable bulbs;
    FIBulbData::LoadBulbData(bulbs, bsd, std::string(VH_BULB_TABLE_DIR) + "/");
    const std::vector<OccurrenceList> lists = Occur::ComputeAllOccurrences(section);
    Hvr32::TY_ThinWallSection converted;
    // A symmetry flag other than 0 means that the section describes the whole ship, so it must not
    // be mirrored again.
    converted.FullSection = section.Main.SymFlag != 0 ? 1 : 0;
    ShearElementMap map;
    ASSERT_TRUE(CIniDataforHvr::BuildShearInput(false, bsd, section, lists, bulbs, converted, map)) << item;

    DaririvModel model;
    model.Holds.resize(1);
    // The holds join end to end from 20 m to 210 m, which gives the 190000 mm length checked
    // below.
    for (int h = 0; h < 19; ++h) {
      DaririvHold hold;
      hold.Xst = 20.0f + 10.0f * h;
      hold.Xend = hold.Xst + 10.0f;
      hold.Section = section;
      model.Holds.push_back(hold);
    }
    std::vector<FiMae::ViewPlate> plates;
    // The clock covers only the build; reading the database and converting the section are done
    // before it starts.
    const auto start = std::chrono::steady_clock::now();
    ASSERT_EQ(Tor3D::Hull3DOutcome::Built, Tor3D::BuildDaririv3D(model, hull3DConverter(converted), {}, false, plates)) << item;
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::cout << "item " << item << " in 19 holds: " << plates.size() << " plates in " << seconds << " s\n";
    const std::size_t sides = converted.FullSection == 0 ? 2 : 1;
    // Holds x bays x sides x walls. Equality also means that no wall of the converted section was
    // dropped.
    EXPECT_EQ(19u * 8 * sides * static_cast<std::size_t>(converted.ElementCount), plates.size()) << item;
    const Extent3 e = extentOf(plates, 0, plates.size());
    EXPECT_FLOAT_EQ(0.0f, e.xmin) << item;
    EXPECT_FLOAT_EQ(190000.0f, e.xmax) << item;
    // Both sides of the ship whichever way the section is described.
    EXPECT_LT(e.zmin, -10000.0f) << item;
    EXPECT_GT(e.zmax, 10000.0f) << item;
    // A whole ship stays well within an interactive wait.
    EXPECT_LT(seconds, 5.0) << item;
  }
}
