// The MAESTRA file of small sections built for each case and of the
// example's sections: node coordinates, mirror flags, plates, stiffeners,
// the head and the tail, and a file that cannot be written or is read-only
// (both exports).

#include "ExportFixtures.h"
#include "PelkMaestra.h"
#include "Pelkcoll.h"
#include "ScratchDir.h"
#include "TextException.h"
#include "Occur.h"
#include "Vbrt.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>

namespace {
using MaestraTest = KernelTest;

std::string typeName(std::int32_t code) { return "Type" + std::to_string(code); }

BsdRecord shipData()
{
  BsdRecord bsd = exampleBulkCarrier();
  bsd.Ident[1] = "Vandrel Star  (yard copy)     ";
  bsd.Ident[2] = "Builder with thirty characters";
  bsd.Ident[3] = "Coque n\u00b0 12    ";
  return bsd;
}

std::vector<std::string> maestraLines(const SectionRecord& section, const BsdRecord& bsd = shipData())
{
  return linesOf(PelkMaestra::MaestraText(bsd, section, "/data/ships/star.ke2", PelkMaestra::BuildModel(section, typeName)));
}

// The lines between a keyword line and the next line that begins with "$"
// or is a keyword of the tail.
std::vector<std::string> block(const std::vector<std::string>& lines, const std::string& keyword)
{
  auto at = std::find(lines.begin(), lines.end(), keyword);
  EXPECT_NE(at, lines.end()) << keyword;
  std::vector<std::string> found;
  if (at == lines.end())
    return found;
  for (++at; at != lines.end() && !at->starts_with("$") && *at != "PTAG"; ++at)
    found.push_back(*at);
  return found;
}

SectionRecord onePlate(float y1, float y2, std::int32_t symmetry)
{
  SectionRecord section;
  section.Main.SymFlag = symmetry;
  addExportPanel(section, {{y1, 0.0f}, {y2, 1.0f}}, 12.5f);
  MCompute::ComputeSectionGeometry(section);
  return section;
}
} // namespace

TEST_F(MaestraTest, NodesAreWholeMillimetresWithTheNegativeSection)
{
  const auto nodes = block(maestraLines(onePlate(-1.2345f, 0.4996f, 2)), "NODI");
  ASSERT_EQ(nodes.size(), 2u);
  EXPECT_EQ(nodes[0], " 1 \t -1235\t0");
  EXPECT_EQ(nodes[1], " 2 \t500\t1000");
}

TEST_F(MaestraTest, StraightPlateJoinsItsNodesWithThicknessAndName)
{
  const auto plates = block(maestraLines(onePlate(2.0f, 6.0f, 2)), "LAMI");
  ASSERT_EQ(plates.size(), 1u);
  EXPECT_EQ(plates[0], "\t1\t2\t0\t12.5\t0\t/Str. 1 Type1/");
}

// Plates of a half section within half a metre of the centre line keep
// their mirror: only a plate on the centre line itself has none.
TEST_F(MaestraTest, PlateMirrorFollowsTheUnroundedNodes)
{
  struct Case
  {
    float y1, y2;
    std::int32_t symmetry;
    const char* mirror;
  } cases[] = {
      {0.0f, 0.0f, 0, "0"},      {0.0f, 0.3f, 0, "+2"},    {0.2f, 0.4f, 0, "+2"},   {0.0004f, 0.0f, 0, "0"},
      {0.0f, 12.0f, 0, "+2"},    {0.2f, 0.4f, 2, "0"},     {3.0f, 8.0f, 1, "0"},
  };
  for (const Case& c : cases) {
    const auto plates = block(maestraLines(onePlate(c.y1, c.y2, c.symmetry)), "LAMI");
    ASSERT_EQ(plates.size(), 1u);
    EXPECT_EQ(fieldsOf(plates[0])[5], c.mirror) << c.y1 << " " << c.y2 << " symmetry " << c.symmetry;
  }
}

