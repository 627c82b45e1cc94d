#include "SectionSketch.h"

#include "SM_BSD.h"
#include "SM_Tech_LongStiffener.h"
#include "SM_Tech_SeaAndAirComp.h"

namespace
{
// The rules' dry bulk levels reached without a strake or a span.
class ExposedCompartment : public SM_Tech_Compartment
{
public:
  using SM_Tech_Compartment::__getCorrosionDryBulk;
  using SM_Tech_Compartment::isInUpperPart;
};

class CorrosionTest : public SectionSketch
{
protected:
  void SetUp() override
  {
    SectionSketch::SetUp();
    steel = SM::createObj(material(1));
    aluminium = SM::createObj(material(3));
    section->getProperties().myD_mould = 18.0;
    ordinary.myL = 120.0;
    ordinary.myAdditionalServiceFeature = 2;
    large.myL = 150.0;
    large.myAdditionalServiceFeature = 0;
  }

  static SM_Tech_Material material(int type)
  {
    SM_Tech_Material m;
    m.myType = type;
    m.myR_eH = 315.0;
    return m;
  }

  // A tank of the rectangle between the two corners, with its walls.
  SM_Tech_Compartment* tank(double y1, double z1, double y2, double z2, int mainDest)
  {
    const auto [a, b, c, d] = corners(y1, z1, y2, z2);
    panelThrough({a, b, c, d});
    panelThrough({d, a});
    SM_Tech_Compartment* made = compartment({a, b, c, d, a});
    made->myMainDest = mainDest;
    made->myUseCalcYZ = true;
    return made;
  }

  // A hold bounded by inner bottom, side shell, sloping topside plating, a
  // deck, a sloping and a vertical bulkhead; its walls in that order.
  std::vector<SM_Tech_Wall*> holdWalls(ExposedCompartment& hold)
  {
    SM_Tech_Node* a = node(-6, 2);
    SM_Tech_Node* b = node(6, 2);
    SM_Tech_Node* c = node(6, 8);
    SM_Tech_Node* d = node(3, 11);
    SM_Tech_Node* e = node(-3, 11);
    SM_Tech_Node* f = node(-6, 5);
    std::vector<SM_Tech_Wall*> walls = {wall(a, b, SM_Tech::pos_InnerBottom), wall(b, c, SM_Tech::pos_SideShell),
                                        wall(c, d, SM_Tech::pos_InnerSide),   wall(d, e, SM_Tech::pos_UpperDeckWeather),
                                        wall(e, f, SM_Tech::pos_WTBulkhead),  wall(f, a, SM_Tech::pos_InnerSide)};
    // Two panels: the abscissa of a closed panel cannot run back to its start.
    panel({walls.begin(), walls.end() - 1});
    panel({walls.back()});
    for (SM_Tech_Node* n : {a, b, c, d, e, f, a})
      hold.addNode(n);
    hold.setName("Hold");
    hold.myMainDest = 4;
    return walls;
  }

  SM_Tech_Material* steel = nullptr;
  SM_Tech_Material* aluminium = nullptr;
  SM_BSD ordinary;
  SM_BSD large;
};
} // namespace

TEST_F(CorrosionTest, BallastTankNearItsTop)
{
  SM_Tech_Compartment* ballast = tank(0, 10, 4, 20, 1);
  EXPECT_DOUBLE_EQ(ballast->getCorrosionOneSide(SM_GeomYZ_Point(0, 17.0), (const SM_Tech_LongStiffener*)nullptr, steel, ordinary), 1.7);
  EXPECT_DOUBLE_EQ(ballast->getCorrosionOneSide(SM_GeomYZ_Point(0, 16.9), (const SM_Tech_LongStiffener*)nullptr, steel, ordinary), 1.2);
  EXPECT_DOUBLE_EQ(ballast->getCorrosionOneSide(SM_GeomYZ_Point(4, 18.0), (const SM_Tech_Strake*)nullptr, 0.0, steel, false, ordinary), 1.7);
  // The entered top counts when the computed one is not used.
  ballast->myUseCalcYZ = false;
  ballast->myZTopBL = 19.0;
  EXPECT_DOUBLE_EQ(ballast->getCorrosionOneSide(SM_GeomYZ_Point(0, 16.5), (const SM_Tech_TransvSpan*)nullptr, 0.0, steel, ordinary), 1.7);
  EXPECT_DOUBLE_EQ(ballast->getCorrosionOneSide(SM_GeomYZ_Point(0, 15.9), (const SM_Tech_TransvSpan*)nullptr, 0.0, steel, ordinary), 1.2);
}

