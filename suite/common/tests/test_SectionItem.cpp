// The section item: what the writer puts in each block and what the reader
// makes of it, for the whole record and for the edge cases of each block.

#include "BsdRecord.h"
#include "DatabaseError.h"
#include "SmallSection.h"
#include "SuiteDbTest.h"
#include "TextDbWriter.h"

#include <algorithm>
#include <cmath>

namespace {
// The lines of the item written for the section.
std::vector<std::string> itemLines(SectionRecord section, int n = 1)
{
  // The section is taken by value, so anything the writer does to the record, such as filling in
  // an ID, stays out of the caller's copy.
  TextDbWriter out;
  FIke2::WriteSection(out, section, n);
  return linesOf(out.contents());
}

// The data lines of a block: after its marker and comments, up to the next
// "*" line that stands before a marker, or the end.
std::vector<std::string> blockLines(const std::vector<std::string>& lines, const std::string& marker)
{
  // The marker has to match a whole line, down to the two blanks before the dashes in "NODES
  // ------". A marker that is not there gives an empty block, just like a block without data, so
  // check the size before indexing the result.
  std::vector<std::string> block;
  auto at = std::find(lines.begin(), lines.end(), marker);
  if (at == lines.end())
    return block;
  for (++at; at != lines.end() && at->rfind("------", 0) != 0; ++at)
    if (at->empty() || (*at)[0] != '*')
      block.push_back(*at);
  return block;
}

// Counts the runs of characters between blanks and tabs, so " 1 \t 2 " holds two values and a name
// of two words would count as two. When the last value reaches the end of the line, the position
// becomes npos, and the search from there also gives npos, which ends the loop.
std::size_t valuesOn(const std::string& line)
{
  std::size_t count = 0;
  for (std::size_t at = line.find_first_not_of(" \t"); at != std::string::npos; at = line.find_first_not_of(" \t", at)) {
    ++count;
    at = line.find_first_of(" \t", at);
  }
  return count;
}

bool hasLine(const std::vector<std::string>& lines, const std::string& line)
{
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}
} // namespace

// The tests reach the reader by two ways: roundTrip sends a record through writer and reader
// together, while readItem gives the reader lines that the test chose itself.
class SectionItem : public SuiteDbTest
{
protected:
  // The section saved as item 1 of a new database, and read back.
  SectionRecord roundTrip(SectionRecord& section)
  {
    // The section is passed by reference on purpose: saving may change the record, and a test can
    // then look at what it holds. The old file goes first so that a second call in the same test
    // starts from a new database.
    const std::string path = (scratch / "round.ke2").string();
    std::filesystem::remove(path);
    BsdRecord bsd;
    FIke2::CreateDatabase(path, bsd);
    FIke2::SaveSection(path, section, 1, false);
    SectionRecord read;
    bool quiet = true;
    // An EXPECT and not an ASSERT, since the fatal GoogleTest checks return without a value and
    // cannot stand in a function that returns one. The result of ReadSection is the format version
    // of the item.
    EXPECT_FLOAT_EQ(FIke2::ReadSection(path, 1, read, true, quiet), 2.002f);
    return read;
  }

  // Item 1 of a database holding the item's lines, read.
  SectionRecord readItem(const std::vector<std::string>& item, float* version = nullptr)
  {
    // The version is handed back unchecked and only when asked for, so a test can judge for itself
    // how the reader took the lines.
    const std::filesystem::path path = scratch / "item.ke2";
    writeFile(path, database({item}));
    SectionRecord read;
    bool quiet = true;
    const float v = FIke2::ReadSection(path.string(), 1, read, true, quiet);
    if (version)
      *version = v;
    return read;
  }
};

// The parts are compared before the whole record, so that a difference shows first in the panel or
// compartment it belongs to. The lists count from 1; the final comparison takes in the rest of the
// record.
TEST_F(SectionItem, EveryFieldTheItemHoldsReadsBack)
{
  SectionRecord section = smallSection();
  const SectionRecord read = roundTrip(section);
  EXPECT_EQ(read.Main, section.Main);
  ASSERT_EQ(read.NPanels, 2);
  EXPECT_EQ(read.Panels[1], section.Panels[1]);
  EXPECT_EQ(read.Panels[2], section.Panels[2]);
  EXPECT_EQ(read.Compartments[1], section.Compartments[1]);
  EXPECT_EQ(read.Compartments[2], section.Compartments[2]);
  EXPECT_EQ(read, section);
}

