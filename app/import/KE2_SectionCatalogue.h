#pragma once
// The section items of a text database file, as the user chooses among them
// before one is imported: each item's number and the section's name. Items of
// other kinds (bulkhead arrangements, torsion models) are left out.
//
// The file is only read, line by line as the importer reads it; nothing of it
// enters the model. A file that cannot be opened fails with
// "Cannot open file '<name>'" (a TextException); a damaged item is listed
// as far as it could be read (a missing name is empty) and the import of that
// item reports the damage.
#include <cstdint>
#include <string>
#include <vector>

struct KE2_SectionItem
{
  std::uint32_t number = 0;
  std::string name; // UTF-8, trailing blanks removed
  bool operator==(const KE2_SectionItem&) const = default;
};

namespace KE2_SectionCatalogue {
// The line that opens every item of the file, whatever its kind.
inline constexpr const char* ItemHeader = "------------------ SECTION ";

std::vector<KE2_SectionItem> sectionItems(const std::string& fileName);
} // namespace KE2_SectionCatalogue
