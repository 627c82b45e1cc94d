// The bulkhead arrangement item: its text and its reading.

#include "BhaRecord.h"
#include "DatabaseError.h"
#include "FIke2.h"
#include "FIke2_Fields.h"
#include "FIke2_Internal.h"
#include "FIke2_Storable.h"
#include "MHyperShared.h"
#include "MIniName.h"
#include "TextDbReader.h"
#include "TextDbValues.h"
#include "TextDbWriter.h"

#include <algorithm>
#include <initializer_list>

using namespace FIke2::Detail;
using TextDbNumber::flag;
using TextDbNumber::formatted;
using TextDbNumber::print;
using TextDbNumber::threeDecimals;

namespace {
// The blocks of the arrangement that have literal markers of their own.
const std::string PrimaryStiffMarker = "------------------ PRIMARY STIFF ------------------";
// Each marker constant is used twice, by the writer that opens the block and by the test in
// BhaReader::run() that recognises it. Changing the text here would leave blocks already written
// under the old text unrecognised, and run() passes over the lines of a block it does not
// recognise.
const std::string SecondaryStiffMarker = "------------------ SECONDARY STIFF ------------------";
const std::string BrackScantMarker = "------------------ BRACK SCANT ------------------";
const std::string SpanScantMarker = "------------------ SPAN SCANT ------------------";
const std::string SpanBrackMarker = "------------------ SPAN BRACK ------------------";
const std::string BhCorrMarker = "------------------ BH CORR ------------------";
const std::string BhStrakeMarker = "------------------ BH STRAKE ------------------";

// An arrangement's compartments: every value of the lines is read, whatever
// the data version; the flag line ends with the compartments' separator.
FIke2::Detail::CompartmentForm arrangementCompartments()
{
  // The writer and the reader of the compartments both take their form from here, so the separator
  // and the count rule cannot drift apart between the two.
  FIke2::Detail::CompartmentForm form;
  form.flagLineEnd = "*";
  form.exactCounts = true;
  return form;
}

// "3", "9 or 13", "11, 12 or 13": the counts a line may hold, for a message.
std::string countsText(std::initializer_list<int> counts)
{
  // The last count is joined with " or " and those before it with a comma. For {11, 12, 13} the
  // test k + 1 == 3 holds at k = 2, which gives "11, 12 or 13"; for {9, 13} it already holds at k
  // = 1.
  std::string text;
  std::size_t k = 0;
  for (int count : counts) {
    if (k > 0)
      text += k + 1 == counts.size() ? " or " : ", ";
    text += std::to_string(count);
    ++k;
  }
  return text;
}

// The extremities as written: the first and last, when there are any.
std::vector<float> extremities(const TextDbValues& v, int first)
{
  // The leading 0 fills slot 0, since the lists of these records are counted from 1. The writers
  // put out Ends[1] and Ends.back(), which are the two values placed here, so a list read back
  // writes the same pair again.
  return {0.0f, v.single(first), v.single(first + 1)};
}

// ---- Writing ----

int totalOf(const BhaRecord& bha, int (*count)(const BulkheadRecord&))
{
  // Sums a count over bulkheads 1 and up, slot 0 being a filler. WriteBha uses the total to leave
  // out a block that would hold no line: outlines of 4 and 0 nodes total 4, so NODES is written.
  int total = 0;
  for (std::size_t i = 1; i < bha.Bulkheads.size(); ++i)
    total += count(bha.Bulkheads[i]);
  return total;
}

// Tells whether an optional span block is needed at all. The search covers the whole arrangement
// and stops at the first span that passes; the writing loop then applies the same test again to
// pick the lines.
bool anySpan(const BhaRecord& bha, bool (*test)(const BhaSpanRecord&))
{
  for (std::size_t i = 1; i < bha.Bulkheads.size(); ++i)
    for (std::size_t j = 1; j < bha.Bulkheads[i].Stiffeners.size(); ++j)
      for (std::size_t k = 1; k < bha.Bulkheads[i].Stiffeners[j].Spans.size(); ++k)
        if (test(bha.Bulkheads[i].Stiffeners[j].Spans[k]))
          return true;
  return false;
}

bool hasOwnScant(const BhaSpanRecord& span)
{
  return span.OwnScant != 0;
}

bool hasBracketLengths(const BhaSpanRecord& span)
{
  // One length above zero is enough: 0 and 0.15 add up to 0.15, and the span gets a line with both
  // values.
  return span.LowerBrackLen + span.UpperBrackLen > 0.0f;
}

// The data lines have to stay in the order and with the counts that readArrangementMain expects:
// name, three values, four values, two state values, ID. It identifies them by position alone, the
// starred lines being there for the human reader.
void writeHead(TextDbWriter& out, const BhaRecord& bha, int n)
{
  itemHeader(out, n, "BHA");
  blockHead(out, VERSION);
  out.line(print(FIke2::BhaDataVersion));
  FIke2::WriteVersionLines(out, "*", FIke2::BhaDataVersion);
  blockHead(out, MAIN);
  out.line("*");
  out.line("* Name");
  out.line("* x\tstoolvol\tsymflag");
  out.line("* AftHop Breadth,Ztop\tForeHop breadth,Ztop");
  out.line("* State Type\tState Index");
  out.line("* ID");
  out.line(bha.Name);
  out.values({print(bha.X), print(bha.StoolVol), print(bha.SymFlag)});
  out.values({print(bha.AftHopBreadth), print(bha.AftHopTop), print(bha.ForeHopBreadth), print(bha.ForeHopTop)});
  // The state goes through the same two objects that run() filled with remember(), so that what
  // was read has a say in what is written.
  out.values({print(bha.StateTypeRead.toWrite(bha.StateType)), print(bha.StateIndexRead.toWrite(bha.StateIndex))});
  out.line(bha.ID);
}

void writeBulkheads(TextDbWriter& out, const BhaRecord& bha)
{
  blockHead(out, PANELS);
  out.line("* In bulkhead arrangement, PANELS are BULKHEADS");
  out.line("*" + padded(text(3101), NameFieldWidth) + "Typ\tiMat\tstfHV\tstfside\tstool1 enab,z\tstool2 enab,z\tstools end for info");
  for (std::size_t i = 1; i < bha.Bulkheads.size(); ++i) {
    // After the padded name come 13 values, nine that describe the bulkhead and four stool ends.
    // The reader accepts 9 or 13 after the name, so a value added here also needs a change in
    // readBulkheads.
    const BulkheadRecord& b = bha.Bulkheads[i];
    out.values({padded(b.Name, NameFieldWidth), print(b.Type), print(b.Material), print(b.HV), print(b.Side), flag(b.Stool1On),
                print(b.Stool1Z), flag(b.Stool2On), print(b.Stool2Z), flag(b.Flag3), print(b.Stool1Cut[1]), print(b.Stool1Cut[2]),
                print(b.Stool2Cut[1]), print(b.Stool2Cut[2])});
  }
}

void writeNodes(TextDbWriter& out, const BhaRecord& bha)
{
  blockHead(out, NODES);
  out.line("*");
  out.line("* Bh\ty\tz\tAbs\u00B0\tInter\tIpan\tInod\tSh.Cur\tSh.yT\tSh.zT\tSh.R\tPCod\tknu");
  for (std::size_t i = 1; i < bha.Bulkheads.size(); ++i)
    for (std::size_t j = 1; j < bha.Bulkheads[i].Outline.size(); ++j) {
      // The bulkhead number leads the line because the nodes of all bulkheads share one block. The
      // node's own number is not written as a key: readNodes appends in line order, so the order
      // of the lines is the order of the outline.
      std::vector<std::string> line = {str(i)};
      appendNode(line, bha.Bulkheads[i].Outline[j]);
      out.values(line);
    }
}

void writeMembers(TextDbWriter& out, const BhaRecord& bha)
{
  out.line("*");
  out.line(PrimaryStiffMarker);
  out.line("*");
  out.line("* Bh\tH/V\ty or z\textremities z or y for info");
  for (std::size_t i = 1; i < bha.Bulkheads.size(); ++i)
    for (std::size_t j = 1; j < bha.Bulkheads[i].Members.size(); ++j) {
      const PrimaryMemberRecord& m = bha.Bulkheads[i].Members[j];
      std::vector<std::string> line = {str(i), print(m.HV), print(m.Pos)};
      // The extremities close the line, so a member without them can simply leave them off; this
      // gives the 3 or 5 values readMembers accepts. A list with a single extremity writes it
      // twice, as first and last.
      if (m.Ends.size() > 1)
        line.insert(line.end(), {threeDecimals(m.Ends[1]), threeDecimals(m.Ends.back())});
      out.values(line);
    }
}

// Writes the stiffeners, then the blocks that refer to them by number: brackets, span scantlings
// and span bracket lengths. That order matters, because the reader can attach a bracket or a span
// only to a stiffener that it has already read.
void writeStiffeners(TextDbWriter& out, const BhaRecord& bha)
{
  out.line("*");
  out.line(SecondaryStiffMarker);
  out.line("*");
  out.line("* Bh\ty/z\ttyp\th1\te1\th2\te2\tiMat\tNspan\tSpan red\tType Conn");
  for (std::size_t i = 1; i < bha.Bulkheads.size(); ++i)
    for (std::size_t j = 1; j < bha.Bulkheads[i].Stiffeners.size(); ++j) {
      const SecondaryStiffRecord& s = bha.Bulkheads[i].Stiffeners[j];
      std::vector<std::string> line = {str(i), print(s.Pos)};
      appendScantling(line, s.Scant);
      // The number of spans goes out here as value 9, and readStiffeners sizes the span list from
      // it. The later span blocks rely on that size when they address a span.
      line.insert(line.end(), {print(s.Material), print(SuiteList::upperBound(s.Spans))});
      // Values follow the extremities on this line, so a stiffener without them needs two zeros to
      // keep the columns in place. The reader turns a pair of zeros back into an empty list.
      if (s.Ends.size() > 1)
        line.insert(line.end(), {threeDecimals(s.Ends[1]), threeDecimals(s.Ends.back())});
      else
        line.insert(line.end(), {threeDecimals(0.0f), threeDecimals(0.0f)});
      line.insert(line.end(), {print(s.SpanRed), print(s.TypeConn)});
      out.values(line);
    }

  out.line("*");
  out.line(BrackScantMarker);
  out.line("* Bh\tiSnd\tiBrk\tenab\tFixed\t\ttyp\th1\te1\th2\te2\tLength");
  for (std::size_t i = 1; i < bha.Bulkheads.size(); ++i)
    for (std::size_t j = 1; j < bha.Bulkheads[i].Stiffeners.size(); ++j)
      for (std::size_t k = 1; k <= 2; ++k) {
        const BhaBracketRecord& b = bha.Bulkheads[i].Stiffeners[j].Brackets[k];
        // A disabled bracket ends here with five values. An enabled one adds five scantling values
        // and the length, 11 in all, and the reader picks the expected count from the enabled flag
        // in value 4.
        std::string line = tabbedEach({str(i), str(j), str(k), flag(b.Enabled), flag(b.Fixed)});
        if (b.Enabled != 0) {
          std::vector<std::string> values;
          appendScantling(values, b.Scant);
          values.push_back(print(b.Length));
          // The last value is added apart from the others so that no tab follows it at the end of
          // the line.
          line += tabbedEach(std::vector<std::string>(values.begin(), values.end() - 1)) + values.back();
        }
        out.line(line);
      }

  if (anySpan(bha, hasOwnScant)) {
    out.line("*");
    out.line(SpanScantMarker);
    out.line("* Bh\tiSnd\tiSpan\ttyp\th1\te1\th2\te2\tMat");
    for (std::size_t i = 1; i < bha.Bulkheads.size(); ++i)
      for (std::size_t j = 1; j < bha.Bulkheads[i].Stiffeners.size(); ++j)
        for (std::size_t k = 1; k < bha.Bulkheads[i].Stiffeners[j].Spans.size(); ++k) {
          const BhaSpanRecord& span = bha.Bulkheads[i].Stiffeners[j].Spans[k];
          // The presence of a line is what marks a span as having its own scantling, since
          // readSpanScantlings sets OwnScant for each line it reads. Writing the other spans too
          // would turn them into spans with their own scantling on the next reading.
          if (!hasOwnScant(span))
            continue;
          std::vector<std::string> line = {str(i), str(j), str(k)};
          appendScantling(line, span.Scant);
          line.push_back(print(span.Material));
          out.values(line);
        }
  }
  // This block has to follow SPAN SCANT, because the reader of that block assigns both bracket
  // lengths as well and would overwrite what was read here.
  if (anySpan(bha, hasBracketLengths)) {
    out.line("*");
    out.line(SpanBrackMarker);
    out.line("* Bh\tiSnd\tiSpan\tLower brack len\tUpper brack len");
    for (std::size_t i = 1; i < bha.Bulkheads.size(); ++i)
      for (std::size_t j = 1; j < bha.Bulkheads[i].Stiffeners.size(); ++j)
        for (std::size_t k = 1; k < bha.Bulkheads[i].Stiffeners[j].Spans.size(); ++k) {
          const BhaSpanRecord& span = bha.Bulkheads[i].Stiffeners[j].Spans[k];
          if (hasBracketLengths(span))
            out.values({str(i), str(j), str(k), print(span.LowerBrackLen), print(span.UpperBrackLen)});
        }
  }
}

// Corrugations take one line per bulkhead whatever their values. Strakes take one line each, keyed
// by bulkhead, band and strake number, and the z of a band is repeated on the line of each of its
// strakes because bands have no line of their own.
void writeCorrugationsAndStrakes(TextDbWriter& out, const BhaRecord& bha)
{
  out.line("*");
  out.line(BhCorrMarker);
  out.line("*");
  out.line("* Bh\tStart\tS1\ta\td\tFixed upper and lower support");
  for (std::size_t i = 1; i < bha.Bulkheads.size(); ++i) {
    const BulkheadRecord& b = bha.Bulkheads[i];
    out.values({str(i), print(b.CorrStart), print(b.CorrS1), print(b.CorrA), print(b.CorrD), flag(b.FixedUpper), flag(b.FixedLower)});
  }
  out.line("*");
  out.line(BhStrakeMarker);
  out.line("*");
  out.line("* Bh\tBand\tStrk\tz\ty\tTh\tiMat");
  for (std::size_t i = 1; i < bha.Bulkheads.size(); ++i)
    for (std::size_t j = 1; j < bha.Bulkheads[i].Bands.size(); ++j) {
      const StrakeBandRecord& band = bha.Bulkheads[i].Bands[j];
      for (std::size_t k = 1; k < band.Strakes.size(); ++k)
        out.values(
            {str(i), str(j), str(k), print(band.z), print(band.Strakes[k].y), print(band.Strakes[k].Th), print(band.Strakes[k].Material)});
    }
}

void writeCompartments(TextDbWriter& out, const BhaRecord& bha)
{
  writeCompartmentsHead(out);
  // The compartments carry no bulkhead number; the reader assigns them by counting two per
  // bulkhead. Both must therefore be written for every bulkhead, even when one has no name, or the
  // following ones would move to the wrong place.
  for (std::size_t i = 1; i < bha.Bulkheads.size(); ++i)
    for (std::size_t c = 1; c <= 2; ++c) {
      const CompartmentRecord& comp = bha.Bulkheads[i].Compartments[c];
      out.line(comp.Name);
      // This fixed line fills the second place of a compartment, where the reader requires a line
      // and makes no use of its text.
      out.line("no node list");
      writeCompartmentLines(out, comp, arrangementCompartments());
    }
}

// Checks the texts before any line is produced. The bulkhead name gets the field check, as it
// shares its line with values, while the arrangement's name and ID stand on lines of their own and
// get the line check.
void checkBhaStorable(const BhaRecord& bha)
{
  checkLineText(bha.Name, "arrangement name");
  checkLineText(bha.ID, "arrangement ID");
  for (std::size_t i = 1; i < bha.Bulkheads.size(); ++i) {
    const BulkheadRecord& b = bha.Bulkheads[i];
    const std::string of = " of bulkhead " + std::to_string(i);
    checkFieldName(b.Name, "name" + of);
    for (std::size_t c = 1; c <= 2; ++c)
      checkCompartment(b.Compartments[c], "compartment " + std::to_string(c) + of);
  }
}

// ---- Reading ----

class BhaReader : FIke2::Detail::BlockWalker
{
public:
  // The record is filled in place through a reference, so it must outlive the reader. The list
  // readers append, which means the record should come without bulkheads: one already there would
  // keep number 1 and take the data meant for the first one read.
  BhaReader(TextDbReader& in, BhaRecord& bha, int item) : BlockWalker(in), bha(bha), item(item) {}
  float run();

private:
  // The values of a list line of the block, which holds one of `counts` of
  // them as the arrangement's writer puts them on it: a line of more or
  // fewer is refused, not partly taken.
  TextDbValues values(const std::string& line, std::initializer_list<int> counts, const std::string& what)
  {
    TextDbValues v(in, line);
    if (std::find(counts.begin(), counts.end(), v.count()) == counts.end())
      in.fail(what + " holds " + std::to_string(v.count()) + " values, not " + countsText(counts));
    return v;
  }
  // The rest of a block whose lines are all read: a further line would be
  // lost on the next save.
  void noFurtherLine(const std::string& block)
  {
    // When there is no further line, the walk stands on whatever ended the block, which is what
    // run() looks at next.
    if (listLine())
      in.fail("the " + block + " block holds a line where none belongs");
  }
  BulkheadRecord& bulkhead(const TextDbValues& v)
  {
    // The first value of a list line is its bulkhead number, checked against the bulkheads read so
    // far. PANELS therefore has to come before each block whose lines refer to a bulkhead.
    return bha.Bulkheads[static_cast<std::size_t>(v.index(1, last(bha.Bulkheads), "bulkhead"))];
  }
  template <class T> static int last(const std::vector<T>& list) { return SuiteList::upperBound(list); }

