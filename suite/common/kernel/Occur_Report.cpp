// The debugging list of one panel's occurrences (occur.txt), in the print
// form of the text database: numbers with a blank before them when not
// negative and one after, columns separated by tabs.

#include "Occur.h"

#include "NearestRounding.h"
#include "Outils.h"
#include "SafeFile.h"
#include "Vbrt.h"
#include "CodePage.h"

namespace {
const char* occurrenceKindName(std::int32_t type)
{
  switch (type) {
  case OccurNode:
    return "node";
  case OccurStrakeJunction:
    return "strake";
  case OccurStiffener:
    return "stiff";
  case OccurOpeningEnd:
    return "hole";
  case OccurKnuckle:
    return "nodec";
  default:
    return "";
  }
}

void appendField(std::string& line, const std::string& field)
{
  line += '\t';
  line += field;
}

std::string occurrenceLine(int i, const OccurrenceRecord& o)
{
  auto printed = [](std::int32_t value) { return Vbrt::printForm(value); };
  auto fixed = [](float value) { return Vbrt::format(value, "###0.000"); };
  std::string line = printed(i);
  appendField(line, occurrenceKindName(o.Type));
  appendField(line, printed(o.I1));
  appendField(line, printed(o.I2));
  appendField(line, printed(o.AbsNu));
  appendField(line, fixed(o.S));
  appendField(line, fixed(o.RealS));
  appendField(line, printed(o.HdlNd));
  appendField(line, fixed(o.Y));
  appendField(line, fixed(o.Z));
  appendField(line, printed(o.Mat));
  appendField(line, fixed(o.Thick));
  appendField(line, printed(o.LeftComp));
  appendField(line, printed(o.RightComp));
  appendField(line, o.Inter ? "True" : "");
  appendField(line, printed(o.HdlOcc));
  return line;
}
} // namespace

std::string Occur::WriteOccurrenceReport(const SectionRecord& section, const std::vector<OccurrenceList>& lists, int p)
{
  if (p == 0)
    return {};
  if (p < 1 || p > section.NPanels || p >= static_cast<int>(section.Panels.size()) || p >= static_cast<int>(lists.size()) ||
      lists[std::size_t(p)].empty()) {
    Outils::MsgWarning("No occurence");
    return {};
  }
  const OccurrenceList& list = lists[std::size_t(p)];
  const std::string path = Outils::GetTempDir() + "occur.txt";
  std::string text;
  {
    const NearestRounding nearest;
    std::string line = "For panel :" + Vbrt::printForm(std::int32_t(p));
    appendField(line, CodePage::fromUtf8Replacing(CodePage::Page::Windows1252, section.Panels[std::size_t(p)].Name));
    text += line + "\r\n";
    line = "#";
    for (const char* title : {"Type", "i1", "i2", "AbsNu", "s", "RealS", "Hdl.Nd", "Y", "Z", "Mat.", "Thick.", "Left", "Right", "Inter", "HdlOcc"})
      appendField(line, title);
    text += line + "\r\n";
    for (std::size_t i = 1; i < list.size(); ++i)
      text += occurrenceLine(static_cast<int>(i), list[i]) + "\r\n";
  }
  if (!SafeFile::replaceContents(path, text)) {
    std::string warning = "Cannot write ";
    warning += path;
    Outils::MsgWarning(warning);
    return {};
  }
  return path;
}
