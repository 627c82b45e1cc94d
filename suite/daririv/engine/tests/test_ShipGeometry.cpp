// The shapes of the torsion model along the ship and in a hold's section:
// the drawing range and hull outline, the hold regions under the outline,
// the beam outlines in both views, and the model's holds left as they are.

#include "FIke2.h"
#include "KernelFixtures.h"
#include "SectionMap.h"
#include "ShipGeometry.h"
#include "TorPoly.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

namespace {

using Pt = PolyShape::Point;

// L 200 m, depth at the top of the continuous member 20 m, no frame table.
BsdRecord shipGeometryBsd()
{
  BsdRecord bsd;
  bsd.Sd[1] = 200.0f;
  bsd.Sd[2] = 32.0f;
  bsd.Sd[3] = 20.0f;
  bsd.Sd[5] = 20.0f;
  bsd.Sd[9] = 0.75f; // block coefficient
  return bsd;
}

// One panel: node 1 on the bottom at the centre line, 2 at the deck edge
// (y 12, z 20), 3 at the hatch side (y 8, z 20), 4 mirrored at (-12, 20).
SectionRecord shipGeometrySection(std::int32_t symmetry)
{
  SectionRecord section;
  section.Main.SymFlag = symmetry;
  section.Main.SdX[3] = 32.0f;
  section.NPanels = 1;
  section.Panels.resize(2);
  PanelRecord& panel = section.Panels[1];
  panel.Nnode = 4;
  panel.Nodes.resize(5);
  const float yz[][2] = {{0, 0}, {12, 20}, {8, 20}, {-12, 20}};
  for (int i = 1; i <= 4; ++i) {
    panel.Nodes[static_cast<std::size_t>(i)].y = yz[i - 1][0];
    panel.Nodes[static_cast<std::size_t>(i)].z = yz[i - 1][1];
  }
  return section;
}

DaririvHold shipGeometryHold(float xst, float xend)
{
  DaririvHold hold;
  hold.Xst = xst;
  hold.Xend = xend;
  hold.Section = shipGeometrySection(0);
  return hold;
}

DaririvModel shipGeometryModel(std::vector<std::pair<float, float>> limits)
{
  DaririvModel model;
  model.Holds.resize(1);
  for (const auto& [xst, xend] : limits)
    model.Holds.push_back(shipGeometryHold(xst, xend));
  return model;
}

// The shapes of every hold taken out: what else the computation may not touch.
DaririvModel withoutShapes(DaririvModel model)
{
  for (DaririvHold& hold : model.Holds)
    hold.PickShapes = {};
  return model;
}

BeamModel shipGeometryBeamModel(std::int16_t notSym)
{
  // A girder: web from (0, 0) down to (0, -1), face plate to (1, -1).
  BeamModel m;
  m.Shear = 0.05f;
  m.NotSym = notSym;
  m.Nodes = {{}, {0.0f, 0.0f, 0.0f}, {0.0f, -1.0f, 0.0f}, {1.0f, -1.0f, 0.0f}};
  m.Plates = {{}, {1, 2, 12.0f}, {2, 3, 15.0f}};
  return m;
}

// The points, each within 1e-4 of the expected one.
void expectPoints(const std::vector<PolyShape::Point>& expected, const std::vector<PolyShape::Point>& actual, const std::string& what = "")
{
  ASSERT_EQ(expected.size(), actual.size()) << what;
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_NEAR(expected[i].x, actual[i].x, 1e-4) << what << " point " << i;
    EXPECT_NEAR(expected[i].y, actual[i].y, 1e-4) << what << " point " << i;
  }
}

} // namespace

TEST(ShipGeometry, DrawingRangeAndHullOutline)
{
  ShipDraw::ShipViewState state;
  DaririvModel model = shipGeometryModel({});
  ShipDraw::ComputeShipGeometry(model, shipGeometryBsd(), false, state);
  EXPECT_TRUE(state.ShipGeometryChanged);
  EXPECT_FLOAT_EQ(-5.0f, state.xmin); // L / 40 either side
  EXPECT_FLOAT_EQ(205.0f, state.xmax);
  EXPECT_FLOAT_EQ(0.0f, state.lower);
  EXPECT_FLOAT_EQ(20.0f, state.upper);
  expectPoints({{200.0f / 24, 0}, {200.0f / 48, 10}, {-5, 12}, {-5, 20}, {205, 20}, {203.75f, 16}, {202.5f, 2}, {201.25f, 0}, {200, 0}},
               state.HullOutline.Points);
}

