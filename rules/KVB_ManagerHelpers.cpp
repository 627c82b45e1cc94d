/*
 * Asks the stiffener for its compartment and, when that throws a TextException, throws one in its
 * place that gives the profile's position in metres and its panel.
 */
#include "KVB_ManagerHelpers.h"

#include "NearestRounding.h"
#include "SM_Tech_Compartment.h"
#include "SM_Tech_LongStiffener.h"
#include "SM_Tech_Panel.h"
#include "TextException.h"

#include <cstdio>

namespace KVB_ManagerHelpers {

namespace {
std::string metres(double value)
{
  NearestRounding nearest;
  char text[64];
  std::snprintf(text, sizeof text, "%.3f", value);
  return text;
}

} // namespace

SM_Tech_Compartment* compartmentOf(const SM_Tech_LongStiffener& stiffener)
{
  try {
    return stiffener.compartmentIn();
  } catch (const TextException&) {
    const SM_GeomYZ_Point& at = stiffener.tie().point();
    // The panel's name as it reads, without the blanks of its fixed-width field.
    std::string name;
    // Leading blanks are dropped and inner runs shrink to one: '  DECK   2  ' becomes 'DECK 2 ',
    // with one blank left to trim.
    for (char c : stiffener.panel() != nullptr ? stiffener.panel()->getName() : std::string())
      if (c != ' ' || (!name.empty() && name.back() != ' '))
        name += c;
    // For an empty name npos + 1 wraps to 0, so the erase is still valid.
    name.erase(name.find_last_not_of(' ') + 1);
    const std::string panel = name.empty() ? std::string() : " on panel '" + name + "'";
    throw TextException("its profile (at Y = " + metres(at.Y()) + " m, Z = " + metres(at.Z()) + " m" + panel +
                        ") lies in no compartment; check the compartments on either side of the panel there, or the side "
                        "and angle of the stiffener's profile");
  }
}

} // namespace KVB_ManagerHelpers
