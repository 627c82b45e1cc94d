// The element table: copies, mirror images, links across the centre line and
// the properties of plates and stiffeners.

#include "ErgonElements.h"
#include "ErgonSections.h"
#include "TrapScope.h"

#include <gtest/gtest.h>

namespace {
using namespace ErgonTest;

TY_UltSection threePlatesTwoStiffeners()
{
  TY_UltSection s;
  setSteel(s);
  s.MirrorHalf = -1;
  for (int i = 0; i < 3; ++i)
    s.Plates.push_back(flatPlate(100.0 + 200.0 * i, 0.0, 300.0 + 200.0 * i, 0.0, 10.0));
  s.Stiffeners.push_back(flatBar(300.0, 0.0, 0.0, 1.0, 150.0, 12.0));
  s.Stiffeners.push_back(flatBar(500.0, 0.0, 0.0, 1.0, 150.0, 12.0));
  s.Plates[0].Stiffener1 = 1;
  s.Plates[1].Stiffener1 = 1;
  s.Plates[1].Stiffener2 = 2;
  s.Plates[2].Stiffener1 = 2;
  s.Stiffeners[0].Plate1 = 1;
  s.Stiffeners[0].Plate2 = 2;
  s.Stiffeners[1].Plate1 = 2;
  s.Stiffeners[1].Plate2 = 3;
  s.PlateCount = 3;
  s.StiffenerCount = 2;
  return s;
}

TEST(ErgonElements, HalfSectionGetsImagesLinkedToImages)
{
  const TY_UltSection s = threePlatesTwoStiffeners();
  ElementTable e = buildElements(s, false);
  ASSERT_EQ(e.size(), 10u);
  // Plates 1-3, stiffeners 4-5, plate images 6-8, stiffener images 9-10.
  for (int k : {1, 2, 3, 6, 7, 8})
    EXPECT_TRUE(e[k - 1].isPlate()) << k;
  for (int k : {4, 5, 9, 10})
    EXPECT_TRUE(e[k - 1].isStiffener()) << k;
  EXPECT_EQ(e[1].link1, 4);
  EXPECT_EQ(e[1].link2, 5);
  EXPECT_EQ(e[6].link1, 9); // image of plate 2 links the images of its stiffeners
  EXPECT_EQ(e[6].link2, 10);
  EXPECT_EQ(e[7].link1, 10); // image of plate 3
  EXPECT_EQ(e[7].link2, 0);
  EXPECT_EQ(e[8].link1, 6); // image of stiffener 1
  EXPECT_EQ(e[8].link2, 7);
  EXPECT_EQ(e[9].link1, 7); // image of stiffener 2 sits on the images of plates 2 and 3
  EXPECT_EQ(e[9].link2, 8);
  EXPECT_FLOAT_EQ(e[5].y1, -100.0f);
  EXPECT_FLOAT_EQ(e[5].y2, -300.0f);
  EXPECT_FLOAT_EQ(e[8].y, -s.Stiffeners[0].CentroidY);
  EXPECT_FLOAT_EQ(e[8].footY, -300.0f);
  EXPECT_EQ(e[8].z, e[3].z);

  // Without MirrorHalf exactly the records, whatever their mirror codes.
  TY_UltSection whole = s;
  whole.MirrorHalf = 0;
  EXPECT_EQ(buildElements(whole, false).size(), 5u);
}

TEST(ErgonElements, CentreLineElementsCompleteTheirLinksWithImages)
{
  // A keel plate (code 2) whose second stiffener is mirrored, and a
  // centre-line stiffener (code 1) on one mirrored plate.
  TY_UltSection s;
  setSteel(s);
  s.MirrorHalf = -1;
  s.Plates.push_back(flatPlate(-100.0, 0.0, 100.0, 0.0, 12.0)); // keel
  s.Plates.push_back(flatPlate(100.0, 0.0, 300.0, 0.0, 12.0));
  s.Plates[0].MirrorCode = 2;
  s.Plates[0].Stiffener2 = 1;
  s.Stiffeners.push_back(flatBar(100.0, 0.0, 0.0, 1.0, 150.0, 12.0));
  s.Stiffeners.push_back(flatBar(0.0, 1000.0, 0.0, -1.0, 150.0, 12.0));
  s.Stiffeners[0].Plate1 = 2;
  s.Stiffeners[1].MirrorCode = 1;
  s.Stiffeners[1].Plate1 = 2;
  s.PlateCount = 2;
  s.StiffenerCount = 2;
  const ElementTable e = buildElements(s, false);
  // 1 keel, 2 plate, 3-4 stiffeners, 5 image of plate 2, 6 image of stiffener 1.
  ASSERT_EQ(e.size(), 6u);
  EXPECT_EQ(e[0].link2, 3);
  EXPECT_EQ(e[0].link1, 6); // the keel's other stiffener: the image of its second
  EXPECT_EQ(e[3].link1, 2);
  EXPECT_EQ(e[3].link2, 5); // the centre-line stiffener also sits on the image of plate 2
}

TEST(ErgonElements, NetScantlingTakesTheNetThicknessesOnly)
{
  TY_UltSection s = threePlatesTwoStiffeners();
  s.MirrorHalf = 0;
  s.Plates[0].ThicknessNet = 8.5f;
  s.Stiffeners[0].WebThicknessNet = 10.5f;
  s.Stiffeners[0].FlangeBreadth = 90.0f;
  s.Stiffeners[0].FlangeThicknessGross = 14.0f;
  s.Stiffeners[0].FlangeThicknessNet = 12.5f;
  const ElementTable gross = buildElements(s, false);
  const ElementTable net = buildElements(s, true);
  EXPECT_DOUBLE_EQ(gross[0].thickness, 10.0);
  EXPECT_DOUBLE_EQ(net[0].thickness, 8.5);
  EXPECT_DOUBLE_EQ(gross[3].webThickness, 12.0);
  EXPECT_DOUBLE_EQ(net[3].webThickness, 10.5);
  EXPECT_DOUBLE_EQ(gross[3].flangeThickness, 14.0);
  EXPECT_DOUBLE_EQ(net[3].flangeThickness, 12.5);
  EXPECT_DOUBLE_EQ(net[3].flangeBreadth, gross[3].flangeBreadth);
  EXPECT_DOUBLE_EQ(net[0].area, gross[0].area);
}

TEST(ErgonElements, PropertiesMaterialCentroidAndCooperatingArea)
{
  TY_UltSection s;
  setSteel(s, 1);
  setSteel(s, 4, 355.0f, 207000.0f);
  s.MirrorHalf = 0;
  s.Plates.push_back(flatPlate(0.0, 100.0, 800.0, 100.0, 15.0));
  s.Stiffeners.push_back(flatBar(400.0, 100.0, 0.0, 1.0, 200.0, 12.0));
  s.Stiffeners[0].MaterialCode = 4;
  s.Stiffeners[0].Plate1 = 1;
  s.PlateCount = 1;
  s.StiffenerCount = 1;
  ElementTable e = buildElements(s, false);
  setElementProperties(e, s.SectionValues);
  EXPECT_DOUBLE_EQ(e[0].y, 400.0);
  EXPECT_DOUBLE_EQ(e[0].z, 100.0);
  EXPECT_DOUBLE_EQ(e[0].breadthEffective, 800.0);
  EXPECT_DOUBLE_EQ(e[1].yieldStress, 355.0);
  EXPECT_DOUBLE_EQ(e[1].youngModulus, 207000.0);
  EXPECT_DOUBLE_EQ(e[0].yieldStress, 235.0);
  EXPECT_DOUBLE_EQ(e[1].cooperatingPlateArea, 6000.0); // (800 x 15 + 0) / 2
}

TEST(ErgonElements, CurvedPlateCentroidLiesOnItsArc)
{
  // Arc of radius 100 about the origin.
  struct Case
  {
    double y1, z1, y2, z2, y, z;
  };
  const Case cases[] = {
      {86.60254, -50.0, 86.60254, 50.0, 100.0, 0.0},  // chord midpoint level with the arc centre
      {-50.0, -86.60254, 50.0, -86.60254, 0.0, -100.0}, // below it
      {0.0, -100.0, 100.0, 0.0, 70.71068, -70.71068},   // bilge quarter
  };
  TrapScope traps; // a quotient by the height above the arc centre would trap
  for (const Case& c : cases) {
    UltElement p;
    p.type = TypePlate;
    p.curved = true;
    p.radius = 100.0;
    p.y1 = c.y1;
    p.z1 = c.z1;
    p.y2 = c.y2;
    p.z2 = c.z2;
    double y = 0, z = 0;
    curvedPlateCentre(p, y, z);
    EXPECT_NEAR(y, c.y, 1e-4) << c.y1 << ' ' << c.z1;
    EXPECT_NEAR(z, c.z, 1e-4) << c.y1 << ' ' << c.z1;
  }
}
} // namespace
