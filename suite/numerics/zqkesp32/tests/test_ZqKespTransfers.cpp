/*
 * Tests the library calls that store sections and read them back. A section consists of a main
 * record, a geometry record and a compartment record, kept in numbered part tables, and a separate
 * call enters its name and x value in the section directory. addSection() makes these calls in the
 * order they need. Imports then go through a fresh library to show what the file holds, or through
 * the same one to show the fields it kept but did not store. The remaining tests use bad counts,
 * bad indexes or damaged tables and check that a refused call changes neither the file nor the
 * caller's record.
 */
#include "KespSampleRecords.h"
#include "KespTestSupport.h"
#include "ZqKespExports.h"
#include "ZqKespSections.h"
#include "ZqKespTables.h"

#include <fstream>
#include <gtest/gtest.h>

using namespace ZqKesp32;
using namespace KespSample;

namespace {
// The shell's order for one new section: extend, the three records under
// index count + 1, then the directory entry.
struct KespTransfersFixture : KespLibraryFixture
{
  // A failed ASSERT in here ends only this helper; the calling test runs on with an incomplete
  // section.
  void addSection(KespLibrary& lib, const std::string& name, float x, const SectionGeometryRecord& g, std::int16_t compartments,
                  const CompLoadRecord& c)
  {
    std::int16_t count = -1;
    SectionList list;
    ASSERT_EQ(getkespsections(lib, path, count, list), 0);
    const auto s = static_cast<std::int16_t>(count + 1);
    // A new database has too few free records for a section's geometry, so room is added before
    // the exports.
    ASSERT_EQ(extendkespdb(lib, path), 0);
    const MainSecRecord m = mainRecord(name, x);
    ASSERT_EQ(exportkespmainsec(lib, path, s, m), 0);
    ASSERT_EQ(exportsectiongeometry(lib, path, s, g), 0);
    ASSERT_EQ(exportkespcompload(lib, path, s, compartments, c), 0);
    // Until this entry exists the directory does not hold the section, and importing it is
    // refused.
    ASSERT_EQ(addsectkespdb(lib, path, m.Name, x), 0);
  }
};
} // namespace

TEST_F(KespTransfersFixture, RecordsComeBackInAFreshLibraryWithTheirStoredFields)
{
  addSection(library, "Midship", 72.5f, geometryRecord(), 3, compartmentRecord());

  KespLibrary fresh;
  MainSecRecord main;
  ASSERT_EQ(importkespmainsec(fresh, path, 1, main), 0);
  // -1 means that the two records agree.
  EXPECT_EQ(firstDifference(main, mainRecord("Midship", 72.5f)), -1);

  SectionGeometryRecord geometry;
  scribble(geometry, 99); // everything the import does not write shows
  ASSERT_EQ(importsectiongeometry(fresh, path, 1, geometry), 0);
  EXPECT_EQ(firstDifference(geometry, storedGeometry()), -1);
  EXPECT_EQ(geometry.CircleCount, 3); // identifiers 0, 4, 0, 2, 9
  // Zero identifiers keep their places but are not counted: 4, 2 and 9 give the 3 above.
  EXPECT_EQ(geometry.CircleKind, (KespList<std::int16_t, 5>{0, 4, 0, 2, 9}));

  std::int16_t count = 0;
  CompLoadRecord compartments;
  ASSERT_EQ(importkespcompload(fresh, path, 1, count, compartments), 0);
  EXPECT_EQ(count, 3);
  EXPECT_EQ(firstDifference(compartments, storedCompartments(3)), -1);
  EXPECT_TRUE(prompts.messages.empty());
}

TEST_F(KespTransfersFixture, TheSameLibraryGivesBackWhatItHeldOfTheUnstoredFields)
{
  const SectionGeometryRecord g = geometryRecord();
  addSection(library, "Frame 120", 1.0f, g, 0, CompLoadRecord{});
  SectionGeometryRecord back;
  ASSERT_EQ(importsectiongeometry(library, path, 1, back), 0);
  // The records are compared as raw bytes, 800 of them from offset 2864, so these offsets must
  // follow any change to the record's layout.
  const auto* a = reinterpret_cast<const unsigned char*>(&g);
  const auto* b = reinterpret_cast<const unsigned char*>(&back);
  EXPECT_TRUE(std::equal(a + 2864, a + 3664, b + 2864)); // the node coordinates
  EXPECT_EQ(back.PanelName[0][25], 'z');
  EXPECT_EQ(back.NodeKind[50], g.NodeKind[50]); // beyond the list's total
}

