// The bulkhead arrangement item: everything it writes reads back, its blocks
// stand where the layout puts them, and a line naming a bulkhead that does
// not exist is an error naming the line.

#include "BhaRecord.h"
#include "BsdRecord.h"
#include "DatabaseError.h"
#include "SuiteDbTest.h"
#include "TextDbWriter.h"

#include <algorithm>

namespace {
// A compartment whose figures follow from `base`, so that two made with different bases cannot be
// exchanged unnoticed. With base 2, VcoG runs from 3 to 22, Vload from 5 to 14 and Vload2 from 7
// to 16.
CompartmentRecord compartment(const std::string& name, float base)
{
  CompartmentRecord c;
  c.Name = name;
  c.Type = 2;
  c.MainDest = 3;
  c.UseCalcYZ = SuiteTrue;
  for (int k = 1; k <= 20; ++k)
    c.VcoG[k] = base + float(k);
  c.VloaT = 1;
  for (int k = 1; k <= 10; ++k) {
    c.Vload[k] = base * 2.0f + float(k);
    c.Vload2[k] = base * 3.0f + float(k);
  }
  c.Levels = {FillingLevelRecord{}, FillingLevelRecord{1.5f, 2.5f, 3.5f}};
  c.LoadFlag = {0, SuiteTrue, SuiteFalse, SuiteFalse};
  c.LoadFlag4 = SuiteTrue;
  c.LoadFlag6 = SuiteTrue;
  return c;
}

// Two bulkheads, the first using every block of the item. Only what the
// item stores is set, and the current indices are those a reading gives.
BhaRecord arrangement()
{
  BhaRecord bha;
  bha.Name = "Hold 5 bulkheads";
  bha.ID = "{11111111-2222-3333-4444-555555555555}";
  bha.X = 94.64f;
  bha.SymFlag = 1;
  bha.StoolVol = 380.0f;
  bha.AftHopBreadth = 5.5f;
  bha.AftHopTop = 7.3f;
  bha.ForeHopBreadth = 5.25f;
  bha.ForeHopTop = 7.0f;
  bha.StateType = 2;
  bha.StateIndex = 1;
  // Two bulkheads need three elements, as index 0 is not used; the lists inside a bulkhead are
  // sized in the same way. The size is fixed before references to the elements are taken.
  bha.Bulkheads.resize(3);

  BulkheadRecord& b = bha.Bulkheads[1];
  b.Name = "Corrugated bulkhead fr. 113";
  b.Type = Corrugated;
  b.Material = 2;
  b.Side = 1;
  b.HV = 1;
  b.Stool1On = SuiteTrue;
  b.Stool1Z = 3.5f;
  b.Stool1Cut = {0.0f, -10.5f, 10.5f};
  b.Stool2On = SuiteTrue;
  b.Stool2Z = 17.5f;
  b.Stool2Cut = {0.0f, -8.25f, 8.25f};
  b.Flag3 = SuiteTrue;
  b.Outline.resize(4);
  const float outline[][2] = {{0.0f, 1.8f}, {10.63f, 1.8f}, {16.13f, 7.3f}};
  // The node list counts from 1 and the plain array from 0, hence j - 1.
  for (std::size_t j = 1; j <= 3; ++j) {
    b.Outline[j].y = outline[j - 1][0];
    b.Outline[j].z = outline[j - 1][1];
  }
  b.Outline[3].Shape.Cur = NodeShape::Straight;
  b.Outline[3].PCod = 4;
  b.Outline[3].Knuc = SuiteTrue;
  b.Members.resize(3);
  b.Members[1] = {2.5f, {0.0f, 1.8f, 20.0f}, 1};
  // No ends at all, which must read back as an empty list and not as a list of zeros.
  b.Members[2] = {12.0f, {}, 0};
  b.Stiffeners.resize(3);
  SecondaryStiffRecord& s = b.Stiffeners[1];
  s.Pos = 0.84f;
  s.Ends = {0.0f, 1.8f, 19.5f};
  s.Material = 1;
  s.Scant = {4, 300.0f, 11.0f, 100.0f, 15.0f};
  s.Brackets[1] = {SuiteTrue, SuiteTrue, 0.6f, {1, 600.0f, 12.0f, 0.0f, 0.0f}};
  // The second flag switches the bracket off. Its line then stops after the flags, so the length
  // and scantlings must stay at zero for the record to read back equal.
  s.Brackets[2] = {SuiteTrue, SuiteFalse, 0.0f, {}};
  s.Spans.resize(3);
  // The two spans divide the work: span 1 has scantlings and a material of its own, span 2 has
  // bracket lengths.
  s.Spans[1].OwnScant = SuiteTrue;
  s.Spans[1].Material = 3;
  s.Spans[1].Scant = {2, 250.0f, 12.0f, 0.0f, 0.0f};
  s.Spans[2].LowerBrackLen = 0.5f;
  s.Spans[2].UpperBrackLen = 0.75f;
  s.SpanRed = -0.25f;
  s.TypeConn = 2;
  b.Stiffeners[2].Pos = 1.68f;
  b.Stiffeners[2].Scant = {1, 200.0f, 10.0f, 0.0f, 0.0f};
  b.Bands.resize(2);
  b.Bands[1].z = 5.0f;
  b.Bands[1].Strakes.resize(3);
  const float strakes[][3] = {{4.0f, 15.5f, 1.0f}, {9.5f, 14.0f, 2.0f}};
  for (std::size_t k = 1; k <= 2; ++k) {
    b.Bands[1].Strakes[k].y = strakes[k - 1][0];
    b.Bands[1].Strakes[k].Th = strakes[k - 1][1];
    // The table holds floats, so the material number is cast back to an integer.
    b.Bands[1].Strakes[k].Material = static_cast<std::int16_t>(strakes[k - 1][2]);
  }
  b.Compartments[1] = compartment("Hold 4", 1.0f);
  b.Compartments[2] = compartment("Hold 5", 2.0f);
  b.CorrStart = 0.5f;
  b.CorrS1 = 1.25f;
  b.CorrA = 0.75f;
  b.CorrD = 0.875f;
  b.FixedUpper = SuiteTrue;

  // Almost everything is left at its default here, so that a bulkhead with nearly empty blocks is
  // written beside a full one.
  BulkheadRecord& plain = bha.Bulkheads[2];
  plain.Name = "Plane bulkhead";
  plain.Compartments[1] = compartment("", 5.0f);
  plain.Compartments[2] = compartment("Hold 6", 6.0f);
  return bha;
}

// Takes the record by value, so that the caller's stays as it was whatever the writing does to it.
std::vector<std::string> itemLines(BhaRecord bha)
{
  TextDbWriter out;
  FIke2::WriteBha(out, bha, 1);
  return linesOf(out.contents());
}

bool holds(const std::vector<std::string>& lines, const std::string& text)
{
  // A match anywhere in a line is enough, so a block is found by its title without the dashes
  // around it.
  return std::any_of(lines.begin(), lines.end(), [&](const std::string& line) { return line.find(text) != std::string::npos; });
}
} // namespace

