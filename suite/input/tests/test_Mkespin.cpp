// The edit bookkeeping: undo copies and Undo, the forgetting of the undo
// copy by New, the two refreshes, a new section, and the strake, panel and
// arc-node operations on the section record.

#include "FM_Main.h"
#include "MkespinFixture.h"

#include <QAction>

using namespace KespInCore;

namespace {
class MkespinTest : public KespInTest
{
protected:
  // A main window with the Undo command as the program's has it.
  void withMainWindow()
  {
    // Tests that do not call this run without a main window, and the operations have to work there
    // too.
    main = std::make_unique<FM_Main>();
    main->ME_EditUndo = new QAction("&Undo", main.get());
    // Disabled at first, so that an enabled command after SaveUndo is that call's doing.
    main->ME_EditUndo->setEnabled(false);
    Kespin::windows().main = main.get();
  }
  std::unique_ptr<FM_Main> main;
};

// The first node of the first panel moved, as a node edit does.
void moveFirstNodeBy(float dy)
{
  // This touches the raw coordinate alone. Values derived from it, such as the abscissas, are out
  // of date until RecomputeAndRefresh runs.
  Kespin::state().Section.Panels[1].Nodes[1].y += dy;
}
} // namespace

TEST_F(MkespinTest, SaveUndoCopiesTheSectionAndCaptionsUndo)
{
  loadExample();
  withMainWindow();
  // A full copy, taken before the call. SaveUndo must run before the edit it names, because it
  // stores the section as it stands at that moment.
  const SectionRecord before = Kespin::state().Section;
  Mkespin::SaveUndo("set node position");
  const Kespin::State& s = Kespin::state();
  EXPECT_TRUE(main->ME_EditUndo->isEnabled());
  EXPECT_EQ(main->ME_EditUndo->text(), "&Undo set node position");
  EXPECT_TRUE(s.UndoAvailable);
  EXPECT_EQ(s.UndoText, "set node position");
  EXPECT_TRUE(s.SectionModified);
  EXPECT_TRUE(main->windowTitle().contains("*")) << main->windowTitle().toStdString();
  EXPECT_TRUE(s.UndoSection == before);
}

TEST_F(MkespinTest, UndoAfterTwoEditsGivesBackTheStateBeforeTheSecond)
{
  loadExample();
  withMainWindow();
  Mkespin::SaveUndo("set node position");
  moveFirstNodeBy(0.5f);
  // Recomputed before the copy is taken, so that afterFirst holds the derived values too and can
  // be compared as a whole with what Undo gives back.
  Mkespin::RecomputeAndRefresh();
  const SectionRecord afterFirst = Kespin::state().Section;
  // There is a single undo copy, and this call replaces the first one. The node has moved by 0.5
  // here and by 0.75 after the next edit; Undo returns to 0.5, not to 0.
  Mkespin::SaveUndo("node data changes");
  moveFirstNodeBy(0.25f);
  Mkespin::RecomputeAndRefresh();

  Mkespin::Undo();
  const Kespin::State& s = Kespin::state();
  EXPECT_TRUE(s.Section == afterFirst);
  EXPECT_FALSE(main->ME_EditUndo->isEnabled());
  EXPECT_EQ(main->ME_EditUndo->text(), "&Undo ");
  // The modified mark and the undo copy stay.
  EXPECT_TRUE(s.SectionModified);
  EXPECT_TRUE(main->windowTitle().contains("*"));
  EXPECT_TRUE(s.UndoSection == afterFirst);
  // A second Undo has nothing to undo.
  moveFirstNodeBy(1.0f);
  // The move by 1.0 makes a wrong second Undo visible. The undo copy still holds the state after
  // the first edit, so restoring it again would lose this move.
  const SectionRecord edited = s.Section;
  Mkespin::Undo();
  EXPECT_TRUE(s.Section == edited);
}

