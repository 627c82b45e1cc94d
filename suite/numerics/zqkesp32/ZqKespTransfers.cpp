// The transfers of the three section records between a program and the
// database: each copies its record into the library's memory and writes
// the parts that store it, or reads the parts and hands the memory back.

#include "NumText.h"
#include "ZqKespExports.h"
#include "ZqKespMemory.h"
#include "ZqKespSections.h"

#include <algorithm>

namespace ZqKesp32 {
namespace {
// Sections the exports may write: up to 20, whether or not the directory
// holds them yet (the shell exports a section before it adds it).
bool xferSlot(int section)
{
  return section >= 1 && section <= KespMaxSections;
}

// Writes the parts from first to last, both included, taking their data from memory, and saves the
// database once after the last of them. The first part that fails ends the run with 1, and then no
// save is made here.
std::int16_t xferWriteParts(KespDatabase& db, const KespSectionMemory& memory, int section, int first, int last)
{
  for (int part = first; part <= last; ++part)
    if (writeKespPart(db, memory, section, part) != 0)
      return 1;
  return saveKespDatabase(db) == 0 ? 0 : 1;
}

std::int16_t xferReadParts(KespDatabase& db, KespSectionMemory& memory, int section, int first, int last)
{
  for (int part = first; part <= last; ++part) {
    // The flag is filled but not looked at: a part that readKespPart reports as absent without
    // failing does not stop the loop or change the result.
    bool present = false;
    if (readKespPart(db, memory, section, part, present) != 0)
      return 1;
  }
  return 0;
}
} // namespace

// This record lives in two places: part 1 and the directory arrays for the name and SectX. The
// directory has to be written between the part and the save, a step xferWriteParts has no room
// for.
std::int16_t exportkespmainsec(KespLibrary& library, const std::string& path, std::int16_t section, const MainSecRecord& record)
{
  return runKespOperation(library, [&](KespDatabase& db, KespLibrary::Memory& memory) -> std::int16_t {
    // The number is checked first, so a refused one never opens the database, and an accepted one
    // can index the directory arrays below.
    if (!xferSlot(section) || openKespDatabase(db, path) != 0)
      return 1;
    db.SectionNames[static_cast<std::size_t>(section)] = kespNameFromCaller(record.Name);
    db.SectionValues[static_cast<std::size_t>(section)] = record.SectX;
    memory.section.main = record;
    if (writeKespPart(db, memory.section, section, 1) != 0 || writeKespSectionDirectory(db) != 0)
      return 1;
    return saveKespDatabase(db) == 0 ? 0 : 1;
  });
}

std::int16_t importkespmainsec(KespLibrary& library, const std::string& path, std::int16_t section, MainSecRecord& record)
{
  return runKespOperation(library, [&](KespDatabase& db, KespLibrary::Memory& memory) -> std::int16_t {
    if (openKespSection(db, path, section) != 0 || xferReadParts(db, memory.section, section, 1, 1) != 0)
      return 1;
    // Works on a local copy, so the caller's record changes only when every step has succeeded.
    // Name and SectX are taken from the directory arrays and replace what the memory holds for
    // them.
    MainSecRecord read = memory.section.main;
    // The name as the record holds it: its significant characters, then
    // zero bytes.
    const std::string& name = db.SectionNames[static_cast<std::size_t>(section)];
    // Only the significant characters are copied, so the field is cleared first: "Hold 2" gives 6
    // characters and then 34 zero bytes.
    read.Name.fill('\0');
    std::copy_n(name.begin(), NumUtil::LENSTR(name), read.Name.begin());
    read.SectX = db.SectionValues[static_cast<std::size_t>(section)];
    record = read;
    return 0;
  });
}

std::int16_t exportsectiongeometry(KespLibrary& library, const std::string& path, std::int16_t section, const SectionGeometryRecord& record)
{
  return runKespOperation(library, [&](KespDatabase& db, KespLibrary::Memory& memory) -> std::int16_t {
    if (!xferSlot(section) || openKespDatabase(db, path) != 0)
      return 1;
    // The parts are written from this memory, so the record must be in it before xferWriteParts
    // runs. The name and SectX of the directory are not touched.
    memory.section.geometry = record;
    return xferWriteParts(db, memory.section, section, 2, KespSectionParts);
  });
}

std::int16_t importsectiongeometry(KespLibrary& library, const std::string& path, std::int16_t section, SectionGeometryRecord& record)
{
  return runKespOperation(library, [&](KespDatabase& db, KespLibrary::Memory& memory) -> std::int16_t {
    if (openKespSection(db, path, section) != 0 || xferReadParts(db, memory.section, section, 2, KespSectionParts) != 0)
      return 1;
    record = memory.section.geometry;
    return 0;
  });
}

std::int16_t exportkespcompload(KespLibrary& library, const std::string& path, std::int16_t section, std::int16_t count,
                                const CompLoadRecord& record)
{
  return runKespOperation(library, [&](KespDatabase& db, KespLibrary::Memory& memory) -> std::int16_t {
    // A count of 0 is accepted. A negative count, or one above KespRecordCompartments, returns 1
    // before the database is opened.
    if (!xferSlot(section) || count < 0 || count > KespRecordCompartments || openKespDatabase(db, path) != 0)
      return 1;
    memory.section.compartmentCount = count;
    memory.section.compartments = record;
    return xferWriteParts(db, memory.section, section, 8, 8);
  });
}

std::int16_t importkespcompload(KespLibrary& library, const std::string& path, std::int16_t section, std::int16_t& count,
                                CompLoadRecord& record)
{
  return runKespOperation(library, [&](KespDatabase& db, KespLibrary::Memory& memory) -> std::int16_t {
    if (openKespSection(db, path, section) != 0 || xferReadParts(db, memory.section, section, 8, 8) != 0)
      return 1;
    // Both outputs are set only after the read has succeeded; on a failure the caller keeps its
    // old count and record.
    count = memory.section.compartmentCount;
    record = memory.section.compartments;
    return 0;
  });
}
} // namespace ZqKesp32
