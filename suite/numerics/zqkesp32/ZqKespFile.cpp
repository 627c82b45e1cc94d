/*
 * Holds a section database as one byte image and moves its header, directory and chain between
 * that image and the typed fields of KespDatabase. Loading reads the whole file, checks the header
 * and only then fills the arrays from their records; saving writes them back into the image and
 * replaces the file from it. Extending is a load, a change to counts and links, and a save. The
 * steps share db.error, which stays set after a failure until clearDatabase resets it, so a later
 * save leaves the file alone.
 */
#include "ZqKespFile.h"

#include "SafeFile.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>

namespace ZqKesp32
{
namespace
{
// Drops trailing blanks only, so leading and inner ones stay part of the name. A path of nothing
// but blanks becomes empty, which kespPathAccepted then refuses.
std::string kespTrimmedPath(const std::string& path)
{
    const auto last = path.find_last_not_of(' ');
    return last == std::string::npos ? std::string() : path.substr(0, last + 1);
}

// The path as the messages show it: a 128-character blank-padded field.
std::string kespPathField(const std::string& path)
{
    std::string field = path.substr(0, 128);
    field.resize(128, ' ');
    return field;
}

std::string kespHandleText(int handle)
{
    char text[16];
    std::snprintf(text, sizeof text, "%4d", handle);
    return text;
}

void kespFail(KespDatabase& db, const std::string& message)
{
    db.messages.push_back(message);
    db.error = 1;
}

// A path the file layer accepts: not empty and short enough to be stored
// whole (a longer one used to be cut, which could reach another file).
bool kespPathAccepted(const std::string& path)
{
    return !path.empty() && static_cast<int>(path.size()) <= KespMaxPathLength;
}

// Low byte first, whatever the byte order of the machine: 450 is 0x01C2 and is stored as C2 01.
// The image must already reach at + 1, which writeKespRecord arranges by resizing.
void kespPutHalfword(std::string& image, std::size_t at, std::int16_t value)
{
    const auto bits = static_cast<std::uint16_t>(value);
    image[at] = static_cast<char>(bits & 0xff);
    image[at + 1] = static_cast<char>(bits >> 8);
}

std::int16_t kespGetHalfword(const std::string& image, std::size_t at)
{
    const auto low = static_cast<unsigned char>(image[at]);
    const auto high = static_cast<unsigned char>(image[at + 1]);
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(low | (high << 8)));
}

void kespPutValue(std::string& image, std::size_t at, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        image[at + i] = static_cast<char>((value >> (8 * i)) & 0xff);
}

std::uint32_t kespGetValue(const std::string& image, std::size_t at)
{
    std::uint32_t value = 0;
    for (int i = 0; i < 4; ++i)
        value |= static_cast<std::uint32_t>(static_cast<unsigned char>(image[at + i])) << (8 * i);
    return value;
}

// Header values read from an outside file must keep the directory and the
// chain inside their arrays.
bool kespHeaderUsable(const KespHeader& h)
{
    // DataRecordCount - 1 is used as an index into next, so it may reach 6400 but not pass it.
    // HighWaterMark names the first unused entry and may therefore be one more, 6401, when the
    // whole chain has been used.
    return h.FirstDataRecord > 0 && h.DataRecordCount >= 1 && h.DataRecordCount - 1 <= KespChainCapacity
        && h.TableCount >= 0 && h.TableCount <= KespDirectoryCapacity && h.HighWaterMark >= 0
        && h.HighWaterMark <= KespChainCapacity + 1;
}

void kespStoreHeader(KespDatabase& db)
{
    KespRecordBuffer buffer;
    const auto words = db.header.toHalfwords();
    std::copy(words.begin(), words.end(), buffer.halfwords.begin());
    buffer.halfwordCount = KespHeader::Halfwords;
    writeKespRecord(db, 1, buffer);
}
} // namespace

std::array<std::int16_t, KespHeader::Halfwords> KespHeader::toHalfwords() const
{
    // Index i holds the halfword numbered i + 1 in the struct's comments. Positions without a
    // field, such as w[9] to w[15], are written as 0, so whatever a loaded file held there is lost
    // at the next save.
    std::array<std::int16_t, Halfwords> w{};
    w[0] = FirstDataRecord;
    w[1] = DataRecordCount;
    w[2] = LastDataRecord;
    w[3] = RecordLength;
    w[4] = DirectoryCapacity;
    w[5] = FormatMarker;
    w[6] = ExtensionStep;
    w[7] = HighestRecordNumber;
    w[8] = ChainCapacityPlusOne;
    w[16] = FreeHead;
    w[17] = CreationFreeHead;
    w[18] = Unused19;
    w[19] = TableCount;
    w[20] = FreeCount;
    w[21] = Unused22;
    w[22] = HighWaterMark;
    w[23] = DirectoryExtent;
    w[24] = ChainExtent;
    w[32] = Flag;
    return w;
}