TEST_F(SectionItem, NegativeHullGirderValuesKeepTheirSign)
{
  SectionRecord section = smallSection();
  const std::vector<std::string> lines = itemLines(section);
  EXPECT_TRUE(hasLine(lines, "1350000\t-120.5\t2500"));
  EXPECT_TRUE(hasLine(lines, "1180000\t0.25\t-3"));
  const SectionRecord read = roundTrip(section);
  // Exact comparison is sound here, because -120.5 and -3 have exact binary forms and lose nothing
  // on the way through text.
  EXPECT_EQ(read.Main.BS[1][2], -120.5f);
  EXPECT_EQ(read.Main.BS[2][3], -3.0f);
}

TEST_F(SectionItem, ACentreOnTheCentreLineIsWrittenWithoutASign)
{
  // The residue of a centre computed on the centre line; the formatted form
  // of the compartment lines.
  EXPECT_EQ(TextDbNumber::formatted(-0.00001f), "0.0");
  // The sign depends on the value after rounding to three decimals: -0.0004 rounds to zero and
  // loses it, -0.0006 rounds to -0.001 and keeps it.
  EXPECT_EQ(TextDbNumber::formatted(-0.0004f), "0.0");
  EXPECT_EQ(TextDbNumber::formatted(-0.0006f), "-0.001");
  EXPECT_EQ(TextDbNumber::formatted(-2.73f), "-2.73");
  EXPECT_EQ(TextDbNumber::formatted(0.0f), "0.0");
}

TEST_F(SectionItem, ASectionWithoutIdIsSavedWithANewOne)
{
  SectionRecord section = smallSection();
  section.Main.ID.clear();
  const SectionRecord read = roundTrip(section);
  // The new ID must be put into the caller's record as well as into the file; otherwise the next
  // save of the same record would give the section yet another ID.
  EXPECT_EQ(section.Main.ID.size(), 38u) << "the record holds the new ID";
  EXPECT_EQ(section.Main.ID.front(), '{');
  EXPECT_EQ(read.Main.ID, section.Main.ID);
}

TEST_F(SectionItem, LastMainLineRunsMomentsOptionsAndFlagTogether)
{
  SectionRecord section = smallSection();
  // Element 0 of both lists is not written: the line expected below begins with value 1. The
  // groups are joined without a tab, only blanks standing between value 4 and option 1 and before
  // the flag, where true is written as -1.
  section.Main.FatSwbmVal = {0.0f, 1.0f, 2.0f, 3.0f, 4.0f};
  section.Main.FatSwbmOpt = {0, 1, 2, 1, 2};
  section.Main.FatSwbmUseRule = SuiteTrue;
  const std::vector<std::string> main = blockLines(itemLines(section), "------------------ MAIN ------------------");
  ASSERT_EQ(main.size(), 15u);
  EXPECT_EQ(main[14], " 1 \t 2 \t 3 \t 4  1 \t 2 \t 1 \t 2 -1 ");
  EXPECT_EQ(main[11], "");
  EXPECT_EQ(main[12], " 0 \t 0 ");
}

TEST_F(SectionItem, PanelNamesStandInAFieldOfFortyCharacters)
{
  SectionRecord section = smallSection();
  const std::vector<std::string> panels = blockLines(itemLines(section), "------------------ PANELS ------------------");
  ASSERT_EQ(panels.size(), 2u);
  // "Bottom" has 6 characters, so 34 blanks fill the field to 40 and the tab is character 41. The
  // reader has to take the padding off again.
  EXPECT_EQ(panels[0].substr(0, 41), "Bottom" + std::string(34, ' ') + "\t");
  EXPECT_EQ(roundTrip(section).Panels[1].Name, "Bottom");
}

TEST_F(SectionItem, NodeCoordinatesKeepThreeDecimals)
{
  SectionRecord section = smallSection();
  // The value needs rounding, not cutting: 1.23456 becomes 1.235, so finer coordinates do not
  // survive a save. Node 2 is nodes[1] below, since the lines count from 0 and the nodes from 1.
  section.Panels[1].Nodes[2].y = 1.23456f;
  section.Panels[1].Nodes[2].z = 2.0f;
  const std::vector<std::string> nodes = blockLines(itemLines(section), "------------------ NODES  ------------------");
  EXPECT_EQ(nodes[1].substr(0, 14), " 1 \t1.235\t2.0\t");
  const SectionRecord read = roundTrip(section);
  EXPECT_EQ(read.Panels[1].Nodes[2].y, 1.235f);
  EXPECT_EQ(read.Panels[1].Nodes[2].z, 2.0f);
}

