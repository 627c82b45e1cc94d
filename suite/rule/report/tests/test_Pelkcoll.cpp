// The collapse program's file of small sections built for each case and of
// the example's sections: model points, elements and their nodes, profiles,
// the mirrored half, the materials block and a file that cannot be written.

#include "ExportFixtures.h"
#include "GrKesp_Geometry.h"
#include "Occur.h"
#include "Pelkcoll.h"
#include "ScratchDir.h"
#include "TextException.h"
#include "Vbrt.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace {
using CollapseTest = KernelTest;

// A box of four panels joined at hard corners:
//   bottom (0, 0) (6, 0), side (6, 0) (6, 3), deck (6, 3) (0, 3), wall (0, 3) (0, 0)
SectionRecord box(std::int32_t symmetry)
{
  SectionRecord section;
  section.Main.SymFlag = symmetry;
  addExportPanel(section, {{0.0f, 0.0f}, {6.0f, 0.0f}}, 12.0f);
  addExportPanel(section, {{6.0f, 0.0f}, {6.0f, 3.0f}}, 13.0f);
  addExportPanel(section, {{6.0f, 3.0f}, {0.0f, 3.0f}}, 14.0f);
  addExportPanel(section, {{0.0f, 3.0f}, {0.0f, 0.0f}}, 15.0f);
  // Ties a node to node inod of panel ipan, both counted from 1. The start of each later panel is
  // tied to the end of the one before, and the wall's end to the bottom's first node, which closes
  // the box. The ties are set before the geometry is computed.
  auto copy = [&](int panel, int node, std::int16_t ipan, std::int16_t inod) {
    NodeRecord& n = section.Panels[std::size_t(panel)].Nodes[std::size_t(node)];
    n.Inter = 3;
    n.Ipan = ipan;
    n.Inod = inod;
  };
  copy(2, 1, 1, 2);
  copy(3, 1, 2, 2);
  copy(4, 1, 3, 2);
  copy(4, 2, 1, 1);
  MCompute::ComputeSectionGeometry(section);
  return section;
}

Pelkcoll::CollapseModel modelOf(const SectionRecord& section)
{
  // The model points are gathered per panel first and the elements are then built from them, so
  // both calls must get the same section.
  return Pelkcoll::BuildCollapseModel(section, Pelkcoll::GatherModelPoints(section));
}

void expectNode(const Pelkcoll::CollapseModel& model, int n, float y, float z)
{
  // Node numbers start at 1 and the vector at 0. The number check proves that node n is stored at
  // place n - 1, which the tests rely on when they index the vector; at() throws if the node is
  // missing.
  const Pelkcoll::CollNode& node = model.Nodes.at(static_cast<std::size_t>(n - 1));
  EXPECT_EQ(node.Number, n);
  EXPECT_NEAR(node.Y, y, 1e-5) << "node " << n;
  EXPECT_NEAR(node.Z, z, 1e-5) << "node " << n;
}

std::vector<std::string> linesAfter(const std::vector<std::string>& lines, const std::string& heading, std::size_t count)
{
  auto at = std::find(lines.begin(), lines.end(), heading);
  EXPECT_NE(at, lines.end()) << heading;
  // The distance to the end counts the heading itself, so with count 3 it must be at least 4. Too
  // few lines give an empty list, which the callers catch with a size check before they index it.
  if (at == lines.end() || static_cast<std::size_t>(lines.end() - at) <= count)
    return {};
  return std::vector<std::string>(at + 1, at + 1 + static_cast<std::ptrdiff_t>(count));
}
} // namespace

