/*
 * Turns the objects of a section into graphics items for a view, one builder for each kind of
 * drawing. The shared buildItems() forgets earlier builds, draws the frame and walks the panels,
 * handing each to the builder's own buildPanel(). Objects that several panels or walls can reach
 * pass through newlyRegistered() first, so that one build draws them once. Items that serve as
 * background are appended disabled. A null entry in the model's lists ends the build with an
 * exception, an ML error in some places and a QString in others, so callers have to expect both
 * types.
 */
#include "SK2D_ObjectViewBldrs.h"

#include "ML_Tracklog.h"
#include "SM_Tech_Compartment.h"
#include "SM_Tech_Epp.h"
#include "SM_Tech_LongStiffener.h"
#include "SM_Tech_Node.h"
#include "SM_Tech_Panel.h"
#include "SM_Tech_SeaAndAirComp.h"
#include "SM_Tech_Section.h"
#include "SM_Tech_Ship.h"
#include "SM_Tech_Strake.h"
#include "SM_Tech_TransvStiffener.h"
#include "SM_Tech_Wall.h"
#include "SM_Tech_WeldJoint.h"
#include "SkObj_Item.h"
#include "SkObj_ItemFactory.h"
#include "TextException.h"
#include "WSP_Program.h"
#include "__mlException.h"

#include <QGraphicsItem>
#include <QString>

// --- Shared walk ----------------------------------------------------------------

QList<QGraphicsItem*> SK2D_ObjectViewBldr::buildItems()
{
  QList<QGraphicsItem*> items;
  if (view == nullptr)
    return items;
  // Comes before the section is looked up, so earlier registrations are forgotten even when there
  // is no section to draw.
  startBuild();
  SM_Tech_Section* section = getProfilon();
  if (section == nullptr)
    return items;
  // The factory gets only the view for the axes and water lines; they are not part of the returned
  // list.
  buildFrame();
  buildSection(*section, items);
  return items;
}

void SK2D_ObjectViewBldr::buildSection(SM_Tech_Section& section, QList<QGraphicsItem*>& items)
{
  // A section without panels is an error here, not an empty drawing. Builders that override this
  // method, as the compartment builder does, are not bound by that.
  if (section.getPanelList().empty())
    throw ML::__mlException<ML::__mlError>() << "Empty panel list detected during section building!";
  for (SM_Tech_Panel* panel : section.getPanelList()) {
    if (panel == nullptr)
      throw ML::__mlException<ML::__mlError>() << "Unexpected NULL panel during section presentation building";
    buildPanel(*panel, items);
  }
}

void SK2D_ObjectViewBldr::buildFrame()
{
  SkObj_ItemFactory::createAxes(view);
  const SM_Tech_Ship* ship = WSP_Program::currentShip();
  const double full = ship != nullptr ? ship->getBSD().myT_S : 0.0;
  const double heavy = ship != nullptr ? ship->getBSD().myT_B_HB : 0.0;
  const double normal = ship != nullptr ? ship->getBSD().myT_B_NB : 0.0;
  SkObj_ItemFactory::createWaterLines(view, full, heavy, normal);
}

void SK2D_ObjectViewBldr::startBuild()
{
  // A build fills an empty canvas: every object is drawn again, also those
  // drawn on the canvas before it was emptied (a new section opened).
  reset();
}

bool SK2D_ObjectViewBldr::newlyRegistered(SM_Tech_Object* object)
{
  // insert() reports whether the object was new, so asking also registers: a second call for the
  // same object in one build returns false.
  return techObjects.insert(object).second;
}

void SK2D_ObjectViewBldr::append(QList<QGraphicsItem*>& items, QGraphicsItem* item, bool enabled)
{
  // Lets callers pass the factory's result straight on; a null item is left out of the list.
  if (item == nullptr)
    return;
  item->setEnabled(enabled);
  items.append(item);
}

// --- Nodes and panels -------------------------------------------------------------