TEST_F(MkespinTest, EveryKindOfEditThenUndoGivesBackTheSameRecord)
{
  loadExample();
  const SectionRecord loaded = Kespin::state().Section;
  struct Edit
  {
    const char* text;
    std::function<void(SectionRecord&)> change;
  };
  // The edits reach different parts of the record: a node, the strakes, a whole panel with the
  // references to it, and the main data. The undo copy must therefore hold the complete section.
  const Edit edits[] = {
      {"set node position", [](SectionRecord& s) { s.Panels[1].Nodes[2].z += 0.3f; }},
      {"insert", [](SectionRecord& s) { Mkespin::InsertStrake(s, false); }},
      {"delete", [](SectionRecord& s) { Mkespin::DeletePanel(s.Panels, 2, s.NPanels, s.Compartments, s.NComp); }},
      {"strake changes", [](SectionRecord& s) { Mkespin::RemoveStrake(s.Panels, 1, 1); }},
      {"main section data changes", [](SectionRecord& s) { s.Main.Name = "Changed"; }},
  };
  // The cases build on each other: each one starts from the loaded section only because the Undo
  // before it has restored that section.
  for (const Edit& edit : edits) {
    Mkespin::SaveUndo(edit.text);
    edit.change(Kespin::state().Section);
    Mkespin::RecomputeAndRefresh();
    // Makes sure the edit changed something; without this check an edit without effect would pass
    // the comparison after Undo.
    EXPECT_FALSE(Kespin::state().Section == loaded) << edit.text;
    Mkespin::Undo();
    EXPECT_TRUE(Kespin::state().Section == loaded) << edit.text;
  }
}

TEST_F(MkespinTest, NewSectionForgetsTheUndoCopyOfTheSectionBefore)
{
  loadExample();
  withMainWindow();
  Mkespin::SaveUndo("set node position");
  moveFirstNodeBy(0.5f);
  // The new section replaces the edited one while an undo copy is still held, so NewSection has to
  // drop the copy, the command's caption and the flag together.
  Mkespin::NewSection("New section");
  EXPECT_FALSE(main->ME_EditUndo->isEnabled());
  EXPECT_EQ(main->ME_EditUndo->text(), "&Undo ");
  EXPECT_FALSE(Kespin::state().UndoAvailable);
  EXPECT_EQ(Kespin::state().UndoSection.NPanels, 0);

  // Undo now must not bring the example's section back over the new one.
  Mkespin::Undo();
  EXPECT_EQ(Kespin::state().Section.NPanels, 0);
  EXPECT_EQ(Kespin::state().Section.Main.Name, "New section");
}

TEST_F(MkespinTest, ForgetUndoAfterOpenKeepsTheOpenedSection)
{
  loadExample();
  Mkespin::SaveUndo("set node position");
  moveFirstNodeBy(0.5f);
  // Open reads another section and forgets the undo copy.
  SectionRecord opened = smallSection();
  // The section is replaced directly, as no file is needed here. Without ForgetUndo the next Undo
  // would put the example back over it.
  Kespin::state().Section = opened;
  Mkespin::ForgetUndo();
  Mkespin::Undo();
  EXPECT_EQ(Kespin::state().Section.Main.Name, "Small");
  EXPECT_EQ(Kespin::state().Section.NPanels, 2);
}

