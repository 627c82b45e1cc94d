/*
 * Turns a ship-beam text file into Hvr32 records, runs hvr32glo on them and prints the results as
 * tables. Reading takes two passes: readSections cuts out the section blocks, then the remaining
 * lines go one at a time through readLine, which fills a GlobalModel. A line that names a hold,
 * point or segment by number needs it given earlier, and loads belong to the last "load-case" line
 * before them. The same GlobalModel then goes to hvr32glo and on to printGlobalResults, because
 * part of the results is read back from it. runGlobalCheck chains these steps and turns their
 * outcome into the exit status.
 */
#include "CheckGlobal.h"

#include "CheckModes.h"
#include "CheckSection.h"
#include "Hvr32Global.h"
#include "NearestRounding.h"

#include <cstdio>
#include <fstream>
#include <ostream>
#include <sstream>

namespace HullNumCheck {
namespace {
using namespace Hvr32;

// A blank line gives an empty string, because the extraction fails and leaves the word as it was,
// so it matches neither "section" nor "end".
std::string firstWord(const std::string& line)
{
  std::istringstream words(line);
  std::string word;
  words >> word;
  return word;
}

[[noreturn]] void failAt(const std::string& path, std::size_t index, const std::string& text)
{
  throw InputError(path + ":" + std::to_string(index + 1) + ": " + text);
}

// The "section K" ... "end" blocks go to the section reader, each with the
// lines before it left blank so that its faults name the file's own line;
// the rest of the file comes back with the blocks blanked.
std::string readSections(const std::string& path, const std::vector<std::string>& raw,
                         std::vector<TY_ThinWallSection>& sections)
{
  // Gets exactly one line for each line of raw, blank where a section block stood, so line numbers
  // counted on it are those of the file.
  std::string rest;
  for (std::size_t i = 0; i < raw.size(); ++i) {
    if (firstWord(raw[i]) != "section") {
      rest += raw[i];
      rest += '\n';
      continue;
    }
    std::istringstream words(raw[i]);
    std::string keyword, extra;
    long number = 0;
    // The last extraction has to fail: "section 1 x" is refused because a third word could be
    // read.
    if (!(words >> keyword >> number) || (words >> extra))
      failAt(path, i, "\"section\" takes 1 value, the section's number");
    // The number must be the count read so far plus one, so section K always sits at sections[K -
    // 1].
    if (number != static_cast<long>(sections.size()) + 1)
      failAt(path, i, "section " + std::to_string(number) + ": section " + std::to_string(sections.size() + 1) +
                        " expected (sections are numbered 1, 2, ... in order)");
    // Only the first word of a line closes a block. If an "end" is forgotten, the block runs on
    // into the next "section" line, which readSection then refuses as an unknown line.
    std::size_t end = i + 1;
    while (end < raw.size() && firstWord(raw[end]) != "end")
      ++end;
    if (end == raw.size())
      failAt(path, i, "section " + std::to_string(number) + " has no \"end\" line");
    std::string block(i + 1, '\n');
    for (std::size_t k = i + 1; k < end; ++k) {
      block += raw[k];
      block += '\n';
    }
    std::istringstream blockStream(block);
    InputLines blockLines(path, blockStream);
    sections.push_back(readSection(blockLines));
    rest.append(end - i + 1, '\n');
    // Stands on the "end" line; the loop's own increment moves past it.
    i = end;
  }
  return rest;
}

// The hold a girder line names, given before it.
TY_BeamHold& holdOf(InputLines& lines, TY_BeamModel& m)
{
  const long hold = lines.integer(1, "hold");
  // Checked while still a signed long: a 0 or negative number would turn into a huge index in the
  // cast below.
  if (hold < 1 || hold > static_cast<long>(m.Holds.size()))
    lines.fail("hold " + std::to_string(hold) + " is not given before (holds 1.." + std::to_string(m.Holds.size()) +
               ")");
  // The reference points into a vector that grows with each "hold" line, so it may be used only
  // while the current line is handled.
  return m.Holds[static_cast<std::size_t>(hold - 1)];
}

// Keeps the numbering gapless, so that item N is stored at index N - 1. The limit is tested
// against the items already stored: with a limit of 1000, item 1001 passes the order check and
// fails here. For the fixed arrays of points, segments and load cases, this check is what keeps
// the write that follows inside the array.
void expectNext(InputLines& lines, long number, std::size_t count, std::size_t limit, const std::string& what)
{
  if (number != static_cast<long>(count) + 1)
    lines.fail(what + " " + std::to_string(number) + ": " + what + " " + std::to_string(count + 1) +
               " expected (numbered 1, 2, ... in order)");
  if (count >= limit)
    lines.fail(what + " " + std::to_string(number) + ": at most " + std::to_string(limit));
}

// Handles one line according to its keyword. loadCase carries state from line to line: it is the
// 0-based index of the load case that receives loads, and -1 until the first "load-case" line. Any
// fault leaves through lines.fail, which throws, so a half-filled model is never returned.
void readLine(InputLines& lines, GlobalModel& g, int& loadCase)
{
  TY_BeamModel& m = g.model;
  const std::string& keyword = lines.keyword();
  // Cannot wrap below zero: the caller stops at the end of the input, and a stored line has at
  // least its keyword.
  const std::size_t given = lines.words().size() - 1;
  if (keyword == "stations") {
    if (given < 2)
      lines.fail("\"stations\" takes at least 2 abscissae");
    // A second "stations" line replaces the first, unlike "output" lines, which add to one list.
    m.Stations.clear();
    for (std::size_t i = 1; i <= given; ++i)
      m.Stations.push_back(lines.single(i, "station"));
  } else if (keyword == "aft-codes" || keyword == "fore-codes") {
    lines.expectValues(7);
    auto& codes = keyword == "aft-codes" ? m.AftCodes : m.ForeCodes;
    for (std::size_t d = 0; d < 7; ++d)
      codes[d] = lines.integer16(d + 1, "restraint code");
  } else if (keyword == "hold") {
    lines.expectValues(4);
    expectNext(lines, lines.integer(1, "hold number"), m.Holds.size(), 1000, "hold");
    TY_BeamHold hold;
    // Holds and HoldSection are parallel lists: both grow by one here, so one index serves both.
    m.HoldSection.push_back(lines.integer16(2, "section"));
    hold.DiagNode1 = lines.integer16(3, "first diagonal node");
    hold.DiagNode2 = lines.integer16(4, "second diagonal node");
    m.Holds.push_back(hold);
  } else if (keyword == "long-girder") {
    lines.expectValues(5);
    TY_BeamHold& hold = holdOf(lines, m);
    // Must come before NLong is used as an index below, since the girders sit in a fixed array.
    if (hold.NLong >= MaxLongGirders)
      lines.fail("at most 3 longitudinal girders per hold");
    // NLong is both the next free slot and the count, so the increment stores and counts in one
    // step. The values in braces are read from left to right, so the first bad one is the one
    // reported.
    hold.LongGirders[static_cast<std::size_t>(hold.NLong++)] = {lines.single(2, "y"), lines.single(3, "z"),
                                                                lines.single(4, "area"), lines.single(5, "efficiency")};
  } else if (keyword == "trans-girder") {
    lines.expectValues(5);
    TY_BeamHold& hold = holdOf(lines, m);
    if (hold.NTrans >= MaxTransGirders)
      lines.fail("at most 3 transverse girders per hold");
    // Takes the slot and counts it before the fields are read; a bad field throws and the whole
    // model is dropped.
    TY_BeamTransGirder& girder = hold.TransGirders[static_cast<std::size_t>(hold.NTrans++)];
    girder.Node1 = lines.integer16(2, "first node");
    girder.Node2 = lines.integer16(3, "second node");
    girder.PropsIndex = lines.integer16(4, "girder properties");
    girder.Coefficient = lines.single(5, "coefficient");
  } else if (keyword == "girder-props") {
    lines.expectValues(4);
    expectNext(lines, lines.integer(1, "girder properties number"), m.GirderProps.size(), 1000, "girder-props");
    m.GirderProps.push_back({lines.single(2, "inertia"), lines.single(3, "shear area"), lines.single(4, "torsion constant")});
  } else if (keyword == "local-section") {
    lines.expectValues(2);
    m.LocalSection = lines.integer16(1, "section");
    m.LocalX = lines.single(2, "abscissa");
  } else if (keyword == "point") {
    lines.expectValues(2);
    expectNext(lines, lines.integer(1, "point number"), static_cast<std::size_t>(m.NPoint), MaxLoadPoints, "point");
    m.PointX[static_cast<std::size_t>(m.NPoint++)] = lines.single(2, "abscissa");
  } else if (keyword == "segment") {
    lines.expectValues(3);
    expectNext(lines, lines.integer(1, "segment number"), static_cast<std::size_t>(m.NSegment), MaxSegments, "segment");
    m.SegmentX[static_cast<std::size_t>(m.NSegment++)] = {lines.single(2, "start"), lines.single(3, "end")};
  } else if (keyword == "load-case") {
    lines.expectValues(1);
    expectNext(lines, lines.integer(1, "load case number"), static_cast<std::size_t>(m.NLoadCase), MaxLoadCases,
               "load-case");
    // The old count is the new index: "load-case 1" sets loadCase to 0 and NLoadCase to 1.
    loadCase = m.NLoadCase++;
  } else if (keyword == "point-load" || keyword == "segment-load") {
    const bool point = keyword == "point-load";
    // A point load has its point number and 7 components; a segment load has its segment number, 4
    // values at the start and 4 at the end.
    lines.expectValues(point ? 8 : 9);
    // Without this check the -1 would be cast to a huge index into LoadCases.
    if (loadCase < 0)
      lines.fail("\"" + keyword + "\" before any \"load-case\"");
    const long index = lines.integer(1, point ? "point" : "segment");
    const long defined = point ? m.NPoint : m.NSegment;
    if (index < 1 || index > defined)
      lines.fail(std::string(point ? "point " : "segment ") + std::to_string(index) + " is not given before (1.." +
                 std::to_string(defined) + ")");
    TY_BeamLoadCase& loads = m.LoadCases[static_cast<std::size_t>(loadCase)];
    const auto i = static_cast<std::size_t>(index - 1);
    if (point) {
      // Component 0 is word 2, after the keyword and the point number. A second line for the same
      // point in the same load case overwrites the first; loads are not summed.
      for (std::size_t c = 0; c < 7; ++c)
        loads.PointLoads[i][c] = lines.single(c + 2, "load component");
    } else {
      // Words 2 to 5 are the values at the start and words 6 to 9 those at the end, so component 1
      // is taken from words 3 and 7.
      for (std::size_t c = 0; c < 4; ++c) {
        loads.SegmentStart[i][c] = lines.single(c + 2, "load at the start");
        loads.SegmentEnd[i][c] = lines.single(c + 6, "load at the end");
      }
    }
  } else if (keyword == "output") {
    if (given == 0)
      lines.fail("\"output\" takes at least 1 abscissa");
    for (std::size_t i = 1; i <= given; ++i) {
      // Tested for each value, not once per line, because several "output" lines fill the same
      // array and it may become full in the middle of a line.
      if (g.input.NOut >= MaxOutputAbscissae)
        lines.fail("at most 50 output abscissae");
      g.input.XOut[static_cast<std::size_t>(g.input.NOut++)] = lines.single(i, "abscissa");
    }
  } else {
    lines.fail("unknown line \"" + keyword + "\"");
  }
}

// One line of a table: a label, then values in columns of 14.
void tableRow(std::ostream& out, const std::string& label, std::initializer_list<double> values)
{
  // Room enough: the longest value, such as -1.23457e+308, takes 13 characters, plus the blank and
  // the closing null.
  char field[32];
  std::string text = label;
  // The test also guards the subtraction, which is unsigned and would wrap for a label longer than
  // 10. Such a label is printed in full and shifts its row.
  if (text.size() < 10)
    text.insert(0, 10 - text.size(), ' ');
  for (double v : values) {
    // In round-to-nearest -0.0 + 0.0 is +0.0, while a small negative such as -1e-9 keeps its value
    // and sign.
    std::snprintf(field, sizeof field, " %13.6g", v + 0.0); // no "-0"
    text += field;
  }
  out << text << '\n';
}

// The widths must stay equal to those of tableRow: 10 for the first column, a blank and 13 for the
// others. The text is empty only before the first name, which is how that column is told apart.
void tableHead(std::ostream& out, std::initializer_list<const char*> names)
{
  char field[32];
  std::string text;
  for (const char* name : names) {
    std::snprintf(field, sizeof field, text.empty() ? "%10s" : " %13s", name);
    text += field;
  }
  out << text << '\n';
}

// Gives six significant digits without trailing zeros: 12.50 becomes "12.5" and 123456.7 becomes
// "123457".
std::string number(double v)
{
  char field[32];
  std::snprintf(field, sizeof field, "%g", v);
  return field;
}
} // namespace

GlobalModel readGlobalModel(const std::string& path)
{
  std::ifstream in(path, std::ios::binary);
  if (!in)
    throw InputError(path + ": cannot be read");
  std::vector<std::string> raw;
  for (std::string line; std::getline(in, line);) {
    // The file is opened in binary mode, so the carriage return of a Windows line end may still be
    // there and is removed by hand.
    if (!line.empty() && line.back() == '\r')
      line.pop_back();
    raw.push_back(line);
  }
  GlobalModel g;
  // The section blocks may stand anywhere in the file, but they are read first, so a fault in one
  // is reported before a fault in an earlier line of another kind.
  std::istringstream rest(readSections(path, raw, g.sections));
  InputLines lines(path, rest);
  int loadCase = -1;
  for (; !lines.atEnd(); lines.next())
    readLine(lines, g, loadCase);
  TY_BeamModel& m = g.model;
  if (m.Stations.empty())
    lines.fail("no \"stations\" line is given");
  // The counts are taken from the lists only when reading is complete. expectNext holds the holds
  // to 1000, which fits 16 bits.
  m.NHolds = static_cast<std::int16_t>(m.Holds.size());
  m.NSect = static_cast<std::int16_t>(g.sections.size());
  return g;
}

// The results come from three places: forces from the input record, displacements, diagonals and
// section properties from the output record, and girder forces from the model. It must therefore
// be given the same GlobalModel that hvr32glo worked on.
void printGlobalResults(const GlobalModel& g, const HvrGlobalOutput& output, std::ostream& out)
{
  NearestRounding nearest;
  const TY_BeamModel& m = g.model;
  const HvrGlobalInput& in = g.input;
  for (int c = 0; c < m.NLoadCase; ++c) {
    const auto cs = static_cast<std::size_t>(c);
    out << "Load case " << c + 1 << ": internal forces (kN, kN·m, kN·m²)\n";
    tableHead(out, {"x (m)", "axial", "horiz shear", "vert shear", "pure torque", "warp torque", "vert moment",
                    "horiz moment", "bimoment"});
    for (std::size_t p = 0; p < static_cast<std::size_t>(in.NOut); ++p) {
      // The reader never sets Forces; what is printed is what the record holds after hvr32glo.
      const auto& f = in.Forces[cs][p];
      tableRow(out, number(in.XOut[p]), {f[0], f[1], f[2], f[3], f[4], f[5], f[6], f[7]});
    }
    out << "Load case " << c + 1 << ": displacements (m, rad)\n";
    tableHead(out, {"x (m)", "axial", "horizontal", "vertical", "twist", "rot horiz", "rot vert", "warping"});
    for (std::size_t p = 0; p < static_cast<std::size_t>(in.NOut); ++p) {
      const auto& d = output.Displacements[cs][p];
      tableRow(out, number(in.XOut[p]), {d[0], d[1], d[2], d[3], d[4], d[5], d[6]});
    }
    out << '\n';
  }
  out << "Hatch diagonals (m)\n";
  {
    char field[32];
    std::string head;
    std::snprintf(field, sizeof field, "%10s %13s", "hold", "length");
    head = field;
    for (int c = 1; c <= m.NLoadCase; ++c) {
      // With a one-digit case number this heading is 14 characters wide, the same as the " %13.6g"
      // of the values below it.
      std::snprintf(field, sizeof field, "  elong case %d", c);
      head += field;
    }
    out << head << '\n';
  }
  for (std::size_t k = 0; k < static_cast<std::size_t>(m.NHolds); ++k) {
    std::string label = std::to_string(k + 1);
    char field[32];
    std::snprintf(field, sizeof field, " %13.6g", static_cast<double>(output.DiagonalLength[k]));
    // The min keeps the unsigned subtraction from wrapping if the label were ever longer than the
    // column.
    label = std::string(10 - std::min<std::size_t>(10, label.size()), ' ') + label + field;
    for (int c = 0; c < m.NLoadCase; ++c) {
      std::snprintf(field, sizeof field, " %13.6g", static_cast<double>(output.DiagonalElongation[static_cast<std::size_t>(c)][k]));
      label += field;
    }
    out << label << '\n';
  }
  // The girder table is left out altogether unless at least one hold has a transverse girder.
  bool girders = false;
  for (std::size_t k = 0; k < static_cast<std::size_t>(m.NHolds); ++k)
    girders = girders || m.Holds[k].NTrans > 0;
  if (girders) {
    out << "\nTransverse girder forces (kN, kN·m)\n";
    tableHead(out, {"hold.girder", "case", "force 1", "force 2", "force 3"});
    for (std::size_t k = 0; k < static_cast<std::size_t>(m.NHolds); ++k)
      for (std::size_t j = 0; j < static_cast<std::size_t>(m.Holds[k].NTrans); ++j)
        for (std::size_t c = 0; c < static_cast<std::size_t>(m.NLoadCase); ++c) {
          // The forces are stored in the girder's own record, one value per load case. A row
          // labelled "2.1" is the first girder of hold 2.
          const TY_BeamTransGirder& girder = m.Holds[k].TransGirders[j];
          tableRow(out, std::to_string(k + 1) + "." + std::to_string(j + 1),
                   {static_cast<double>(c + 1), girder.Force1[c], girder.Force2[c], girder.Force3[c]});
        }
  }
  // The order must be that of the first index of SectionProperties, as the label and the value are
  // matched only by position. A label too few would leave a null pointer for the "%s" below.
  static const char* const properties[SectionPropertyCount] = {
    "area A", "centroid yc", "centroid zc", "torsion centre yT", "torsion centre zT", "shear centre yS",
    "shear centre zS", "Iyy", "Izz", "Iyz", "warping Iw*", "Saint Venant J", "warping Iw", "warping Iw'",
    "kappa = J / Iw'"};
  out << "\nSection properties (m)\n";
  for (std::size_t k = 0; k < static_cast<std::size_t>(m.NSect); ++k) {
    out << "section " << k + 1 << '\n';
    for (std::size_t q = 0; q < SectionPropertyCount; ++q) {
      char field[64];
      std::snprintf(field, sizeof field, "  %-20s %15.7g\n", properties[q], static_cast<double>(output.SectionProperties[q][k]));
      out << field;
    }
  }
}

int runGlobalCheck(const Arguments& arguments, std::ostream& out, std::ostream& err)
{
  // rfind with position 0 tests only the start of the text, so an argument beginning with "--"
  // gets the usage text instead of being opened as a file.
  if (arguments.size() != 1 || arguments[0].rfind("--", 0) == 0) {
    printUsage(err);
    return 2;
  }
  GlobalModel g;
  try {
    g = readGlobalModel(arguments[0]);
  } catch (const InputError& e) {
    err << e.what() << '\n';
    return 2;
  }
  HvrGlobalOutput output;
  // Here 0 means failure, the reverse of hvr32local and hvr32tgir in the section check. Nothing is
  // printed at this point: runHullNumCheck has already sent the libraries' messages to the error
  // stream.
  if (hvr32glo(g.model, g.sections, output, g.input, "", 0) == 0)
    return 1;
  out << arguments[0] << ": " << g.model.NHolds << " holds, " << g.model.NSect << " sections, "
      << g.model.NLoadCase << " load cases, " << g.input.NOut << " output abscissae\n\n";
  printGlobalResults(g, output, out);
  return 0;
}
} // namespace HullNumCheck
