#include "SectionMap.h"

#include "DaririvRecord.h"
#include "DatabaseError.h"
#include "FIke2.h"
#include "SectionRecord.h"

void SectionMap::Build(const std::string& path, std::vector<DatabaseSection>& sections)
{
  sections.clear();
  DatabaseItemList items;
  const int count = FIke2::ListItems(path, items);
  for (int n = 1; n <= count; ++n) {
    if (items.Kinds[static_cast<std::size_t>(n)] != ItemSection)
      continue;
    if (sections.empty())
      sections.resize(1);
    DatabaseSection& entry = sections.emplace_back();
    entry.Name = items.Names[static_cast<std::size_t>(n)];
    entry.Item = static_cast<std::int16_t>(n);
    try {
      SectionRecord section;
      bool quiet = true;
      FIke2::ReadSection(path, n, section, true, quiet);
      entry.Name = section.Main.Name;
      entry.ID = section.Main.ID;
    } catch (const DatabaseError&) {
      // Reading the section itself will say what is wrong with it.
    }
  }
}

std::int16_t SectionMap::FindSection(const std::vector<DatabaseSection>& sections, const std::string& id)
{
  for (std::size_t i = 1; i < sections.size(); ++i)
    if (sections[i].ID == id)
      return static_cast<std::int16_t>(i);
  return 0;
}