TEST_F(CollapseTest, PlateBetweenHardCornersIsCutInSixths)
{
  const Pelkcoll::CollapseModel model = modelOf(box(2));
  ASSERT_EQ(model.Elements.size(), 12u) << "three elements per panel, none for the far corner";
  ASSERT_EQ(model.Nodes.size(), 24u);
  // The outer pieces are a sixth of the panel each and the middle one four sixths: 1, 4 and 1 m on
  // the bottom of 6 m, then 0.5, 2 and 0.5 m on the side of 3 m. Breadths are in millimetres, node
  // coordinates in metres, hence the factor 1000 below.
  const float breadths[] = {1.0f, 4.0f, 1.0f, 0.5f, 2.0f, 0.5f};
  for (int k = 1; k <= 6; ++k) {
    const Pelkcoll::CollElement& e = model.Elements[static_cast<std::size_t>(k - 1)];
    EXPECT_EQ(e.NJE, k);
    // Elements do not share nodes: element k owns 2k - 1 and 2k. Where two pieces meet the
    // position is stored twice, as nodes 2 and 3, both at y = 1, show below.
    EXPECT_EQ(e.ND1, 2 * k - 1);
    EXPECT_EQ(e.ND2, 2 * k);
    EXPECT_NEAR(e.B, breadths[k - 1] * 1000.0f, 0.01f) << k;
    EXPECT_EQ(e.NS, 0);
    EXPECT_EQ(e.IHC, (k - 1) % 3 == 1 ? 0 : 1) << "only the middle piece is not a hard corner";
  }
  EXPECT_FLOAT_EQ(model.Elements[0].T, 12.0f);
  EXPECT_FLOAT_EQ(model.Elements[3].T, 13.0f);
  // The plating thickness is written in millimetres as T, not scaled with
  // the breadths built in metres.
  EXPECT_FLOAT_EQ(model.Elements[0].AET, 12.0f);
  EXPECT_FLOAT_EQ(model.Elements[0].ASEF, 12.0f);
  expectNode(model, 1, 0.0f, 0.0f);
  expectNode(model, 2, 1.0f, 0.0f);
  expectNode(model, 3, 1.0f, 0.0f);
  expectNode(model, 4, 5.0f, 0.0f);
  expectNode(model, 6, 6.0f, 0.0f);
  expectNode(model, 8, 6.0f, 0.5f);
}

TEST_F(CollapseTest, HalfSectionGetsMirroredCopiesOffTheCentreLine)
{
  const Pelkcoll::CollapseModel model = modelOf(box(0));
  // The wall on the centre line (elements 10 to 12) has no copy.
  ASSERT_EQ(model.Elements.size(), 21u);
  // Twelve elements and nine copies make 21, with two nodes each.
  ASSERT_EQ(model.Nodes.size(), 42u);
  // Copies follow the sources in the same order, twelve numbers further on: element 13 is the copy
  // of element 1, which the vector holds at place 0.
  for (int e = 13; e <= 21; ++e) {
    const Pelkcoll::CollElement& copy = model.Elements[static_cast<std::size_t>(e - 1)];
    const Pelkcoll::CollElement& source = model.Elements[static_cast<std::size_t>(e - 13)];
    EXPECT_EQ(copy.NJE, e);
    // Mirroring reverses the sense of an element, so the copy names its nodes the other way round:
    // element 13 has ND1 = 26 and ND2 = 25, where element 1 has 1 and 2.
    EXPECT_EQ(copy.ND1, 2 * e);
    EXPECT_EQ(copy.ND2, 2 * e - 1);
    EXPECT_FLOAT_EQ(copy.B, source.B);
    EXPECT_EQ(copy.IHC, source.IHC);
    // The first node of the source's pair, compared with the first of the copy's: for e = 13 this
    // is node 1, whose mirror image is node 25.
    const Pelkcoll::CollNode& from = model.Nodes[static_cast<std::size_t>(2 * (e - 12) - 2)];
    expectNode(model, 2 * e - 1, -from.Y, from.Z);
  }
  // Node 25 mirrors node 1 at y = 0. Negating 0 gives -0, which compares equal to 0, so only the
  // sign bit can tell them apart.
  EXPECT_FALSE(std::signbit(model.Nodes[24].Y)) << "the centre line stays at 0, not -0";
}