// Must stay the mirror of toHalfwords: an index changed in one alone would move a field at each
// load and save.
KespHeader KespHeader::fromHalfwords(const std::array<std::int16_t, Halfwords>& w)
{
    KespHeader h;
    h.FirstDataRecord = w[0];
    h.DataRecordCount = w[1];
    h.LastDataRecord = w[2];
    h.RecordLength = w[3];
    h.DirectoryCapacity = w[4];
    h.FormatMarker = w[5];
    h.ExtensionStep = w[6];
    h.HighestRecordNumber = w[7];
    h.ChainCapacityPlusOne = w[8];
    h.FreeHead = w[16];
    h.CreationFreeHead = w[17];
    h.Unused19 = w[18];
    h.TableCount = w[19];
    h.FreeCount = w[20];
    h.Unused22 = w[21];
    h.HighWaterMark = w[22];
    h.DirectoryExtent = w[23];
    h.ChainExtent = w[24];
    h.Flag = w[32];
    return h;
}

// Leaves path, image and messages alone; createKespDatabase and loadKespDatabase deal with those
// themselves.
void clearDatabase(KespDatabase& db)
{
    db.header = KespHeader{};
    db.header.RecordLength = KespRecordLength;
    db.directory.fill(KespDirectoryEntry{});
    db.next.fill(0);
    db.limits = KespPartLimits{};
    db.SectionCount = 0;
    db.SectionNames.fill(std::string(KespSectionNameLength, ' '));
    db.SectionValues.fill(0.0f);
    db.error = 0;
}

std::int16_t writeKespRecord(KespDatabase& db, int record, KespRecordBuffer& buffer)
{
    const std::size_t start = static_cast<std::size_t>(record - 1) * KespRecordLength;
    std::size_t at = start;
    const std::size_t end = at + 4 * buffer.valueCount + 2 * buffer.halfwordCount + buffer.byteCount;
    if (record < 1 || end > start + KespRecordLength)
    {
        kespFail(db, "WKespRec 1");
    }
    else
    {
        // Writing past the end of a file fills the gap with zero bytes.
        if (db.image.size() < end)
            db.image.resize(end, '\0');
        for (int i = 0; i < buffer.valueCount; ++i, at += 4)
            kespPutValue(db.image, at, buffer.values[i]);
        for (int i = 0; i < buffer.halfwordCount; ++i, at += 2)
            kespPutHalfword(db.image, at, buffer.halfwords[i]);
        db.image.replace(at, buffer.byteCount, buffer.bytes, 0, buffer.byteCount);
    }
    // The buffer is emptied after a failure too, so a caller that writes several records must set
    // its counts again before each call.
    buffer.bytes.assign(KespRecordLength, ' ');
    buffer.valueCount = buffer.halfwordCount = buffer.byteCount = 0;
    return db.error;
}

// The counts in buffer say what to read and are 0 again on return. Each group starts where the one
// before it ended: with 2 values and 3 halfwords, the halfwords start at byte 8 of the record.
std::int16_t readKespRecord(KespDatabase& db, int record, KespRecordBuffer& buffer)
{
    buffer.bytes.assign(KespRecordLength, ' ');
    std::size_t at = static_cast<std::size_t>(std::max(record - 1, 0)) * KespRecordLength;
    const auto available = [&](std::size_t size) { return record >= 1 && at + size <= db.image.size(); };
    if (buffer.valueCount > 0)
    {
        if (!available(4 * buffer.valueCount))
            kespFail(db, "RKespRec 1");
        else
            for (int i = 0; i < buffer.valueCount; ++i, at += 4)
                buffer.values[i] = kespGetValue(db.image, at);
    }
    if (buffer.halfwordCount > 0)
    {
        if (!available(2 * buffer.halfwordCount))
            kespFail(db, "RKespRec 2");
        else
            for (int i = 0; i < buffer.halfwordCount; ++i, at += 2)
                buffer.halfwords[i] = kespGetHalfword(db.image, at);
    }
    if (buffer.byteCount > 0)
    {
        if (!available(buffer.byteCount))
            kespFail(db, "RKespRec 3");
        else
            buffer.bytes.replace(0, buffer.byteCount, db.image, at, buffer.byteCount);
    }
    buffer.valueCount = buffer.halfwordCount = buffer.byteCount = 0;
    return db.error;
}