TEST_F(MaestraTest, StiffenerLinesByProfile)
{
  struct Case
  {
    ScantlingRecord scantling;
    float y;
    std::int32_t symmetry;
    std::string line; // after the node
  } cases[] = {
      {{3, 200.0f, 10.0f, 100.0f, 12.0f}, 2.0f, 0, "\tL\t200\t10\t90\t12\t0\t-1\t90\t1\t3\t+2\t/Sti. 101 Type1/"},
      {{4, 300.0f, 11.0f, 150.0f, 15.0f}, 2.0f, 2, "\tT\t300\t11\t150\t15\t\t\t90\t1\t3\t0\t/Sti. 101 Type1/"},
      {{1, 150.0f, 12.0f, 0.0f, 0.0f}, 0.0005f, 0, "\tT\t150\t12\t0\t0\t\t\t90\t1\t3\t0\t/Sti. 101 Type1/"},
      {{2, 220.0f, 11.5f, 0.0f, 0.0f}, 0.002f, 0, "\tB\t220\t11.5\t\t\t\t-1\t90\t1\t3\t+2\t/Sti. 101 Type1/"},
  };
  for (const Case& c : cases) {
    SectionRecord section;
    section.Main.SymFlag = c.symmetry;
    PanelRecord& panel = addExportPanel(section, {{c.y - 1.0f, 0.0f}, {c.y + 1.0f, 0.0f}}, 12.0f);
    MCompute::ComputeSectionGeometry(section);
    addExportStiffener(section.Panels[1], 1.0f, 0.0f, c.scantling);
    (void)panel;
    const auto lines = maestraLines(section);
    const auto stiffeners = block(lines, "RINF");
    ASSERT_EQ(stiffeners.size(), 1u) << c.scantling.Type;
    EXPECT_EQ(stiffeners[0], c.line) << c.scantling.Type;
    const auto nodes = block(lines, "NODI");
    ASSERT_EQ(nodes.size(), 3u) << "the stiffener's node follows the plate nodes";
    EXPECT_EQ(fieldsOf(nodes[2])[1], Vbrt::format(c.y * 1000.0f, "#0; -#0"));
  }
}

TEST_F(MaestraTest, StiffenerWithoutProfileWritesNothing)
{
  SectionRecord section;
  addExportPanel(section, {{0.0f, 0.0f}, {4.0f, 0.0f}}, 12.0f);
  MCompute::ComputeSectionGeometry(section);
  addExportStiffener(section.Panels[1], 1.0f, 0.0f, {5, 200.0f, 10.0f, 0.0f, 0.0f});
  addExportStiffener(section.Panels[1], 2.0f, 0.0f, {0, 0.0f, 0.0f, 0.0f, 0.0f});
  const auto lines = maestraLines(section);
  EXPECT_TRUE(block(lines, "RINF").empty());
  EXPECT_EQ(block(lines, "NODI").size(), 2u);
}

// A panel along Y ending in a quarter of a circle of radius r from
// (10, 0) up to (12, 2), with or without the straight piece before it.
SectionRecord arcPanel(bool straightFirst, float r)
{
  SectionRecord section;
  section.Main.SymFlag = 0;
  std::vector<KernelPoint> points = {{10.0f, 0.0f}, {12.0f, 2.0f}};
  if (straightFirst)
    points.insert(points.begin(), {0.0f, 0.0f});
  PanelRecord& panel = addExportPanel(section, points, 14.0f);
  NodeShape& arc = panel.Nodes.back().Shape;
  arc.Cur = NodeShape::Arc;
  arc.R = r;
  arc.yT = 12.0f - 2.0f * 0.7071068f;
  arc.zT = 2.0f - 2.0f * 0.7071068f;
  MCompute::ComputeSectionGeometry(section);
  return section;
}

TEST_F(MaestraTest, ArcGetsItsCurveNodeAndDirection)
{
  for (const auto& [r, direction] : {std::pair{2.0f, "+1"}, std::pair{-2.0f, "-1"}}) {
    const auto lines = maestraLines(arcPanel(true, r));
    const auto nodes = block(lines, "NODI");
    ASSERT_EQ(nodes.size(), 4u) << r;
    EXPECT_EQ(nodes[2], " 3 \t10586\t586") << "the arc's curve point comes before its end";
    EXPECT_EQ(nodes[3], " 4 \t12000\t2000");
    EXPECT_EQ(block(lines, "LAMI"), (std::vector<std::string>{"\t1\t2\t0\t14\t+2\t/Str. 1 Type1/"}));
    EXPECT_EQ(block(lines, "CURV"), (std::vector<std::string>{std::string("\t2\t4\t3\t") + direction + "\t14\t+2\t/Str. 1 Type1/"}));
  }
}

// An arc given by its radius alone has its curve node at its mid-point,
// never at the origin.
TEST_F(MaestraTest, ArcWithoutItsPointUsesItsMiddle)
{
  SectionRecord section = arcPanel(true, 2.0f);
  NodeShape& arc = section.Panels[1].Nodes[3].Shape;
  arc.yT = arc.zT = 0.0f;
  MCompute::ComputeSectionGeometry(section);
  const auto nodes = block(maestraLines(section), "NODI");
  ASSERT_EQ(nodes.size(), 4u);
  // The centre lies at (10, 2): the middle of the quarter at 315 degrees.
  EXPECT_EQ(nodes[2], " 3 \t11414\t586");
}