TEST_F(CorrosionTest, DoubleBottomTankOnTheInnerBottom)
{
  doubleHullBox();
  section->findSeaAndAir();
  section->findInnerBottom();
  doubleBottom->myUseCalcYZ = true;
  const auto* none = (const SM_Tech_LongStiffener*)nullptr;
  EXPECT_DOUBLE_EQ(doubleBottom->getCorrosionOneSide(SM_GeomYZ_Point(0, 2), none, steel, ordinary), 1.2);
  // Outside the inner bottom's extent, within 3 m of the tank top.
  EXPECT_DOUBLE_EQ(doubleBottom->getCorrosionOneSide(SM_GeomYZ_Point(12, 0.5), none, steel, ordinary), 1.7);
}

TEST_F(CorrosionTest, PlainDestinations)
{
  SM_Tech_Compartment* cargo = tank(0, 0, 4, 4, 2);
  const SM_GeomYZ_Point p(2, 2);
  EXPECT_DOUBLE_EQ(cargo->getCorrosionOneSide(p, (const SM_Tech_Strake*)nullptr, 0.0, steel, true, ordinary), 1.4);
  EXPECT_DOUBLE_EQ(cargo->getCorrosionOneSide(p, (const SM_Tech_Strake*)nullptr, 0.0, steel, false, ordinary), 0.7);
  EXPECT_DOUBLE_EQ(cargo->getCorrosionOneSide(p, (const SM_Tech_LongStiffener*)nullptr, steel, ordinary), 0.7);
  EXPECT_DOUBLE_EQ(cargo->getCorrosionOneSide(p, (const SM_Tech_TransvSpan*)nullptr, 0.0, steel, ordinary), 0.7);
  struct Row
  {
    int mainDest;
    double value;
  };
  for (const Row& row : {Row{3, 0.7}, Row{6, 0.5}, Row{7, 0.7}}) {
    cargo->myMainDest = row.mainDest;
    EXPECT_DOUBLE_EQ(cargo->getCorrosionOneSide(p, (const SM_Tech_Strake*)nullptr, 0.0, steel, true, ordinary), row.value);
    EXPECT_DOUBLE_EQ(cargo->getCorrosionOneSide(p, (const SM_Tech_LongStiffener*)nullptr, steel, ordinary), row.value);
    EXPECT_DOUBLE_EQ(cargo->getCorrosionOneSide(p, (const SM_Tech_TransvSpan*)nullptr, 0.0, steel, ordinary), row.value);
  }
}

TEST_F(CorrosionTest, UnknownDestinationsAndMaterials)
{
  SM_Tech_Compartment* c = tank(0, 0, 4, 4, 5);
  const SM_GeomYZ_Point p(2, 2);
  const auto* none = (const SM_Tech_LongStiffener*)nullptr;
  for (int mainDest : {0, 5, 8}) {
    c->myMainDest = mainDest;
    EXPECT_TEXT(c->getCorrosionOneSide(p, none, steel, ordinary),
                "Unknown or undefined main destination in SM_Tech_Compartment::getCorrosionAddOneSide");
    // Aluminium does not corrode, whatever the destination.
    EXPECT_DOUBLE_EQ(c->getCorrosionOneSide(p, none, aluminium, ordinary), 0.0);
    EXPECT_DOUBLE_EQ(c->getCorrosionOneSide(p, (const SM_Tech_Strake*)nullptr, 0.0, aluminium, false, ordinary), 0.0);
    EXPECT_DOUBLE_EQ(c->getCorrosionOneSide(p, (const SM_Tech_TransvSpan*)nullptr, 0.0, aluminium, ordinary), 0.0);
  }
  SM_Tech_Material* unset = SM::createObj(material(0));
  EXPECT_TEXT(c->getCorrosionOneSide(p, none, unset, ordinary), "Undefined material found in SM_Tech_Compartment::getCorrosionOneSide");
  EXPECT_TEXT(c->getCorrosionOneSide(p, none, nullptr, ordinary), "Undefined material found in SM_Tech_Compartment::getCorrosionOneSide");
  dropSection();
  EXPECT_TEXT(c->getCorrosionOneSide(p, none, steel, ordinary), "Invalid section found in SM_Tech_Compartment::getCorrosionOneSide");
}