std::int16_t createKespDatabase(KespDatabase& db, const std::string& path)
{
    clearDatabase(db);
    db.messages.clear();
    db.header.Flag = 1;
    db.path = kespTrimmedPath(path);
    KespHeader& h = db.header;
    h.FirstDataRecord = 450;
    h.DataRecordCount = 16;
    h.LastDataRecord = 465;
    h.RecordLength = KespRecordLength;
    h.DirectoryCapacity = KespDirectoryCapacity;
    h.FormatMarker = 15;
    h.ExtensionStep = 141;
    h.HighestRecordNumber = 6850;
    h.ChainCapacityPlusOne = KespChainCapacity + 1;

    std::error_code ignored;
    // A missing file passes this test; only an existing entry that is not a regular file, such as
    // a directory, is refused before anything is written.
    const auto status = std::filesystem::status(db.path, ignored);
    if (!kespPathAccepted(db.path)
        || (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)))
    {
        kespFail(db, "hFile = " + kespHandleText(-1) + " cree " + kespPathField(db.path));
        db.messages.push_back("Sortie");
        return db.error;
    }
    // The file holds the data records and one pre-sizing record after them.
    db.image.assign(static_cast<std::size_t>(h.LastDataRecord + 1) * KespRecordLength, '\0');
    // The links are laid for the full 6400 entries though only 15 are usable now; loadKespDatabase
    // ends the chain at entry 15 when it reads the file again.
    for (int k = 1; k < KespChainCapacity; ++k)
        db.next[k] = static_cast<std::int16_t>(k + 1);
    db.next[KespChainCapacity] = 0;
    h.FreeHead = 450;
    h.CreationFreeHead = 450;
    h.Unused19 = 0;
    h.TableCount = 0;
    h.FreeCount = 16;
    h.HighWaterMark = 1;
    h.Flag = 1;
    if (saveKespDatabase(db) != 0)
        db.messages.push_back("Sortie");
    return db.error;
}

std::int16_t loadKespDatabase(KespDatabase& db, const std::string& path)
{
    clearDatabase(db);
    db.messages.clear();
    db.image.clear();
    db.path = kespTrimmedPath(path);
    if (!kespPathAccepted(db.path) || !SafeFile::readRegularFile(db.path, db.image))
    {
        db.image.clear();
        kespFail(db, "OPENDAF hFile = " + kespHandleText(-1) + " open " + kespPathField(db.path));
        return db.error;
    }
    KespRecordBuffer buffer;
    buffer.halfwordCount = KespHeader::Halfwords;
    if (readKespRecord(db, 1, buffer) != 0)
        return db.error;
    std::array<std::int16_t, KespHeader::Halfwords> words{};
    std::copy_n(buffer.halfwords.begin(), KespHeader::Halfwords, words.begin());
    db.header = KespHeader::fromHalfwords(words);
    KespHeader& h = db.header;
    // This test has to come before the loops below, which take their bounds and array indexes from
    // these header fields.
    if (!kespHeaderUsable(h))
    {
        kespFail(db, "RKespRec 2");
        return db.error;
    }
    // Remembers how much the file holds now, so that a save after tables were removed also
    // rewrites the records they leave: with 40 entries loaded and 20 left, both directory records
    // are written.
    h.DirectoryExtent = h.TableCount;
    h.ChainExtent = h.HighWaterMark;
    for (int j = 0; j < KespDirectoryRecords && 32 * j < h.TableCount; ++j)
    {
        buffer.halfwordCount = 64;
        if (readKespRecord(db, KespDirectoryFirstRecord + j, buffer) != 0)
            return db.error;
        for (int i = 0; i < 32; ++i)
            db.directory[32 * j + i] = {buffer.halfwords[2 * i], buffer.halfwords[2 * i + 1]};
    }
    int chainRecords = 0;
    // A high-water mark of 6401 would ask for a 101st record; the KespChainRecords bound stops the
    // loop at entry 6400, the last one in next.
    for (; chainRecords < KespChainRecords && 64 * chainRecords < h.HighWaterMark; ++chainRecords)
    {
        buffer.halfwordCount = 64;
        if (readKespRecord(db, KespChainFirstRecord + chainRecords, buffer) != 0)
            return db.error;
        for (int i = 0; i < 64; ++i)
            db.next[64 * chainRecords + i + 1] = buffer.halfwords[i];
    }
    // Entries beyond the stored chain have never been used: they follow one
    // another up to the last usable entry.
    for (int k = 64 * chainRecords + 1; k <= h.DataRecordCount - 2; ++k)
        db.next[k] = static_cast<std::int16_t>(k + 1);
    // The last usable entry ends the chain whatever the file held for it. With a mark of 10 and
    // 157 records, links 65 to 155 are rebuilt above and entry 156 gets 0.
    if (h.DataRecordCount - 1 >= 1)
        db.next[h.DataRecordCount - 1] = 0;

    // A file from before the extension fields can be read and written but
    // never grows.
    if (h.FormatMarker < 1)
    {
        // Setting HighestRecordNumber to the last record leaves extendKespDatabase no room, so it
        // adds 0 records.
        h.FormatMarker = 15;
        h.ExtensionStep = 141;
        h.HighestRecordNumber = h.LastDataRecord;
        h.ChainCapacityPlusOne = h.DataRecordCount;
    }
    return db.error;
}

