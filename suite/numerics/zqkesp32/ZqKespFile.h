#pragma once
// The old fixed-record section database (.kes): a file of 128-byte records
// holding a header, a table directory, a chain of "next" links and the data
// records the tables live in.
//
// The caller holds the working memory (KespDatabase). An operation loads the
// whole file into it, works on that copy and, when it changed anything,
// replaces the file whole, so a failed write never leaves a half-updated
// database behind. Every operation returns an error word: 0 on success.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace ZqKesp32
{
constexpr int KespRecordLength = 128;
constexpr int KespDirectoryFirstRecord = 10;
constexpr int KespDirectoryRecords = 10;
constexpr int KespDirectoryCapacity = 320;
constexpr int KespChainFirstRecord = 340;
constexpr int KespChainRecords = 100;
constexpr int KespChainCapacity = 6400;
constexpr int KespMaxPathLength = 127;
// Error word of an extension that left the database nearly full.
constexpr std::int16_t KespNearlyFull = -1000;

// Record 1: 33 halfwords, of which these are in use.
struct KespHeader
{
    std::int16_t FirstDataRecord = 0;      // 1: record number of chain entry 1
    std::int16_t DataRecordCount = 0;      // 2: entries 1 to count - 1 are usable
    std::int16_t LastDataRecord = 0;       // 3
    std::int16_t RecordLength = 0;         // 4
    std::int16_t DirectoryCapacity = 0;    // 5
    std::int16_t FormatMarker = 0;         // 6: below 1 for a file without 7 to 9
    std::int16_t ExtensionStep = 0;        // 7
    std::int16_t HighestRecordNumber = 0;  // 8
    std::int16_t ChainCapacityPlusOne = 0; // 9
    std::int16_t FreeHead = 0;             // 17: record number of the first free entry
    std::int16_t CreationFreeHead = 0;     // 18: written at creation only
    std::int16_t Unused19 = 0;             // 19
    std::int16_t TableCount = 0;           // 20
    std::int16_t FreeCount = 0;            // 21
    std::int16_t Unused22 = 0;             // 22
    std::int16_t HighWaterMark = 0;        // 23: entries from here on never used
    std::int16_t DirectoryExtent = 0;      // 24: directory entries written at the last save (stored 0)
    std::int16_t ChainExtent = 0;          // 25: chain entries written at the last save (stored 0)
    std::int16_t Flag = 0;                 // 33

    static constexpr int Halfwords = 33;
    std::array<std::int16_t, Halfwords> toHalfwords() const;
    static KespHeader fromHalfwords(const std::array<std::int16_t, Halfwords>& words);
};

struct KespDirectoryEntry
{
    std::int16_t Table = 0;
    std::int16_t FirstEntry = 0;
};

// Array limits of the section parts, set afresh whenever the working memory
// is cleared.
struct KespPartLimits
{
    int Panels = 30;
    int List1to4Entries = 100;
    int List5to8Entries = 60;
    int List9Entries = 10;
    int List10Entries = 20;
    int Points = 60;
    int Compartments = 10;
    int FiveEntryTable = 5;
    int ThreeEntryTable = 3;
    int PanelPairRows = 300; // 10 lists x panels
    int StiffenerRows = 300;
    int MainValues = 30;
    int MainIntegers = 10;
    int ConvertedValues = 6;
    int Spare = 150; // set, used by nothing
};

constexpr int KespMaxSections = 20;
constexpr int KespSectionNameLength = 40;

struct KespDatabase
{
    KespHeader header;
    std::array<KespDirectoryEntry, KespDirectoryCapacity> directory{};
    // next[k] for chain entry k (1-based; next[0] is unused).
    std::array<std::int16_t, KespChainCapacity + 1> next{};
    KespPartLimits limits;
    // Section directory; slot 0 exists and is never stored. Names are
    // 40-character blank-padded fields; values travel as stored.
    std::int16_t SectionCount = 0;
    std::array<std::string, KespMaxSections + 1> SectionNames{};
    std::array<float, KespMaxSections + 1> SectionValues{};
    std::string path;
    // The file's bytes: record n starts at byte (n - 1) * 128.
    std::string image;
    std::int16_t error = 0;
    // Texts to show the user, in the order they arose.
    std::vector<std::string> messages;

    // Chain entry of a record number and back.
    int entryOf(int record) const { return record - header.FirstDataRecord + 1; }
    int recordOf(int entry) const { return entry + header.FirstDataRecord - 1; }
    int freeHeadEntry() const { return entryOf(header.FreeHead); }
};

// One record transfer: up to 32 four-byte values, then up to 64 halfwords,
// then up to 128 bytes, laid one after the other from the record's start.
struct KespRecordBuffer
{
    std::array<std::uint32_t, 32> values{};
    std::array<std::int16_t, 64> halfwords{};
    std::string bytes = std::string(KespRecordLength, ' ');
    int valueCount = 0;
    int halfwordCount = 0;
    int byteCount = 0;
};

// Clears the working memory: header, directory and chain to 0, flag 0,
// record length 128, no sections, the part limits set.
void clearDatabase(KespDatabase& db);

// Writes `buffer` into record `record` of the working copy and clears the
// buffer. Bytes of the record that it does not cover keep what they held.
std::int16_t writeKespRecord(KespDatabase& db, int record, KespRecordBuffer& buffer);
// Reads record `record` of the working copy into `buffer` (the byte part is
// blank before reading); a record beyond the end of the file is an error.
std::int16_t readKespRecord(KespDatabase& db, int record, KespRecordBuffer& buffer);

// Creates a new, empty database at `path`, replacing any file there.
std::int16_t createKespDatabase(KespDatabase& db, const std::string& path);
// Loads the header, directory and chain of the database at `path`, with the
// defaults of files from before the extension fields.
std::int16_t loadKespDatabase(KespDatabase& db, const std::string& path);
// Stores the header, directory and chain into the working copy and replaces
// the file with it.
std::int16_t saveKespDatabase(KespDatabase& db);
// Adds one extension step of records to the database at `path` when fewer
// than 141 records are free; KespNearlyFull when it is still nearly full.
std::int16_t extendKespDatabase(KespDatabase& db, const std::string& path);
// Free-space check: in mode 2, KespNearlyFull when fewer than 5 % of the data
// records are free; otherwise 0.
std::int16_t checkKespDatabaseFull(const KespDatabase& db, int mode);
} // namespace ZqKesp32