  void readMain();
  void readBulkheads();
  void readNodes();
  void readMembers();
  void readStiffeners();
  void readBrackets();
  void readSpanScantlings();
  void readSpanBrackets();
  void readCorrugations();
  void readStrakes();
  void readCompartments();

  BhaRecord& bha;
  const int item;
  // Stays 0 until the VERSION block is read. MAIN and SECONDARY STIFF choose their layout by it,
  // so VERSION has to precede them; without it they would be read as the oldest layout.
  float version = 0.0f;
  // Zero means that COMPLINES has not been met, which readCompartments refuses.
  int compartmentLines = 0;
};

// Walks the item marker by marker and hands each block to its reader. A reader leaves `next` on
// the line that ended its block, or null at the end of the item, so the loop goes on from there
// without reading a line itself. Returns the data version, 0 when no VERSION block was found.
float BhaReader::run()
{
  // Within a block no marker of the arrangement names (its lines are passed
  // over); outside one, a data line belongs nowhere.
  bool unknownBlock = false;
  next = in.readLine();
  while (next) {
    const std::string& line = *next;
    // Any marker closes the unknown block before the tests below. If none of them recognises it,
    // the last branch opens an unknown block again, so two unknown blocks in a row are both passed
    // over.
    if (TextDbReader::isBlockEnd(line))
      unknownBlock = false;
    if (isMarker(line, VERSION)) {
      const std::string* data = listLine();
      if (!data)
        in.fail("the data version is missing");
      const TextDbValues v = values(*data, {1}, "the data version line");
      version = v.single(1);
      noFurtherLine("VERSION");
    } else if (isMarker(line, MAIN)) {
      readMain();
    } else if (isMarker(line, PANELS)) {
      readBulkheads();
    } else if (isMarker(line, NODES)) {
      readNodes();
    } else if (DbItemLocator::isMarker(line, PrimaryStiffMarker)) {
      readMembers();
    } else if (DbItemLocator::isMarker(line, SecondaryStiffMarker)) {
      readStiffeners();
    } else if (DbItemLocator::isMarker(line, BrackScantMarker)) {
      readBrackets();
    } else if (DbItemLocator::isMarker(line, SpanScantMarker)) {
      readSpanScantlings();
    } else if (DbItemLocator::isMarker(line, SpanBrackMarker)) {
      readSpanBrackets();
    } else if (DbItemLocator::isMarker(line, BhCorrMarker)) {
      readCorrugations();
    } else if (DbItemLocator::isMarker(line, BhStrakeMarker)) {
      readStrakes();
    } else if (isMarker(line, COMPLINES)) {
      const std::string* data = listLine();
      if (!data)
        in.fail("the number of lines of each compartment is missing");
      compartmentLines = values(*data, {1}, "the number of lines of each compartment").integer(1);
      if (compartmentLines < 1)
        in.fail("the number of lines of each compartment must be at least 1");
      noFurtherLine("COMPLINES");
    } else if (isMarker(line, COMPARTMENTS)) {
      readCompartments();
    } else {
      if (TextDbReader::isBlockEnd(line))
        unknownBlock = true;
      else if (!unknownBlock && !TextDbReader::isComment(line) && line.find_first_not_of(" \t") != std::string::npos)
        in.fail("this line belongs to no block of the bulkhead arrangement");
      // This is the one branch that reads on by itself, because no block reader has moved `next`
      // past the line. Without it the loop would stay on the same line.
      next = in.readLine();
    }
  }
  // Done after the whole item is read, so it also covers versions whose MAIN block has no state
  // line. The value as read and the same value raised to at least 1 are both passed on: a 0 goes
  // in as 0 and 1, a 3 as 3 and 3.
  bha.StateType = bha.StateTypeRead.remember(bha.StateType, std::max<std::int32_t>(1, bha.StateType));
  bha.StateIndex = bha.StateIndexRead.remember(bha.StateIndex, std::max<std::int16_t>(1, bha.StateIndex));
  return version;
}

void BhaReader::readMain()
{
  readArrangementMain(in, version, bha, true);
  // The shared function reads straight from `in` and knows nothing of `next`. Without this line
  // run() would still see the MAIN marker and read the block again.
  next = in.current();
}

void BhaReader::readBulkheads()
{
  while (const std::string* line = listLine()) {
    // Slot 0 is added with the first bulkhead, so that the first one read gets index 1, the number
    // by which the later blocks refer to it.
    if (bha.Bulkheads.empty())
      bha.Bulkheads.resize(1);
    BulkheadRecord& b = bha.Bulkheads.emplace_back();
    std::string text;
    // The name is cut off first and the remainder is left in `text`, so the counts and positions
    // below start after the name: value 1 is the type.
    b.Name = nameField(*line, text);
    // The stool ends, after the nine values read, are written for
    // information; older lines may end before them.
    const TextDbValues v = values(text, {9, 13}, "a bulkhead line");
    b.Type = v.longInteger(1);
    b.Material = v.integer(2);
    b.HV = v.longInteger(3);
    b.Side = v.longInteger(4);
    b.Stool1On = v.flag(5);
    b.Stool1Z = v.single(6);
    b.Stool2On = v.flag(7);
    b.Stool2Z = v.single(8);
    b.Flag3 = v.flag(9);
    b.Stool1Cut[1] = v.single(10);
    b.Stool1Cut[2] = v.single(11);
    b.Stool2Cut[1] = v.single(12);
    b.Stool2Cut[2] = v.single(13);
    bha.CurBulkhead = 0;
  }
}

void BhaReader::readNodes()
{
  while (const std::string* line = listLine()) {
    const TextDbValues v = values(*line, {13}, "a node line");
    // The bulkhead is looked up for each line, so the lines of different bulkheads may be mixed;
    // only the order of the lines within one bulkhead matters for its outline.
    BulkheadRecord& b = bulkhead(v);
    if (b.Outline.empty())
      b.Outline.resize(1);
    readNode(v, b.Outline.emplace_back(), true);
    b.CurNode = 0;
  }
}

void BhaReader::readMembers()
{
  while (const std::string* line = listLine()) {
    const TextDbValues v = values(*line, {3, 5}, "a primary member line");
    BulkheadRecord& b = bulkhead(v);
    if (b.Members.empty())
      b.Members.resize(1);
    PrimaryMemberRecord& m = b.Members.emplace_back();
    m.HV = v.longInteger(2);
    m.Pos = v.single(3);
    // With three values there are no extremities and Ends stays empty, which makes the writer
    // leave them off again.
    if (v.count() >= 5)
      m.Ends = extremities(v, 4);
    b.CurMember = 0;
  }
}

void BhaReader::readStiffeners()
{
  while (const std::string* line = listLine()) {
    // Data versions before 0.443 wrote no connection type, before 0.442 no
    // span reduction either.
    const TextDbValues v = version > 0.442f ? values(*line, {13}, "a stiffener line") : values(*line, {11, 12, 13}, "a stiffener line");
    BulkheadRecord& b = bulkhead(v);
    if (b.Stiffeners.empty())
      b.Stiffeners.resize(1);
    SecondaryStiffRecord& s = b.Stiffeners.emplace_back();
    s.Pos = v.single(2);
    readScantling(v, 3, s.Scant);
    s.Material = v.integer(8);
    s.ResultSwitch = 0;
    // One slot more than the count is made, for the unused slot 0: 3 spans give a list of 4, with
    // spans 1 to 3 ready for the span blocks. A count of 0 leaves the list empty.
    if (v.value(9) > 0.0)
      s.Spans.resize(static_cast<std::size_t>(v.integer(9)) + 1);
    // Both extremities 0 stand for a stiffener without them.
    if (v.value(10) != 0.0 || v.value(11) != 0.0)
      s.Ends = extremities(v, 10);
    // Each limit is the version before the one that brought the value. Version 0.442 passes the
    // first test and takes its span reduction from value 12, but not the second, so its connection
    // type is 0.
    s.SpanRed = version > 0.441f ? v.single(12) : 0.0f;
    s.TypeConn = version > 0.442f ? v.longInteger(13) : 0;
  }
}

void BhaReader::readBrackets()
{
  while (const std::string* line = listLine()) {
    // A disabled bracket's line ends after its fixed flag.
    const TextDbValues v = TextDbValues(in, *line).value(4) != 0.0 ? values(*line, {11}, "an enabled bracket's line")
                                                                  : values(*line, {5}, "a disabled bracket's line");
    BulkheadRecord& b = bulkhead(v);
    // Stiffeners are numbered within their bulkhead, so the bulkhead has to be found first. The
    // number must be one that readStiffeners has already added, and the bracket number below may
    // not exceed 2.
    SecondaryStiffRecord& s = b.Stiffeners[static_cast<std::size_t>(v.index(2, last(b.Stiffeners), "stiffener"))];
    BhaBracketRecord& bracket = s.Brackets[static_cast<std::size_t>(v.index(3, 2, "bracket"))];
    bracket.Enabled = v.flag(4);
    bracket.Fixed = v.flag(5);
    // The values from 6 on exist just for an enabled bracket; a disabled one keeps the scantling
    // and length the record was created with.
    if (bracket.Enabled != 0) {
      readScantling(v, 6, bracket.Scant);
      bracket.Length = v.single(11);
    }
  }
}

void BhaReader::readSpanScantlings()
{
  while (const std::string* line = listLine()) {
    // The writer puts nine values; a line may also carry the bracket lengths.
    const TextDbValues v = values(*line, {9, 11}, "a span scantling line");
    BulkheadRecord& b = bulkhead(v);
    SecondaryStiffRecord& s = b.Stiffeners[static_cast<std::size_t>(v.index(2, last(b.Stiffeners), "stiffener"))];
    // The span must lie within the number of spans announced on the stiffener's own line; this
    // block adds no spans.
    BhaSpanRecord& span = s.Spans[static_cast<std::size_t>(v.index(3, last(s.Spans), "span"))];
    readScantling(v, 4, span.Scant);
    span.Material = v.integer(9);
    // Both lengths are assigned whichever of the two counts the line has, so this block has to be
    // read before SPAN BRACK, where the writer puts the lengths.
    span.LowerBrackLen = v.single(10);
    span.UpperBrackLen = v.single(11);
    span.OwnScant = SuiteTrue;
  }
}

void BhaReader::readSpanBrackets()
{
  while (const std::string* line = listLine()) {
    const TextDbValues v = values(*line, {5}, "a span bracket line");
    BulkheadRecord& b = bulkhead(v);
    SecondaryStiffRecord& s = b.Stiffeners[static_cast<std::size_t>(v.index(2, last(b.Stiffeners), "stiffener"))];
    BhaSpanRecord& span = s.Spans[static_cast<std::size_t>(v.index(3, last(s.Spans), "span"))];
    // OwnScant is left alone, so a span that appears in this block and not in SPAN SCANT gets its
    // bracket lengths without being marked as having its own scantling.
    span.LowerBrackLen = v.single(4);
    span.UpperBrackLen = v.single(5);
  }
}

void BhaReader::readCorrugations()
{
  while (const std::string* line = listLine()) {
    const TextDbValues v = values(*line, {7}, "a corrugation line");
    BulkheadRecord& b = bulkhead(v);
    // The values are set on an existing bulkhead, not appended, so a second line for the same
    // bulkhead replaces the first.
    b.CorrStart = v.single(2);
    b.CorrS1 = v.single(3);
    b.CorrA = v.single(4);
    b.CorrD = v.single(5);
    b.FixedUpper = v.flag(6);
    b.FixedLower = v.flag(7);
  }
}

void BhaReader::readStrakes()
{
  while (const std::string* line = listLine()) {
    const TextDbValues v = values(*line, {7}, "a strake line");
    BulkheadRecord& b = bulkhead(v);
    const int j = v.integer(2), k = v.integer(3);
    // The two numbers are used as indices and set the size of the lists. Zero would address the
    // unused slot, and a negative number would become a huge size in the cast below.
    if (j < 1 || k < 1)
      in.fail("a strake band or strake number must be at least 1");
    // Bands and strakes are placed by number, not by line order, and the list grows to fit. Band 2
    // arriving first makes a list of 3 slots, in which band 1 keeps its default values until a
    // line for it comes. Strakes grow the same way.
    if (last(b.Bands) < j)
      b.Bands.resize(static_cast<std::size_t>(j) + 1);
    StrakeBandRecord& band = b.Bands[static_cast<std::size_t>(j)];
    if (last(band.Strakes) < k)
      band.Strakes.resize(static_cast<std::size_t>(k) + 1);
    // The z stands on each strake line of the band, so the last line read for the band decides it.
    band.z = v.single(4);
    BhaStrakeRecord& strake = band.Strakes[static_cast<std::size_t>(k)];
    strake.y = v.single(5);
    strake.Th = v.single(6);
    strake.Material = v.integer(7);
  }
}

// Reads the compartments by position: a name line, a node list line when there are at least two
// lines per compartment, then the compartment's values. COMPLINES must come first, as it tells how
// many lines make up one compartment.
void BhaReader::readCompartments()
{
  if (compartmentLines < 1)
    in.fail("COMPARTMENTS is not preceded by COMPLINES");
  std::size_t bulkheadIndex = 1, compartment = 1;
  // Raw data lines are read here instead of listLine(), because a blank line may stand where a
  // compartment's name is expected and must not be skipped unseen.
  while (const std::string* line = in.readDataLine()) {
    next = line;
    if (TextDbReader::isBlockEnd(*line))
      return;
    if (line->find_first_not_of(" \t") == std::string::npos) {
      // Blank lines up to the end of the block are no compartment.
      const std::size_t blank = in.position();
      if (!listLine())
        return;
      in.seek(blank);
    }
    // The count of compartments is bounded by the bulkheads read from PANELS: with two bulkheads a
    // fifth compartment would fall to bulkhead 3 and is refused.
    if (bulkheadIndex >= bha.Bulkheads.size())
      in.fail("a compartment is given for bulkhead " + std::to_string(bulkheadIndex) + ", which does not exist");
    CompartmentRecord& c = bha.Bulkheads[bulkheadIndex].Compartments[compartment];
    c.Name = fileText(*line);
    if (compartmentLines >= 2)
      in.requireBlockLine("the node list line of a compartment");
    readCompartmentLines(in, compartmentLines, c, arrangementCompartments());
    // Two compartments make up a bulkhead. The third one read is thus compartment 1 of bulkhead 2.
    if (++compartment > 2) {
      compartment = 1;
      ++bulkheadIndex;
    }
  }
  // The lines ran out without a block end, so there is nothing left for run() to look at; the null
  // ends its loop.
  next = nullptr;
}
} // namespace

