// The panel colours of the section view: current object of the current
// panel, other object, object in error, and the stiffener selection that
// only the stiffener views keep.

#include "KespInColours.h"
#include "MkespinFixture.h"

using namespace KespInCore;

namespace {
// The fixture holds one section and one set of view options. A test changes a field of either,
// calls colour() with an object kind, and reads the colour fields written back into the same
// section. Expectations are entries of the colour table and not literal colours, so they pin which
// state picks which entry. Repeated calls within a test work on the section as the previous call
// left it, dropped selections included.
class KespInColoursTest : public KespInTest
{
protected:
  KespInColoursTest()
  {
    section = smallSection();
    section.CurPanel = 1;
    // Both panels get the same current node, group and selections, so a difference in colour
    // between them comes from CurPanel being 1.
    for (int p = 1; p <= 2; ++p) {
      PanelRecord& panel = section.Panels[static_cast<std::size_t>(p)];
      panel.CurNode = 2;
      StiffGroupRecord& group = SuiteList::append(panel.Nstigr, panel.Groups);
      // This reference is last used before the second stiffener is appended, so it need not
      // survive a growth of the list.
      StiffenerRecord& stiffener = SuiteList::append(group.Nstiff, group.Stiffeners);
      stiffener.Selected = SuiteTrue;
      stiffener.Bracket = 1;
      // The second stiffener has an error but is not selected, the counterpart of the first.
      SuiteList::append(group.Nstiff, group.Stiffeners).CalcErr = 5;
      panel.CurGroup = 1;
      SuiteList::append(panel.NPanStiff, panel.PanStiffeners).Selected = SuiteTrue;
    }
    view = testView();
    view.Stiffeners = view.Strakes = SuiteTrue;
  }
  void colour(std::int32_t kind) { KespInColours::Colour(section, view, kind, BsdRecord{}); }
  NodeRecord& node(int p, int n) { return section.Panels[static_cast<std::size_t>(p)].Nodes[static_cast<std::size_t>(n)]; }
  StiffenerRecord& stiffener(int p, int k)
  {
    return section.Panels[static_cast<std::size_t>(p)].Groups[1].Stiffeners[static_cast<std::size_t>(k)];
  }
  // Node colours are compared as signed 32-bit numbers, hence the cast; stiffener, strake and zone
  // colours are compared with tableColour directly.
  static std::int32_t entry(int i) { return static_cast<std::int32_t>(tableColour(i)); }

  SectionRecord section;
  ViewOptions view;
};
} // namespace

TEST_F(KespInColoursTest, NodeViewMarksTheCurrentNodeOfTheCurrentPanel)
{
  node(1, 3).Err = 1;
  // Clears the error so that node 2 of panel 2 is judged purely as a current node on a panel that
  // is not current.
  node(2, 2).Err = 0;
  colour(Kespin::KindNodes);
  EXPECT_EQ(node(1, 2).Colour, entry(3));
  EXPECT_EQ(node(1, 2).CodeColour, entry(7));
  EXPECT_EQ(node(1, 1).Colour, entry(4));
  EXPECT_EQ(node(1, 1).CodeColour, entry(6)) << "the current panel's colour";
  // The current node of another panel is an other node on an other panel.
  EXPECT_EQ(node(2, 2).Colour, entry(4));
  EXPECT_EQ(node(2, 2).CodeColour, entry(8));
  EXPECT_EQ(node(1, 3).Colour, entry(5));
  EXPECT_EQ(node(1, 3).CodeColour, entry(9));
  // Under other kinds the nodes take their panel's colour, errors still show.
  colour(Kespin::KindPanels);
  EXPECT_EQ(node(1, 2).Colour, entry(6));
  EXPECT_EQ(node(2, 2).CodeColour, entry(8));
  EXPECT_EQ(node(1, 3).Colour, entry(5));
  // An error outranks the current mark: node 2 had entry 3 with code colour 7 and now gets 5 with
  // 9.
  node(1, 2).Err = 2;
  colour(Kespin::KindNodes);
  EXPECT_EQ(node(1, 2).Colour, entry(5)) << "an error shows also on the current node";
  EXPECT_EQ(node(1, 2).CodeColour, entry(9));
}

