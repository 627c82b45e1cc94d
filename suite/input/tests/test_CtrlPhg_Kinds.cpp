// The kind table of the docked forms and the add/delete command table,
// without windows.
#include "CtrlPhgKinds.h"

#include <gtest/gtest.h>

using CtrlPhg::ObjectForm;

// Each kind is checked in two steps: FormOfKind turns the number into a form, then DockTag turns
// that form into its tag. The tag depends on the form alone, so kinds that share a form must share
// a tag too.
TEST(CtrlPhgKinds, FormOfEachKindAndWhereItDocks)
{
  struct Case
  {
    std::int32_t kind;
    ObjectForm form, shown;
    const char* tag;
  };
  // Several kinds land on one form: 7, 10, 23, 31, 35 and 36 give Checks, while 16, 22, 24, 26,
  // 33, 37 and even -1 give View, like kind 0. In this table only Compartment and Checks go with
  // the tag "0".
  const Case cases[] = {
      {0, ObjectForm::View, ObjectForm::View, "-1"},
      {1, ObjectForm::Panel, ObjectForm::Panel, "-1"},
      {2, ObjectForm::Node, ObjectForm::Node, "-1"},
      {3, ObjectForm::Strake, ObjectForm::Strake, "-1"},
      {9, ObjectForm::SpecialSpan, ObjectForm::SpecialSpan, "-1"},
      {4, ObjectForm::Stiffener, ObjectForm::Stiffener, "-1"},
      {6, ObjectForm::Transverse, ObjectForm::Transverse, "-1"},
      {11, ObjectForm::DeckLoad, ObjectForm::DeckLoad, "-1"},
      {13, ObjectForm::Fatigue, ObjectForm::Fatigue, "-1"},
      {5, ObjectForm::Compartment, ObjectForm::Compartment, "0"},
      {7, ObjectForm::Checks, ObjectForm::Checks, "0"},
      {10, ObjectForm::Checks, ObjectForm::Checks, "0"},
      {16, ObjectForm::View, ObjectForm::View, "-1"},
      {22, ObjectForm::View, ObjectForm::View, "-1"},
      {23, ObjectForm::Checks, ObjectForm::Checks, "0"},
      {24, ObjectForm::View, ObjectForm::View, "-1"},
      {26, ObjectForm::View, ObjectForm::View, "-1"},
      {31, ObjectForm::Checks, ObjectForm::Checks, "0"},
      {33, ObjectForm::View, ObjectForm::View, "-1"},
      {35, ObjectForm::Checks, ObjectForm::Checks, "0"},
      {36, ObjectForm::Checks, ObjectForm::Checks, "0"},
      {37, ObjectForm::View, ObjectForm::View, "-1"},
      {-1, ObjectForm::View, ObjectForm::View, "-1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    EXPECT_EQ(CtrlPhg::FormOfKind(c.kind), c.form);
    EXPECT_EQ(CtrlPhg::FormOfKind(c.kind), c.shown);
    // STREQ compares the characters; EXPECT_EQ on two C strings would compare their addresses.
    EXPECT_STREQ(CtrlPhg::DockTag(c.form), c.tag);
  }
  // The fill is looked up separately from the form. An unlisted number such as 99 gets the same
  // Legend fill as kind 12 instead of failing.
  EXPECT_EQ(CtrlPhg::FillOfKind(5), CtrlPhg::ObjectFill::Compartment);
  EXPECT_EQ(CtrlPhg::FillOfKind(12), CtrlPhg::ObjectFill::Legend);
  EXPECT_EQ(CtrlPhg::FillOfKind(99), CtrlPhg::ObjectFill::Legend);
}

namespace {
// Builds a section whose last panel is the current one and carries the requested counts; with 100
// panels, CurPanel is 100 and the other 99 keep their default lists. The lists are filled through
// SuiteList so that each count field and its vector change together.
SectionRecord sectionWithCounts(int panels, int nodes, int strakes, int groups, int trans, int work2, int compartments)
{
  SectionRecord section;
  for (int i = 0; i < panels; ++i)
    SuiteList::append(section.NPanels, section.Panels);
  section.CurPanel = section.NPanels;
  // Without a panel there is nothing to hold the per-panel counts, so they are ignored and
  // CurPanel stays at the panel count, 0.
  if (panels > 0) {
    PanelRecord& panel = section.Panels.back();
    SuiteList::resize(panel.Nnode, panel.Nodes, std::int16_t(nodes));
    SuiteList::resize(panel.NStrake, panel.Strakes, std::int16_t(strakes));
    SuiteList::resize(panel.Nstigr, panel.Groups, std::int16_t(groups));
    SuiteList::resize(panel.NTrans, panel.Trans, std::int16_t(trans));
    SuiteList::resize(panel.NWork2, panel.Work2, std::int16_t(work2));
  }
  // Compartments belong to the section and not to a panel, so they are sized even when there are
  // no panels.
  SuiteList::resize(section.NComp, section.Compartments, std::int16_t(compartments));
  return section;
}

// Span zones have no parameter in sectionWithCounts, so they are added afterwards to its single
// panel, which is also the current one.
SectionRecord withSpans(int spans)
{
  SectionRecord section = sectionWithCounts(1, 0, 0, 0, 0, 0, 0);
  PanelRecord& panel = section.Panels.back();
  SuiteList::resize(panel.NSpan, panel.Spans, std::int16_t(spans));
  return section;
}

SectionRecord withDeckLoads(int loads)
{
  SectionRecord section = sectionWithCounts(1, 0, 0, 0, 0, 0, 0);
  PanelRecord& panel = section.Panels.back();
  SuiteList::resize(panel.NDeckL, panel.DeckLoads, std::int16_t(loads));
  return section;
}
} // namespace

// Feeds sections that differ in their list counts to AddDeleteCommandsOf and checks which button
// is pressed and which of the two commands is enabled.
TEST(CtrlPhgKinds, AddAndDeleteByKindAndCounts)
{
  struct Case
  {
    // The trace shows this text because the same kind fills several rows and its number alone
    // would not tell them apart.
    const char* what;
    std::int32_t kind;
    SectionRecord section;
    int press;
    bool add, remove;
  };
  // Add and delete have separate limits. For panels and nodes, 99 entries still allow another and
  // 100 do not, while delete stays enabled at 100 and is off only at 0. Compartments can be added
  // even with no panel. Kinds 6 and 24 press the same button, 4, though they count different
  // lists: Trans and Work2.
  const Case cases[] = {
      {"99 panels", 1, sectionWithCounts(99, 0, 0, 0, 0, 0, 0), 0, true, true},
      {"100 panels", 1, sectionWithCounts(100, 0, 0, 0, 0, 0, 0), 0, false, true},
      {"no panel", 1, sectionWithCounts(0, 0, 0, 0, 0, 0, 0), 0, true, false},
      {"99 nodes", 2, sectionWithCounts(1, 99, 0, 0, 0, 0, 0), 1, true, true},
      {"100 nodes", 2, sectionWithCounts(1, 100, 0, 0, 0, 0, 0), 1, false, true},
      {"no node", 2, sectionWithCounts(1, 0, 0, 0, 0, 0, 0), 1, true, false},
      {"100 strakes", 3, sectionWithCounts(1, 0, 100, 0, 0, 0, 0), 2, false, true},
      {"no strake", 3, sectionWithCounts(1, 0, 0, 0, 0, 0, 0), 2, true, false},
      {"stiffener groups", 4, sectionWithCounts(1, 0, 0, 3, 0, 0, 0), 3, true, true},
      {"no stiffener group", 4, sectionWithCounts(1, 0, 0, 0, 0, 0, 0), 3, true, false},
      {"compartments", 5, sectionWithCounts(1, 0, 0, 0, 0, 0, 2), 6, true, true},
      {"no compartment", 5, sectionWithCounts(0, 0, 0, 0, 0, 0, 0), 6, true, false},
      // Fatigue data are given in the fatigue form: the button pressed, no command.
      {"fatigue", 13, sectionWithCounts(1, 5, 5, 5, 5, 5, 5), 8, false, false},
      {"special span zones", 9, withSpans(2), 5, true, true},
      {"transverse stiffenings", 6, sectionWithCounts(1, 0, 0, 0, 2, 0, 0), 4, true, true},
      {"no transverse stiffening", 6, sectionWithCounts(1, 0, 0, 0, 0, 0, 0), 4, true, false},
      {"no special span zone", 9, withSpans(0), 5, true, false},
      {"deck loads", 11, withDeckLoads(2), 7, true, true},
      {"no deck load", 11, withDeckLoads(0), 7, true, false},
      {"special stiffener types", 24, sectionWithCounts(1, 0, 0, 0, 0, 1, 0), 4, true, true},
      {"no special stiffener type", 24, sectionWithCounts(1, 0, 0, 0, 0, 0, 0), 4, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const CtrlPhg::AddDeleteCommands commands = CtrlPhg::AddDeleteCommandsOf(c.kind, c.section);
    // Holds for fatigue as well, where both commands are off: a known kind is one that has a row,
    // not one that has something to add or delete.
    EXPECT_TRUE(commands.known);
    EXPECT_EQ(commands.press, c.press);
    EXPECT_EQ(commands.add, c.add);
    EXPECT_EQ(commands.remove, c.remove);
  }
}

// Checks the texts for one section with a single empty panel. Captions do not depend on what may
// be deleted: kind 2 still reads "Delete node" here, although with no node its delete command is
// off.
TEST(CtrlPhgKinds, CaptionsOfTheAddAndDeleteButtons)
{
  const SectionRecord section = sectionWithCounts(1, 0, 0, 0, 0, 0, 0);
  struct Case
  {
    std::int32_t kind;
    const char *add, *addTip, *remove, *removeTip;
  };
  const Case cases[] = {
      {1, "New panel", "Create a new panel", "Delete panel", "Delete current panel"},
      {2, "Add a node to panel", "Add a node at the end of the current panel", "Delete node", "Delete current node"},
      {3, "New strake", "Create a new strake on panel", "Delete strake", "Delete current strake"},
      {4, "Create group", "Create a new stiff group", "Delete group", "Delete current stiff group"},
      {5, "New compartment", "Create a new compartment", "Delete compartment", "Delete current compartment"},
      {6, "New trans. stiff.", "Create a new transverse stiffening on panel", "Delete trans. stiff.",
       "Delete current transverse stiffening"},
      {9, "New special span", "Create a new special span area on panel", "Delete special span", "Delete current special span area"},
      {11, "New deck load", "Create a new deck load on panel", "Delete deck load", "Delete current deck load"},
      {24, "New special stiff. type", "Create a new stiffeners type on panel", "Delete special stiff. type",
       "Delete current stiffeners type"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    const CtrlPhg::AddDeleteCommands commands = CtrlPhg::AddDeleteCommandsOf(c.kind, section);
    // ASSERT leaves the whole test at the first kind without captions, so the kinds after it are
    // not checked in that run.
    ASSERT_TRUE(commands.captions);
    EXPECT_EQ(commands.addCaption, c.add);
    EXPECT_EQ(commands.addTip, c.addTip);
    EXPECT_EQ(commands.deleteCaption, c.remove);
    EXPECT_EQ(commands.deleteTip, c.removeTip);
  }
  // Fatigue keeps the captions; a kind without a row has none and no button.
  EXPECT_FALSE(CtrlPhg::AddDeleteCommandsOf(13, section).captions);
  // Having a form is not enough to have commands: kinds 0 and 7 map to View and Checks in the
  // first test, yet have no row here.
  for (const std::int32_t kind : {0, 7, 12, 22, 36, 40}) {
    SCOPED_TRACE(kind);
    const CtrlPhg::AddDeleteCommands commands = CtrlPhg::AddDeleteCommandsOf(kind, section);
    EXPECT_FALSE(commands.known);
    EXPECT_FALSE(commands.captions);
    // No button has to be -1, since 0 is already the button of the panels.
    EXPECT_EQ(commands.press, -1);
    EXPECT_FALSE(commands.add);
    EXPECT_FALSE(commands.remove);
  }
}