void SK2D_ObjectViewBldr::appendWallNodes(SM_Tech_Wall& wall, QList<QGraphicsItem*>& items, bool enabled)
{
  // Where two walls meet in a node, the wall visited first draws it and the other skips it.
  for (SM_Tech_Node* node : {wall.n1(), wall.n2()})
    if (node != nullptr && newlyRegistered(node))
      append(items, SkObj_ItemFactory::createItem(view, node), enabled);
}

void SK2D_NodeViewBldr::buildPanel(SM_Tech_Panel& panel, QList<QGraphicsItem*>& items)
{
  for (SM_Tech_Wall* wall : panel.getWallList()) {
    if (wall == nullptr)
      throw ML::__mlException<ML::__mlError>() << "Unexpected NULL wall during panel presentation building";
    if (newlyRegistered(wall))
      append(items, SkObj_ItemFactory::createItem(view, wall));
    // Runs even if the wall was drawn before, since the nodes have their own registration.
    appendWallNodes(*wall, items, true);
  }
}

void SK2D_PanelViewBldr::buildPanel(SM_Tech_Panel& panel, QList<QGraphicsItem*>& items)
{
  // The panel is drawn without registration, relying on the walk to visit it once; its nodes
  // follow as disabled background.
  append(items, SkObj_ItemFactory::createItem(view, &panel));
  for (SM_Tech_Wall* wall : panel.getWallList()) {
    if (wall == nullptr)
      throw ML::__mlException<ML::__mlError>() << "Unexpected NULL wall during panel presentation building";
    appendWallNodes(*wall, items, false);
  }
}

// --- Strakes -------------------------------------------------------------------------

void SK2D_StrakeViewBldr::buildPanel(SM_Tech_Panel& panel, QList<QGraphicsItem*>& items)
{
  const std::vector<SM_Tech_Strake*> strakes = panel.getStrakeList();
  for (SM_Tech_Strake* strake : strakes) {
    if (strake == nullptr)
      throw QString("Unexpected NULL strake during panel graphic presentation building");
    if (newlyRegistered(strake))
      append(items, SkObj_ItemFactory::createItem(view, strake));
    // The joint items below are created with the strake's own panel, not with the one being
    // walked. A joint shared by two strakes gets the panel of the strake met first.
    SM_Tech_Panel* own = strake->findPanel();
    if (own == nullptr)
      throw QString("Unexpected NULL panel during strake graphic presentation building");
    SM_Tech_WeldJoint* first = strake->findWJ1();
    SM_Tech_WeldJoint* second = strake->findWJ2();
    // Both joints are checked before either is drawn.
    if (first == nullptr || second == nullptr)
      throw QString("Unexpected NULL welding joint during strake graphic presentation building");
    // Two neighbouring strakes with joints 1, 2 and 2, 3 give three joint items, not four.
    for (SM_Tech_WeldJoint* joint : {first, second})
      if (newlyRegistered(joint))
        append(items, SkObj_ItemFactory::createItem(view, joint, own));
  }
}

// --- Compartments -------------------------------------------------------------------

void SK2D_CompartmentViewBldr::buildSection(SM_Tech_Section& section, QList<QGraphicsItem*>& items)
{
  // Replaces the walk over panels, so compartments are drawn once for the section and an empty
  // panel list raises no error.
  for (SM_Tech_Compartment* compartment : section.getCompartmentList()) {
    if (compartment == nullptr)
      throw QString("Unexpected NULL Compartment during section graphic presentation building");
    append(items, SkObj_ItemFactory::createItem(view, compartment));
  }
  SM_Tech_SeaAndAirComp* seaAndAir = nullptr;
  try {
    seaAndAir = section.seaAndAirComp();
  } catch (const TextException&) {
    // A section without sea and air shows its compartments alone.
  }
  // Added last and disabled; the pointer is still null if the lookup threw.
  if (seaAndAir != nullptr)
    append(items, SkObj_ItemFactory::createItem(view, seaAndAir), false);
}

// --- Stiffeners and plate panels ---------------------------------------------------------

