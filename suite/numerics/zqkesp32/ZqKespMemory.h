#pragma once
// The library's working memory, and how every operation uses it: a fresh
// working state of the database for each call, and a copy of the memory
// that replaces it only when the call succeeds, so that a failed operation
// hands back nothing half read and keeps what the library held.

#include "ZqKespExports.h"
#include "ZqKespFile.h"
#include "ZqKespParts.h"
#include "ZqKespSections.h"
#include "ZqKespShipData.h"

#include <array>
#include <cstdint>
#include <string>

namespace ZqKesp32 {
struct KespLibrary::Memory
{
  KespSectionMemory section;
  KespNavigationMemory navigation;
};

// Shows the messages an operation left, in order, in the library's message
// box.
void showKespMessages(const KespDatabase& db);

template <class Operation> std::int16_t runKespOperation(KespLibrary& library, Operation operation)
{
  KespLibrary::Memory work = library.memory();
  KespDatabase db;
  const std::int16_t status = operation(db, work);
  if (library.holdsMessages())
    library.keepMessages(db.messages);
  else
    showKespMessages(db);
  if (status == 0)
    library.memory() = work;
  return status;
}

// Loads the database at `path` for work on one of its sections: 1 when it
// cannot be loaded or holds no section of that index.
std::int16_t openKespSection(KespDatabase& db, const std::string& path, int section);

// Whether a database file of that path exists (trailing blanks of the path
// do not count), asked before anything is loaded.
bool kespFileExists(const std::string& path);
// A section name field of 40 characters from a caller's name: up to its
// first NUL, blank-padded.
std::string kespNameFromCaller(const std::array<char, KespSectionNameLength>& name);
} // namespace ZqKesp32
