/*
 * Keeps tables as linked lists of fixed-length records in the loaded database. A directory entry
 * names a table's first entry, db.next links each entry to the one after it, and unused entries
 * form a free list headed by FreeHead in the header. transferKespTable finds or starts a list and
 * calls readKespBlock or putKespBlock, which spread a block's descriptor, values, halfwords and
 * characters over records as cutKespBlock lays down. Blocks of one table are passed in order with
 * the same position, and new entries leave the free list when the last block is written.
 */
#include "ZqKespTables.h"

#include <algorithm>

namespace ZqKesp32
{
namespace
{
int kespCount(std::int16_t length)
{
    return std::max<int>(length, 0);
}

// Both sizes must be positive; otherwise -2 by -3 would count as 6 elements.
int kespMatrixCount(std::int16_t rows, std::int16_t columns)
{
    return rows > 0 && columns > 0 ? rows * columns : 0;
}

// Tests an entry before it indexes db.next or is turned into a record number. The 0 that ends a
// table's list fails the test, so a walk stops there.
bool kespEntryUsable(const KespDatabase& db, int entry)
{
    return entry >= 1 && entry <= db.header.DataRecordCount - 1 && entry <= KespChainCapacity;
}

template <class T> bool kespVectorFits(std::span<T> array, std::int16_t length)
{
    return static_cast<std::size_t>(kespCount(length)) <= array.size();
}

template <class T> bool kespMatrixFits(std::span<T> array, std::int16_t rows, std::int16_t columns, int declaredRows)
{
    if (rows <= 0 || columns <= 0)
        return true;
    // The last element used must lie inside the array. For 5 by 2 with 5 declared rows its index
    // is 4 + 1 * 5 = 9, so ten elements are enough.
    return rows <= declaredRows
        && static_cast<std::size_t>((rows - 1) + static_cast<std::size_t>(columns - 1) * declaredRows) < array.size();
}

bool kespBlockFits(const KespBlockDescriptor& d, const KespBlock& b)
{
    // The slots of the descriptor: 1 to 3 are the lengths of V1 to V3, 4 to 7 the rows and columns
    // of M1 and M2, 8 to 10 the lengths of W1 to W3, 11 to 14 the rows and columns of N1 and N2.
    // Slot 15, the number of characters, is not tested here.
    return kespVectorFits(b.V1, d[1]) && kespVectorFits(b.V2, d[2]) && kespVectorFits(b.V3, d[3])
        && kespMatrixFits(b.M1, d[4], d[5], b.M1Rows) && kespMatrixFits(b.M2, d[6], d[7], b.M2Rows)
        && kespVectorFits(b.W1, d[8]) && kespVectorFits(b.W2, d[9]) && kespVectorFits(b.W3, d[10])
        && kespMatrixFits(b.N1, d[11], d[12], b.N1Rows) && kespMatrixFits(b.N2, d[13], d[14], b.N2Rows);
}

// The stream visits each matrix row by row; the arrays hold it column by
// column.
template <class T, class Visit> void kespVisitMatrix(std::span<T> array, std::int16_t rows, std::int16_t columns, int declaredRows, Visit visit)
{
    // For 2 by 3 with 2 declared rows the elements are visited in the order 0, 2, 4, 1, 3, 5.
    for (int i = 0; i < rows; ++i)
        for (int j = 0; j < columns; ++j)
            visit(array[i + static_cast<std::size_t>(j) * declaredRows]);
}

template <class T, class Visit> void kespVisitVector(std::span<T> array, std::int16_t length, Visit visit)
{
    for (int i = 0; i < length; ++i)
        visit(array[i]);
}

// Writer and reader both follow this order, and nothing else ties a stored number to its array.
// Changing it would make existing tables read wrongly.
template <class Visit> void kespVisitValues(const KespBlockDescriptor& d, const KespBlock& b, Visit visit)
{
    kespVisitVector(b.V1, d[1], visit);
    kespVisitVector(b.V2, d[2], visit);
    kespVisitVector(b.V3, d[3], visit);
    kespVisitMatrix(b.M1, d[4], d[5], b.M1Rows, visit);
    kespVisitMatrix(b.M2, d[6], d[7], b.M2Rows, visit);
}

template <class Visit> void kespVisitHalfwords(const KespBlockDescriptor& d, const KespBlock& b, Visit visit)
{
    kespVisitVector(b.W1, d[8], visit);
    kespVisitVector(b.W2, d[9], visit);
    kespVisitVector(b.W3, d[10], visit);
    kespVisitMatrix(b.N1, d[11], d[12], b.N1Rows, visit);
    kespVisitMatrix(b.N2, d[13], d[14], b.N2Rows, visit);
}

int kespValueCount(const KespBlockDescriptor& d)
{
    // The 8 stand for the descriptor itself: sixteen halfwords, packed two to a word, ahead of the
    // values.
    return 8 + kespCount(d[1]) + kespCount(d[2]) + kespCount(d[3]) + kespMatrixCount(d[4], d[5]) + kespMatrixCount(d[6], d[7]);
}

int kespHalfwordCount(const KespBlockDescriptor& d)
{
    return kespCount(d[8]) + kespCount(d[9]) + kespCount(d[10]) + kespMatrixCount(d[11], d[12]) + kespMatrixCount(d[13], d[14]);
}

void kespRefuse(KespDatabase& db, const char* message)
{
    db.messages.emplace_back(message);
    db.error = 1;
}
} // namespace

// Fills records with values first, then halfwords, then characters. As 32 values fill a record,
// take its length as 128 bytes: 40 values, 50 halfwords and 30 characters give a record of 32
// values, one of 8 values and 48 halfwords, and one of 2 halfwords and the 30 characters. The
// reader calls this with the stored counts and must get the same cuts as the writer.
std::vector<KespRecordCut> cutKespBlock(int values, int halfwords, int bytes)
{
    std::vector<KespRecordCut> cuts;
    int valuesLeft = values;
    int halfwordsLeft = halfwords;
    while (valuesLeft >= 32)
    {
        cuts.push_back({32, 0, 1, 0});
        valuesLeft -= 32;
    }
    int r = valuesLeft;
    int h = std::min(halfwordsLeft, (KespRecordLength - 4 * r) / 2);
    // Ends with a record that is not yet full, so the loop below has room for characters on its
    // first pass and cannot stand still.
    while (4 * r + 2 * h >= KespRecordLength)
    {
        cuts.push_back({r, h, 1, 0});
        halfwordsLeft -= h;
        r = 0;
        h = std::min(halfwordsLeft, 64);
    }
    int c = 1;
    // Runs at least once, because it also places the leftover values and halfwords. With nothing
    // left at all it adds an empty cut. The character position c counts from 1.
    do
    {
        const int last = std::min(bytes, c + (KespRecordLength - 4 * r - 2 * h) - 1);
        const int count = std::max(0, last - c + 1);
        cuts.push_back({r, h, c, count});
        c += count;
        r = h = 0;
    } while (c <= bytes);
    return cuts;
}

// The result counts from 1, which leaves 0 free to mean that the table is absent.
int selectKespTable(const KespDatabase& db, int table)
{
    for (int i = 0; i < db.header.TableCount; ++i)
        if (db.directory[i].Table == table)
            return i + 1;
    return 0;
}

// Gives the table's entries back to the free list and takes it out of the directory. With recreate
// 1 the table is entered again, last in the directory and starting at the first free entry. A full
// directory is reported through db.error, as there is no return value.
void eraseKespTable(KespDatabase& db, int table, int recreate)
{
    KespHeader& h = db.header;
    const auto enter = [&] {
        if (h.TableCount >= KespDirectoryCapacity)
            return kespRefuse(db, "WKespRec 2");
        db.directory[h.TableCount] = {static_cast<std::int16_t>(table), static_cast<std::int16_t>(db.freeHeadEntry())};
        ++h.TableCount;
    };
    const int index = selectKespTable(db, table);
    if (index == 0)
    {
        if (recreate == 1)
            enter();
        return;
    }
    const int first = db.directory[index - 1].FirstEntry;
    // A damaged chain could loop: no list is longer than the chain.
    int steps = 0;
    // Counted before the merge, while the table's list still ends by itself and does not run on
    // into the free list.
    for (int e = first; kespEntryUsable(db, e) && steps <= KespChainCapacity; e = db.next[e], ++steps)
        ++h.FreeCount;

    // Merge the table's list into the free list, keeping ascending order.
    const int freeHead = db.freeHeadEntry();
    if (kespEntryUsable(db, first))
    {
        if (!kespEntryUsable(db, freeHead))
        {
            // With no free entry left, the table's list becomes the free list as it stands.
            h.FreeHead = static_cast<std::int16_t>(db.recordOf(first));
        }
        else
        {
            int current = std::min(first, freeHead);
            int other = std::max(first, freeHead);
            h.FreeHead = static_cast<std::int16_t>(db.recordOf(current));
            // Here current is the end of the merged part and other the head of the list not being
            // followed. With the table 2, 5 and the free list 3, 4, 6: 2 is linked to 3, 4 is
            // reached and linked to 5, and as 5 ends the table's list it is linked to 6. The
            // result is 2, 3, 4, 5, 6.
            for (steps = 0; steps <= 2 * KespChainCapacity; ++steps)
            {
                const int following = db.next[current];
                if (!kespEntryUsable(db, following))
                {
                    db.next[current] = static_cast<std::int16_t>(other);
                    break;
                }
                if (following >= other)
                {
                    db.next[current] = static_cast<std::int16_t>(other);
                    current = other;
                    other = following;
                }
                else
                {
                    current = following;
                }
            }
        }
    }

    // Closes the gap, since selectKespTable looks through the first TableCount elements.
    for (int i = index; i < h.TableCount; ++i)
        db.directory[i - 1] = db.directory[i];
    --h.TableCount;
    db.directory[h.TableCount] = KespDirectoryEntry{};

    // Entries that end the free list just below the high-water mark become
    // never-used entries again.
    bool lowered = true;
    while (lowered && db.freeHeadEntry() != h.HighWaterMark)
    {
        lowered = false;
        steps = 0;
        for (int e = db.freeHeadEntry(); kespEntryUsable(db, e) && steps <= KespChainCapacity; e = db.next[e], ++steps)
        {
            // With the mark at 8 and the free list 2, 6, 7, 8, entry 7 lowers the mark to 7 and
            // entry 6 lowers it to 6. Entry 2 links to 6 but is not 5, so the mark stays there.
            // Each step starts again from the head of the list.
            if (db.next[e] == h.HighWaterMark && e == h.HighWaterMark - 1)
            {
                --h.HighWaterMark;
                lowered = true;
                break;
            }
        }
    }
    // Done last, so that the first entry recorded is the head of the finished free list.
    if (recreate == 1)
        enter();
}

std::int16_t putKespBlock(KespDatabase& db, int& position, const KespBlockDescriptor& descriptor, const KespBlock& block)
{
    if (!kespBlockFits(descriptor, block))
    {
        kespRefuse(db, "WKespRec 1");
        return db.error;
    }
    std::vector<std::uint32_t> values;
    // Even slots take the low half of a word, odd slots the high half. The unsigned casts keep a
    // negative slot from spreading its sign into the other half: 3 and -1 give 0xffff0003.
    for (int i = 0; i < 8; ++i)
        values.push_back(static_cast<std::uint16_t>(descriptor[2 * i])
                         | static_cast<std::uint32_t>(static_cast<std::uint16_t>(descriptor[2 * i + 1])) << 16);
    kespVisitValues(descriptor, block, [&](std::uint32_t value) { values.push_back(value); });
    std::vector<std::int16_t> halfwords;
    kespVisitHalfwords(descriptor, block, [&](std::int16_t value) { halfwords.push_back(value); });
    std::string bytes = block.characters.substr(0, kespCount(descriptor[15]));
    // The text must have exactly the length that slot 15 states, because the reader works out its
    // cuts from that slot.
    bytes.resize(kespCount(descriptor[15]), ' ');

    const auto cuts = cutKespBlock(static_cast<int>(values.size()), static_cast<int>(halfwords.size()), static_cast<int>(bytes.size()));
    std::size_t nextValue = 0, nextHalfword = 0;
    int entry = position;
    KespRecordBuffer buffer;
    for (std::size_t n = 0; n < cuts.size(); ++n)
    {
        // The links followed here are those of the free list; transferKespTable takes the entries
        // off it once the last block is written.
        if (n > 0)
            entry = db.next[entry];
        // A write must stay inside the data records, whatever the chain says.
        if (!kespEntryUsable(db, entry))
        {
            kespRefuse(db, "WKespRec 1");
            return db.error;
        }
        // Set before the test for an empty cut, so that such a cut still moves the position to its
        // entry. readKespBlock does the same, which keeps the next block where the reader looks
        // for it.
        position = entry;
        const KespRecordCut& cut = cuts[n];
        if (cut.empty())
            continue;
        std::copy_n(values.begin() + nextValue, cut.values, buffer.values.begin());
        std::copy_n(halfwords.begin() + nextHalfword, cut.halfwords, buffer.halfwords.begin());
        buffer.bytes.replace(0, cut.bytes, bytes, cut.firstByte - 1, cut.bytes);
        nextValue += cut.values;
        nextHalfword += cut.halfwords;
        buffer.valueCount = cut.values;
        buffer.halfwordCount = cut.halfwords;
        buffer.byteCount = cut.bytes;
        if (writeKespRecord(db, db.recordOf(entry), buffer) != 0)
            return db.error;
        --db.header.FreeCount;
    }
    return db.error;
}

std::int16_t readKespBlock(KespDatabase& db, int& position, KespBlockDescriptor& descriptor, KespBlock& block)
{
    block.characters.assign(KespMaxBlockCharacters, ' ');
    if (!kespEntryUsable(db, position))
    {
        kespRefuse(db, "RKespRec 1");
        return db.error;
    }
    KespRecordBuffer buffer;
    buffer.valueCount = 8;
    // The first record is read twice: here for the eight descriptor words, and again below, when
    // the shape has given the lengths of its parts.
    if (readKespRecord(db, db.recordOf(position), buffer) != 0)
        return db.error;
    KespBlockDescriptor stored{};
    for (int i = 0; i < 8; ++i)
    {
        stored[2 * i] = static_cast<std::int16_t>(buffer.values[i] & 0xffff);
        stored[2 * i + 1] = static_cast<std::int16_t>(buffer.values[i] >> 16);
    }
    descriptor = stored;
    // The stored shape comes from the file: it must fit the caller's arrays.
    if (!kespBlockFits(stored, block))
    {
        kespRefuse(db, "RKespRec 1");
        return db.error;
    }
    const int byteCount = kespCount(stored[15]);
    const auto cuts = cutKespBlock(kespValueCount(stored), kespHalfwordCount(stored), byteCount);
    std::vector<std::uint32_t> values;
    std::vector<std::int16_t> halfwords;
    std::string bytes;
    int entry = position;
    for (std::size_t n = 0; n < cuts.size(); ++n)
    {
        if (n > 0)
            entry = db.next[entry];
        if (!kespEntryUsable(db, entry))
        {
            kespRefuse(db, "RKespRec 1");
            return db.error;
        }
        position = entry;
        const KespRecordCut& cut = cuts[n];
        if (cut.empty())
            continue;
        buffer.valueCount = cut.values;
        buffer.halfwordCount = cut.halfwords;
        buffer.byteCount = cut.bytes;
        if (readKespRecord(db, db.recordOf(entry), buffer) != 0)
            return db.error;
        values.insert(values.end(), buffer.values.begin(), buffer.values.begin() + cut.values);
        halfwords.insert(halfwords.end(), buffer.halfwords.begin(), buffer.halfwords.begin() + cut.halfwords);
        bytes += buffer.bytes.substr(0, cut.bytes);
    }
    // The first eight words were the descriptor. The caller's number arrays are filled after the
    // last record has been read, so a failure on the way leaves them alone.
    std::size_t nextValue = 8;
    kespVisitValues(stored, block, [&](std::uint32_t& value) { value = values[nextValue++]; });
    std::size_t nextHalfword = 0;
    kespVisitHalfwords(stored, block, [&](std::int16_t& value) { value = halfwords[nextHalfword++]; });
    block.characters.replace(0, std::min<std::size_t>(bytes.size(), KespMaxBlockCharacters), bytes, 0, KespMaxBlockCharacters);
    return db.error;
}

std::int16_t transferKespTable(KespDatabase& db, int table, KespTableMode mode, KespTableOperation operation, int& position,
                               KespBlockDescriptor& descriptor, KespBlock& block)
{
    if (db.image.empty())
    {
        // No database loaded: the same refusal as a file that cannot be opened.
        std::string field = db.path.substr(0, 128);
        field.resize(128, ' ');
        db.messages.push_back("OPENDAF hFile =   -1 open " + field);
        db.error = 1;
        return db.error;
    }
    if (operation == KespTableOperation::Continue)
    {
        if (!kespEntryUsable(db, position))
        {
            kespRefuse(db, mode == KespTableMode::Read ? "RKespRec 1" : "WKespRec 1");
            return db.error;
        }
        // The position stands on the last entry of the block before. Its link leads to the next
        // block when reading, and to the next free entry when writing.
        position = db.next[position];
    }
    if (mode == KespTableMode::Read)
    {
        const int index = selectKespTable(db, table);
        // Nothing is read and no error is set, so a caller that must know whether the table exists
        // has to ask selectKespTable first.
        if (index == 0)
            return db.error;
        if (operation == KespTableOperation::NewTable)
            position = db.directory[index - 1].FirstEntry;
        return readKespBlock(db, position, descriptor, block);
    }
    if (operation == KespTableOperation::NewTable)
    {
        // Erasing first makes the old entries free for reuse. The table is entered with the head
        // of the free list as its first entry, which is also where the writing starts.
        eraseKespTable(db, table, 1);
        position = db.freeHeadEntry();
    }
    else if (operation == KespTableOperation::Append)
    {
        if (!kespEntryUsable(db, position))
        {
            kespRefuse(db, "WKespRec 1");
            return db.error;
        }
        // Hangs the free list behind the table, so the position must be the table's last entry;
        // the link it held is overwritten.
        db.next[position] = static_cast<std::int16_t>(db.freeHeadEntry());
        position = db.freeHeadEntry();
    }
    // Also stops on a refusal by eraseKespTable, which shows in db.error alone, and on an error
    // left from before.
    if (db.error != 0 || putKespBlock(db, position, descriptor, block) != 0)
        return db.error;
    if (mode == KespTableMode::WriteLastAndSave || mode == KespTableMode::WriteLast)
    {
        KespHeader& h = db.header;
        // The link is read before it is cleared: the entry behind the block becomes the head of
        // the free list, then 0 ends the table's list. After WriteMore the head has not moved, as
        // the table is still open.
        h.FreeHead = static_cast<std::int16_t>(db.recordOf(db.next[position]));
        db.next[position] = 0;
        // Keeps the mark at least one past the last entry of the block: a table ending in entry 9
        // needs a mark of 10 or more.
        h.HighWaterMark = static_cast<std::int16_t>(std::max<int>(h.HighWaterMark, position + 1));
        if (mode == KespTableMode::WriteLastAndSave)
            return saveKespDatabase(db);
    }
    return db.error;
}
} // namespace ZqKesp32
