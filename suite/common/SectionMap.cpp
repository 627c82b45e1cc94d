#include "SectionMap.h"

#include "DaririvRecord.h"
#include "DatabaseError.h"
#include "FIke2.h"
#include "FIke2_Internal.h"
#include "FIke2_ItemLocator.h"
#include "Outils.h"
#include "SectionRecord.h"
#include "TextDbReader.h"
#include "TextDbValues.h"

using namespace FIke2::Detail;

namespace {
// Data lines of the MAIN block between its second line and the ID line: an
// arrangement's ID is its 4th line, and a torsion model's stands second,
// where an arrangement has its position.
std::size_t linesBeforeId(ItemKind kind)
{
  return kind == ItemBha ? 2 : 0;
}

// The first line of an item's MAIN block, where every kind of item keeps its
// name; null when the item has no MAIN block or the block ends first. The
// reader is left after it.
const std::string* mainNameLine(TextDbReader& in, const ItemPlace& item)
{
  in.seek(item.body());
  in.limit(item.end);
  const std::string* line = nullptr;
  do
    line = in.readDataLine();
  while (line && !isMarker(*line, MAIN));
  if (!line)
    return nullptr;
  const std::string* nameLine = in.readDataLine();
  return nameLine && !TextDbReader::isBlockEnd(*nameLine) ? nameLine : nullptr;
}

// The name and ID of an arrangement or a torsion model, read from its MAIN
// block as every program writes it; false for an item written before IDs
// existed (its MAIN block ends before the ID line), whose name then stands
// for its ID.
bool readNameAndId(TextDbReader& in, const ItemPlace& item, std::string& name, std::string& id)
{
  const std::string* nameLine = mainNameLine(in, item);
  if (!nameLine)
    return true; // nothing to name, nothing older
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

// The name and ID of a section as its reader reads them, and false when the
// reader takes it for one written before IDs (its name is then its ID). A
// section the reader refuses is named by its MAIN block's first line but
// gets no ID: no hold finds it, and opening it says why.
bool readSectionNameAndId(TextDbReader& in, const ItemPlace& item, std::string& name, std::string& id)
{
  SectionRecord section;
  try {
    const float version = readSectionItem(in, item, section);
    name = section.Main.Name;
    id = section.Main.ID;
    return sectionHasIdLine(version);
  } catch (const DatabaseError&) {
    if (const std::string* nameLine = mainNameLine(in, item))
      name = fileText(*nameLine);
    return true;
  }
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
    const bool withId = ItemLocator::kindOf(item) == ItemSection ? readSectionNameAndId(in, item, name, id) : readNameAndId(in, item, name, id);
    if (!withId) {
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
