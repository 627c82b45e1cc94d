/*
 * Tests how tables are kept in a database of 128-byte records: a block is cut into records, the
 * records are chained through db.next, and a directory gives each table's first entry.
 * transferKespTable both writes and reads; its descriptor gives the lengths of the block's arrays,
 * and position carries the place in the chain from one call to a following Continue call. Several
 * tests check the raw file bytes as well as the round trip, so they pin down the file layout
 * itself. Others check that erased entries return to the free list and that refused transfers
 * leave the file or the caller's arrays unchanged.
 */
#include "ZqKespTables.h"

#include "KespTestSupport.h"
#include "ScratchDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

using namespace ZqKesp32;

namespace
{
struct KespTablesFixture : KespDatabaseFixture
{

    // Follows db.next up to the 0 that ends a chain. The limit of 100 stops the walk if a broken
    // chain loops.
    std::vector<int> listFrom(int entry) const
    {
        std::vector<int> entries;
        for (; entry != 0 && entries.size() < 100; entry = db.next[entry])
            entries.push_back(entry);
        return entries;
    }
};

// Takes slot numbers counted from 1, while the array counts from 0. Slot 2 is the length of V1 and
// 9 that of W1; 5 and 6 are the rows and columns of M1, 14 and 15 those of N2, and 16 is the
// number of characters. Slots not named stay 0.
KespBlockDescriptor kespDescriptor(std::initializer_list<std::pair<int, int>> entries)
{
    KespBlockDescriptor d{};
    for (const auto& [number, value] : entries)
        d[number - 1] = static_cast<std::int16_t>(value);
    return d;
}
} // namespace

TEST(ZqKespTables, BlocksAreCutIntoRecordsWithoutSplittingValues)
{
    struct Case
    {
        int values, halfwords, bytes;
        std::vector<KespRecordCut> cuts;
    };
    // Values of 4 bytes go first, then halfwords, then bytes, and what does not fit opens the next
    // record. With 38 values and 60 halfwords, 32 values fill the first record, 6 values and 52
    // halfwords make 24 + 104 = 128 bytes, and 8 halfwords are left. firstByte counts from 1, so
    // after 96 bytes the next cut starts at 97.
    const Case cases[] = {
        {10, 0, 0, {{10, 0, 1, 0}}},                                // 40 bytes in one record
        {38, 60, 0, {{32, 0, 1, 0}, {6, 52, 1, 0}, {0, 8, 1, 0}}}, // 128-byte middle record
        {32, 0, 0, {{32, 0, 1, 0}, {0, 0, 1, 0}}},                  // exact fill, then an empty entry
        {8, 0, 200, {{8, 0, 1, 96}, {0, 0, 97, 104}}},
        {8, 100, 10, {{8, 48, 1, 0}, {0, 52, 1, 10}}},
        {8, 176, 0, {{8, 48, 1, 0}, {0, 64, 1, 0}, {0, 64, 1, 0}, {0, 0, 1, 0}}},
    };
    for (const Case& c : cases)
    {
        const auto cuts = cutKespBlock(c.values, c.halfwords, c.bytes);
        ASSERT_EQ(cuts.size(), c.cuts.size()) << c.values << " " << c.halfwords << " " << c.bytes;
        for (std::size_t i = 0; i < cuts.size(); ++i)
        {
            EXPECT_EQ(cuts[i].values, c.cuts[i].values) << i;
            EXPECT_EQ(cuts[i].halfwords, c.cuts[i].halfwords) << i;
            EXPECT_EQ(cuts[i].firstByte, c.cuts[i].firstByte) << i;
            EXPECT_EQ(cuts[i].bytes, c.cuts[i].bytes) << i;
            EXPECT_LE(4 * cuts[i].values + 2 * cuts[i].halfwords + cuts[i].bytes, 128);
        }
    }
}

