/*
 * Turns the keyword lines of an ultimate input into the section and option records that the Ergon
 * 2000 run takes. The main loop picks a reader by keyword; each reader wraps the current line in a
 * Fields object, which checks the number of values and then hands them out from left to right. The
 * order of the assignments in a reader is therefore the order of the values in the text. Plates
 * and stiffeners are appended in the order given, and their counts are set once all lines are
 * read.
 */
#include "CheckUltimateInput.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

namespace HullNumCheck {
namespace {
using namespace Ergon2000;

// The words of a line after its keyword, read in order.
class Fields
{
public:
  // The count is checked before any value is read, so a line with too few or too many values is
  // reported as such and not as a fault of one field.
  Fields(const InputLines& lines, std::size_t count) : lines_(lines) { lines.expectValues(count); }

  float real(std::string_view field) { return lines_.single(next_++, field); }
  std::int16_t whole(std::string_view field) { return lines_.integer16(next_++, field); }
  std::int32_t whole32(std::string_view field)
  {
    // long can be wider than 32 bits, so the range is tested before the cast, which could
    // otherwise change the value silently.
    const long value = lines_.integer(next_++, field);
    if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max())
      lines_.fail(std::string(field) + " " + std::to_string(value) + " is too large");
    return static_cast<std::int32_t>(value);
  }
  // 1 (yes) or 0 (no), held as the records' Boolean -1 or 0.
  std::int16_t boolean(std::string_view field)
  {
    // Yes becomes -1, whose bits are all set, so it passes a test for nonzero as well as a test of
    // the lowest bit.
    const long value = lines_.integer(next_++, field);
    if (value != 0 && value != 1)
      lines_.fail(std::string(field) + " must be 0 or 1");
    return value == 1 ? -1 : 0;
  }

private:
  // A reference to the reader itself, not a copy of the line: a Fields object must be used up
  // before lines.next() is called.
  const InputLines& lines_;
  // Word 0 is the keyword, so the values start at 1. Each read moves on by one word; reordering
  // two reads would swap their values without an error whenever both words parse.
  std::size_t next_ = 1;
};

void readOptions(const InputLines& lines, TY_UltOptions& o)
{
  Fields f(lines, 4);
  o.Solution = f.whole32("solution");
  o.MomentOption = f.whole32("moment option");
  o.Ratio = f.real("ratio");
  o.NetScantling = f.boolean("net scantling");
}

TY_UltPlate readPlate(const InputLines& lines)
{
  // The arc data are not on this line. They keep the record's initial values unless a "curve" line
  // follows.
  Fields f(lines, 17);
  TY_UltPlate p;
  p.MaterialCode = f.whole("material");
  p.Area = f.real("area");
  p.Stiffener1 = f.whole("stiffener 1");
  p.Stiffener2 = f.whole("stiffener 2");
  p.Span = f.real("span");
  p.Y1 = f.real("y1");
  p.Z1 = f.real("z1");
  p.S1 = f.real("s1");
  p.Y2 = f.real("y2");
  p.Z2 = f.real("z2");
  p.S2 = f.real("s2");
  p.ThicknessGross = f.real("gross thickness");
  p.ThicknessNet = f.real("net thickness");
  p.Breadth = f.real("breadth");
  p.Transverse = f.boolean("transverse");
  p.CarriedStiffenerArea = f.real("carried stiffener area");
  p.MirrorCode = f.whole32("mirror code");
  return p;
}

void readCurve(const InputLines& lines, TY_UltPlate& p)
{
  Fields f(lines, 9);
  // The presence of the line is what marks the plate as curved; there is no yes/no value for it in
  // the text.
  p.Curved = -1;
  p.Radius = f.real("radius");
  p.CentreY = f.real("centre y");
  p.CentreZ = f.real("centre z");
  p.LimitY1 = f.real("limit y1");
  p.LimitZ1 = f.real("limit z1");
  p.LimitS1 = f.real("limit s1");
  p.LimitY2 = f.real("limit y2");
  p.LimitZ2 = f.real("limit z2");
  p.LimitS2 = f.real("limit s2");
}

TY_UltStiffener readStiffener(const InputLines& lines)
{
  Fields f(lines, 20);
  TY_UltStiffener s;
  s.MaterialCode = f.whole("material");
  s.CentroidY = f.real("centroid y");
  s.CentroidZ = f.real("centroid z");
  s.Area = f.real("area");
  s.Plate1 = f.whole("plate 1");
  s.Plate2 = f.whole("plate 2");
  s.Span = f.real("span");
  s.FootY = f.real("foot y");
  s.FootZ = f.real("foot z");
  s.FootS = f.real("foot s");
  s.ProfileType = f.whole("profile type");
  s.WebHeight = f.real("web height");
  s.WebThicknessGross = f.real("gross web thickness");
  s.WebThicknessNet = f.real("net web thickness");
  s.FlangeBreadth = f.real("flange breadth");
  s.FlangeThicknessGross = f.real("gross flange thickness");
  s.FlangeThicknessNet = f.real("net flange thickness");
  s.InertiaY = f.real("inertia y");
  s.InertiaZ = f.real("inertia z");
  s.MirrorCode = f.whole32("mirror code");
  return s;
}
} // namespace

