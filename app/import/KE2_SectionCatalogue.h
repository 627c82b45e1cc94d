#pragma once
// The section items of a text database file, as the user chooses among them
// before one is imported: each item's number and the section's name. Items of
// other kinds (bulkhead arrangements, torsion models) are left out.
//
// The items are those the item locator finds, as every program of the suite
// finds them (the same kind word, the same span); nothing of the file enters
// the model. A file that cannot be opened fails with "Cannot open file
// '<name>'" (a TextException); a file that is no database or whose item
// headers are damaged lists nothing, and its import says what is wrong; a
// cut last item is not offered; an item without a name is listed with an
// empty one.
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
std::vector<KE2_SectionItem> sectionItems(const std::string& fileName);
} // namespace KE2_SectionCatalogue
