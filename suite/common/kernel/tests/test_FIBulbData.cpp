// The bulb flat tables: the files the build writes hold the section model's
// rows, the reader picks the standard's file, and a malformed file is
// refused whole with its name and line.

#include "BsdRecord.h"
#include "DatabaseError.h"
#include "FIBulbData.h"
#include "SM_Tech_BulbTables.h"
#include "ScratchDir.h"
#include "WinPrompts.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {
// Sets only the bulb standard's code, the one input these tests vary; codes 1 to 4 each have a
// table file.
BsdRecord shipWithBulbs(std::int16_t standard)
{
  BsdRecord bsd;
  bsd.SdN[7] = standard;
  return bsd;
}

// Binary mode keeps the line ends exactly as given, which the later comparison with the file's
// text relies on. The temporary stream closes at the end of the statement, so the file is complete
// before it is read.
void writeFile(const std::filesystem::path& path, const std::string& text)
{
  std::ofstream(path, std::ios::binary) << text;
}

// A table that already holds a row, to tell whether a call appends, replaces or leaves it alone.
// Slot 0 is blank because rows are counted from 1.
const BulbTable someRows = {{}, {7, 100.0f, 6.0f, 7.0f, 5.8f, 70.0f}};
} // namespace

TEST(FIBulbData, BulbFileNameByStandard)
{
  EXPECT_EQ("BULDIN.DAT", FIBulbData::BulbFileName(1));
  EXPECT_EQ("BULAFN.DAT", FIBulbData::BulbFileName(2));
  EXPECT_EQ("BULBBS.DAT", FIBulbData::BulbFileName(3));
  EXPECT_EQ("BULJIS.DAT", FIBulbData::BulbFileName(4));
  EXPECT_EQ("", FIBulbData::BulbFileName(5));
  EXPECT_EQ("", FIBulbData::BulbFileName(0));
  EXPECT_EQ("", FIBulbData::BulbFileName(6));
}

TEST(FIBulbData, TheBuiltTablesHoldTheSectionModelsRows)
{
  const std::string folder = std::string(VH_BULB_TABLE_DIR) + "/";
  // Indexed by the ship's code, so the order matters: slot 0 is a filler that puts DIN at 1 and
  // JIS at 4.
  const SM_Tech::bulbStandard_e standards[] = {SM_Tech::bulb_None, SM_Tech::bulb_DIN, SM_Tech::bulb_AFNOR, SM_Tech::bulb_BS,
                                               SM_Tech::bulb_JIS};
  for (std::int16_t code = 1; code <= 4; ++code) {
    SCOPED_TRACE(FIBulbData::BulbFileName(code));
    WinPrompts::ScriptedPrompts boxes;
    BulbTable table;
    FIBulbData::LoadBulbData(table, shipWithBulbs(code), folder);
    EXPECT_TRUE(boxes.messages.empty());
    // Row numbers start at 1 after the blank slot. When the loop ends r is one past the last row,
    // so it must equal the table's size; this catches extra rows in the file.
    std::size_t r = 1;
    // The section model's table has no count; a row with zero hw ends it.
    for (const SM_Tech_BulbData* row = SM_Tech_BulbTables::table(standards[code]); row->hw != 0.0; ++row, ++r) {
      // Stops the test before it indexes past the end when the file has fewer rows than the model.
      ASSERT_LT(r, table.size());
      EXPECT_EQ(r, static_cast<std::size_t>(table[r].Number));
      EXPECT_FLOAT_EQ(static_cast<float>(row->hw), table[r].H);
      EXPECT_FLOAT_EQ(static_cast<float>(row->tw), table[r].T);
      EXPECT_FLOAT_EQ(static_cast<float>(row->area), table[r].Area);
      EXPECT_FLOAT_EQ(static_cast<float>(row->hcg), table[r].Value4);
      EXPECT_FLOAT_EQ(static_cast<float>(row->inertia), table[r].Value5);
    }
    EXPECT_EQ(r, table.size());
    // Slot 0 and at least two rows, so that an empty model table cannot pass by skipping the loop.
    EXPECT_GT(table.size(), 2u);
  }
}

TEST(FIBulbData, ReadsRowsSkippingCommentsHeadingsAndBlankLines)
{
  ScratchDir dir;
  // Mixes both line ends, commas and blanks as separators, exponents, a negative value and a last
  // row without a line end. The digits in the comment line must not be taken for data.
  writeFile(dir / "BULJIS.DAT", "* comment, 1 2 3\r\n"
                                "BULB NUMBER   H   T   AREA\r\n"
                                "\r\n"
                                "1, 180, 9.5, 21.06, 10.51, 671\r\n"
                                "   \n"
                                "2 200 10 25.23 11.84 997\n"
                                "3,200,10,1E+01,1.5e0,-2");
  WinPrompts::ScriptedPrompts boxes;
  BulbTable table = someRows;
  FIBulbData::LoadBulbData(table, shipWithBulbs(4), dir.path().string() + "/");
  EXPECT_TRUE(boxes.messages.empty());
  const BulbTable expected = {{},
                              someRows[1], // rows are appended to what the table held
                              {1, 180.0f, 9.5f, 21.06f, 10.51f, 671.0f},
                              {2, 200.0f, 10.0f, 25.23f, 11.84f, 997.0f},
                              {3, 200.0f, 10.0f, 10.0f, 1.5f, -2.0f}};
  EXPECT_EQ(expected, table);
}

