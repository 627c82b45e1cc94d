#pragma once
// Small hand-built sections for the tests of nodes, walls, ties, panels and
// strakes: nodes on registered points, walls on segments that share their
// nodes' points, panels added to one registered current section.

#include "GeomTestSupport.h"
#include "SM_Tech_Material.h"
#include "SM_Tech_Node.h"
#include "SM_Tech_Panel.h"
#include "SM_Tech_Section.h"
#include "SM_Tech_Strake.h"
#include "SM_Tech_Wall.h"
#include "SM_Tech_WeldJoint.h"

#include <vector>

class TechSketch : public GeomTest
{
protected:
  void SetUp() override
  {
    GeomTest::SetUp();
    section = SM::createObj(SM_Tech_Section());
  }

  // Leaves the registry without a current section.
  void dropSection()
  {
    SM::destroyObj(section);
    section = nullptr;
  }

  static SM_Tech_Node* node(double y, double z) { return SM::createObj(SM_Tech_Node(*pt(y, z))); }

  static SM_Tech_Wall* wall(SM_Tech_Node* a, SM_Tech_Node* b, SM_Tech::positionCode_e code = SM_Tech::pos_Undefined)
  {
    return SM::createObj(SM_Tech_Wall(a, b, code, line(a->tie().tiedPoint(), b->tie().tiedPoint())));
  }

  static SM_Tech_Wall* arcWall(SM_Tech_Node* a, SM_Tech_Node* b, double radius, bool centerOnLeft)
  {
    return SM::createObj(SM_Tech_Wall(a, b, SM_Tech::pos_Undefined, arc(a->tie().tiedPoint(), b->tie().tiedPoint(), radius, centerOnLeft)));
  }

  // A registered panel of the given walls, added to the current section.
  SM_Tech_Panel* panel(const std::vector<SM_Tech_Wall*>& walls)
  {
    SM_Tech_Panel* made = SM::createObj(SM_Tech_Panel());
    for (SM_Tech_Wall* w : walls)
      made->addWall(w);
    section->addPanel(made);
    return made;
  }

  // A panel of straight walls through the nodes, in order.
  SM_Tech_Panel* panelThrough(const std::vector<SM_Tech_Node*>& nodes)
  {
    std::vector<SM_Tech_Wall*> walls;
    for (std::size_t i = 1; i < nodes.size(); ++i)
      walls.push_back(wall(nodes[i - 1], nodes[i]));
    return panel(walls);
  }

  static SM_Tech_WeldJoint* joint(double y, double z) { return SM::createObj(SM_Tech_WeldJoint(*pt(y, z))); }

  // A strake of the panel between two weld joints at the panel's points.
  SM_Tech_Strake* strake(SM_Tech_Panel* on, const SM_GeomYZ_Point& from, const SM_GeomYZ_Point& to, double thickness = 12.0)
  {
    if (steel == nullptr) {
      SM_Tech_Material grade;
      grade.myR_eH = 235.0;
      steel = SM::createObj(grade);
    }
    SM_Tech_Strake* made = SM::createObj(SM_Tech_Strake());
    made->setWJ1(joint(from.Y(), from.Z()));
    made->setWJ2(joint(to.Y(), to.Z()));
    made->setMaterial(steel);
    made->myt_Gross = thickness;
    on->addStrake(made);
    return made;
  }

  SM_Tech_Section* section = nullptr;
  SM_Tech_Material* steel = nullptr;
};