class BhaItem : public SuiteDbTest
{
protected:
  // Saves the arrangement as item 1 of a new database and reads it back. It takes a reference, so
  // the caller compares with the record as the save left it.
  BhaRecord roundTrip(BhaRecord& bha)
  {
    const std::string path = (scratch / "bha.ke2").string();
    std::filesystem::remove(path);
    BsdRecord bsd;
    FIke2::CreateDatabase(path, bsd);
    FIke2::SaveBha(path, bha, 1, false);
    BhaRecord read;
    // The reading returns the item's data version. An ASSERT cannot be used here, as it needs a
    // function that returns void.
    EXPECT_FLOAT_EQ(FIke2::ReadBha(path, 1, read), 0.443f);
    return read;
  }
};

TEST_F(BhaItem, EverythingWrittenReadsBack)
{
  BhaRecord bha = arrangement();
  const BhaRecord read = roundTrip(bha);
  // Stops the test before the elements are indexed; 3 is two bulkheads and the unused element 0.
  ASSERT_EQ(read.Bulkheads.size(), 3u);
  const BulkheadRecord& b = read.Bulkheads[1];
  // The fields the item wrote for information only.
  EXPECT_EQ(b.Stool1Cut, bha.Bulkheads[1].Stool1Cut);
  EXPECT_EQ(b.Stool2Cut, bha.Bulkheads[1].Stool2Cut);
  EXPECT_EQ(b.Outline[3].PCod, 4);
  EXPECT_EQ(b.Members[1].Ends, bha.Bulkheads[1].Members[1].Ends);
  EXPECT_TRUE(b.Members[2].Ends.empty());
  EXPECT_EQ(b.Stiffeners[1].Ends, bha.Bulkheads[1].Stiffeners[1].Ends);
  // Made with base 2, so the tenth value is 3 * 2 + 10 = 16.
  EXPECT_EQ(b.Compartments[2].Vload2[10], 16.0f);
  EXPECT_EQ(b.Compartments[2].LoadFlag6, SuiteTrue);
  EXPECT_EQ(b, bha.Bulkheads[1]);
  EXPECT_EQ(read.Bulkheads[2], bha.Bulkheads[2]);
  // The whole record comes last: the narrower checks above name the field that went wrong.
  EXPECT_EQ(read, bha);
}