TEST_F(KespTablesFixture, ThreeRecordBlockIsStoredAndReadBackExactly)
{
    std::vector<std::uint32_t> v1(30);
    std::iota(v1.begin(), v1.end(), 1000u);
    std::vector<std::int16_t> w1(60);
    std::iota(w1.begin(), w1.end(), -30);
    KespBlock block;
    block.V1 = v1;
    block.W1 = w1;
    // The descriptor's 16 halfwords are stored ahead of the data and take the room of 8 values.
    // The block is therefore cut as 38 values and 60 halfwords, the three-record case of the test
    // above.
    auto descriptor = kespDescriptor({{2, 30}, {9, 60}});
    int position = 0;
    ASSERT_EQ(transferKespTable(db, 7, KespTableMode::WriteLastAndSave, KespTableOperation::NewTable, position, descriptor, block), 0);
    EXPECT_EQ(position, 3);
    // Three entries taken from 16 leave 13, and the mark is the first entry above those in use.
    EXPECT_EQ(db.header.FreeCount, 13);
    EXPECT_EQ(db.header.HighWaterMark, 4);
    EXPECT_EQ(db.freeHeadEntry(), 4);

    const std::string bytes = ScratchDir::read(path);
    // Record 10 holds the directory: the table number, then its first entry.
    EXPECT_EQ(kespFileHalfword(bytes, 10, 1), 7);
    EXPECT_EQ(kespFileHalfword(bytes, 10, 2), 1);
    EXPECT_EQ(kespFileHalfword(bytes, 450, 2), 30); // D2 opens the first record
    // The first record has room for 32 - 8 = 24 values, so it ends with V1(24) = 1023. Just the
    // low halfword is compared, which comes first in the file.
    EXPECT_EQ(kespFileHalfword(bytes, 451, 1), 1024);  // V1(25) leads record 2
    EXPECT_EQ(kespFileHalfword(bytes, 451, 13), -30);  // then W1(1)
    // Six values take halfwords 1 to 12 of record 2 and W1(1) to W1(52) the other 52, so W1(53) =
    // -30 + 52 = 22 starts the next.
    EXPECT_EQ(kespFileHalfword(bytes, 452, 1), 22);    // W1(53) leads record 3

    KespDatabase reader;
    ASSERT_EQ(loadKespDatabase(reader, path), 0);
    std::vector<std::uint32_t> v1In(40, 7u);
    std::vector<std::int16_t> w1In(60);
    KespBlock in;
    in.V1 = v1In;
    in.W1 = w1In;
    KespBlockDescriptor read{};
    int at = 0;
    ASSERT_EQ(transferKespTable(reader, 7, KespTableMode::Read, KespTableOperation::NewTable, at, read, in), 0);
    EXPECT_EQ(read, descriptor);
    EXPECT_EQ(at, 3);
    EXPECT_TRUE(std::equal(v1.begin(), v1.end(), v1In.begin()));
    EXPECT_EQ(v1In[30], 7u); // beyond the stored length: untouched
    EXPECT_EQ(w1In, w1);
    EXPECT_EQ(in.characters, std::string(1200, ' '));
}

TEST_F(KespTablesFixture, MatricesTravelRowByRowFromColumnMajorArrays)
{
    // M1 is 2 × 3 inside arrays declared with 4 rows; N2 is 3 × 2 with 3.
    std::vector<std::uint32_t> m1(12, 0);
    std::vector<std::int16_t> n2(6);
    // Element (i, j) lies at i + 4 × j because the array is declared with 4 rows; rows 3 and 4 are
    // not part of the block and stay 0. The digits give row and column, so 23 is row 2, column 3.
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 3; ++j)
            m1[i + 4 * j] = static_cast<std::uint32_t>(10 * (i + 1) + (j + 1));
    std::iota(n2.begin(), n2.end(), 1);
    KespBlock block;
    block.M1 = m1;
    block.M1Rows = 4;
    block.N2 = n2;
    block.N2Rows = 3;
    block.characters = "HOLD";
    auto descriptor = kespDescriptor({{5, 2}, {6, 3}, {14, 3}, {15, 2}, {16, 6}});
    int position = 0;
    ASSERT_EQ(transferKespTable(db, 3, KespTableMode::WriteLastAndSave, KespTableOperation::NewTable, position, descriptor, block), 0);
    const std::string bytes = ScratchDir::read(path);
    // Halfwords 1 to 16 are the descriptor, so the values start at 17 and take two halfwords each.
    const int valuesInOrder[] = {11, 12, 13, 21, 22, 23};
    for (int k = 0; k < 6; ++k)
        EXPECT_EQ(kespFileHalfword(bytes, 450, 17 + 2 * k), valuesInOrder[k]);
    // n2 holds 1 2 3 in its first column and 4 5 6 in its second; taken by rows that is 1 4, 2 5,
    // 3 6.
    const int halfwordsInOrder[] = {1, 4, 2, 5, 3, 6};
    for (int k = 0; k < 6; ++k)
        EXPECT_EQ(kespFileHalfword(bytes, 450, 29 + k), halfwordsInOrder[k]);
    // Descriptor, values and halfwords take 32 + 24 + 12 = 68 bytes before the characters.
    EXPECT_EQ(bytes.substr(449 * 128 + 68, 6), "HOLD  "); // short buffers pad with blanks

    std::vector<std::uint32_t> m1In(12, 0);
    std::vector<std::int16_t> n2In(6, 0);
    KespBlock in;
    in.M1 = m1In;
    in.M1Rows = 4;
    in.N2 = n2In;
    in.N2Rows = 3;
    KespBlockDescriptor read{};
    int at = 0;
    ASSERT_EQ(transferKespTable(db, 3, KespTableMode::Read, KespTableOperation::NewTable, at, read, in), 0);
    EXPECT_EQ(m1In, m1);
    EXPECT_EQ(n2In, n2);
    EXPECT_EQ(in.characters.substr(0, 7), "HOLD   ");
}

