#pragma once
// A small hand-built section for the outline items: one panel along the base
// line, three straight walls from y = 0 to 6 m and an arc wall of radius 1 m
// turning up from (6, 0) to (7, 1); plate panels and strakes on it.

#include "SM_GeomYZ_ArcSegment.h"
#include "SM_GeomYZ_LineSegment.h"
#include "SM_Tech_Epp.h"
#include "SM_Tech_Material.h"
#include "SM_Tech_Node.h"
#include "SM_Tech_Panel.h"
#include "SM_Tech_Section.h"
#include "SM_Tech_Strake.h"
#include "SM_Tech_Wall.h"
#include "SM_Tech_WeldJoint.h"
#include "SketchTestSupport.h"

#include <string>

class OutlineSection : public SketchTest
{
protected:
  void SetUp() override
  {
    SketchTest::SetUp();
    Access::set(params(0.01, 50, 100, 900, 300)); // 1 cm per pixel, (0, 0) at pixel (50, 200)
    section = SM::createObj(SM_Tech_Section());
    SM_Tech_Node* n0 = node(0, 0);
    SM_Tech_Node* n1 = node(2, 0);
    SM_Tech_Node* n2 = node(4, 0);
    SM_Tech_Node* n3 = node(6, 0);
    SM_Tech_Node* n4 = node(7, 1);
    walls = {wall(n0, n1), wall(n1, n2), wall(n2, n3), arcWall(n3, n4)};
    panel = SM::createObj(SM_Tech_Panel());
    for (SM_Tech_Wall* w : walls)
      panel->addWall(w);
    section->addPanel(panel);
  }

  static SM_Tech_Node* node(double y, double z) { return SM::createObj(SM_Tech_Node(*SM::createObj(SM_GeomYZ_Point(y, z)))); }
  static SM_Tech_Wall* wall(SM_Tech_Node* a, SM_Tech_Node* b)
  {
    return SM::createObj(
        SM_Tech_Wall(a, b, SM_Tech::pos_Bottom, SM::createObj(SM_GeomYZ_LineSegment(a->tie().tiedPoint(), b->tie().tiedPoint()))));
  }
  // A quarter circle turning counter-clockwise, its centre 1 m above a.
  static SM_Tech_Wall* arcWall(SM_Tech_Node* a, SM_Tech_Node* b)
  {
    return SM::createObj(
        SM_Tech_Wall(a, b, SM_Tech::pos_Bilge, SM::createObj(SM_GeomYZ_ArcSegment(a->tie().tiedPoint(), b->tie().tiedPoint(), 1.0, true))));
  }

  // The registered point of the panel at abscissa s.
  SM_GeomYZ_Point* pointAt(double s) const { return SM::createObj(panel->pointAtS(s, panel->pointAtZero())); }

  SM_Tech_Epp* epp(double s1, double s2)
  {
    SM_Tech_Epp* made = SM::createObj(SM_Tech_Epp());
    made->myTie1 = SM_Tech_Tie(pointAt(s1));
    made->myTie2 = SM_Tech_Tie(pointAt(s2));
    made->myYzLen = s2 - s1;
    panel->addEpp(made);
    return made;
  }

  // A strake between the panel's abscissas s1 and s2, with a hole of the
  // given length starting `holeOffset` beyond s1 (no hole for length 0).
  SM_Tech_Strake* strake(double s1, double s2, double holeOffset = 0.0, double holeLength = 0.0)
  {
    if (!steel) {
      SM_Tech_Material grade;
      grade.myR_eH = 235.0;
      steel = SM::createObj(grade);
    }
    SM_Tech_Strake* made = SM::createObj(SM_Tech_Strake());
    made->setWJ1(SM::createObj(SM_Tech_WeldJoint(*pointAt(s1))));
    made->setWJ2(SM::createObj(SM_Tech_WeldJoint(*pointAt(s2))));
    made->setMaterial(steel);
    made->myt_Gross = 12.0;
    made->myHoleStart_s = holeOffset;
    made->myHoleBreadth = holeLength;
    panel->addStrake(made);
    return made;
  }

  static std::string pathOf(const char* className, const SM_Tech_Object* object)
  {
    std::string path(className);
    return path.append("/").append(std::to_string(object->Id()));
  }

  // Registered-geometry counts, to see that drawing leaves the registry alone.
  struct RegistrySize
  {
    std::size_t points = SM::PointSet().size();
    std::size_t lines = SM::LineSegmentSet().size();
    std::size_t arcs = SM::ArcSegmentSet().size();
    bool operator==(const RegistrySize&) const = default;
  };

  SM_Tech_Section* section = nullptr;
  SM_Tech_Panel* panel = nullptr;
  std::vector<SM_Tech_Wall*> walls;
  SM_Tech_Material* steel = nullptr;
  QGraphicsScene scene{0, 0, 900, 300};
};
