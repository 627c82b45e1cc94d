#include "SK2D_SectionViewBldr.h"

#include "SM_BSD.h"
#include "SM_Tech_Compartment.h"
#include "SM_Tech_Epp.h"
#include "SM_Tech_LongStiffener.h"
#include "SM_Tech_Node.h"
#include "SM_Tech_Panel.h"
#include "SM_Tech_Section.h"
#include "SM_Tech_Strake.h"
#include "SM_Tech_TransvStiffener.h"
#include "SkObj_Item.h"
#include "SkObj_ItemFactory.h"

#include <set>

SK2D_SectionViewBldr::SK2D_SectionViewBldr(Content content, ShipData shipData) : myContent(content), myShipData(std::move(shipData)) {}

void SK2D_SectionViewBldr::keep(QList<QGraphicsItem*>& made, SkObj_Item* item)
{
  if (item)
    made.append(item);
}

QList<QGraphicsItem*> SK2D_SectionViewBldr::buildItems()
{
  QList<QGraphicsItem*> made;
  SM_Tech_Section* section = getProfilon();
  if (!section || !view)
    return made;
  buildFrame(*section, made);
  buildContent(*section, made, myContent);
  return made;
}

void SK2D_SectionViewBldr::buildFrame(SM_Tech_Section& section, QList<QGraphicsItem*>& made) const
{
  SkObj_ItemFactory::createAxes(view);
  if (const SM_BSD* bsd = myShipData ? myShipData() : nullptr)
    SkObj_ItemFactory::createWaterLines(view, bsd->myT_S, bsd->myT_B_HB, bsd->myT_B_NB);
  for (SM_Tech_Panel* panel : section.getPanelList())
    keep(made, SkObj_ItemFactory::createItem(view, panel));
}

void SK2D_SectionViewBldr::buildContent(SM_Tech_Section& section, QList<QGraphicsItem*>& made, Content content) const
{
  switch (content) {
  case Panels:
    return;
  case Nodes:
    for (SM_Tech_Node* node : section.nodeList())
      keep(made, SkObj_ItemFactory::createItem(view, node));
    return;
  case Compartments:
    for (SM_Tech_Compartment* compartment : section.getCompartmentList())
      keep(made, SkObj_ItemFactory::createItem(view, compartment));
    keep(made, SkObj_ItemFactory::createItem(view, section.seaAndAirComp()));
    return;
  default:
    break;
  }
  // The objects on the panels. A weld joint shared by two strakes is drawn
  // once.
  std::set<const SM_Tech_WeldJoint*> joints;
  for (SM_Tech_Panel* panel : section.getPanelList()) {
    switch (content) {
    case Strakes:
      if (!panel->hasStrakes())
        break;
      for (SM_Tech_Strake* strake : panel->getStrakeList()) {
        keep(made, SkObj_ItemFactory::createItem(view, strake));
        for (SM_Tech_WeldJoint* joint : {strake->WJ1(), strake->WJ2()})
          if (joints.insert(joint).second)
            keep(made, SkObj_ItemFactory::createItem(view, joint, panel));
      }
      break;
    case LongStiffeners:
      for (SM_Tech_LongStiffGroup* group : panel->getLongStiffGroupList())
        for (SM_Tech_LongStiffener* stiffener : group->getLongStiffList())
          keep(made, SkObj_ItemFactory::createItem(view, stiffener, true));
      break;
    case TransvStiffeners:
      // Each span twice: as the span, and as its stiffener beneath it.
      for (SM_Tech_TransvStiffener* stiffener : panel->getTransvStiffList())
        for (SM_Tech_TransvSpan* span : stiffener->spanList()) {
          keep(made, SkObj_ItemFactory::createItem(view, stiffener, span, true));
          keep(made, SkObj_ItemFactory::createItem(view, stiffener, span, false));
        }
      break;
    case Epps:
      if (!panel->hasEpps())
        break;
      for (SM_Tech_Epp* epp : panel->getEppList())
        keep(made, SkObj_ItemFactory::createItem(view, epp));
      break;
    default:
      break;
    }
  }
}
