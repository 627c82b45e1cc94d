// The torsion model item: its text, its reading, and the results block that
// the section rule program reads too.

#include "DaririvRecord.h"
#include "DatabaseError.h"
#include "FIke2.h"
#include "FIke2_Internal.h"
#include "FIke2_Storable.h"
#include "MHyperShared.h"
#include "MIniName.h"
#include "SectionMap.h"
#include "TextDbReader.h"
#include "TextDbValues.h"
#include "TextDbWriter.h"
#include "TorMethod.h"
#include "Vbrt.h"

#include <algorithm>
#include <tuple>

using namespace FIke2::Detail;

namespace {
// The writers print these markers and run() compares lines with them, so a text altered here no
// longer matches the blocks of databases already saved.
const std::string HoldsMarker = "------------------ HOLDS ------------------";
const std::string TransBeamMarker = "------------------ TRANS BEAM ------------------";
const std::string LongBeamMarker = "------------------ LONG BEAM ------------------";
const std::string BeamModelsMarker = "------------------ BEAM MODELS ------------------";
const std::string TorResultsMarker = "------------------ TOR RESULTS ------------------";

// A beam model's nodes and plates stand on one line each, three values apiece,
// and a line is read up to its 400th value.
constexpr int MaxBeamEntries = TextDbValues::MaxValues / 3;

// Lists here count from 1, and entry 0 is a filler that is not written. The first append to an
// empty list therefore makes two entries and returns the one at index 1, and size() > 1 is the
// test for a list that holds something. The reference returned is good until the next append to
// the same list.
template <class T> T& appendTo(std::vector<T>& list)
{
  if (list.empty())
    list.resize(1);
  return list.emplace_back();
}

// The overload follows the field's type: a 16-bit count such as NX is promoted to int and prints
// as a whole number. A double would fit both overloads equally and not compile.
std::string daririvNumber(float value)
{
  return TextDbNumber::print(value);
}

std::string daririvNumber(int value)
{
  return TextDbNumber::print(value);
}

// ---- Writing ----

// Three values of a beam model's node or plate, then blanks up to the next
// print zone; a tab between two of them.
template <class T, class Fields> std::string zonedTriples(const std::vector<T>& list, Fields fields)
{
  // A list with no entry past the filler gives an empty line, which is still written: the reader
  // tells nodes from plates by the place of their lines.
  std::string line;
  for (std::size_t k = 1; k < list.size(); ++k) {
    if (k > 1)
      line += '\t';
    const auto [a, b, c] = fields(list[k]);
    line += a + ", " + b + ", " + c;
    Vbrt::advanceToNextPrintZone(line);
  }
  return line;
}

void checkDaririvStorable(const DaririvModel& model, bool withResults)
{
  checkLineText(model.Name, "torsion model name");
  if (!model.ID.empty())
    checkLineText(model.ID, "torsion model ID");
  for (std::size_t i = 1; i < model.Holds.size(); ++i) {
    const std::string of = " of hold " + std::to_string(i);
    checkLineText(model.Holds[i].SectionName, "section name" + of);
    checkLineText(model.Holds[i].SectionID, "section ID" + of);
  }
  for (std::size_t m = 1; m < model.BeamModels.size(); ++m) {
    const BeamModel& beam = model.BeamModels[m];
    const int nodes = SuiteList::upperBound(beam.Nodes), plates = SuiteList::upperBound(beam.Plates);
    // 400 / 3 gives 133 whole triples, which take 399 values; a 134th entry would need 402 and be
    // cut on reading.
    if (nodes > MaxBeamEntries || plates > MaxBeamEntries)
      throw DatabaseError("Beam model " + std::to_string(m) + " has " + std::to_string(nodes) + " nodes and " + std::to_string(plates) +
                          " plates; a database line holds at most " + std::to_string(MaxBeamEntries) + " of each; nothing was saved.");
  }
  // writeResults turns NX into an unsigned loop bound, so a negative one would become huge. It is
  // checked only when results are to be written.
  if (withResults && (model.TorResults.NX < 0 || model.TorResults.NX > TorResults::Stations))
    throw DatabaseError("The results have " + std::to_string(model.TorResults.NX) + " output stations, not 0 to " +
                        std::to_string(TorResults::Stations) + "; nothing was saved.");
}

void writeDaririvHead(TextDbWriter& out, const DaririvModel& model, const std::string& id, int n)
{
  itemHeader(out, n, "DARIRIV");
  blockHead(out, VERSION);
  out.line(daririvNumber(FIke2::DaririvDataVersion));
  FIke2::WriteVersionLines(out, "*", FIke2::DaririvDataVersion);
  blockHead(out, MAIN);
  out.line("*");
  out.line("* Name");
  out.line("* ID");
  out.line("* Load data: CwIsUser, CwUser, CtnIsUser, CtnUser, CtnNRow, CtnNTier");
  out.line("*            HIsUser, HUser, XUser");
  out.line(model.Name);
  out.line(id);
  // readMain takes these by position and demands exactly six numbers here and three on the next
  // line, so a value added or moved must change there too.
  out.values({daririvNumber(model.CwIsUser), daririvNumber(model.CwUser), daririvNumber(model.CtnIsUser), daririvNumber(model.CtnUser),
              daririvNumber(model.CtnNRow), daririvNumber(model.CtnNTier)});
  out.values({daririvNumber(model.HIsUser), daririvNumber(model.HUser), daririvNumber(model.XUser)});
}

// A hold takes three lines: six numbers, the section's name and its ID. textLine refuses a comment
// between them, so the "*" that parts two holds stands before the numbers line.
void writeHolds(TextDbWriter& out, const DaririvModel& model)
{
  out.line("*");
  out.line(HoldsMarker);
  out.line("* Xst\tXend\tElong. node(s) (ipan inode)");
  out.line("* Section Name");
  out.line("* Section ID");
  for (std::size_t i = 1; i < model.Holds.size(); ++i) {
    const DaririvHold& h = model.Holds[i];
    if (i > 1)
      out.line("*");
    out.values({daririvNumber(h.Xst), daririvNumber(h.Xend), daririvNumber(h.ElongNode1.Ipan), daririvNumber(h.ElongNode1.Inod),
                daririvNumber(h.ElongNode2.Ipan), daririvNumber(h.ElongNode2.Inod)});
    out.line(h.SectionName);
    out.line(h.SectionID);
  }
}

// A block is written only if some hold has beams of that kind, hence the first pass over the
// holds. A beam line starts with its hold's number, by which holdOf finds the hold again, so the
// HOLDS block must stand earlier in the item.
void writeBeams(TextDbWriter& out, const DaririvModel& model)
{
  bool anyTrans = false, anyLong = false;
  for (std::size_t i = 1; i < model.Holds.size(); ++i) {
    anyTrans = anyTrans || model.Holds[i].TransBeams.size() > 1;
    anyLong = anyLong || model.Holds[i].LongBeams.size() > 1;
  }
  if (anyTrans) {
    out.line("*");
    out.line(TransBeamMarker);
    out.line("* Hld\tMdl\tst. end nodes (ipan inode)");
    for (std::size_t i = 1; i < model.Holds.size(); ++i)
      for (std::size_t j = 1; j < model.Holds[i].TransBeams.size(); ++j) {
        const TransBeam& b = model.Holds[i].TransBeams[j];
        out.values({str(i), daririvNumber(b.Model), daririvNumber(b.StartNode.Ipan), daririvNumber(b.StartNode.Inod),
                    daririvNumber(b.EndNode.Ipan), daririvNumber(b.EndNode.Inod)});
      }
  }
  if (anyLong) {
    out.line("*");
    out.line(LongBeamMarker);
    out.line("* Hld\ty\tz\tarea\tEff.");
    for (std::size_t i = 1; i < model.Holds.size(); ++i)
      for (std::size_t j = 1; j < model.Holds[i].LongBeams.size(); ++j) {
        const LongBeam& b = model.Holds[i].LongBeams[j];
        out.values({str(i), daririvNumber(b.Y), daririvNumber(b.Z), daririvNumber(b.Area), daririvNumber(b.Eff)});
      }
  }
}

// A model takes three lines in fixed order, even without nodes or plates: four numbers, the nodes,
// the plates. readBeamModels goes by that order alone.
void writeBeamModels(TextDbWriter& out, const DaririvModel& model)
{
  out.line("*");
  out.line(BeamModelsMarker);
  out.line("* Inr\tShear\tTors\tNot Sym");
  out.line("* Nodes y,z,Area");
  out.line("* Plates Start,End,Th");
  for (std::size_t m = 1; m < model.BeamModels.size(); ++m) {
    const BeamModel& b = model.BeamModels[m];
    if (m > 1)
      out.line("*");
    out.values({daririvNumber(b.Inr), daririvNumber(b.Shear), daririvNumber(b.Tors), daririvNumber(b.NotSym)});
    out.line(zonedTriples(b.Nodes, [](const BeamNode& node) {
      return std::make_tuple(daririvNumber(node.Y), daririvNumber(node.Z), daririvNumber(node.Area));
    }));
    out.line(zonedTriples(b.Plates, [](const BeamPlate& plate) {
      return std::make_tuple(daririvNumber(plate.Start), daririvNumber(plate.End), daririvNumber(plate.Th));
    }));
  }
}

// The layout must stay the one ReadTorResults expects. Values is indexed by kind, station and
// case, while a line runs over the stations: the first line of results holds Values[1][1][1],
// Values[1][2][1] and so on up to station NX.
void writeResults(TextDbWriter& out, const TorResults& r)
{
  out.line("*");
  out.line(TorResultsMarker);
  out.line("* NRSO1\tNLoadCase");
  out.line("* Xout()");
  out.line("* aXout()");
  out.line("* for NRSO1 :");
  out.line("*   for NLoadCase :");
  out.line("*     values of RSO1 for each Xout");
  out.line("*");
  out.values({daririvNumber(TorResults::Kinds), daririvNumber(TorResults::Cases)});
  const std::size_t stations = static_cast<std::size_t>(r.NX);
  std::vector<std::string> xout, axout;
  for (std::size_t k = 1; k <= stations; ++k) {
    xout.push_back(daririvNumber(r.Xout[k]));
    axout.push_back(daririvNumber(r.aXout[k]));
  }
  out.valuesEachWithTab(xout);
  out.valuesEachWithTab(axout);
  out.line("*");
  for (std::size_t i = 1; i <= TorResults::Kinds; ++i) {
    for (std::size_t j = 1; j <= TorResults::Cases; ++j) {
      std::vector<std::string> values;
      for (std::size_t k = 1; k <= stations; ++k)
        values.push_back(daririvNumber(r.Values[i][k][j]));
      out.valuesEachWithTab(values);
    }
    out.line("*");
  }
}

// ---- Reading ----

// The values of a line of exactly `expected` numbers; `what` names the line.
class DaririvLine : public TextDbValues
{
public:
  DaririvLine(const TextDbReader& in, const std::string& line, int expected, const std::string& what) : TextDbValues(in, line)
  {
    if (count() != expected)
      in.fail(what + " must hold " + std::to_string(expected) + " numbers, not " + std::to_string(count()));
  }
};

// The number of words of a line, commas separating them as blanks do.
int wordCount(const std::string& line)
{
  // A run of blanks, tabs and commas counts as one separator: "1, 2,3" has three words and an
  // empty line none. Nothing is converted, so the limit on the values of a line does not hold
  // here.
  int words = 0;
  std::size_t at = 0;
  for (;;) {
    const std::size_t start = line.find_first_not_of(" \t,", at);
    if (start == std::string::npos)
      return words;
    ++words;
    at = line.find_first_of(" \t,", start);
    if (at == std::string::npos)
      return words;
  }
}

std::string withoutCommas(std::string line)
{
  for (char& c : line)
    if (c == ',')
      c = ' ';
  return line;
}

// The methods hand over through `next`: listLine leaves in it the line on which a block ended, and
// run() looks there for the following marker. A method that reads a block must therefore go on
// until listLine finds no more lines, or `next` would stay behind.
class DaririvReader : FIke2::Detail::BlockWalker
{
public:
  DaririvReader(TextDbReader& in, DaririvModel& model, int item) : BlockWalker(in), model(model), item(item) {}
  void run();

private:
  // A text alone on its line, which follows the line before directly.
  std::string textLine(const std::string& what)
  {
    // Read directly, not through listLine, so that a comment is met here and refused instead of
    // being passed over. A blank line is accepted and gives an empty text.
    const std::string* line = in.readLine();
    if (!line)
      in.fail("the file ends where " + what + " is expected");
    if (TextDbReader::isBlockEnd(*line))
      in.fail("the block ends where " + what + " is expected");
    if (TextDbReader::isComment(*line))
      in.fail(what + " is expected, and a line beginning with \"*\" is a comment");
    return fileText(*line);
  }
  DaririvHold& holdOf(const TextDbValues& v)
  {
    // The first number of a beam line is the hold's index; 0 would reach the filler entry and is
    // refused. The holds must be read before their beams, since the index is checked against those
    // present now.
    const std::int32_t i = v.longInteger(1);
    if (i < 1 || i > SuiteList::upperBound(model.Holds))
      in.fail("the beam names hold " + std::to_string(i) + ", which the HOLDS block before it does not give");
    return model.Holds[static_cast<std::size_t>(i)];
  }
  // The values of a beam model's nodes or plates line, three for each.
  TextDbValues triples(std::size_t m, const std::string& what)
  {
    const std::string& line = in.requireBlockLine("the " + what + " line of beam model " + std::to_string(m));
    // The words are counted before the values are taken, because TextDbValues stops at its limit
    // and would not show that more follow. 399 words pass and 400 are refused. An empty line
    // passes too, as a model without such entries.
    const int words = wordCount(line);
    if (words > 3 * MaxBeamEntries)
      in.fail("the " + what + " line of beam model " + std::to_string(m) + " holds more than " + std::to_string(MaxBeamEntries) + " " +
              what + ", which no line can hold");
    TextDbValues v(in, withoutCommas(line));
    if (v.count() % 3 != 0)
      in.fail("the " + what + " line of beam model " + std::to_string(m) + " must hold three numbers for each of its " + what + ", not " +
              std::to_string(v.count()));
    return v;
  }

