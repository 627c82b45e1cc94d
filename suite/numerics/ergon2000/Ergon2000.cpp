/*
 * Checks the input of an ultimate strength run and, if it is within limits, carries the run
 * through. The check keeps the first fault as text; the entry point turns it into a message and
 * failed statuses, and a caller can ask for the same text without starting a run. Accepted input
 * becomes a table of elements, then a set of curves built on that table, and the procedure works
 * with both to fill the result. The curvature of a fixed moment is worked out apart from this and
 * guards its own lookups, because it does not call the check.
 */
#include "Ergon2000.h"

#include "ErgonCurves.h"
#include "ErgonElements.h"
#include "ErgonProcedure.h"
#include "ErgonTrace.h"
#include "NumText.h"

#include <cmath>
#include <optional>
#include <set>
#include <sstream>
#include <string>

namespace Ergon2000 {
namespace {
// The first fault of the records, worded with the field and its index.
class InputCheck
{
public:
  // Once set it stays, as each check below leaves an earlier fault alone, so the order of the
  // calls decides which fault is reported.
  std::optional<std::string> fault;

  void range(const std::string& field, long value, long low, long high)
  {
    if (fault || (value >= low && value <= high))
      return;
    std::ostringstream text;
    text << field << " = " << value << " is outside " << low << ".." << high;
    fault = text.str();
  }
  void positive(int number, float value)
  {
    // Passing needs value > 0 to be true, so a NaN, for which the comparison is false, is reported
    // as well.
    if (fault || value > 0.0f)
      return;
    std::ostringstream text;
    text << "SectionValues(" << number << ") = " << value << " is not above 0";
    fault = text.str();
  }
  void fail(const std::string& text)
  {
    if (!fault)
      fault = text;
  }
};

// Names a field by its 1-based number: list Plates, k = 3 and field MaterialCode give
// Plates(3).MaterialCode, the entry at index 2.
std::string indexed(const char* list, int k, const char* field)
{
  std::string name = list;
  name += '(';
  name += std::to_string(k);
  name += ").";
  name += field;
  return name;
}

std::optional<std::string> checkInput(const TY_UltSection& section, const TY_UltOptions& options)
{
  InputCheck check;
  check.range("Solution", options.Solution, 1, 6);
  check.range("MomentOption", options.MomentOption, 1, 6);
  check.range("PlateCount", section.PlateCount, 0, MaxPlates);
  check.range("StiffenerCount", section.StiffenerCount, 0, MaxStiffeners);
  // The counts must be within their limits before they serve below as list lengths and as the
  // upper ends of the link ranges.
  if (check.fault)
    return check.fault;
  const int plates = section.PlateCount, stiffeners = section.StiffenerCount;
  if (static_cast<int>(section.Plates.size()) < plates)
    check.fail("Plates holds " + std::to_string(section.Plates.size()) + " records, fewer than PlateCount = " + std::to_string(plates));
  if (static_cast<int>(section.Stiffeners.size()) < stiffeners)
    check.fail("Stiffeners holds " + std::to_string(section.Stiffeners.size()) + " records, fewer than StiffenerCount = " +
               std::to_string(stiffeners));
  if (plates + stiffeners == 0)
    check.fail("the section has no elements: PlateCount and StiffenerCount are 0");
  // Stops before the loops, which index the lists up to their counts and would read past the end
  // of a shorter list.
  if (check.fault)
    return check.fault;
  std::set<int> materials;
  for (int i = 1; i <= plates; ++i) {
    const TY_UltPlate& p = section.Plates[i - 1];
    check.range(indexed("Plates", i, "MaterialCode"), p.MaterialCode, 1, MaterialCount);
    check.range(indexed("Plates", i, "Stiffener1"), p.Stiffener1, 0, stiffeners);
    check.range(indexed("Plates", i, "Stiffener2"), p.Stiffener2, 0, stiffeners);
    // The loop goes on after a fault, so a bad code must be kept out of the set: code 8 would make
    // the modulus lookup below read index 30 of an array of 30.
    if (p.MaterialCode >= 1 && p.MaterialCode <= MaterialCount)
      materials.insert(p.MaterialCode);
  }
  for (int j = 1; j <= stiffeners; ++j) {
    const TY_UltStiffener& s = section.Stiffeners[j - 1];
    check.range(indexed("Stiffeners", j, "MaterialCode"), s.MaterialCode, 1, MaterialCount);
    check.range(indexed("Stiffeners", j, "Plate1"), s.Plate1, 0, plates);
    check.range(indexed("Stiffeners", j, "Plate2"), s.Plate2, 0, plates);
    if (s.MaterialCode >= 1 && s.MaterialCode <= MaterialCount)
      materials.insert(s.MaterialCode);
  }
  // Divisors of every computation: the inertia that scales the yield
  // curvature, and the yield stress and modulus of each material in use.
  check.positive(1, section.SectionValues[0]);
  for (int m : materials) {
    // Material 2 has its yield stress in value 19, at index 18, and its modulus in value 25, at
    // index 24. Values of materials that no element uses are not checked and may stay 0.
    check.positive(17 + m, section.SectionValues[17 + m - 1]);
    check.positive(23 + m, section.SectionValues[23 + m - 1]);
  }
  return check.fault;
}
} // namespace

float getergon2000version() { return 0.003f; }

double fixedMomentCurvature(const TY_UltSection& section, const TY_UltOptions& options)
{
  // Element 1's material; none for a section the computation refuses.
  int material = 0;
  if (section.PlateCount > 0 && !section.Plates.empty())
    material = section.Plates[0].MaterialCode;
  else if (section.StiffenerCount > 0 && !section.Stiffeners.empty())
    material = section.Stiffeners[0].MaterialCode;
  if (material < 1 || material > MaterialCount)
    return 0.0;
  const double young = section.SectionValues[23 + material - 1];
  double inertia = 0.0;
  // Options 3 to 6 leave the inertia at 0, and the test of the stiffness below then returns 0
  // instead of dividing by it.
  if (options.MomentOption == 1)
    inertia = section.SectionValues[0];
  else if (options.MomentOption == 2)
    inertia = section.SectionValues[1];
  // Ratio in N.mm over E in N/mm2 times I in mm4: a curvature in 1/mm.
  const double stiffness = young * inertia;
  // The sign of Ratio is dropped. With E = 200000 and I = 1e12 the stiffness is 2e17, so a Ratio
  // of -2e11 gives 1e-6 per mm.
  return stiffness > 0.0 ? std::fabs(double(options.Ratio)) / stiffness : 0.0;
}

std::optional<std::string> InputFault(const TY_UltSection& section, const TY_UltOptions& options)
{
  return checkInput(section, options);
}

void ergon2000(const TY_UltSection& section, TY_UltResult& result, const TY_UltOptions& options)
{
  if (const auto fault = InputFault(section, options)) {
    std::string text = "ERGON2000 - ergon2000: ";
    text += *fault;
    NumUtil::MESSAGEWIN(text);
    setAllStatuses(result, 2);
    return;
  }
  ErgonTrace trace;
  ElementTable elements = buildElements(section, (options.NetScantling & 1) != 0);
  setElementProperties(elements, section.SectionValues);
  writeElementListing(trace, elements);
  // The curve set works out its slendernesses once, on construction, from the yield stress and
  // modulus of each element, so the table must have its properties by then.
  CurveSet curves(elements);
  UltProcedure procedure(elements, curves, section, options, trace);
  procedure.run(result);
}
} // namespace Ergon2000