// A block end met on the way leaves the rest of the block unread.
void FIke2::Detail::readArrangementMain(TextDbReader& in, float version, BhaRecord& bha, bool exact)
{
  // With `exact` a line must hold just the expected number of values. Without it the count is not
  // checked, and the values are taken from their positions.
  const auto numbers = [&](const std::string& line, int count, const std::string& what) {
    TextDbValues v(in, line);
    if (exact && v.count() != count)
      in.fail(what + " holds " + std::to_string(v.count()) + " values, not " + std::to_string(count));
    return v;
  };
  const std::string* line = in.readListLine(true);
  if (!line)
    return;
  bha.Name = fileText(*line);
  if (!(line = in.readListLine()))
    return;
  const TextDbValues place = numbers(*line, 3, "the line of the abscissa, stool volume and symmetry");
  bha.X = place.single(1);
  bha.StoolVol = place.single(2);
  bha.SymFlag = place.longInteger(3);
  if (!(line = in.readListLine()))
    return;
  const TextDbValues hopper = numbers(*line, 4, "the line of the hoppers");
  bha.AftHopBreadth = hopper.single(1);
  bha.AftHopTop = hopper.single(2);
  bha.ForeHopBreadth = hopper.single(3);
  bha.ForeHopTop = hopper.single(4);
  // The state line exists from data version 0.44 on. For an older version the next line is already
  // the ID, so trying to read a state there would swallow it.
  if (version >= 0.44f) {
    if (!(line = in.readListLine()))
      return;
    const TextDbValues state = numbers(*line, 2, "the line of the state");
    bha.StateType = state.longInteger(1);
    bha.StateIndex = state.integer(2);
  }
  if (!(line = in.readListLine(true)))
    return;
  bha.ID = fileText(*line);
  // Runs through to the end of the block, so that the reader is left past MAIN. With `exact` the
  // first line found here is an error instead of being dropped.
  while (in.readListLine()) {
    if (exact)
      in.fail("the MAIN block holds a line where none belongs");
  }
}