TEST_F(BhaItem, TheVersionIsWrittenWithoutLeadingZero)
{
  const std::vector<std::string> lines = itemLines(arrangement());
  const auto version = std::find(lines.begin(), lines.end(), "------------------ VERSION ------------------");
  ASSERT_NE(version, lines.end());
  // The number stands on the line after the block's marker, and again in a remark two lines
  // further down.
  EXPECT_EQ(*(version + 1), " .443 ");
  EXPECT_EQ(*(version + 3), "* Data version :  .443 ");
  EXPECT_EQ(lines[3], "BHA");
}

TEST_F(BhaItem, ADisabledBracketLineEndsAfterItsFixedFlag)
{
  const std::vector<std::string> lines = itemLines(arrangement());
  // Bulkhead 1, stiffener 1, bracket 2, then off (0) and fixed (-1, as true is written). The
  // search compares whole lines, so tabs and closing blanks count.
  EXPECT_TRUE(std::find(lines.begin(), lines.end(), " 1 \t 1 \t 2 \t 0 \t-1 \t") != lines.end());
  EXPECT_TRUE(std::find(lines.begin(), lines.end(), " 1 \t 1 \t 1 \t-1 \t-1 \t 1 \t 600 \t 12 \t 0 \t 0 \t .6 ") != lines.end());
  EXPECT_TRUE(std::find(lines.begin(), lines.end(), "-1 \t 0 \t 0 \t-1 \t 0 \t 1 *") != lines.end())
      << "the flag line ends with the separator";
}

TEST_F(BhaItem, WithoutStiffenersTheirBlocksAreLeftOutAndTheOthersStay)
{
  BhaRecord bha = arrangement();
  // Clears the unused element 0 as well, leaving a list of size zero.
  bha.Bulkheads[1].Stiffeners.clear();
  const std::vector<std::string> lines = itemLines(bha);
  for (const char* block : {"SECONDARY STIFF", "BRACK SCANT", "SPAN SCANT", "SPAN BRACK"})
    EXPECT_FALSE(holds(lines, block)) << block;
  for (const char* block : {"BH CORR", "BH STRAKE", "COMPLINES", "COMPARTMENTS", "PRIMARY STIFF"})
    EXPECT_TRUE(holds(lines, block)) << block;
  // Even an arrangement without bulkheads keeps these four blocks, while the nodes' block goes.
  BhaRecord empty;
  const std::vector<std::string> none = itemLines(empty);
  for (const char* block : {"BH CORR", "BH STRAKE", "COMPLINES", "COMPARTMENTS"})
    EXPECT_TRUE(holds(none, block)) << block;
  EXPECT_FALSE(holds(none, "NODES"));
}

TEST_F(BhaItem, NamesTheFormatCannotHoldAreRefused)
{
  const std::string path = exampleCopy();
  const std::string before = readFile(path);
  // A name of 41 characters, one with the tab that separates values in a line, and one that opens
  // with dashes as a block marker does.
  for (const std::string& name : {std::string(41, 'b'), std::string("Bulkhead\t1"), std::string("------ 1")}) {
    BhaRecord bha = arrangement();
    // The bad name is on the last bulkhead, so a check that stopped at the first would let it
    // pass.
    bha.Bulkheads[2].Name = name;
    EXPECT_THROW(FIke2::SaveBha(path, bha, 3, true), DatabaseError) << name;
  }
  // The bytes are unchanged, so the refusal came before anything was written to the database.
  EXPECT_EQ(readFile(path), before);
}

TEST_F(BhaItem, ALineNamingABulkheadThatDoesNotExistIsAnError)
{
  BhaRecord bha = arrangement();
  TextDbWriter out;
  FIke2::WriteBha(out, bha, 1);
  // Bulkhead 1, band 1, strake 2, then the band's z, the strake's y, its thickness and its
  // material.
  const std::string strakeLine = " 1 \t 1 \t 2 \t 5 \t 9.5 \t 14 \t 2 ";
  // One number past the last bulkhead, and 0, which has an element in the list but names no
  // bulkhead.
  for (const std::string& bad :
       {std::string(" 3 \t 1 \t 2 \t 5 \t 9.5 \t 14 \t 2 "), std::string(" 0 \t 1 \t 2 \t 5 \t 9.5 \t 14 \t 2 ")}) {
    // Split afresh for each bad line, so that the earlier replacement does not remain.
    std::vector<std::string> lines = linesOf(out.contents());
    const auto at = std::find(lines.begin(), lines.end(), strakeLine);
    ASSERT_NE(at, lines.end());
    *at = bad;
    const std::size_t lineNumber = databaseHead().size() + static_cast<std::size_t>(at - lines.begin()) + 1;
    const std::string path = (scratch / "bad.ke2").string();
    std::vector<std::string> file = databaseHead();
    file.insert(file.end(), lines.begin(), lines.end());
    writeFile(path, crlf(file));
    BhaRecord read;
    read.Name = "untouched";
    try {
      FIke2::ReadBha(path, 1, read);
      ADD_FAILURE() << "read";
    } catch (const DatabaseError& e) {
      // stoi stops at the first tab or blank after the number, so it yields the bulkhead named at
      // the start of the bad line.
      EXPECT_EQ(std::string(e.what()), "File \"" + path + "\", line " + std::to_string(lineNumber) + ": bulkhead " +
                                           std::to_string(std::stoi(bad)) + " does not exist");
    }
    // A failed reading leaves the caller's record as it was.
    EXPECT_EQ(read.Name, "untouched");
  }
}