// The second occurrence of a panel that starts at its own node closes a
// straight plate even where its panel node begins an arc.
TEST_F(MaestraTest, SecondOccurrenceClosesAStraightPlate)
{
  const auto lines = maestraLines(arcPanel(false, 2.0f));
  EXPECT_EQ(block(lines, "NODI").size(), 2u);
  EXPECT_EQ(block(lines, "LAMI"), (std::vector<std::string>{"\t1\t2\t0\t14\t+2\t/Str. 1 Type1/"}));
  EXPECT_TRUE(block(lines, "CURV").empty());
}

TEST_F(MaestraTest, HeadAndTail)
{
  const auto lines = maestraLines(onePlate(2.0f, 6.0f, 2));
  ASSERT_GE(lines.size(), 13u);
  EXPECT_EQ(lines[0], "TITO");
  EXPECT_EQ(lines[1], "/Ship name: Vandrel Star/") << "cut before the double blank";
  EXPECT_EQ(lines[2], "/Builder: Builder with thirty characters/") << "no double blank: the whole text";
  EXPECT_EQ(lines[3], "/Hull number: Coque n\xb0 12/") << "Windows-1252 in the file";
  EXPECT_EQ(lines[6], "/Number of inner deck: 1/");
  EXPECT_TRUE(lines[7].starts_with("/Standard for bulb plate: ")) << lines[7];
  EXPECT_EQ(lines[8], "/Sailing factor: 0.85/");
  EXPECT_EQ(lines[10], "/From file: star.ke2/");
  EXPECT_EQ(lines[11], "$ Nodes");
  const std::vector<std::string> tail(lines.end() - 8, lines.end());
  EXPECT_EQ(tail, (std::vector<std::string>{"PTAG", "PCAL", " 0 \t 0 ", "16130\t20000\t$ B/2 D", "DISE", "/star/ 0 0 0 1 0", "DANN", "FINE"}));
}

TEST_F(MaestraTest, TheExampleSectionsReadBack)
{
  const BsdRecord bsd = exampleBulkCarrier();
  for (int item : {1, 2}) {
    const SectionRecord section = exampleSection(item, bsd);
    ASSERT_GT(section.NPanels, 0) << item;
    const std::vector<OccurrenceList> lists = Occur::ComputeAllOccurrences(section);
    const auto lines = maestraLines(section, bsd);
    const auto nodes = block(lines, "NODI");
    const auto plates = block(lines, "LAMI");
    const auto curves = block(lines, "CURV");
    const auto stiffeners = block(lines, "RINF");
    std::size_t profiled = 0;
    for (int p = 1; p <= section.NPanels; ++p)
      for (std::size_t j = 1; j < lists[static_cast<std::size_t>(p)].size(); ++j) {
        const OccurrenceRecord& occ = lists[static_cast<std::size_t>(p)][j];
        if (occ.Type != OccurStiffener)
          continue;
        const std::int32_t type = section.Panels[static_cast<std::size_t>(p)].Groups[static_cast<std::size_t>(occ.I1)]
                                      .Stiffeners[static_cast<std::size_t>(occ.I2)].Scant.Type;
        profiled += type >= 1 && type <= 4;
      }
    EXPECT_EQ(stiffeners.size(), profiled) << item;
    EXPECT_FALSE(plates.empty()) << item;
    // Every plate joins nodes of the file; the first node is the first
    // point of panel 1, the last one the last stiffener's point.
    for (const std::string& line : plates) {
      const auto f = fieldsOf(line);
      ASSERT_EQ(f.size(), 7u) << line;
      EXPECT_GE(std::stoi(f[1]), 1);
      EXPECT_LE(std::stoi(f[2]), static_cast<int>(nodes.size()));
    }
    EXPECT_EQ(nodes.size(), 2 * curves.size() + plates.size() + stiffeners.size() + [&] {
                // Each panel starts with a node of its own without a plate, and
                // an opening's end adds a node without one.
                std::size_t starts = 0;
                for (int p = 1; p <= section.NPanels; ++p) {
                  const OccurrenceList& list = lists[static_cast<std::size_t>(p)];
                  starts += list.size() > 1;
                  for (std::size_t j = 1; j < list.size(); ++j)
                    starts += list[j].Type == OccurOpeningEnd && list[j].AbsNu == 1;
                }
                return starts;
              }()) << item;
    // No plate of no length, no arc whose ends coincide, every arc once: a
    // strake junction on a node adds nothing of its own.
    const auto point = [&](const std::string& number) {
      const auto f = fieldsOf(nodes[static_cast<std::size_t>(std::stoi(number) - 1)]);
      return std::pair{f[1], f[2]};
    };
    for (const std::string& line : plates) {
      const auto f = fieldsOf(line);
      EXPECT_NE(point(f[1]), point(f[2])) << "a plate of no length: " << line;
    }
    std::set<std::pair<std::string, std::string>> arcs;
    for (const std::string& line : curves) {
      const auto f = fieldsOf(line);
      EXPECT_NE(point(f[1]), point(f[2])) << "an arc whose ends coincide: " << line;
      EXPECT_TRUE(arcs.insert(point(f[3])).second) << "an arc written twice: " << line;
    }
    EXPECT_FALSE(curves.empty()) << item << ": the bilge";
    const OccurrenceRecord& first = lists[1][1];
    EXPECT_EQ(nodes.front(), " 1 \t" + Vbrt::format(first.Y * 1000.0f, "#0; -#0") + "\t" + Vbrt::format(first.Z * 1000.0f, "#0; -#0"));
    if (!stiffeners.empty()) {
      const auto last = fieldsOf(stiffeners.back());
      EXPECT_EQ(last[10], std::to_string(nodes.size())) << "the last stiffener owns the last node";
    }
    EXPECT_EQ(lines.back(), "FINE");
  }
}