TEST(ShipGeometry, FrameTableWidensTheRange)
{
  BsdRecord bsd = shipGeometryBsd();
  bsd.NbFrameGroups = 1;
  bsd.FirstFrame = -5;
  bsd.FrameGroupLast[1] = 300;
  bsd.FrameSpacing[1] = 0.8f;
  ShipDraw::ShipViewState state;
  DaririvModel model = shipGeometryModel({});
  ShipDraw::ComputeShipGeometry(model, bsd, false, state);
  ASSERT_TRUE(state.FrameX.isDimensioned());
  EXPECT_FLOAT_EQ(-5.0f, state.xmin);    // -L / 40 lies before frame -5 at -4 m
  EXPECT_NEAR(240.0f, state.xmax, 1e-3); // frame 300
}

TEST(ShipGeometry, IncompleteShipDataEmptiesTheOutlineAndKeepsHoldShapes)
{
  ShipDraw::ShipViewState state;
  DaririvModel model = shipGeometryModel({{50, 80}});
  ShipDraw::ComputeShipGeometry(model, shipGeometryBsd(), false, state);
  const HoldPickShapes before = model.Holds[1].PickShapes[ShipDraw::ProfileView];
  ASSERT_FALSE(poly::IsEmpty(before.Region));

  BsdRecord incomplete = shipGeometryBsd();
  incomplete.Sd[2] = 0.0f;
  ShipDraw::ComputeShipGeometry(model, incomplete, false, state);
  EXPECT_TRUE(poly::IsEmpty(state.HullOutline));
  EXPECT_EQ(before, model.Holds[1].PickShapes[ShipDraw::ProfileView]);
}

TEST(ShipGeometry, HoldRegionsUnderTheOutline)
{
  ShipDraw::ShipViewState state;
  DaririvModel model = shipGeometryModel({{50, 80}, {-10, 30}, {190, 210}, {60, 60}});
  const DaririvModel original = model;
  ShipDraw::ComputeShipGeometry(model, shipGeometryBsd(), false, state);

  // Amidships: the rectangle from deck to base line, top aft first.
  PolyShape& middle = model.Holds[1].PickShapes[ShipDraw::ProfileView].Region;
  expectPoints({{50, 20}, {80, 20}, {80, 0}, {50, 0}}, middle.Points);
  EXPECT_FLOAT_EQ(65.0f, middle.CentroidX);
  EXPECT_FLOAT_EQ(10.0f, middle.CentroidY);
  EXPECT_FLOAT_EQ(600.0f, middle.Area);

  // Reaching aft of the drawing: clipped at xmin, the stern's vertices taken over.
  const std::vector<Pt>& aft = model.Holds[2].PickShapes[ShipDraw::ProfileView].Region.Points;
  ASSERT_GE(aft.size(), 6u);
  EXPECT_EQ((Pt{-5, 20}), aft[0]);
  EXPECT_EQ((Pt{30, 20}), aft[1]);
  EXPECT_EQ((Pt{30, 0}), aft[2]);
  EXPECT_NEAR(200.0f / 24, aft[3].x, 1e-4);
  EXPECT_NEAR(200.0f / 48, aft[4].x, 1e-4);
  EXPECT_EQ((Pt{-5, 12}), aft.back());

  // Into the bow: the bow's vertices between the bottom corners.
  const std::vector<Pt>& fore = model.Holds[3].PickShapes[ShipDraw::ProfileView].Region.Points;
  EXPECT_EQ((Pt{190, 20}), fore.front());
  EXPECT_EQ((Pt{205, 20}), fore[1]);
  EXPECT_TRUE(std::find(fore.begin(), fore.end(), Pt{201.25f, 0}) != fore.end());

  // No length: no region.
  EXPECT_TRUE(poly::IsEmpty(model.Holds[4].PickShapes[ShipDraw::ProfileView].Region));

  // The holds keep their own limits and everything but their shapes.
  EXPECT_EQ(withoutShapes(original), withoutShapes(model));
}