  // The rest of a block whose lines are all read: a further line would be
  // lost on the next save. Leaves the line that ends the block in `next`.
  void noFurtherLine(const std::string& block)
  {
    if (listLine())
      in.fail("the " + block + " block holds a line where none belongs");
  }

  void readMain();
  void readHolds();
  void readTransBeams();
  void readLongBeams();
  void readBeamModels();

  DaririvModel& model;
  const int item;
};

// Hands the line in `next` to the method for its block. Each turn must move `next` on, by listLine
// in those methods or by readLine here, or the loop would stay on one line.
void DaririvReader::run()
{
  // Within a block no marker of the model names (its lines are passed
  // over); outside one, a data line belongs nowhere.
  bool unknownBlock = false;
  next = in.readLine();
  while (next) {
    const std::string& line = *next;
    if (TextDbReader::isBlockEnd(line))
      unknownBlock = false;
    if (isMarker(line, VERSION)) {
      // The data version, which is not checked, and nothing after it.
      if (listLine())
        noFurtherLine("VERSION");
    } else if (isMarker(line, MAIN)) {
      readMain();
    } else if (DbItemLocator::isMarker(line, HoldsMarker)) {
      readHolds();
    } else if (DbItemLocator::isMarker(line, TransBeamMarker)) {
      readTransBeams();
    } else if (DbItemLocator::isMarker(line, LongBeamMarker)) {
      readLongBeams();
    } else if (DbItemLocator::isMarker(line, BeamModelsMarker)) {
      readBeamModels();
    } else if (DbItemLocator::isMarker(line, TorResultsMarker)) {
      // ReadTorResults reads through `in` and leaves `next` on the marker, so both outcomes have
      // to move it: noFurtherLine after a whole reading, readLine otherwise.
      model.HasResults = FIke2::ReadTorResults(in, model.TorResults) ? SuiteTrue : SuiteFalse;
      // Results of other counts are passed over line by line; results read
      // whole end their block.
      if (model.HasResults) {
        noFurtherLine("TOR RESULTS");
      } else {
        unknownBlock = true;
        next = in.readLine();
      }
    } else {
      // A block end that matched no marker above opens a block to be passed over, up to the next
      // block end. Comments and blank lines may stand outside a block; other text there is
      // refused.
      if (TextDbReader::isBlockEnd(line))
        unknownBlock = true;
      else if (!unknownBlock && !TextDbReader::isComment(line) && line.find_first_not_of(" \t") != std::string::npos)
        in.fail("this line belongs to no block of the torsion model");
      next = in.readLine();
    }
  }
}

void DaririvReader::readMain()
{
  // The comments that head the block are passed over to reach the name, but the ID must be the
  // very next line. A blank ID is accepted and replaced when the model is written.
  model.Name = fileText(in.requireBlockLine("the model's name"));
  model.ID = textLine("the model's ID");
  const DaririvLine loads(in, in.requireBlockLine("the load data"), 6, "the load data line");
  model.CwIsUser = loads.flag(1);
  model.CwUser = loads.single(2);
  model.CtnIsUser = loads.flag(3);
  model.CtnUser = loads.single(4);
  model.CtnNRow = loads.integer(5);
  model.CtnNTier = loads.integer(6);
  const DaririvLine wave(in, in.requireBlockLine("the wave data"), 3, "the wave data line");
  model.HIsUser = wave.flag(1);
  model.HUser = wave.single(2);
  model.XUser = wave.single(3);
  noFurtherLine("MAIN");
}

void DaririvReader::readHolds()
{
  while (const std::string* line = listLine()) {
    const DaririvLine v(in, *line, 6, "a hold line");
    DaririvHold& h = appendTo(model.Holds);
    h.Xst = v.single(1);
    h.Xend = v.single(2);
    h.ElongNode1 = {v.integer(3), v.integer(4)};
    h.ElongNode2 = {v.integer(5), v.integer(6)};
    const std::string of = " of hold " + std::to_string(SuiteList::upperBound(model.Holds));
    h.SectionName = textLine("the section name" + of);
    h.SectionID = textLine("the section ID" + of);
    model.CurrentHold = 1;
  }
}

void DaririvReader::readTransBeams()
{
  while (const std::string* line = listLine()) {
    const DaririvLine v(in, *line, 6, "a transverse beam line");
    // The beam joins the list of the hold its first number names, so lines of different holds may
    // be mixed, and the order within a hold is kept.
    TransBeam& b = appendTo(holdOf(v).TransBeams);
    b.Model = v.integer(2);
    b.StartNode = {v.integer(3), v.integer(4)};
    b.EndNode = {v.integer(5), v.integer(6)};
  }
}

void DaririvReader::readLongBeams()
{
  while (const std::string* line = listLine()) {
    const DaririvLine v(in, *line, 5, "a longitudinal beam line");
    LongBeam& b = appendTo(holdOf(v).LongBeams);
    b.Y = v.single(2);
    b.Z = v.single(3);
    b.Area = v.single(4);
    b.Eff = v.integer(5);
  }
}

void DaririvReader::readBeamModels()
{
  while (const std::string* line = listLine()) {
    const DaririvLine head(in, *line, 4, "the first line of a beam model");
    BeamModel& b = appendTo(model.BeamModels);
    // With the filler at entry 0, size() - 1 after the append is this model's own number, 1 for
    // the first; triples puts it in its messages.
    const std::size_t m = model.BeamModels.size() - 1;
    b.Inr = head.single(1);
    b.Shear = head.single(2);
    b.Tors = head.single(3);
    b.NotSym = head.flag(4);
    const TextDbValues nodes = triples(m, "nodes");
    // Values count from 1: of six values, k = 1 takes 1 to 3 and k = 2 takes 4 to 6, while k = 3
    // would need a ninth and ends the loop.
    for (int k = 1; 3 * k <= nodes.count(); ++k)
      appendTo(b.Nodes) = {nodes.single(3 * k - 2), nodes.single(3 * k - 1), nodes.single(3 * k)};
    const TextDbValues plates = triples(m, "plates");
    for (int k = 1; 3 * k <= plates.count(); ++k)
      appendTo(b.Plates) = {plates.integer(3 * k - 2), plates.integer(3 * k - 1), plates.single(3 * k)};
  }
}
} // namespace

