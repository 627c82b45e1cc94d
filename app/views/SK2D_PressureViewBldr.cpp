#include "SK2D_PressureViewBldr.h"

#include "ActMan_Uri.h"
#include "NearestRounding.h"
#include "SK2D_View.h"
#include "SM_GeomYZ.h"
#include "SM_Tech_Epp.h"
#include "SM_Tech_EppResults.h"
#include "SM_Tech_Panel.h"
#include "SM_Tech_Section.h"
#include "SM_Tech_Strake.h"
#include "SkObj_Item.h"
#include "SkObj_ItemFactory.h"
#include "TextException.h"

#include <QGraphicsScene>

namespace {
double partOf(const SM_Tech_OneSidePressures& side, SM_Tech::pressureType_e type)
{
  switch (type) {
  case SM_Tech::PressureType_Static:
    return side.myPs;
  case SM_Tech::PressureType_Dynamic:
    return side.myPw;
  default:
    return side.p_tot();
  }
}

// The pressure records of the plate panel on the strake in the description's
// case, or null where the calculation stored none.
const SM_Tech_LoadResults_P* pressuresOf(const SM_Tech_Epp& epp, const SM_Tech_Strake& strake, const PressDescr& description)
{
  try {
    return &epp.results()->PressureLoadsIntact_yielding_vect(&strake, description.loadCase, description.loadingCond);
  } catch (const TextException&) {
    return nullptr;
  }
}
} // namespace

SK2D_PressureViewBldr::SK2D_PressureViewBldr(ShipData shipData) : SK2D_SectionViewBldr(Panels, std::move(shipData)) {}

std::string SK2D_PressureViewBldr::arrowPath(const SM_Tech_Epp& epp, const SM_Tech_Strake& strake)
{
  return ActMan_Uri::toPath(epp) + "?strake&eq;" + ActMan_Uri::toPath(strake);
}

PressDescr SK2D_PressureViewBldr::shownDescription() const
{
  if (!myDescription.isNull())
    return myDescription;
  SM_Tech_Section* section = getProfilon();
  if (!section)
    return PressDescr();
  return PressDescr(section->seaAndAirComp(), SM_Tech::extLoadingCond_e(0), SM_Tech::extLoadCase_e(0), SM_Tech::PressureType_Total, 1.0,
                    false);
}

QList<QGraphicsItem*> SK2D_PressureViewBldr::buildItems()
{
  QList<QGraphicsItem*> made = SK2D_SectionViewBldr::buildItems();
  if (getProfilon() && view)
    buildArrows(made);
  return made;
}

void SK2D_PressureViewBldr::setDescription(const PressDescr& description)
{
  myDescription = description;
  if (!view || view->items().isEmpty() || !getProfilon())
    return;
  SkObj_ItemFactory::deletePressItems(view);
  SkObj_ItemFactory::deleteCrossItems(view);
  QList<QGraphicsItem*> made;
  buildArrows(made);
  for (QGraphicsItem* item : made)
    if (auto* sketchItem = dynamic_cast<SkObj_Item*>(item)) {
      sketchItem->updatePoints();
      sketchItem->show();
    }
}

void SK2D_PressureViewBldr::buildArrows(QList<QGraphicsItem*>& made) const
{
  NearestRounding nearest;
  const PressDescr description = shownDescription();
  if (description.isNull() || !description.compartment || description.loadingCond >= SM_Tech::lco_None ||
      description.loadCase >= SM_Tech::lca_None)
    return;
  for (SM_Tech_Panel* panel : getProfilon()->getPanelList()) {
    if (!panel->hasEpps())
      continue;
    for (SM_Tech_Epp* epp : panel->getEppList()) {
      for (SM_Tech_Strake* strake : epp->strakeList()) {
        const SM_Tech_LoadResults_P* pressures = pressuresOf(*epp, *strake, description);
        if (!pressures)
          continue;
        // The compartment presses from the left or from the right of the
        // plating's direction; the arrow points across the plating.
        const bool fromLeft = pressures->myLeft.myOrigin.mypSrcPrinc == description.compartment;
        const bool fromRight = pressures->myRight.myOrigin.mypSrcPrinc == description.compartment;
        if (!fromLeft && !fromRight)
          continue;
        const SM_Tech_OneSidePressures& own = fromLeft ? pressures->myLeft : pressures->myRight;
        const SM_Tech_OneSidePressures& other = fromLeft ? pressures->myRight : pressures->myLeft;
        double p = partOf(own, description.pressureType);
        if (description.net)
          p -= partOf(other, description.pressureType);
        const SM_GeomYZ_Point& at = epp->calcPoint(strake);
        const double across = epp->angleAtPoint(at) * 180.0 / SM_GeomYZ::Pi + (fromLeft ? 0.0 : 180.0);
        const double length = p * description.arrowScale * ArrowMetresPerKiloPascal;
        if (SkObj_Item* item = SkObj_ItemFactory::createItem(view, arrowPath(*epp, *strake), at.Y(), at.Z(), length, across, description))
          made.append(item);
      }
    }
  }
}