// Appends the arrangement to `target` as item n. The lines are first gathered in a writer of their
// own and appended once all of them exist, so a value that cannot be written leaves no half item
// in `target`.
void FIke2::WriteBha(TextDbWriter& target, BhaRecord& bha, int n)
{
  checkBhaStorable(bha);
  // The new ID is stored in the caller's record as well as written, which is why the record is not
  // const; a later save then keeps the same ID.
  if (bha.ID.empty())
    bha.ID = newId();
  TextDbWriter out;
  try {
    writeHead(out, bha, n);
    writeBulkheads(out, bha);
    // The outline, member and stiffener blocks are left out when they would be empty. The bracket
    // and span blocks belong to writeStiffeners and go with it; corrugations, strakes and
    // compartments are written in any case.
    if (totalOf(bha, [](const BulkheadRecord& b) { return int(SuiteList::upperBound(b.Outline)); }) > 0)
      writeNodes(out, bha);
    if (totalOf(bha, [](const BulkheadRecord& b) { return int(SuiteList::upperBound(b.Members)); }) > 0)
      writeMembers(out, bha);
    if (totalOf(bha, [](const BulkheadRecord& b) { return int(SuiteList::upperBound(b.Stiffeners)); }) > 0)
      writeStiffeners(out, bha);
    writeCorrugationsAndStrakes(out, bha);
    writeCompartments(out, bha);
  } catch (const DatabaseError&) {
    // A DatabaseError already carries its own message and goes on unchanged; the handler after it
    // turns a TextException into an error that names the bulkhead arrangement.
    throw;
  } catch (const TextException& e) {
    throw valueNotWritten(e, "bulkhead arrangement");
  }
  target.append(out);
}