// The item is built in a writer of its own and joins target only at the end, so a value that
// cannot be written leaves both target and model.ID as they were.
void FIke2::WriteDaririv(TextDbWriter& target, DaririvModel& model, int n, bool withResults)
{
  checkDaririvStorable(model, withResults);
  // The new ID is the model's once the item is written whole.
  const std::string id = model.ID.empty() ? newId() : model.ID;
  TextDbWriter out;
  try {
    writeDaririvHead(out, model, id, n);
    // Beams are written only along with holds, as their lines refer to hold numbers.
    if (model.Holds.size() > 1) {
      writeHolds(out, model);
      writeBeams(out, model);
    }
    if (model.BeamModels.size() > 1)
      writeBeamModels(out, model);
    if (withResults)
      writeResults(out, model.TorResults);
  } catch (const DatabaseError&) {
    throw;
  } catch (const TextException& e) {
    throw valueNotWritten(e, "torsion model");
  }
  model.ID = id;
  target.append(out);
}

// Expects the source just past the marker. If the counts differ from this program's, it returns
// false with only the counts line used up; a malformed line goes to fail. results is assigned in
// one step at the end, so in both cases the caller's values stay.
bool FIke2::ReadTorResults(TextDbReader& source, TorResults& results)
{
  const DaririvLine counts(source, source.requireBlockLine("the counts line of the results"), 2, "the counts line of the results");
  if (counts.value(1) != double(TorResults::Kinds) || counts.value(2) != double(TorResults::Cases))
    return false;
  TorResults read;
  const TextDbValues stations(source, source.requireBlockLine("the output stations"));
  if (stations.count() > TorResults::Stations)
    source.fail("the results give more than " + std::to_string(TorResults::Stations) + " output stations");
  read.NX = static_cast<std::int16_t>(stations.count());
  const std::size_t nx = static_cast<std::size_t>(read.NX);
  for (std::size_t k = 1; k <= nx; ++k)
    read.Xout[k] = stations.single(int(k));
  const std::string each = " must hold a value for each of the " + std::to_string(nx) + " output stations";
  // The stations line sets the length of the lines after it: with 12 stations, a line of 11 or 13
  // values is refused.
  const DaririvLine lastOfHold(source, source.requireBlockLine("the last stations of the holds"), read.NX, "the line of the last stations" + each);
  for (std::size_t k = 1; k <= nx; ++k)
    read.aXout[k] = lastOfHold.integer(int(k));
  // The nesting must match writeResults, kind outside and load case inside, or values would be
  // filed under the wrong indices.
  for (std::size_t i = 1; i <= TorResults::Kinds; ++i)
    for (std::size_t j = 1; j <= TorResults::Cases; ++j) {
      const std::string what = "result " + std::to_string(i) + " of load case " + std::to_string(j);
      const DaririvLine v(source, source.requireBlockLine(what), read.NX, "the line of " + what + each);
      for (std::size_t k = 1; k <= nx; ++k)
        read.Values[i][k][j] = v.single(int(k));
    }
  results = read;
  return true;
}