TEST_F(KespTablesFixture, ExactlyFullBlockTakesAnEmptyEntryAndTheNextBlockFollowsIt)
{
    std::vector<std::uint32_t> first(24, 5u), second(2, 9u);
    KespBlock a, b;
    a.V1 = first;
    b.V1 = second;
    // 24 values and the descriptor fill 128 bytes exactly, so the chain goes on to an entry
    // without data.
    auto da = kespDescriptor({{2, 24}});
    auto dbDesc = kespDescriptor({{2, 2}});
    int position = 0;
    ASSERT_EQ(transferKespTable(db, 20, KespTableMode::WriteMore, KespTableOperation::NewTable, position, da, a), 0);
    EXPECT_EQ(position, 2);
    // Only the filled record is taken off the 16; position counts the empty entry too.
    EXPECT_EQ(db.header.FreeCount, 15);
    ASSERT_EQ(transferKespTable(db, 20, KespTableMode::WriteLastAndSave, KespTableOperation::Continue, position, dbDesc, b), 0);
    EXPECT_EQ(position, 3);
    EXPECT_EQ(db.header.FreeCount, 14);
    EXPECT_EQ(listFrom(1), (std::vector<int>{1, 2, 3}));

    std::vector<std::uint32_t> in(24, 0);
    KespBlock r;
    r.V1 = in;
    KespBlockDescriptor read{};
    int at = 0;
    ASSERT_EQ(transferKespTable(db, 20, KespTableMode::Read, KespTableOperation::NewTable, at, read, r), 0);
    EXPECT_EQ(at, 2);
    // Reads on from the position the first call left in at, so that value must be passed back
    // unchanged.
    ASSERT_EQ(transferKespTable(db, 20, KespTableMode::Read, KespTableOperation::Continue, at, read, r), 0);
    EXPECT_EQ(read, dbDesc);
    EXPECT_EQ(in[0], 9u);
    // The second block has two values, so the rest of the first one remains in the array.
    EXPECT_EQ(in[2], 5u);
}

TEST_F(KespTablesFixture, ErasingReturnsRecordsInOrderAndLowersTheHighWaterMark)
{
    std::vector<std::uint32_t> values(40, 1u);
    KespBlock block;
    block.V1 = values;
    // 40 values and the room of 8 for the descriptor make 192 bytes, two records. The tables
    // therefore take entries 1, 2 and 3, 4.
    auto twoRecords = kespDescriptor({{2, 40}});
    int position = 0;
    ASSERT_EQ(transferKespTable(db, 1, KespTableMode::WriteLastAndSave, KespTableOperation::NewTable, position, twoRecords, block), 0);
    // position still holds the end of the first table; NewTable starts a separate chain all the
    // same.
    ASSERT_EQ(transferKespTable(db, 2, KespTableMode::WriteLastAndSave, KespTableOperation::NewTable, position, twoRecords, block), 0);
    EXPECT_EQ(db.header.HighWaterMark, 5);
    EXPECT_EQ(db.header.FreeCount, 12);

    // Erasing the first table merges 1, 2 in front of the free list 5, 6 …
    eraseKespTable(db, 1, 0);
    EXPECT_EQ(selectKespTable(db, 1), 0);
    // The result is the directory slot counted from 1, or 0 for an absent table. Table 2 has moved
    // up into the first slot.
    EXPECT_EQ(selectKespTable(db, 2), 1);
    EXPECT_EQ(db.freeHeadEntry(), 1);
    EXPECT_EQ(listFrom(1).size(), 2u + 11u);
    EXPECT_EQ(listFrom(1)[2], 5);
    // Entries 3 and 4 are still in use, so the mark cannot drop yet.
    EXPECT_EQ(db.header.HighWaterMark, 5);
    EXPECT_EQ(db.header.FreeCount, 14);

    // … and erasing the second fills the gap and lowers the mark to 1.
    eraseKespTable(db, 2, 0);
    EXPECT_EQ(db.header.TableCount, 0);
    EXPECT_EQ(db.directory[0].Table, 0);
    EXPECT_EQ(db.header.HighWaterMark, 1);
    const auto free = listFrom(db.freeHeadEntry());
    ASSERT_EQ(free.size(), 15u);
    EXPECT_TRUE(std::is_sorted(free.begin(), free.end()));
}

