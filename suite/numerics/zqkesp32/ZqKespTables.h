#pragma once
// Numbered tables of the old section database. A table is a list of data
// records through the chain, holding one or more blocks; a block is a
// self-describing packet of 4-byte values, halfwords and bytes in fixed
// array shapes, always starting at the beginning of a record.

#include "ZqKespFile.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace ZqKesp32
{
// D1 to D16 (index 0 is D1): D2 to D4 the lengths of V1 to V3, D5 × D6 and
// D7 × D8 the shapes of M1 and M2, D9 to D11 the lengths of W1 to W3,
// D12 × D13 and D14 × D15 the shapes of N1 and N2, D16 the byte count.
using KespBlockDescriptor = std::array<std::int16_t, 16>;

// The caller's arrays of one block. A matrix is stored column by column
// with its declared row count (leading dimension); the arrays may be larger
// than the stored shape, never smaller.
struct KespBlock
{
    std::span<std::uint32_t> V1, V2, V3, M1, M2;
    int M1Rows = 0, M2Rows = 0;
    std::span<std::int16_t> W1, W2, W3, N1, N2;
    int N1Rows = 0, N2Rows = 0;
    std::string characters;
};

// Largest number of characters a read stores.
constexpr int KespMaxBlockCharacters = 1200;

// How one record of a block is filled: so many 4-byte values, halfwords
// and bytes (starting at byte firstByte, 1-based).
struct KespRecordCut
{
    int values = 0;
    int halfwords = 0;
    int firstByte = 1;
    int bytes = 0;
    bool empty() const { return values == 0 && halfwords == 0 && bytes == 0; }
};

// The records a block of R 4-byte values (descriptor included), H halfwords
// and C bytes takes, in order. The last one may be empty: it still takes a
// chain entry.
std::vector<KespRecordCut> cutKespBlock(int values, int halfwords, int bytes);

// 1-based directory position of a table, 0 when absent.
int selectKespTable(const KespDatabase& db, int table);
// Erases a table, returning its records to the free chain; with recreate 1
// enters it again, empty, at the end of the directory.
void eraseKespTable(KespDatabase& db, int table, int recreate);

// Writes one block from chain entry `position`; position becomes the last
// entry the block took.
std::int16_t putKespBlock(KespDatabase& db, int& position, const KespBlockDescriptor& descriptor, const KespBlock& block);
// Reads one block from chain entry `position` into the caller's descriptor
// and arrays; position becomes the last entry the block took.
std::int16_t readKespBlock(KespDatabase& db, int& position, KespBlockDescriptor& descriptor, KespBlock& block);

enum class KespTableMode
{
    Read = 0,
    WriteMore = 1, // write a block, more blocks follow
    WriteLastAndSave = 2,
    WriteLast = 3, // write the last block; the caller saves later
};
enum class KespTableOperation
{
    NewTable = 0,
    Continue = 2, // the block after the one that ended at position
    Append = 3,   // a block after position, taking the free head
};

// Reads or writes one block of a table of the loaded database.
std::int16_t transferKespTable(KespDatabase& db, int table, KespTableMode mode, KespTableOperation operation, int& position,
                               KespBlockDescriptor& descriptor, KespBlock& block);
} // namespace ZqKesp32