// Takes the results alone, without reading the rest of the model. A path that is no database
// leaves the caller's results untouched; past that check they are cleared, so false can also come
// with empty results.
bool FIke2::LoadTorResults(const std::string& path, int model, TorResults& results)
{
  if (!IsDatabaseFile(path)) {
    MIniName::ShowErrorRes(1083, {path});
    return false;
  }
  results = TorResults{};
  bool read = false;
  // A file that stops reading as a database part way ends the search with
  // what the blocks read so far gave: the results are optional to a run.
  try {
    TextDbReader in;
    std::string kind = "DARIRIV";
    if (!openAndFindItem(in, path, model, kind)) {
      MIniName::ShowErrorRes("Can not find Daririv \u00A4 in file '\u00A4'", {model, path});
      return false;
    }
    // The scan reads the item alone, so that no block of a later item is
    // taken for this one's.
    const std::string* line = in.readLine();
    while (line) {
      // The scan goes on after a block was read, so with several results blocks a later one
      // decides: if it has other counts or is cut short by a marker, `read` goes back to false.
      if (DbItemLocator::isMarker(*line, TorResultsMarker)) {
        try {
          read = ReadTorResults(in, results);
        } catch (const DatabaseError&) {
          // A block cut short by the next marker: that marker is looked at
          // as any other line; anything else ends the reading.
          if (!in.current() || !TextDbReader::isBlockEnd(*in.current()))
            throw;
          read = false;
          line = in.current();
          continue;
        }
      }
      line = in.readDataLine();
    }
  } catch (const TextException&) {
  }
  return read;
}

