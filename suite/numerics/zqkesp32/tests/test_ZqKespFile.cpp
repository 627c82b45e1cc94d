/*
 * Tests how a database file is created, loaded, saved and extended, down to the position of single
 * halfwords. Records are 128 bytes long and numbered from 1, so record r starts at byte (r - 1) *
 * 128. The tests show the directory starting at record 10, the free chain at record 340 and the
 * data at record 450. Most of them change the header in memory, save it or extend the file, and
 * then load it into a second KespDatabase, so that the result is known to come from the file. The
 * rest check that refused paths and damaged files are left as they were.
 */
#include "ZqKespFile.h"

#include "KespTestSupport.h"
#include "ScratchDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sys/stat.h>

using namespace ZqKesp32;

TEST(ZqKespFile, NewDatabaseHasItsSizeHeaderAndOneChainRecord)
{
    ScratchDir dir;
    const std::string path = (dir / "new.kes").string();
    KespDatabase db;
    ASSERT_EQ(createKespDatabase(db, path), 0);
    const std::string bytes = ScratchDir::read(path);
    // That is 466 records of 128 bytes: the last data record is 465, and one more follows it.
    ASSERT_EQ(bytes.size(), 59648u);
    // The header's halfwords in file order, beginning with first data record 450, data-record
    // count 16 and last data record 465, where 450 + 16 - 1 = 465.
    const int expected[33] = {450, 16, 465, 128, 320, 15, 141, 6850, 6401, 0, 0, 0, 0, 0, 0, 0, 450,
                              450, 0,   0,  16,  0,   1,  0,   0,    0,    0, 0, 0, 0, 0, 0, 1};
    for (int i = 0; i < 33; ++i)
        EXPECT_EQ(kespFileHalfword(bytes, 1, i + 1), expected[i]) << "halfword " << i + 1;
    // The first chain record links entries 1 to 64 in order; the second
    // is not written.
    for (int k = 1; k <= 64; ++k)
        EXPECT_EQ(kespFileHalfword(bytes, 340, k), k + 1);
    // Halfwords are counted from 1, so these two look at the start of the second chain record and
    // of the first directory record.
    EXPECT_EQ(kespFileHalfword(bytes, 341, 1), 0);
    EXPECT_EQ(kespFileHalfword(bytes, 10, 1), 0);
}

TEST(ZqKespFile, LoadRestoresTheHeaderAndTheWholeChain)
{
    ScratchDir dir;
    const std::string path = (dir / "db.kes").string();
    KespDatabase created;
    ASSERT_EQ(createKespDatabase(created, path), 0);
    KespDatabase db;
    ASSERT_EQ(loadKespDatabase(db, path), 0);
    EXPECT_EQ(db.header.FreeHead, 450);
    EXPECT_EQ(db.header.FreeCount, 16);
    EXPECT_EQ(db.header.HighWaterMark, 1);
    EXPECT_EQ(db.header.ChainExtent, 1);
    EXPECT_EQ(db.header.Flag, 1);
    // The file links entry 15 to 16, but the loaded chain ends there: with 16 data records, entry
    // 15 is the last one that can be used.
    EXPECT_EQ(db.next[1], 2);
    EXPECT_EQ(db.next[14], 15);
    EXPECT_EQ(db.next[15], 0); // the last usable entry is data-record count - 1
    EXPECT_EQ(db.freeHeadEntry(), 1);
}

