/*
 * Carries out the operations on whole sections of a database file, from creating the file to
 * copying a section between files. Apart from the version query, each runs inside
 * runKespOperation, which supplies the database object and the library's memory, and returns 0 on
 * success. Copying and importing read a section into that memory, append an entry to the section
 * directory and write the stored parts back under the new number. Deleting, copying and importing
 * change the database object first and save last, so an earlier failure returns before the save.
 */
#include "ZqKespExports.h"

#include "NumText.h"
#include "ZqKespMemory.h"
#include "ZqKespSections.h"
#include "ZqKespTables.h"

#include <algorithm>

namespace ZqKesp32 {
namespace {
// What a section copy found stored: table 1000 and each of the nine parts.
struct OpStored
{
  bool navigation = false;
  // One element more than there are parts, so that part numbers index it directly; element 0 is
  // not used.
  std::array<bool, KespSectionParts + 1> parts{}; // 1-based
};

// Reads table 1000 (when there is one) and the parts of a section.
std::int16_t opReadSection(KespDatabase& db, KespLibrary::Memory& memory, int section, OpStored& stored)
{
  // Selecting a table gives its 1-based directory index, 0 when there is none. A missing table
  // 1000 is therefore noted, not treated as a failure.
  stored.navigation = selectKespTable(db, KespNavigationTable) != 0;
  if (stored.navigation && readKespNavigation(db, memory.navigation) != 0)
    return 1;
  for (int part = 1; part <= KespSectionParts; ++part) {
    bool present = false;
    if (readKespPart(db, memory.section, section, part, present) != 0)
      return 1;
    stored.parts[static_cast<std::size_t>(part)] = present;
  }
  return 0;
}

// Writes what was read under section number `section`, with the directory
// already holding it, and saves. Only what was stored is written again: a
// missing table is not made up from whatever the library last held.
std::int16_t opWriteSection(KespDatabase& db, const KespLibrary::Memory& memory, int section, const OpStored& stored)
{
  if (stored.navigation && writeKespNavigation(db, memory.navigation) != 0)
    return 1;
  // Writes the directory with the section appended beforehand; the callers must have run
  // opAppendSection by now.
  if (writeKespSectionDirectory(db) != 0)
    return 1;
  for (int part = 1; part <= KespSectionParts; ++part)
    if (stored.parts[static_cast<std::size_t>(part)] && writeKespPart(db, memory.section, section, part, stored.parts[2]) != 0)
      return 1;
  return saveKespDatabase(db) == 0 ? 0 : 1;
}

// A new last section with the given name and value; false when there are
// already 20.
bool opAppendSection(KespDatabase& db, const std::string& name, float value)
{
  if (db.SectionCount >= KespMaxSections)
    return false;
  // The count is raised first because names and values are indexed from 1: the new count is the
  // index of the new section.
  ++db.SectionCount;
  db.SectionNames[static_cast<std::size_t>(db.SectionCount)] = name;
  db.SectionValues[static_cast<std::size_t>(db.SectionCount)] = value;
  return true;
}
} // namespace

float getzqkesp32version()
{
  return 2.0f;
}

std::int16_t createkespdb(KespLibrary& library, const std::string& path)
{
  return runKespOperation(
      library, [&](KespDatabase& db, KespLibrary::Memory&) -> std::int16_t { return createKespDatabase(db, path) == 0 ? 0 : 1; });
}

std::int16_t extendkespdb(KespLibrary& library, const std::string& path)
{
  return runKespOperation(library, [&](KespDatabase& db, KespLibrary::Memory&) { return extendKespDatabase(db, path); });
}

std::int16_t getkespsections(KespLibrary& library, const std::string& path, std::int16_t& count, SectionList& entries)
{
  return runKespOperation(library, [&](KespDatabase& db, KespLibrary::Memory&) -> std::int16_t {
    if (openKespDatabase(db, path) != 0)
      return 1;
    // Sections count from 1 and the caller's entries from 0. Entries past the last section are not
    // touched, and count is set only on success.
    for (int s = 1; s <= db.SectionCount; ++s) {
      SectionListEntry& entry = entries[static_cast<std::size_t>(s - 1)];
      const std::string& name = db.SectionNames[static_cast<std::size_t>(s)];
      // Takes as many characters as the entry holds, so a stored name has to be at least that
      // long.
      std::copy_n(name.begin(), entry.Name.size(), entry.Name.begin());
      NumUtil::STRINC(entry.Name);
      entry.Value = db.SectionValues[static_cast<std::size_t>(s)];
    }
    count = db.SectionCount;
    return 0;
  });
}

std::int16_t addsectkespdb(KespLibrary& library, const std::string& path, const std::array<char, 40>& name, float value)
{
  return runKespOperation(library, [&](KespDatabase& db, KespLibrary::Memory&) -> std::int16_t {
    return addKespSection(db, path, kespNameFromCaller(name), value) == 0 ? 0 : 1;
  });
}

std::int16_t deletekespsection(KespLibrary& library, const std::string& path, std::int16_t section)
{
  return runKespOperation(library, [&](KespDatabase& db, KespLibrary::Memory&) -> std::int16_t {
    if (openKespSection(db, path, section) != 0)
      return 1;
    // The results of erasing are not looked at here; the test of db.error below stops the
    // operation before the directory is written.
    for (int part = 1; part <= KespSectionParts; ++part)
      eraseKespTable(db, kespPartTable(section, part), 0);
    // The later sections move down by one, their tables with them.
    for (int t = section + 1; t <= db.SectionCount; ++t) {
      for (int part = 1; part <= KespSectionParts; ++part)
        if (const int index = selectKespTable(db, kespPartTable(t, part)); index != 0)
          db.directory[static_cast<std::size_t>(index - 1)].Table = static_cast<std::int16_t>(kespPartTable(t - 1, part));
      db.SectionNames[static_cast<std::size_t>(t - 1)] = db.SectionNames[static_cast<std::size_t>(t)];
      db.SectionValues[static_cast<std::size_t>(t - 1)] = db.SectionValues[static_cast<std::size_t>(t)];
    }
    --db.SectionCount;
    if (db.error != 0 || writeKespSectionDirectory(db) != 0 || saveKespDatabase(db) != 0)
      return 1;
    return 0;
  });
}

std::int16_t copykespsection(KespLibrary& library, const std::string& path, std::int16_t section)
{
  return runKespOperation(library, [&](KespDatabase& db, KespLibrary::Memory& memory) -> std::int16_t {
    if (openKespSection(db, path, section) != 0)
      return 1;
    // Checked before anything is read, which is why the result of opAppendSection can be ignored
    // further down.
    if (db.SectionCount >= KespMaxSections) {
      db.messages.emplace_back("Too many sections");
      return 1;
    }
    OpStored stored;
    if (opReadSection(db, memory, section, stored) != 0)
      return 1;
    const std::string name = db.SectionNames[static_cast<std::size_t>(section)];
    opAppendSection(db, name, db.SectionValues[static_cast<std::size_t>(section)]);
    return opWriteSection(db, memory, db.SectionCount, stored);
  });
}

std::int16_t importkespsection(KespLibrary& library, const std::string& sourcePath, const std::string& targetPath, std::int16_t section)
{
  return runKespOperation(library, [&](KespDatabase& db, KespLibrary::Memory& memory) -> std::int16_t {
    if (openKespSection(db, sourcePath, section) != 0)
      return 1;
    OpStored stored;
    if (opReadSection(db, memory, section, stored) != 0)
      return 1;
    // Name and value are taken now because the same database object is opened on the target next.
    // The parts themselves wait in the library's memory.
    const std::string name = db.SectionNames[static_cast<std::size_t>(section)];
    const float value = db.SectionValues[static_cast<std::size_t>(section)];
    if (openKespDatabase(db, targetPath) != 0)
      return 1;
    // Unlike copykespsection, a target with the maximum number of sections gives 0 and no message,
    // so the return value does not tell the caller that nothing was added.
    if (!opAppendSection(db, name, value))
      return 0; // a full target is left as it is
    return opWriteSection(db, memory, db.SectionCount, stored);
  });
}
} // namespace ZqKesp32
