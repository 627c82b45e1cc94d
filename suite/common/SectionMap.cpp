#include "SectionMap.h"

#include "DaririvRecord.h"
#include "FIke2.h"
#include "FIke2_Internal.h"
#include "FIke2_ItemLocator.h"
#include "Outils.h"
#include "TextDbReader.h"

using namespace FIke2::Detail;

namespace {
// Data lines of the MAIN block between its second line and the ID line, by
// kind: a section's ID is its 11th line, an arrangement's its 4th, and a
// torsion model's ID stands second, where the others have their position.
std::size_t linesBeforeId(ItemKind kind)
{
  switch (kind) {
  case ItemBha:
    return 2;
  case ItemDaririv:
    return 0;
  default:
    return 9;
  }
}

// The name and ID of an item, read from its MAIN block as every program
// writes it; false when the block ends before its ID line (an item written
// before IDs existed), whose name then stands for its ID.
bool readNameAndId(TextDbReader& in, const ItemPlace& item, std::string& name, std::string& id)
{
  in.seek(item.body());
  in.limit(item.end);
  const std::string* line = nullptr;
  do
    line = in.readDataLine();
  while (line && !isMarker(*line, MAIN));
  if (!line)
    return true; // no MAIN block: nothing to name, nothing older
  const std::string* nameLine = in.readDataLine();
  if (!nameLine || TextDbReader::isBlockEnd(*nameLine))
    return false;
  name = fileText(*nameLine);
  const std::string* last = in.readDataLine(); // the position, or a torsion model's ID
  for (std::size_t k = 0; k < linesBeforeId(ItemLocator::kindOf(item)) && last && !TextDbReader::isBlockEnd(*last); ++k)
    last = in.readDataLine();
  if (!last || TextDbReader::isBlockEnd(*last)) {
    id = name;
    return false;
  }
  id = fileText(*last);
  return true;
}
} // namespace

void SectionMap::Build(const std::string& path, std::vector<DatabaseSection>& sections)
{
  sections.clear();
  TextDbReader in;
  if (!in.open(path))
    return;
  // The items old enough to lack their ID line, by their place in the file:
  // the engineer is told once, when the whole file has been looked at.
  std::string oldItems;
  const ItemLocator located(in);
  for (std::size_t k = 0; k < located.items().size(); ++k) {
    const ItemPlace& item = located.items()[k];
    if (item.cut())
      continue;
    std::string name, id;
    if (!readNameAndId(in, item, name, id)) {
      oldItems += ' ';
      oldItems += std::to_string(k + 1);
    }
    if (ItemLocator::kindOf(item) != ItemSection)
      continue;
    if (sections.empty())
      sections.resize(1);
    sections.push_back({name, id, static_cast<std::int16_t>(item.number)});
  }
  if (!oldItems.empty()) {
    std::string warning = "Section";
    warning += oldItems;
    warning += " version too old. You should check and resave using the Vandrel Hull Input module";
    Outils::MsgWarning(warning);
  }
}

std::int16_t SectionMap::FindSection(const std::vector<DatabaseSection>& sections, const std::string& id)
{
  for (std::size_t i = 1; i < sections.size(); ++i)
    if (sections[i].ID == id)
      return static_cast<std::int16_t>(i);
  return 0;
}
