/*
 * Turns model objects into scene items. A createItem overload reads the object's points from the
 * model, makes the matching item class, sets its pens, brushes and drawing level, and usually
 * registers it with the view under the object's path; those that register return null when the
 * scene is not an SK2D_View. Zones, pressure crosses, labels, axes, water lines and the highlight
 * area are not registered here. That split matters for removal: deletePressItems must unregister
 * an arrow before deleting it, while deleteCrossItems only deletes.
 */
#include "SkObj_ItemFactory.h"

#include "ActMan_Uri.h"
#include "GuiTextException.h"
#include "NearestRounding.h"
#include "PressDescr.h"
#include "SK2D_AbstractViewBldr.h"
#include "SK2D_Sketch.h"
#include "SK2D_View.h"
#include "SM_GeomYZ.h"
#include "SM_GeomYZ_ArcSegment.h"
#include "SM_GeomYZ_LineSegment.h"
#include "SM_Tech_Compartment.h"
#include "SM_Tech_Epp.h"
#include "SM_Tech_LongStiffener.h"
#include "SM_Tech_Node.h"
#include "SM_Tech_Panel.h"
#include "SM_Tech_SeaAndAirComp.h"
#include "SM_Tech_Strake.h"
#include "SM_Tech_Wall.h"
#include "SM_Tech_WeldJoint.h"
#include "SkObj_Arrow.h"
#include "SkObj_Cross.h"
#include "SkObj_Epp.h"
#include "SkObj_HighlightArea.h"
#include "SK2D_NumberText.h"
#include "SkObj_Label.h"
#include "SkObj_LongStiff.h"
#include "SkObj_Marker.h"
#include "SkObj_Node.h"
#include "SkObj_Panel.h"
#include "SkObj_ScratchNormal.h"
#include "SkObj_Shape.h"
#include "SkObj_Strake.h"
#include "SkObj_UltStrenZone.h"
#include "SkObj_Wall.h"
#include "SkObj_WaterLine.h"
#include "SkObj_WeldJoint.h"
#include "TextException.h"
#include "__mlException.h"

#include <QGraphicsScene>
#include <cmath>
#include <list>
#include <optional>
#include <typeinfo>

// Looked up by position with zLevel_e, so a value inserted here shifts the ones after it and the
// enum must change with it. Higher values paint over lower ones; among equal values, such as the
// three 95.0 entries, Qt paints the item added later on top.
const double SkObj_ItemFactory::smy_zLevels[zLevelCount] = {-10.0, 0.0,  10.0, 20.0, 30.0, 35.0, 40.0,  50.0,  60.0,  70.0,  80.0, 82.0,
                                                            85.0,  88.0, 90.0, 95.0, 95.0, 95.0, 100.0, 105.0, 110.0, 200.0, 300.0};

