/*
 * Turns the lines that several item blocks share into records and back, each reader paired with a
 * writer that puts the values in the same order. Values are taken by position, counted from 1, so
 * a column added or moved on one side must move on the other. Node and zone helpers start at value
 * 2 and leave the first value of the line to their caller. The compartment reader consumes lines
 * from the open text reader in file order, and a form argument tells it which values the calling
 * item's lines hold.
 */
#include "FIke2_Fields.h"

#include "FIke2_Internal.h"
#include "SectionRecord.h"
#include "TextDbReader.h"
#include "TextDbValues.h"
#include "TextDbWriter.h"

using TextDbNumber::flag;
using TextDbNumber::formatted;
using TextDbNumber::print;

namespace FIke2::Detail {
// Takes five consecutive values, so with `first` = 4 the type is value 4 and the flange thickness
// value 8.
void readScantling(const TextDbValues& v, int first, ScantlingRecord& s)
{
  s.Type = v.longInteger(first);
  s.hweb = v.single(first + 1);
  s.tweb = v.single(first + 2);
  s.hflan = v.single(first + 3);
  s.tflan = v.single(first + 4);
}

void appendScantling(std::vector<std::string>& line, const ScantlingRecord& s)
{
  line.insert(line.end(), {print(s.Type), print(s.hweb), print(s.tweb), print(s.hflan), print(s.tflan)});
}

void readNode(const TextDbValues& v, NodeRecord& n, bool positionCode)
{
  n.y = v.single(2);
  n.z = v.single(3);
  // The geometry renumbers the nodes; the number read is kept so that an
  // item read and written again, or copied, keeps its column.
  n.Absn = v.integer(4);
  n.Inter = v.longInteger(5);
  n.Ipan = v.integer(6);
  n.Inod = v.integer(7);
  n.Shape.Cur = v.longInteger(8);
  n.Shape.yT = v.single(9);
  n.Shape.zT = v.single(10);
  n.Shape.R = v.single(11);
  // Without a position code the record keeps the PCod it had, yet the knuckle is still read from
  // value 13, so the column must exist either way.
  if (positionCode)
    n.PCod = v.longInteger(12);
  n.Knuc = v.flag(13);
}

void appendNode(std::vector<std::string>& line, const NodeRecord& n)
{
  line.insert(line.end(), {formatted(n.y), formatted(n.z), print(n.Absn), print(n.Inter), print(n.Ipan), print(n.Inod), print(n.Shape.Cur),
                           print(n.Shape.yT), print(n.Shape.zT), print(n.Shape.R), print(n.PCod), flag(n.Knuc)});
}

// `values` is assigned before the name is cut from `line`, so the two must be different strings.
// "AB", tab, "1", tab, "2" gives the name "AB" and leaves "1", tab, "2".
std::string nameField(const std::string& line, std::string& values)
{
  const std::size_t tab = line.find('\t');
  if (tab == std::string::npos) {
    // Without a tab the first character is dropped; the min keeps an empty line from making substr
    // throw.
    values = line.substr(std::min<std::size_t>(1, line.size()));
    return std::string();
  }
  values = line.substr(tab + 1);
  return fileText(line.substr(0, tab));
}

void readZoneLimits(const TextDbValues& v, ZoneLimits& z, bool groups)
{
  z.Inod1 = v.integer(2);
  z.Ipan1 = v.integer(3);
  z.Inod2 = v.integer(4);
  z.Ipan2 = v.integer(5);
  // Without groups the four group and stiffener limits keep what the record held.
  if (groups) {
    z.Igrp1 = v.integer(6);
    z.Igrp2 = v.integer(7);
    z.Istf1 = v.integer(8);
    z.Istf2 = v.integer(9);
  }
}

void appendZoneLimits(std::vector<std::string>& line, const ZoneLimits& z, bool groups)
{
  line.insert(line.end(), {print(z.Inod1), print(z.Ipan1), print(z.Inod2), print(z.Ipan2)});
  if (groups)
    line.insert(line.end(), {print(z.Igrp1), print(z.Igrp2), print(z.Istf1), print(z.Istf2)});
}

namespace {
// The values of a compartment line; with the form's exact counts, a line
// holding another number of values than `count` fails.
TextDbValues compartmentValues(TextDbReader& in, const std::string& what, const CompartmentForm& form, int count)
{
  TextDbValues v(in, in.requireBlockLine(what));
  if (form.exactCounts && v.count() != count)
    in.fail(what + " holds " + std::to_string(v.count()) + " values, not " + std::to_string(count));
  return v;
}
} // namespace

// `lines` is cumulative: 5 reads the type, dimensions and load type lines and leaves loads, levels
// and flags of the record untouched.
void readCompartmentLines(TextDbReader& in, int lines, CompartmentRecord& c, const CompartmentForm& form)
{
  if (lines >= 3) {
    const TextDbValues v = compartmentValues(in, "the type line of a compartment", form, form.calcFlags ? 4 : 2);
    c.Type = v.longInteger(1);
    c.MainDest = v.longInteger(2);
    if (form.calcFlags) {
      c.UseCalcYZ = v.flag(3);
      c.UseCalcRoll = v.flag(4);
    }
  }
  if (lines >= 4) {
    const TextDbValues v = compartmentValues(in, "the dimensions line of a compartment", form, 20);
    for (int k = 1; k <= 20; ++k)
      c.VcoG[k] = v.single(k);
  }
  if (lines >= 5)
    c.VloaT = compartmentValues(in, "the load type line of a compartment", form, 1).longInteger(1);
  if (lines >= 6) {
    const TextDbValues v = compartmentValues(in, "the loads line of a compartment", form, 20);
    for (int k = 1; k <= 10; ++k) {
      c.Vload[k] = v.single(k);
      // A form without second loads gets the first set in both arrays, so Vload2 is filled in
      // either case.
      c.Vload2[k] = form.secondLoads ? v.single(10 + k) : c.Vload[k];
    }
  }
  if (lines >= 7) {
    const TextDbValues v(in, in.requireBlockLine("the filling levels of a compartment"));
    if (form.exactCounts) {
      // A first value below 1 means no levels and expects that single value; 2 levels expect 1 + 3
      // * 2 = 7 values.
      const int levels = v.value(1) >= 1.0 ? v.integer(1) : 0;
      if (v.count() != 1 + 3 * levels)
        in.fail("the filling levels line of a compartment holds " + std::to_string(v.count()) + " values, not " +
                std::to_string(1 + 3 * levels) + " for its " + std::to_string(levels) + " levels");
    }
    if (v.value(1) >= 1.0) {
      const int n = v.integer(1);
      // Checked before the list is sized, because the last level ends at value 3n + 1.
      if (3 * n + 1 > TextDbValues::MaxValues)
        in.fail("a compartment has more filling levels than its line can hold");
      // Slot 0 stays unused so that levels count from 1; level 2 comes from values 5, 6 and 7.
      c.Levels.assign(static_cast<std::size_t>(n) + 1, FillingLevelRecord());
      for (int k = 1; k <= n; ++k)
        c.Levels[static_cast<std::size_t>(k)] = {v.single(3 * k - 1), v.single(3 * k), v.single(3 * k + 1)};
    }
  }
  if (lines >= 8) {
    std::string flags = in.requireBlockLine("the load flags of a compartment");
    // The ending is cut off before the values are split, since it is written straight after the
    // sixth flag and would otherwise be part of that value.
    if (!form.flagLineEnd.empty() && flags.size() >= form.flagLineEnd.size() &&
        flags.compare(flags.size() - form.flagLineEnd.size(), std::string::npos, form.flagLineEnd) == 0)
      flags.resize(flags.size() - form.flagLineEnd.size());
    const TextDbValues v(in, flags);
    if (form.exactCounts && v.count() != (form.sixthFlag ? 6 : 5))
      in.fail("the load flags line of a compartment holds " + std::to_string(v.count()) + " values, not " +
              std::to_string(form.sixthFlag ? 6 : 5));
    for (int k = 1; k <= 3; ++k)
      c.LoadFlag[k] = v.flag(k);
    c.LoadFlag4 = v.flag(4);
    c.LoadFlag5 = v.flag(5);
    // The sixth is written 1 when set and -1 when not.
    c.LoadFlag6 = form.sixthFlag && v.value(6) == 1.0 ? SuiteTrue : SuiteFalse;
  }
  // Lines beyond the eighth are read and dropped, so that the reader stands after this
  // compartment.
  for (int extra = 9; extra <= lines; ++extra)
    in.requireBlockLine("a line of a compartment");
}

void writeCompartmentsHead(TextDbWriter& out)
{
  blockHead(out, COMPLINES);
  commentLine(out, text(3116));
  // The lines per compartment: the caller's name and circuit lines plus the six that
  // writeCompartmentLines writes. The two must change together.
  out.line(print(8));
  blockHead(out, COMPARTMENTS);
  commentLine(out, text(3101));
  commentLine(out, text(3117));
  commentLine(out, text(3118));
  commentLine(out, text(3119));
  commentLine(out, text(3120));
  commentLine(out, text(3121));
}

// Only the line ending is taken from the form; the calculation flags, second loads and sixth flag
// are written whatever its other members say.
void writeCompartmentLines(TextDbWriter& out, const CompartmentRecord& c, const CompartmentForm& form)
{
  out.values({print(c.Type), print(c.MainDest), flag(c.UseCalcYZ), flag(c.UseCalcRoll)});
  std::vector<std::string> values;
  for (int k = 1; k <= 20; ++k)
    values.push_back(formatted(c.VcoG[k]));
  out.valuesEachWithTab(values);
  out.line(print(c.VloaT));
  values.clear();
  for (int k = 1; k <= 10; ++k)
    values.push_back(formatted(c.Vload[k]));
  for (int k = 1; k <= 10; ++k)
    values.push_back(formatted(c.Vload2[k]));
  out.valuesEachWithTab(values);
  values = {print(SuiteList::upperBound(c.Levels))};
  // Starts at 1 to pass over the unused slot that the reader also leaves.
  for (std::size_t k = 1; k < c.Levels.size(); ++k)
    values.insert(values.end(), {formatted(c.Levels[k].Level), formatted(c.Levels[k].FreeLength), formatted(c.Levels[k].FreeBreadth)});
  out.valuesEachWithTab(values);
  // tabbedEach already ends with a tab, so the sixth flag follows directly and has no tab between
  // it and the line ending.
  out.line(tabbedEach({flag(c.LoadFlag[1]), flag(c.LoadFlag[2]), flag(c.LoadFlag[3]), flag(c.LoadFlag4), flag(c.LoadFlag5)}) +
           print(c.LoadFlag6 != 0 ? 1 : -1) + form.flagLineEnd);
}
} // namespace FIke2::Detail