TEST_F(CollapseTest, StiffenersMakeCentredElementsAndShareProfiles)
{
  SectionRecord section;
  section.Main.SymFlag = 2;
  addExportPanel(section, {{0.0f, 0.0f}, {8.0f, 0.0f}}, 12.0f);
  MCompute::ComputeSectionGeometry(section);
  // The last argument is the side of the plate. The second web height differs from the first by
  // 0.002 only, to fall within the profile tolerance, and the third has a type that no profile
  // uses.
  addExportStiffener(section.Panels[1], 2.0f, 0.0f, {3, 200.0f, 10.0f, 100.0f, 12.0f}, 2);
  addExportStiffener(section.Panels[1], 4.0f, 0.0f, {3, 200.002f, 10.0f, 100.0f, 12.0f}, 1);
  addExportStiffener(section.Panels[1], 6.0f, 0.0f, {7, 150.0f, 11.0f, 0.0f, 0.0f}, 1);
  const Pelkcoll::CollapseModel model = modelOf(section);
  // Free end, three stiffeners, free end.
  ASSERT_EQ(model.Elements.size(), 5u);
  // Each stiffener's element reaches halfway to its neighbours: 1 to 3, 3 to 5 and 5 to 7 m. The
  // free ends keep the metre left over on each side, so the breadths add up to the 8 m of the
  // panel.
  const float breadths[] = {1.0f, 2.0f, 2.0f, 2.0f, 1.0f};
  for (int k = 1; k <= 5; ++k)
    EXPECT_NEAR(model.Elements[static_cast<std::size_t>(k - 1)].B, breadths[k - 1] * 1000.0f, 0.01f) << k;
  const Pelkcoll::CollElement& right = model.Elements[1];
  EXPECT_EQ(right.NS, 1);
  EXPECT_EQ(right.ND1, 4) << "a stiffener on side 2 turns its nodes";
  EXPECT_EQ(right.ND2, 3);
  expectNode(model, 3, 1.0f, 0.0f);
  expectNode(model, 4, 3.0f, 0.0f);
  EXPECT_EQ(model.Elements[2].ND1, 5);
  EXPECT_EQ(model.Elements[1].NSTIF, 1);
  EXPECT_EQ(model.Elements[2].NSTIF, 1) << "within 0.003 of the first profile";
  EXPECT_EQ(model.Elements[3].NSTIF, 2);
  // Three stiffeners give two profiles. NSTIF counts profiles from 1, and 0 marks an element
  // without a stiffener.
  ASSERT_EQ(model.Stiffeners.size(), 2u);
  EXPECT_EQ(model.Stiffeners[0].NSTFGM, 1);
  EXPECT_EQ(model.Stiffeners[1].NSTFGM, 0) << "an unknown profile type counts as a flat bar";
  EXPECT_EQ(model.Elements[0].NSTIF, 0);
  EXPECT_EQ(model.Elements[4].NSTIF, 0);
}

TEST_F(CollapseTest, ProfileGeometryCodes)
{
  // The codes do not follow the order of the types: 3 gives 1, while 2 stays 2. Types outside 1 to
  // 4 give 0, the same as type 1.
  const std::pair<int, int> codes[] = {{1, 0}, {3, 1}, {2, 2}, {4, 3}, {0, 0}, {5, 0}, {9, 0}};
  for (const auto& [type, code] : codes)
    EXPECT_EQ(Pelkcoll::ProfileGeometryCode(type), code) << type;
}

TEST_F(CollapseTest, ZeroBreadthElementIsNumberedMinusOne)
{
  // The model is filled by hand, without a section, so that the breadth can be exactly 0 and the
  // coordinates can test the column widths.
  Pelkcoll::CollapseModel model;
  model.Elements.push_back({1, 1, 2, 12.0f, 0.0f, 1, 0, 0, 12000.0f, 12000.0f, 0.0f, 0.0f, 2, 0.0f, 0.0f, 1});
  model.Elements.push_back({2, 3, 4, 12.5f, 800.0f, 1, 0, 0, 12500.0f, 12500.0f, 0.0f, 0.0f, 2, 0.0f, 0.0f, 0});
  // Steps of half a millimetre along Y give 0, .5, 1 and 1.5 mm in the file, and a Z of -12 m
  // gives -12000.000, too long for its column.
  for (int n = 1; n <= 4; ++n)
    model.Nodes.push_back({static_cast<std::int16_t>(n), 0.0005f * static_cast<float>(n - 1), -12.0f});
  const auto lines = linesOf(Pelkcoll::CollText("/tmp/box.dat", model, exampleBulkCarrier()));
  // Three lines: the column titles and the two elements.
  const auto elements = linesAfter(lines, " 2 \tNEL", 3);
  ASSERT_EQ(elements.size(), 3u);
  EXPECT_TRUE(elements[0].starts_with("NJE      ND1       ND2       T         B         NEMAT")) << elements[0];
  // Only the written number turns into -1; the element keeps its line and its nodes 1 and 2. A
  // breadth of 0 is written without a digit before the point.
  EXPECT_EQ(elements[1].substr(0, 42), "-1        1         2         12        .0") << elements[1];
  EXPECT_EQ(elements[2].substr(0, 45), " 2        3         4         12.5      800.0") << elements[2];
  EXPECT_TRUE(elements[2].ends_with("2         .0        .000      0 ")) << elements[2];
  // Nodes: vertical first, no 0 before the point; a vertical text longer
  // than the column leaves the rest of the line for the next one.
  const auto nodes = linesAfter(lines, " 4 \tNND", 4);
  ASSERT_EQ(nodes.size(), 4u);
  EXPECT_EQ(nodes[0], "\t -12000.000 ");
  EXPECT_EQ(nodes[1], std::string(11, ' ') + " .000 " + std::string(6, ' ') + " 1 " + std::string(9, ' ') + "YND,ZND");
  // With Z on a line of its own, each node takes two lines, so index 3 is the Y of node 2. The
  // column names stand after the first node only.
  EXPECT_EQ(nodes[3], std::string(11, ' ') + " .500 " + std::string(6, ' ') + " 2 ");
}

