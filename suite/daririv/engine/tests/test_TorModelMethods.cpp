// The torsion program's model methods on the example database: the holds'
// sections found by ID and read from the right item (also when a bulkhead
// arrangement comes first in the file), shared between holds on the same
// section, the checks of holds and beams, a new model and the libraries
// checked at start.

#include "CRuleKernel.h"
#include "DaririvRecord.h"
#include "DaririvState.h"
#include "FIke2.h"
#include "FiBSD2000.h"
#include "MHyperShared.h"
#include "Mgeneral.h"
#include "ScratchDir.h"
#include "SectionMap.h"
#include "SettingsRecords.h"
#include "SuiteProgram.h"
#include "TorModelMethods.h"
#include "WinPrompts.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {
// Tests work on a scratch copy of this file or only read it, so the example itself stays as it is.
// The model item below counts from 1, in file order.
const std::string ExampleDb = std::string(VH_EXAMPLES_DIR) + "/bulk_carrier.ke2";
constexpr int ExampleModelItem = 3;

// The example's lines before the first item, then its items as blocks of
// lines, each from its header line.
struct DatabaseText
{
  std::vector<std::string> head;
  // Element 0 is the item with number 1, so an item number needs 1 taken off before it is used as
  // an index here.
  std::vector<std::vector<std::string>> items;
};

DatabaseText splitDatabase(const std::string& path)
{
  // Binary mode leaves a carriage return at the end of each line that has one, and the writer puts
  // it out again unchanged.
  std::ifstream in(path, std::ios::binary);
  DatabaseText text;
  std::string line;
  while (std::getline(in, line)) {
    if (line.rfind("------------------ SECTION ------------------", 0) == 0)
      text.items.emplace_back();
    (text.items.empty() ? text.head : text.items.back()).push_back(line);
  }
  return text;
}

// The items in the given order, renumbered from 1 in it (the number is the
// first line after the header that is no comment).
void writeReordered(const DatabaseText& text, const std::vector<int>& order, const fs::path& to)
{
  std::ofstream out(to, std::ios::binary);
  for (const std::string& line : text.head)
    out << line << '\n';
  int number = 0;
  for (int index : order) {
    // A copy, so the split text keeps its own numbers and can be written again in another order.
    std::vector<std::string> item = text.items[static_cast<std::size_t>(index - 1)];
    ++number;
    // Starts at 1 to pass over the header line. The break below leaves the rest of the item as it
    // was.
    for (std::size_t i = 1; i < item.size(); ++i)
      if (item[i].rfind('*', 0) != 0) {
        // The number line is replaced whole, so its carriage return has to be noted first and
        // added again. The empty test comes first because back() needs at least one character.
        const bool cr = !item[i].empty() && item[i].back() == '\r';
        item[i] = " " + std::to_string(number) + " " + (cr ? "\r" : "");
        break;
      }
    for (const std::string& line : item)
      out << line << '\n';
  }
}

