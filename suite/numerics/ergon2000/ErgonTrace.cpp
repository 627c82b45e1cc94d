/*
 * Opens the trace stream and prints the element table through it. Both constructors end in the one
 * that truncates the file and sets the number format, so a new trace discards what the path held.
 * The listing sends each row through the trace's line template, which returns at once when the
 * stream has failed, so the listing needs no check of its own.
 */
#include "ErgonTrace.h"

#include "SafeFile.h"

#include <string>

namespace Ergon2000 {
// The path can be computed before any member exists because tracePath is static.
ErgonTrace::ErgonTrace() : ErgonTrace(tracePath()) {}

ErgonTrace::ErgonTrace(const std::string& path) : path_(path)
{
  out_.open(path_, std::ios::out | std::ios::trunc);
  // Seven significant digits, not decimals: 1234567.8 prints as 1234568, and 5.0e8 as 5e+08.
  out_.precision(7);
}

std::string ErgonTrace::tracePath()
{
  // The user's own folder: the fixed name is neither another user's file
  // nor readable by another user.
  std::string path = SafeFile::privateTempFolder();
  // No separator is added, so the folder string must already end in one.
  path += "33";
  return path;
}

// Floats arrive here widened to double; line() holds the rounding mode during the call.
void ErgonTrace::write(double value) { out_ << value; }

void writeElementListing(ErgonTrace& trace, const ElementTable& elements)
{
  // Numbers are printed from one, so element 1 is elements[0].
  for (int k = 1; k <= static_cast<int>(elements.size()); ++k) {
    const UltElement& e = elements[k - 1];
    trace.line(std::string(40, '-'));
    trace.line("Element no   :", k);
    trace.line("Type         :", elementTypeName(e.type));
    trace.line("Region       :", e.region);
    trace.line("Pressure     :", 0);
    trace.line("Material Code   :", e.materialCode);
    trace.line("Young_modulus:", e.youngModulus);
    trace.line("yield_stress  :", e.yieldStress);
    trace.line("stress       :", e.stress);
    trace.line("Area         :", e.area);
    trace.line("Centre       :", e.y, e.z);
    trace.line("Span         :", e.span);
    trace.line("Associated elements", e.link1, e.link2);
    trace.line("Failure mode: ", failureModeName(e.failureMode));
    // An element that is neither stiffener nor plate gets only the common rows above.
    if (e.isStiffener()) {
      trace.line("S coordinate:", e.footS);
      trace.line("Stiffener, points       :", e.footY, e.footZ);
      trace.line("Type_s       :", e.kind);
      trace.line("web_height  :", e.webHeight);
      trace.line("web_thicknes:", e.webThickness);
      trace.line("flange bread:", e.flangeBreadth);
      trace.line("flange thick:", e.flangeThickness);
      trace.line("Area               :", e.area);
      trace.line("Area of coop plates:", e.cooperatingPlateArea);
      trace.line("Iy                 :", e.inertiaY);
      trace.line("Iz                 :", e.inertiaZ);
    } else if (e.isPlate()) {
      trace.line("Plate, points       :", e.y1, e.z1, e.y2, e.z2);
      trace.line("Plate, coordinates s:", e.s1, e.s2);
      trace.line("Stiffening system   :", e.stiffening, stiffeningName(e.stiffening));
      trace.line("Breadth_p          :", e.breadth);
      trace.line("Breadth_effective_p:", e.breadthEffective);
      trace.line("Thickness_p:", e.thickness);
      if (e.curved) {
        trace.line("Plate curved_p, radius", e.radius);
        trace.line("Plate curved_p, centre coordinates", e.centreY, e.centreZ);
        trace.line("Plate curved_p, limit points", e.limitY1, e.limitZ1, e.limitS1, e.limitY2, e.limitZ2, e.limitS2);
      }
    }
  }
}
} // namespace Ergon2000