// Line m of the materials block is material m of the ship data, with its
// own Young's modulus; an element of a material without yield stress is
// refused.
TEST_F(CollapseTest, MaterialsKeepTheirNumbers)
{
  BsdRecord bsd = exampleBulkCarrier();
  // Material 2 loses its yield stress and its modulus, while material 3 gets a modulus of its own
  // and keeps its yield stress. A gap in the middle shows whether later materials would move up a
  // line.
  bsd.MatProps[2][1] = 0.0f;
  bsd.MaterialIndexes[2] = 0.0f;
  bsd.MaterialIndexes[3] = 2.0f; // its modulus as entered
  bsd.MatProps[3][2] = 70000.0f;
  Pelkcoll::CollapseModel model;
  // The one element uses material 3, so the unusable material 2 does not stop the writing here.
  model.Elements.push_back({1, 1, 2, 12.0f, 500.0f, 3, 0, 0, 12000.0f, 12000.0f, 0.0f, 0.0f, 2, 0.0f, 0.0f, 1});
  model.Nodes = {{1, 0.0f, 0.0f}, {2, 0.5f, 0.0f}};
  const auto lines = linesOf(Pelkcoll::CollText("/tmp/box.dat", model, bsd));
  const auto materials = linesAfter(lines, " 3 \tNUMAT", 3);
  ASSERT_EQ(materials.size(), 3u);
  EXPECT_EQ(materials[0], "206000.   315.0    0.3       1.0       1.0       E,SY,GNU,PRMT,ERUPT");
  EXPECT_EQ(materials[1].substr(0, 17), "0.        .0     ") << "kept in its place, used by no element";
  EXPECT_EQ(materials[2], "70000.    235.0    0.3       1.0       1.0       E,SY,GNU,PRMT,ERUPT");
  EXPECT_EQ(lines.back(), materials[2]);

  // The same model with just the material number changed must now be refused, and the message must
  // name both the element and the material.
  model.Elements[0].NEMAT = 2;
  try {
    Pelkcoll::CollText("/tmp/box.dat", model, bsd);
    ADD_FAILURE() << "written with a material of no yield stress";
  } catch (const TextException& e) {
    EXPECT_NE(std::string(e.what()).find("Element 1 uses material 2"), std::string::npos) << e.what();
  }
}