UltimateInput readUltimateInput(InputLines& lines)
{
  UltimateInput input;
  TY_UltSection& s = input.section;
  // Set before the loop so that a text without a "mirror" line describes a whole section.
  s.MirrorHalf = 0;
  bool lastWasPlate = false;
  // The lines may come in any order except that "curve" needs its plate just before it. A repeated
  // "options" or "mirror" line replaces the earlier one. A text without lines leaves the loop at
  // once with no elements.
  for (; !lines.atEnd(); lines.next()) {
    const std::string& keyword = lines.keyword();
    const bool plate = keyword == "plate";
    if (keyword == "options") {
      readOptions(lines, input.options);
    } else if (keyword == "mirror") {
      s.MirrorHalf = Fields(lines, 1).boolean("mirror");
    } else if (keyword == "value") {
      Fields f(lines, 2);
      const long n = f.whole("value number");
      if (n < 1 || n > 30)
        lines.fail("value number " + std::to_string(n) + " is outside 1..30");
      // Value numbers count from 1 and the array from 0, so value 18 is stored at index 17. That
      // is also the yield stress of material 1, and the later of two such lines wins.
      s.SectionValues[n - 1] = f.real("value");
    } else if (keyword == "material") {
      Fields f(lines, 3);
      const long m = f.whole("material");
      if (m < 1 || m > MaterialCount)
        lines.fail("material " + std::to_string(m) + " is outside 1..6");
      // Yield stresses fill indices 17 to 22 and Young's moduli 23 to 28. Material 2, for example,
      // sets 18 and 24, the same places as value numbers 19 and 25.
      s.SectionValues[17 + m - 1] = f.real("yield stress");
      s.SectionValues[23 + m - 1] = f.real("Young's modulus");
    } else if (plate) {
      s.Plates.push_back(readPlate(lines));
    } else if (keyword == "curve") {
      // This also guards back() against an empty plate list, and refuses a second "curve" for the
      // same plate, since the first one has cleared lastWasPlate.
      if (!lastWasPlate)
        lines.fail("\"curve\" must follow the plate it bends");
      readCurve(lines, s.Plates.back());
    } else if (keyword == "stiffener") {
      s.Stiffeners.push_back(readStiffener(lines));
    } else {
      lines.fail("\"" + keyword + "\" is not a line of an ultimate input (options, mirror, value, material, plate, curve, stiffener)");
    }
    lastWasPlate = plate;
  }
  // The counts are those of the lines; the library refuses more than it
  // takes, naming the count.
  if (s.Plates.size() > 32767 || s.Stiffeners.size() > 32767)
    lines.fail("more elements than a section record can count");
  // The limit of 32767 tested above is the largest 16-bit count, so neither cast can change the
  // number.
  s.PlateCount = static_cast<std::int16_t>(s.Plates.size());
  s.StiffenerCount = static_cast<std::int16_t>(s.Stiffeners.size());
  return input;
}
} // namespace HullNumCheck
