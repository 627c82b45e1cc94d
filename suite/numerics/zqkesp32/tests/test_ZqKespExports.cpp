/*
 * Tests the exported section calls on database files, judging them by status, by recorded prompts
 * and by what is read back. The helpers give each section its own number in its name and in its
 * first panel's bending, so that after a delete, copy or import a test can see whether names and
 * part tables moved together. Where a call must change nothing, the file's bytes before and after
 * it are compared. Free records and free places in the list of 20 sections are separate limits, so
 * several tests extend a database first to be sure which one they meet.
 */
#include "BsdRecord.h"
#include "KespSampleRecords.h"
#include "KespTestSupport.h"
#include "ZqKespExports.h"
#include "ZqKespSections.h"

#include <algorithm>
#include <gtest/gtest.h>

using namespace ZqKesp32;
using namespace KespSample;

namespace {
// A text of 40 characters or more fills the array and leaves no zero byte, so the result can't be
// read as a C string. Shorter texts are padded with zero bytes.
std::array<char, 40> name40(const std::string& text)
{
  std::array<char, 40> name{};
  std::copy_n(text.begin(), std::min<std::size_t>(text.size(), 40), name.begin());
  return name;
}

struct KespExportsFixture : KespLibraryFixture
{
  // Section n gets the geometry with its first panel's bending set to n.
  void addSections(const std::string& file, int count, int firstNumber = 1)
  {
    // The part tables are exported under the next free number before addsectkespdb lists that
    // section: with two sections listed, s is 3 and the tables are 1031 to 1039. A failing ASSERT
    // leaves only this helper, and the calling test runs on.
    for (int n = firstNumber; n < firstNumber + count; ++n) {
      std::int16_t sections = 0;
      SectionList list;
      ASSERT_EQ(getkespsections(library, file, sections, list), 0);
      const auto s = static_cast<std::int16_t>(sections + 1);
      // The exports need free records, so each round asks for room first. The call adds nothing
      // while there is enough.
      ASSERT_EQ(extendkespdb(library, file), 0);
      SectionGeometryRecord g = geometryRecord();
      g.PanelBending[0] = static_cast<float>(n);
      ASSERT_EQ(exportkespmainsec(library, file, s, mainRecord("S" + std::to_string(n), static_cast<float>(n))), 0);
      ASSERT_EQ(exportsectiongeometry(library, file, s, g), 0);
      ASSERT_EQ(exportkespcompload(library, file, s, 1, compartmentRecord()), 0);
      ASSERT_EQ(addsectkespdb(library, file, name40("S" + std::to_string(n)), static_cast<float>(n)), 0);
    }
  }

  // Each name is read up to its first zero byte. EXPECT is used because ASSERT can't stand in a
  // function that returns a value.
  std::vector<std::string> sectionNames(const std::string& file)
  {
    std::int16_t count = 0;
    SectionList list;
    EXPECT_EQ(getkespsections(library, file, count, list), 0);
    std::vector<std::string> names;
    for (int s = 0; s < count; ++s)
      names.emplace_back(list[static_cast<std::size_t>(s)].Name.data());
    return names;
  }

  // A new library object does the reading, so the value can't come from anything the shared one
  // still holds in memory.
  float firstBending(const std::string& file, std::int16_t section)
  {
    KespLibrary fresh;
    SectionGeometryRecord g;
    EXPECT_EQ(importsectiongeometry(fresh, file, section, g), 0);
    return g.PanelBending[0];
  }

  // Reads the table numbers in use straight from the directory. They are sorted so that tests
  // compare which tables exist and not the order in which they were entered.
  std::vector<int> tables(const std::string& file)
  {
    KespDatabase db;
    EXPECT_EQ(loadKespDatabase(db, file), 0);
    std::vector<int> numbers;
    for (int i = 0; i < db.header.TableCount; ++i)
      numbers.push_back(db.directory[static_cast<std::size_t>(i)].Table);
    std::sort(numbers.begin(), numbers.end());
    return numbers;
  }
};

// Lists nine tables for each section in rising order, which lets the result be compared with the
// sorted list from tables(). Sections 1 to 2 give 1011 to 1019 and 1021 to 1029.
std::vector<int> partTables(int firstSection, int lastSection)
{
  std::vector<int> numbers;
  for (int s = firstSection; s <= lastSection; ++s)
    for (int k = 1; k <= 9; ++k)
      numbers.push_back(kespPartTable(s, k));
  return numbers;
}
} // namespace

TEST(ZqKespExports, VersionIsTwo)
{
  EXPECT_EQ(getzqkesp32version(), 2.0f);
}

