#pragma once
// What the export tests share: small sections built point by point, the
// example database's items, and the written file read back as lines.

#include "FIke2.h"
#include "KernelFixtures.h"
#include "MCompute.h"

#include <string>
#include <vector>

// A panel of straight pieces through the points with one strake of the
// given thickness, its nodes of position code `code`.
inline PanelRecord& addExportPanel(SectionRecord& section, const std::vector<KernelPoint>& points, float thickness, std::int32_t code = 1)
{
  PanelRecord& panel = addKernelPanel(section, points, code);
  for (std::size_t n = 2; n < panel.Nodes.size(); ++n)
    panel.Nodes[n].Shape.Cur = NodeShape::Straight;
  StrakeRecord& strake = SuiteList::append(panel.NStrake, panel.Strakes);
  strake.Cot = 4;
  strake.Wid = 100.0f;
  strake.Th = thickness;
  strake.Material = 1;
  return panel;
}

// A stiffener placed by hand at abscissa s of a panel along Y at height z,
// its web standing up by the web height.
inline StiffenerRecord& addExportStiffener(PanelRecord& panel, float s, float z, const ScantlingRecord& scantling, std::int32_t side = 1,
                                           std::int32_t flange = 1)
{
  if (panel.Groups.empty())
    panel.Groups.resize(1);
  StiffGroupRecord& group = SuiteList::append(panel.Nstigr, panel.Groups);
  group.Side = side;
  group.Flange = flange;
  StiffenerRecord& stiffener = SuiteList::append(group.Nstiff, group.Stiffeners);
  stiffener.Scant = scantling;
  stiffener.Mater = 1;
  stiffener.Calc.Y = panel.Nodes[1].y + s;
  stiffener.Calc.Z = z;
  stiffener.Calc.S = s;
  stiffener.Calc.YTop = stiffener.Calc.Y;
  stiffener.Calc.ZTop = z + scantling.hweb / 1000.0f;
  stiffener.AbsNo = static_cast<std::int16_t>(100 + panel.Nstigr);
  return stiffener;
}

// Item n of the example database with its geometry computed.
inline SectionRecord exampleSection(int n, const BsdRecord& bsd)
{
  SectionRecord section;
  bool quiet = true;
  FIke2::ReadSection(std::string(VH_EXAMPLES_DIR) + "/bulk_carrier.ke2", n, section, true, quiet);
  MCompute::ComputeSection(section, bsd);
  return section;
}

// The lines of a written text, CR LF ends taken off; a last line without
// its end would come back with a "<no end>" mark.
inline std::vector<std::string> linesOf(const std::string& bytes)
{
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < bytes.size()) {
    const std::size_t end = bytes.find("\r\n", start);
    if (end == std::string::npos) {
      lines.push_back(bytes.substr(start) + "<no end>");
      break;
    }
    lines.push_back(bytes.substr(start, end - start));
    start = end + 2;
  }
  return lines;
}

inline std::vector<std::string> fieldsOf(const std::string& line, char separator = '\t')
{
  std::vector<std::string> fields;
  std::size_t start = 0;
  for (;;) {
    const std::size_t end = line.find(separator, start);
    fields.push_back(line.substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (end == std::string::npos)
      return fields;
    start = end + 1;
  }
}