TEST_F(MkespinTest, NewSectionStartsEmptyWithTheMainDataDefaults)
{
  loadExample();
  Kespin::State& s = Kespin::state();
  // Values that differ from what is expected later: the kind must go back to panels, whereas the
  // modified flag must survive the call.
  s.ObjectKind = Kespin::KindStiffeners;
  s.SectionModified = true;
  Mkespin::NewSection("Untitled");
  EXPECT_EQ(s.Section.NPanels, 0);
  EXPECT_EQ(s.Section.NComp, 0);
  EXPECT_EQ(s.Section.Main.Name, "Untitled");
  EXPECT_EQ(s.ObjectKind, Kespin::KindPanels);
  EXPECT_EQ(s.ItemNumber, 0);
  EXPECT_TRUE(s.SectionModified) << "the caller clears the modified flag";
  const SectionMainData& main = s.Section.Main;
  // The angles count from 1, like the lists of the section.
  EXPECT_EQ(main.ToeAngle[1], 30.0f);
  EXPECT_EQ(main.ToeAngle[2], 45.0f);
  EXPECT_EQ(main.OptFull, 1);
  EXPECT_EQ(main.OptGrind, 1);
  EXPECT_EQ(main.UseCalcWaveMoments, SuiteTrue);
  EXPECT_EQ(main.UseCalcMoments, SuiteFalse);
  EXPECT_EQ(main.FatSwbmUseRule, 0);
  EXPECT_EQ(main.SectX, 0.0f);
  // A new identifier each time, as the database tells sections apart by it.
  ASSERT_FALSE(main.ID.empty());
  EXPECT_EQ(main.ID.find('\0'), std::string::npos);
  // A copy and not a reference, since main refers to the section in the program state and the next
  // NewSection overwrites its identifier.
  const std::string first = main.ID;
  Mkespin::NewSection("New section");
  EXPECT_NE(s.Section.Main.ID, first);
  // Its depths and breadth are not given yet: nothing to draw until the
  // main data are entered.
  EXPECT_TRUE(s.EmptySection);
}

TEST_F(MkespinTest, NewSectionWithoutShipDataHasNoExtentAndSaysSo)
{
  // No example is loaded, so there are no ship data from which an extent could be found.
  Mkespin::NewSection("Untitled");
  EXPECT_TRUE(Kespin::state().EmptySection);
  ASSERT_FALSE(messages().empty());
  EXPECT_EQ(messages().back(), "Basic Ship Data not set or incomplete");
  // Every refresh says it again.
  const std::size_t shown = messages().size();
  Mkespin::RefreshViews();
  // Exactly one more message: the refresh repeats the warning once and keeps the earlier ones.
  ASSERT_EQ(messages().size(), shown + 1);
  EXPECT_EQ(messages().back(), "Basic Ship Data not set or incomplete");
}

TEST_F(MkespinTest, RecomputeAndRefreshRecomputesAndLeavesTheFlagsRight)
{
  loadExample();
  Kespin::State& s = Kespin::state();
  // Mode, kind and message line are set to values the call has to deal with: the mode returns to
  // selection, the old message disappears, and the kind stays and decides what is drawn.
  s.MouseMode = Kespin::MouseInsertNode;
  s.ObjectKind = Kespin::KindStrakes;
  MHyperShared::AddMessageLine("an old message");
  NodeRecord& node = s.Section.Panels[1].Nodes[2];
  const float abscissa = node.S;
  // The derived abscissa is spoilt on purpose. Getting the old value back shows that it is
  // recomputed from the coordinates, which have not changed.
  node.S = 123.0f;
  Mkespin::RecomputeAndRefresh();
  EXPECT_FLOAT_EQ(s.Section.Panels[1].Nodes[2].S, abscissa);
  EXPECT_EQ(s.MouseMode, Kespin::MouseSelect);
  EXPECT_FALSE(Kespin::filling());
  for (const std::string& message : messages())
    EXPECT_NE(message, "an old message");
  // The drawing options follow the kind: the strake view shows strakes,
  // and the current strake of the current panel has its colour.
  EXPECT_NE(s.View.Strakes, 0);
  EXPECT_EQ(s.ViewMode, Kespin::KindStrakes);
  const PanelRecord& panel = s.Section.Panels[static_cast<std::size_t>(s.Section.CurPanel)];
  // Checked with ASSERT because the number is used as an index next, and 0 would mean that there
  // is no current strake.
  ASSERT_GE(panel.CurStrake, 1);
  EXPECT_EQ(panel.Strakes[static_cast<std::size_t>(panel.CurStrake)].Colour, tableColour(11));
}

