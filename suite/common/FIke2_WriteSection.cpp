// Writing a section item from the section record.

#include "DatabaseError.h"
#include "FIke2.h"
#include "FIke2_Internal.h"
#include "FIke2_Storable.h"
#include "SectionRecord.h"
#include "TextDbWriter.h"

using namespace FIke2::Detail;
using TextDbNumber::flag;
using TextDbNumber::formatted;
using TextDbNumber::print;

namespace
{
std::string str(std::size_t i)
{
  return print(static_cast<int>(i));
}

void writeScantlingValues(std::vector<std::string>& line, const ScantlingRecord& s)
{
  line.insert(line.end(), {print(s.Type), print(s.hweb), print(s.tweb), print(s.hflan), print(s.tflan)});
}

void writeMain(TextDbWriter& out, const SectionMainData& m)
{
  blockHead(out, MAIN);
  for (const int title : {3101, 3102, 3103, 3104, 3105, 3106, 3107, 3108, 3126, 3127, 3767})
    commentLine(out, title);
  out.line(m.Name);
  out.values({print(m.SectX), print(m.SdX[1]), print(m.SdX[2]), print(m.SdX[3]), print(m.Mat[1]), print(m.Mat[2]), print(m.Mat[3]),
              print(m.Mext[1]), print(m.Mext[2])});
  // With their signs: a negative moment reads back negative.
  for (int i = 1; i <= 3; ++i)
    out.values({TextDbNumber::general(m.BS[i][1]), TextDbNumber::general(m.BS[i][2]), TextDbNumber::general(m.BS[i][3])});
  out.values({print(m.BWav1), print(m.BWav2)});
  out.values({print(m.ToeAngle[1]), print(m.ToeAngle[2]), print(m.OptFull), print(m.OptGrind)});
  out.values({print(m.StateType), print(m.StateIndex)});
  out.values({print(m.StoolVol), print(m.HopperBreadth), print(m.HopperHeight)});
  out.values({print(m.SymFlag), flag(m.UseCalcMoments), flag(m.UseCalcWaveMoments), print(m.ShearStrength[1]), print(m.ShearStrength[2])});
  out.line(m.ID);
  out.line("");
  out.values({print(0), print(0)});
  out.values({print(0), print(0)});
  // No tab between the moments and the options, nor before the flag: the
  // blanks of the numbers part them.
  out.line(print(m.FatSwbmVal[1]) + "\t" + print(m.FatSwbmVal[2]) + "\t" + print(m.FatSwbmVal[3]) + "\t" + print(m.FatSwbmVal[4]) +
           print(m.FatSwbmOpt[1]) + "\t" + print(m.FatSwbmOpt[2]) + "\t" + print(m.FatSwbmOpt[3]) + "\t" + print(m.FatSwbmOpt[4]) +
           flag(m.FatSwbmUseRule));
}

void writePanels(TextDbWriter& out, const SectionRecord& s)
{
  blockHead(out, PANELS);
  out.line("*" + padded(text(3101), NameFieldWidth) + tabbed(text(3109)));
  commentLine(out, 3110);
  for (std::size_t i = 1; i <= std::size_t(s.NPanels); ++i) {
    const PanelRecord& p = s.Panels[i];
    out.values({padded(p.Name, NameFieldWidth), print(p.Bending), print(p.SpanS), print(p.SpanL), print(p.Nnode), print(p.Nstigr), str(i),
                print(p.NStrake), print(p.NTrans), print(p.NSpan), print(p.NDeckL)});
  }
}

void writeNodes(TextDbWriter& out, const SectionRecord& s)
{
  blockHead(out, NODES);
  commentLine(out, 3111);
  commentLine(out, 3112);
  for (std::size_t i = 1; i <= std::size_t(s.NPanels); ++i)
    for (std::size_t j = 1; j <= std::size_t(s.Panels[i].Nnode); ++j) {
      const NodeRecord& n = s.Panels[i].Nodes[j];
      std::vector<std::string> line = {str(i),         formatted(n.y),  formatted(n.z), print(n.Absn), print(n.Inter),
                                       print(n.Ipan),  print(n.Inod),   print(n.Shape.Cur), print(n.Shape.yT), print(n.Shape.zT),
                                       print(n.Shape.R), print(n.PCod), flag(n.Knuc)};
      if (n.Shape.Cur == NodeShape::Corrugation) {
        const CorrugationRecord& c = *n.Shape.Corr;
        line.insert(line.end(), {print(c.x0), print(c.h0), print(c.x1), print(c.x2), print(c.h1), print(c.Ncorr)});
      }
      out.values(line);
    }
}

void writeStrakes(TextDbWriter& out, const SectionRecord& s)
{
  blockHead(out, STRAKES);
  commentLine(out, 3113);
  for (std::size_t i = 1; i <= std::size_t(s.NPanels); ++i)
    for (std::size_t j = 1; j <= std::size_t(s.Panels[i].NStrake); ++j) {
      const StrakeRecord& k = s.Panels[i].Strakes[j];
      out.values({str(i), formatted(k.Wid), print(k.Th), print(k.Cot), print(k.HLoc), print(k.HBr), print(k.Material)});
    }
}

void writeStiffeners(TextDbWriter& out, const SectionRecord& s)
{
  blockHead(out, STIFF_LOC);
  commentLine(out, 3114);
  for (std::size_t i = 1; i <= std::size_t(s.NPanels); ++i)
    for (std::size_t j = 1; j <= std::size_t(s.Panels[i].Nstigr); ++j) {
      const StiffGroupRecord& g = s.Panels[i].Groups[j];
      out.values({str(i), print(g.Ipan), print(g.Inod), print(g.Nstiff), print(g.Start), print(g.Cot), print(g.Spac), print(g.Dir),
                  print(g.Side), print(g.Flange)});
    }
  blockHead(out, STIFF_SCANT);
  commentLine(out, 3115);
  for (std::size_t i = 1; i <= std::size_t(s.NPanels); ++i)
    for (std::size_t j = 1; j <= std::size_t(s.Panels[i].Nstigr); ++j) {
      const StiffGroupRecord& g = s.Panels[i].Groups[j];
      for (std::size_t k = 1; k <= std::size_t(g.Nstiff); ++k) {
        const StiffenerRecord& t = g.Stiffeners[k];
        std::vector<std::string> line = {str(i)};
        writeScantlingValues(line, t.Scant);
        line.insert(line.end(), {print(t.Mater), str(j), print(t.Beff), print(t.SpanR), print(t.Bracket)});
        if (t.Bracket != 0) {
          line.push_back(print(t.BrLen));
          writeScantlingValues(line, t.BrScant);
        }
        line.push_back(print(t.TypeConn));
        out.valuesEachWithTab(line);
      }
    }
}

void writeCompartments(TextDbWriter& out, const SectionRecord& s)
{
  blockHead(out, COMPLINES);
  commentLine(out, 3116);
  out.line(print(8));
  blockHead(out, COMPARTMENTS);
  for (const int title : {3101, 3117, 3118, 3119, 3120, 3121})
    commentLine(out, title);
  out.line("*Filling level number, Filling level(), Free surface length(), Free surface breadth()");
  for (std::size_t c = 1; c <= std::size_t(s.NComp); ++c) {
    const CompartmentRecord& comp = s.Compartments[c];
    if (c > 1)
      out.line("*");
    out.line(comp.Name);
    std::vector<std::string> circuit;
    for (std::size_t k = 1; k < comp.Np.size(); ++k) {
      circuit.insert(circuit.end(), {print(comp.Np[k].Ipan), print(comp.Np[k].Inod)});
      if (comp.Np[k].Inod == 0)
        break;
    }
    out.valuesEachWithTab(circuit);
    out.values({print(comp.Type), print(comp.MainDest), flag(comp.UseCalcYZ), flag(comp.UseCalcRoll)});
    std::vector<std::string> values;
    for (int k = 1; k <= 20; ++k)
      values.push_back(formatted(comp.VcoG[k]));
    out.valuesEachWithTab(values);
    out.line(print(comp.VloaT));
    values.clear();
    for (int k = 1; k <= 10; ++k)
      values.push_back(formatted(comp.Vload[k]));
    for (int k = 1; k <= 10; ++k)
      values.push_back(formatted(comp.Vload2[k]));
    out.valuesEachWithTab(values);
    values = {print(SuiteList::upperBound(comp.Levels))};
    for (std::size_t k = 1; k < comp.Levels.size(); ++k)
      values.insert(values.end(), {formatted(comp.Levels[k].Level), formatted(comp.Levels[k].FreeLength), formatted(comp.Levels[k].FreeBreadth)});
    out.valuesEachWithTab(values);
    out.line(flag(comp.LoadFlag[1]) + "\t" + flag(comp.LoadFlag[2]) + "\t" + flag(comp.LoadFlag[3]) + "\t" + flag(comp.LoadFlag4) + "\t" +
             flag(comp.LoadFlag5) + "\t" + print(comp.LoadFlag6 != 0 ? 1 : -1));
  }
}

void writeTransStiffenings(TextDbWriter& out, const SectionRecord& s)
{
  blockHead(out, TRANS_2000);
  commentLine(out, 3122);
  commentLine(out, 3131);
  for (std::size_t i = 1; i <= std::size_t(s.NPanels); ++i)
    for (std::size_t j = 1; j <= std::size_t(s.Panels[i].NTrans); ++j) {
      const TransStiffRecord& t = s.Panels[i].Trans[j];
      out.valuesEachWithTab({str(i), print(t.Inod1), print(t.Ipan1), print(t.Inod2), print(t.Ipan2), print(t.Igrp1), print(t.Igrp2),
                             print(t.Istf1), print(t.Istf2), print(t.Spac), print(t.Side), print(t.Mater), print(t.TypeConn)});
      std::vector<std::string> line;
      writeScantlingValues(line, t.Scant[1]);
      out.valuesEachWithTab(line);
      for (std::size_t k = 2; k <= 3; ++k) {
        line.clear();
        writeScantlingValues(line, t.Scant[k]);
        out.line(tabbedEach(line) + print(t.BrackLen[k]));
      }
      out.line("*");
    }
}

void writeSpecialSpans(TextDbWriter& out, const SectionRecord& s)
{
  blockHead(out, SPECIAL_SPAN);
  commentLine(out, 3123);
  for (std::size_t i = 1; i <= std::size_t(s.NPanels); ++i)
    for (std::size_t j = 1; j <= std::size_t(s.Panels[i].NSpan); ++j) {
      const SpecialSpanRecord& z = s.Panels[i].Spans[j];
      out.values({str(i), print(z.Inod1), print(z.Ipan1), print(z.Inod2), print(z.Ipan2), print(z.Igrp1), print(z.Igrp2), print(z.Istf1),
                  print(z.Istf2), print(z.SpanS), print(z.SpanL)});
    }
}

void writeDeckLoads(TextDbWriter& out, const SectionRecord& s)
{
  blockHead(out, DECK_LOAD);
  commentLine(out, 3124);
  for (std::size_t i = 1; i <= std::size_t(s.NPanels); ++i)
    for (std::size_t j = 1; j <= std::size_t(s.Panels[i].NDeckL); ++j) {
      const DeckLoadRecord& d = s.Panels[i].DeckLoads[j];
      out.values({str(i), print(d.Inod1), print(d.Ipan1), print(d.Inod2), print(d.Ipan2), print(d.Type), print(d.Load), print(d.Wheel),
                  print(d.TyreDir), print(d.TyrArea), print(d.nWhEpp), print(d.AxleCase), print(d.dAxle), print(d.WhConfig),
                  print(d.dWhGroup), flag(d.LiftTruck)});
    }
}

void writeFatigue(TextDbWriter& out, const SectionRecord& s)
{
  blockHead(out, FATIGUE);
  commentLine(out, 3125);
  for (std::size_t i = 1; i <= std::size_t(s.NPanels); ++i)
    for (std::size_t j = 1; j <= std::size_t(s.Panels[i].Nstigr); ++j) {
      const StiffGroupRecord& g = s.Panels[i].Groups[j];
      for (std::size_t k = 1; k <= std::size_t(g.Nstiff); ++k) {
        if (!g.Stiffeners[k].Fatigue)
          continue;
        const FatigueDataRecord& f = *g.Stiffeners[k].Fatigue;
        std::vector<std::string> line = {str(i),         str(j),         str(k),       print(f.b), print(f.CoTyp), print(f.OptFull),
                                         print(f.OptGrind), print(f.Km), print(0), print(f.Watertight != 0 ? 1 : 0), print(f.FatExtra)};
        for (int d = 1; d <= 4; ++d)
          line.push_back(print(f.DeflFL[d]));
        for (int d = 1; d <= 4; ++d)
          line.push_back(print(f.DeflBa[d]));
        out.values(line);
      }
    }
}
} // namespace

void FIke2::WriteSection(TextDbWriter& target, SectionRecord& section, int n)
{
  checkStorable(section);
  if (section.Main.ID.empty())
    section.Main.ID = newId();
  // The item is built apart and appended whole: a failure writes nothing.
  TextDbWriter out;
  itemHeader(out, n, "SECTION");
  blockHead(out, VERSION);
  out.line(print(SectionDataVersion));
  WriteVersionLines(out, "*", SectionDataVersion);
  writeMain(out, section.Main);
  writePanels(out, section);
  writeNodes(out, section);
  writeStrakes(out, section);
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
  target.append(out);
}