TEST_F(KespTransfersFixture, AnEmptySectionStoresNoPanelsAndNoListEntries)
{
  SectionGeometryRecord empty;
  addSection(library, "", 0.0f, empty, 0, CompLoadRecord{});
  KespDatabase db;
  ASSERT_EQ(openKespDatabase(db, path), 0);
  // The arrays take up to 30 values, 30 × 2 spans and 300 × 2 pairs. They must be at least as
  // large as the stored shape, or the read is refused.
  std::array<std::uint32_t, 30> values{};
  std::array<std::uint32_t, 60> spans{};
  std::array<std::int16_t, 600> pairs{};
  KespBlock block;
  block.V1 = values;
  block.M1 = spans;
  block.M1Rows = 30;
  block.N1 = pairs;
  block.N1Rows = 300;
  KespBlockDescriptor d{};
  int position = 0;
  ASSERT_EQ(transferKespTable(db, kespPartTable(1, 2), KespTableMode::Read, KespTableOperation::NewTable, position, d, block), 0);
  // With no panels the row counts are 0, but the column counts of M1 and N1 are still stored as 2,
  // in elements 5 and 12.
  EXPECT_EQ(d, (KespBlockDescriptor{0, 0, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0}));

  KespLibrary fresh;
  SectionGeometryRecord back;
  ASSERT_EQ(importsectiongeometry(fresh, path, 1, back), 0);
  EXPECT_EQ(firstDifference(back, SectionGeometryRecord{}), -1);
}

TEST_F(KespTransfersFixture, ListTwoStoresItsTotalWhateverThePairsSay)
{
  // Two panels whose strake pairs are (1, 2) and (3, 1): three strakes.
  SectionGeometryRecord g;
  g.PanelCount = 2;
  g.PanelFirstStrake = {1, 3};
  g.PanelStrakeCount = {2, 1};
  // Each strake holds its own number, so the cut is visible: 2 + 1 = 3 strakes are stored, element
  // 2 comes back as 3, and element 3 as 0 instead of 4.
  for (int i = 0; i < 100; ++i)
    g.StrakeTh[i] = static_cast<float>(i + 1);
  addSection(library, "S", 0.0f, g, 0, CompLoadRecord{});
  KespLibrary fresh;
  SectionGeometryRecord back;
  ASSERT_EQ(importsectiongeometry(fresh, path, 1, back), 0);
  EXPECT_EQ(back.StrakeTh[2], 3.0f);
  EXPECT_EQ(back.StrakeTh[3], 0.0f);
}

TEST_F(KespTransfersFixture, WritingAListPartRewritesThePanelsFirst)
{
  ASSERT_EQ(extendkespdb(library, path), 0);
  // Section 2 is written while the section directory is still empty, so an export does not depend
  // on the entry.
  ASSERT_EQ(exportsectiongeometry(library, path, 2, geometryRecord()), 0);
  KespDatabase db;
  ASSERT_EQ(loadKespDatabase(db, path), 0);
  std::vector<int> tables;
  for (int i = 0; i < db.header.TableCount; ++i)
    tables.push_back(db.directory[i].Table);
  // Parts 3, 4 and 5 each rewrite part 2 just before them.
  EXPECT_EQ(tables, (std::vector<int>{1023, 1024, 1022, 1025, 1026, 1027, 1028, 1029}));
}

TEST_F(KespTransfersFixture, NamesKeepTheirCharactersAndLoseTrailingBlanks)
{
  MainSecRecord m = mainRecord("", 3.0f);
  // Copies twelve characters, three of them blanks, and no terminator.
  std::memcpy(m.Name.data(), "Web frame   ", 12);
  ASSERT_EQ(exportkespmainsec(library, path, 1, m), 0);
  ASSERT_EQ(addsectkespdb(library, path, m.Name, 3.0f), 0);
  MainSecRecord back;
  ASSERT_EQ(importkespmainsec(library, path, 1, back), 0);
  EXPECT_STREQ(back.Name.data(), "Web frame");
  EXPECT_EQ(back.Name[39], '\0');
}

