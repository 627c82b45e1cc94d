// Writing a section item from the section record.

#include "DatabaseError.h"
#include "FIke2.h"
#include "FIke2_Fields.h"
#include "FIke2_Internal.h"
#include "FIke2_Storable.h"
#include "SectionRecord.h"
#include "TextDbWriter.h"

using namespace FIke2::Detail;
using TextDbNumber::flag;
using TextDbNumber::formatted;
using TextDbNumber::print;

namespace {
// The values carry no names in the file: only their line and their place on it identify them.
// Inserting, dropping or swapping a line here therefore changes the format.
void writeMain(TextDbWriter& out, const SectionMainData& m)
{
  blockHead(out, MAIN);
  for (const std::string& title :
       {text(3101), text(3102), text(3103), text(3104), text(3105), text(3106), text(3107), text(3108), text(3126), text(3127), text(3767)})
    commentLine(out, title);
  out.line(m.Name);
  out.values({print(m.SectX), print(m.SdX[1]), print(m.SdX[2]), print(m.SdX[3]), print(m.Mat[1]), print(m.Mat[2]), print(m.Mat[3]),
              print(m.Mext[1]), print(m.Mext[2])});
  // With their signs: a negative moment reads back negative.
  for (int i = 1; i <= 3; ++i)
    out.values({TextDbNumber::general(m.BS[i][1]), TextDbNumber::general(m.BS[i][2]), TextDbNumber::general(m.BS[i][3])});
  out.values({print(m.BWav1), print(m.BWav2)});
  out.values({print(m.ToeAngle[1]), print(m.ToeAngle[2]), print(m.OptFull), print(m.OptGrind)});
  // Both numbers are chosen by toWrite of their companions, not taken straight from the fields;
  // the same holds for the material of a transverse stiffening.
  out.values({print(m.StateTypeRead.toWrite(m.StateType)), print(m.StateIndexRead.toWrite(m.StateIndex))});
  out.values({print(m.StoolVol), print(m.HopperBreadth), print(m.HopperHeight)});
  out.values({print(m.SymFlag), flag(m.UseCalcMoments), flag(m.UseCalcWaveMoments), print(m.ShearStrength[1]), print(m.ShearStrength[2])});
  out.line(m.ID);
  out.line("");
  // These zeros come from no field of the record. The two lines keep their place so that the
  // moments after them stay where they are expected.
  out.values({print(0), print(0)});
  out.values({print(0), print(0)});
  // No tab between the moments and the options, nor before the flag: the
  // blanks of the numbers part them.
  out.line(print(m.FatSwbmVal[1]) + "\t" + print(m.FatSwbmVal[2]) + "\t" + print(m.FatSwbmVal[3]) + "\t" + print(m.FatSwbmVal[4]) +
           print(m.FatSwbmOpt[1]) + "\t" + print(m.FatSwbmOpt[2]) + "\t" + print(m.FatSwbmOpt[3]) + "\t" + print(m.FatSwbmOpt[4]) +
           flag(m.FatSwbmUseRule));
}

// Writes one line per panel, with the name first in a field of fixed width; checkFieldName has
// already refused a longer one. The line also carries the counts of the panel's nodes, groups,
// strakes and other lists, whose entries follow in blocks of their own.
void writePanels(TextDbWriter& out, const SectionRecord& s)
{
  blockHead(out, PANELS);
  // The leading star makes the column titles a comment line, and the first title is padded to the
  // width of the names below it.
  out.line("*" + padded(text(3101), NameFieldWidth) + tabbed(text(3109)));
  commentLine(out, text(3110));
  for (std::size_t i = 1; i <= std::size_t(s.NPanels); ++i) {
    const PanelRecord& p = s.Panels[i];
    out.values({padded(p.Name, NameFieldWidth), print(p.Bending), print(p.SpanS), print(p.SpanL), print(p.Nnode), print(p.Nstigr), str(i),
                print(p.NStrake), print(p.NTrans), print(p.NSpan), print(p.NDeckL)});
  }
}

// Each line begins with the panel number but gives no node number, so a node is known by its
// position among the lines of its panel. The loop order must therefore stay that of the list.
void writeNodes(TextDbWriter& out, const SectionRecord& s)
{
  blockHead(out, NODES);
  commentLine(out, text(3111));
  commentLine(out, text(3112));
  for (std::size_t i = 1; i <= std::size_t(s.NPanels); ++i)
    for (std::size_t j = 1; j <= std::size_t(s.Panels[i].Nnode); ++j) {
      const NodeRecord& n = s.Panels[i].Nodes[j];
      std::vector<std::string> line = {str(i)};
      appendNode(line, n);
      if (n.Shape.Cur == NodeShape::Corrugation) {
        // The pointer is known to be set, because checkStorable refuses a corrugated node without
        // a corrugation. Its six values are added for such nodes only, so the lines of this block
        // differ in length.
        const CorrugationRecord& c = *n.Shape.Corr;
        line.insert(line.end(), {print(c.x0), print(c.h0), print(c.x1), print(c.x2), print(c.h1), print(c.Ncorr)});
      }
      out.values(line);
    }
}

void writeStrakes(TextDbWriter& out, const SectionRecord& s)
{
  blockHead(out, STRAKES);
  commentLine(out, text(3113));
  for (std::size_t i = 1; i <= std::size_t(s.NPanels); ++i)
    for (std::size_t j = 1; j <= std::size_t(s.Panels[i].NStrake); ++j) {
      const StrakeRecord& k = s.Panels[i].Strakes[j];
      out.values({str(i), formatted(k.Wid), print(k.Th), print(k.Cot), print(k.HLoc), print(k.HBr), print(k.Material)});
    }
}

// Fills two blocks from the same groups: first a line per group with its number of stiffeners,
// then a line per stiffener with its scantlings. The second block names panel and group on each
// line, the first only the panel.
void writeStiffeners(TextDbWriter& out, const SectionRecord& s)
{
  blockHead(out, STIFF_LOC);
  commentLine(out, text(3114));
  for (std::size_t i = 1; i <= std::size_t(s.NPanels); ++i)
    for (std::size_t j = 1; j <= std::size_t(s.Panels[i].Nstigr); ++j) {
      const StiffGroupRecord& g = s.Panels[i].Groups[j];
      out.values({str(i), print(g.Ipan), print(g.Inod), print(g.Nstiff), print(g.Start), print(g.Cot), print(g.Spac), print(g.Dir),
                  print(g.Side), print(g.Flange)});
    }
  blockHead(out, STIFF_SCANT);
  commentLine(out, text(3115));
  for (std::size_t i = 1; i <= std::size_t(s.NPanels); ++i)
    for (std::size_t j = 1; j <= std::size_t(s.Panels[i].Nstigr); ++j) {
      const StiffGroupRecord& g = s.Panels[i].Groups[j];
      for (std::size_t k = 1; k <= std::size_t(g.Nstiff); ++k) {
        const StiffenerRecord& t = g.Stiffeners[k];
        std::vector<std::string> line = {str(i)};
        appendScantling(line, t.Scant);
        line.insert(line.end(), {print(t.Mater), str(j), print(t.Beff), print(t.SpanR), print(t.Bracket)});
        // The bracket code has just been put on the line and tells whether a bracket length and
        // scantling follow. Without a bracket they are absent, not zero, and the connection type
        // moves up directly behind the code.
        if (t.Bracket != 0) {
          line.push_back(print(t.BrLen));
          appendScantling(line, t.BrScant);
        }
        line.push_back(print(t.TypeConn));
        out.valuesEachWithTab(line);
      }
    }
}

void writeCompartments(TextDbWriter& out, const SectionRecord& s)
{
  writeCompartmentsHead(out);
  out.line("*Filling level number, Filling level(), Free surface length(), Free surface breadth()");
  for (std::size_t c = 1; c <= std::size_t(s.NComp); ++c) {
    const CompartmentRecord& comp = s.Compartments[c];
    // The star line parts one compartment from the next, so none stands before the first.
    if (c > 1)
      out.line("*");
    out.line(comp.Name);
    std::vector<std::string> circuit;
    for (std::size_t k = 1; k < comp.Np.size(); ++k) {
      circuit.insert(circuit.end(), {print(comp.Np[k].Ipan), print(comp.Np[k].Inod)});
      // The test comes after the insertion, so the entry with node 0 is itself written as the end
      // of the circuit: nodes 3, 5, 0, 8 give three pairs. checkCircuit counts the same way, and
      // the two must change together.
      if (comp.Np[k].Inod == 0)
        break;
    }
    out.valuesEachWithTab(circuit);
    writeCompartmentLines(out, comp, CompartmentForm());
  }
}

// A stiffening takes five lines: the zone with its general values, the first scantling, two more
// scantlings each followed by a bracket length, and a closing star.
void writeTransStiffenings(TextDbWriter& out, const SectionRecord& s)
{
  blockHead(out, TRANS_2000);
  commentLine(out, text(3122));
  commentLine(out, text(3131));
  for (std::size_t i = 1; i <= std::size_t(s.NPanels); ++i)
    for (std::size_t j = 1; j <= std::size_t(s.Panels[i].NTrans); ++j) {
      const TransStiffRecord& t = s.Panels[i].Trans[j];
      std::vector<std::string> line = {str(i)};
      appendZoneLimits(line, t, true);
      line.insert(line.end(), {print(t.Spac), print(t.Side), print(t.MaterRead.toWrite(t.Mater)), print(t.TypeConn)});
      out.valuesEachWithTab(line);
      line.clear();
      appendScantling(line, t.Scant[1]);
      out.valuesEachWithTab(line);
      for (std::size_t k = 2; k <= 3; ++k) {
        line.clear();
        appendScantling(line, t.Scant[k]);
        // The bracket length is joined on after the tabbed scantling values, which makes it the
        // last value of the line.
        out.line(tabbedEach(line) + print(t.BrackLen[k]));
      }
      out.line("*");
    }
}

void writeSpecialSpans(TextDbWriter& out, const SectionRecord& s)
{
  blockHead(out, SPECIAL_SPAN);
  commentLine(out, text(3123));
  for (std::size_t i = 1; i <= std::size_t(s.NPanels); ++i)
    for (std::size_t j = 1; j <= std::size_t(s.Panels[i].NSpan); ++j) {
      const SpecialSpanRecord& z = s.Panels[i].Spans[j];
      std::vector<std::string> line = {str(i)};
      appendZoneLimits(line, z, true);
      line.insert(line.end(), {print(z.SpanS), print(z.SpanL)});
      out.values(line);
    }
}

// Each load is one line led by its panel number, after which come the zone limits and then the
// load's own values. A load has no number in the file; its place among the panel's lines stands
// for it.
void writeDeckLoads(TextDbWriter& out, const SectionRecord& s)
{
  blockHead(out, DECK_LOAD);
  commentLine(out, text(3124));
  for (std::size_t i = 1; i <= std::size_t(s.NPanels); ++i)
    for (std::size_t j = 1; j <= std::size_t(s.Panels[i].NDeckL); ++j) {
      const DeckLoadRecord& d = s.Panels[i].DeckLoads[j];
      std::vector<std::string> line = {str(i)};
      appendZoneLimits(line, d, false);
      line.insert(line.end(), {print(d.Type), print(d.Load), print(d.Wheel), print(d.TyreDir), print(d.TyrArea), print(d.nWhEpp),
                               print(d.AxleCase), print(d.dAxle), print(d.WhConfig), print(d.dWhGroup), flag(d.LiftTruck)});
      out.values(line);
    }
}

// Only stiffeners that hold fatigue data get a line. Position can then no longer identify them, so
// panel, group and stiffener numbers all lead the line.
void writeFatigue(TextDbWriter& out, const SectionRecord& s)
{
  blockHead(out, FATIGUE);
  commentLine(out, text(3125));
  for (std::size_t i = 1; i <= std::size_t(s.NPanels); ++i)
    for (std::size_t j = 1; j <= std::size_t(s.Panels[i].Nstigr); ++j) {
      const StiffGroupRecord& g = s.Panels[i].Groups[j];
      for (std::size_t k = 1; k <= std::size_t(g.Nstiff); ++k) {
        if (!g.Stiffeners[k].Fatigue)
          continue;
        const FatigueDataRecord& f = *g.Stiffeners[k].Fatigue;
        // The ninth value is a fixed zero that keeps its place, and Watertight is reduced to 1 or
        // 0 whatever nonzero number it holds. With the eight deflections added below, a line has
        // 19 values.
        std::vector<std::string> line = {str(i),
                                         str(j),
                                         str(k),
                                         print(f.b),
                                         print(f.CoTyp),
                                         print(f.OptFull),
                                         print(f.OptGrind),
                                         print(f.Km),
                                         print(0),
                                         print(f.Watertight != 0 ? 1 : 0),
                                         print(f.FatExtra)};
        for (int d = 1; d <= 4; ++d)
          line.push_back(print(f.DeflFL[d]));
        for (int d = 1; d <= 4; ++d)
          line.push_back(print(f.DeflBa[d]));
        out.values(line);
      }
    }
}
} // namespace

