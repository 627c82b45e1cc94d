#include "SectionMap.h"

#include "DaririvRecord.h"
#include "FIke2.h"
#include "FIke2_Internal.h"
#include "FIke2_ItemLocator.h"
#include "Outils.h"
#include "TextDbReader.h"
#include "TextDbValues.h"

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

// The data version of a section item, as its reader takes it: the first
// value after its VERSION marker, 0 without one.
float sectionVersion(TextDbReader& in, const ItemPlace& item)
{
  in.seek(item.body());
  in.limit(item.end);
  while (const std::string* line = in.readDataLine())
    if (isMarker(*line, VERSION)) {
      const std::string* data = in.readDataLine();
      if (!data || TextDbReader::isBlockEnd(*data))
        return 0.0f;
      const std::size_t start = data->find_first_not_of(" \t");
      double value = 0.0;
      if (start == std::string::npos ||
          !TextDbValues::parseNumber(data->substr(start, data->find_first_of(" \t", start) - start), value))
        return 0.0f;
      return static_cast<float>(value);
    }
  return 0.0f;
}

// The name and ID of an item, read from its MAIN block as every program
// writes it; false for an item written before IDs existed, whose name then
// stands for its ID. A section says so by its data version, as its reader
// decides it; an arrangement or a torsion model by a MAIN block that ends
// before its ID line. A section whose ID line is missing although its
// version has one gets no ID: its reader refuses it.
bool readNameAndId(TextDbReader& in, const ItemPlace& item, std::string& name, std::string& id)
{
  const ItemKind kind = ItemLocator::kindOf(item);
  const bool sectionWithId = kind != ItemSection || sectionHasIdLine(sectionVersion(in, item));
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
    return kind == ItemSection && sectionWithId;
  name = fileText(*nameLine);
  if (!sectionWithId) {
    id = name;
    return false;
  }
  const std::string* last = in.readDataLine(); // the position, or a torsion model's ID
  for (std::size_t k = 0; k < linesBeforeId(kind) && last && !TextDbReader::isBlockEnd(*last); ++k)
    last = in.readDataLine();
  if (!last || TextDbReader::isBlockEnd(*last)) {
    if (kind == ItemSection)
      return true;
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
