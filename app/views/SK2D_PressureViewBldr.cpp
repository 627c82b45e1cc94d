/*
 * Draws the pressure of one chosen load situation as arrows on top of a disabled drawing of the
 * section. An action is decoded into a description, which is stored; the old arrows are removed,
 * the pressures at the calculation points are collected, and their range sets the length of each
 * arrow. The arrow scale is applied afterwards to the arrows found in the view, so the slider can
 * change it without new pressures. Nothing is drawn until both the view has items and a section is
 * present.
 */
#include "SK2D_PressureViewBldr.h"

#include "ActMan_Action.h"
#include "ActMan_Uri.h"
#include "EppPressDescr.h"
#include "GuiTextException.h"
#include "ML_Tracklog.h"
#include "NearestRounding.h"
#include "SK2D_View.h"
#include "SM_GeomYZ.h"
#include "SM_Tech_Epp.h"
#include "SM_Tech_EppResults.h"
#include "SM_Tech_Section.h"
#include "SM_Tech_Strake.h"
#include "SkObj_Arrow.h"
#include "SkObj_Item.h"
#include "SkObj_ItemFactory.h"
#include "TextException.h"
#include "WSP_CP_PressureData.h"
#include "__mlException.h"

#include <QGraphicsScene>
#include <algorithm>
#include <cmath>

namespace {
// Whether the calculation has stored the pressures of the point: a section
// imported but not yet calculated has none, and shows no arrows.
bool hasPressures(const SM_Tech_EppCalcPoint& point, const PressDescr& description)
{
  // The lookup is made only to see whether it throws; its result is dropped. Other exception types
  // than TextException pass through to the caller.
  try {
    point.epp()->results()->PressureLoadsIntact_yielding_vect(point.strake(), description.loadCase, description.loadingCond);
    return true;
  } catch (const TextException&) {
    return false;
  }
}
} // namespace

SK2D_PressureViewBldr::SK2D_PressureViewBldr(ShipData shipData) : SK2D_SectionViewBldr(Panels, std::move(shipData)) {}

// Both paths go into the result, so one plate panel lying on two strakes yields two different
// arrow paths.
std::string SK2D_PressureViewBldr::arrowPath(const SM_Tech_Epp& epp, const SM_Tech_Strake& strake)
{
  return ActMan_Uri::toPath(epp) + "?strake&eq;" + ActMan_Uri::toPath(strake);
}

QList<QGraphicsItem*> SK2D_PressureViewBldr::buildItems()
{
  // The plate panels and longitudinals, all disabled: no colour map paints
  // this view. The arrows come with the first pressure chosen.
  SM_Tech_Section* section = getProfilon();
  if (!section || !view)
    return {};
  buildFrame();
  QList<QGraphicsItem*> made = objectItems(*section, Epps, false);
  // objectItems leaves the plate panels enabled and disables only the longitudinals, so the whole
  // list is switched off here.
  for (QGraphicsItem* item : made)
    item->setEnabled(false);
  return made;
}

double arrowLengthFactor(double min, double max, double value)
{
  if (value < min || value > max)
    throw GuiTextException("Pressure value not in the expected range!");
  const double eps = SM_GeomYZ::Confusion_Epsilon;
  // Tested before the equal-range case, so that a section where every pressure is zero gets 0 and
  // not 0.9.
  if (std::fabs(value) < eps)
    return 0.0;
  if (std::fabs(max - min) < eps)
    return value > 0.0 ? 0.9 : -0.9;
  // Not zero here, because the value lies in the range and is itself at least eps in size. With
  // min -20 and max 40, the value 40 gives 1.8 and -20 gives -(1.5 * 20 / 40 + 0.3) = -1.05. The
  // 0.3 keeps small pressures visible.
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
    // The slider's query is a full description too, but only its scale is taken over, so the
    // stored pressure choice stays. With no pressure chosen yet, the scale is not stored.
    if (segments[1] == "ARROW_SLIDER") {
      // Only the arrows' lengths change; no pressure is evaluated again.
      if (!myDescription.isNull())
        myDescription.arrowScale = chosen->arrowScale;
      rescaleArrows(chosen->arrowScale);
      return;
    }
    setDescription(*chosen);
  } catch (const ML::__mlException<ML::__mlError>& error) {
    ML_Tracklog::GetInstance()->AppendError(error.text().c_str(), false);
  }
}