TEST_F(CollapseTest, TheExampleSectionsReadBack)
{
  const BsdRecord bsd = exampleBulkCarrier();
  for (int item : {1, 2}) {
    const SectionRecord section = exampleSection(item, bsd);
    const Pelkcoll::CollapseModel model = modelOf(section);
    ASSERT_FALSE(model.Elements.empty()) << item;
    EXPECT_EQ(model.Nodes.size(), 2 * model.Elements.size()) << item;
    const auto lines = linesOf(Pelkcoll::CollText("/tmp/ship.dat", model, bsd));
    // The heading holds the number of elements, so finding it also checks that count. One more
    // line is asked for because the column titles come first.
    const std::string nel = Vbrt::printForm(static_cast<std::int32_t>(model.Elements.size())) + "\tNEL";
    const auto elements = linesAfter(lines, nel, model.Elements.size() + 1);
    ASSERT_EQ(elements.size(), model.Elements.size() + 1) << item;
    int stiffened = 0;
    for (std::size_t k = 1; k < elements.size(); ++k) {
      // Fields are cut by position: the nodes start at 9 and 19, and the column at 59 holds 1 for
      // an element on a stiffener. Each cut begins one place before the digit, where a positive
      // number has a blank.
      const double nd1 = Vbrt::val(elements[k].substr(9, 10)), nd2 = Vbrt::val(elements[k].substr(19, 10));
      EXPECT_TRUE(nd1 >= 1 && nd1 <= static_cast<double>(model.Nodes.size())) << elements[k];
      // The difference is taken without its sign because mirrored copies and stiffeners on side 2
      // name their nodes in reverse.
      EXPECT_EQ(std::abs(nd1 - nd2), 1.0) << "each element owns its own pair" << elements[k];
      stiffened += Vbrt::val(elements[k].substr(59, 10)) == 1.0;
    }
    // The first element starts at the first model point of panel 1.
    const auto points = Pelkcoll::GatherModelPoints(section);
    ASSERT_GT(points[1].last(), 0);
    EXPECT_NEAR(model.Nodes[0].Y, points[1].Points[1].Y, 1e-6);
    EXPECT_NEAR(model.Nodes[0].Z, points[1].Points[1].Z, 1e-6);
    // The expected count comes from the model points, not from the elements. In a half section a
    // stiffener 1 mm or more off the centre line counts twice, one on the line once.
    int stiffenerPoints = 0;
    for (std::size_t p = 1; p < points.size(); ++p)
      for (int j = 1; j <= points[p].last(); ++j)
        if (points[p].Points[static_cast<std::size_t>(j)].Type == OccurStiffener)
          // A half section copies the stiffeners off the centre line: their
          // elements are centred on them.
          stiffenerPoints += section.Main.SymFlag == 0 && std::fabs(points[p].Points[static_cast<std::size_t>(j)].Y) >= 0.001f ? 2 : 1;
    EXPECT_EQ(stiffened, stiffenerPoints) << item << " symmetry " << section.Main.SymFlag;
    EXPECT_EQ(lines.back().substr(0, 7), "206000.") << item;
  }
}

// Where the strake changes at a knuckle, each of the node's two elements
// takes the plating it lies on: the one before the node the first strake,
// the one after it the second, with its thickness and material.
TEST_F(CollapseTest, ElementsAtAStrakeChangeTakeThePlatingTheyLieOn)
{
  SectionRecord section;
  section.Main.SymFlag = 2;
  // A free bottom with a knuckle at (3, 0), a strake of 12 mm to the
  // knuckle and one of 16.5 mm (material 2) after it.
  PanelRecord& bottom = addExportPanel(section, {{0.0f, 0.0f}, {3.0f, 0.0f}, {6.0f, 1.0f}}, 12.0f);
  // The first strake ends exactly at the knuckle. The second, 100 m wide, is far longer than the
  // 3.16 m of plating left after it, so it reaches the panel's end.
  bottom.Strakes[1].Wid = 3.0f;
  StrakeRecord& second = SuiteList::append(bottom.NStrake, bottom.Strakes);
  second.Cot = 4;
  second.Wid = 100.0f;
  second.Th = 16.5f;
  second.Material = 2;
  MCompute::ComputeSectionGeometry(section);
  const Pelkcoll::CollapseModel model = modelOf(section);
  // The first end, the knuckle's two elements, the last end.
  ASSERT_EQ(model.Elements.size(), 4u);
  // The change falls between the second and third elements, the two that meet at the knuckle;
  // thickness and material must change at the same place.
  const float thickness[] = {12.0f, 12.0f, 16.5f, 16.5f};
  const std::int16_t material[] = {1, 1, 2, 2};
  for (std::size_t k = 0; k < 4; ++k) {
    SCOPED_TRACE(k + 1);
    EXPECT_FLOAT_EQ(model.Elements[k].T, thickness[k]);
    EXPECT_FLOAT_EQ(model.Elements[k].AET, thickness[k]);
    EXPECT_FLOAT_EQ(model.Elements[k].ASEF, thickness[k]);
    EXPECT_EQ(model.Elements[k].NEMAT, material[k]);
  }
}

