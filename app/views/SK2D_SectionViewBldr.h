#pragma once
// The builders of the structure views of the "Sketcher 2D" tab: nodes,
// panels, strakes, compartments, longitudinal and transverse stiffeners, and
// elementary plate panels. Every view has the axes and the water lines at
// the ship's three draughts (at the base line when there is no ship), and
// the objects of its kind with what gives them their context:
//   Nodes             the walls and their nodes
//   Panels            the panel outlines; their nodes disabled
//   Strakes           the strakes and their weld joints
//   Compartments      the compartments; the sea and air space disabled
//   LongStiffeners    the longitudinals (labelled when asked); the panel
//                     outlines disabled
//   TransvStiffeners  each transverse span twice (the span and its web);
//                     the longitudinals and panel outlines disabled
//   Epps              the plate panels; the longitudinals disabled
// A disabled item keeps its own colours when a colour map paints the view.
// An object reachable from two panels (a node shared by two walls, a weld
// joint shared by two strakes) is drawn once per build.

#include "SK2D_AbstractViewBldr.h"

#include <functional>
#include <initializer_list>

class SM_BSD;
class SM_Tech_Object;
class SM_Tech_Panel;
class SM_Tech_Section;
class SkObj_Item;

class SK2D_SectionViewBldr : public SK2D_AbstractViewBldr
{
public:
  enum Content { Nodes, Panels, Strakes, Compartments, LongStiffeners, TransvStiffeners, Epps };
  // The basic ship data of the project's ship, read when the view is built;
  // null (or no function) when there is none.
  using ShipData = std::function<const SM_BSD*()>;

  // The sketch's kind numbers of the items the views enable or disable.
  enum ItemKind {
    PanelItem = 1006,
    WallItem = 1007,
    NodeItem = 1008,
    WeldJointItem = 1009,
    StrakeItem = 1010,
    EppItem = 1011,
    LongStiffItem = 1012,
    MarkerItem = 1016,
    UltStrenZoneItem = 1019
  };

  explicit SK2D_SectionViewBldr(Content content, ShipData shipData = {});

  // The items made for model objects, in drawing order; the axes and water
  // lines are on the canvas but not in the list. Nothing without a canvas
  // or a section.
  QList<QGraphicsItem*> buildItems() override;
  Content content() const { return myContent; }

  // Whether the longitudinals carry a text label (for the texts a colour
  // map hands them); off unless set.
  void setStiffenerLabels(bool on) { myStiffenerLabels = on; }
  bool stiffenerLabels() const { return myStiffenerLabels; }

  // Enables or disables every item of the kinds.
  static void setEnabled(const QList<QGraphicsItem*>& items, std::initializer_list<int> kinds, bool enabled);

protected:
  // The axes and, when asked, the water lines.
  void buildFrame(bool waterLines = true) const;
  // The items of one kind of view without its frame, each object drawn
  // once per call. Null model objects throw as the views report them.
  QList<QGraphicsItem*> objectItems(SM_Tech_Section& section, Content content, bool stiffenerLabels);
  // The panel list of a section for drawing: never empty, no null panel
  // (an ML::__mlException<ML::__mlError> otherwise).
  static const std::vector<SM_Tech_Panel*>& checkedPanels(const SM_Tech_Section& section);

private:
  // True the first time the object is met in the current build.
  bool firstTime(SM_Tech_Object* object);
  void panelItems(SM_Tech_Panel& panel, Content content, bool stiffenerLabels, QList<QGraphicsItem*>& made);
  void longStiffItems(SM_Tech_Panel& panel, bool labels, QList<QGraphicsItem*>& made);

  Content myContent;
  ShipData myShipData;
  bool myStiffenerLabels = false;
};