void SK2D_PressureViewBldr::setDescription(const PressDescr& description)
{
  // Stored before the check, so description() reports the choice even when there is nothing to
  // draw on yet.
  myDescription = description;
  if (!view || view->items().isEmpty() || !getProfilon())
    return;
  for (QGraphicsItem* item : createPressArrows(description))
    if (auto* sketchItem = dynamic_cast<SkObj_Item*>(item)) {
      sketchItem->updatePoints();
      sketchItem->show();
    }
  // Comes after creation because it looks for the arrows among the view's items.
  rescaleArrows(description.arrowScale);
}

void SK2D_PressureViewBldr::deletePressArrows()
{
  SkObj_ItemFactory::deletePressItems(view);
  SkObj_ItemFactory::deleteCrossItems(view);
}

QRectF SK2D_PressureViewBldr::rescaleArrows(double factor)
{
  QRectF changed;
  if (!view)
    return changed;
  for (QGraphicsItem* item : view->items()) {
    auto* arrow = dynamic_cast<SkObj_PressArrow*>(item);
    if (arrow == nullptr || factor <= 0.0)
      continue;
    // The points must be recomputed with the new factor before the bounding rectangle is read, or
    // the area returned would be that of the old shape.
    arrow->setScaleFactor(factor);
    arrow->updatePoints();
    changed |= arrow->sceneBoundingRect();
  }
  if (!changed.isEmpty())
    view->update(changed);
  return changed;
}

QList<QGraphicsItem*> SK2D_PressureViewBldr::createPressArrows(const PressDescr& description)
{
  QList<QGraphicsItem*> made;
  if (!getProfilon() || !view)
    return made;
  NearestRounding nearest;
  const SM_Tech_EppCalcPointAccumulator accumulator(getProfilon(), -SM_GeomYZ::Inf, SM_GeomYZ::Inf, -SM_GeomYZ::Inf, SM_GeomYZ::Inf);
  // Done before any of the checks that follow, so a throw or an unusable description leaves no
  // arrows of the previous pressure behind.
  deletePressArrows();
  if (accumulator.calcPointList().empty())
    throw GuiTextException("No calc. point selected!");
  if (description.isNull() || !description.compartment || description.loadCase < 0 || description.loadCase >= SM_Tech::lca_None ||
      description.loadingCond < 0 || description.loadingCond >= SM_Tech::lco_None)
    return made;
  // The pressure at every calculation point first, for their range.
  struct Point
  {
    const SM_Tech_EppCalcPoint* at;
    double pressure;
  };
  // Two passes are needed, because an arrow's length depends on the lowest and highest pressure of
  // all points. Each entry points at an element of the accumulator's list, which must outlive this
  // vector.
  std::vector<Point> points;
  for (const SM_Tech_EppCalcPoint& point : accumulator.calcPointList()) {
    if (!point.point() || !point.epp() || !point.strake() || !hasPressures(point, description))
      continue;
    const EppPressDescr pressures(point.epp(), EppPressDescr::LoadCases, EppPressDescr::LoadingConds);
    points.push_back({&point, pressures.valueFor(description.compartment, point.strake(), description.loadCase, description.loadingCond,
                                                 description.pressureType, description.net)});
  }
  // minmax_element returns the end iterator for an empty range, which must not be dereferenced
  // below.
  if (points.empty())
    return made;
  const auto [low, high] =
      std::minmax_element(points.begin(), points.end(), [](const Point& a, const Point& b) { return a.pressure < b.pressure; });
  const double min = low->pressure, max = high->pressure;
  for (const Point& point : points) {
    // A compartment on neither side of the panel puts no pressure on it:
    // its point gets a cross.
    const EppPressDescr pressures(point.at->epp(), EppPressDescr::LoadCases, EppPressDescr::LoadingConds);
    const double angle = pressures.angleFor(description.compartment, point.at->strake(), description.loadCase, description.loadingCond);
    const double length = arrowLengthFactor(min, max, point.pressure) * ArrowMetresPerFactor;
    const SM_GeomYZ_Point& at = *point.at->point();
    if (SkObj_Item* item = SkObj_ItemFactory::createItem(view, arrowPath(*point.at->epp(), *point.at->strake()), at.Y(), at.Z(), length,
                                                         angle, description))
      made.append(item);
  }
  return made;
}