TEST_F(KespTransfersFixture, CountsPastTheirArraysAreRefusedAndTheFileIsUntouched)
{
  // Without this room the geometry would be refused for lack of free records, and the cases would
  // pass without testing the counts.
  ASSERT_EQ(extendkespdb(library, path), 0);
  struct Case
  {
    const char* what;
    void (*spoil)(SectionGeometryRecord&);
  };
  // Some limits apply to a total, so 94, 60 and 298 go into one element and the others bring the
  // sum to the figure in the label. Assigning {-3} sets the first element and clears the rest.
  const Case cases[] = {
      {"31 panels", [](SectionGeometryRecord& g) { g.PanelCount = 31; }},
      {"negative panel count", [](SectionGeometryRecord& g) { g.PanelCount = -1; }},
      {"101 node entries", [](SectionGeometryRecord& g) { g.PanelNodeCount[2] = 94; }},
      {"negative strake total", [](SectionGeometryRecord& g) { g.PanelStrakeCount = {-3}; }},
      {"61 transverse zones", [](SectionGeometryRecord& g) { g.PanelTransCount[0] = 60; }},
      {"11 efficiencies", [](SectionGeometryRecord& g) { g.PanelEffCount[0] = 11; }},
      {"301 stiffeners", [](SectionGeometryRecord& g) { g.GroupNStiff[0] = 298; }},
      {"4 corrugations", [](SectionGeometryRecord& g) { g.CorrCount = 4; }},
  };
  const std::string before = bytes();
  for (const Case& c : cases) {
    SectionGeometryRecord g = geometryRecord();
    c.spoil(g);
    EXPECT_EQ(exportsectiongeometry(library, path, 1, g), 1) << c.what;
    EXPECT_EQ(bytes(), before) << c.what;
  }
  // 11 and -1 are out of range, while 0 and 3 are accepted in other tests here.
  EXPECT_EQ(exportkespcompload(library, path, 1, 11, CompLoadRecord{}), 1);
  EXPECT_EQ(exportkespcompload(library, path, 1, -1, CompLoadRecord{}), 1);
  EXPECT_EQ(bytes(), before);
}

TEST_F(KespTransfersFixture, AWriteBeyondTheFreeChainIsRefusedAndTheFileIsUntouched)
{
  // A new database has 15 free records: not enough for a section's geometry.
  const std::string before = bytes();
  // The geometry spans several tables, so records can run out after some are written. Unchanged
  // bytes show that none of them reached the file.
  EXPECT_EQ(exportsectiongeometry(library, path, 1, geometryRecord()), 1);
  EXPECT_EQ(bytes(), before);
  EXPECT_FALSE(prompts.messages.empty());
  EXPECT_EQ(prompts.messages[0].text, "WKespRec 1");
}

TEST_F(KespTransfersFixture, SectionIndexesOutsideTheDatabaseAreRefused)
{
  const std::string before = bytes();
  // Indexes start at 1, so 0 is the nearest value below the range.
  for (std::int16_t s : {0, 21, -4})
    EXPECT_EQ(exportkespmainsec(library, path, s, mainRecord("x", 1.0f)), 1) << s;
  EXPECT_EQ(bytes(), before);
  // Reading a section the directory does not hold hands back nothing.
  MainSecRecord main = mainRecord("untouched", 9.0f);
  EXPECT_EQ(importkespmainsec(library, path, 1, main), 1);
  EXPECT_EQ(firstDifference(main, mainRecord("untouched", 9.0f)), -1);
}

TEST_F(KespTransfersFixture, AFailedImportLeavesTheRecordAsItWas)
{
  addSection(library, "A", 1.0f, geometryRecord(), 2, compartmentRecord());
  // Damage part 3: a block whose shape its own counts do not give.
  KespDatabase db;
  // The damage is done through a separate database object. The import through library still
  // notices it, which shows that the file is read again and not just the library's memory.
  ASSERT_EQ(openKespDatabase(db, path), 0);
  std::array<std::uint32_t, 10> values{};
  std::array<std::int16_t, 200> halfwords{};
  KespBlock block;
  block.V1 = values;
  block.W1 = halfwords;
  KespBlockDescriptor d{};
  d[1] = 1;
  d[8] = 150; // 2 x t1 with t1 = 0: not a shape this library writes
  int position = 0;
  // The tables layer accepts the block because its lengths fit the arrays; it does not know what
  // shape a section part must have.
  ASSERT_EQ(transferKespTable(db, kespPartTable(1, 3), KespTableMode::WriteLastAndSave, KespTableOperation::NewTable, position, d, block),
            0);

  SectionGeometryRecord record;
  scribble(record, 42);
  const SectionGeometryRecord before = record;
  EXPECT_EQ(importsectiongeometry(library, path, 1, record), 1);
  // Part 2 is intact and part 3 is not, so an import that filled the record as it went would leave
  // part 2's fields in it.
  EXPECT_EQ(firstDifference(record, before), -1);
  ASSERT_FALSE(prompts.messages.empty());
  EXPECT_EQ(prompts.messages.back().text, "RKespRec 1");
}