TEST_F(BhaItem, AnOldMainBlockHasNoStateLine)
{
  const std::string path = (scratch / "old.ke2").string();
  std::vector<std::string> item = itemHeader(1, "BHA");
  // The ID follows directly on the line of hopper sizes, with no state between them, so the
  // state's type and index must both come out as 1.
  item.insert(item.end(), {"*", "------------------ VERSION ------------------", " .43 ", "*", "------------------ MAIN ------------------",
                           "Old arrangement", " 94.64 \t 380 \t 1 ", " 5.5 \t 7.3 \t 5.25 \t 7 ", "{OLD}"});
  writeFile(path, database({item}));
  BhaRecord read;
  EXPECT_FLOAT_EQ(FIke2::ReadBha(path, 1, read), 0.43f);
  EXPECT_EQ(read.StateType, 1);
  EXPECT_EQ(read.StateIndex, 1);
  EXPECT_EQ(read.ID, "{OLD}");
  EXPECT_EQ(read.ForeHopTop, 7.0f);
  BhaRecord missing;
  // An item that is not there gives -1 and a warning box, not an exception.
  EXPECT_EQ(FIke2::ReadBha(path, 2, missing), -1.0f);
  EXPECT_EQ(warnings().back(), "Can not find BHA 2 in file '" + path + "'");
}

TEST_F(BhaItem, AnArrangementReadAsASectionGivesItsBulkheadsAsPanels)
{
  BhaRecord bha = arrangement();
  const std::string path = (scratch / "bha.ke2").string();
  BsdRecord bsd;
  FIke2::CreateDatabase(path, bsd);
  FIke2::SaveBha(path, bha, 1, false);
  SectionRecord section;
  section.Main.Name = "kept";
  bool quiet = true;
  // With the fourth argument true an arrangement is refused: the result is 0, a box is shown and
  // the record keeps its name. With false, below, the same item is converted.
  EXPECT_EQ(FIke2::ReadSection(path, 1, section, true, quiet), 0.0f);
  EXPECT_EQ(section.Main.Name, "kept");
  EXPECT_EQ(warnings().back(), "Can not read BulkHead Arrangement");
  EXPECT_FLOAT_EQ(FIke2::ReadSection(path, 1, section, false, quiet), 0.443f);
  EXPECT_EQ(section.Main.Name, "Hold 5 bulkheads");
  EXPECT_EQ(section.Main.SectX, 94.64f);
  ASSERT_EQ(section.NPanels, 2);
  EXPECT_EQ(section.Panels[1].Name, "Corrugated bulkhead fr. 113");
  EXPECT_EQ(section.Panels[1].Nnode, 3);
  EXPECT_EQ(section.Panels[1].Nodes[3].PCod, 0) << "position codes are not read from an arrangement";
  // Two compartments from each of the two bulkheads, the one with an empty name included.
  EXPECT_EQ(section.NComp, 4);
}

TEST_F(BhaItem, ACopyOfAnArrangementHasItsNewNameAndId)
{
  BhaRecord bha = arrangement();
  const std::string path = (scratch / "bha.ke2").string();
  BsdRecord bsd;
  FIke2::CreateDatabase(path, bsd);
  FIke2::SaveBha(path, bha, 1, false);
  // The copy goes into the same database and becomes item 2, the next after the one item there.
  ASSERT_EQ(FIke2::CopyItem(path, 1, ItemBha, "Hold 6 bulkheads", false), path);
  BhaRecord copy;
  FIke2::ReadBha(path, 2, copy);
  EXPECT_EQ(copy.Name, "Hold 6 bulkheads");
  EXPECT_NE(copy.ID, bha.ID);
  // The name and ID are the fields meant to differ; once they are put back, the rest must match in
  // full.
  copy.Name = bha.Name;
  copy.ID = bha.ID;
  EXPECT_EQ(copy, bha);
}