// Each test gets its own copy of the example database and a state already loaded from it. The
// program state and the main window's message list are shared by the whole process, so both are
// reset before and after each test. Tests then change the loaded state, call the method under test
// and compare the messages it left.
class TorModelMethodsTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    SuiteProgram::state() = {};
    MHyperShared::ResetMainWindow();
    fs::copy_file(ExampleDb, database());
    open(database().string());
  }
  void TearDown() override
  {
    MHyperShared::ResetMainWindow();
    SuiteProgram::state() = {};
  }

  fs::path database() const { return myScratch / "bulk_carrier.ke2"; }

  // Starts from a blank state, reads the ship data and sets Young's modulus from it, then reads
  // the model. The read returns 0 on success. On any other value the assertion leaves this helper
  // only, with ItemNumber still as the reset left it, and the calling test goes on.
  void open(const std::string& path, int item = ExampleModelItem)
  {
    state = {};
    state.DatabasePath = path;
    FiBSD2000::ReadBsdFromDatabase(path, state.Bsd);
    CRuleKernel::SetYoungModulus(state.Bsd);
    ASSERT_EQ(FIke2::ReadDaririv(path, item, state.Model), 0.0f);
    state.ItemNumber = item;
  }

  static std::vector<std::string> messages() { return MHyperShared::mainWindow().Messages; }

  // A hold on the section of the given ID, from x to x + 10 m.
  DaririvHold& addHold(const std::string& id, const std::string& name, float x)
  {
    // Holds count from 1: element 0 is a filler, so the first hold added to an empty list becomes
    // hold 1.
    if (state.Model.Holds.empty())
      state.Model.Holds.resize(1);
    DaririvHold& hold = state.Model.Holds.emplace_back();
    hold.SectionID = id;
    hold.SectionName = name;
    hold.Xst = x;
    hold.Xend = x + 10.0f;
    return hold;
  }

  // Takes a position in the list, counted from 1, and not an item number of the file. An index
  // past the end throws instead of reading foreign memory.
  const DatabaseSection& mapEntry(int index) const { return state.Model.DatabaseSections.at(static_cast<std::size_t>(index)); }

  WinPrompts::ScriptedPrompts myBoxes;
  ScratchDir myScratch;
  Daririv::ProgramState state;
};
} // namespace

TEST_F(TorModelMethodsTest, TheExampleModelGetsItsSectionsAndRuleValues)
{
  DaririvModel& model = state.Model;
  // The upper bound is the last index, so 2 means holds 1 and 2 behind the unused element 0.
  ASSERT_EQ(SuiteList::upperBound(model.Holds), 2);
  const float firstEnd = model.Holds[1].Xend;
  model.Holds[2].Xst = firstEnd + 3.0f; // a gap the alignment closes
  TorMethod::ComputeSections(state);

  EXPECT_TRUE(state.SectionsComputed);
  // The streamed text is evaluated only when the expectation fails, so front() is not called on an
  // empty list.
  EXPECT_TRUE(messages().empty()) << messages().front();
  for (std::size_t i = 1; i <= 2; ++i) {
    const DaririvHold& hold = model.Holds[i];
    EXPECT_EQ(hold.SectionLoaded, SuiteTrue) << i;
    EXPECT_EQ(hold.Section.Main.ID, hold.SectionID) << "hold " << i << " read from its own item";
    EXPECT_GT(hold.Section.NPanels, 0) << i;
    EXPECT_GT(hold.SectionNo, 0) << i;
  }
  EXPECT_NE(model.Holds[1].SectionNo, model.Holds[2].SectionNo);
  EXPECT_FLOAT_EQ(model.Holds[2].Xst, firstEnd);
  // The expected values come from the same kernel functions, so these two lines check which ship
  // data go in and where the results are stored, not the formulas. The checks above 0 below rule
  // out two zeros agreeing.
  EXPECT_FLOAT_EQ(model.CwRule, static_cast<float>(CRuleKernel::WaterplaneCoefficient(state.Bsd.Sd[9])));
  EXPECT_FLOAT_EQ(model.HRule, static_cast<float>(CRuleKernel::DaririvWaveHeight(state.Bsd.Sd[1])));
  EXPECT_GT(model.CwRule, 0.0f);
  EXPECT_GT(model.HRule, 0.0f);
}