std::int16_t saveKespDatabase(KespDatabase& db)
{
    KespHeader& h = db.header;
    // Both counts are taken before the extents are set to 0, because the larger of the present and
    // the last stored count decides how many records to write.
    const int directoryCount = std::max<int>(h.TableCount, h.DirectoryExtent);
    const int chainCount = std::max<int>(h.HighWaterMark, h.ChainExtent);
    h.DirectoryExtent = 0;
    h.ChainExtent = 0;
    kespStoreHeader(db);
    h.DirectoryExtent = h.TableCount;
    h.ChainExtent = h.HighWaterMark;
    KespRecordBuffer buffer;
    for (int j = 0; j < KespDirectoryRecords && 32 * j < directoryCount; ++j)
    {
        for (int i = 0; i < 32; ++i)
        {
            buffer.halfwords[2 * i] = db.directory[32 * j + i].Table;
            buffer.halfwords[2 * i + 1] = db.directory[32 * j + i].FirstEntry;
        }
        buffer.halfwordCount = 64;
        writeKespRecord(db, KespDirectoryFirstRecord + j, buffer);
    }
    for (int j = 0; j < KespChainRecords && 64 * j < chainCount; ++j)
    {
        std::copy_n(db.next.begin() + 64 * j + 1, 64, buffer.halfwords.begin());
        buffer.halfwordCount = 64;
        writeKespRecord(db, KespChainFirstRecord + j, buffer);
    }
    // An error from before this save counts as well, so the file is replaced only when the earlier
    // work on db succeeded.
    if (db.error != 0)
        return db.error;
    if (!SafeFile::replaceContents(db.path, db.image))
        kespFail(db, "WKespRec 1");
    return db.error;
}

std::int16_t checkKespDatabaseFull(const KespDatabase& db, int mode)
{
    // The comparison is in floating point: with 157 records 5 % is 7.85, so 7 free records are
    // nearly full and 8 are not.
    if (mode == 2 && db.header.FreeCount < 0.05 * db.header.DataRecordCount)
        return KespNearlyFull;
    return 0;
}

std::int16_t extendKespDatabase(KespDatabase& db, const std::string& path)
{
    if (loadKespDatabase(db, path) != 0)
        return 1;
    KespHeader& h = db.header;
    if (h.FreeCount >= 141)
        return 0;
    // A new database has 6850 - 465 records of room, so the full step of 141 is added: last record
    // 606, count 157, free 157. The max with 0 keeps a header whose limit lies below its last
    // record from shrinking the database.
    const int added = std::max(0, std::min<int>(h.ExtensionStep, h.HighestRecordNumber - h.LastDataRecord));
    if (h.DataRecordCount - 1 + added > KespChainCapacity)
    {
        kespFail(db, "WKespRec 1");
        return 1;
    }
    KespRecordBuffer buffer;
    buffer.byteCount = KespRecordLength;
    // Writing blanks to the record after the new last one stretches the image over the added
    // records in one step.
    if (writeKespRecord(db, h.LastDataRecord + added + 1, buffer) != 0)
        return 1;
    h.LastDataRecord = static_cast<std::int16_t>(h.LastDataRecord + added);
    h.DataRecordCount = static_cast<std::int16_t>(h.DataRecordCount + added);
    h.FreeCount = static_cast<std::int16_t>(h.FreeCount + added);
    // Entries below the high-water mark may already be in use, so only the links from the mark on
    // are laid anew; for a new database these are 1 to 155, with entry 156 ending the chain.
    for (int k = std::max<int>(h.HighWaterMark, 1); k <= h.DataRecordCount - 2; ++k)
        db.next[k] = static_cast<std::int16_t>(k + 1);
    if (h.DataRecordCount - 1 >= 1)
        db.next[h.DataRecordCount - 1] = 0;
    if (saveKespDatabase(db) != 0)
        return 1;
    // The extension is already saved at this point, so KespNearlyFull is a warning and not a
    // failure.
    if (h.FreeCount < 141)
        return checkKespDatabaseFull(db, 2);
    return 0;
}
} // namespace ZqKesp32
