#pragma once
// A dry uniform cargo load carried by a deck panel over a range of its
// curvilinear abscissa. Held by value by its panel and never registered, so its
// id stays 0. Defined by abscissas only, so mirroring the panel carries it over
// unchanged.

#include "SM_Tech.h"
#include "SM_Tech_Object.h"

class SM_Tech_DeckLoad : public SM_Tech_Object
{
public:
  SM_Tech_DeckLoad(double s1, double s2, SM_Tech::deckLoadType_e type, double load);

  // The same range, type and load on the mirrored panel; y is not needed.
  SM_Tech_DeckLoad mirrorByY(double y) const;

  double myStart;                     // start of the loaded range, m
  double myEnd;                       // end of the loaded range, m
  SM_Tech::deckLoadType_e myLoadType; // carried from the input, not interpreted
  double myCargoLoad;                 // dry uniform cargo on the range, kN/m2
};