TEST_F(TorModelMethodsTest, ABulkheadArrangementFirstInTheFileLeavesEveryHoldItsOwnSection)
{
  // The arrangement (item 4) moved before the sections: the list of the
  // database's sections then starts at item 2.
  const fs::path moved = myScratch / "bulkhead_first.ke2";
  // Old item 4 becomes number 1, the sections 1 and 2 become 2 and 3, and the model, old item 3,
  // becomes 4. That is why 4 is opened next.
  writeReordered(splitDatabase(ExampleDb), {4, 1, 2, 3}, moved);
  open(moved.string(), 4);
  ASSERT_EQ(SuiteList::upperBound(state.Model.DatabaseSections), 2);
  // List position and item number now differ by one, so code that took one for the other would
  // read the wrong item.
  EXPECT_EQ(mapEntry(1).Item, 2);
  EXPECT_EQ(mapEntry(2).Item, 3);

  TorMethod::ComputeSections(state);
  EXPECT_TRUE(messages().empty()) << messages().front();
  for (std::size_t i = 1; i <= 2; ++i) {
    const DaririvHold& hold = state.Model.Holds[i];
    EXPECT_EQ(hold.Section.Main.ID, hold.SectionID) << "hold " << i;
    const std::int16_t index = SectionMap::FindSection(state.Model.DatabaseSections, hold.SectionID);
    EXPECT_EQ(hold.SectionNo, mapEntry(index).Item) << "hold " << i << " names the item it was read from";
  }
  EXPECT_TRUE(myBoxes.messages.empty()) << myBoxes.messages.front().text;
}

TEST_F(TorModelMethodsTest, TwoHoldsOnOneSectionReadItOnceAndShareTheCopy)
{
  const DatabaseSection& entry = mapEntry(1);
  // This drops the filler element too, and addHold puts it back. The entry above refers into the
  // section list, which is not touched.
  state.Model.Holds.clear();
  addHold(entry.ID, entry.Name, 10.0f);
  addHold(entry.ID, entry.Name, 20.0f);

  TorMethod::ComputeHold(state, 1);
  DaririvHold& first = state.Model.Holds[1];
  ASSERT_EQ(first.SectionLoaded, SuiteTrue);
  // What the second hold gets can only come from the first hold's memory.
  first.Section.Main.Name = "computed once";
  TorMethod::ComputeHold(state, 2);
  const DaririvHold& second = state.Model.Holds[2];
  EXPECT_EQ(second.SectionLoaded, SuiteTrue);
  EXPECT_EQ(second.Section.Main.Name, "computed once");
  EXPECT_EQ(second.Section, first.Section);
  EXPECT_EQ(second.SectionNo, first.SectionNo);
  // Hold 2 lies within the searched range and has the same section, yet the answer is 1: the
  // lowest matching hold wins.
  EXPECT_EQ(TorMethod::FindHoldWithSection(state.Model, first.SectionNo, 2), 1);
}

TEST_F(TorModelMethodsTest, HoldsAndBeamsThatCannotBeUsedAreNamed)
{
  const DatabaseSection& entry = mapEntry(1);
  struct Case
  {
    const char* what;
    std::string id, name;
    float xst, xend;
    std::vector<NodeRef> starts;
    std::vector<std::string> expected;
  };
  // A length of 0 or less is refused, while 0.002 passes. A start node counts as missing when
  // either of its numbers is 0, so {1, 0} and {0, 3} are reported like {0, 0}. The "not found"
  // message needs both an ID and a name; with either one empty, only the "No section data" message
  // comes.
  const Case cases[] = {
      {"sound", entry.ID, entry.Name, 10.0f, 30.0f, {{1, 2}}, {}},
      {"ends equal", entry.ID, entry.Name, 10.0f, 10.0f, {}, {"Bad x limit for Hold 1"}},
      {"ends reversed", entry.ID, entry.Name, 10.0f, 9.0f, {}, {"Bad x limit for Hold 1"}},
      {"just long enough", entry.ID, entry.Name, 10.0f, 10.002f, {}, {}},
      {"start nodes",
       entry.ID,
       entry.Name,
       10.0f,
       30.0f,
       {{1, 2}, {0, 0}, {1, 0}, {0, 3}},
       {"No start node for Beam 2 in Hold 1", "No start node for Beam 3 in Hold 1", "No start node for Beam 4 in Hold 1"}},
      {"unknown section", "{no such ID}", "Gone", 10.0f, 30.0f, {}, {"Section Gone not found !", "No section data for Hold 1"}},
      {"no name", "{no such ID}", "", 10.0f, 30.0f, {}, {"No section data for Hold 1"}},
      {"no ID", "", "Gone", 10.0f, 30.0f, {}, {"No section data for Hold 1"}},
  };
  for (const Case& c : cases) {
    // Messages add up in the shared window, so each case has to start with none.
    MHyperShared::ResetMainWindow();
    state.Model.Holds.clear();
    DaririvHold& hold = addHold(c.id, c.name, c.xst);
    hold.Xend = c.xend;
    // Beams count from 1 as well: with the filler in place, the first start node belongs to Beam 1
    // and the second to Beam 2.
    hold.TransBeams.resize(1);
    for (const NodeRef& start : c.starts)
      hold.TransBeams.push_back(TransBeam{1, start, {1, 3}});
    TorMethod::ComputeHold(state, 1);
    // The whole list is compared, so an extra message or another order fails as well.
    EXPECT_EQ(messages(), c.expected) << c.what;
  }
}