float FIke2::Detail::readBhaItem(TextDbReader& in, const ItemPlace& item, BhaRecord& bha)
{
  // Positions the reader on the item's body and limits it to the item's end, so that the walk
  // cannot run on into the next item. The caller's record is filled directly, so an error on the
  // way leaves it partly filled.
  in.seek(item.body());
  in.limit(item.end);
  return BhaReader(in, bha, item.number).run();
}

// Returns 0 when the path is no database file, -1 when item n is not found, and otherwise the data
// version read. The first two cases show a message and leave `bha` as it was; errors in the item
// itself come out as exceptions.
float FIke2::ReadBha(const std::string& path, int n, BhaRecord& bha)
{
  if (!IsDatabaseFile(path)) {
    MIniName::ShowErrorRes(1083, {path});
    return 0.0f;
  }
  MIniName::ShowStatusRes(601, {path, n});
  TextDbReader in;
  std::string kind = "BHA";
  if (!openAndFindItem(in, path, n, kind)) {
    MIniName::ShowErrorRes("Can not find BHA \u00A4 in file '\u00A4'", {n, path});
    return -1.0f;
  }
  // Reads into a fresh record, so an error halfway leaves the caller's arrangement untouched, and
  // no bulkheads from before are mixed with those read.
  BhaRecord read;
  float version = 0.0f;
  try {
    version = BhaReader(in, read, n).run();
  } catch (...) {
    // The status text was set before the search and has to be cleared on the failing path too,
    // before the error goes on to the caller.
    MHyperShared::SetStatusText("");
    throw;
  }
  // Notes the kind, ID, name and number the record was read under. This must come before the move
  // below, which takes the contents of `read`.
  read.ReadAs = {true, ItemBha, read.ID, read.Name, n};
  bha = std::move(read);
  MHyperShared::SetStatusText("");
  return version;
}