TEST_F(MkespinTest, RefreshViewsClearsTheBusyFlagFirstAndComposesTheUsersChoice)
{
  loadExample();
  Kespin::State& s = Kespin::state();
  // Always holds the user's own choice, and View is put together from it and from what the object
  // kind needs. Neither the panel view nor an earlier refresh may keep the compartments on once
  // the choice is withdrawn.
  s.Always.Compartments = SuiteTrue;
  s.ObjectKind = Kespin::KindPanels;
  // Stands for a busy flag left set by something else. The refresh must reset it by itself.
  Kespin::setFilling(true);
  Mkespin::RefreshViews();
  EXPECT_FALSE(Kespin::filling());
  EXPECT_NE(s.View.Compartments, 0);
  EXPECT_NE(s.View.PanelNumbers, 0) << "the panel view always numbers the panels";
  s.Always.Compartments = SuiteFalse;
  Mkespin::RefreshViews();
  EXPECT_EQ(s.View.Compartments, 0);
}

TEST_F(MkespinTest, InsertStrakeSplitsTheCurrentStrake)
{
  struct Case
  {
    std::vector<float> widths;
    int current;
    // When set, the split strake keeps its full width and only the new one gets half, so the total
    // grows: 3.0 becomes 3.0 and 1.5.
    bool keepWidth;
    std::vector<float> expected;
  };
  // Half widths are rounded to two decimals. One third halved is 0.1667 and becomes 0.17 on both
  // sides, so the two add up to 0.34; half of 2.47 is 1.235 and becomes 1.24. The other strakes
  // keep their widths and move up by one place.
  const Case cases[] = {
      {{3.0f}, 1, false, {1.5f, 1.5f}},
      {{3.0f}, 1, true, {3.0f, 1.5f}},
      {{1.0f, 1.0f / 3.0f, 2.0f}, 2, false, {1.0f, 0.17f, 0.17f, 2.0f}},
      {{1.0f, 2.47f}, 2, true, {1.0f, 2.47f, 1.24f}},
  };
  for (const Case& c : cases) {
    SectionRecord section = smallSection();
    PanelRecord& panel = section.Panels[1];
    // The strakes that come with the small section are removed first, so that the widths of the
    // case are the whole list.
    SuiteList::resize(panel.NStrake, panel.Strakes, 0);
    for (const float width : c.widths) {
      StrakeRecord& strake = SuiteList::append(panel.NStrake, panel.Strakes);
      strake.Wid = width;
      strake.Th = 12.0f;
      strake.Material = 2;
    }
    panel.CurStrake = static_cast<std::int16_t>(c.current);
    Mkespin::InsertStrake(section, c.keepWidth);
    // The count is checked before the loop indexes the list by the expected length. The list
    // itself is one longer than the count because slot 0 is unused.
    ASSERT_EQ(panel.NStrake, static_cast<std::int16_t>(c.expected.size()));
    ASSERT_EQ(panel.Strakes.size(), c.expected.size() + 1);
    for (std::size_t i = 0; i < c.expected.size(); ++i)
      EXPECT_FLOAT_EQ(panel.Strakes[i + 1].Wid, c.expected[i]) << "strake " << i + 1;
    // The current strake remains the one that was split; its copy stands directly after it.
    EXPECT_EQ(panel.CurStrake, c.current);
    // The new strake is a copy of the split one but for its width.
    EXPECT_EQ(panel.Strakes[static_cast<std::size_t>(c.current + 1)].Material, 2);
    EXPECT_EQ(panel.Strakes[static_cast<std::size_t>(c.current + 1)].Th, 12.0f);
  }
}

TEST_F(MkespinTest, InsertStrakeIntoAPanelWithoutStrakes)
{
  SectionRecord section = smallSection();
  section.CurPanel = 2;
  // There is no strake to split or copy here, so a new one is made with type 4 and without
  // thickness or width, and it becomes current.
  Mkespin::InsertStrake(section, false);
  const PanelRecord& panel = section.Panels[2];
  ASSERT_EQ(panel.NStrake, 1);
  EXPECT_EQ(panel.Strakes[1].Cot, 4);
  EXPECT_EQ(panel.Strakes[1].Th, 0.0f);
  EXPECT_EQ(panel.Strakes[1].Wid, 0.0f);
  EXPECT_EQ(panel.CurStrake, 1);
}