TEST(ZqKespFile, OneExtensionAdds141RecordsEndingInBlanks)
{
    ScratchDir dir;
    const std::string path = (dir / "db.kes").string();
    KespDatabase db;
    ASSERT_EQ(createKespDatabase(db, path), 0);
    ASSERT_EQ(extendKespDatabase(db, path), 0);
    const std::string bytes = ScratchDir::read(path);
    // The last data record moves from 465 to 465 + 141 = 606, and one blank record again follows
    // it. The counts grow from 16 to 157, and the end of the chain moves from entry 15 to 156.
    ASSERT_EQ(bytes.size(), 607u * 128u);
    EXPECT_EQ(bytes.substr(606 * 128), std::string(128, ' '));
    KespDatabase loaded;
    ASSERT_EQ(loadKespDatabase(loaded, path), 0);
    EXPECT_EQ(loaded.header.DataRecordCount, 157);
    EXPECT_EQ(loaded.header.LastDataRecord, 606);
    EXPECT_EQ(loaded.header.FreeCount, 157);
    EXPECT_EQ(loaded.next[155], 156);
    EXPECT_EQ(loaded.next[156], 0);
    // With 157 free records there is room: a second call adds nothing.
    ASSERT_EQ(extendKespDatabase(db, path), 0);
    EXPECT_EQ(ScratchDir::read(path).size(), 607u * 128u);
}

TEST(ZqKespFile, ExtensionReportsANearlyFullDatabase)
{
    ScratchDir dir;
    const std::string path = (dir / "db.kes").string();
    KespDatabase db;
    ASSERT_EQ(createKespDatabase(db, path), 0);
    // After the extension 7 of 157 records are free, below 5 % (7.85).
    db.header.FreeCount = -134;
    ASSERT_EQ(saveKespDatabase(db), 0);
    // KespNearlyFull is a status of its own: the extension has been made, and one more record
    // still fits, as the last check shows.
    EXPECT_EQ(extendKespDatabase(db, path), KespNearlyFull);
    EXPECT_EQ(db.header.FreeCount, 7);
    EXPECT_EQ(checkKespDatabaseFull(db, 1), 0);
}

TEST(ZqKespFile, OldFormatFileIsReadButNeverGrows)
{
    ScratchDir dir;
    const std::string path = (dir / "old.kes").string();
    KespDatabase db;
    ASSERT_EQ(createKespDatabase(db, path), 0);
    // A zero format marker is what makes the file an old one. The other three fields are cleared
    // to show that loading fills them in.
    db.header.FormatMarker = 0;
    db.header.ExtensionStep = 0;
    db.header.HighestRecordNumber = 0;
    db.header.ChainCapacityPlusOne = 0;
    db.header.FreeCount = 3;
    ASSERT_EQ(saveKespDatabase(db), 0);

    KespDatabase loaded;
    ASSERT_EQ(loadKespDatabase(loaded, path), 0);
    EXPECT_EQ(loaded.header.FormatMarker, 15);
    EXPECT_EQ(loaded.header.ExtensionStep, 141);
    EXPECT_EQ(loaded.header.HighestRecordNumber, 465);
    EXPECT_EQ(loaded.header.ChainCapacityPlusOne, 16);

    // Only three records are free, fewer than the 16 at which a new database is extended, yet the
    // call succeeds and the file keeps its 466 records.
    EXPECT_EQ(extendKespDatabase(loaded, path), 0);
    const std::string bytes = ScratchDir::read(path);
    ASSERT_EQ(bytes.size(), 466u * 128u);
    EXPECT_EQ(bytes.substr(465 * 128), std::string(128, ' '));
    EXPECT_EQ(kespFileHalfword(bytes, 1, 3), 465);
}

