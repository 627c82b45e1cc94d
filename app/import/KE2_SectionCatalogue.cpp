#include "KE2_SectionCatalogue.h"

#include "KE2_LineReader.h"
#include "KE2_Text.h"
#include "TextException.h"

#include <cstdlib>
#include <cstring>

namespace {
using KE2_SectionCatalogue::ItemHeader;
const char* const mainHeader = "------------------ MAIN ";

bool startsWith(const char* line, const char* prefix)
{
  return line != nullptr && std::strncmp(line, prefix, std::strlen(prefix)) == 0;
}

bool isComment(const char* line)
{
  return line != nullptr && line[0] == '*';
}

// The next line that is not a comment, or null at the end of the file.
const char* nextDataLine(KE2_LineReader& lines)
{
  const char* line = lines.readLine();
  while (isComment(line))
    line = lines.readLine();
  return line;
}

std::string withoutTrailingBlanks(const char* line)
{
  std::string text(line);
  while (!text.empty() && (text.back() == '\n' || text.back() == ' ' || text.back() == '\t'))
    text.pop_back();
  return text;
}

// The item number of a number line (" 1 "); 0 when it holds none.
std::uint32_t itemNumber(const char* line)
{
  char* end = nullptr;
  const unsigned long number = std::strtoul(line, &end, 10);
  return end == line || number > 0xFFFFFFFFul ? 0 : static_cast<std::uint32_t>(number);
}
} // namespace

std::vector<KE2_SectionItem> KE2_SectionCatalogue::sectionItems(const std::string& fileName)
{
  KE2_LineReader lines;
  if (!lines.open(fileName))
    throw TextException("Cannot open file '" + fileName + "'");

  std::vector<KE2_SectionItem> items;
  const char* line = lines.readLine();
  while (line != nullptr) {
    if (!startsWith(line, ItemHeader)) {
      line = lines.readLine();
      continue;
    }
    // The reader hands out one line at a time: keep each before the next.
    const char* numberLine = nextDataLine(lines);
    if (numberLine == nullptr)
      break;
    const std::uint32_t number = itemNumber(numberLine);
    const char* kindLine = nextDataLine(lines);
    if (kindLine == nullptr)
      break;
    const bool isSection = withoutTrailingBlanks(kindLine) == "SECTION";
    KE2_SectionItem item{number, ""};
    // The section's name is the first line of its MAIN block, in the same item.
    for (line = lines.readLine(); line != nullptr && !startsWith(line, ItemHeader); line = lines.readLine()) {
      if (isSection && startsWith(line, mainHeader)) {
        if (const char* nameLine = nextDataLine(lines); nameLine != nullptr && !startsWith(nameLine, "----"))
          item.name = KE2_Text::fromWindows1252(withoutTrailingBlanks(nameLine));
        else
          line = nameLine;
        break;
      }
    }
    if (isSection)
      items.push_back(item);
    while (line != nullptr && !startsWith(line, ItemHeader))
      line = lines.readLine();
  }
  return items;
}