TEST_F(TorModelMethodsTest, ASectionNotFoundIsLookedForAgainAtTheNextComputation)
{
  state.Model.Holds.clear();
  addHold("{later}", "Later", 10.0f);
  TorMethod::ComputeSections(state);
  EXPECT_EQ(state.Model.Holds[1].SectionLoaded, SuiteFalse);
  EXPECT_EQ(state.Model.Holds[1].SectionNo, 0);

  // The section appears in the list (as the database gets it) and the next
  // computation finds it.
  state.Model.DatabaseSections[1].ID = "{later}";
  // ComputeSections does nothing while this flag is set, and the first call set it even though a
  // section was not found.
  state.SectionsComputed = false;
  TorMethod::ComputeSections(state);
  EXPECT_EQ(state.Model.Holds[1].SectionLoaded, SuiteTrue);
  EXPECT_EQ(state.Model.Holds[1].SectionNo, mapEntry(1).Item);
}

TEST_F(TorModelMethodsTest, ComputingTwiceDoesNothingTheSecondTime)
{
  TorMethod::ComputeSections(state);
  const DaririvModel computed = state.Model;
  // Each of the four changes would show if the sections were computed again: Sd[9] in CwRule,
  // Sd[1] in HRule, the start of hold 2 in the alignment, and the zero length of hold 1 as a
  // message.
  state.Bsd.Sd[9] = 0.9f;
  state.Bsd.Sd[1] = 100.0f;
  state.Model.Holds[2].Xst = 0.0f;
  state.Model.Holds[1].Xend = state.Model.Holds[1].Xst; // would be a bad limit
  TorMethod::ComputeSections(state);
  EXPECT_FLOAT_EQ(state.Model.CwRule, computed.CwRule);
  EXPECT_FLOAT_EQ(state.Model.HRule, computed.HRule);
  EXPECT_FLOAT_EQ(state.Model.Holds[2].Xst, 0.0f);
  EXPECT_TRUE(messages().empty());

  state.SectionsComputed = false;
  TorMethod::ComputeSections(state);
  EXPECT_NE(state.Model.CwRule, computed.CwRule);
  EXPECT_EQ(messages(), std::vector<std::string>{"Bad x limit for Hold 1"});
}