TEST_F(CorrosionTest, DryBulkStiffenerByShipSize)
{
  SM_Tech_Compartment* hold = tank(0, 0, 4, 4, 4);
  const auto* none = (const SM_Tech_LongStiffener*)nullptr;
  const SM_GeomYZ_Point p(2, 2);
  SM_BSD bsd;
  struct Row
  {
    int feature;
    double length, value;
  };
  for (const Row& row : {Row{2, 200.0, 1.2}, Row{0, 149.9, 1.2}, Row{0, 150.0, 2.0}, Row{1, 217.0, 2.0}}) {
    bsd.myAdditionalServiceFeature = row.feature;
    bsd.myL = row.length;
    EXPECT_DOUBLE_EQ(hold->getCorrosionOneSide(p, none, steel, bsd), row.value) << row.feature << " " << row.length;
  }
}

TEST_F(CorrosionTest, DryBulkLevelsByWallWithoutHopper)
{
  ExposedCompartment hold;
  const std::vector<SM_Tech_Wall*> walls = holdWalls(hold);
  struct Row
  {
    SM_GeomYZ_Point p;
    double ordinaryValue, largeValue;
  };
  const Row rows[] = {
      {{0, 2}, 2.4, 3.7},        // inner bottom: lower part
      {{6, 5}, 1.2, 2.0},        // side shell
      {{4.5, 9.5}, 1.0, 1.8},    // sloping topside plating above the centroid
      {{-6, 3}, 1.2, 2.0},       // vertical inner side
      {{-3.5, 10}, 1.0, 1.8},    // sloping bulkhead above the centroid
      {{-5.75, 5.5}, 2.4, 3.7},  // sloping bulkhead below the centroid
  };
  for (const Row& row : rows) {
    EXPECT_DOUBLE_EQ(hold.__getCorrosionDryBulk(row.p, walls, ordinary), row.ordinaryValue) << row.p.Y() << " " << row.p.Z();
    EXPECT_DOUBLE_EQ(hold.__getCorrosionDryBulk(row.p, walls, large), row.largeValue) << row.p.Y() << " " << row.p.Z();
  }
  EXPECT_TEXT(hold.__getCorrosionDryBulk(SM_GeomYZ_Point(0, 11), walls, ordinary),
              "Invalid position code (wall " + std::to_string(walls[3]->Id()) + ", code 6) found in compartment 0 in "
              "SM_Tech_Compartment::getCorrosionOneSide");
  EXPECT_TEXT(hold.__getCorrosionDryBulk(SM_GeomYZ_Point(0, 5), walls, ordinary), "Invalid point found during corrosion");
}

TEST_F(CorrosionTest, DryBulkLevelsByHopperHeight)
{
  ExposedCompartment hold;
  const std::vector<SM_Tech_Wall*> walls = holdWalls(hold);
  section->getProperties().myHopper_h_BL = 3.0;
  EXPECT_DOUBLE_EQ(hold.__getCorrosionDryBulk(SM_GeomYZ_Point(6, 2.9), walls, ordinary), 2.4);
  EXPECT_DOUBLE_EQ(hold.__getCorrosionDryBulk(SM_GeomYZ_Point(6, 5), walls, ordinary), 1.2);
  EXPECT_DOUBLE_EQ(hold.__getCorrosionDryBulk(SM_GeomYZ_Point(4.5, 9.5), walls, large), 1.8);
  EXPECT_DOUBLE_EQ(hold.__getCorrosionDryBulk(SM_GeomYZ_Point(6, 7.5), walls, large), 2.0);
  section->getProperties().myHopper_h_BL = -1.0;
  EXPECT_TEXT(hold.__getCorrosionDryBulk(SM_GeomYZ_Point(6, 5), walls, ordinary),
              "Invalid height of hopper tank found in SM_Tech_Compartment::getCorrosionOneSide");
}