TEST_F(SectionItem, OnlyACorrugatedNodeLineCarriesItsCorrugation)
{
  SectionRecord section = smallSection();
  const std::vector<std::string> nodes = blockLines(itemLines(section), "------------------ NODES  ------------------");
  ASSERT_EQ(nodes.size(), 6u);
  EXPECT_EQ(valuesOn(nodes[0]), 13u);
  EXPECT_EQ(nodes[0].back(), ' ') << "a plain node ends after its knuckle flag";
  EXPECT_EQ(valuesOn(nodes[3]), 19u);
  const SectionRecord read = roundTrip(section);
  ASSERT_TRUE(read.Panels[1].Nodes[4].Shape.Corr.has_value());
  // Nine points, 0 to 8, means that Ncorr is 4 here.
  EXPECT_EQ(read.Panels[1].Nodes[4].Shape.Corr->Points.size(), 9u) << "points 0 to Ncorr + 4, for the geometry to fill";
  EXPECT_FALSE(read.Panels[1].Nodes[3].Shape.Corr.has_value());
}

TEST_F(SectionItem, StiffenerLinesHoldTwelveValuesOrEighteenWithABracket)
{
  SectionRecord section = smallSection();
  const std::vector<std::string> scant = blockLines(itemLines(section), "------------------ STIFF SCANT  ------------------");
  ASSERT_EQ(scant.size(), 5u);
  EXPECT_EQ(valuesOn(scant[0]), 12u);
  EXPECT_EQ(valuesOn(scant[3]), 18u);
  for (const std::string& line : scant)
    EXPECT_EQ(line.back(), '\t');
  const SectionRecord read = roundTrip(section);
  EXPECT_EQ(read.Panels[1].Groups[3].Stiffeners[2].TypeConn, 2);
  EXPECT_EQ(read.Panels[1].Groups[3].Stiffeners[2].BrScant.hweb, 600.0f);
}

TEST_F(SectionItem, GroupsOfTwoNoneAndThreeStiffenersReadBackAlike)
{
  SectionRecord section = smallSection();
  const SectionRecord read = roundTrip(section);
  ASSERT_EQ(read.Panels[1].Nstigr, 3);
  EXPECT_EQ(read.Panels[1].Groups[1].Nstiff, 2);
  // The empty group must keep its place, or the stiffeners of group 3 would end up in group 2.
  EXPECT_EQ(read.Panels[1].Groups[2].Nstiff, 0);
  EXPECT_EQ(read.Panels[1].Groups[3].Nstiff, 3);
  EXPECT_EQ(SuiteList::upperBound(read.Panels[1].Groups[3].Stiffeners), 3);
}

TEST_F(SectionItem, OptionalBlocksAreWrittenOnlyWhenTheSectionHasTheirContents)
{
  SectionRecord section = smallSection();
  for (std::size_t i = 1; i <= 2; ++i) {
    // Only the stiffeners go; the groups themselves stay in the record, which is what the last
    // check of this test relies on.
    PanelRecord& p = section.Panels[i];
    for (StiffGroupRecord& g : p.Groups)
      SuiteList::resize(g.Nstiff, g.Stiffeners, 0);
    SuiteList::resize(p.NTrans, p.Trans, 0);
    SuiteList::resize(p.NSpan, p.Spans, 0);
    SuiteList::resize(p.NDeckL, p.DeckLoads, 0);
  }
  SuiteList::resize(section.NComp, section.Compartments, 0);
  const std::vector<std::string> lines = itemLines(section);
  // Only a part of each marker is searched for. As the test expects to find nothing, a full marker
  // with one wrong blank would pass without proving anything.
  for (const char* marker : {"STIFF LOC", "STIFF SCANT", "COMPLINES", "COMPARTMENTS", "TRANS 2000", "SPECIAL SPAN", "DECK LOAD", "FATIGUE"})
    EXPECT_FALSE(std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(marker) != std::string::npos; }))
        << marker;
  // The empty groups are not kept when no panel has a stiffener.
  EXPECT_EQ(roundTrip(section).Panels[1].Nstigr, 0);
}

TEST_F(SectionItem, APanelWithoutNodeOrStrakeReadsBackWithOneZeroedOfEach)
{
  SectionRecord section = smallSection();
  // Only the name is set, so the panel is saved with no nodes and no strakes. The counts read back
  // are 1 and not 0, so this record does not come back equal to the one saved.
  PanelRecord& extra = SuiteList::append(section.NPanels, section.Panels);
  extra.Name = "Empty";
  const SectionRecord read = roundTrip(section);
  ASSERT_EQ(read.NPanels, 3);
  EXPECT_EQ(read.Panels[3].Nnode, 1);
  EXPECT_EQ(read.Panels[3].Nodes[1], NodeRecord());
  EXPECT_EQ(read.Panels[3].NStrake, 1);
  EXPECT_EQ(read.Panels[3].Strakes[1], StrakeRecord());
}