TEST_F(MkespinTest, InsertStrakeWithoutACurrentPanelIsReported)
{
  SectionRecord section = smallSection();
  // Panel 0 means that none is current. The call must report this and leave the record as it was;
  // the comparison with the copy covers every part that the record's equality looks at.
  section.CurPanel = 0;
  const SectionRecord before = section;
  Mkespin::InsertStrake(section, false);
  EXPECT_TRUE(section == before);
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_EQ(messages().back().rfind("NewStrake Error : ", 0), 0u) << messages().back();
  EXPECT_NE(messages().back().find("in panel n°0"), std::string::npos) << messages().back();
}

TEST_F(MkespinTest, RemoveStrakeGivesItsWidthToTheStrakeTakingItsPlace)
{
  struct Case
  {
    int removed;
    std::vector<float> expected;
    int current;
  };
  // The bottom strakes are 2, 3 and 3 wide. Removing the first gives 2 + 3 = 5 to its successor,
  // and removing the second gives 3 + 3 = 6. The last has no successor, so the one before it grows
  // to 6 and becomes current. The total stays 8 in each case.
  const Case cases[] = {
      {1, {5.0f, 3.0f}, 1}, {2, {2.0f, 6.0f}, 2}, {3, {2.0f, 6.0f}, 2}, // the last: the one before takes it
  };
  for (const Case& c : cases) {
    SectionRecord section = smallSection();
    Mkespin::RemoveStrake(section.Panels, 1, c.removed);
    const PanelRecord& panel = section.Panels[1];
    ASSERT_EQ(panel.NStrake, 2) << c.removed;
    ASSERT_EQ(panel.Strakes.size(), 3u);
    EXPECT_FLOAT_EQ(panel.Strakes[1].Wid, c.expected[0]) << c.removed;
    EXPECT_FLOAT_EQ(panel.Strakes[2].Wid, c.expected[1]) << c.removed;
    EXPECT_EQ(panel.CurStrake, c.current) << c.removed;
  }
}

TEST_F(MkespinTest, RemovingTheOnlyStrakeLeavesNoCurrentStrake)
{
  SectionRecord section = smallSection();
  PanelRecord& panel = section.Panels[1];
  // Cut down to one strake, so that the removal leaves no neighbour to take the width. This is a
  // normal case and gives no message.
  SuiteList::resize(panel.NStrake, panel.Strakes, 1);
  Mkespin::RemoveStrake(section.Panels, 1, 1);
  EXPECT_EQ(panel.NStrake, 0);
  EXPECT_EQ(panel.CurStrake, 0);
  EXPECT_TRUE(messages().empty());
}

TEST_F(MkespinTest, RemovingAStrakeThatDoesNotExistIsReportedAndChangesNothing)
{
  SectionRecord section = smallSection();
  const SectionRecord before = section;
  // The panel has three strakes and the section two panels, so strake 7 and panel 5 both lie past
  // the end. Each call adds one message of its own.
  Mkespin::RemoveStrake(section.Panels, 1, 7);
  Mkespin::RemoveStrake(section.Panels, 5, 1);
  EXPECT_TRUE(section == before);
  ASSERT_EQ(messages().size(), 2u);
  EXPECT_EQ(messages()[0].rfind("Erase Strake 7 in panel n°1 : Error : ", 0), 0u) << messages()[0];
}

TEST_F(MkespinTest, ShiftNodeRefAfterTheDeletionOfPanelTwo)
{
  struct Case
  {
    NodeRef before, after;
  };
  // With panel 2 deleted, references to lower panels stay, those to panel 2 become {0, 0}, and
  // those above drop by one: {4, 5} becomes {3, 5}. The node number changes only when the
  // reference is cleared, and an empty reference stays empty.
  const Case cases[] = {{{1, 3}, {1, 3}}, {{2, 1}, {0, 0}}, {{3, 2}, {2, 2}}, {{4, 5}, {3, 5}}, {{0, 0}, {0, 0}}};
  for (const Case& c : cases) {
    NodeRef ref = c.before;
    Mkespin::ShiftNodeRef(2, ref);
    EXPECT_EQ(ref, c.after) << c.before.Ipan << "," << c.before.Inod;
  }
  // Never below panel 1.
  NodeRef ref{1, 4};
  // Panel 1 lies above the number 0 given here, and a plain shift would make it 0, which stands
  // for no reference.
  Mkespin::ShiftNodeRef(0, ref);
  EXPECT_EQ(ref, (NodeRef{1, 4}));
}