// Checks the record, gives it an ID if it has none, builds all blocks in a writer of its own and
// appends that to the target at the end. The section is not const because of the ID, which stays
// in the record even when a later step throws.
void FIke2::WriteSection(TextDbWriter& target, SectionRecord& section, int n)
{
  // This comes before the ID is set, so a refused record is left unchanged, and before the block
  // writers, which index and dereference without tests of their own.
  checkStorable(section);
  if (section.Main.ID.empty())
    section.Main.ID = newId();
  // The item is built apart and appended whole: a failure writes nothing.
  TextDbWriter out;
  try {
    itemHeader(out, n, "SECTION");
    blockHead(out, VERSION);
    out.line(print(SectionDataVersion));
    WriteVersionLines(out, "*", SectionDataVersion);
    writeMain(out, section.Main);
    writePanels(out, section);
    writeNodes(out, section);
    writeStrakes(out, section);
    // From here on a block is written only when it would have at least one entry; the panel, node
    // and strake blocks above appear with their heads even when empty.
    if (CountStiffeners(section) != 0)
      writeStiffeners(out, section);
    if (section.NComp != 0)
      writeCompartments(out, section);
    if (CountTransStiffenings(section) != 0)
      writeTransStiffenings(out, section);
    if (CountSpecialSpans(section) != 0)
      writeSpecialSpans(out, section);
    if (CountDeckLoads(section) != 0)
      writeDeckLoads(out, section);
    if (CountFatigueStiffeners(section) != 0)
      writeFatigue(out, section);
  } catch (const DatabaseError&) {
    // This handler stands first so that a refusal keeps its own wording; the next one turns other
    // text failures, such as a number that cannot be printed, into a message about the section.
    throw;
  } catch (const TextException& e) {
    throw valueNotWritten(e, "section");
  }
  // Reached only when all blocks were built, so the target gets the complete item or nothing.
  target.append(out);
}
