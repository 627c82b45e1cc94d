#pragma once
// Turns objects of the section model into sketch items on one canvas: the
// item class, the model coordinates handed to it, its normal and highlight
// pens and brushes, its Z level and the object path under which it is
// registered in the view (when the canvas is a sketch view), so that
// selections and colour maps find it again. The view builders call it for
// every object they draw, plus the axes and water lines of the frame.
//
// Items belong to their canvas. An operation that makes an item on a canvas
// that is not a sketch view leaves it there unregistered and answers null.

#include "SM_Tech_PanelResults.h"

#include <string>

class PressDescr;
class QGraphicsScene;
class SK2D_BracketShape;
class SM_GeomYZ_Point;
class SM_GeomYZ_Segment;
class SM_Tech_Bracket;
class SM_Tech_Compartment;
class SM_Tech_Epp;
class SM_Tech_LongStiffener;
class SM_Tech_Node;
class SM_Tech_Panel;
class SM_Tech_Strake;
class SM_Tech_TransvSpan;
class SM_Tech_TransvStiffener;
class SM_Tech_Wall;
class SM_Tech_WeldJoint;
class SkObj_Item;
class SkObj_TransvStruct;

class SkObj_ItemFactory
{
public:
  // The stacking levels of the items, lowest first.
  enum zLevel_e {
    zWaterLine = 0,
    zAxes,
    zCompartment,
    zSeaAndAir,
    zPanel,
    zWall,
    zNode,
    zWeldJoint,
    zStrake,
    zEpp,
    zLongStiff,
    zTransvStructOfStiffener, // the span is not a valid model object
    zTransvStructOfSpan,
    zBracket,
    zUnused14,
    zMarker,
    zPressArrow,
    zPressCross,
    zUltZone2,
    zUltZone1,
    zUltZone0And3,
    zStripe,
    zTop
  };
  static constexpr int zLevelCount = 23;
  // The colour code of an ultimate-strength zone: which of the panel's four
  // zone lists it comes from.
  enum ultStrenZoneColor_e { ultZoneList0 = 0, ultZoneList1, ultZoneList2, ultZoneList3 };

  // Entry i of the table; below 0 the first, beyond the end the last.
  static double default_Z_level(int level);

  static SkObj_Item* createItem(QGraphicsScene* canvas, SM_Tech_Node* node);
  static SkObj_Item* createItem(QGraphicsScene* canvas, SM_Tech_Wall* wall);
  static SkObj_Item* createItem(QGraphicsScene* canvas, SM_Tech_Panel* panel);
  static SkObj_Item* createItem(QGraphicsScene* canvas, SM_Tech_Strake* strake);
  static SkObj_Item* createItem(QGraphicsScene* canvas, SM_Tech_WeldJoint* joint, SM_Tech_Panel* panel);
  // The profile item and, with withLabel, a label beside it (its text empty
  // until the caller sets it; neither registered nor returned).
  static SkObj_Item* createItem(QGraphicsScene* canvas, SM_Tech_LongStiffener* stiffener, bool withLabel);
  static SkObj_Item* createItem(QGraphicsScene* canvas, SM_Tech_Epp* epp);
  static SkObj_Item* createItem(QGraphicsScene* canvas, SM_Tech_Compartment* compartment);
  // A marker at (y, z) bound to the path.
  static SkObj_Item* createItem(QGraphicsScene* canvas, const std::string& path, double y, double z);
  // An ultimate-strength zone of the panel, disabled and not registered.
  static SkObj_Item* createItem(QGraphicsScene* canvas, SM_Tech_Panel* panel, const SM_Tech_PanelResults::zone& zone, int colour);
  // A pressure arrow with its tip at (y, z), or a cross where the length is
  // (nearly) zero.
  static SkObj_Item* createItem(QGraphicsScene* canvas, const std::string& path, double y, double z, double length, double angle,
                                const PressDescr& description);
  // The web of a transverse stiffener along the span, one item per segment
  // (with its brackets); identified by the span (useSpan) or the stiffener.
  // The item of the last segment, or null.
  static SkObj_Item* createItem(QGraphicsScene* canvas, SM_Tech_TransvStiffener* stiffener, SM_Tech_TransvSpan* span, bool useSpan);

  static SkObj_Item* createHighlightArea(QGraphicsScene* canvas);
  static void deleteHighlightArea(SkObj_Item* item);
  static void createAxes(QGraphicsScene* canvas);
  static void createWaterLines(QGraphicsScene* canvas, double draughtFL, double draughtHB, double draughtNB);
  static void deletePressItems(QGraphicsScene* canvas);
  static void deleteCrossItems(QGraphicsScene* canvas);

  // The path of a stiffener's first or second bracket, with the stiffener and
  // the position in its query; any other bracket throws
  // ML::__mlException<ML::__mlError> "Invalid bracket".
  static std::string bracketPath(const SM_Tech_TransvStiffener& stiffener, const SM_Tech_Bracket& bracket);

  // The quadrant of a stiffener's label by the plating's tangent angle a
  // (radians) and the stiffener's side flag; -1 outside [0, 2 pi).
  static int labelQuadrant(double a, bool side);
  // The angle in degrees of a weld joint's triangle from the panel's
  // direction there (degrees) and the side of the joint.
  static double weldJointAngle(double panelAngle, double y);

  static const double smy_zLevels[zLevelCount];

private:
  // What one segment of a span needs of its end brackets.
  struct _BracketConnection
  {
    const SM_GeomYZ_Point* startAtFirst = nullptr;
    const SM_GeomYZ_Point* startAtSecond = nullptr;
    const SM_GeomYZ_Point* endAtFirst = nullptr;
    const SM_GeomYZ_Point* endAtSecond = nullptr;
    double startLength = 0.0, startHeight = 0.0; // m
    double endLength = 0.0, endHeight = 0.0;     // m
    bool drawnAtFirst = false;
    bool drawnAtSecond = false;
    // 0 to 3, the first connection that is set and lies on the point; -1.
    int lookup(const SM_GeomYZ_Point& point) const;
  };

  static SkObj_TransvStruct* createCanvasItem(QGraphicsScene* canvas, bool side, double hw, SM_GeomYZ_Point p1, SM_GeomYZ_Point p2,
                                              const SM_GeomYZ_Segment* segment, _BracketConnection& connection, bool isArc,
                                              const SM_Tech_TransvStiffener& stiffener, const SM_Tech_TransvSpan& identity);
  static SkObj_Item* createPsmItem(QGraphicsScene* canvas, SM_Tech_TransvStiffener* stiffener, SM_Tech_TransvSpan* span,
                                   const SM_Tech_TransvSpan& identity);
  // Registers the item under the path when the canvas is a sketch view;
  // answers whether it is one.
  static bool registered(QGraphicsScene* canvas, const std::string& path, SkObj_Item* item);
};
