#include "__filter_SECTION.h"

#include "KE2_Block.h"
#include "ItemLocator.h"
#include "KE2_SectionCatalogue.h"

#include <cstring>
#include <optional>

namespace
{
bool isItemHeader(const char* line)
{
  return DbItemLocator::isMarker(line, DbItemLocator::ItemMarker);
}

// Reads on to the next item header; false at the end of the file.
bool nextItemHeader(Filter_KE2& owner)
{
  for (const char* line = owner.readLine(); line != nullptr; line = owner.readLine())
    if (isItemHeader(line))
      return true;
  return false;
}
} // namespace

__filter_SECTION::__filter_SECTION(Filter_KE2* owner) : lineHandlers(3, nullptr), myOwner(owner)
{
  lineHandlers[1] = &__filter_SECTION::parseSectionNumber;
  lineHandlers[2] = &__filter_SECTION::parseSectionType;
}

void __filter_SECTION::Load(std::uint32_t sectionId)
{
  KE2_Block::runFromStart(myOwner, ClassName, [&] {
    parseHeader();
    parseBody(sectionId);
  });
  KE2_Block::info(KE2_Block::format("Loading Section %lu", static_cast<unsigned long>(myItemNumber)));
}

void __filter_SECTION::Save()
{
  KE2_Block::refuseSave();
}

void __filter_SECTION::parseHeader()
{
  if (!nextItemHeader(*myOwner))
    KE2_Block::fail("_e_fileRead", ClassName, "parseHeader");
}

void __filter_SECTION::parseBody(std::uint32_t sectionId)
{
  for (;;) {
    myItemNumber = 0;
    myItemKind.clear();
    parseBody();
    if (myItemNumber == sectionId && myItemKind == DbItemLocator::kindWord(DbItemLocator::Section))
      return;
    if (!nextItemHeader(*myOwner))
      KE2_Block::fail("_e_itemNotFound", ClassName, "parseBody");
  }
}

void __filter_SECTION::parseBody()
{
  KE2_Block::parseTableBody(*myOwner, *this, ClassName, 3);
}

void __filter_SECTION::parseSectionNumber(const char* line)
{
  KE2_Block::scan(ClassName, "parseSectionNumber", line, "%lu", {1}, {&myItemNumber});
}

void __filter_SECTION::parseSectionType(const char* line)
{
  // The kind word is read as the suite's programs read it, so that an item
  // the item list offers as a section is imported as one.
  std::string word(line);
  while (!word.empty() && (word.back() == '\n' || word.back() == '\r'))
    word.pop_back();
  const std::optional<DbItemLocator::Kind> kind = DbItemLocator::kindOf(word);
  if (!kind)
    KE2_Block::fail("_e_invalidField", ClassName, "parseSectionType");
  myItemKind = DbItemLocator::kindWord(*kind);
}