TEST(ShipGeometry, TransverseBeamsInProfile)
{
  DaririvModel model = shipGeometryModel({{50, 80}});
  BeamModel constantsOnly;
  constantsOnly.Shear = 0.05f;
  BeamModel badPlate = shipGeometryBeamModel(SuiteTrue);
  badPlate.Plates.push_back({3, 9, 10.0f}); // names a node the model lacks
  model.BeamModels = {{}, constantsOnly, shipGeometryBeamModel(SuiteFalse), shipGeometryBeamModel(SuiteTrue), badPlate};
  DaririvHold& hold = model.Holds[1];
  hold.TransBeams.resize(5);
  for (std::int16_t b = 1; b <= 4; ++b) {
    hold.TransBeams[static_cast<std::size_t>(b)].Model = b;
    hold.TransBeams[static_cast<std::size_t>(b)].StartNode = {1, 2}; // z 20
  }
  ShipDraw::ShipViewState state;
  ShipDraw::ComputeShipGeometry(model, shipGeometryBsd(), false, state);
  const std::vector<PolyShape>& beams = hold.PickShapes[ShipDraw::ProfileView].Beams;
  ASSERT_EQ(5u, beams.size());
  // Constants only: a square of side 2 x min(16 x Shear, 2.5) hanging from z 20.
  expectPoints({{79.2f, 20}, {80.8f, 20}, {80.8f, 18.4f}, {79.2f, 18.4f}}, beams[1].Points);
  // Symmetric: mirrored about the beam's x, the top at the start node's height.
  expectPoints({{80, 20}, {80, 19}, {80, 19}, {81, 19}, {79, 19}, {80, 19}, {80, 19}, {80, 20}}, beams[2].Points);
  // Not symmetric: one side only.
  expectPoints({{80, 20}, {80, 19}, {80, 19}, {81, 19}}, beams[3].Points);
  // The plate naming no node is skipped.
  EXPECT_EQ(beams[3].Points, beams[4].Points);
}

TEST(ShipGeometry, LongitudinalBeamBothViews)
{
  DaririvModel model = shipGeometryModel({{50, 80}});
  model.Holds[1].LongBeams = {{}, {6.0f, 18.0f, 1.0f, 100}};
  ShipDraw::ShipViewState state;
  ShipDraw::ComputeShipGeometry(model, shipGeometryBsd(), false, state);
  // Area 1 m²: a band 4 m high along the hold in profile, a 2 m square in the section.
  expectPoints({{50, 18}, {80, 18}, {80, 14}, {50, 14}}, model.Holds[1].PickShapes[ShipDraw::ProfileView].Beams[1].Points);
  expectPoints({{5, 18}, {7, 18}, {7, 16}, {5, 16}}, model.Holds[1].PickShapes[ShipDraw::SectionView].Beams[1].Points);
}

TEST(ShipGeometry, SectionViewNodesAndTransverseBeams)
{
  struct Case
  {
    const char* name;
    std::int32_t symmetry;
    std::vector<Pt> first, second;
  };
  // Beam 1 from node 2 (12, 20) to node 4 (-12, 20); beam 2 has no nodes of
  // its own and takes beam 1's ends. The girder model is 1 m deep.
  const Case cases[] = {
      {"full section", 1, {{-12, 19}, {12, 19}, {12, 20}, {-12, 20}}, {{-12, 19}, {12, 19}, {12, 20}, {-12, 20}}},
      {"half section: to the centre line", 0, {{0, 19}, {12, 19}, {12, 20}, {0, 20}}, {{0, 19}, {12, 19}, {12, 20}, {0, 20}}},
  };
  for (const Case& c : cases) {
    DaririvModel model = shipGeometryModel({{50, 80}});
    model.BeamModels = {{}, shipGeometryBeamModel(SuiteFalse)};
    DaririvHold& hold = model.Holds[1];
    hold.Section.Main.SymFlag = c.symmetry;
    hold.ElongNode1 = {1, 3};
    hold.TransBeams = {{}, {1, {1, 2}, {1, 4}}, {1, {}, {}}};
    ShipDraw::ShipViewState state;
    ShipDraw::ComputeShipGeometry(model, shipGeometryBsd(), false, state);
    const HoldPickShapes& shapes = hold.PickShapes[ShipDraw::SectionView];
    // Markers of half-side SdX(3) / 100 = 0.32 around node 3 (8, 20); none for node 2 not given.
    expectPoints({{7.68f, 19.68f}, {7.68f, 20.32f}, {8.32f, 20.32f}, {8.32f, 19.68f}}, shapes.HatchNodes[1].Points, c.name);
    EXPECT_TRUE(poly::IsEmpty(shapes.HatchNodes[2])) << c.name;
    ASSERT_EQ(3u, shapes.Beams.size()) << c.name;
    expectPoints(c.first, shapes.Beams[1].Points, c.name);
    expectPoints(c.second, shapes.Beams[2].Points, c.name);
  }
}

TEST(ShipGeometry, CurrentOnlyComputesOneHold)
{
  DaririvModel model = shipGeometryModel({{10, 40}, {40, 70}});
  ShipDraw::ShipViewState state;
  ShipDraw::ComputeShipGeometry(model, shipGeometryBsd(), false, state);
  for (DaririvHold& hold : model.Holds)
    hold.PickShapes = {};

  model.CurrentHold = 2;
  ShipDraw::ComputeShipGeometry(model, shipGeometryBsd(), true, state);
  EXPECT_TRUE(poly::IsEmpty(model.Holds[1].PickShapes[ShipDraw::ProfileView].Region));
  EXPECT_FALSE(poly::IsEmpty(model.Holds[2].PickShapes[ShipDraw::ProfileView].Region));

  // No valid current hold: hold 1 only.
  model.Holds[2].PickShapes = {};
  model.CurrentHold = 7;
  ShipDraw::ComputeShipGeometry(model, shipGeometryBsd(), true, state);
  EXPECT_FALSE(poly::IsEmpty(model.Holds[1].PickShapes[ShipDraw::ProfileView].Region));
  EXPECT_TRUE(poly::IsEmpty(model.Holds[2].PickShapes[ShipDraw::ProfileView].Region));
}

