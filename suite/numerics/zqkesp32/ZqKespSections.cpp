/*
 * Keeps the list of sections, their names and values, as one block of table 1001. Names are packed
 * into one run of bytes with a closing mark after each, and the values travel in V1 as the 32-bit
 * patterns of their floats. Adding a section opens the database, changes the working directory,
 * writes the table and saves, and puts the working copy back if the write or the save fails.
 * SectionNames and SectionValues are used from element 1 on. The counting functions at the end
 * work on the spans they are given and do not touch the database.
 */
#include "ZqKespSections.h"

#include "ZqKespTables.h"

#include <algorithm>
#include <bit>
#include <span>

namespace ZqKesp32
{
namespace
{
constexpr char kespNameEnd = static_cast<char>(255);

// A text of blanks alone gives an empty string, so such a name is packed as its closing byte and
// nothing else.
std::string kespSignificant(const std::string& text)
{
    const auto last = text.find_last_not_of(' ');
    return last == std::string::npos ? std::string() : text.substr(0, last + 1);
}

// The cut and the padding together make the result exactly length characters long; length must not
// be negative.
std::string kespNameField(const std::string& text, int length)
{
    std::string field = text.substr(0, static_cast<std::size_t>(length));
    field.resize(static_cast<std::size_t>(length), ' ');
    return field;
}
} // namespace

std::string packKespNames(const std::vector<std::string>& names)
{
    std::string bytes;
    for (const std::string& name : names)
    {
        // The names "AB  " and "C" give the bytes A, B, 255, C, 255: five in all.
        bytes += kespSignificant(name);
        bytes += kespNameEnd;
    }
    return bytes;
}

std::vector<std::string> unpackKespNames(const std::string& bytes, int count, int length)
{
    std::vector<std::string> names;
    std::size_t at = 0;
    for (int i = 0; i < count; ++i)
    {
        if (at >= bytes.size())
        {
            names.push_back(kespNameField({}, length));
            continue;
        }
        std::size_t end = bytes.find(kespNameEnd, at);
        if (end == std::string::npos)
            end = bytes.size();
        names.push_back(kespNameField(bytes.substr(at, end - at), length));
        // Steps over the closing byte. After a name without one, end is the size, so at becomes
        // size + 1 and the names still due come out blank through the test above.
        at = end + 1;
    }
    return names;
}

std::int16_t writeKespSectionDirectory(KespDatabase& db)
{
    const int count = std::clamp<int>(db.SectionCount, 0, KespMaxSections);
    std::vector<std::string> names(db.SectionNames.begin() + 1, db.SectionNames.begin() + 1 + count);
    std::array<std::uint32_t, KespMaxSections> values{};
    for (int s = 1; s <= count; ++s)
        values[s - 1] = std::bit_cast<std::uint32_t>(db.SectionValues[s]);

    KespBlock block;
    // V1 refers to the local array, which has to live until the transfer is done.
    block.V1 = std::span<std::uint32_t>(values.data(), static_cast<std::size_t>(count));
    block.characters = packKespNames(names);
    KespBlockDescriptor descriptor{};
    descriptor[1] = static_cast<std::int16_t>(count);
    descriptor[15] = static_cast<std::int16_t>(block.characters.size());
    int position = 0;
    return transferKespTable(db, KespSectionDirectoryTable, KespTableMode::WriteLast, KespTableOperation::NewTable, position,
                             descriptor, block);
}

std::int16_t readKespSectionDirectory(KespDatabase& db)
{
    // An absent table is no failure: the result is whatever error db already holds.
    if (selectKespTable(db, KespSectionDirectoryTable) == 0)
        return db.error;
    std::array<std::uint32_t, KespMaxSections> values{};
    KespBlock block;
    block.V1 = values;
    KespBlockDescriptor descriptor{};
    int position = 0;
    if (transferKespTable(db, KespSectionDirectoryTable, KespTableMode::Read, KespTableOperation::NewTable, position,
                          descriptor, block) != 0)
        return db.error;
    // The transfer refuses a count too large for V1 but treats a negative length as zero, so a
    // negative count is caught here.
    const int count = descriptor[1];
    if (count < 0 || count > KespMaxSections)
    {
        db.messages.emplace_back("RKespRec 1");
        db.error = 1;
        return db.error;
    }
    // The read pads the characters with blanks to the full block width. Without this cut a last
    // name missing its closing byte would run on into the padding.
    const std::string bytes = block.characters.substr(0, static_cast<std::size_t>(std::max<int>(descriptor[15], 0)));
    const std::vector<std::string> names = unpackKespNames(bytes, count, KespSectionNameLength);
    // The working directory changes from here on, after the last check, so a failed read leaves it
    // alone.
    db.SectionCount = static_cast<std::int16_t>(count);
    for (int s = 1; s <= count; ++s)
    {
        db.SectionNames[s] = names[s - 1];
        db.SectionValues[s] = std::bit_cast<float>(values[s - 1]);
    }
    return db.error;
}

std::int16_t openKespDatabase(KespDatabase& db, const std::string& path)
{
    if (loadKespDatabase(db, path) == 0 && readKespSectionDirectory(db) == 0)
        return 0;
    // A directory read only in part is not kept.
    db.SectionCount = 0;
    return db.error;
}

std::int16_t addKespSection(KespDatabase& db, const std::string& path, const std::string& name, float value)
{
    if (openKespDatabase(db, path) != 0)
        return db.error;
    if (db.SectionCount >= KespMaxSections)
    {
        db.messages.emplace_back("Too many sections");
        db.error = 1;
        return db.error;
    }
    // Taken after the opening and before the first change, so it matches what the file holds.
    const KespDatabase before = db;
    const int s = db.SectionCount + 1;
    db.SectionCount = static_cast<std::int16_t>(s);
    db.SectionNames[s] = kespNameField(name, KespSectionNameLength);
    db.SectionValues[s] = value;
    if (writeKespSectionDirectory(db) == 0 && saveKespDatabase(db) == 0)
        return 0;
    // The file is replaced whole or not at all; the working copy goes back
    // to what the file still holds.
    std::vector<std::string> messages = std::move(db.messages);
    // The messages were moved out first because this assignment replaces them with the older ones.
    db = before;
    db.messages = std::move(messages);
    db.error = 1;
    return db.error;
}

int totalKespListEntries(std::span<const std::int16_t> panelCounts, int panelCount)
{
    int total = 0;
    const int panels = std::clamp<int>(panelCount, 0, static_cast<int>(panelCounts.size()));
    for (int i = 0; i < panels; ++i)
        total += panelCounts[static_cast<std::size_t>(i)];
    return total;
}

int totalKespStiffeners(int panelCount, std::span<const std::int16_t> PanelFirstGroup,
                        std::span<const std::int16_t> PanelGroupCount, std::span<const std::int16_t> GroupNStiff)
{
    int total = 0;
    const int panels = std::clamp<int>(panelCount, 0, static_cast<int>(std::min(PanelFirstGroup.size(), PanelGroupCount.size())));
    const int groups = static_cast<int>(GroupNStiff.size());
    for (int p = 0; p < panels; ++p)
    {
        const int first = PanelFirstGroup[static_cast<std::size_t>(p)];
        // Group numbers start at 1, the list at element 0. With first 2 and a count of 3 the loop
        // visits groups 2, 3 and 4; in a list of three groups, elements 1 and 2 are added and
        // group 4 is skipped.
        for (int g = first; g < first + PanelGroupCount[static_cast<std::size_t>(p)]; ++g)
            if (g >= 1 && g <= groups)
                total += GroupNStiff[static_cast<std::size_t>(g - 1)];
    }
    return total;
}

int countKespIdentifiers(std::span<const std::int16_t> identifiers)
{
    return static_cast<int>(std::count_if(identifiers.begin(), identifiers.end(), [](std::int16_t id) { return id > 0; }));
}
} // namespace ZqKesp32