TEST_F(KespExportsFixture, ANewDatabaseListsNoSections)
{
  // Starting from -1 proves that the zero is set by the call.
  std::int16_t count = -1;
  SectionList list;
  EXPECT_EQ(getkespsections(library, path, count, list), 0);
  EXPECT_EQ(count, 0);
}

TEST_F(KespExportsFixture, SectionListNamesEndAsTheLibraryEndsItsTexts)
{
  const std::string full(40, 'N');
  ASSERT_EQ(addsectkespdb(library, path, name40(full), 1.5f), 0);
  ASSERT_EQ(addsectkespdb(library, path, name40(""), -2.0f), 0);
  ASSERT_EQ(addsectkespdb(library, path, name40("Aft"), 3.0f), 0);
  std::int16_t count = 0;
  SectionList list;
  ASSERT_EQ(getkespsections(library, path, count, list), 0);
  ASSERT_EQ(count, 3);
  EXPECT_EQ(std::string(list[0].Name.data()), std::string(39, 'N')); // the zero byte takes the last character
  EXPECT_EQ(std::string(list[1].Name.data()), " ");                  // an empty name reads as one blank
  EXPECT_EQ(std::string(list[2].Name.data()), "Aft");
  EXPECT_EQ(list[0].Value, 1.5f);
  EXPECT_EQ(list[1].Value, -2.0f);
}

TEST_F(KespExportsFixture, ATwentyFirstSectionIsRefusedAndTheFileIsUntouched)
{
  for (int s = 1; s <= 20; ++s)
    ASSERT_EQ(addsectkespdb(library, path, name40("S" + std::to_string(s)), 1.0f), 0);
  const std::string before = bytes();
  EXPECT_EQ(addsectkespdb(library, path, name40("one more"), 1.0f), 1);
  EXPECT_EQ(bytes(), before);
  ASSERT_EQ(prompts.messages.size(), 1u);
  EXPECT_EQ(prompts.messages[0].text, "Too many sections");
  EXPECT_EQ(prompts.messages[0].title, "Message");
}

TEST_F(KespExportsFixture, DeletingTheFirstOfThreeSectionsRenumbersTheOthers)
{
  addSections(path, 3);
  // Before the delete there are 28 tables: the section directory 1001 and nine for each of three
  // sections.
  ASSERT_EQ(tables(path), [] {
    auto t = partTables(1, 3);
    t.insert(t.begin(), 1001);
    return t;
  }());
  ASSERT_EQ(deletekespsection(library, path, 1), 0);
  // Tables 1031 to 1039 must be gone, as the old sections 2 and 3 now use the numbers of 1 and 2.
  // The bendings 2 and 3 show that the contents moved along with the names.
  auto expected = partTables(1, 2);
  expected.insert(expected.begin(), 1001);
  EXPECT_EQ(tables(path), expected);
  EXPECT_EQ(sectionNames(path), (std::vector<std::string>{"S2", "S3"}));
  EXPECT_EQ(firstBending(path, 1), 2.0f);
  EXPECT_EQ(firstBending(path, 2), 3.0f);
}

TEST_F(KespExportsFixture, DeletingTheLastSectionKeepsTheOthers)
{
  addSections(path, 2);
  ASSERT_EQ(deletekespsection(library, path, 2), 0);
  EXPECT_EQ(sectionNames(path), (std::vector<std::string>{"S1"}));
  EXPECT_EQ(firstBending(path, 1), 1.0f);
  const std::string before = bytes();
  EXPECT_EQ(deletekespsection(library, path, 2), 1); // no longer there
  EXPECT_EQ(bytes(), before);
}

TEST_F(KespExportsFixture, CopyingASectionAppendsItWithItsNameAndData)
{
  addSections(path, 2);
  // Makes room for the nine copied tables.
  ASSERT_EQ(extendkespdb(library, path), 0);
  ASSERT_EQ(copykespsection(library, path, 1), 0);
  EXPECT_EQ(sectionNames(path), (std::vector<std::string>{"S1", "S2", "S1"}));
  EXPECT_EQ(firstBending(path, 3), 1.0f);
  // The compartment loads are checked as well, because the bending alone shows only that the
  // geometry was copied. A difference of -1 means that the records agree.
  KespLibrary fresh;
  std::int16_t count = 0;
  CompLoadRecord c;
  ASSERT_EQ(importkespcompload(fresh, path, 3, count, c), 0);
  EXPECT_EQ(count, 1);
  EXPECT_EQ(firstDifference(c, storedCompartments(1)), -1);
}

