#pragma once
// The compartments of a section item as the rules application's import reads
// them, for the tests that hold the suite's figures against the import's.

#include "AsyncExceptionEnabler.h"
#include "Filter_KE2.h"
#include "HandFigures.h"
#include "ML_Tracklog.h"
#include "SM.h"
#include "SM_GeomYZ_Point.h"
#include "SM_Tech_Compartment.h"
#include "SM_Tech_Section.h"
#include "SM_Tech_Ship.h"

#include <cstdint>
#include <map>
#include <string>

// Area and centre of each compartment of item n, by name; the model is
// emptied before and after, so the test's own state is left as it was.
inline std::map<std::string, HandFigures::Figure> importedCompartments(const std::string& path, int n)
{
  SM::clean();
  ML_Tracklog::ReleaseInstance();
  std::map<std::string, HandFigures::Figure> compartments;
  {
    SM_Tech_Ship ship;
    AsyncExceptionEnabler traps;
    Filter_KE2 filter(path, &ship);
    filter.Load(std::uint32_t(n));
    for (SM_Tech_Compartment* compartment : ship.getSectionList().front()->getCompartmentList()) {
      const SM_GeomYZ_Point centre = compartment->getCentroid();
      // The import keeps the line's end with the name.
      std::string name = compartment->getName();
      name.erase(name.find_last_not_of(" \t\r\n") + 1);
      compartments[name] = {compartment->getArea(), centre.Y(), centre.Z()};
    }
  }
  SM::clean();
  ML_Tracklog::ReleaseInstance();
  return compartments;
}
