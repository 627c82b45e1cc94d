#pragma once
// Small hand-made sections for the ultimate-strength builder: registered
// nodes, straight and arc walls, panels of one or more walls, strakes and
// flat-bar longitudinals in one steel, prepared as the application prepares
// a section (plate panels found and extended) and given result records. The
// registry and the logger's history are emptied around each test.

#include "ML_Tracklog.h"
#include "SM.h"
#include "SM_GeomYZ.h"
#include "SM_GeomYZ_ArcSegment.h"
#include "SM_GeomYZ_LineSegment.h"
#include "SM_Tech_Epp.h"
#include "SM_Tech_EppResults.h"
#include "SM_Tech_LongStiffResults.h"
#include "SM_Tech_LongStiffener.h"
#include "SM_Tech_Material.h"
#include "SM_Tech_Node.h"
#include "SM_Tech_Panel.h"
#include "SM_Tech_PanelResults.h"
#include "SM_Tech_Section.h"
#include "SM_Tech_SectionResults.h"
#include "SM_Tech_Strake.h"
#include "SM_Tech_StrakeResults.h"
#include "SM_Tech_Wall.h"
#include "SM_Tech_WeldJoint.h"
#include "TestHelpers.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

class UltSketch : public ::testing::Test
{
protected:
  void SetUp() override
  {
    SM::clean();
    ML_Tracklog::GetInstance()->ClearHistory();
    section = SM::createObj(SM_Tech_Section());
    SM_Tech_Material grade;
    grade.myType = 1;
    grade.myR_eH = 315.0;
    grade.myE = 206000.0;
    steel = SM::createObj(grade);
  }
  void TearDown() override { SM::clean(); }

  static SM_GeomYZ_Point* point(double y, double z) { return SM::createObj(SM_GeomYZ_Point(y, z)); }
  static SM_Tech_Node* node(double y, double z) { return SM::createObj(SM_Tech_Node(*point(y, z))); }
  static SM_Tech_Wall* line(SM_Tech_Node* a, SM_Tech_Node* b)
  {
    return SM::createObj(
        SM_Tech_Wall(a, b, SM_Tech::pos_Undefined, SM::createObj(SM_GeomYZ_LineSegment(a->tie().tiedPoint(), b->tie().tiedPoint()))));
  }
  // An arc from a to b; centreOnLeft turns it counter-clockwise.
  static SM_Tech_Wall* arc(SM_Tech_Node* a, SM_Tech_Node* b, double radius, bool centreOnLeft)
  {
    return SM::createObj(
        SM_Tech_Wall(a, b, SM_Tech::pos_Undefined,
                     SM::createObj(SM_GeomYZ_ArcSegment(a->tie().tiedPoint(), b->tie().tiedPoint(), radius, centreOnLeft))));
  }

  // A panel of the walls in order, framed every frameSpacing m.
  SM_Tech_Panel* panel(const std::vector<SM_Tech_Wall*>& walls, double frameSpacing = 0.8)
  {
    SM_Tech_Panel* made = SM::createObj(SM_Tech_Panel());
    for (SM_Tech_Wall* w : walls)
      made->addWall(w);
    made->myDefaultTransvSpacing = frameSpacing;
    made->myDefaultBendEfficiency = 100.0;
    made->myDefaultShearEfficiency = 100.0;
    section->addPanel(made);
    return made;
  }
  // A straight panel through the nodes.
  SM_Tech_Panel* panelThrough(const std::vector<SM_Tech_Node*>& nodes, double frameSpacing = 0.8)
  {
    std::vector<SM_Tech_Wall*> walls;
    for (std::size_t k = 1; k < nodes.size(); ++k)
      walls.push_back(line(nodes[k - 1], nodes[k]));
    return panel(walls, frameSpacing);
  }

  SM_Tech_Strake* strake(SM_Tech_Panel* on, const SM_GeomYZ_Point& from, const SM_GeomYZ_Point& to, double t = 12.0)
  {
    SM_Tech_Strake* made = SM::createObj(SM_Tech_Strake());
    made->setWJ1(SM::createObj(SM_Tech_WeldJoint(*point(from.Y(), from.Z()))));
    made->setWJ2(SM::createObj(SM_Tech_WeldJoint(*point(to.Y(), to.Z()))));
    made->setMaterial(steel);
    made->myt_Gross = t;
    made->myBendEfficiency = 100;
    made->myShearEfficiency = 100;
    on->addStrake(made);
    return made;
  }
  // One strake over the whole panel.
  SM_Tech_Strake* strake(SM_Tech_Panel* on, double t = 12.0)
  {
    return strake(on, on->firstNode()->tie().point(), on->lastNode()->tie().point(), t);
  }

  // A group of flat bars 150 x 12 at the points, the web at angleFromZ.
  std::vector<SM_Tech_LongStiffener*> stiffeners(SM_Tech_Panel* on, const std::vector<SM_GeomYZ_Point>& at, double angleFromZ = 0.0)
  {
    SM_Tech_LongStiffGroup* group = SM::createObj(SM_Tech_LongStiffGroup());
    std::vector<SM_Tech_LongStiffener*> made;
    for (const SM_GeomYZ_Point& p : at) {
      SM_Tech_LongStiffener* s = SM::createObj(SM_Tech_LongStiffener());
      s->tie().setPoint(point(p.Y(), p.Z()));
      s->myScantling = flatBar;
      s->setMaterial(steel);
      s->myAngleFromZ = angleFromZ;
      s->myBendEfficiency = 100;
      s->myShearEfficiency = 100;
      group->addLongStiffener(s);
      made.push_back(s);
    }
    on->addLongStiffGroup(group);
    return made;
  }

  // Plate panels found and extended across smooth joints, and a fresh
  // result record on the section and on every panel, strake, plate panel
  // and longitudinal, as a rule run has them.
  void prepare()
  {
    section->findEpps();
    section->setResults(SM::createObj(SM_Tech_SectionResults()));
    for (SM_Tech_Panel* p : section->getPanelList()) {
      p->setResults(SM::createObj(SM_Tech_PanelResults()));
      for (SM_Tech_Strake* s : p->getStrakeList())
        s->setResults(SM::createObj(SM_Tech_StrakeResults()));
      for (SM_Tech_Epp* e : p->getEppList())
        e->setResults(SM::createObj(SM_Tech_EppResults()));
      for (SM_Tech_LongStiffGroup* g : p->getLongStiffGroupList())
        for (SM_Tech_LongStiffener* s : g->getLongStiffList())
          s->setResults(SM::createObj(SM_Tech_LongStiffResults()));
    }
  }

  // The zones the builder left in the panel's results, list k.
  static const std::list<SM_Tech_PanelResults::zone>& zones(const SM_Tech_Panel* p, int k) { return p->results()->myZoneLists[k]; }

  const SM_Tech_Scantling flatBar{false, SM_Tech::scant_Flat, SM_Tech::bulb_None, 150.0, 12.0, 0.0, 0.0};
  SM_Tech_Section* section = nullptr;
  SM_Tech_Material* steel = nullptr;
};

// Zone lists of the panel results, by kind.
enum ZoneList { LsList = 0, HcList = 1, TspList = 2, ForeignList = 3 };