TEST_F(MaestraTest, WriteFailureLeavesTheOlderFile)
{
  ScratchDir dir;
  const std::string path = (dir.path() / "star.dat").string();
  const std::string older = "older contents\r\n";
  std::ofstream(path, std::ios::binary) << older;
  const SectionRecord section = onePlate(2.0f, 6.0f, 2);
  PelkMaestra::ExportMaestra(path, section, shipData(), "/data/star.ke2", typeName);
  std::ifstream written(path, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(written)), std::istreambuf_iterator<char>());
  EXPECT_TRUE(bytes.starts_with("TITO\r\n"));
  EXPECT_TRUE(bytes.ends_with("FINE\r\n"));

  // A folder in the way of the rename: the file is named in the refusal,
  // what the folder holds stays byte for byte and no temporary file is left.
  const std::filesystem::path blocked = dir.path() / "blocked.dat";
  std::filesystem::create_directory(blocked);
  std::ofstream(blocked / "older.dat", std::ios::binary) << older;
  try {
    PelkMaestra::ExportMaestra(blocked.string(), section, shipData(), "/data/star.ke2", typeName);
    ADD_FAILURE() << "written over a folder";
  } catch (const TextException& e) {
    EXPECT_NE(std::string(e.what()).find(blocked.string()), std::string::npos) << e.what();
  }
  std::ifstream kept(blocked / "older.dat", std::ios::binary);
  EXPECT_EQ(std::string((std::istreambuf_iterator<char>(kept)), std::istreambuf_iterator<char>()), older);
  std::size_t entries = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(dir.path()))
    ++entries;
  EXPECT_EQ(entries, 2u) << "only star.dat and the folder";
}

TEST_F(MaestraTest, SectionWithoutPanelsIsRefused)
{
  ScratchDir dir;
  const std::string path = (dir.path() / "none.dat").string();
  EXPECT_THROW(PelkMaestra::ExportMaestra(path, SectionRecord{}, shipData(), "/data/star.ke2", typeName), TextException);
  EXPECT_FALSE(std::filesystem::exists(path));
}

TEST_F(MaestraTest, BothExportsRefuseAReadOnlyFile)
{
  // The file prompt asked "replace?" and the engineer said Yes: a file kept
  // read-only is still not replaced, also for the superuser, whom the
  // rename would let through; the refusal names it.
  const BsdRecord bsd = exampleBulkCarrier();
  const SectionRecord section = exampleSection(1, bsd);
  const std::function<void(const std::string&)> exports[] = {
      [&](const std::string& path) { PelkMaestra::ExportMaestra(path, section, bsd, "/data/star.ke2", typeName); },
      [&](const std::string& path) { Pelkcoll::ExportCollapseData(path, section, bsd); }};
  for (const auto& write : exports) {
    ScratchDir dir;
    const std::filesystem::path path = dir.path() / "kept.dat";
    std::ofstream(path, std::ios::binary) << "kept\r\n";
    std::filesystem::permissions(path, std::filesystem::perms::owner_read | std::filesystem::perms::others_read);
    try {
      write(path.string());
      ADD_FAILURE() << "a read-only file was replaced";
    } catch (const TextException& e) {
      EXPECT_NE(std::string(e.what()).find(path.string()), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find("read-only"), std::string::npos) << e.what();
    }
    std::ifstream kept(path, std::ios::binary);
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(kept)), std::istreambuf_iterator<char>()), "kept\r\n");
    std::filesystem::permissions(path, std::filesystem::perms::owner_all);
  }
}
