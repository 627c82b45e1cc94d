/*
 * Builds the graphic items of a ship section for one kind of content, such as panels, strakes or
 * stiffeners. The frame comes first, then the panels are checked and visited one by one, each
 * adding its items to a common list; compartments are taken from the section directly. A record of
 * objects already met, shared by all steps of a build, keeps parts that belong to several panels
 * from being drawn twice. Items that only give context are created as well but disabled.
 */
#include "SK2D_SectionViewBldr.h"

#include "GuiTextException.h"
#include "SM_BSD.h"
#include "SM_Tech_Compartment.h"
#include "SM_Tech_Epp.h"
#include "SM_Tech_LongStiffener.h"
#include "SM_Tech_Node.h"
#include "SM_Tech_Panel.h"
#include "SM_Tech_Section.h"
#include "SM_Tech_Strake.h"
#include "SM_Tech_TransvStiffener.h"
#include "SM_Tech_Wall.h"
#include "SM_Tech_WeldJoint.h"
#include "SkObj_Item.h"
#include "SkObj_ItemFactory.h"
#include "__mlException.h"

#include <QString>

namespace {
using Error = ML::__mlException<ML::__mlError>;

// A null item is passed over, so the lists hold only real items and callers need not test what the
// factory returned.
void keep(QList<QGraphicsItem*>& made, SkObj_Item* item, bool enabled = true)
{
  if (!item)
    return;
  item->setEnabled(enabled);
  made.append(item);
}
} // namespace

SK2D_SectionViewBldr::SK2D_SectionViewBldr(Content content, ShipData shipData) : myContent(content), myShipData(std::move(shipData)) {}

// Works on the kind an item reports through rtti(), so one mixed list can be switched in part.
// Graphics that are not SkObj_Item are left alone.
void SK2D_SectionViewBldr::setEnabled(const QList<QGraphicsItem*>& items, std::initializer_list<int> kinds, bool enabled)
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

QList<QGraphicsItem*> SK2D_SectionViewBldr::buildItems()
{
  SM_Tech_Section* section = getProfilon();
  if (!section || !view)
    return {};
  buildFrame();
  return objectItems(*section, myContent, myStiffenerLabels);
}

void SK2D_SectionViewBldr::buildFrame(bool waterLines) const
{
  SkObj_ItemFactory::createAxes(view);
  if (!waterLines)
    return;
  // The ship data is optional twice over: the function may be unset, and it may return null. In
  // either case the water lines are created with zeros.
  const SM_BSD* bsd = myShipData ? myShipData() : nullptr;
  SkObj_ItemFactory::createWaterLines(view, bsd ? bsd->myT_S : 0.0, bsd ? bsd->myT_B_HB : 0.0, bsd ? bsd->myT_B_NB : 0.0);
}

// The whole list is checked before it is returned, so a null panel stops the build before the
// first panel item is made.
const std::vector<SM_Tech_Panel*>& SK2D_SectionViewBldr::checkedPanels(const SM_Tech_Section& section)
{
  const std::vector<SM_Tech_Panel*>& panels = section.getPanelList();
  if (panels.empty())
    throw Error() << "Empty panel list detected during section building!";
  for (const SM_Tech_Panel* panel : panels)
    if (panel == nullptr)
      throw Error() << "Unexpected NULL panel during section presentation building";
  return panels;
}

bool SK2D_SectionViewBldr::firstTime(SM_Tech_Object* object)
{
  // insert reports whether the object was new, so asking also marks it: a second call for the same
  // object within a build gives false.
  return techObjects.insert(object).second;
}

QList<QGraphicsItem*> SK2D_SectionViewBldr::objectItems(SM_Tech_Section& section, Content content, bool stiffenerLabels)
{
  // Every build draws the whole section: a view whose items were deleted
  // (a newly opened section) is built again by the same builder.
  reset();
  QList<QGraphicsItem*> made;
  // Handled before checkedPanels, so a section with compartments but no panels can still be shown.
  if (content == Compartments) {
    for (SM_Tech_Compartment* compartment : section.getCompartmentList()) {
      if (compartment == nullptr)
        throw GuiTextException("Unexpected NULL Compartment during section graphic presentation building");
      keep(made, SkObj_ItemFactory::createItem(view, compartment));
    }
    if (SM_Tech_Compartment* seaAndAir = section.seaAndAirComp())
      keep(made, SkObj_ItemFactory::createItem(view, seaAndAir), false);
    return made;
  }
  for (SM_Tech_Panel* panel : checkedPanels(section))
    panelItems(*panel, content, stiffenerLabels, made);
  // longStiffItems makes its items enabled; they are switched off in one go once all panels are
  // done.
  if (content == TransvStiffeners)
    setEnabled(made, {LongStiffItem}, false);
  return made;
}

