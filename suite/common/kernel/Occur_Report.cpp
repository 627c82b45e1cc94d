// The debugging list of one panel's occurrences (occur.txt), in the print
// form of the text database: numbers with a blank before them when not
// negative and one after, columns separated by tabs.

#include "Occur.h"

#include "DatabaseError.h"
#include "NearestRounding.h"
#include "Outils.h"
#include "SafeFile.h"
#include "TextDbWriter.h"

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

std::vector<std::string> occurrenceColumns(int i, const OccurrenceRecord& o)
{
  using TextDbNumber::print;
  using TextDbNumber::threeDecimals;
  return {print(i),           occurrenceKindName(o.Type), print(o.I1),       print(o.I2),       print(o.AbsNu),
          threeDecimals(o.S), threeDecimals(o.RealS),     print(o.HdlNd),    threeDecimals(o.Y), threeDecimals(o.Z),
          print(o.Mat),       threeDecimals(o.Thick),     print(o.LeftComp), print(o.RightComp), o.Inter ? "True" : "",
          print(o.HdlOcc)};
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
  // The user's own folder: another user's listing cannot stand in its place.
  const std::string path = SafeFile::privateTempFolder() + "occur.txt";
  try {
    TextDbWriter file;
    {
      const NearestRounding nearest;
      std::string title = "For panel :";
      title += TextDbNumber::print(p);
      file.values({title, section.Panels[std::size_t(p)].Name});
      file.values({"#", "Type", "i1", "i2", "AbsNu", "s", "RealS", "Hdl.Nd", "Y", "Z", "Mat.", "Thick.", "Left", "Right", "Inter", "HdlOcc"});
      for (std::size_t i = 1; i < list.size(); ++i)
        file.values(occurrenceColumns(static_cast<int>(i), list[i]));
    }
    file.replaceFile(path);
  } catch (const DatabaseError& failure) {
    Outils::MsgWarning(failure.what());
    return {};
  }
  return path;
}