TEST_F(TorModelMethodsTest, ANewModelIsEmptyNamedAndKeepsTheDatabasesSections)
{
  std::vector<DatabaseSection> sections;
  // Read straight from the file, as an independent list to compare the new model's sections with.
  SectionMap::Build(database().string(), sections);
  ASSERT_EQ(SuiteList::upperBound(sections), 2);
  // All four flags are set first, so that finding them cleared afterwards proves NewModel did it.
  state.SectionsComputed = true;
  state.RunOutputValid = true;
  state.ResultsUnsaved = true;
  state.Model.HasResults = SuiteTrue;

  TorMethod::NewModel(state);
  const std::string firstId = state.Model.ID;
  EXPECT_EQ(state.Model.Name, "New Model for torsion");
  EXPECT_TRUE(state.Model.Holds.empty());
  EXPECT_TRUE(state.Model.BeamModels.empty());
  EXPECT_EQ(state.Model.HasResults, SuiteFalse);
  EXPECT_EQ(state.Model.DatabaseSections, sections);
  EXPECT_FALSE(state.SectionsComputed);
  EXPECT_FALSE(state.RunOutputValid);
  EXPECT_FALSE(state.ResultsUnsaved);
  ASSERT_FALSE(firstId.empty());
  EXPECT_EQ(firstId.front(), '{');
  // A std::string can hold a terminating zero as an ordinary character, and an ID with one would
  // not equal the same ID without it.
  EXPECT_EQ(firstId.find('\0'), std::string::npos);

  TorMethod::NewModel(state);
  EXPECT_NE(state.Model.ID, firstId) << "every new model its own ID";

  // A model without holds is valid input: the computation finishes, sets its flag and reports
  // nothing.
  TorMethod::ComputeSections(state);
  EXPECT_TRUE(state.SectionsComputed);
  EXPECT_TRUE(messages().empty());
}

TEST(TorModelMethods, FindHoldWithSection)
{
  DaririvModel model;
  model.Holds.resize(4);
  model.Holds[1].SectionNo = 2;
  model.Holds[2].SectionNo = 1;
  model.Holds[3].SectionNo = 2;
  // Section 2 is on holds 1 and 3, and the first is returned. Section 1 is on hold 2, so a search
  // up to hold 1 gives 0, which means none. A last hold of 0 or -1 searches nothing, and 99 stops
  // at the end of the list.
  const struct
  {
    std::int16_t section;
    std::int32_t last, found;
  } cases[] = {{2, 3, 1}, {1, 3, 2}, {1, 1, 0}, {5, 3, 0}, {2, 0, 0}, {2, -1, 0}, {2, 99, 1}};
  for (const auto& c : cases)
    EXPECT_EQ(TorMethod::FindHoldWithSection(model, c.section, c.last), c.found) << c.section << " up to " << c.last;
  EXPECT_EQ(TorMethod::FindHoldWithSection(DaririvModel{}, 1, 3), 0);
}

TEST(TorModelMethods, Labels)
{
  EXPECT_EQ(TorMethod::HoldLabel(3), "Hold 3");
  EXPECT_EQ(TorMethod::HoldLabel(12), "Hold 12");
  EXPECT_EQ(TorMethod::BeamLabel(2), "Beam 2");
}

TEST(TorModelMethods, TheLibrariesAreCheckedInOrderAndPassAsBuilt)
{
  const std::vector<Mgeneral::VersionCheck> checks = TorMethod::VersionChecks();
  const struct
  {
    const char* label;
    float version;
    bool atLeast;
  } wanted[] = {{"GrKesp Data", 2.002f, false},
                {"Result in GrKesp", 0.159f, false},
                {"Hvr32", 0.012f, false},
                {"ZqUtil32", 3.73f, true},
                {"BsdKesp", 5.0f, true}};
  // An assertion that ends the test, because the loop below uses the length of one list to index
  // the other.
  ASSERT_EQ(checks.size(), std::size(wanted));
  for (std::size_t i = 0; i < checks.size(); ++i) {
    EXPECT_EQ(checks[i].Label, wanted[i].label);
    EXPECT_EQ(checks[i].Expected, wanted[i].version) << wanted[i].label;
    EXPECT_EQ(checks[i].AtLeast, wanted[i].atLeast) << wanted[i].label;
  }
  WinPrompts::ScriptedPrompts boxes;
  // This test runs without the fixture, so it resets the shared program state itself.
  SuiteProgram::state() = {};
  EXPECT_TRUE(TorMethod::CheckVersions(ConfigSettings{}));
  EXPECT_TRUE(boxes.messages.empty());
}
