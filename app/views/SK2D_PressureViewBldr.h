#pragma once
// The pressure view: the plate panels and longitudinals (disabled: no
// colour map paints this view) with, for one pressure, an arrow at the
// calculation point of every plate panel on every strake where the chosen
// compartment presses on the plating, and a cross where the pressure is
// zero or the compartment lies on neither side. An arrow's tip lies on the point and its tail in the compartment;
// its length is its length factor (arrowLengthFactor over the range of the
// pressures drawn) in metres, times the arrow scale, which the arrow holds
// as its scale factor so that a new scale only redraws the arrows' shapes.
// No arrow is drawn before the pressure control panel's actions choose the
// pressure (decodeAction), nor before a calculation has stored the
// pressures; a section without a calculation point throws the QString
// "No calc. point selected!" once the old arrows are gone.

#include "PressDescr.h"
#include "SK2D_SectionViewBldr.h"

#include <QRectF>

class SM_Tech_Epp;
class SM_Tech_Strake;

class SK2D_PressureViewBldr : public SK2D_SectionViewBldr
{
public:
  // Arrow length (m) of the length factor 1 at arrow scale 1: the largest
  // pressure is drawn 1.8 m long.
  static constexpr double ArrowMetresPerFactor = 1.0;

  explicit SK2D_PressureViewBldr(ShipData shipData = {});

  QList<QGraphicsItem*> buildItems() override;

  // The pressure to draw; on a built view the arrows are replaced at once.
  void setDescription(const PressDescr& description);
  const PressDescr& description() const { return myDescription; }

  // The pressure control panel's actions: a query of six pairs chooses the
  // pressure; from the scale slider ("ARROW_SLIDER") only the arrow scale
  // changes. Logger errors of the decoding are logged; a query that is not a
  // whole, valid choice changes nothing.
  void decodeAction(const ActMan_Action& action) override;

  // Gives every arrow of the view the scale (a scale of 0 or less leaves
  // them alone) and returns the area they now cover, which is marked for
  // repainting.
  QRectF rescaleArrows(double factor);

  // The path of the arrow of a plate panel's calculation point on a strake.
  static std::string arrowPath(const SM_Tech_Epp& epp, const SM_Tech_Strake& strake);

private:
  // Replaces the arrows and crosses by those of the description, at scale 1.
  QList<QGraphicsItem*> createPressArrows(const PressDescr& description);
  void deletePressArrows();

  PressDescr myDescription;
};

// The signed length factor of an arrow: 0 for a pressure of (nearly) 0,
// +-0.9 when all pressures are equal, else 1.5 |value| / max(|min|, |max|)
// + 0.3 with the sign of the value. A value outside [min, max] throws the
// QString "Pressure value not in the expected range!".
double arrowLengthFactor(double min, double max, double value);