TEST_F(KespTransfersFixture, AMissingDatabaseIsAFailure)
{
  const std::string missing = (dir / "none.kes").string();
  MainSecRecord main;
  EXPECT_EQ(exportkespmainsec(library, missing, 1, main), 1);
  EXPECT_EQ(importkespmainsec(library, missing, 1, main), 1);
  std::int16_t count = 7;
  CompLoadRecord c;
  EXPECT_EQ(importkespcompload(library, missing, 1, count, c), 1);
  EXPECT_EQ(count, 7);
  EXPECT_FALSE(std::filesystem::exists(missing));
}

TEST_F(KespTransfersFixture, StoredCountsPastTheirArraysAreRefused)
{
  // Blocks written straight through the tables layer, as a damaged or
  // foreign file would hold them: each count runs past its record array.
  struct Case
  {
    const char* what;
    int part;
    KespBlockDescriptor descriptor;
  };
  // Counted from 0, element 1 is the length of V1, 4 and 5 are the rows and columns of M1, 8 is
  // the length of W1, and 11 and 12 are the rows and columns of N1. The shapes agree with the
  // counts they carry: 31 panels come with 31 × 2 and 310 × 2, ten rows per panel. The import must
  // therefore check the range of a count as well as the shape.
  const Case cases[] = {
      {"31 panels", 2, {0, 31, 0, 0, 31, 2, 0, 0, 0, 0, 0, 310, 2}},
      {"a negative panel count", 2, {0, -2, 0, 0, -2, 2, 0, 0, 0, 0, 0, -20, 2}},
      {"101 node entries", 3, {0, 5, 0, 0, 5, 2, 5, 2, 202, 101, 101, 101, 2, 101, 2}},
      {"11 compartments", 8, {0, 0, 0, 0, 11, 20, 11, 10, 11, 0, 0, 11, 15, 11, 2}},
      {"a negative compartment count", 8, {0, 0, 0, 0, -1, 20, -1, 10, -1, 0, 0, -1, 15, -1, 2}},
      {"61 transverse zones", 6, {0, 61, 0, 0, 0, 2, 61, 2, 61, 0, 0, 61, 4, 0, 4}},
  };
  addSection(library, "A", 1.0f, geometryRecord(), 2, compartmentRecord());
  const std::string good = bytes();
  for (const Case& c : cases) {
    // Large enough for the write to accept the shapes: even 20 columns of 400 declared rows need
    // 8000 of the 10000 elements. The arrays can share one buffer because a write only reads from
    // them.
    std::vector<std::uint32_t> words(10000, 1);
    std::vector<std::int16_t> halfwords(10000, 1);
    KespBlock block;
    block.V1 = block.V2 = block.V3 = block.M1 = block.M2 = words;
    block.W1 = block.W2 = block.W3 = block.N1 = block.N2 = halfwords;
    block.M1Rows = block.M2Rows = block.N1Rows = block.N2Rows = 400;
    KespDatabase db;
    ASSERT_EQ(openKespDatabase(db, path), 0);
    KespBlockDescriptor d = c.descriptor;
    int position = 0;
    // Status 0 is expected for the negative counts too, so this layer stores them and the import
    // has to catch them.
    ASSERT_EQ(
        transferKespTable(db, kespPartTable(1, c.part), KespTableMode::WriteLastAndSave, KespTableOperation::NewTable, position, d, block),
        0)
        << c.what;

    KespLibrary fresh;
    SectionGeometryRecord geometry;
    scribble(geometry, 8);
    const SectionGeometryRecord before = geometry;
    EXPECT_EQ(importsectiongeometry(fresh, path, 1, geometry), 1) << c.what;
    EXPECT_EQ(firstDifference(geometry, before), -1) << c.what;
    // Part 8 is read by both imports, so each has to refuse it, and count must keep its 4.
    if (c.part == 8) {
      std::int16_t count = 4;
      CompLoadRecord compartments;
      EXPECT_EQ(importkespcompload(fresh, path, 1, count, compartments), 1) << c.what;
      EXPECT_EQ(count, 4) << c.what;
    }
    // Restores the valid file so that each case has just one damaged part. The temporary stream
    // closes at the end of its expression, which completes the file before the next case opens it.
    ASSERT_TRUE((std::ofstream(path, std::ios::binary | std::ios::trunc) << good).good());
  }
}
