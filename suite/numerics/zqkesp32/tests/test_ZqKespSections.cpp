/*
 * Tests the section directory, which keeps the names and values of up to 20 sections in table
 * 1001, and the small counting functions for panel lists. In memory, sections use slots 1 to 20
 * with names padded to 40 blanks; in the table, names are packed with a closing byte 255 and
 * values start at index 0. Writing the directory changes only the open database, so tests save it
 * before a second KespDatabase opens the file. Adding a section does the opening, writing and
 * saving in one call.
 */
#include "ZqKespSections.h"
#include "ZqKespTables.h"

#include "KespTestSupport.h"
#include "ScratchDir.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>

using namespace ZqKesp32;

namespace
{
struct KespSectionsFixture : KespDatabaseFixture
{

    // Reads table 1001 back raw, as the tables layer sees it.
    void readRawDirectory(KespBlockDescriptor& descriptor, std::array<std::uint32_t, 20>& values, std::string& bytes)
    {
        KespDatabase reader;
        ASSERT_EQ(loadKespDatabase(reader, path), 0);
        KespBlock block;
        block.V1 = values;
        int at = 0;
        ASSERT_EQ(transferKespTable(reader, KespSectionDirectoryTable, KespTableMode::Read, KespTableOperation::NewTable, at,
                                    descriptor, block),
                  0);
        bytes = block.characters.substr(0, static_cast<std::size_t>(descriptor[15]));
    }
};

// Gives a text the form in which names are held in memory: padded with blanks to 40 characters, or
// cut there.
std::string field40(const std::string& text)
{
    std::string f = text;
    f.resize(40, ' ');
    return f;
}
} // namespace

TEST(ZqKespSections, PartTablesAreNumberedBySectionAndPart)
{
    // The number is 1000 + 10 * section + part, so section 2, part 4 gives 1024. With parts 1 to 9
    // no two sections share a number, and 1001 stays free for the directory.
    EXPECT_EQ(kespPartTable(1, 1), 1011);
    EXPECT_EQ(kespPartTable(2, 4), 1024);
    EXPECT_EQ(kespPartTable(20, 9), 1209);
}

TEST(ZqKespSections, NamesArePackedWithoutTrailingBlanksAndReadBackIntoFields)
{
    struct Case
    {
        std::vector<std::string> names;
        std::string packed;
    };
    const std::string end(1, static_cast<char>(255));
    const Case cases[] = {
        {{"A", "", "BC"}, "A" + end + end + "BC" + end},
        {{"  lead", "trail   ", "      "}, "  lead" + end + "trail" + end + end},
        {{}, ""},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(packKespNames(c.names), c.packed);
        // Each name comes back padded to 25 characters, so trailing blanks in the original make no
        // difference.
        const auto back = unpackKespNames(c.packed, static_cast<int>(c.names.size()), 25);
        ASSERT_EQ(back.size(), c.names.size());
        for (std::size_t i = 0; i < back.size(); ++i)
        {
            std::string expected = c.names[i];
            expected.resize(25, ' ');
            EXPECT_EQ(back[i], expected) << i;
        }
    }
    // A name longer than its field is cut; a missing closing byte takes the rest.
    EXPECT_EQ(unpackKespNames(std::string(30, 'x') + end, 1, 25)[0], std::string(25, 'x'));
    // The second name has no closing byte and takes the rest, "CD". The third finds nothing left
    // and becomes blanks.
    EXPECT_EQ(unpackKespNames("AB" + end + "CD", 3, 4), (std::vector<std::string>{"AB  ", "CD  ", "    "}));
}

TEST_F(KespSectionsFixture, DirectoryIsStoredAsOneBlockAndReadBack)
{
    db.SectionCount = 3;
    db.SectionNames[1] = field40("A");
    db.SectionNames[2] = field40("");
    db.SectionNames[3] = field40("BC");
    db.SectionValues[1] = 12.5f;
    db.SectionValues[2] = -3.25f;
    // A NaN is never equal to itself, so the checks below compare its bits, which must survive
    // storing unchanged.
    db.SectionValues[3] = std::numeric_limits<float>::quiet_NaN();
    db.SectionNames[0] = field40("slot zero");
    ASSERT_EQ(writeKespSectionDirectory(db), 0);
    ASSERT_EQ(saveKespDatabase(db), 0);

    KespBlockDescriptor descriptor{};
    std::array<std::uint32_t, 20> values{};
    std::string bytes;
    readRawDirectory(descriptor, values, bytes);
    KespBlockDescriptor expected{};
    // Entry 1 holds the number of sections. Entry 15 holds the packed length: "A", two closing
    // bytes, "BC" and one more closing byte make 6.
    expected[1] = 3;
    expected[15] = 6;
    EXPECT_EQ(descriptor, expected);
    EXPECT_EQ(bytes, std::string("A\xff\xff" "BC\xff"));
    // The stored values start at index 0, so values[0] belongs to section 1 and values[2] to
    // section 3.
    EXPECT_EQ(values[0], std::bit_cast<std::uint32_t>(12.5f));
    EXPECT_EQ(values[2], std::bit_cast<std::uint32_t>(db.SectionValues[3]));

    KespDatabase reader;
    ASSERT_EQ(openKespDatabase(reader, path), 0);
    EXPECT_EQ(reader.SectionCount, 3);
    EXPECT_EQ(reader.SectionNames[1], field40("A"));
    EXPECT_EQ(reader.SectionNames[2], field40(""));
    EXPECT_EQ(reader.SectionNames[3], field40("BC"));
    EXPECT_EQ(reader.SectionNames[0], field40("")); // slot 0 is never stored
    EXPECT_EQ(reader.SectionValues[1], 12.5f);
    EXPECT_EQ(reader.SectionValues[2], -3.25f);
    EXPECT_EQ(std::bit_cast<std::uint32_t>(reader.SectionValues[3]), std::bit_cast<std::uint32_t>(db.SectionValues[3]));
}

