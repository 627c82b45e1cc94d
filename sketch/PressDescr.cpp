/*
 * Compares two pressure descriptions field by field, the compartment by its address.
 */
#include "PressDescr.h"

bool PressDescr::operator==(const PressDescr& o) const
{
  return compartment == o.compartment && loadingCond == o.loadingCond && loadCase == o.loadCase && pressureType == o.pressureType &&
         arrowScale == o.arrowScale && net == o.net;
}
