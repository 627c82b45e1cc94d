// Reading a section item into the section record.

#include "BhaRecord.h"
#include "DatabaseError.h"
#include "FIke2.h"
#include "FIke2_Fields.h"
#include "FIke2_Internal.h"
#include "GrKesp_Geometry.h"
#include "MHyperShared.h"
#include "MIniName.h"
#include "SectionRecord.h"
#include "TextDbReader.h"
#include "TextDbValues.h"

#include <set>

using namespace FIke2::Detail;

namespace {
// The markers a section reader dispatches on, in the order it compares them.
constexpr Marker dispatchOrder[] = {MAIN,        PANELS,     NODES,        STRAKES,   STIFF_LOC, STIFF_SCANT, COMPLINES, COMPARTMENTS,
                                    TRANS_STIFF, TRANS_2000, SPECIAL_SPAN, DECK_LOAD, VERSION,   FATIGUE};

// Reads one item in a single pass: run() picks a method for each marker line, and that method
// fills its part of the record. The order of the blocks matters. The version decides the layout of
// later ones, PANELS sets the range that panel numbers are checked against, STIFF_LOC must come
// before STIFF_SCANT, and both before FATIGUE, and TRANS_2000 may take a material from MAIN.
class SectionReader : FIke2::Detail::BlockWalker
{
public:
  // Keeps references to the reader and the section, so both must outlive it. The lists are
  // appended to and nothing is cleared here: the caller passes a cleared section.
  SectionReader(TextDbReader& in, SectionRecord& section, const ItemPlace& item, bool isBha)
      : BlockWalker(in), s(section), item(item), isBha(isBha)
  {
  }

  // Reads the item's blocks, the reader limited to the item; returns the
  // data version.
  float run();

private:
  const std::string& blockLine(const std::string& expected) { return in.requireBlockLine(expected); }

  void readVersion();
  void readMain();
  void readBhaMain();
  void readPanels();
  void readNodes();
  void readStrakes();
  void readStiffLoc();
  void readStiffScant();
  void readCompLines();
  void readCompartments();
  void readCompartment(const std::string& nameLine);
  void readTransStiff();
  void readTrans2000();
  void readSpecialSpans();
  void readDeckLoads();
  void readFatigue();
  void finish();

  PanelRecord& panel(const TextDbValues& values);
  void checkStiffenerCounts(int panelIndex);