TEST_F(KespInColoursTest, SelectedStiffenersOnlyOnTheCurrentPanel)
{
  colour(Kespin::KindStiffeners);
  EXPECT_EQ(stiffener(1, 1).Calc.Colour, tableColour(27)) << "selected, with a bracket";
  EXPECT_EQ(stiffener(1, 2).Calc.Colour, tableColour(16)) << "in error, not selected";
  EXPECT_EQ(stiffener(2, 1).Calc.Colour, tableColour(14)) << "selected, but on another panel";
  EXPECT_EQ(section.Panels[1].PanStiffeners[1].Calc.Colour, tableColour(13));
  EXPECT_EQ(section.Panels[2].PanStiffeners[1].Calc.Colour, tableColour(14));
  // Now the stiffener in error is selected too and moves from entry 16 to 15, while the first
  // loses its bracket and falls from 27 to 13.
  stiffener(1, 2).Selected = SuiteTrue;
  stiffener(1, 1).Bracket = 0;
  colour(Kespin::KindStiffeners);
  EXPECT_EQ(stiffener(1, 2).Calc.Colour, tableColour(15));
  EXPECT_EQ(stiffener(1, 1).Calc.Colour, tableColour(13));
  EXPECT_NE(stiffener(2, 1).Selected, 0) << "the stiffener view keeps every selection";
}

TEST_F(KespInColoursTest, LeavingTheStiffenerViewsDropsTheSelection)
{
  const std::pair<std::int32_t, bool> kinds[] = {{4, true}, {13, true}, {19, true}, {33, true}, {3, false}, {1, false}, {2, false}};
  for (const auto& [kind, kept] : kinds) {
    // Selected again on every pass, because a kind that drops the selection would leave nothing
    // for the next kind to keep.
    stiffener(1, 1).Selected = stiffener(2, 1).Selected = SuiteTrue;
    section.Panels[1].PanStiffeners[1].Selected = SuiteTrue;
    colour(kind);
    EXPECT_EQ(stiffener(1, 1).Selected != 0, kept) << kind;
    EXPECT_EQ(stiffener(2, 1).Selected != 0, kept) << kind;
    // Kind 33 is the exception: it keeps the selection of the group stiffeners but drops that of
    // the panel stiffeners.
    EXPECT_EQ(section.Panels[1].PanStiffeners[1].Selected != 0, kept && kind != 33) << kind;
  }
}

TEST_F(KespInColoursTest, FatigueDataShowInTheFatigueView)
{
  // This stiffener still carries the constructor's CalcErr. The fatigue view shows entry 3 in
  // spite of it, and the stiffener view returns to the error entry 16, even off the current panel.
  stiffener(2, 2).Fatigue = FatigueDataRecord{};
  colour(Kespin::KindFatigue);
  EXPECT_EQ(stiffener(2, 2).Calc.Colour, tableColour(3));
  colour(Kespin::KindStiffeners);
  EXPECT_EQ(stiffener(2, 2).Calc.Colour, tableColour(16));
}