bool FIke2::HasTorResults(const std::string& path, int model)
{
  // The results are read whole to answer, so a file or item not found shows the same message as in
  // LoadTorResults.
  TorResults results;
  return LoadTorResults(path, model, results);
}

// Returns -1 if the item is not found, after resetting the model. 0 comes both after a reading and
// for a path that is no database, where the model is left alone. Errors within the item reach the
// caller as exceptions.
float FIke2::ReadDaririv(const std::string& path, int n, DaririvModel& model)
{
  if (!IsDatabaseFile(path)) {
    MIniName::ShowErrorRes(1083, {path});
    return 0.0f;
  }
  MIniName::ShowStatusRes(601, {path, n});
  TextDbReader in;
  std::string kind = "DARIRIV";
  if (!openAndFindItem(in, path, n, kind)) {
    TorMethod::ResetModel(model, path);
    MIniName::ShowErrorRes("Can not find Daririv \u00A4 in file '\u00A4'", {n, path});
    return -1.0f;
  }
  // The item is read into a model of its own: one that does not read leaves
  // the caller's model as it was.
  DaririvModel read;
  try {
    DaririvReader(in, read, n).run();
    SectionMap::Build(path, read.DatabaseSections);
  } catch (...) {
    MHyperShared::SetStatusText("");
    throw;
  }
  // This must come before the move, as it takes the ID and name from `read`. SaveDaririv later
  // passes the record to saveItem.
  read.ReadAs = {true, ItemDaririv, read.ID, read.Name, n};
  model = std::move(read);
  MHyperShared::SetStatusText("");
  return 0.0f;
}

std::string FIke2::SaveDaririv(const std::string& path, DaririvModel& model, int n, bool backup, bool withResults)
{
  return saveItem(path, n, ItemDaririv, backup, model.ReadAs, model.ID, model.Name,
                  [&](TextDbWriter& out, int number) { WriteDaririv(out, model, number, withResults); });
}

void FIke2::Detail::readDaririvItem(TextDbReader& in, const ItemPlace& item, DaririvModel& model)
{
  // The limit keeps run() within this item's lines. The model is filled directly and its lists are
  // appended to, so it must come in empty, and an exception leaves it partly filled.
  in.seek(item.body());
  in.limit(item.end);
  DaririvReader(in, model, item.number).run();
}