TEST_F(MkespinTest, DeletingPanelTwoOfFourRenumbersEveryReference)
{
  SectionRecord section;
  FIke2::ClearSection(section);
  for (int p = 1; p <= 4; ++p) {
    PanelRecord& panel = SuiteList::append(section.NPanels, section.Panels);
    // The name tells after the renumbering which panel has moved to which place.
    panel.Name = "Panel " + std::to_string(p);
    addNode(panel, float(p), 0.0f);
    addNode(panel, float(p), 1.0f);
  }
  // Panel 1 refers to panels 2, 3 and 4 from each kind of reference.
  PanelRecord& first = section.Panels[1];
  // Taken after the loop, when the last panel has been appended, because a growing list could move
  // its elements.
  first.Nodes[1].Inter = 3;
  first.Nodes[1].Ipan = 2;
  first.Nodes[1].Inod = 1;
  first.Nodes[2].Inter = 1;
  first.Nodes[2].Ipan = 4;
  first.Nodes[2].Inod = 2;
  StiffGroupRecord& group = SuiteList::append(first.Nstigr, first.Groups);
  group.Ipan = 3;
  group.Inod = 2;
  // The zone starts on the panel to be deleted and ends on the one after it, so one call to
  // DeletePanel must clear the first limit and shift the second.
  const auto zone = [](ZoneLimits& z) {
    z.Ipan1 = 2;
    z.Inod1 = 1;
    z.Ipan2 = 3;
    z.Inod2 = 2;
  };
  zone(SuiteList::append(first.NTrans, first.Trans));
  zone(SuiteList::append(first.NSpan, first.Spans));
  zone(SuiteList::append(first.NDeckL, first.DeckLoads));
  // Panel 4 refers to panel 1, which keeps its number.
  section.Panels[4].Nodes[1].Inter = 2;
  section.Panels[4].Nodes[1].Ipan = 1;
  section.Panels[4].Nodes[1].Inod = 1;
  CompartmentRecord& hold = SuiteList::append(section.NComp, section.Compartments);
  // Slot 0 is unused. The four entries name each panel once, so the circuit covers a lower, the
  // deleted and two higher panels.
  hold.Np = {{0, 0}, {1, 1}, {2, 2}, {3, 1}, {4, 2}};

  Mkespin::DeletePanel(section.Panels, 2, section.NPanels, section.Compartments, section.NComp);

  ASSERT_EQ(section.NPanels, 3);
  ASSERT_EQ(section.Panels.size(), 4u);
  EXPECT_EQ(section.Panels[2].Name, "Panel 3");
  EXPECT_EQ(section.Panels[3].Name, "Panel 4");
  const PanelRecord& p1 = section.Panels[1];
  EXPECT_EQ(p1.Nodes[1].Inter, 0) << "a node on the removed panel becomes free";
  EXPECT_EQ(p1.Nodes[1].Ipan, 0);
  EXPECT_EQ(p1.Nodes[1].Inod, 0);
  EXPECT_EQ(p1.Nodes[2].Inter, 1);
  EXPECT_EQ(p1.Nodes[2].Ipan, 3);
  EXPECT_EQ(p1.Nodes[2].Inod, 2);
  EXPECT_EQ(p1.Groups[1].Ipan, 2);
  EXPECT_EQ(p1.Groups[1].Inod, 2);
  // The three records have different types and share ZoneLimits as their base. The casts give the
  // list one element type, so a single loop can check them all.
  for (const ZoneLimits* z : {static_cast<const ZoneLimits*>(&p1.Trans[1]), static_cast<const ZoneLimits*>(&p1.Spans[1]),
                              static_cast<const ZoneLimits*>(&p1.DeckLoads[1])}) {
    EXPECT_EQ(z->Ipan1, 0);
    EXPECT_EQ(z->Inod1, 0);
    EXPECT_EQ(z->Ipan2, 2);
    EXPECT_EQ(z->Inod2, 2);
  }
  EXPECT_EQ(section.Panels[3].Nodes[1].Inter, 2);
  EXPECT_EQ(section.Panels[3].Nodes[1].Ipan, 1);
  // The entry of the deleted panel is cleared in its place and not taken out, so the circuit keeps
  // its length and order.
  const std::vector<NodeRef> circuit{{0, 0}, {1, 1}, {0, 0}, {2, 1}, {3, 2}};
  EXPECT_EQ(section.Compartments[1].Np, circuit);
}