TEST_F(KespInColoursTest, StrakesAndZonesOnlyWhenShown)
{
  PanelRecord& bottom = section.Panels[1];
  bottom.CurStrake = 2;
  colour(Kespin::KindStrakes);
  EXPECT_EQ(bottom.Strakes[2].Colour, tableColour(11));
  EXPECT_EQ(bottom.Strakes[1].Colour, tableColour(12));
  // The kinds 33 and 34 mark no current strake.
  colour(33);
  EXPECT_EQ(bottom.Strakes[2].Colour, tableColour(12));
  // Strakes hidden: their colours are left as they were.
  bottom.Strakes[2].Colour = 0xABCDEF;
  view.Strakes = SuiteFalse;
  colour(Kespin::KindPanels);
  EXPECT_EQ(bottom.Strakes[2].Colour, 0xABCDEFu);

  // Pointers to members and small functions let one loop test four zone lists that differ in view
  // flag, list and colour entries.
  struct Zone
  {
    std::int16_t ViewOptions::*shown;
    std::function<std::uint32_t&(PanelRecord&, int)> colourOf;
    std::function<void(PanelRecord&)> add;
    int current, other;
  };
  const Zone zones[] = {
      {&ViewOptions::Transverse, [](PanelRecord& p, int i) -> std::uint32_t& { return p.Trans[static_cast<std::size_t>(i)].Colour; },
       [](PanelRecord& p) { SuiteList::append(p.NTrans, p.Trans); }, 19, 20},
      {&ViewOptions::SpecialSpans, [](PanelRecord& p, int i) -> std::uint32_t& { return p.Spans[static_cast<std::size_t>(i)].Colour; },
       [](PanelRecord& p) { SuiteList::append(p.NSpan, p.Spans); }, 21, 22},
      {&ViewOptions::WorkZones2, [](PanelRecord& p, int i) -> std::uint32_t& { return p.Work2[static_cast<std::size_t>(i)].Colour; },
       [](PanelRecord& p) { SuiteList::append(p.NWork2, p.Work2); }, 25, 26},
      {&ViewOptions::DeckLoads, [](PanelRecord& p, int i) -> std::uint32_t& { return p.DeckLoads[static_cast<std::size_t>(i)].Colour; },
       [](PanelRecord& p) { SuiteList::append(p.NDeckL, p.DeckLoads); }, 23, 24},
  };
  for (const Zone& zone : zones) {
    // A fresh section and view keep the previous zone's list and flag out of this pass. CurPanel
    // is not set again, so the expected colours rely on smallSection() starting on panel 1.
    section = smallSection();
    view = testView();
    for (PanelRecord* panel : {&section.Panels[1], &section.Panels[2]}) {
      zone.add(*panel);
      zone.add(*panel);
    }
    section.Panels[1].CurTrans = section.Panels[1].CurSpan = section.Panels[1].CurWork2 = section.Panels[1].CurDeckL = 2;
    // Panel 2 also has zone 2 as its current one, yet expects the other colour. For Trans, zone 2
    // gives entry 19 on panel 1 and 20 on panel 2.
    section.Panels[2].CurTrans = section.Panels[2].CurSpan = section.Panels[2].CurWork2 = section.Panels[2].CurDeckL = 2;
    colour(Kespin::KindPanels);
    // Zero is the colour the appended record started with; the pass must leave it alone while the
    // flag is off.
    EXPECT_EQ(zone.colourOf(section.Panels[1], 2), 0u) << "hidden";
    view.*zone.shown = SuiteTrue;
    // Unlike nodes, zones keep their current mark under KindPanels.
    colour(Kespin::KindPanels);
    EXPECT_EQ(zone.colourOf(section.Panels[1], 2), tableColour(zone.current));
    EXPECT_EQ(zone.colourOf(section.Panels[1], 1), tableColour(zone.other));
    EXPECT_EQ(zone.colourOf(section.Panels[2], 2), tableColour(zone.other));
  }
}

TEST_F(KespInColoursTest, TheColourTableNames)
{
  // A sample of the names, with an index on either side of the table: 28 and -1 must give
  // "Unknown".
  const std::pair<int, const char*> names[] = {{0, "Axis"},
                                               {2, "Strakes Labels"},
                                               {3, "Current Nodes"},
                                               {10, "Panels Arrow"},
                                               {15, "Bad Current Stiffeners"},
                                               {19, "Current Transverse stiffening"},
                                               {22, "Other Special span zones"},
                                               {26, "Other Stiff. Type"},
                                               {27, "Current Stiff with bracket"},
                                               {28, "Unknown"},
                                               {-1, "Unknown"}};
  for (const auto& [entry, name] : names)
    EXPECT_EQ(KespInColours::ColourName(entry), name) << entry;
}