TEST(ZqKespFile, LoadReadsOnlyTheDirectoryAndChainRecordsItNeeds)
{
    ScratchDir dir;
    const std::string path = (dir / "db.kes").string();
    KespDatabase db;
    ASSERT_EQ(createKespDatabase(db, path), 0);
    // Both numbers are one more than a record holds: a directory record has 32 entries of two
    // halfwords, a chain record 64 entries. Entry 33 therefore needs record 11, and chain entry 65
    // needs record 341.
    db.header.TableCount = 33;
    db.header.HighWaterMark = 65;
    for (int i = 0; i < 33; ++i)
        db.directory[i] = {static_cast<std::int16_t>(100 + i), static_cast<std::int16_t>(i + 1)};
    ASSERT_EQ(saveKespDatabase(db), 0);
    // Cut the file right after chain record 341: a load that reached for
    // record 12 or 342 would fail on the short read.
    std::string bytes = ScratchDir::read(path);
    // Entry 33 opens record 11, and its table number is 100 + 32 = 132.
    ASSERT_EQ(kespFileHalfword(bytes, 11, 1), 132);
    bytes.resize(341 * 128);
    for (int r = 12; r <= 19; ++r)
        bytes.replace((r - 1) * 128, 128, std::string(128, '\x7f'));
    {
        // The inner block closes the stream, so the bytes are in the file before it is loaded.
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << bytes;
    }
    KespDatabase loaded;
    ASSERT_EQ(loadKespDatabase(loaded, path), 0);
    EXPECT_EQ(loaded.directory[32].Table, 132);
    EXPECT_EQ(loaded.directory[33].Table, 0);
    // Entries 65 and 128 are the first and the last of chain record 341.
    EXPECT_EQ(loaded.next[65], 66);
    EXPECT_EQ(loaded.next[128], 129);
}

TEST(ZqKespFile, RefusedPathsLeaveFilesAlone)
{
    ScratchDir dir;
    // A path one character over the limit whose first 127 characters name
    // an existing database: it is refused, not cut and truncated. The
    // folder and file names fill the 127 characters whatever the length of
    // the scratch folder's own path.
    const std::string keep = (dir / "keep.kes").string();
    KespDatabase db;
    ASSERT_EQ(createKespDatabase(db, keep), 0);
    ASSERT_EQ(extendKespDatabase(db, keep), 0);
    const std::string prefix = (dir / "").string();
    // At least one character of folder name, its "/" and one of file name.
    if (prefix.size() + 3 > 127)
        GTEST_SKIP() << "the scratch folder " << prefix << " alone is " << prefix.size()
                     << " characters long: no path of 127 characters can be made inside it";
    // The 2 leaves room for the "/" and one character of file name. With a prefix of 30 characters
    // the folder name gets 95 and the file name 1; with 20 they get 100 and 6.
    const std::size_t folderLength = std::min<std::size_t>(100, 127 - prefix.size() - 2);
    const std::string longDir = prefix + std::string(folderLength, 'd') + "/";
    std::filesystem::create_directories(longDir);
    const std::string target = longDir + std::string(127 - longDir.size(), 'x');
    ASSERT_EQ(target.size(), 127u);
    { std::ofstream(target) << "precious"; }
    const std::string tooLong = target + "y";
    EXPECT_EQ(createKespDatabase(db, tooLong), 1);
    ASSERT_FALSE(db.messages.empty());
    // Only the first character of the path is compared after the fixed text of 18 characters.
    EXPECT_EQ(db.messages[0].substr(0, 19), "hFile =   -1 cree " + std::string(1, tooLong[0]));
    EXPECT_EQ(ScratchDir::read(target), "precious");
    EXPECT_FALSE(std::filesystem::exists(tooLong));
    EXPECT_EQ(loadKespDatabase(db, tooLong), 1);
    // The object last worked on keep.kes, so the failed calls must not touch that file either.
    EXPECT_EQ(ScratchDir::read(keep).size(), 607u * 128u);
}