void SK2D_LongStiffViewBldr::buildStiffeners(SM_Tech_Panel& panel, QList<QGraphicsItem*>& items, bool labels, bool enabled)
{
  for (SM_Tech_LongStiffGroup* group : panel.getLongStiffGroupList()) {
    if (group == nullptr)
      throw QString("Unexpected NULL stiffener group during panel graphic presentation building");
    // A group met before is skipped whole, without looking at its stiffeners again.
    if (!newlyRegistered(group))
      continue;
    for (SM_Tech_LongStiffener* stiffener : group->getLongStiffList()) {
      if (stiffener == nullptr)
        throw QString("Unexpected NULL long stiffener during panel graphic presentation building");
      if (newlyRegistered(stiffener))
        append(items, SkObj_ItemFactory::createItem(view, stiffener, labels), enabled);
    }
  }
}

void SK2D_LongStiffViewBldr::buildPanel(SM_Tech_Panel& panel, QList<QGraphicsItem*>& items)
{
  // The panel serves as background and is disabled, while its stiffeners stay enabled.
  append(items, SkObj_ItemFactory::createItem(view, &panel), false);
  buildStiffeners(panel, items, withLabels, true);
}

QList<QGraphicsItem*> SK2D_TransvViewBldr::buildItems()
{
  QList<QGraphicsItem*> items;
  // Both conditions are tested before anything is drawn, so the section can be dereferenced
  // further down.
  if (view == nullptr || getProfilon() == nullptr)
    return items;
  startBuild();
  buildFrame();
  // A separate builder with its own registration draws panels and longitudinal stiffeners, so
  // nothing it registers can hide a transverse stiffener from this one.
  SK2D_LongStiffViewBldr longitudinals;
  longitudinals.setView(view);
  items = longitudinals.buildItems();
  // The panels in this list are disabled already; the cast skips items that are not sketch items.
  for (QGraphicsItem* item : items)
    if (auto* sketchItem = dynamic_cast<SkObj_Item*>(item); sketchItem != nullptr && sketchItem->rtti() == 1012)
      sketchItem->setEnabled(false); // longitudinal stiffeners stay out of the colours
  buildSection(*getProfilon(), items);
  return items;
}

void SK2D_TransvViewBldr::buildPanel(SM_Tech_Panel& panel, QList<QGraphicsItem*>& items)
{
  for (SM_Tech_TransvStiffener* stiffener : panel.getTransvStiffList()) {
    if (stiffener == nullptr)
      throw QString("Unexpected NULL transverse stiffener during panel graphic presentation building");
    if (!newlyRegistered(stiffener))
      continue;
    // Each span yields two items that differ in the last flag, so a stiffener with three spans
    // adds up to six. Registering the stiffener covers all its spans.
    for (SM_Tech_TransvSpan* span : stiffener->spanList()) {
      append(items, SkObj_ItemFactory::createItem(view, stiffener, span, true));
      append(items, SkObj_ItemFactory::createItem(view, stiffener, span, false));
    }
  }
}

QList<QGraphicsItem*> SK2D_EppViewBldr::buildItems()
{
  if (view != nullptr) {
    // The stiffener builder keeps its own registration and must be reset before the walk.
    // Otherwise stiffeners from the previous build would count as drawn and be missing from this
    // one.
    myStiffeners.setView(view);
    myStiffeners.startBuild();
  }
  return SK2D_ObjectViewBldr::buildItems();
}

void SK2D_EppViewBldr::buildPanel(SM_Tech_Panel& panel, QList<QGraphicsItem*>& items)
{
  const std::vector<SM_Tech_Epp*> epps = panel.getEppList();
  for (SM_Tech_Epp* epp : epps) {
    if (epp == nullptr)
      throw QString("Unexpected NULL epp during panel graphic presentation building");
    if (newlyRegistered(epp))
      append(items, SkObj_ItemFactory::createItem(view, epp));
  }
  // Calls buildStiffeners() rather than buildPanel(), so the stiffeners come unlabelled and
  // disabled, without a panel item.
  myStiffeners.buildStiffeners(panel, items, false, false);
}
