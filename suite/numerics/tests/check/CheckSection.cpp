/*
 * Reads a thin-walled section from text, has Hvr32 analyse it and prints either its constants with
 * the unit shear flows or, for a girder, three constants. A second path compares Hvr32's constants
 * with another set for an item of a database. runSectionCheck chooses the path from the number and
 * form of the arguments. readSection needs each node before the elements that name it, and it also
 * serves the global check, which passes it one section block at a time.
 */
#include "CheckSection.h"

#include "CheckModes.h"
#include "NearestRounding.h"

#include <cmath>
#include <cstdio>
#include <stdexcept>
#include <ostream>

namespace HullNumCheck {
namespace {
// Applies to nodes and to elements separately, and keeps both counts within 16 bits. The message
// in nextNumber spells out the same number and must change with it.
constexpr int MaxCount = 700;

// One line of a table: a name, then values in columns of 16.
std::string row(std::string_view name, std::initializer_list<double> values, std::string_view unit = {})
{
  NearestRounding nearest;
  // Names are padded by characters, not bytes (², ω).
  std::string text(name);
  std::size_t characters = 0;
  // In UTF-8 the bytes after the first of a character have the form 10xxxxxx and are not counted:
  // "Iyy²" has 5 bytes but counts as 4 characters.
  for (const char ch : text)
    characters += (static_cast<unsigned char>(ch) & 0xC0) != 0x80 ? 1 : 0;
  // A name of 32 characters or more is left as it is; the test also keeps the subtraction from
  // wrapping.
  if (characters < 32)
    text.append(32 - characters, ' ');
  char field[32];
  for (const double value : values) {
    std::snprintf(field, sizeof field, " %15.7g", value);
    text += field;
  }
  if (!unit.empty()) {
    text += "  ";
    text += unit;
  }
  text += '\n';
  return text;
}

// The number of a "node" or "element" line of four values: the next one
// after the `given` before it, at most 700.
long nextNumber(const InputLines& lines, const std::string& what, std::size_t given)
{
  // Four values: the number itself and the three that the caller reads from words 2 to 4.
  lines.expectValues(4);
  const long number = lines.integer(1, what + " number");
  const std::string name = what + " " + std::to_string(number);
  // Order is checked before the limit, so a jump from 3 to 900 is reported as "4 expected", not as
  // too many.
  if (number != static_cast<long>(given) + 1)
    lines.fail(name + ": " + what + " " + std::to_string(given + 1) + " expected (" + what +
               "s are numbered 1, 2, ... in order)");
  if (number > MaxCount)
    lines.fail(name + ": at most 700 " + what + "s");
  return number;
}

// Returns 2 when the file is at fault and 1 when the library refuses the section. The heading line
// is printed before the analysis, so it appears even if the library then fails.
int runFile(const std::string& path, bool girder, std::ostream& out, std::ostream& err)
{
  Hvr32::TY_ThinWallSection section;
  try {
    InputLines lines = InputLines::fromFile(path);
    section = readSection(lines);
  } catch (const InputError& e) {
    err << e.what() << '\n';
    return 2;
  }
  out << path << ": " << (section.FullSection == 0 ? "half" : "whole") << " section, " << section.NodeCount
      << " nodes, " << section.ElementCount << " elements\n";
  if (girder) {
    Hvr32::TY_GirderDaririv result;
    // These section entries signal failure with a value other than 0.
    if (Hvr32::hvr32tgir(section, result) != 0)
      return 1;
    printGirderConstants(result, out);
    return 0;
  }
  // Sized from the element count before the call; readSection has made sure that there is at least
  // one element.
  Hvr32::UnitShearFlows flows(section.ElementCount);
  if (Hvr32::hvr32local(section, flows) != 0)
    return 1;
  // The constants behind the unit values, from the same analysis.
  Hvr32::SectionAnalysis analysis;
  // The geometry must be in place before GSTRSZ runs, as the analysis record is all it is given.
  analysis.geometry = Hvr32::geometryOfRecord(section);
  if (Hvr32::GSTRSZ(analysis) != Hvr32::SectionOk)
    return 1;
  printSectionConstants(analysis.constants, out);
  out << '\n';
  printUnitShearFlows(section, flows, out);
  return 0;
}

int runExample(const std::string& database, const std::string& itemText, std::ostream& out, std::ostream& err)
{
  int item = 0;
  try {
    std::size_t used = 0;
    // stoi stops quietly at the first character that is not a digit: for "12abc" it gives 12 with
    // used at 3, which the length test below refuses. Text without a number and values beyond int
    // make stoi itself throw, so one handler covers these cases.
    item = std::stoi(itemText, &used);
    if (used != itemText.size() || item < 1)
      throw std::invalid_argument(itemText);
  } catch (const std::exception&) {
    err << "HullNumCheck section --example: the item \"" << itemText << "\" is not a number from 1 on\n";
    return 2;
  }
  if (!exampleComparisonAvailable()) {
    err << "HullNumCheck section --example: built without the rules application's thin-walled section\n";
    return 2;
  }
  // An InputError gives status 1 here, not 2 as in runFile. Other exceptions are not caught and go
  // on to the caller.
  try {
    printExampleComparison(compareExampleSection(database, item), out);
  } catch (const InputError& e) {
    err << e.what() << '\n';
    return 1;
  }
  return 0;
}
} // namespace

Hvr32::TY_ThinWallSection readSection(InputLines& lines)
{
  Hvr32::TY_ThinWallSection section;
  // Tells a "full" line that was given from the record's default, which stays in force when there
  // is none.
  bool symmetryGiven = false;
  for (; !lines.atEnd(); lines.next()) {
    const std::string& keyword = lines.keyword();
    if (keyword == "full") {
      lines.expectValues(1);
      if (symmetryGiven)
        lines.fail("\"full\" is given twice");
      // The elements need nodes before them, so this also puts "full" ahead of the elements.
      if (!section.Nodes.empty())
        lines.fail("\"full\" must come before the nodes");
      const long full = lines.integer(1, "full");
      if (full != 0 && full != 1)
        lines.fail("full " + std::to_string(full) + ": 1 for a whole section, 0 for a half");
      section.FullSection = static_cast<std::int16_t>(full);
      symmetryGiven = true;
    } else if (keyword == "node") {
      const long number = nextNumber(lines, "node", section.Nodes.size());
      const double area = lines.number(4, "area");
      if (area < 0.0)
        lines.fail("the area of node " + std::to_string(number) + " is negative");
      section.Nodes.push_back({static_cast<float>(lines.number(2, "y")), static_cast<float>(lines.number(3, "z")),
                               static_cast<float>(area)});
    } else if (keyword == "element") {
      const long number = nextNumber(lines, "element", section.Elements.size());
      Hvr32::TY_ThinWallElement element;
      // Kept as long until the range check is done, so that a number too large for 16 bits is
      // refused and not cut down to a valid node.
      const long ends[2] = {lines.integer(2, "first node"), lines.integer(3, "second node")};
      for (const long end : ends)
        if (end < 1 || end > static_cast<long>(section.Nodes.size()))
          lines.fail("element " + std::to_string(number) + ": node " + std::to_string(end) +
                     " is not given before it (nodes 1.." + std::to_string(section.Nodes.size()) + ")");
      element.Node1 = static_cast<std::int16_t>(ends[0]);
      element.Node2 = static_cast<std::int16_t>(ends[1]);
      const double thickness = lines.number(4, "thickness");
      if (thickness < 0.0)
        lines.fail("the thickness of element " + std::to_string(number) + " is negative");
      element.Thickness = static_cast<float>(thickness);
      section.Elements.push_back(element);
    } else {
      lines.fail("unknown line \"" + keyword + "\" (full, node or element expected)");
    }
  }
  // The loop has reached the end here, so the message names the last line read.
  if (section.Elements.empty())
    lines.fail("no element is given");
  // nextNumber has held both lists to 700, so the casts lose nothing.
  section.NodeCount = static_cast<std::int16_t>(section.Nodes.size());
  section.ElementCount = static_cast<std::int16_t>(section.Elements.size());
  return section;
}

void printSectionConstants(const Hvr32::SectionConstants& c, std::ostream& out)
{
  out << row("area A", {c.A}) << row("centroid yc, zc", {c.yc, c.zc})
      << row("Iyy, Izz, Iyz", {c.Iyy, c.Izz, c.Iyz}) << row("shear centre yS, zS", {c.yS, c.zS})
      << row("torsion centre yT, zT", {c.yT, c.zT}) << row("Saint Venant J", {c.J})
      << row("warping Iw, Iw', Iw*", {c.Iw, c.IwRefined, c.IwCorrected}) << row("kappa = J / Iw'", {c.kappa})
      << row("Kyy, Kzz", {c.Kyy, c.Kzz}) << row("shear areas Iyy²/Kyy, Izz²/Kzz", {c.Iyy * c.Iyy / c.Kyy, c.Izz * c.Izz / c.Kzz})
      << row("theta of the shear axes", {c.theta});
}

void printUnitShearFlows(const Hvr32::TY_ThinWallSection& section, const Hvr32::UnitShearFlows& flows,
                         std::ostream& out)
{
  NearestRounding nearest;
  out << "element end node  horizontal shear  vertical shear  Saint Venant    warping torque  warping moment\n";
  // A row takes 98 characters at the given widths, so there is room for wider values.
  char line[160];
  for (int e = 1; e <= flows.elementCount(); ++e)
    for (int end = 1; end <= 2; ++end) {
      // The flows are addressed by element and end counted from 1, the element list from 0.
      const Hvr32::TY_ThinWallElement& element = section.Elements[static_cast<std::size_t>(e - 1)];
      const Hvr32::TY_UnitShearFlow& f = flows.at(e, end);
      std::snprintf(line, sizeof line, "%7d %3d %4d %17.7g %15.7g %15.7g %15.7g %15.7g\n", e, end,
                    end == 1 ? element.Node1 : element.Node2, double(f.HorizontalShear), double(f.VerticalShear),
                    double(f.SaintVenantTorque), double(f.WarpingTorque), double(f.WarpingMoment));
      out << line;
    }
}

void printGirderConstants(const Hvr32::TY_GirderDaririv& girder, std::ostream& out)
{
  out << row("inertia Iyy", {girder.Inertia}) << row("shear area Iyy²/Kyy", {girder.ShearArea})
      << row("torsion constant J", {girder.DaririvConstant});
}

// Returns the first constant whose name matches exactly, and throws for an unknown name. The
// reference belongs to the comparison and must not outlive it.
const ComparedConstant& ExampleComparison::operator[](const std::string& name) const
{
  for (const ComparedConstant& c : constants)
    if (c.name == name)
      return c;
  throw std::out_of_range("no constant " + name);
}

void printExampleComparison(const ExampleComparison& comparison, std::ostream& out)
{
  out << "the gross thin-walled section: " << comparison.nodes << " nodes, " << comparison.elements
      << " elements\n";
  out << "constant                                   Hvr32             TWS      difference\n";
  // The unit follows the same flag that difference() uses: metres for a coordinate, per cent of
  // the TWS value otherwise.
  for (const ComparedConstant& c : comparison.constants)
    out << row(c.name, {c.hvr32, c.tws, c.difference()}, c.coordinate ? "m" : "%");
}

// Coordinates are compared by plain subtraction, since a position near zero would make a
// percentage meaningless. For the others, dividing by the absolute value keeps the sign of the
// deviation: -9 against -10 gives +10. A TWS value of 0 gives 0 whatever Hvr32 found.
double ComparedConstant::difference() const
{
  if (coordinate)
    return hvr32 - tws;
  return tws != 0.0 ? 100.0 * (hvr32 - tws) / std::fabs(tws) : 0.0;
}

int runSectionCheck(const Arguments& arguments, std::ostream& out, std::ostream& err)
{
  if (arguments.size() == 3 && arguments[0] == "--example")
    return runExample(arguments[1], arguments[2], out, err);
  // A lone "--example" or "--girder" is not taken for a file name and ends at the usage text.
  if (arguments.size() == 1 && arguments[0].rfind("--", 0) != 0)
    return runFile(arguments[0], false, out, err);
  // The option is recognised only after the file name.
  if (arguments.size() == 2 && arguments[1] == "--girder")
    return runFile(arguments[0], true, out, err);
  printUsage(err);
  return 2;
}
} // namespace HullNumCheck