TEST_F(KespTablesFixture, RewritingATableMovesItToTheEndOfTheDirectory)
{
    std::vector<std::uint32_t> values(2, 3u);
    KespBlock block;
    block.V1 = values;
    auto small = kespDescriptor({{2, 2}});
    int position = 0;
    // The third pass replaces a table that exists: its old record is released and its directory
    // slot closed before it is added again.
    for (int table : {1001, 1002, 1001})
        ASSERT_EQ(transferKespTable(db, table, KespTableMode::WriteLastAndSave, KespTableOperation::NewTable, position, small, block), 0);
    EXPECT_EQ(db.header.TableCount, 2);
    EXPECT_EQ(db.directory[0].Table, 1002);
    EXPECT_EQ(db.directory[1].Table, 1001);
    EXPECT_EQ(db.directory[1].FirstEntry, 1); // the old table's record was free again
    EXPECT_EQ(db.header.FreeCount, 14);

    // A second load shows that the new order was saved and not just held in memory.
    KespDatabase reloaded;
    ASSERT_EQ(loadKespDatabase(reloaded, path), 0);
    EXPECT_EQ(selectKespTable(reloaded, 1001), 2);
}

TEST_F(KespTablesFixture, ReadingAnAbsentTableLeavesTheArraysAlone)
{
    std::vector<std::uint32_t> values(3, 42u);
    KespBlock block;
    block.V1 = values;
    // Preset, like position, so that any write would show. An absent table gives 0 just as a
    // successful read does, so a caller that must tell them apart needs selectKespTable.
    KespBlockDescriptor read = kespDescriptor({{2, 7}});
    int position = 5;
    EXPECT_EQ(transferKespTable(db, 1001, KespTableMode::Read, KespTableOperation::NewTable, position, read, block), 0);
    EXPECT_EQ(values, (std::vector<std::uint32_t>(3, 42u)));
    EXPECT_EQ(read[1], 7);
    EXPECT_EQ(position, 5);
    EXPECT_TRUE(db.messages.empty());
}

TEST_F(KespTablesFixture, AFailedWriteLeavesTheFileAsItWas)
{
    const std::string before = ScratchDir::read(path);
    // 16 data records hold 15 usable entries: a 20-record block cannot fit.
    std::vector<std::uint32_t> values(20 * 32, 1u);
    KespBlock block;
    block.V1 = values;
    // 632 values and 8 for the descriptor make 20 full records. The array holds 640 values, so it
    // is the lack of free records that causes the refusal, not the array's size.
    auto tooBig = kespDescriptor({{2, 20 * 32 - 8}});
    int position = 0;
    EXPECT_EQ(transferKespTable(db, 9, KespTableMode::WriteLastAndSave, KespTableOperation::NewTable, position, tooBig, block), 1);
    EXPECT_EQ(ScratchDir::read(path), before);
    EXPECT_EQ(db.image.size(), before.size()); // nothing written past the data records
}

TEST_F(KespTablesFixture, StoredShapesLargerThanTheArraysAreRefused)
{
    std::vector<std::uint32_t> values(10, 1u);
    KespBlock block;
    block.V1 = values;
    auto ten = kespDescriptor({{2, 10}});
    int position = 0;
    ASSERT_EQ(transferKespTable(db, 4, KespTableMode::WriteLastAndSave, KespTableOperation::NewTable, position, ten, block), 0);

    // Room for 4 values where 10 are stored. The zeros expected below show that not even the part
    // that would fit is copied.
    std::vector<std::uint32_t> small(4, 0u);
    KespBlock in;
    in.V1 = small;
    KespBlockDescriptor read{};
    int at = 0;
    EXPECT_EQ(transferKespTable(db, 4, KespTableMode::Read, KespTableOperation::NewTable, at, read, in), 1);
    EXPECT_EQ(small, (std::vector<std::uint32_t>(4, 0u)));

    KespDatabase writer;
    ASSERT_EQ(loadKespDatabase(writer, path), 0);
    // Writing is held to the same rule: the descriptor announces 10 values and the array has 4.
    EXPECT_EQ(transferKespTable(writer, 5, KespTableMode::WriteLastAndSave, KespTableOperation::NewTable, position, ten, in), 1);
}

TEST(ZqKespTables, NothingIsTransferredWithoutALoadedDatabase)
{
    KespDatabase db;
    std::vector<std::uint32_t> values(2, 1u);
    KespBlock block;
    block.V1 = values;
    KespBlockDescriptor descriptor{};
    // Descriptor and array agree, which leaves the unloaded database as the reason for the
    // refusal.
    descriptor[1] = 2;
    int position = 0;
    EXPECT_EQ(transferKespTable(db, 1, KespTableMode::WriteLastAndSave, KespTableOperation::NewTable, position, descriptor, block), 1);
    ASSERT_EQ(db.messages.size(), 1u);
    EXPECT_EQ(db.messages[0].substr(0, 26), "OPENDAF hFile =   -1 open ");
    EXPECT_TRUE(db.image.empty());
}
