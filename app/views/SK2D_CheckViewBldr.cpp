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

#include <initializer_list>
#include <set>

namespace {
void setEnabled(const QList<QGraphicsItem*>& items, std::initializer_list<int> kinds, bool enabled)
{
  for (QGraphicsItem* graphic : items) {
    auto* item = dynamic_cast<SkObj_Item*>(graphic);
    if (item == nullptr)
      continue;
    for (int kind : kinds)
      if (item->rtti() == kind)
        item->setEnabled(enabled);
  }
}
} // namespace

SK2D_CheckViewBldr::SK2D_CheckViewBldr(Kind kind, ShipData shipData) : SK2D_SectionViewBldr(Panels, std::move(shipData)), myKind(kind) {}

QList<QGraphicsItem*> SK2D_CheckViewBldr::buildItems()
{
  QList<QGraphicsItem*> made;
  SM_Tech_Section* section = getProfilon();
  if (!section || !view)
    return made;
  buildFrame(*section, made);
  switch (myKind) {
  case Walls:
    buildWalls(*section, made);
    break;
  case Strakes:
    buildContent(*section, made, SK2D_SectionViewBldr::Strakes);
    setEnabled(made, {WeldJointItem}, false);
    break;
  case StrakesLongStiff:
    buildContent(*section, made, SK2D_SectionViewBldr::Strakes);
    buildContent(*section, made, LongStiffeners);
    setEnabled(made, {WeldJointItem, WallItem, NodeItem}, false);
    break;
  case LongStiff:
    buildContent(*section, made, LongStiffeners);
    setEnabled(made, {NodeItem}, false);
    break;
  case Transv:
    buildContent(*section, made, LongStiffeners);
    setEnabled(made, {LongStiffItem}, false);
    buildContent(*section, made, TransvStiffeners);
    break;
  case EppLongStiff:
    buildContent(*section, made, Epps);
    buildContent(*section, made, LongStiffeners);
    setEnabled(made, {LongStiffItem}, true);
    break;
  case OmegaN:
    buildMarkers(*section, made);
    break;
  case UltStrenZones:
    buildContent(*section, made, LongStiffeners);
    setEnabled(made, {LongStiffItem}, false);
    buildZones(*section, made);
    break;
  }
  // The panel outlines give the context of every check: they keep their
  // own colours.
  setEnabled(made, {PanelItem}, false);
  return made;
}

void SK2D_CheckViewBldr::buildWalls(SM_Tech_Section& section, QList<QGraphicsItem*>& made) const
{
  std::set<const SM_Tech_Node*> nodes;
  for (SM_Tech_Panel* panel : section.getPanelList())
    for (SM_Tech_Wall* wall : panel->getWallList()) {
      keep(made, SkObj_ItemFactory::createItem(view, wall));
      for (SM_Tech_Node* node : {wall->n1(), wall->n2()})
        if (node != nullptr && nodes.insert(node).second)
          keep(made, SkObj_ItemFactory::createItem(view, node));
    }
  setEnabled(made, {NodeItem}, false);
}

void SK2D_CheckViewBldr::buildMarkers(SM_Tech_Section& section, QList<QGraphicsItem*>& made) const
{
  const auto marker = [&](const SM_Tech_Object& object, const SM_GeomYZ_Point& point) {
    keep(made, SkObj_ItemFactory::createItem(view, ActMan_Uri::toPath(object), point.Y(), point.Z()));
  };
  for (SM_Tech_Panel* panel : section.getPanelList()) {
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
  for (SM_Tech_Panel* panel : section.getPanelList()) {
    // A panel the ultimate-strength run has not reached has no zones.
    const SM_Tech_PanelResults* results = nullptr;
    try {
      results = panel->results();
    } catch (const TextException&) {
      continue;
    }
    for (int list = 0; list < SM_Tech_PanelResults::nbZoneLists; ++list)
      for (const SM_Tech_PanelResults::zone& zone : results->myZoneLists[static_cast<std::size_t>(list)])
        keep(made, SkObj_ItemFactory::createItem(view, panel, zone, list));
  }
}