// On the example's sections every element of plating that lies on one
// strake (both its ends within it) takes that strake's thickness.
TEST_F(CollapseTest, TheExampleElementsTakeTheThicknessOfTheirStrake)
{
  const BsdRecord bsd = exampleBulkCarrier();
  for (int item : {1, 2}) {
    SCOPED_TRACE(item);
    const SectionRecord section = exampleSection(item, bsd);
    const Pelkcoll::CollapseModel model = modelOf(section);
    // Counts the elements really compared, since the loop below passes over many of them.
    int checked = 0;
    for (std::size_t k = 0; k < model.Elements.size(); ++k) {
      const Pelkcoll::CollElement& e = model.Elements[k];
      if (e.NS != 0)
        continue; // a stiffener's element stands across its point
      const Pelkcoll::CollNode& a = model.Nodes[std::size_t(e.ND1 - 1)];
      const Pelkcoll::CollNode& b = model.Nodes[std::size_t(e.ND2 - 1)];
      for (int p = 1; p <= section.NPanels; ++p) {
        const PanelRecord& panel = section.Panels[std::size_t(p)];
        float sa = 0.0f, sb = 0.0f;
        std::int16_t piece = 0;
        // Finds the distance along the panel of both end nodes; a panel on which either end is not
        // found is passed over. The comma expression sets piece back to 0, so that what the first
        // search left there does not reach the second.
        if (panel.NStrake < 1 || !GrKesp::YZToS(panel, a.Y, a.Z, sa, &piece, 1e-3f) ||
            !GrKesp::YZToS(panel, b.Y, b.Z, sb, (piece = 0, &piece), 1e-3f))
          continue;
        // The ends are put in order, as an element may run against its panel, and each is drawn in
        // by 1 mm. An end lying right on a strake junction would otherwise find the neighbouring
        // strake: 0.5 to 2 m is looked up at 0.501 and 1.999 m.
        const float lo = std::min(sa, sb) + 1e-3f, hi = std::max(sa, sb) - 1e-3f;
        // An element of 2 mm or less has no length left after drawing in.
        if (!(hi > lo))
          continue;
        const int first = Occur::FindStrakeAt(section, p, lo), last = Occur::FindStrakeAt(section, p, hi);
        if (first != last)
          continue; // across a strake junction
        EXPECT_FLOAT_EQ(e.T, panel.Strakes[std::size_t(first)].Th) << "element " << k + 1 << " on panel " << p << " strake " << first;
        EXPECT_FLOAT_EQ(e.AET, panel.Strakes[std::size_t(first)].Th) << "element " << k + 1;
        ++checked;
        // The first panel that holds both ends decides, so an element is compared once at most.
        break;
      }
    }
    // Without this floor the test would also pass if no element had been matched to a strake.
    EXPECT_GT(checked, 20);
  }
}

TEST_F(CollapseTest, WriteFailureLeavesTheFolderWhole)
{
  ScratchDir dir;
  const std::filesystem::path blocked = dir.path() / "shipcoll.dat";
  // A folder that bears the file's name cannot be replaced by a file, which makes the export fail;
  // the file inside it shows that the folder was not emptied on the way.
  std::filesystem::create_directory(blocked);
  std::ofstream(blocked / "older.dat", std::ios::binary) << "older\r\n";
  EXPECT_THROW(Pelkcoll::ExportCollapseData(blocked.string(), box(2), exampleBulkCarrier()), TextException);
  std::ifstream kept(blocked / "older.dat", std::ios::binary);
  EXPECT_EQ(std::string((std::istreambuf_iterator<char>(kept)), std::istreambuf_iterator<char>()), "older\r\n");
  // A section without panels is refused too, and must not leave an empty file behind.
  EXPECT_THROW(Pelkcoll::ExportCollapseData((dir.path() / "none.dat").string(), SectionRecord{}, exampleBulkCarrier()), TextException);
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "none.dat"));

  const std::string path = (dir.path() / "boxcoll.dat").string();
  // The same folder takes a normal export afterwards, so the refusals above are not due to the
  // folder. The heading names the file without its path.
  Pelkcoll::ExportCollapseData(path, box(2), exampleBulkCarrier());
  // Read in binary mode, so that the line ends are compared as the bytes CR and LF on every
  // platform.
  std::ifstream written(path, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(written)), std::istreambuf_iterator<char>());
  EXPECT_TRUE(bytes.starts_with("file boxcoll.dat ==> general block\r\n"));
  EXPECT_TRUE(bytes.ends_with("E,SY,GNU,PRMT,ERUPT\r\n"));
}
