#pragma once
// The rule program's state on a small section built by hand, with a run
// record made by hand beside it: occurrences along each panel, strake
// results with their plate panels, stiffener results and transverse
// results with their spans. Also the screen's drawing options, an empty
// message list and the program's windows forgotten after each test. The
// program is wired as its start-up wires it (TheMain::Wire), without its
// main window.

#include "FIke2.h"
#include "KespulState.h"
#include "MCompute.h"
#include "MHyperShared.h"
#include "Mkespul.h"
#include "OffscreenApplication.h"
#include "ScratchDir.h"
#include "SuiteProgram.h"
#include "TheMain.h"

#include <gtest/gtest.h>
#include <initializer_list>

namespace RulePicture {
inline NodeRecord& node(PanelRecord& panel, float y, float z)
{
  NodeRecord& n = SuiteList::append(panel.Nnode, panel.Nodes);
  n.y = y;
  n.z = z;
  n.Shape.Cur = panel.Nnode == 1 ? NodeShape::FirstNode : NodeShape::Straight;
  return n;
}

inline void strakes(PanelRecord& panel, std::initializer_list<float> widths)
{
  for (const float width : widths) {
    StrakeRecord& strake = SuiteList::append(panel.NStrake, panel.Strakes);
    strake.Wid = width;
    strake.Th = 10.0f + width;
    strake.Cot = 4;
  }
}

inline void zone(ZoneLimits& limits, int p, int n1, int n2)
{
  limits.Ipan1 = limits.Ipan2 = static_cast<std::int16_t>(p);
  limits.Inod1 = static_cast<std::int16_t>(n1);
  limits.Inod2 = static_cast<std::int16_t>(n2);
}

// Panel 1 along Z = 0 from (0, 0) through (4, 0) to (8, 0), strakes of 2,
// 3 and 3 m, two stiffeners standing 0.5 m high at y = 1 and 6, a
// transverse stiffening over its whole length; panel 2 up from a copy of
// node 3 of panel 1 to (8, 4), one strake; panel 3 from (0, 4) to (8, 4),
// strakes of 4 and 4 m.
inline SectionRecord section()
{
  SectionRecord s;
  FIke2::ClearSection(s);
  s.Main.Name = "Picture";
  // Depths and breadth, which bound the drawing's extent.
  s.Main.SdX[1] = s.Main.SdX[2] = 4.5f;
  s.Main.SdX[3] = 8.5f;
  PanelRecord& bottom = SuiteList::append(s.NPanels, s.Panels);
  bottom.Name = "Bottom";
  node(bottom, 0.0f, 0.0f);
  node(bottom, 4.0f, 0.0f);
  node(bottom, 8.0f, 0.0f);
  strakes(bottom, {2.0f, 3.0f, 3.0f});
  StiffGroupRecord& group = SuiteList::append(bottom.Nstigr, bottom.Groups);
  group.Ipan = 1;
  group.Inod = 1;
  for (int k = 0; k < 2; ++k)
    SuiteList::append(group.Nstiff, group.Stiffeners);
  zone(SuiteList::append(bottom.NTrans, bottom.Trans), 1, 1, 3);
  PanelRecord& side = SuiteList::append(s.NPanels, s.Panels);
  side.Name = "Side";
  NodeRecord& foot = node(side, 8.0f, 0.0f);
  foot.Inter = 3;
  foot.Ipan = 1;
  foot.Inod = 3;
  node(side, 8.0f, 4.0f);
  strakes(side, {4.0f});
  PanelRecord& deck = SuiteList::append(s.NPanels, s.Panels);
  deck.Name = "Deck";
  node(deck, 0.0f, 4.0f);
  node(deck, 8.0f, 4.0f);
  strakes(deck, {4.0f, 4.0f});
  s.CurPanel = 1;
  MCompute::ComputeSectionGeometry(s);
  // Each stiffener drawn standing up from where it stands.
  for (int k = 1; k <= 2; ++k) {
    StiffenerCalc& c = s.Panels[1].Groups[1].Stiffeners[static_cast<std::size_t>(k)].Calc;
    c.Y = c.YTop = c.S = k == 1 ? 1.0f : 6.0f;
    c.Z = 0.0f;
    c.ZTop = 0.5f;
  }
  return s;
}

inline OccurrenceRecord occurrence(float y, float z, float s, std::int32_t type = OccurNode)
{
  OccurrenceRecord o;
  o.Type = type;
  o.Y = y;
  o.Z = z;
  o.S = s;
  return o;
}

// Occurrences every metre along the bottom (1 at s = 0 ... 9 at s = 8),
// at both ends of the side and the deck; on the bottom, strake results of
// 2, 1 and 2 plate panels, two stiffener results (the group's stiffeners
// 1 and 2 at occurrences 2 and 7), and a transverse result of two spans,
// s 0..4 and 4..8. The side and the deck have none; panel 3 has one
// stiffener result.
inline KespRule::RuleRunResults runRecord(const SectionRecord& s)
{
  KespRule::RuleRunResults run;
  run.Occurrences.resize(4);
  run.CurrentOccurrence.assign(4, 0);
  run.PanelResults.resize(4);
  OccurrenceList& bottom = run.Occurrences[1];
  bottom.resize(1);
  for (int i = 0; i <= 8; ++i)
    bottom.push_back(occurrence(float(i), 0.0f, float(i)));
  for (const int i : {2, 7}) {
    bottom[std::size_t(i)].Type = OccurStiffener;
    bottom[std::size_t(i)].I1 = 1;
    bottom[std::size_t(i)].I2 = static_cast<std::int16_t>(i == 2 ? 1 : 2);
  }
  run.Occurrences[2] = {OccurrenceRecord{}, occurrence(8.0f, 0.0f, 0.0f), occurrence(8.0f, 4.0f, 4.0f)};
  run.Occurrences[3] = {OccurrenceRecord{}, occurrence(0.0f, 4.0f, 0.0f), occurrence(8.0f, 4.0f, 8.0f)};

  KespRule::PanelResultSet& results = run.PanelResults[1];
  results.Strakes.resize(std::size_t(s.Panels[1].NStrake) + 1);
  // Plate panels between occurrences: strake 1 (s 0..2) 1-2, 2-3; strake 2
  // (s 2..5) 3-6; strake 3 (s 5..8) 6-8, 8-9.
  const std::vector<std::vector<std::pair<int, int>>> epps{{{1, 2}, {2, 3}}, {{3, 6}}, {{6, 8}, {8, 9}}};
  for (std::size_t k = 1; k <= 3; ++k) {
    KespRule::StrakeResult& strake = results.Strakes[k];
    strake.Epps.resize(1);
    for (const auto& [from, to] : epps[k - 1]) {
      KespRule::EppRecord& epp = strake.Epps.emplace_back();
      epp.Occdeb = static_cast<std::int16_t>(from);
      epp.Occfin = static_cast<std::int16_t>(to);
    }
    strake.EppCount = static_cast<std::int16_t>(strake.Epps.size() - 1);
  }
  results.Stiffeners.resize(3);
  results.Stiffeners[1].Kind = 1;
  results.Stiffeners[1].Occur = 2;
  results.Stiffeners[2].Kind = 1;
  results.Stiffeners[2].Occur = 7;
  results.Transverses.resize(2);
  KespRule::TransResult& trans = results.Transverses[1];
  trans.Spans.resize(3);
  trans.Spans[1].StartOccurrence = 1;
  trans.Spans[1].EndOccurrence = 5;
  trans.Spans[2].StartOccurrence = 5;
  trans.Spans[2].EndOccurrence = 9;
  trans.SpanCount = 2;
  run.PanelResults[2].Strakes.resize(2);
  run.PanelResults[3].Strakes.resize(3);
  run.PanelResults[3].Stiffeners.resize(2);
  run.PanelResults[3].Stiffeners[1].Kind = 1;
  return run;
}

class PictureTest : public ::testing::Test
{
protected:
  PictureTest()
  {
    ensureApplication();
    Kespul::resetForTest();
    Mkespul::ForgetResultForms();
    SuiteProgram::state() = {};
    MHyperShared::ResetMainWindow();
    TheMain::Wire();
    Kespul::State& s = Kespul::state();
    s.Section = section();
    s.Engine.Run = runRecord(s.Section);
    s.SettingsFile = (scratch / "VandrelHull.ini").string();
    s.View.Sizes.FontName = "Arial";
    s.View.Sizes.UnitsPerMetre = 200;
    s.View.Sizes.Tracing_Reduction = 40;
    s.View.Sizes.Margin = 0.1f;
    s.View.Colors.Color.assign(28, 0x808080u);
    s.View.Colors.Item.assign(16, 0x404040u);
  }
  ~PictureTest() override
  {
    TheMain::End();
    Kespul::resetForTest();
  }

  SectionRecord& sectionRecord() { return Kespul::state().Section; }
  KespRule::RuleRunResults& run() { return Kespul::state().Engine.Run; }

  ScratchDir scratch;
};
} // namespace RulePicture