TEST_F(CorrosionTest, UpperPartIsForDryBulkHoldsOnly)
{
  ExposedCompartment hold;
  const std::vector<SM_Tech_Wall*> walls = holdWalls(hold);
  EXPECT_TRUE(hold.isInUpperPart(SM_GeomYZ_Point(4.5, 9.5), walls));
  EXPECT_FALSE(hold.isInUpperPart(SM_GeomYZ_Point(6, 7.5), walls));
  EXPECT_FALSE(hold.isInUpperPart(SM_GeomYZ_Point(0, 2), walls));
  EXPECT_TEXT(hold.isInUpperPart(SM_GeomYZ_Point(0, 9), walls),
              "Invalid point found in SM_Tech_Compartment::isInUpperPart (not contained in any wall)");
  hold.myMainDest = 1;
  EXPECT_TEXT(hold.isInUpperPart(SM_GeomYZ_Point(4.5, 9.5), walls),
              "Invalid main destionation found in SM_Tech_Compartment::isInUpperPart");
}

TEST_F(CorrosionTest, SeaAndAir)
{
  SM_Tech_SeaAndAirComp sea;
  SM_BSD bsd;
  bsd.myT_S = 12.0;
  bsd.myT_B_NB = 6.0;
  const auto* noStrake = (const SM_Tech_Strake*)nullptr;
  EXPECT_DOUBLE_EQ(sea.getCorrosionOneSide(SM_GeomYZ_Point(0, 20), noStrake, 0.1, steel, false, bsd), 1.7);
  EXPECT_DOUBLE_EQ(sea.getCorrosionOneSide(SM_GeomYZ_Point(0, 20), noStrake, 0.5, steel, false, bsd), 1.0);
  EXPECT_DOUBLE_EQ(sea.getCorrosionOneSide(SM_GeomYZ_Point(10, 8), noStrake, 1.57, steel, false, bsd), 1.5);
  EXPECT_DOUBLE_EQ(sea.getCorrosionOneSide(SM_GeomYZ_Point(10, 12), noStrake, 1.57, steel, false, bsd), 1.5);
  EXPECT_DOUBLE_EQ(sea.getCorrosionOneSide(SM_GeomYZ_Point(10, 5), noStrake, 1.57, steel, false, bsd), 1.0);
  EXPECT_DOUBLE_EQ(sea.getCorrosionOneSide(SM_GeomYZ_Point(10, 5), noStrake, 1.57, aluminium, false, bsd), 0.0);

  const auto* noSpan = (const SM_Tech_TransvSpan*)nullptr;
  EXPECT_DOUBLE_EQ(sea.getCorrosionOneSide(SM_GeomYZ_Point(0, 20), noSpan, 3.1, steel, bsd), 1.7);
  EXPECT_DOUBLE_EQ(sea.getCorrosionOneSide(SM_GeomYZ_Point(0, 20), noSpan, 1.0, steel, bsd), 1.0);
  EXPECT_DOUBLE_EQ(sea.getCorrosionOneSide(SM_GeomYZ_Point(0, 8), noSpan, 0.0, steel, bsd), 1.0);

  // A stiffener is judged by its own material.
  SM_Tech_LongStiffener* stiffener = SM::createObj(SM_Tech_LongStiffener());
  EXPECT_TEXT(sea.getCorrosionOneSide(SM_GeomYZ_Point(0, 20), stiffener, steel, bsd), "Invalid material in stiffener");
  stiffener->setMaterial(steel);
  EXPECT_DOUBLE_EQ(sea.getCorrosionOneSide(SM_GeomYZ_Point(0, 20), stiffener, aluminium, bsd), 1.7);
  EXPECT_DOUBLE_EQ(sea.getCorrosionOneSide(SM_GeomYZ_Point(0, 12), stiffener, aluminium, bsd), 1.0);
  stiffener->setMaterial(aluminium);
  EXPECT_DOUBLE_EQ(sea.getCorrosionOneSide(SM_GeomYZ_Point(0, 20), stiffener, steel, bsd), 0.0);
}