TEST(ZqKespFile, FoldersAndPipesAreRefusedAtOnce)
{
    ScratchDir dir;
    const std::string keep = (dir / "keep.kes").string();
    KespDatabase db;
    ASSERT_EQ(createKespDatabase(db, keep), 0);
    ASSERT_EQ(extendKespDatabase(db, keep), 0);
    // A folder and a named pipe are refused at once, never waited on.
    const std::string pipe = (dir / "pipe.kes").string();
    // Opening a pipe normally waits for a partner at the other end. If the check for regular files
    // were lost, this test would hang instead of failing.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    for (const std::string& path : {dir.path().string(), pipe})
    {
        EXPECT_EQ(createKespDatabase(db, path), 1) << path;
        EXPECT_EQ(loadKespDatabase(db, path), 1) << path;
        // The failed create has just left its own message, so finding this text first shows that
        // loading starts a new list.
        EXPECT_EQ(db.messages.at(0).substr(0, 26), "OPENDAF hFile =   -1 open ");
        EXPECT_EQ(extendKespDatabase(db, path), 1) << path;
    }
    EXPECT_EQ(loadKespDatabase(db, (dir / "missing.kes").string()), 1);
    EXPECT_EQ(ScratchDir::read(keep).size(), 607u * 128u);
}

TEST(ZqKespFile, ShortOrDamagedFilesAreRefused)
{
    ScratchDir dir;
    const std::string path = (dir / "bad.kes").string();
    struct Case
    {
        std::string bytes;
        const char* message;
    };
    // The bytes are stored low byte first: c2 01 is 450 and 20 7f is 32544. The record is
    // complete, so here the count is what must be refused, not the length.
    std::string hugeCount(128, '\0');
    // First data record 450, data-record count 0x7f20: far beyond the chain.
    hugeCount[0] = '\xc2';
    hugeCount[1] = '\x01';
    hugeCount[2] = '\x20';
    hugeCount[3] = '\x7f';
    const Case cases[] = {{"", "RKespRec 2"}, {std::string(40, '\0'), "RKespRec 2"}, {hugeCount, "RKespRec 2"}};
    for (const Case& c : cases)
    {
        {
            std::ofstream out(path, std::ios::binary | std::ios::trunc);
            out << c.bytes;
        }
        KespDatabase db;
        EXPECT_EQ(loadKespDatabase(db, path), 1) << c.bytes.size();
        ASSERT_FALSE(db.messages.empty());
        EXPECT_EQ(db.messages[0], c.message);
        // A failed load must not repair, extend or empty the file.
        EXPECT_EQ(ScratchDir::read(path), c.bytes);
    }
}

TEST(ZqKespFile, RecordPartsFollowOneAnotherAndKeepTheRest)
{
    KespDatabase db;
    // Three records filled with 'z' make each byte that the write leaves alone visible.
    db.image.assign(3 * 128, 'z');
    KespRecordBuffer out;
    out.values[0] = 0x04030201u;
    out.halfwords[0] = -2;
    out.bytes.replace(0, 2, "AB");
    out.valueCount = 1;
    out.halfwordCount = 1;
    out.byteCount = 2;
    ASSERT_EQ(writeKespRecord(db, 2, out), 0);
    // Value, halfword and characters take 4 + 2 + 2 = 8 bytes, low byte first, and the ninth byte
    // keeps its 'z'. The literal is split because "\xffAB" would be read as one long hex escape.
    EXPECT_EQ(db.image.substr(128, 9), std::string("\x01\x02\x03\x04\xfe\xff" "ABz", 9));
    // Writing sets the counts back to zero, so a buffer must have them set again before its next
    // use.
    EXPECT_EQ(out.valueCount + out.halfwordCount + out.byteCount, 0);

    KespRecordBuffer in;
    in.valueCount = 1;
    in.halfwordCount = 1;
    in.byteCount = 3;
    ASSERT_EQ(readKespRecord(db, 2, in), 0);
    EXPECT_EQ(in.values[0], 0x04030201u);
    EXPECT_EQ(in.halfwords[0], -2);
    // Three characters were asked for, so the third is the untouched 'z' and the fourth is still
    // the buffer's blank.
    EXPECT_EQ(in.bytes.substr(0, 4), "ABz ");

    in.byteCount = 1;
    // The image ends with record 3, so record 4 can't be read.
    EXPECT_EQ(readKespRecord(db, 4, in), 1);
    EXPECT_EQ(db.messages.back(), "RKespRec 3");
}