TEST_F(KespSectionsFixture, TwentySectionsWithFullNamesTravelWhole)
{
    db.SectionCount = 20;
    for (int s = 1; s <= 20; ++s)
    {
        // Full names leave no blanks to drop: packed, they take 20 * 41 = 820 characters, far more
        // than one record of 128 bytes, so the directory has to be carried over several records.
        db.SectionNames[s] = std::string(40, static_cast<char>('a' + s));
        db.SectionValues[s] = static_cast<float>(s) * 1.5f;
    }
    ASSERT_EQ(writeKespSectionDirectory(db), 0);
    ASSERT_EQ(saveKespDatabase(db), 0);
    KespDatabase reader;
    ASSERT_EQ(openKespDatabase(reader, path), 0);
    ASSERT_EQ(reader.SectionCount, 20);
    for (int s = 1; s <= 20; ++s)
    {
        EXPECT_EQ(reader.SectionNames[s], db.SectionNames[s]) << s;
        EXPECT_EQ(reader.SectionValues[s], db.SectionValues[s]) << s;
    }
}

TEST_F(KespSectionsFixture, RewritingTheDirectoryReplacesTheStoredOne)
{
    db.SectionCount = 2;
    db.SectionNames[1] = field40("first");
    db.SectionNames[2] = field40("second");
    ASSERT_EQ(writeKespSectionDirectory(db), 0);
    // The second write is shorter than the first. The table count must stay 1, and nothing of
    // "second" may come back when the file is opened.
    db.SectionCount = 1;
    ASSERT_EQ(writeKespSectionDirectory(db), 0);
    ASSERT_EQ(saveKespDatabase(db), 0);
    EXPECT_EQ(db.header.TableCount, 1);
    KespDatabase reader;
    ASSERT_EQ(openKespDatabase(reader, path), 0);
    EXPECT_EQ(reader.SectionCount, 1);
    EXPECT_EQ(reader.SectionNames[1], field40("first"));
    EXPECT_EQ(reader.SectionNames[2], field40(""));
}

TEST_F(KespSectionsFixture, ADatabaseWithoutDirectoryOpensWithNoSectionsAndLimitsSet)
{
    KespDatabase reader;
    // These values are wrong on purpose: opening must reset the count and the limits even when the
    // object was used before and the file holds no directory.
    reader.SectionCount = 5;
    reader.limits.Panels = 1;
    ASSERT_EQ(openKespDatabase(reader, path), 0);
    EXPECT_EQ(reader.SectionCount, 0);
    EXPECT_EQ(reader.limits.Panels, 30);
    EXPECT_EQ(reader.limits.List1to4Entries, 100);
    EXPECT_EQ(reader.limits.List5to8Entries, 60);
    EXPECT_EQ(reader.limits.List9Entries, 10);
    EXPECT_EQ(reader.limits.List10Entries, 20);
    EXPECT_EQ(reader.limits.Points, 60);
    EXPECT_EQ(reader.limits.Compartments, 10);
    // The row limit follows from the panel limit: 10 * 30 = 300.
    EXPECT_EQ(reader.limits.PanelPairRows, 10 * reader.limits.Panels);
    EXPECT_EQ(reader.limits.StiffenerRows, 300);
}