TEST_F(SectionItem, CompartmentLinesOfFillingLevelsAndFlags)
{
  SectionRecord section = smallSection();
  section.Compartments[1].LoadFlag6 = SuiteFalse;
  const std::vector<std::string> compartments = blockLines(itemLines(section), "------------------ COMPARTMENTS  ------------------");
  ASSERT_EQ(compartments.size(), 16u);
  EXPECT_EQ(compartments[1], " 1 \t 1 \t 1 \t 3 \t 2 \t 2 \t 2 \t 0 \t");
  EXPECT_EQ(compartments[6], " 2 \t10.5\t27.72\t21.6\t15.0\t27.72\t19.8\t");
  EXPECT_EQ(compartments[7], "-1 \t 0 \t-1 \t 0 \t-1 \t-1 ");
  EXPECT_EQ(roundTrip(section).Compartments[1].LoadFlag6, SuiteFalse);
}

TEST_F(SectionItem, WhatTheFormatCannotHoldIsRefusedAndNothingIsSaved)
{
  // The spoiling functions are plain function pointers, so the lambdas below cannot capture
  // anything. The message is only a part of the expected text.
  struct Case
  {
    const char* what;
    void (*spoil)(SectionRecord&);
    const char* message;
  };
  const Case cases[] = {
      {"panel name of 45 characters", [](SectionRecord& s) { s.Panels[1].Name = std::string(45, 'x'); }, "longer than the 40 characters"},
      {"panel name with a tab", [](SectionRecord& s) { s.Panels[2].Name = "Side\tshell"; }, "holds a tab"},
      {"panel name read as a comment", [](SectionRecord& s) { s.Panels[1].Name = "*Bottom"; }, "begins with \"*\""},
      {"section name like a marker", [](SectionRecord& s) { s.Main.Name = "------ old"; }, "begins like a block marker"},
      {"section ID like a comment", [](SectionRecord& s) { s.Main.ID = "*{1}"; }, "section ID"},
      {"compartment name with a line break", [](SectionRecord& s) { s.Compartments[1].Name = "Hold\r\n5"; }, "holds a line break"},
      {"name outside the code page", [](SectionRecord& s) { s.Main.Name = "\u0394 section"; }, "cannot hold"},
      {"circuit of 201 entries",
       [](SectionRecord& s) {
         // Element 0 is not an entry, so 202 elements make 201 entries, one too many. In the same
         // way 135 levels below stand for 134.
         s.Compartments[2].Np.assign(202, NodeRef{1, 1});
       },
       "at most 200"},
      {"circuit entry without panel", [](SectionRecord& s) { s.Compartments[1].Np[2].Ipan = 0; }, "has no panel"},
      {"134 filling levels", [](SectionRecord& s) { s.Compartments[1].Levels.resize(135); }, "at most 133"},
      {"count that differs from its list", [](SectionRecord& s) { s.Panels[1].Groups[1].Nstiff = 3; }, "inconsistent"},
      {"corrugated node without corrugation", [](SectionRecord& s) { s.Panels[1].Nodes[4].Shape.Corr.reset(); }, "holds no corrugation"},
      {"value that is no number", [](SectionRecord& s) { s.Panels[1].SpanS = NAN; },
       "holds a value that cannot be written (A number that is not finite"},
  };
  const std::string path = exampleCopy();
  const std::string before = readFile(path);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case spoils a fresh section, so that the error caught is its own and not one left by
    // the case before.
    SectionRecord section = smallSection();
    c.spoil(section);
    try {
      FIke2::SaveSection(path, section, 2, true);
      ADD_FAILURE() << "saved";
    } catch (const DatabaseError& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
    // Comparing the whole file also catches a save that stopped half way, and it lets all cases
    // share one database. A backup was asked for, so a refused save must not leave one either.
    EXPECT_EQ(readFile(path), before);
    EXPECT_FALSE(std::filesystem::exists(scratch / "vessel.bak"));
  }
}

TEST_F(SectionItem, TwoHundredCircuitEntriesAndOneHundredThirtyThreeLevelsFit)
{
  SectionRecord section = smallSection();
  // 201 elements are element 0 and 200 entries, exactly the limit; the 134 levels below are
  // likewise 133 and element 0. Element 0 is set back to its default because whole lists are
  // compared and the reader leaves it at that.
  section.Compartments[2].Np.assign(201, NodeRef{2, 1});
  section.Compartments[2].Np[0] = NodeRef();
  section.Compartments[1].Levels.assign(134, FillingLevelRecord{1.5f, 2.0f, 3.0f});
  section.Compartments[1].Levels[0] = FillingLevelRecord();
  const SectionRecord read = roundTrip(section);
  EXPECT_EQ(read.Compartments[2].Np, section.Compartments[2].Np);
  EXPECT_EQ(read.Compartments[1].Levels, section.Compartments[1].Levels);
}
