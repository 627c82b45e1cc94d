#pragma once
// The pressure view: the panels with, for one pressure, an arrow at the
// calculation point of every plate panel on every strake where the chosen
// compartment presses on the plating, and a cross where that pressure is
// zero. An arrow's tip lies on the point and its tail in the compartment;
// its length is the pressure times the description's arrow scale, at
// ArrowMetresPerKiloPascal. Nothing is drawn before a calculation has
// stored its pressures.

#include "PressDescr.h"
#include "SK2D_SectionViewBldr.h"

class SM_Tech_Epp;
class SM_Tech_Strake;

class SK2D_PressureViewBldr : public SK2D_SectionViewBldr
{
public:
  // Arrow length (m) of 1 kN/m2 at arrow scale 1: 100 kN/m2 is drawn 1 m long.
  static constexpr double ArrowMetresPerKiloPascal = 0.01;

  explicit SK2D_PressureViewBldr(ShipData shipData = {});

  QList<QGraphicsItem*> buildItems() override;

  // The pressure to draw; on a built view the arrows are replaced at once.
  void setDescription(const PressDescr& description);
  const PressDescr& description() const { return myDescription; }
  // The description drawn: the one set, or, while none is, the total
  // pressure of the sea in the first loading condition and load case.
  PressDescr shownDescription() const;

  // The path of the arrow of a plate panel's calculation point on a strake.
  static std::string arrowPath(const SM_Tech_Epp& epp, const SM_Tech_Strake& strake);

private:
  void buildArrows(QList<QGraphicsItem*>& made) const;

  PressDescr myDescription;
};
