/*
 * Assembles the graphics items of a check or result view according to its kind. buildItems draws
 * the frame, then collects items either from the base class's structure views or from the two
 * private builders, and finally switches item types on or off so that the colour map reaches only
 * the intended ones. The item list is passed by reference through the private builders, which
 * append to it. Without a section or a view the result is empty and no frame is drawn.
 */
#include "SK2D_CheckViewBldr.h"

#include "ActMan_Uri.h"
#include "SM_Tech_LongStiffener.h"
#include "SM_Tech_Node.h"
#include "SM_Tech_Panel.h"
#include "SM_Tech_PanelResults.h"
#include "SM_Tech_Section.h"
#include "SM_Tech_Strake.h"
#include "SM_Tech_Wall.h"
#include "SM_Tech_WeldJoint.h"
#include "SkObj_Item.h"
#include "SkObj_ItemFactory.h"
#include "TextException.h"


namespace {
// Keeps an item that was made, its enabled state as the factory left it.
void keepAsIs(QList<QGraphicsItem*>& made, SkObj_Item* item)
{
  if (item)
    made.append(item);
}
} // namespace

// The base class is given the Panels view for every kind; what is really shown depends on myKind
// alone.
SK2D_CheckViewBldr::SK2D_CheckViewBldr(Kind kind, ShipData shipData) : SK2D_SectionViewBldr(Panels, std::move(shipData)), myKind(kind) {}

QList<QGraphicsItem*> SK2D_CheckViewBldr::buildItems()
{
  QList<QGraphicsItem*> made;
  SM_Tech_Section* section = getProfilon();
  if (!section || !view)
    return made;
  // The omega N view has no water lines.
  buildFrame(myKind != OmegaN);
  switch (myKind) {
  case Walls:
    made = objectItems(*section, Nodes, false);
    setEnabled(made, {NodeItem}, false);
    break;
  case Strakes:
    // The qualification is needed: this class's own Kind has a Strakes too, which hides the base
    // class's structure view of that name.
    made = objectItems(*section, SK2D_SectionViewBldr::Strakes, false);
    setEnabled(made, {WeldJointItem}, false);
    break;
  case StrakesLongStiff:
    made = objectItems(*section, SK2D_SectionViewBldr::Strakes, false);
    made.append(objectItems(*section, LongStiffeners, false));
    setEnabled(made, {WeldJointItem, WallItem, NodeItem}, false);
    break;
  case LongStiff:
    // The stiffener checks and results hand each longitudinal a text.
    made = objectItems(*section, LongStiffeners, true);
    setEnabled(made, {PanelItem, NodeItem}, false);
    break;
  case Transv:
    made = objectItems(*section, TransvStiffeners, false);
    break;
  case EppLongStiff:
    made = objectItems(*section, Epps, false);
    setEnabled(made, {LongStiffItem}, true);
    break;
  case OmegaN:
    buildMarkers(*section, made);
    setEnabled(made, {PanelItem}, false);
    break;
  case UltStrenZones:
    made = objectItems(*section, LongStiffeners, false);
    // Disabling runs before the zones are appended, so the zone items keep the enabled state the
    // factory gave them.
    setEnabled(made, {PanelItem, LongStiffItem}, false);
    buildZones(*section, made);
    break;
  }
  return made;
}

void SK2D_CheckViewBldr::buildMarkers(SM_Tech_Section& section, QList<QGraphicsItem*>& made) const
{
  // The marker is created under the object's path, which is also the key makeOmegaNScale enters
  // its value under. If the two paths differed, the marker would find no colour.
  const auto marker = [&](const SM_Tech_Object& object, const SM_GeomYZ_Point& point) {
    keepAsIs(made, SkObj_ItemFactory::createItem(view, ActMan_Uri::toPath(object), point.Y(), point.Z()));
  };
  const std::vector<SM_Tech_Panel*>& panels = checkedPanels(section);
  // The outlines go in by a loop of their own, so in the list they all precede the markers of
  // every panel.
  for (SM_Tech_Panel* panel : panels)
    keepAsIs(made, SkObj_ItemFactory::createItem(view, panel));
  for (SM_Tech_Panel* panel : panels) {
    for (const SM_Tech_Wall* wall : panel->getWallList())
      if (wall != nullptr) {
        marker(*wall->n1(), wall->n1()->tie().point());
        marker(*wall->n2(), wall->n2()->tie().point());
      }
    if (panel->hasStrakes())
      for (const SM_Tech_Strake* strake : panel->getStrakeList())
        if (strake != nullptr) {
          marker(*strake->WJ1(), strake->WJ1()->tie().point());
          marker(*strake->WJ2(), strake->WJ2()->tie().point());
        }
    for (const SM_Tech_LongStiffGroup* group : panel->getLongStiffGroupList())
      for (const SM_Tech_LongStiffener* stiffener : group->getLongStiffList())
        if (stiffener != nullptr)
          marker(*stiffener, stiffener->tie().point());
  }
}

void SK2D_CheckViewBldr::buildZones(SM_Tech_Section& section, QList<QGraphicsItem*>& made) const
{
  for (SM_Tech_Panel* panel : checkedPanels(section)) {
    // A panel the ultimate-strength run has not reached has no zones.
    const SM_Tech_PanelResults* results = panel->findResults();
    if (results == nullptr)
      continue;
    for (int list = 0; list < SM_Tech_PanelResults::nbZoneLists; ++list)
      for (const SM_Tech_PanelResults::zone& zone : results->myZoneLists[static_cast<std::size_t>(list)])
        keepAsIs(made, SkObj_ItemFactory::createItem(view, panel, zone, list));
  }
}
