/*
 * Small helpers around a database operation: they show its messages in order, check a section
 * index against the count of the opened database, and bring a caller's path or name into the form
 * needed.
 */
#include "ZqKespMemory.h"

#include "NumText.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace ZqKesp32 {
// The exports header only declares Memory, so constructor and destructor have to be defined where
// the type is complete.
KespLibrary::KespLibrary() : myMemory(std::make_unique<Memory>()) {}

KespLibrary::~KespLibrary() = default;

void showKespMessages(const KespDatabase& db)
{
  for (const std::string& message : db.messages)
    NumUtil::MESSAGEWIN(message);
}

std::int16_t openKespSection(KespDatabase& db, const std::string& path, int section)
{
  if (openKespDatabase(db, path) != 0)
    return 1;
  return section >= 1 && section <= db.SectionCount ? 0 : 1;
}

bool kespFileExists(const std::string& path)
{
  const auto last = path.find_last_not_of(' ');
  if (last == std::string::npos)
    return false;
  std::error_code ignored;
  return std::filesystem::exists(path.substr(0, last + 1), ignored);
}

std::string kespNameFromCaller(const std::array<char, KespSectionNameLength>& name)
{
  std::string field(name.begin(), std::find(name.begin(), name.end(), '\0'));
  field.resize(KespSectionNameLength, ' ');
  return field;
}
} // namespace ZqKesp32
