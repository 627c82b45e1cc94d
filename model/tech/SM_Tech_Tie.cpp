#include "SM_Tech_Tie.h"

#include "SM.h"
#include "SM_GeomYZ_Segment.h"
#include "SM_TechUtil.h"
#include "SM_Tech_LongStiffener.h"
#include "SM_Tech_Node.h"
#include "SM_Tech_Panel.h"
#include "SM_Tech_Wall.h"
#include "SM_Tech_WeldJoint.h"
#include "TextException.h"

#include <typeinfo>

SM_Tech_Tie::SM_Tech_Tie(double y, double z) : myPoint(SM::createObj(SM_GeomYZ_Point(y, z))) { point(); }

SM_Tech_Tie::SM_Tech_Tie(SM_GeomYZ_Point* point) : myPoint(point) { this->point(); }

SM_Tech_Tie::SM_Tech_Tie(SM_Tech_Node* node) : myNode(node) { point(); }

SM_Tech_Tie::SM_Tech_Tie(SM_Tech_Panel* panel, coordType type, double value, SM_Tech_Node* reference)
    : myPanelTie(panel, type, value, reference)
{
  point();
}

void SM_Tech_Tie::setPoint(SM_GeomYZ_Point* point)
{
  myPoint = point;
  myNode = nullptr;
  myPanelTie = __panelTie();
  myCacheValid = false;
  this->point();
}

void SM_Tech_Tie::setNode(SM_Tech_Node* node)
{
  myPoint = nullptr;
  myNode = node;
  myPanelTie = __panelTie();
  myCacheValid = false;
  point();
}

void SM_Tech_Tie::setPanelTie(SM_Tech_Panel* panel, coordType type, double value, SM_Tech_Object* reference)
{
  myPoint = nullptr;
  myNode = nullptr;
  myPanelTie = __panelTie(panel, type, value, reference);
  myCacheValid = false;
  const SM_GeomYZ_Point& resolved = point();
  if (!panel->containsPoint(resolved))
    throw TextException(SM_TechUtil::formatText("Inconsistent panel tie found for point (%lf;%lf) in panel %lu", resolved.Y(),
                                                resolved.Z(), static_cast<unsigned long>(panel->Id())));
}

const SM_GeomYZ_Point& SM_Tech_Tie::point() const
{
  if (myCacheValid)
    return myCachedPoint;
  if (myPoint) {
    myCachedPoint = *myPoint;
    myCacheValid = true;
    return myCachedPoint;
  }
  if (myNode)
    return myNode->tie().point();
  if (myPanelTie.myPanel == nullptr)
    throw TextException("Undefined tie in SM_Tech_Tie::point");

  const SM_Tech_Panel& panel = *myPanelTie.myPanel;
  const std::vector<SM_Tech_Wall*>* walls = panel.findWallList();
  if (walls == nullptr)
    throw TextException("Undefined point in SM_Tech_Tie::point (panel has empty wall list)");

  switch (myPanelTie.myCoordType) {
  case coordS: {
    SM_Tech_Object* reference = myPanelTie.myReference ? myPanelTie.myReference : walls->front()->n1();
    myCachedPoint = panel.pointAtS(myPanelTie.myValue, point(reference));
    myCacheValid = true;
    return myCachedPoint;
  }
  case coordY:
  case coordZ: {
    const double sReference = myPanelTie.myReference ? panel.sAtPoint(point(myPanelTie.myReference)) : 0.0;
    for (const SM_Tech_Wall* wall : *walls) {
      const SM_GeomYZ_Segment* segment = wall->segment();
      SM_GeomYZ_Point candidate;
      try {
        candidate = myPanelTie.myCoordType == coordY ? segment->pointAtY(myPanelTie.myValue) : segment->pointAtZ(myPanelTie.myValue);
      } catch (const TextException&) {
        continue; // this wall does not reach the value
      }
      if (panel.sAtPoint(candidate) + 0.0001 >= sReference) {
        myCachedPoint = candidate;
        myCacheValid = true;
        return myCachedPoint;
      }
    }
    throw TextException("Undefined point in SM_Tech_Tie::point (panel does not extend so far)");
  }
  }
  throw TextException("Undefined tie in SM_Tech_Tie::point");
}

const SM_GeomYZ_Point& SM_Tech_Tie::point(SM_Tech_Object* object)
{
  // By the exact class: objects of derived classes are not placed by a tie.
  if (object != nullptr) {
    const std::type_info& type = typeid(*object);
    if (type == typeid(SM_Tech_Node))
      return static_cast<SM_Tech_Node*>(object)->tie().point();
    if (type == typeid(SM_Tech_LongStiffener))
      return static_cast<SM_Tech_LongStiffener*>(object)->tie().point();
    if (type == typeid(SM_Tech_WeldJoint))
      return static_cast<SM_Tech_WeldJoint*>(object)->tie().point();
  }
  throw TextException("Undefined point in SM_Tech_Tie::point (illegal object used)");
}
