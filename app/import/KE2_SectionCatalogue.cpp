#include "KE2_SectionCatalogue.h"

#include "ItemLocator.h"
#include "KE2_Text.h"
#include "SafeFile.h"
#include "TextException.h"


namespace {
const char* const mainHeader = "------------------ MAIN ------------------";

std::string withoutTrailingBlanks(std::string text)
{
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
    text.pop_back();
  return text;
}
} // namespace

std::vector<KE2_SectionItem> KE2_SectionCatalogue::sectionItems(const std::string& fileName)
{
  std::string bytes;
  if (!SafeFile::readRegularFile(fileName, bytes))
    throw TextException("Cannot open file '" + fileName + "'");
  // The items as every program of the suite finds them: a file that is no
  // database, or whose headers are damaged, offers no item, and the import
  // says what is wrong; a cut item cannot be opened and is not offered.
  const std::vector<std::string> lines = DbItemLocator::splitLines(bytes);
  const DbItemLocator located(lines);
  std::vector<KE2_SectionItem> items;
  if (located.readFault())
    return items;
  for (const DbItemPlace& place : located.items()) {
    if (place.cut() || place.kind != DbItemLocator::Section)
      continue;
    KE2_SectionItem item{static_cast<std::uint32_t>(place.number), ""};
    // The section's name is the first line of its MAIN block.
    std::size_t i = place.body();
    while (i < place.end && !DbItemLocator::isMarker(lines[i], mainHeader))
      ++i;
    for (++i; i < place.end && DbItemLocator::isComment(lines[i]); ++i) {
    }
    if (i < place.end && lines[i].rfind("----", 0) != 0)
      item.name = KE2_Text::fromWindows1252(withoutTrailingBlanks(lines[i]));
    items.push_back(item);
  }
  return items;
}