  SectionRecord& s;
  const ItemPlace item;
  const bool isBha;
  bool mainRead = false;
  // Stays 0 until the VERSION block is read, so a block that comes earlier is read in its oldest
  // layout. It is a float compared with float literals, so that a file's 2.0019 meets `>= 2.0019f`
  // without a rounding difference.
  float version = 0.0f;
  // 0 means that no COMPLINES block was read yet; readCompartments() refuses to go on with it.
  int compartmentLines = 0;
  // Lines of the groups' STIFF LOC lines, to name them when their stiffeners
  // do not match.
  std::vector<std::vector<std::size_t>> groupLines;
  // Panels met in STIFF_SCANT. A second insertion shows that a panel's lines are split, and
  // finish() checks the panels that are absent here.
  std::set<int> panelsWithStiffeners;
};

float SectionReader::run()
{
  // The file's last item, cut inside its blocks, would read as a section
  // with fewer strakes, stiffeners or compartments than it holds.
  if (!isBha)
    if (const std::optional<DbFault> cut = DbItemLocator::cutInside(in.lines(), item))
      throw DatabaseError(in.path(), cut->line, cut->what);
  next = in.readLine();
  while (next) {
    const std::string& line = *next;
    int matched = 0;
    // The first marker that matches wins, so the order of the array decides when a line could
    // match more than one.
    for (const Marker marker : dispatchOrder)
      if (isMarker(line, marker)) {
        matched = marker;
        break;
      }
    switch (matched) {
    case MAIN:
      isBha ? readBhaMain() : readMain();
      mainRead = true;
      break;
    case PANELS:
      readPanels();
      break;
    case NODES:
      readNodes();
      break;
    case STRAKES:
      readStrakes();
      break;
    case STIFF_LOC:
      readStiffLoc();
      break;
    case STIFF_SCANT:
      readStiffScant();
      break;
    case COMPLINES:
      readCompLines();
      break;
    case COMPARTMENTS:
      readCompartments();
      break;
    case TRANS_STIFF:
      readTransStiff();
      break;
    case TRANS_2000:
      readTrans2000();
      break;
    case SPECIAL_SPAN:
      readSpecialSpans();
      break;
    case DECK_LOAD:
      readDeckLoads();
      break;
    case VERSION:
      readVersion();
      break;
    case FATIGUE:
      readFatigue();
      break;
    default:
      // Only an unrecognised line is stepped over here. After a marker the method called must
      // itself have moved `next` on, or the loop would meet the same marker again.
      next = in.readLine();
      break;
    }
  }
  // Without its MAIN block an item has no name, position, state or ID: read
  // as empty, its next save would write zeros and a new ID over it.
  if (!mainRead)
    throw DatabaseError(in.path(), item.header + 1,
                        "item " + std::to_string(item.number) + " has no line \"" + text(MAIN) +
                            "\", so its main data cannot be read; nothing is read from it");
  // Runs once all blocks are in, because a panel without nodes, strakes or stiffener lines can
  // only be known at the end of the item.
  finish();
  return version;
}

void SectionReader::readVersion()
{
  const TextDbValues values(in, blockLine("the data version"));
  // An empty line is refused rather than taken as some old version, since the number selects the
  // layout of the blocks after it.
  if (values.count() < 1)
    in.fail("the data version is missing");
  version = values.single(1);
  skipBlock();
}

// The lines have no labels: each is known by its place alone. A line read too many or too few for
// the version would shift all the values after it, so VERSION has to be read first.
void SectionReader::readMain()
{
  SectionMainData& m = s.Main;
  m.Name = fileText(blockLine("the section name"));
  {
    const TextDbValues v(in, blockLine("the section dimensions"));
    // Nine values in a row: SectX is 1, SdX takes 2 to 4, Mat 5 to 7 and Mext 8 and 9.
    m.SectX = v.single(1);
    for (int k = 1; k <= 3; ++k)
      m.SdX[k] = v.single(1 + k);
    for (int k = 1; k <= 3; ++k)
      m.Mat[k] = v.integer(4 + k);
    m.Mext[1] = v.single(8);
    m.Mext[2] = v.single(9);
  }
  for (int i = 1; i <= 3; ++i) {
    const TextDbValues v(in, blockLine("the hull girder values"));
    m.BS[i][1] = v.single(1);
    m.BS[i][2] = v.single(2);
    // The third value is taken for the first two lines only, from version 2.0019 on and when the
    // line really holds it; in all other cases it is 0.
    m.BS[i][3] = version >= 2.0019f && i < 3 && v.count() > 2 ? v.single(3) : 0.0f;
  }
  {
    const TextDbValues v(in, blockLine("the wave moments"));
    m.BWav1 = v.single(1);
    m.BWav2 = v.single(2);
  }
  {
    const TextDbValues v(in, blockLine("the fatigue line"));
    // The same line has two meanings: seven old values before 1.9984, toe angles and options from
    // then on. The old fields are not numbered in file order: OldFat4 is the second value and
    // OldFat5 the last.
    if (version < 1.9984f) {
      m.OldFat1 = v.single(1);
      m.OldFat4 = v.integer(2);
      m.OldFat2 = v.single(3);
      m.OldFat3 = v.single(4);
      m.OldFat6 = v.single(5);
      m.OldFat7 = v.single(6);
      m.OldFat5 = v.integer(7);
      if (m.OldFat5 == 0)
        m.OldFat5 = 1;
    } else {
      m.ToeAngle[1] = v.single(1);
      m.ToeAngle[2] = v.single(2);
      m.OptFull = v.longInteger(3);
      m.OptGrind = v.longInteger(4);
    }
  }
  {
    const TextDbValues v(in, blockLine("the state line"));
    // remember() gets both the number as read and that number raised to at least 1: a 0 in the
    // file gives 0 and 1, a 3 gives 3 and 3. The index below follows the same rule.
    m.StateType = m.StateTypeRead.remember(v.longInteger(1), std::max<std::int32_t>(1, v.longInteger(1)));
    m.StateIndex = m.StateIndexRead.remember(v.integer(2), std::max<std::int16_t>(1, v.integer(2)));
  }
  // Versions before 1.4 have no symmetry line and keep this 0.
  m.SymFlag = 0;
  if (version >= 1.4f) {
    const TextDbValues hold(in, blockLine("the hold data"));
    m.StoolVol = hold.single(1);
    m.HopperBreadth = hold.single(2);
    m.HopperHeight = hold.single(3);
    const TextDbValues v(in, blockLine("the symmetry line"));
    m.SymFlag = v.longInteger(1);
    // From 1.4 up to 1.93 the symmetry line gives only SymFlag; the moment flags and shear
    // strengths are read from it from 1.93 on.
    if (version >= 1.93f) {
      m.UseCalcMoments = v.flag(2);
      m.UseCalcWaveMoments = v.flag(3);
      m.ShearStrength[1] = v.single(4);
      m.ShearStrength[2] = version >= 2.0019f && v.count() >= 5 ? v.single(5) : 0.0f;
    }
  }
  // A section written before IDs existed is known by its name: the holds of
  // a torsion model that refer to it find it by that, read after read.
  m.ID = sectionHasIdLine(version) ? fileText(blockLine("the section ID")) : m.Name;
  if (version < 2.0019f) {
    m.FatSwbmVal = {};
    m.FatSwbmOpt = {};
    m.FatSwbmUseRule = SuiteFalse;
  } else {
    // Three lines are consumed unused, so that the next one taken is the line of the fatigue
    // moments.
    for (int k = 0; k < 3; ++k)
      blockLine("the lines before the fatigue moments");
    const TextDbValues v(in, blockLine("the fatigue moments"));
    // The four moments are values 1 to 4 and their options 5 to 8; the rule flag follows as value
    // 9.
    for (int k = 1; k <= 4; ++k) {
      m.FatSwbmVal[k] = v.single(k);
      m.FatSwbmOpt[k] = v.integer(4 + k);
    }
    // Only -1 sets the flag; a 1 leaves it off, just as a 0 does.
    m.FatSwbmUseRule = v.value(9) == -1.0 ? SuiteTrue : SuiteFalse;
  }
  skipBlock();
}

// A bulkhead arrangement read as a section: its MAIN block has the layout of
// its own item.
void SectionReader::readBhaMain()
{
  // Read into a temporary arrangement, from which only the fields that have a counterpart in a
  // section are taken over.
  BhaRecord arrangement;
  readArrangementMain(in, version, arrangement);
  // The arrangement's reader is given `in` and not `next`, while run() continues from `next`: it
  // is set again to the reader's current line.
  next = in.current();
  SectionMainData& m = s.Main;
  m.Name = arrangement.Name;
  m.SectX = arrangement.X;
  m.StoolVol = arrangement.StoolVol;
  m.SymFlag = arrangement.SymFlag;
  m.HopperBreadth = arrangement.AftHopBreadth;
  m.HopperHeight = arrangement.AftHopTop;
  m.StateType = m.StateTypeRead.remember(arrangement.StateType, std::max<std::int32_t>(1, arrangement.StateType));
  m.StateIndex = m.StateIndexRead.remember(arrangement.StateIndex, std::max<std::int16_t>(1, arrangement.StateIndex));
  m.ID = arrangement.ID;
}

// The first value of a line is its panel number, counted from 1 and checked against the panels
// read so far.
PanelRecord& SectionReader::panel(const TextDbValues& values)
{
  return s.Panels[static_cast<std::size_t>(values.index(1, s.NPanels, "panel"))];
}

void SectionReader::readPanels()
{
  while (const std::string* line = listLine()) {
    PanelRecord& p = SuiteList::append(s.NPanels, s.Panels);
    // Grows with the panels, slot 0 unused, so that readStiffLoc() can index it by panel number:
    // after the first panel it has 2 entries.
    groupLines.resize(static_cast<std::size_t>(s.NPanels) + 1);
    std::string values;
    p.Name = nameField(*line, values);
    const TextDbValues v(in, values);
    p.Bending = v.single(1);
    p.SpanS = v.single(2);
    p.SpanL = v.single(3);
    s.CurPanel = 1;
  }
}

void SectionReader::readNodes()
{
  // Each line names its panel, so lines of different panels may alternate; within one panel the
  // order of the lines is the order of the nodes.
  while (const std::string* line = listLine()) {
    const TextDbValues v(in, *line);
    PanelRecord& p = panel(v);
    NodeRecord& n = SuiteList::append(p.Nnode, p.Nodes);
    readNode(v, n, !isBha);
    // Only this shape has values 14 to 19. They go into a new corrugation record, whose points are
    // sized last, once Ncorr is known not to be negative.
    if (n.Shape.Cur == NodeShape::Corrugation) {
      CorrugationRecord& c = n.Shape.Corr.emplace();
      c.x0 = v.single(14);
      c.h0 = v.single(15);
      c.x1 = v.single(16);
      c.x2 = v.single(17);
      c.h1 = v.single(18);
      c.Ncorr = v.integer(19);
      if (c.Ncorr < 0)
        in.fail("a corrugation has a negative number of segments");
      GrKesp::SizeCorrugationPoints(c);
    }
    // 0 here, where the other lists read in this class set their current entry to 1.
    p.CurNode = 0;
  }
}

void SectionReader::readStrakes()
{
  while (const std::string* line = listLine()) {
    const TextDbValues v(in, *line);
    PanelRecord& p = panel(v);
    StrakeRecord& k = SuiteList::append(p.NStrake, p.Strakes);
    k.Wid = v.single(2);
    k.Th = v.single(3);
    k.Cot = v.longInteger(4);
    k.HLoc = v.single(5);
    k.HBr = v.single(6);
    k.Material = v.integer(7);
    p.CurStrake = 1;
  }
}

void SectionReader::readStiffLoc()
{
  while (const std::string* line = listLine()) {
    const TextDbValues v(in, *line);
    const int i = v.index(1, s.NPanels, "panel");
    PanelRecord& p = s.Panels[static_cast<std::size_t>(i)];
    StiffGroupRecord& g = SuiteList::append(p.Nstigr, p.Groups);
    groupLines[static_cast<std::size_t>(i)].resize(static_cast<std::size_t>(p.Nstigr) + 1);
    // Kept because a wrong number of stiffeners only shows later, when the reader has left this
    // line; checkStiffenerCounts() reports the error at it.
    groupLines[static_cast<std::size_t>(i)][static_cast<std::size_t>(p.Nstigr)] = in.lineNumber();
    // A line cut short would leave the group with values its save does not
    // write back.
    if (v.count() < 10)
      in.fail("a stiffener group line holds " + std::to_string(v.count()) + " values where 10 are expected");
    g.Ipan = v.integer(2);
    g.Inod = v.integer(3);
    g.Nstiff = v.integer(4);
    // Refused at the line that holds it: readStiffScant() uses the number to share out the
    // stiffeners among the groups.
    if (g.Nstiff < 0)
      in.fail("a stiffener group has a negative number of stiffeners");
    g.Start = v.single(5);
    g.Cot = v.longInteger(6);
    g.Spac = v.single(7);
    g.Dir = v.longInteger(8);
    g.Side = v.longInteger(9);
    g.Flange = v.longInteger(10);
    p.CurGroup = 1;
  }
}

void SectionReader::readStiffScant()
{
  // The lines carry no group that the reader trusts: each panel's lines fill
  // its groups in order, as many as each group's Nstiff.
  int current = 0;
  int group = 0, position = 0;
  while (const std::string* line = listLine()) {
    const TextDbValues v(in, *line);
    const int i = v.index(1, s.NPanels, "panel");
    PanelRecord& p = s.Panels[static_cast<std::size_t>(i)];
    // A new panel number closes the panel before it, whose groups must then be full, and starts
    // again at the first position of the first group.
    if (i != current) {
      if (current != 0)
        checkStiffenerCounts(current);
      // A panel that came back after another would start again at group 1 and write over the
      // stiffeners already stored.
      if (!panelsWithStiffeners.insert(i).second)
        in.fail("the stiffeners of panel " + std::to_string(i) + " are not on consecutive lines");
      current = i;
      group = 1;
      position = 1;
    } else {
      ++position;
    }
    // A loop and not a single step, because groups may announce no stiffeners. With groups of 2, 0
    // and 3, the third line has position 3, passes group 1, then position 1 passes the empty group
    // 2, and it lands as the first of group 3.
    while (group <= p.Nstigr && position > p.Groups[static_cast<std::size_t>(group)].Nstiff) {
      ++group;
      position = 1;
    }
    // Also reached at the first line of a panel that has no groups at all.
    if (group > p.Nstigr)
      in.fail("panel " + std::to_string(i) + " has more stiffeners than its groups announce");
    // Positions only grow within a panel's lines: the list is extended.
    StiffGroupRecord& g = p.Groups[static_cast<std::size_t>(group)];
    // One element more than the position, as slot 0 is unused: the first stiffener makes the size
    // 2.
    g.Stiffeners.resize(static_cast<std::size_t>(position) + 1);
    StiffenerRecord& k = g.Stiffeners[static_cast<std::size_t>(position)];
    readScantling(v, 2, k.Scant);
    k.Mater = v.integer(7);
    k.Beff = v.integer(9);
    if (version >= 1.98f) {
      k.SpanR = v.single(10);
      k.Bracket = v.longInteger(11);
      // The bracket's length and scantling are on the line only when there is a bracket.
      if (k.Bracket != 0) {
        k.BrLen = v.single(12);
        readScantling(v, 13, k.BrScant);
      }
      // The bracket's values take up 12 to 17, so the connection type is value 18 with a bracket
      // and value 12 without one.
      if (version >= 1.9995f)
        k.TypeConn = v.longInteger(k.Bracket != 0 ? 18 : 12);
    }
  }
  // The loop checks a panel when the next one begins, so the last is checked here; `current` is
  // still 0 if the block had no lines.
  if (current != 0)
    checkStiffenerCounts(current);
}

// Every group of the panel holds as many stiffeners as its Nstiff says;
// otherwise the stiffeners of the file would land in other groups when read.
void SectionReader::checkStiffenerCounts(int panelIndex)
{
  const PanelRecord& p = s.Panels[static_cast<std::size_t>(panelIndex)];
  for (int g = 1; g <= p.Nstigr; ++g) {
    const StiffGroupRecord& group = p.Groups[static_cast<std::size_t>(g)];
    // Stiffeners count from 1, so the highest index is also their number. Surplus lines were
    // refused while reading, so this finds shortages: groups of 2 and 3 with four lines leave the
    // second group with 2 of its 3.
    const int found = SuiteList::upperBound(group.Stiffeners);
    if (found != group.Nstiff)
      throw DatabaseError(in.path(), groupLines[static_cast<std::size_t>(panelIndex)][static_cast<std::size_t>(g)],
                          "stiffener group " + std::to_string(g) + " of panel " + std::to_string(panelIndex) + " announces " +
                              std::to_string(group.Nstiff) + " stiffeners and STIFF SCANT gives " + std::to_string(found));
  }
}

void SectionReader::readCompLines()
{
  const TextDbValues v(in, blockLine("the number of lines of each compartment"));
  // The count includes the name line, hence the minimum of 1; from 2 on, the second line is the
  // node circuit.
  compartmentLines = v.integer(1);
  if (compartmentLines < 1)
    in.fail("the number of lines of each compartment must be at least 1");
  skipBlock();
}

void SectionReader::readCompartments()
{
  if (compartmentLines < 1)
    in.fail("COMPARTMENTS is not preceded by COMPLINES");
  // A compartment's name may be empty: its line counts, unless only blank
  // lines follow up to the end of the block.
  while (const std::string* line = listLine(true)) {
    if (line->find_first_not_of(" \t") == std::string::npos) {
      // Looks ahead past a blank name. If nothing but blanks follows, the block is done; otherwise
      // the reader goes back to the place noted here, so that the compartment's own lines are
      // still read.
      const std::size_t blank = in.position();
      if (!listLine())
        return;
      in.seek(blank);
    }
    readCompartment(*line);
  }
}

void SectionReader::readCompartment(const std::string& nameLine)
{
  CompartmentRecord& c = SuiteList::append(s.NComp, s.Compartments);
  // Slot 0 is a filler, so that the nodes of the circuit are numbered from 1.
  c.Np.assign(1, NodeRef());
  c.Name = fileText(nameLine);
  const int lines = compartmentLines;
  if (lines >= 2) {
    const std::string& circuit = blockLine("the node circuit of a compartment");
    // A bulkhead arrangement writes a text in place of the circuit.
    if (!isBha) {
      const TextDbValues v(in, circuit);
      // The circuit is a row of panel and node pairs, ended by a panel 0 or by the end of the
      // line: "1 1 1 2 0 0" gives two nodes.
      for (int k = 1; 2 * k - 1 <= v.count() && v.value(2 * k - 1) != 0.0; ++k) {
        NodeRef& ref = c.Np.emplace_back();
        ref.Ipan = v.integer(2 * k - 1);
        ref.Inod = v.integer(2 * k);
      }
    }
  }
  CompartmentForm form;
  // The form tells the shared line reader which optional parts this version holds.
  form.calcFlags = version >= 1.921f;
  form.secondLoads = version >= 1.9998f;
  form.sixthFlag = version >= 1.9998f;
  if (isBha)
    form.flagLineEnd = "*";
  // Gets the full number of lines, with the name and circuit already read counted in, not the
  // number left.
  readCompartmentLines(in, lines, c, form);
  s.CurComp = 1;
}

void SectionReader::readTransStiff()
{
  while (const std::string* line = listLine()) {
    const TextDbValues v(in, *line);
    PanelRecord& p = panel(v);
    // Goes into the same list as the entries of readTrans2000(), so a panel with both blocks holds
    // them one after the other.
    TransStiffRecord& t = SuiteList::append(p.NTrans, p.Trans);
    readZoneLimits(v, t, true);
    t.BrackLen[2] = v.single(10);
    t.BrackLen[3] = v.single(11);
    // This block has no full scantling, only a value that selects type 1 when it is 0 and type 3
    // otherwise. Side is not on the line either and is set to 1.
    t.Scant[1].Type = v.value(12) == 0.0 ? 1 : 3;
    t.Spac = v.single(13);
    t.Side = 1;
    t.TypeConn = version >= 1.9995f ? v.longInteger(14) : 0;
    p.CurTrans = 1;
  }
}

void SectionReader::readTrans2000()
{
  while (const std::string* line = listLine()) {
    const TextDbValues v(in, *line);
    PanelRecord& p = panel(v);
    TransStiffRecord& t = SuiteList::append(p.NTrans, p.Trans);
    readZoneLimits(v, t, true);
    t.Spac = v.single(10);
    t.Side = v.longInteger(11);
    t.Mater = v.integer(12);
    t.TypeConn = version >= 1.9995f ? v.longInteger(13) : 0;
    // A material of 0 stands for the section's first one, which is why MAIN has to come before
    // this block.
    if (t.Mater == 0)
      t.Mater = t.MaterRead.remember(t.Mater, s.Main.Mat[1]);
    // An entry takes four lines: the zone's line and three scantlings. The bracket length, value
    // 6, is used from the second and third only.
    for (int k = 1; k <= 3; ++k) {
      const TextDbValues w(in, blockLine("a scantling line of a transverse stiffening"));
      // Only their position tells these lines from a zone's first line.
      if (w.count() > 6)
        in.fail("a scantling line of a transverse stiffening is expected, with at most 6 values");
      readScantling(w, 1, t.Scant[static_cast<std::size_t>(k)]);
      if (k >= 2)
        t.BrackLen[static_cast<std::size_t>(k)] = w.single(6);
    }
    p.CurTrans = 1;
  }
}

void SectionReader::readSpecialSpans()
{
  while (const std::string* line = listLine()) {
    const TextDbValues v(in, *line);
    PanelRecord& p = panel(v);
    SpecialSpanRecord& z = SuiteList::append(p.NSpan, p.Spans);
    readZoneLimits(v, z, true);
    z.SpanS = v.single(10);
    z.SpanL = v.single(11);
    p.CurSpan = 1;
  }
}

void SectionReader::readDeckLoads()
{
  while (const std::string* line = listLine()) {
    const TextDbValues v(in, *line);
    PanelRecord& p = panel(v);
    DeckLoadRecord& d = SuiteList::append(p.NDeckL, p.DeckLoads);
    // With false the block's own values begin at 6, while the callers that pass true find theirs
    // from 10 on.
    readZoneLimits(v, d, false);
    d.Type = v.longInteger(6);
    d.Load = v.single(7);
    d.Wheel = v.integer(8);
    d.TyreDir = v.longInteger(9);
    d.TyrArea = v.single(10);
    d.nWhEpp = v.integer(11);
    d.AxleCase = v.longInteger(12);
    d.dAxle = v.single(13);
    d.WhConfig = v.longInteger(14);
    d.dWhGroup = v.single(15);
    d.LiftTruck = v.flag(16);
    p.CurDeckL = 1;
  }
}

void SectionReader::readFatigue()
{
  // Blocks this old are passed over, and their stiffeners get no fatigue data.
  if (version <= 1.43f) {
    skipBlock();
    return;
  }
  while (const std::string* line = listLine()) {
    const TextDbValues v(in, *line);
    PanelRecord& p = panel(v);
    StiffGroupRecord& g = p.Groups[static_cast<std::size_t>(v.index(2, p.Nstigr, "stiffener group"))];
    // Group and stiffener numbers are checked against what STIFF_LOC and STIFF_SCANT have stored,
    // so both must be read by now.
    StiffenerRecord& k = g.Stiffeners[static_cast<std::size_t>(v.index(3, SuiteList::upperBound(g.Stiffeners), "stiffener"))];
    // A second line for the same stiffener writes over the first one's data instead of adding to
    // it.
    FatigueDataRecord& f = k.Fatigue ? *k.Fatigue : k.Fatigue.emplace();
    // Only the connection type is taken from these versions; the factor becomes a neutral 1 and
    // the extra damage 0.
    if (version < 1.9985f) {
      f.CoTyp = v.integer(5);
      f.Km = 1.0f;
      f.Watertight = SuiteFalse;
      f.FatExtra = 0.0f;
      continue;
    }
    f.b = v.single(4);
    f.CoTyp = v.integer(5);
    f.OptFull = v.longInteger(6);
    f.OptGrind = v.longInteger(7);
    f.Km = v.single(8);
    if (version >= 2.0019f) {
      f.Watertight = v.value(10) == 1.0 ? SuiteTrue : SuiteFalse;
      f.FatExtra = v.single(11);
      // Values 10 and 11 came in with 2.0019 and move the deflections: DeflFL is at 12 to 15 and
      // DeflBa at 16 to 19, where versions from 1.9996 up to then have them at 9 to 12 and 13 to
      // 16.
      for (int j = 1; j <= 4; ++j) {
        f.DeflFL[j] = v.single(11 + j);
        f.DeflBa[j] = v.single(15 + j);
      }
    } else {
      f.Watertight = SuiteFalse;
      f.FatExtra = 0.0f;
      if (version >= 1.9996f)
        for (int j = 1; j <= 4; ++j) {
          f.DeflFL[j] = v.single(8 + j);
          f.DeflBa[j] = v.single(12 + j);
        }
    }
  }
}

// Gives each panel at least one node and one strake, and checks the panels without any STIFF_SCANT
// line: their groups pass only if they announce no stiffeners.
void SectionReader::finish()
{
  for (int i = 1; i <= s.NPanels; ++i) {
    PanelRecord& p = s.Panels[static_cast<std::size_t>(i)];
    if (p.Nnode == 0)
      SuiteList::append(p.Nnode, p.Nodes);
    if (p.NStrake == 0)
      SuiteList::append(p.NStrake, p.Strakes);
    if (!panelsWithStiffeners.count(i))
      checkStiffenerCounts(i);
  }
}
} // namespace

