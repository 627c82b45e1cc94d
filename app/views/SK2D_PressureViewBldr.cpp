#include "SK2D_PressureViewBldr.h"

#include "ActMan_Action.h"
#include "ActMan_Uri.h"
#include "ML_Tracklog.h"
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
#include "WSP_CP_PressureData.h"
#include "__mlException.h"

#include <QGraphicsScene>
#include <algorithm>
#include <cmath>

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

double arrowLengthFactor(double min, double max, double value)
{
  if (value < min || value > max)
    throw QString("Pressure value not in the expected range!");
  const double eps = SM_GeomYZ::Confusion_Epsilon;
  if (std::fabs(value) < eps)
    return 0.0;
  if (std::fabs(max - min) < eps)
    return value > 0.0 ? 0.9 : -0.9;
  const double m = std::max(std::fabs(min), std::fabs(max));
  const double factor = 1.5 * std::fabs(value) / m + 0.3;
  return value < 0.0 ? -factor : factor;
}

void SK2D_PressureViewBldr::decodeAction(const ActMan_Action& action)
{
  const std::vector<std::string> segments = ActMan_Uri::pathVector(action.path());
  if (segments.size() < 2)
    return;
  try {
    const std::optional<PressDescr> chosen = pressureDescriptionOf(action.query());
    if (!chosen)
      return;
    if (segments[1] == "ARROW_SLIDER" && !myDescription.isNull()) {
      // Only the scale changes.
      PressDescr rescaled = myDescription;
      rescaled.arrowScale = chosen->arrowScale;
      setDescription(rescaled);
      return;
    }
    setDescription(*chosen);
  } catch (const ML::__mlException<ML::__mlError>& error) {
    ML_Tracklog::GetInstance()->AppendError(error.text().c_str(), false);
  }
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
  // The pressure at every calculation point first, for their range.
  struct Arrow
  {
    std::string path;
    SM_GeomYZ_Point at;
    double across;
    double pressure;
  };
  std::vector<Arrow> arrows;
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
        // The differential pressure of a ballast tank against the sea.
        const SM_Tech_Compartment* otherSide = other.myOrigin.mypSrcPrinc;
        if (description.net && description.compartment->containsBallast() && otherSide != nullptr && otherSide->isSeaAndAir())
          p -= partOf(other, description.pressureType);
        const SM_GeomYZ_Point& at = epp->calcPoint(strake);
        const double across = epp->angleAtPoint(at) * 180.0 / SM_GeomYZ::Pi + (fromLeft ? 0.0 : 180.0);
        arrows.push_back({arrowPath(*epp, *strake), at, across, p});
      }
    }
  }
  if (arrows.empty())
    return;
  const auto [low, high] =
      std::minmax_element(arrows.begin(), arrows.end(), [](const Arrow& a, const Arrow& b) { return a.pressure < b.pressure; });
  const double min = low->pressure, max = high->pressure;
  for (const Arrow& arrow : arrows) {
    const double length = arrowLengthFactor(min, max, arrow.pressure) * description.arrowScale * ArrowMetresPerFactor;
    if (SkObj_Item* item = SkObj_ItemFactory::createItem(view, arrow.path, arrow.at.Y(), arrow.at.Z(), length, arrow.across, description))
      made.append(item);
  }
}