TEST(ShipGeometryExample, TorsionModelOfTheExampleDatabase)
{
  // Item 3: hold 1 (66.92 to 94.64 m) on the half section, hold 2 (94.64 to
  // 122.36 m) on the whole midship section, their sections as the database
  // holds them.
  const std::string path = std::string(VH_EXAMPLES_DIR) + "/bulk_carrier.ke2";
  DaririvModel model;
  ASSERT_EQ(0.0f, FIke2::ReadDaririv(path, 3, model));
  ASSERT_EQ(3u, model.Holds.size());
  for (std::size_t h = 1; h <= 2; ++h) {
    DaririvHold& hold = model.Holds[h];
    const std::int16_t index = SectionMap::FindSection(model.DatabaseSections, hold.SectionID);
    ASSERT_GT(index, 0) << h;
    bool quiet = true;
    FIke2::ReadSection(path, model.DatabaseSections[static_cast<std::size_t>(index)].Item, hold.Section, true, quiet);
    ASSERT_GT(hold.Section.NPanels, 0) << h;
  }
  const DaririvModel original = model;
  const BsdRecord bsd = exampleBulkCarrier();
  ShipDraw::ShipViewState state;
  ShipDraw::ComputeShipGeometry(model, bsd, false, state);
  EXPECT_EQ(withoutShapes(original), withoutShapes(model));

  // Both holds lie in the straight part of the hull, from deck to base line.
  expectPoints({{66.92f, 20}, {94.64f, 20}, {94.64f, 0}, {66.92f, 0}}, model.Holds[1].PickShapes[ShipDraw::ProfileView].Region.Points);
  expectPoints({{94.64f, 20}, {122.36f, 20}, {122.36f, 0}, {94.64f, 0}}, model.Holds[2].PickShapes[ShipDraw::ProfileView].Region.Points);

  // Hold 1: one transverse beam (the one-sided model 2) and one longitudinal beam.
  const DaririvHold& aft = model.Holds[1];
  const std::vector<PolyShape>& aftBeams = aft.PickShapes[ShipDraw::ProfileView].Beams;
  ASSERT_EQ(3u, aftBeams.size());
  const float startZ = FIke2::GetNode(aft.Section, aft.TransBeams[1].StartNode).z;
  ASSERT_EQ(4u, aftBeams[1].Points.size());
  EXPECT_NEAR(94.64f, aftBeams[1].Points[0].x, 1e-4);
  EXPECT_NEAR(startZ, aftBeams[1].Points[0].y, 1e-4);
  EXPECT_NEAR(startZ - 1.6f, aftBeams[1].Points[1].y, 1e-4);
  const float band = 4.0f * std::sqrt(0.032f);
  expectPoints({{66.92f, 21.6f}, {94.64f, 21.6f}, {94.64f, 21.6f - band}, {66.92f, 21.6f - band}}, aftBeams[2].Points);

  // Hold 2: the symmetric model 1 spreads 3.2 m either side of the hold's end.
  const std::vector<PolyShape>& foreBeams = model.Holds[2].PickShapes[ShipDraw::ProfileView].Beams;
  ASSERT_EQ(6u, foreBeams.size());
  ASSERT_EQ(16u, foreBeams[1].Points.size());
  float xmin = 1e38f, xmax = -1e38f;
  for (const Pt& p : foreBeams[1].Points) {
    xmin = std::min(xmin, p.x);
    xmax = std::max(xmax, p.x);
  }
  EXPECT_NEAR(122.36f - 3.2f, xmin, 1e-4);
  EXPECT_NEAR(122.36f + 3.2f, xmax, 1e-4);

  // Section view: the elongation nodes given, a shape per beam.
  EXPECT_FALSE(poly::IsEmpty(aft.PickShapes[ShipDraw::SectionView].HatchNodes[1]));
  EXPECT_TRUE(poly::IsEmpty(aft.PickShapes[ShipDraw::SectionView].HatchNodes[2]));
  EXPECT_FALSE(poly::IsEmpty(model.Holds[2].PickShapes[ShipDraw::SectionView].HatchNodes[2]));
  EXPECT_EQ(6u, model.Holds[2].PickShapes[ShipDraw::SectionView].Beams.size());
}