void SK2D_SectionViewBldr::panelItems(SM_Tech_Panel& panel, Content content, bool stiffenerLabels, QList<QGraphicsItem*>& made)
{
  switch (content) {
  case Nodes:
  case Panels:
    // Both contents share the wall loop. Panels draws the panel with its nodes disabled, while
    // Nodes draws walls and nodes, all enabled.
    if (content == Panels)
      keep(made, SkObj_ItemFactory::createItem(view, &panel));
    for (SM_Tech_Wall* wall : panel.getWallList()) {
      if (wall == nullptr)
        throw Error() << "Unexpected NULL wall during panel presentation building";
      if (content == Nodes && firstTime(wall))
        keep(made, SkObj_ItemFactory::createItem(view, wall));
      // Neighbouring walls share an end node, which is drawn with the first wall that reaches it.
      for (SM_Tech_Node* node : {wall->n1(), wall->n2()})
        if (firstTime(node))
          keep(made, SkObj_ItemFactory::createItem(view, node), content == Nodes);
    }
    return;
  case Strakes:
    if (!panel.hasStrakes())
      return;
    // The loop runs over a copy of the list, so it stays valid even if the panel's own list
    // changes while items are being created.
    for (SM_Tech_Strake* strake : std::vector<SM_Tech_Strake*>(panel.getStrakeList())) {
      if (strake == nullptr)
        throw GuiTextException("Unexpected NULL strake during panel graphic presentation building");
      if (firstTime(strake))
        keep(made, SkObj_ItemFactory::createItem(view, strake));
      if (strake->panel() == nullptr)
        throw GuiTextException("Unexpected NULL panel during strake graphic presentation building");
      if (strake->WJ1() == nullptr || strake->WJ2() == nullptr)
        throw GuiTextException("Unexpected NULL welding joint during strake graphic presentation building");
      // A joint between two strakes is drawn once, with the panel of whichever strake comes first.
      for (SM_Tech_WeldJoint* joint : {strake->WJ1(), strake->WJ2()})
        if (firstTime(joint))
          keep(made, SkObj_ItemFactory::createItem(view, joint, strake->panel()));
    }
    return;
  case LongStiffeners:
    keep(made, SkObj_ItemFactory::createItem(view, &panel), false);
    longStiffItems(panel, stiffenerLabels, made);
    return;
  case TransvStiffeners:
    keep(made, SkObj_ItemFactory::createItem(view, &panel), false);
    longStiffItems(panel, false, made);
    for (SM_Tech_TransvStiffener* stiffener : panel.getTransvStiffList()) {
      if (stiffener == nullptr)
        throw GuiTextException("Unexpected NULL transverse stiffener during panel graphic presentation building");
      // A stiffener listed by several panels gets its spans only from the first of them.
      if (!firstTime(stiffener))
        continue;
      // Each span twice: as the span, and as its stiffener beneath it.
      for (SM_Tech_TransvSpan* span : stiffener->spanList()) {
        keep(made, SkObj_ItemFactory::createItem(view, stiffener, span, true));
        keep(made, SkObj_ItemFactory::createItem(view, stiffener, span, false));
      }
    }
    return;
  case Epps: {
    if (panel.hasEpps())
      for (SM_Tech_Epp* epp : std::vector<SM_Tech_Epp*>(panel.getEppList())) {
        if (epp == nullptr)
          throw GuiTextException("Unexpected NULL epp during panel graphic presentation building");
        if (firstTime(epp))
          keep(made, SkObj_ItemFactory::createItem(view, epp));
      }
    // Gathered in a list of their own, so only this panel's longitudinals are searched and
    // switched off, not everything made so far.
    QList<QGraphicsItem*> stiffeners;
    longStiffItems(panel, false, stiffeners);
    setEnabled(stiffeners, {LongStiffItem}, false);
    made.append(stiffeners);
    return;
  }
  // objectItems returns before reaching the panels for this content, so there is nothing to add
  // here.
  case Compartments:
    return;
  }
}

void SK2D_SectionViewBldr::longStiffItems(SM_Tech_Panel& panel, bool labels, QList<QGraphicsItem*>& made)
{
  for (SM_Tech_LongStiffGroup* group : panel.getLongStiffGroupList()) {
    if (group == nullptr)
      throw GuiTextException("Unexpected NULL stiffener group during panel graphic presentation building");
    // Groups and stiffeners are both checked: a group met again through another panel is skipped
    // whole, and a stiffener held by two groups is still drawn once.
    if (!firstTime(group))
      continue;
    for (SM_Tech_LongStiffener* stiffener : group->getLongStiffList()) {
      if (stiffener == nullptr)
        throw GuiTextException("Unexpected NULL long stiffener during panel graphic presentation building");
      if (firstTime(stiffener))
        keep(made, SkObj_ItemFactory::createItem(view, stiffener, labels));
    }
  }
}