// Returns the data version, or 0 when nothing was read, with the caller's section then unchanged.
// Faults inside the item are thrown, after the status text is cleared.
float FIke2::ReadSection(const std::string& path, int n, SectionRecord& section, bool refuseBha, bool& quiet)
{
  if (!IsDatabaseFile(path)) {
    MIniName::ShowErrorRes(1083, {path});
    return 0.0f;
  }
  MIniName::ShowStatusRes(601, {path, n});
  TextDbReader in;
  std::string kind;
  ItemPlace place;
  if (!openAndFindItem(in, path, n, kind, &place)) {
    MIniName::ShowErrorRes(1011, {n, path});
    return 0.0f;
  }
  const ItemKind itemKind = GetItemKind(kind);
  // A torsion model is no section: the caller gets 0 without an error message.
  if (itemKind == ItemDaririv) {
    MHyperShared::SetStatusText("");
    return 0.0f;
  }
  if (itemKind == ItemBha && refuseBha) {
    MIniName::ShowErrorRes("Can not read BulkHead Arrangement");
    return 0.0f;
  }
  // Read into a copy, so that a failure leaves the caller's record whole.
  SectionRecord read = section;
  ClearSection(read);
  float version = 0.0f;
  try {
    version = SectionReader(in, read, place, itemKind == ItemBha).run();
  } catch (...) {
    MHyperShared::SetStatusText("");
    throw;
  }
  // Set before UpgradeSection(), so it describes the item as the file has it. An item without an
  // ID line gets an empty ID here, although Main.ID holds its name: a later save then looks for it
  // by name.
  read.ReadAs = {true, itemKind, itemKind == ItemBha || sectionHasIdLine(version) ? read.Main.ID : std::string(),
                 read.Main.Name, n};
  UpgradeSection(read, version, quiet);
  section = std::move(read);
  MHyperShared::SetStatusText("");
  return version;
}

// Unlike ReadSection(), it fills the caller's record directly, so a throw leaves it partly read,
// and it neither upgrades the data nor sets ReadAs.
float FIke2::Detail::readSectionItem(TextDbReader& in, const ItemPlace& item, SectionRecord& section)
{
  // The reader is placed and limited first, since run() reads on until the reader gives no more
  // lines and would otherwise go into the next item.
  in.seek(item.body());
  in.limit(item.end);
  ClearSection(section);
  return SectionReader(in, section, item, false).run();
}