TEST(FIBulbData, AFileOfCommentsAndHeadingsGivesNoRows)
{
  ScratchDir dir;
  writeFile(dir / "BULDIN.DAT", "* DIN bulb flats\r\nBulb number, H, T\r\n");
  WinPrompts::ScriptedPrompts boxes;
  BulbTable table;
  // Called directly with a path, so the choice by standard plays no part here.
  FIBulbData::ReadBulbFile((dir / "BULDIN.DAT").string(), table);
  // Not even the blank slot 0 is added when the file has no rows.
  EXPECT_TRUE(table.empty());
  EXPECT_TRUE(boxes.messages.empty());
}

TEST(FIBulbData, StandardsWithoutATable)
{
  ScratchDir dir;
  // Nothing is written to the scratch folder, so code 2, a valid standard, finds no file. Code 5
  // is accepted silently, while 0 and 6 count as no selection.
  struct Case
  {
    std::int16_t code;
    std::string warning; // empty: none
  } cases[] = {
      {5, ""},
      {0, " Warning: no selection in Basic Ship Data for bulb plate standard !"},
      {6, " Warning: no selection in Basic Ship Data for bulb plate standard !"},
      // The table of a chosen standard is missing from the folder.
      {2, "Bulb data file :\r" + (dir / "BULAFN.DAT").string() + "\rdoes not exist !"},
  };
  for (const Case& c : cases) {
    WinPrompts::ScriptedPrompts boxes;
    BulbTable table = someRows;
    FIBulbData::LoadBulbData(table, shipWithBulbs(c.code), dir.path().string() + "/");
    EXPECT_EQ(someRows, table) << c.code;
    if (c.warning.empty()) {
      EXPECT_TRUE(boxes.messages.empty()) << c.code;
    } else {
      ASSERT_EQ(1u, boxes.messages.size()) << c.code;
      EXPECT_EQ(c.warning, boxes.messages[0].text);
      EXPECT_EQ(WinPrompts::Icon::Exclamation, boxes.messages[0].icon);
    }
  }
}

TEST(FIBulbData, AMalformedFileIsRefusedWithItsLineAndNothingOfItIsUsed)
{
  struct Case
  {
    const char* what;
    std::string text;
    int line;
    // The count of words is part of the message, so "9,5" reads as two numbers and makes seven.
    // 1e39 is a valid double but exceeds the largest float, about 3.4e38.
    std::string says;
  } cases[] = {
      {"short line", "* table\r\n1, 180, 9.5, 21.06, 10.51, 671\r\n2, 200, 10, 25.23, 11.84\r\n", 3, "six numbers were expected, not 5"},
      {"row continued on the next line", "1, 180, 9.5\r\n21.06, 10.51, 671\r\n", 1, "six numbers were expected, not 3"},
      {"seventh number", "1 180 9.5 21.06 10.51 671 5\n", 1, "six numbers were expected, not 7"},
      {"word that is no number", "1, 180, 9.5, 21.06, 10.51, 671\n2, 200, 10abc, 25.23, 11.84, 997\n", 2,
       "a number was expected, not \"10abc\""},
      {"nan", "1, nan, 9.5, 21.06, 10.51, 671\n", 1, "a number was expected, not \"nan\""},
      {"decimal comma", "1, 180, 9,5, 21.06, 10.51, 671\n", 1, "six numbers were expected, not 7"},
      {"bulb number with a fraction", "1.5, 180, 9.5, 21.06, 10.51, 671\n", 1, "a bulb number was expected, not \"1.5\""},
      {"number beyond a single", "1, 180, 9.5, 1e39, 10.51, 671\n", 1, "the number \"1e39\" is out of range"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScratchDir dir;
    const std::string path = (dir / "BULBBS.DAT").string();
    writeFile(path, c.text);
    WinPrompts::ScriptedPrompts boxes;
    BulbTable table = someRows;
    try {
      FIBulbData::LoadBulbData(table, shipWithBulbs(3), dir.path().string() + "/");
      // Without this a file accepted by mistake would pass the error check unnoticed.
      ADD_FAILURE() << "no error";
    } catch (const DatabaseError& error) {
      EXPECT_EQ("File \"" + path + "\", line " + std::to_string(c.line) + ": " + c.says, error.what());
    }
    // Some cases have a good row before the bad one; that row must not reach the table either.
    EXPECT_EQ(someRows, table);
    EXPECT_TRUE(boxes.messages.empty());
    EXPECT_EQ(c.text, ScratchDir::read(path)); // the table is read, never written
  }
}
