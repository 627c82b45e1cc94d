// Appending to and removing from a panel's transverse stiffenings, special
// span zones and deck loads.
#include "CtrlPhgFixture.h"
#include "Transverse.h"
#include "TypedText.h"

#include <QLineEdit>

namespace {
using TransverseLists = CtrlPhgTest;

// Gives the panel at index 1 of the program state's section. It must exist already, so each test
// here calls addPanels(1) first. The reference lets a test set up the very record that the
// functions under test then change.
PanelRecord& firstSectionPanel()
{
  return Kespin::state().Section.Panels[1];
}
} // namespace

TEST_F(TransverseLists, NewTransverseStiffeningTakesSpanLMaterialAndSideAndBecomesCurrent)
{
  addPanels(1);
  PanelRecord& panel = firstSectionPanel();
  panel.SpanL = 3.2f;
  section().Main.Mat[1] = 2;
  // One stiffening stands there beforehand, so the new one has to land at place 2. With place 0
  // left unused, a count of 2 means 3 entries in the list.
  SuiteList::resize(panel.NTrans, panel.Trans, 1);
  Transverse::AddTransStiffening(panel, section());
  ASSERT_EQ(panel.NTrans, 2);
  ASSERT_EQ(panel.Trans.size(), 3u);
  EXPECT_EQ(panel.CurTrans, 2);
  const TransStiffRecord& added = panel.Trans[2];
  EXPECT_EQ(added.Spac, 3.2f);
  EXPECT_EQ(added.Side, 1);
  EXPECT_EQ(added.Mater, 2);
  for (std::size_t line = 1; line <= 3; ++line)
    EXPECT_EQ(added.Scant[line].Type, 1) << line;
  // Compares just the ZoneLimits part of the record, so the spacing, side and material checked
  // above do not enter into it.
  EXPECT_EQ(static_cast<const ZoneLimits&>(added), ZoneLimits{});
  EXPECT_EQ(added.TypeConn, 0);
  EXPECT_EQ(added.BrackLen[2], 0.0f);
}

TEST_F(TransverseLists, HundredTransverseStiffeningsTakeNoMore)
{
  addPanels(1);
  PanelRecord& panel = firstSectionPanel();
  SuiteList::resize(panel.NTrans, panel.Trans, 100);
  // The current number is 7, neither 0 nor 100, so a refused append that still moved it to the end
  // would show in the comparison with the copy.
  panel.CurTrans = 7;
  const PanelRecord before = panel;
  Transverse::AddTransStiffening(panel, section());
  EXPECT_EQ(panel, before);
  // The other two lists have no limit of their own.
  SuiteList::resize(panel.NSpan, panel.Spans, 100);
  SuiteList::resize(panel.NDeckL, panel.DeckLoads, 100);
  Transverse::AddSpecialSpan(panel);
  Transverse::AddDeckLoad(panel);
  // 100 elements plus the appended one; the new element, 101, also becomes the current one.
  EXPECT_EQ(panel.NSpan, 101);
  EXPECT_EQ(panel.CurSpan, 101);
  EXPECT_EQ(panel.NDeckL, 101);
  EXPECT_EQ(panel.CurDeckL, 101);
}

TEST_F(TransverseLists, NewSpecialSpanAndDeckLoadAreAllZero)
{
  addPanels(1);
  PanelRecord& panel = firstSectionPanel();
  Transverse::AddSpecialSpan(panel);
  Transverse::AddDeckLoad(panel);
  // The new element at place 1, after the unused place 0.
  ASSERT_EQ(panel.Spans.size(), 2u);
  ASSERT_EQ(panel.DeckLoads.size(), 2u);
  EXPECT_EQ(panel.CurSpan, 1);
  EXPECT_EQ(panel.CurDeckL, 1);
  EXPECT_EQ(panel.Spans[1], SpecialSpanRecord{});
  EXPECT_EQ(panel.DeckLoads[1], DeckLoadRecord{});
}