TEST_F(KespExportsFixture, CopyingIntoAFullDatabaseIsRefusedAndTheFileIsUntouched)
{
  // Only section 1 has part tables; the other 19 are entries in the list. The extension below
  // rules out a lack of free records as the reason for the refusal.
  addSections(path, 1);
  for (int s = 2; s <= 20; ++s)
    ASSERT_EQ(addsectkespdb(library, path, name40("S" + std::to_string(s)), 1.0f), 0);
  ASSERT_EQ(extendkespdb(library, path), 0);
  const std::string before = bytes();
  EXPECT_EQ(copykespsection(library, path, 1), 1);
  EXPECT_EQ(bytes(), before);
  EXPECT_EQ(prompts.messages.back().text, "Too many sections");
}

TEST_F(KespExportsFixture, ImportingASectionBringsTheSourcesShipData)
{
  addSections(path, 2);
  BsdRecord ship;
  ship.Ident[1] = "Source ship";
  ship.Sd[1] = 190.0f;
  ASSERT_EQ(exportkespbsd(library, path, ship), 0);

  const std::string target = (dir / "target.kes").string();
  ASSERT_EQ(createkespdb(library, target), 0);
  // The target's own section is called S7, so it can't be mistaken for the imported one. Source
  // section 2 is appended and happens to become section 2 here too.
  addSections(target, 1, 7);
  ASSERT_EQ(extendkespdb(library, target), 0);
  ASSERT_EQ(importkespsection(library, path, target, 2), 0);
  EXPECT_EQ(sectionNames(target), (std::vector<std::string>{"S7", "S2"}));
  EXPECT_EQ(firstBending(target, 2), 2.0f);
  KespLibrary fresh;
  BsdRecord back;
  ASSERT_EQ(importkespnavi(fresh, target, back), 0);
  // The 11 characters come back padded with blanks to 30.
  EXPECT_EQ(back.Ident[1], "Source ship" + std::string(19, ' '));
  EXPECT_EQ(back.Sd[1], 190.0f);
}

TEST_F(KespExportsFixture, ImportingIntoAFullTargetDoesNothingAndSucceeds)
{
  addSections(path, 1);
  const std::string target = (dir / "target.kes").string();
  ASSERT_EQ(createkespdb(library, target), 0);
  for (int s = 1; s <= 20; ++s)
    ASSERT_EQ(addsectkespdb(library, target, name40("T" + std::to_string(s)), 1.0f), 0);
  ASSERT_EQ(extendkespdb(library, target), 0);
  const std::string before = ScratchDir::read(target);
  // Unlike copykespsection, which returns 1 when the list is full, this call returns 0, so a
  // caller can't tell from the status that nothing was imported.
  EXPECT_EQ(importkespsection(library, path, target, 1), 0);
  EXPECT_EQ(ScratchDir::read(target), before);
}

TEST_F(KespExportsFixture, ASourceWithoutShipDataLeavesTheTargetsOwn)
{
  // The source never receives ship data, while the target gets its own before the import. The
  // import must not replace it with an empty record.
  addSections(path, 1);
  const std::string target = (dir / "target.kes").string();
  ASSERT_EQ(createkespdb(library, target), 0);
  BsdRecord ship;
  ship.Ident[1] = "Target ship";
  ASSERT_EQ(exportkespbsd(library, target, ship), 0);
  ASSERT_EQ(extendkespdb(library, target), 0);
  ASSERT_EQ(importkespsection(library, path, target, 1), 0);
  BsdRecord back;
  ASSERT_EQ(importkespnavi(library, target, back), 0);
  EXPECT_EQ(back.Ident[1].substr(0, 11), "Target ship");
}

TEST_F(KespExportsFixture, ImportingIntoAFullChainIsRefusedAndTheTargetIsUntouched)
{
  addSections(path, 1);
  const std::string target = (dir / "target.kes").string();
  ASSERT_EQ(createkespdb(library, target), 0); // not extended: 15 free records
  const std::string before = ScratchDir::read(target);
  // Here the section list has places left but the free records don't suffice. This does return 1,
  // and no partly written section may remain in the target.
  EXPECT_EQ(importkespsection(library, path, target, 1), 1);
  EXPECT_EQ(ScratchDir::read(target), before);
}

TEST_F(KespExportsFixture, ExtendingReportsANearlyFullDatabase)
{
  // Status 0 covers both an extension and a call that finds enough room; a path without a file
  // gives 1.
  EXPECT_EQ(extendkespdb(library, path), 0);
  EXPECT_EQ(extendkespdb(library, path), 0); // enough free records: nothing added
  EXPECT_EQ(extendkespdb(library, (dir / "none.kes").string()), 1);
}

TEST_F(KespExportsFixture, CreatingWhereNoFileCanBeIsAFailureWithItsMessages)
{
  EXPECT_EQ(createkespdb(library, dir.path().string()), 1); // a folder
  ASSERT_EQ(prompts.messages.size(), 2u);
  EXPECT_EQ(prompts.messages[1].text, "Sortie");
}