namespace {
const QColor Orange(255, 128, 0);
// The label of a stiffener stands this many pixels off the plating.
constexpr double LabelOffsetPixels = 5.0;
// Below this magnitude a pressure arrow is a cross.
constexpr double ZeroPressureLength = 1e-6;

QPen roundPen(const QColor& colour, int width)
{
  return QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

QPen squarePen(const QColor& colour, int width)
{
  return QPen(colour, width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
}

double level(SkObj_ItemFactory::zLevel_e index)
{
  return SkObj_ItemFactory::default_Z_level(index);
}

// Items that stand for no model object, such as the axes, still need a path; a default-built
// object supplies it.
std::string noObjectPath()
{
  return ActMan_Uri::toPath(SM_Tech_Object());
}

// The point of a stiffener's label: d metres off the plating at p, on the
// side the stiffener's side flag names; none where the plating at p has no
// direction to stand off from.
std::optional<SM_GeomYZ_Point> labelPoint(const SM_Tech_Panel& panel, const SM_GeomYZ_Point& p, bool side, double d, double& tangent)
{
  constexpr const char* failure = "Unexpected normal line in SkObj_ItemFactory::createItem (points do not coincide)";
  // The model refuses to look for the wall of a point off the panel.
  if (!panel.containsPoint(p))
    return std::nullopt;
  const SM_Tech_Wall* wall = panel.wallAtPoint(p, true);
  if (!wall)
    return std::nullopt;
  const SM_GeomYZ_Segment& segment = *wall->segment();
  // Handed back in radians for labelQuadrant, which picks the side of the point the text goes to.
  tangent = segment.angleAtS(segment.sAtPoint(p));
  // A wall without length has no direction: no label rather than a division
  // by its zero length.
  if (!(segment.length() >= SM_GeomYZ::Confusion_Epsilon))
    return std::nullopt;
  if (dynamic_cast<const SM_GeomYZ_LineSegment*>(&segment)) {
    // On a straight wall the offset runs along the normal through p, measured from p towards the
    // normal's far end.
    const SkObj_ScratchNormal normal(SM_GeomYZ_Line(segment.p1(), segment.p2()), p);
    SM_GeomYZ_Point foot = p;
    SM_GeomYZ_Point far = normal.farEnd(p, failure);
    const SM_GeomYZ_LineSegment L(&foot, &far);
    // Written as a negated comparison so that a length that is not a number is refused too, before
    // it is divided by.
    if (!(L.length() >= SM_GeomYZ::Confusion_Epsilon))
      return std::nullopt;
    // The segment's parameter is a fraction of its length, so the distance is divided by it: 0.1 m
    // on a normal 2 m long is 0.05. With the side flag set it is -0.05, a point on the other side
    // of p.
    return L.pointAtS_ext((side ? -d : d) / L.length());
  }
  if (const auto* arc = dynamic_cast<const SM_GeomYZ_ArcSegment*>(&segment)) {
    SM_GeomYZ_Point foot = p;
    SM_GeomYZ_Point centre = arc->getCenterPoint();
    const SM_GeomYZ_LineSegment L(&foot, &centre);
    if (!(L.length() >= SM_GeomYZ::Confusion_Epsilon))
      return std::nullopt;
    // The line runs from p to the centre, so a negative parameter leads away from the centre. With
    // the centre on the left, a set side flag gives -d and a clear one gives d, towards the
    // centre; with the centre on the right it is the reverse.
    const bool awayFromCentre = arc->isCenterOnLeft() == side;
    return L.pointAtS_ext((awayFromCentre ? -d : d) / L.length());
  }
  return std::nullopt;
}

// Appends the compartment's contour to the shape, chaining its segments end
// to end whatever their order; false at a gap (the outline so far kept).
bool chainContour(SkObj_Shape& shape, const SM_Tech_Compartment::SegmentList& segments, const SM_GeomYZ_Point& first)
{
  // A working copy of the pointers: a used segment is taken out of it, so none is used twice and
  // the loop ends, while the compartment's own list stays as it is.
  std::list<SM_GeomYZ_Segment*> work(segments.begin(), segments.end());
  shape.addPoint(first.Y(), first.Z());
  SM_GeomYZ_Point current = first;
  while (!work.empty()) {
    auto found = work.end();
    SM_GeomYZ_Point next;
    for (auto it = work.begin(); it != work.end(); ++it) {
      if (!*it)
        throw GuiTextException("Unexpected NULL geometric segment during compartments graphic presentation building");
      // A segment may be stored in either direction, so both ends are tried and the walk goes on
      // from the opposite one. Starting at A, the segments A-B, C-B and C-A give the points A, B,
      // C, A.
      if ((*it)->P1().isCoincident(current)) {
        next = (*it)->P2();
        found = it;
        break;
      }
      if ((*it)->P2().isCoincident(current)) {
        next = (*it)->P1();
        found = it;
        break;
      }
    }
    if (found == work.end())
      return false;
    // An arc adds its middle before its end, so the outline follows the bulge instead of cutting
    // straight across.
    if (dynamic_cast<const SM_GeomYZ_ArcSegment*>(*found)) {
      const SM_GeomYZ_Point middle = (*found)->pointAtS(0.5);
      shape.addPoint(middle.Y(), middle.Z());
    }
    shape.addPoint(next.Y(), next.Z());
    current = next;
    work.erase(found);
  }
  return true;
}
} // namespace

double SkObj_ItemFactory::default_Z_level(int index)
{
  // Indexes outside the table are clamped to its ends: -1 gives -10 and anything from zLevelCount
  // upwards gives 300.
  if (index < 0)
    return smy_zLevels[0];
  if (index >= zLevelCount)
    return smy_zLevels[zLevelCount - 1];
  return smy_zLevels[index];
}

bool SkObj_ItemFactory::registered(QGraphicsScene* canvas, const std::string& path, SkObj_Item* item)
{
  // The cast gives null for a null scene as well as for one that is not an SK2D_View, and the
  // callers turn the false into a null result.
  auto* view = qobject_cast<SK2D_View*>(canvas);
  if (!view)
    return false;
  view->registerItem(path, item);
  return true;
}

SkObj_Item* SkObj_ItemFactory::createItem(QGraphicsScene* canvas, SM_Tech_Node* node)
{
  if (!canvas || !node)
    return nullptr;
  const SM_GeomYZ_Point& p = node->tie().point();
  const std::string path = ActMan_Uri::toPath(*node);
  auto* item = new SkObj_Node(canvas, path, p.Y(), p.Z());
  item->setNrmPen(squarePen(Qt::black, 1));
  item->setHglPen(squarePen(Qt::red, 1));
  item->setNrmBrush(QBrush(Qt::lightGray, Qt::SolidPattern));
  item->setHglBrush(QBrush(Qt::red, Qt::SolidPattern));
  item->setZ(level(zNode));
  return registered(canvas, path, item) ? item : nullptr;
}

SkObj_Item* SkObj_ItemFactory::createItem(QGraphicsScene* canvas, SM_Tech_Wall* wall)
{
  if (!canvas || !wall)
    return nullptr;
  // An arc wall is drawn as the chord between its ends.
  const SM_GeomYZ_Segment* segment = wall->segment();
  // Casting a null segment gives null, so a wall without a segment is turned away here before its
  // points are read.
  if (!dynamic_cast<const SM_GeomYZ_LineSegment*>(segment) && !dynamic_cast<const SM_GeomYZ_ArcSegment*>(segment))
    return nullptr;
  const std::string path = ActMan_Uri::toPath(*wall);
  auto* item = new SkObj_Wall(canvas, path, segment->P1().Y(), segment->P1().Z(), segment->P2().Y(), segment->P2().Z());
  item->setNrmPen(QPen(Qt::black, 0, Qt::SolidLine));
  item->setHglPen(roundPen(Qt::red, 3));
  item->setNrmBrush(QBrush(Qt::NoBrush));
  item->setZ(level(zWall));
  return registered(canvas, path, item) ? item : nullptr;
}

SkObj_Item* SkObj_ItemFactory::createItem(QGraphicsScene* canvas, SM_Tech_Panel* panel)
{
  if (!canvas || !panel)
    return nullptr;
  const SM_GeomYZ_Point& first = panel->firstNode()->tie().point();
  const SM_GeomYZ_Point& last = panel->lastNode()->tie().point();
  const std::string path = ActMan_Uri::toPath(*panel);
  auto* item = new SkObj_Panel(canvas, path, first.Y(), first.Z(), last.Y(), last.Z());
  item->setNrmPen(roundPen(Qt::black, 1));
  item->setHglPen(roundPen(Qt::red, 3));
  item->setZ(level(zPanel));
  return registered(canvas, path, item) ? item : nullptr;
}

SkObj_Item* SkObj_ItemFactory::createItem(QGraphicsScene* canvas, SM_Tech_Strake* strake)
{
  if (!canvas || !strake)
    return nullptr;
  const SM_GeomYZ_Point& p1 = strake->WJ1()->tie().point();
  const SM_GeomYZ_Point& p2 = strake->WJ2()->tie().point();
  const std::string path = ActMan_Uri::toPath(*strake);
  auto* item = new SkObj_Strake(canvas, path, p1.Y(), p1.Z(), p2.Y(), p2.Z());
  item->setNrmPen(roundPen(Qt::black, 3));
  item->setHglPen(roundPen(Orange, 3));
  item->setZ(level(zStrake));
  return registered(canvas, path, item) ? item : nullptr;
}

// Turns a panel direction in degrees into the angle of the weld joint's symbol. Joints at negative
// y are turned half way round, and the result is then brought back by at most one full turn: -90
// at y = 1 becomes 270, while -90 at y = -1 becomes 90.
double SkObj_ItemFactory::weldJointAngle(double panelAngle, double y)
{
  double a = panelAngle;
  if (y < 0.0)
    a += 180.0;
  if (a < 0.0)
    a += 360.0;
  // Exactly 360 is kept, since a turn comes off only when the angle exceeds it by more than the
  // tolerance: 270 at negative y gives 450 and then 90.
  if (std::fabs(a) - 360.0 > SM_GeomYZ::Confusion_Epsilon)
    a -= 360.0;
  return a;
}

SkObj_Item* SkObj_ItemFactory::createItem(QGraphicsScene* canvas, SM_Tech_WeldJoint* joint, SM_Tech_Panel* panel)
{
  if (!canvas || !joint || !panel)
    return nullptr;
  NearestRounding nearest;
  const SM_GeomYZ_Point& p = joint->tie().point();
  const double s = panel->sAtPoint(p);
  // The panel gives its angle in radians, but weldJointAngle and its half and full turns count in
  // degrees.
  const double angle = weldJointAngle(panel->angleAtS(s, false) * 180.0 / SM_GeomYZ::Pi, p.Y());
  const std::string path = ActMan_Uri::toPath(*joint);
  auto* item = new SkObj_WeldJoint(canvas, path, p.Y(), p.Z(), angle);
  item->setNrmPen(roundPen(Qt::darkRed, 1));
  item->setHglPen(roundPen(Qt::darkRed, 1));
  item->setNrmBrush(QBrush(Qt::gray, Qt::SolidPattern));
  item->setHglBrush(QBrush(Qt::green, Qt::SolidPattern));
  item->setZ(level(zWeldJoint));
  return registered(canvas, path, item) ? item : nullptr;
}

// Chooses the label's quadrant from the plating's tangent in radians and the stiffener's side
// flag. The four axis directions are tested first, with a tolerance, because the ranges further
// down leave their end points out and rounding could push such an angle into either neighbour.
int SkObj_ItemFactory::labelQuadrant(double a, bool side)
{
  if (std::fabs(a) < SM_GeomYZ::Confusion_Epsilon)
    return side ? 0 : 3;
  if (std::fabs(a - SM_GeomYZ::Pi) < SM_GeomYZ::Confusion_Epsilon)
    return side ? 3 : 0;
  if (std::fabs(a - SM_GeomYZ::Pi / 2.0) < SM_GeomYZ::Confusion_Epsilon)
    return side ? 0 : 2;
  if (std::fabs(a - 3.0 * SM_GeomYZ::Pi / 2.0) < SM_GeomYZ::Confusion_Epsilon)
    return side ? 2 : 0;
  // Between the axes, with the side flag set or clear, 45 degrees gives 0 or 2, 225 gives 2 or 0,
  // 315 gives 1 or 3, and 135 gives 3 or 1.
  if (a > 0.0 && a < SM_GeomYZ::Pi / 2.0)
    return side ? 0 : 2;
  if (a > SM_GeomYZ::Pi && a < 3.0 * SM_GeomYZ::Pi / 2.0)
    return side ? 2 : 0;
  if (a > 3.0 * SM_GeomYZ::Pi / 2.0 && a < 2.0 * SM_GeomYZ::Pi)
    return side ? 1 : 3;
  if (a > SM_GeomYZ::Pi / 2.0 && a < SM_GeomYZ::Pi)
    return side ? 3 : 1;
  // Reached by negative angles beyond the tolerance and by angles of a full turn or more, since
  // nothing here brings the angle into range first.
  return -1;
}

SkObj_Item* SkObj_ItemFactory::createItem(QGraphicsScene* canvas, SM_Tech_LongStiffener* stiffener, bool withLabel)
{
  if (!canvas || !stiffener)
    return nullptr;
  NearestRounding nearest;
  // The item takes this angle in degrees; the tangent used for the label stays in radians.
  const double angle = stiffener->myAngleFromZ * 180.0 / SM_GeomYZ::Pi;
  const bool side = stiffener->myIsOnLeftSide;
  const bool flange = stiffener->myFlangeDirection;
  const SM_Tech_Panel* panel = stiffener->panel();
  if (!panel)
    throw GuiTextException("Unexpected NULL panel during long. stiff. label construction");

  const SM_GeomYZ_Point& p = stiffener->tie().point();
  double tangent = 0.0;
  // The scale turns pixels into metres: at 0.02 metres a pixel, the 5 pixels become 0.1 m. This is
  // worked out before an item is made, so a throw from the geometry leaves no stiffener on the
  // scene without its label.
  const std::optional<SM_GeomYZ_Point> labelAt = labelPoint(*panel, p, side, LabelOffsetPixels * SK2D_Sketch::getScale(), tangent);

  // Checked before the item is made, since the view is used directly for registering further down.
  auto* view = qobject_cast<SK2D_View*>(canvas);
  if (!view)
    return nullptr;

  const SM_Tech_Scantling& s = stiffener->myScantling;
  const std::string path = ActMan_Uri::toPath(*stiffener);
  SkObj_LongStiff* item = nullptr;
  // The bulb and the angle are not symmetric about their web, so they also take the flange
  // direction and the side; the flat and the T do without them. A flat has no flange sizes to
  // pass, and a bulb is described by its web sizes alone.
  switch (s.type()) {
  case SM_Tech::scant_Flat:
    item = new SkObj_I(canvas, path, p.Y(), p.Z(), angle, s.hWeb(), s.tWeb());
    break;
  case SM_Tech::scant_Bulb:
    item = new SkObj_Bulb(canvas, path, p.Y(), p.Z(), angle, s.hWeb(), s.tWeb(), flange, side);
    break;
  case SM_Tech::scant_Angle:
    item = new SkObj_L(canvas, path, p.Y(), p.Z(), angle, s.hWeb(), s.tWeb(), s.hFlange(), s.tFlange(), flange, side);
    break;
  case SM_Tech::scant_T:
    item = new SkObj_T(canvas, path, p.Y(), p.Z(), angle, s.hWeb(), s.tWeb(), s.hFlange(), s.tFlange());
    break;
  // Another type is logged rather than thrown, and no item has been made by then.
  default:
    (ML::__mlException<ML::__mlError>() << "Unexpected scantling type for stiffener: id " << static_cast<unsigned long>(stiffener->Id()))
        .log();
    return nullptr;
  }
  item->setNrmBrush(QBrush(Qt::black, Qt::SolidPattern));
  item->setHglBrush(QBrush(Orange, Qt::SolidPattern));
  item->setZ(level(zLongStiff));
  view->registerItem(path, item);

  // The label shares the stiffener's path but is neither registered nor returned, so the path
  // leads to the stiffener's item in the view. Without a label point the stiffener is still drawn.
  if (withLabel && labelAt)
    new SkObj_Label(canvas, path, labelAt->Y(), labelAt->Z(), labelQuadrant(tangent, side), Qt::black);
  return item;
}

SkObj_Item* SkObj_ItemFactory::createItem(QGraphicsScene* canvas, SM_Tech_Epp* epp)
{
  if (!canvas || !epp)
    return nullptr;
  const SM_GeomYZ_Point& p1 = epp->tie1().point();
  const SM_GeomYZ_Point& p2 = epp->tie2().point();
  const std::string path = ActMan_Uri::toPath(*epp);
  auto* item = new SkObj_Epp(canvas, path, p1.Y(), p1.Z(), p2.Y(), p2.Z());
  item->setNrmPen(roundPen(Qt::darkGreen, 1));
  item->setHglPen(roundPen(Qt::red, 3));
  item->setZ(level(zEpp));
  return registered(canvas, path, item) ? item : nullptr;
}

SkObj_Item* SkObj_ItemFactory::createItem(QGraphicsScene* canvas, SM_Tech_Compartment* compartment)
{
  if (!canvas || !compartment)
    return nullptr;
  const SM_Tech_Compartment::SegmentList& segments = compartment->segmentList();
  if (segments.empty())
    return nullptr;
  // A contour whose ends are not both there has nothing to close: no item.
  const SM_GeomYZ_Point* first = segments.front() != nullptr ? segments.front()->p1() : nullptr;
  const SM_GeomYZ_Point* last = segments.back() != nullptr ? segments.back()->p2() : nullptr;
  if (first == nullptr || last == nullptr)
    return nullptr;
  // chainContour takes segments in any order and direction, but the list must already close on
  // itself: the first segment's start has to meet the last one's end, within the model's
  // tolerance.
  if (!first->isCoincident(*last))
    throw GuiTextException("First and last points are not coincident for a compartment. Error during compartment presentation building");

  const std::string path = ActMan_Uri::toPath(*compartment);
  SkObj_Shape* shape = nullptr;
  // Compares the exact class, so a class derived from SM_Tech_SeaAndAirComp would take the other
  // branch and get the green fill.
  if (typeid(*compartment) == typeid(SM_Tech_SeaAndAirComp)) {
    shape = new SkObj_SeaAndAir(canvas, path);
    shape->setZ(level(zSeaAndAir));
  } else {
    shape = new SkObj_Compartment(canvas, path);
    shape->setNrmBrush(QBrush(Qt::darkGreen, Qt::Dense4Pattern));
    shape->setHglBrush(QBrush(Qt::green, Qt::Dense4Pattern));
    shape->setZ(level(zCompartment));
  }
  // Registered before the contour is added, so the view already knows the shape if chainContour
  // throws on a null segment.
  if (!registered(canvas, path, shape))
    return nullptr;
  // A gap is logged, not fatal: the shape is returned with the points chained up to the gap.
  if (!chainContour(*shape, segments, *first))
    (ML::__mlException<ML::__mlError>() << "Cannot create graphic presentation for compartment "
                                        << static_cast<unsigned long>(compartment->Id()))
        .log();
  return shape;
}

SkObj_Item* SkObj_ItemFactory::createItem(QGraphicsScene* canvas, const std::string& path, double y, double z)
{
  auto* item = new SkObj_Marker(canvas, path, y, z);
  item->setZ(level(zMarker));
  return registered(canvas, path, item) ? item : nullptr;
}

SkObj_Item* SkObj_ItemFactory::createItem(QGraphicsScene* canvas, SM_Tech_Panel* panel, const SM_Tech_PanelResults::zone& zone, int colour)
{
  if (!canvas || !panel)
    return nullptr;
  const double length = panel->sAtPoint(panel->lastNode()->tie().point());
  // Keeps a zone on its panel: on a panel 10 m long, a zone from -0.5 to 11 is drawn from 0 to 10.
  const auto clamped = [length](double s) { return s < 0.0 ? 0.0 : (s > length ? length : s); };
  // Fetched once and passed to both look-ups, so the two ends are measured from the same origin.
  const SM_GeomYZ_Point zero = panel->pointAtZero();
  const SM_GeomYZ_Point start = panel->pointAtS(clamped(zone.s1), zero);
  const SM_GeomYZ_Point end = panel->pointAtS(clamped(zone.s2), zero);
  auto* item = new SkObj_UltStrenZone(canvas, ActMan_Uri::toPath(*panel), start.Y(), start.Z(), end.Y(), end.Z());
  struct Style
  {
    QColor colour;
    int width;
    zLevel_e z;
  };
  // This style stays for a number that matches none of the cases below.
  Style style{Qt::lightGray, 8, zTop};
  switch (colour) {
  case ultZoneList0:
    style = {Qt::blue, 10, zUltZone0And3};
    break;
  case ultZoneList3:
    // Its own colour: plating given to a stiffener of the next panel is not
    // a zone of this panel's stiffeners.
    style = {Qt::darkCyan, 10, zUltZone0And3};
    break;
  case ultZoneList1:
    style = {Qt::magenta, 14, zUltZone1};
    break;
  case ultZoneList2:
    style = {Qt::green, 18, zUltZone2};
    break;
  default:
    break;
  }
  item->setNrmPen(QPen(style.colour, style.width, Qt::SolidLine));
  item->setZ(level(style.z));
  // The zone carries its panel's path, under which createItem registers the panel's own item. It
  // is therefore left unregistered, and being disabled it takes no mouse events.
  item->setEnabled(false);
  return item;
}

SkObj_Item* SkObj_ItemFactory::createItem(QGraphicsScene* canvas, const std::string& path, double y, double z, double length, double angle,
                                          const PressDescr& description)
{
  if (!canvas || description.isNull())
    return nullptr;
  // An arrow this short would have no visible direction, so a cross marks the point instead. The
  // sign does not matter: 5e-7 and -5e-7 both give a cross, while -0.2 gives an arrow.
  if (std::fabs(length) < ZeroPressureLength) {
    auto* cross = new SkObj_Cross(canvas, path, y, z);
    cross->setNrmPen(squarePen(Qt::blue, 1));
    cross->setNrmBrush(QBrush(Qt::blue, Qt::SolidPattern));
    cross->setZ(level(zPressCross));
    // Returned without registering, unlike the arrow below, so finding crosses again means
    // searching the scene by class, as deleteCrossItems does.
    return cross;
  }
  auto* arrow = new SkObj_PressArrow(canvas, path, 0, y, z, length, angle, description);
  arrow->setNrmPen(QPen(Qt::blue, 1, Qt::SolidLine));
  arrow->setHglPen(QPen(Qt::red, 3, Qt::SolidLine));
  arrow->setZ(level(zPressArrow));
  return registered(canvas, path, arrow) ? arrow : nullptr;
}

SkObj_Item* SkObj_ItemFactory::createHighlightArea(QGraphicsScene* canvas)
{
  if (!canvas)
    return nullptr;
  return new SkObj_HighlightArea(canvas, noObjectPath());
}

void SkObj_ItemFactory::deleteHighlightArea(SkObj_Item* item)
{
  // Deleting a graphics item also takes it off its scene, and deleting null does nothing.
  delete item;
}

namespace {
// The middle of the model boundary, on the centre line in the half view
// when the middle lies at or left of it.
double axisMiddle(const SK2D_ModelRect& r)
{
  double yc = (r.x0 + r.x1) / 2.0;
  // A boundary from -12 to 10 has its middle at -1, which becomes 0 in the half view and stays -1
  // in the full view.
  if (SK2D_Sketch::isHalfView() && yc < SM_GeomYZ::Confusion_Epsilon)
    yc = 0.0;
  return yc;
}
} // namespace

void SkObj_ItemFactory::createAxes(QGraphicsScene* canvas)
{
  if (!canvas)
    return;
  NearestRounding nearest;
  const SK2D_ModelRect r = SK2D_AbstractViewBldr::getModelBoundary();
  const double yc = axisMiddle(r);
  // Both forms reach a tenth beyond the half width. For a boundary from -10 to 10 the half view
  // gives 1.1 * 10 = 11 from the centre line, and the full view 0.55 * 20 = 11.
  const double across = SK2D_Sketch::isHalfView() ? 1.1 * (r.x1 - yc) : 0.55 * (r.x1 - r.x0);
  const std::string path = noObjectPath();
  // Both axes start from the same point, the middle of the boundary at r.y0; the second is a tenth
  // longer than the section's height.
  for (const auto& [length, angle] : {std::pair{across, 90.0}, std::pair{1.1 * (r.y1 - r.y0), -180.0}}) {
    auto* axis = new SkObj_Arrow(canvas, path, 1, yc, r.y0, length, angle);
    axis->setZ(level(zAxes));
    axis->setEnabled(false);
  }
}

void SkObj_ItemFactory::createWaterLines(QGraphicsScene* canvas, double draughtFL, double draughtHB, double draughtNB)
{
  if (!canvas)
    return;
  NearestRounding nearest;
  const SK2D_ModelRect r = SK2D_AbstractViewBldr::getModelBoundary();
  // Width is counted from the centre line or the middle in the half view and from the left side in
  // the full view, so the lines' length follows the part that is shown.
  const double y0 = SK2D_Sketch::isHalfView() ? axisMiddle(r) : r.x0;
  const double start = r.x1;
  // The lines start at the section's right side and run on for a tenth of that width. For a
  // boundary from -10 to 10 they go from 10 to 11 in the half view and from 10 to 12 in the full
  // view.
  const double end = r.x1 + 0.1 * (r.x1 - y0);
  const std::string path = noObjectPath();
  struct Line
  {
    double draught;
    QColor colour;
    const char* text;
  };
  const Line lines[] = {{draughtFL, Qt::blue, "T(FL) = %1"}, {draughtHB, Qt::red, "T(HB) = %1"}, {draughtNB, Qt::darkGreen, "T(NB) = %1"}};
  for (const Line& line : lines) {
    auto* item = new SkObj_WaterLine(canvas, path, line.draught, start, end, line.colour);
    item->setEnabled(false);
    item->setZ(level(zWaterLine));
  }
  // Each text ends where its line ends, under the line: the fit leaves room
  // right of the section for the lines but not for a text beyond them, and
  // when the window is narrow a text starting at the section's side would
  // run past the sketch's edge.
  // The texts reach back over the section's side, so they stand above the
  // structure and the compartments' fill, which would hide them.
  for (const Line& line : lines) {
    auto* label = new SkObj_Label(canvas, path, end, line.draught, 1, line.colour);
    // arg puts the formatted draught in place of the %1 in the line's text.
    label->updateText(QString(line.text).arg(SK2D_NumberText::text(line.draught, SK2D_NumberText::Metres)));
    label->setEnabled(false);
    label->setZ(level(zMarker));
  }
}

void SkObj_ItemFactory::deletePressItems(QGraphicsScene* canvas)
{
  if (!canvas)
    return;
  auto* view = qobject_cast<SK2D_View*>(canvas);
  // The scene's list is fetched afresh after each deletion, so a pointer from an older list is
  // never used again. The price is a new scan for each arrow.
  for (;;) {
    SkObj_PressArrow* arrow = nullptr;
    for (QGraphicsItem* item : canvas->items())
      if ((arrow = dynamic_cast<SkObj_PressArrow*>(item)))
        break;
    // Ends the loop once no arrow is left. On a scene that is not an SK2D_View it returns at the
    // first pass and removes nothing.
    if (!arrow || !view)
      return;
    // Has to come before the delete: the path is read from the arrow itself, and the view must
    // give up its entry while the item still exists.
    view->unregisterPath(arrow->path().toLatin1().toStdString());
    delete arrow;
  }
}

void SkObj_ItemFactory::deleteCrossItems(QGraphicsScene* canvas)
{
  if (!canvas)
    return;
  // Scans anew after each deletion, as for the arrows. Crosses were never registered, so no view
  // is needed and this works on any scene.
  for (;;) {
    SkObj_Cross* cross = nullptr;
    for (QGraphicsItem* item : canvas->items())
      if ((cross = dynamic_cast<SkObj_Cross*>(item)))
        break;
    if (!cross)
      return;
    delete cross;
  }
}