namespace {
// One list of a panel with its operations, so that the three lists run
// through the same cases.
struct PanelElementList
{
  const char* name;
  // Pointers to members, not addresses inside one panel: a test applies them to the panel at hand
  // as panel.*list.count.
  std::int16_t PanelRecord::*count;
  std::int16_t PanelRecord::*current;
  void (*fill)(PanelRecord&, int n);      // n elements, element i told apart by i
  int (*mark)(const PanelRecord&, int i); // which element stands at place i
  std::size_t (*size)(const PanelRecord&);
  void (*remove)(PanelRecord&);
};

// Lambdas without captures convert to the plain function pointers of the struct. The marks are
// small whole numbers, which a float holds exactly, so casting one back to int returns the same i.
const PanelElementList PanelElementLists[] = {
    {"transverse stiffenings", &PanelRecord::NTrans, &PanelRecord::CurTrans,
     [](PanelRecord& p, int n) {
       SuiteList::resize(p.NTrans, p.Trans, std::int16_t(n));
       for (int i = 1; i <= n; ++i)
         p.Trans[std::size_t(i)].Spac = float(i);
     },
     [](const PanelRecord& p, int i) { return int(p.Trans[std::size_t(i)].Spac); }, [](const PanelRecord& p) { return p.Trans.size(); },
     Transverse::DeleteTransStiffening},
    {"special spans", &PanelRecord::NSpan, &PanelRecord::CurSpan,
     [](PanelRecord& p, int n) {
       SuiteList::resize(p.NSpan, p.Spans, std::int16_t(n));
       for (int i = 1; i <= n; ++i)
         p.Spans[std::size_t(i)].SpanS = float(i);
     },
     [](const PanelRecord& p, int i) { return int(p.Spans[std::size_t(i)].SpanS); }, [](const PanelRecord& p) { return p.Spans.size(); },
     Transverse::DeleteSpecialSpan},
    {"deck loads", &PanelRecord::NDeckL, &PanelRecord::CurDeckL,
     [](PanelRecord& p, int n) {
       SuiteList::resize(p.NDeckL, p.DeckLoads, std::int16_t(n));
       for (int i = 1; i <= n; ++i)
         p.DeckLoads[std::size_t(i)].Load = float(i);
     },
     [](const PanelRecord& p, int i) { return int(p.DeckLoads[std::size_t(i)].Load); },
     [](const PanelRecord& p) { return p.DeckLoads.size(); }, Transverse::DeleteDeckLoad},
};
} // namespace

TEST_F(TransverseLists, DeleteMovesTheLaterElementsDownAndMakesTheLastCurrent)
{
  addPanels(1);
  for (const PanelElementList& list : PanelElementLists) {
    SCOPED_TRACE(list.name);
    PanelRecord& panel = firstSectionPanel();
    list.fill(panel, 4);
    // Marks 1, 2, 3, 4 with the second removed leave 1, 3, 4. The current number becomes 3, the
    // last place, and not 2, where the next element moved in.
    panel.*list.current = 2;
    list.remove(panel);
    EXPECT_EQ(panel.*list.count, 3);
    EXPECT_EQ(panel.*list.current, 3);
    ASSERT_EQ(list.size(panel), 4u);
    EXPECT_EQ(list.mark(panel, 1), 1);
    EXPECT_EQ(list.mark(panel, 2), 3);
    EXPECT_EQ(list.mark(panel, 3), 4);

    // The only element: an empty list, none current.
    list.fill(panel, 1);
    panel.*list.current = 1;
    list.remove(panel);
    EXPECT_EQ(panel.*list.count, 0);
    EXPECT_EQ(panel.*list.current, 0);
    EXPECT_EQ(list.size(panel), 1u);

    // An empty list, and a list with no current element, stay as they are.
    const PanelRecord empty = panel;
    list.remove(panel);
    EXPECT_EQ(panel, empty);
    list.fill(panel, 2);
    // Two elements but no current one: nothing is chosen for removal, so even a filled list must
    // come through unchanged.
    panel.*list.current = 0;
    const PanelRecord noneCurrent = panel;
    list.remove(panel);
    EXPECT_EQ(panel, noneCurrent);
  }
}

TEST_F(TransverseLists, AddAndDeleteRefillTheDockedForm)
{
  addPanels(1);
  Kespin::state().ObjectKind = Kespin::KindPanels;
  FM_Panel& form = *Kespin::windows().panel;
  Transverse::AddSpecialSpan(firstSectionPanel());
  EXPECT_EQ(form.FTX_PanelName->text(), "Panel 1");
  EXPECT_FALSE(form.isHidden());
  // Cleared so that the name found after the delete can only come from a second refill and is not
  // left over from the one after the append.
  form.FTX_PanelName->clear();
  Transverse::DeleteSpecialSpan(firstSectionPanel());
  EXPECT_EQ(form.FTX_PanelName->text(), "Panel 1");
  // The filling flag must be down again once the form has been refilled.
  EXPECT_FALSE(Kespin::filling());
}