TEST_F(KespSectionsFixture, ADirectoryClaimingMoreThanTwentySectionsIsNotKept)
{
    // Written straight through the tables layer: 21 values and names.
    std::array<std::uint32_t, 21> values{};
    KespBlock block;
    block.V1 = values;
    // Twenty-one closing bytes are 21 empty names, so the block agrees with its descriptor and
    // only the number of sections is out of range.
    block.characters = std::string(21, static_cast<char>(255));
    KespBlockDescriptor descriptor{};
    descriptor[1] = 21;
    descriptor[15] = 21;
    int position = 0;
    // This mode also saves, so no saveKespDatabase is needed before the file is opened.
    ASSERT_EQ(transferKespTable(db, KespSectionDirectoryTable, KespTableMode::WriteLastAndSave, KespTableOperation::NewTable,
                                position, descriptor, block),
              0);
    KespDatabase reader;
    EXPECT_EQ(openKespDatabase(reader, path), 1);
    // The count must not stay at 21, because code that loops up to it would run past slot 20.
    EXPECT_EQ(reader.SectionCount, 0);
    EXPECT_FALSE(reader.messages.empty());
}

TEST_F(KespSectionsFixture, SectionsAreAppendedAndSaved)
{
    // No save follows here: each call has to bring the file up to date by itself. An empty name is
    // accepted and takes a slot like any other.
    ASSERT_EQ(addKespSection(db, path, "Midship", 0.5f), 0);
    ASSERT_EQ(addKespSection(db, path, "", 2.0f), 0);
    KespDatabase reader;
    ASSERT_EQ(openKespDatabase(reader, path), 0);
    EXPECT_EQ(reader.SectionCount, 2);
    EXPECT_EQ(reader.SectionNames[1], field40("Midship"));
    EXPECT_EQ(reader.SectionNames[2], field40(""));
    EXPECT_EQ(reader.SectionValues[1], 0.5f);
    EXPECT_EQ(reader.SectionValues[2], 2.0f);
}

TEST_F(KespSectionsFixture, ATwentyFirstSectionIsRefusedAndNothingChanges)
{
    for (int s = 1; s <= 20; ++s)
        ASSERT_EQ(addKespSection(db, path, "S" + std::to_string(s), static_cast<float>(s)), 0) << s;
    const std::string before = ScratchDir::read(path);
    EXPECT_EQ(addKespSection(db, path, "one too many", 21.0f), 1);
    // The whole list is compared, so nothing may be left in it from the 20 calls before.
    EXPECT_EQ(db.messages, std::vector<std::string>{"Too many sections"});
    EXPECT_EQ(db.SectionCount, 20);
    EXPECT_EQ(db.SectionNames[20], field40("S20"));
    EXPECT_EQ(ScratchDir::read(path), before);
}

TEST_F(KespSectionsFixture, AddingToAMissingDatabaseFailsWithoutSections)
{
    const std::string missing = (dir / "none.kes").string();
    EXPECT_EQ(addKespSection(db, missing, "x", 1.0f), 1);
    EXPECT_EQ(db.SectionCount, 0);
    // Adding must not create the database it fails to find.
    EXPECT_FALSE(std::filesystem::exists(missing));
}

TEST(ZqKespSections, ListTotalsAddThePanelsInUseOnly)
{
    const std::vector<std::int16_t> counts{3, 0, 4, 9};
    // The second argument is the number of panels in use: 3 + 0 + 4 = 7, and the 9 of the fourth
    // panel is left out.
    EXPECT_EQ(totalKespListEntries(counts, 3), 7);
    EXPECT_EQ(totalKespListEntries(counts, 0), 0);
    EXPECT_EQ(totalKespListEntries(counts, 40), 16); // never beyond the array
}

TEST(ZqKespSections, StiffenersAreSummedOverEachPanelsGroups)
{
    // Panel 1: groups 1-2; panel 2: none; panel 3: groups 4-5; panel 4 unused.
    const std::vector<std::int16_t> first{1, 3, 4, 1};
    // Group numbers start at 1, so panel 3 with first group 4 and count 2 takes the last two
    // entries, 2 and 3. The 100 of group 3 belongs to no panel and would show up at once in a
    // wrong total.
    const std::vector<std::int16_t> count{2, 0, 2, 5};
    const std::vector<std::int16_t> stiffeners{5, 7, 100, 2, 3};
    EXPECT_EQ(totalKespStiffeners(3, first, count, stiffeners), 5 + 7 + 2 + 3);
    // Groups that run past the list add nothing more.
    const std::vector<std::int16_t> lastFirst{4};
    const std::vector<std::int16_t> lastCount{5};
    EXPECT_EQ(totalKespStiffeners(1, lastFirst, lastCount, stiffeners), 2 + 3);
}

TEST(ZqKespSections, UnstoredCountsAreTheIdentifiersAboveZero)
{
    // The count doesn't stop at the first zero: the 7 behind it is counted too. Negative
    // identifiers are left out like zeros.
    EXPECT_EQ(countKespIdentifiers(std::vector<std::int16_t>{3, 0, 7, 0, 0}), 2);
    EXPECT_EQ(countKespIdentifiers(std::vector<std::int16_t>{-1, 0, 2}), 1);
    EXPECT_EQ(countKespIdentifiers(std::vector<std::int16_t>(10, 0)), 0);
}
