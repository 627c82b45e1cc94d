#pragma once
// The pressure chosen on the pressure control panel: compartment, loading
// condition (0 to 3), load case (0 to 11), pressure type (0 static, 1
// dynamic, 2 total), arrow scale and the differential flag (1 subtract the
// sea's pressure, 0 not, -1 not applicable). The panel publishes it as the
// query of its actions; the pressure view reads it back.

#include <optional>
#include <string>

class SM_Tech_Compartment;
class PressDescr;

class WSP_CP_PressureData
{
public:
  WSP_CP_PressureData() = default;
  WSP_CP_PressureData(const WSP_CP_PressureData&) = default;
  WSP_CP_PressureData& operator=(const WSP_CP_PressureData&) = default;
  virtual ~WSP_CP_PressureData() = default;

  // Every field unset.
  bool isNull() const;
  // "myCompartment=<path>;myLCO=<n>;myLCA=<n>;myPressType=<n>;
  // myScaleFactor=<x>;myIsDifferential=<n>;", the scale with at most six
  // significant digits.
  std::string toQuery() const;

  SM_Tech_Compartment* compartment = nullptr;
  int loadingCond = -1;
  int loadCase = -1;
  int pressureType = -1;
  double arrowScale = 0.0;
  int differential = -1;
};

// The pressure description of a query of six pairs (taken by position), or
// nothing when the query does not hold six pairs or names a loading
// condition, load case or pressure type out of range: the pressure records
// are indexed by them. The compartment's path with the id 0 names the
// section's sea and air; another path that names no compartment throws
// ML::__mlException<ML::__mlError> "Unexpected null compartment found".
std::optional<PressDescr> pressureDescriptionOf(const std::string& query);