TEST_F(MkespinTest, DefaultArcRadiusIsTheChordRoundedToOneDecimal)
{
  PanelRecord panel;
  addNode(panel, 0.0f, 0.0f);
  addNode(panel, 3.04f, 0.0f);
  addNode(panel, 3.04f, 2.0f).Shape.R = 5.0f;
  // The chord from node 1 to node 2 is 3.04 and is rounded to 3.0. For node 3 it would be 2.0, but
  // the radius of 5.0 given above is kept.
  Mkespin::DefaultArcRadius(panel.Nodes, 2, 0.001f);
  EXPECT_FLOAT_EQ(panel.Nodes[2].Shape.R, 3.0f);
  Mkespin::DefaultArcRadius(panel.Nodes, 3, 0.001f);
  EXPECT_FLOAT_EQ(panel.Nodes[3].Shape.R, 5.0f) << "a radius already given stays";
  Mkespin::DefaultArcRadius(panel.Nodes, 1, 0.001f);
  EXPECT_EQ(panel.Nodes[1].Shape.R, 0.0f) << "the first node has no previous node";
  // There is no node 9. No check follows, so the test asks only that the call returns.
  Mkespin::DefaultArcRadius(panel.Nodes, 9, 0.001f);
}

TEST_F(MkespinTest, DefaultTangentCircleIsTheCornerOfTheRightIsoscelesTriangle)
{
  // The radius comes from the configuration, not from the distance between the nodes as it does
  // for an arc.
  Kespin::state().Config.DefaultRadius = 1.5f;
  PanelRecord panel;
  addNode(panel, 0.0f, 0.0f);
  addNode(panel, 2.0f, 0.0f);
  NodeRecord& given = addNode(panel, 2.0f, 2.0f);
  given.Shape.zT = 7.0f;
  given.Shape.R = 2.5f;
  // P is (0, 0) and Q is (2, 0). The corner lies half a chord from the midpoint (1, 0), to the
  // right when going from P to Q with z upwards, which gives (1, -1).
  Mkespin::DefaultTangentCircle(panel.Nodes, 2, 0.001f);
  EXPECT_FLOAT_EQ(panel.Nodes[2].Shape.yT, 1.0f);
  EXPECT_FLOAT_EQ(panel.Nodes[2].Shape.zT, -1.0f);
  EXPECT_FLOAT_EQ(panel.Nodes[2].Shape.R, 1.5f);
  // Only the values that are zero are replaced: P (2, 0), Q (2, 2).
  Mkespin::DefaultTangentCircle(panel.Nodes, 3, 0.001f);
  EXPECT_FLOAT_EQ(panel.Nodes[3].Shape.yT, 3.0f);
  EXPECT_FLOAT_EQ(panel.Nodes[3].Shape.zT, 7.0f);
  EXPECT_FLOAT_EQ(panel.Nodes[3].Shape.R, 2.5f);
  Mkespin::DefaultTangentCircle(panel.Nodes, 1, 0.001f);
  EXPECT_EQ(panel.Nodes[1].Shape.yT, 0.0f);
  EXPECT_EQ(panel.Nodes[1].Shape.R, 0.0f);
}
