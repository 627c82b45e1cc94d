// The stresses chapter: a hand-made run (two panels of three elements with
// an opening end, a panel without elements, a panel not chosen, a strake
// without result) read back row by row in each load case; every panel for
// the third result type; the table on its columns; a short page that breaks
// between the pairs; a closed box under the container torque, whose walls
// carry the Bredt stress; and the example's section at 108.5 m.

#include "ClosedBoxSection.h"
#include "FIBulbData.h"
#include "FIke2.h"
#include "FiBSD2000.h"
#include "KernelFixtures.h"
#include "MCompute.h"
#include "Occur.h"
#include "OffscreenApplication.h"
#include "PrintTarget.h"
#include "PrintUtilities.h"
#include "RecordingSurface.h"
#include "ReportPages.h"
#include "RuleRunRecord.h"
#include "SuiteProgram.h"
#include "TorPrint.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr double StressUnitsPerCm = 10000.0;
const std::string StressWaveTitle = "Stresses - Case: Wave 60° - X = 108.5 m";

// One text drawn: where (cm) and on which page.
using StressText = ReportPages::PlacedText;

// The texts of one printed line, left to right.
struct StressRow
{
  int page = 0;
  double y = 0.0;
  std::vector<std::string> cells;
};

using StressCells = std::vector<std::string>;

// "###0.000", rounded to nearest.
std::string stressNumber(double value)
{
  return PrintUtilities::FormatNumber(value).toStdString();
}
std::string stressNumber(float value)
{
  return PrintUtilities::FormatNumber(value).toStdString();
}

bool isStressNumberText(const std::string& text)
{
  return !text.empty() && text.find_first_not_of("-0123456789.") == std::string::npos;
}

// A first line of a pair: panel, element, Y, Z and three stresses.
bool isStressFirstLine(const StressRow& row)
{
  return row.cells.size() == 7 && isStressNumberText(row.cells[0]) && !isStressNumberText(row.cells[1]) &&
         std::all_of(row.cells.begin() + 2, row.cells.end(), isStressNumberText);
}
// A second line: Y, Z and three stresses.
bool isStressSecondLine(const StressRow& row)
{
  return row.cells.size() == 5 && std::all_of(row.cells.begin(), row.cells.end(), isStressNumberText);
}

// A printer page of A4 width at 100 pixels a centimetre (shorter when asked)
// that records what the chapter draws.
class StressPage
{
public:
  explicit StressPage(PrintSettings& settings, int heightPixels = 2970)
      : surface(std::make_unique<Draw::RecordingSurface>(2100, heightPixels, 254)),
        target(std::make_unique<PrintTarget>(*surface, "stresses"))
  {
    PrintUtilities::InitPage(*target, settings);
  }

  std::vector<StressText> printed() const { return ReportPages::Placed(*surface, StressUnitsPerCm); }

  // Every printed line, in page order, top down.
  std::vector<StressRow> rows() const
  {
    std::vector<StressText> all = printed();
    std::stable_sort(all.begin(), all.end(), [](const StressText& a, const StressText& b) {
      if (a.page != b.page)
        return a.page < b.page;
      if (std::fabs(a.y - b.y) > 1e-3)
        return a.y < b.y;
      return a.x < b.x;
    });
    std::vector<StressRow> out;
    for (const StressText& t : all) {
      if (out.empty() || out.back().page != t.page || std::fabs(out.back().y - t.y) > 1e-3)
        out.push_back({t.page, t.y, {}});
      out.back().cells.push_back(t.text);
    }
    return out;
  }

  std::optional<StressText> find(const std::string& text) const
  {
    for (const StressText& t : printed())
      if (t.text == text)
        return t;
    return std::nullopt;
  }

  std::unique_ptr<Draw::RecordingSurface> surface;
  std::unique_ptr<PrintTarget> target;
};

// The lines of one load case's table: from its title to the next title.
std::vector<StressRow> stressCaseRows(const std::vector<StressRow>& rows, int loadCase)
{
  std::vector<StressRow> out;
  int seen = 0;
  for (const StressRow& row : rows) {
    if (!row.cells.empty() && row.cells[0].rfind("Stresses - Case: ", 0) == 0) {
      ++seen;
      continue;
    }
    if (seen == loadCase)
      out.push_back(row);
  }
  return out;
}

// The data lines only (both lines of each pair), in order.
std::vector<StressCells> stressDataLines(const std::vector<StressRow>& rows)
{
  std::vector<StressCells> out;
  for (const StressRow& row : rows)
    if (isStressFirstLine(row) || isStressSecondLine(row))
      out.push_back(row.cells);
  return out;
}

PrintSettings stressSettings()
{
  PrintSettings settings;
  settings.LeftMargin = 2.2f;
  settings.FootMargin = 1.0f;
  settings.BottomMargin = 2.0f;
  // 9 points: the recording surface's wide metric keeps the 95 columns
  // inside the printable width.
  settings.FontSize = 9;
  settings.FontName = "Arial";
  settings.StartPage = 1;
  return settings;
}

OccurrenceRecord stressOccurrence(std::int32_t kind, std::int16_t number, float y, float z, std::int16_t strake)
{
  OccurrenceRecord o;
  o.Type = kind;
  o.AbsNu = number;
  o.Y = y;
  o.Z = z;
  o.Strake = strake;
  return o;
}

// The unit value of quantity q on a slot of occurrence k of panel p: all
// different, so that a line shows whose values it prints.
float handUnit(int p, int k, int slot, int q)
{
  return float(p * 1000 + k * 100 + slot * 10 + q);
}

// The loads of case c: shear force c, warping torque 2c, warping moment
// -3c; no pure torque.
double handLoad(int component, int c)
{
  return component == 10 ? c : component == 11 ? 2.0 * c : -3.0 * c;
}

// The stress a line prints: side 1 reads the element starting at the
// occurrence (slot 2), side 0 the one ending there (slot 1).
std::string handStress(int p, int k, int side, int component, int c, float factor)
{
  const int q = component == 10 ? 1 : component == 11 ? 4 : 5;
  return stressNumber(double(handUnit(p, k, side == 1 ? 2 : 1, q)) * handLoad(component, c) * double(factor) * 0.001);
}

class StressesChapter : public ::testing::Test
{
protected:
  StressesChapter()
  {
    ensureApplication();
    SuiteProgram::state() = {};
    PrintUtilities::state() = {};

    section.NPanels = 4;
    section.Panels.resize(5);
    section.Panels[1].Bending = 100.0f;
    section.Panels[2].Bending = 50.0f;
    section.Panels[3].Bending = 100.0f;
    section.Panels[4].Bending = 100.0f;

    data.Occurrences.resize(5);
    // Panel 1: a node, a stiffener, the end of a hole.
    data.Occurrences[1] = {OccurrenceRecord{}, stressOccurrence(OccurNode, 7, 1.25f, 0.5f, 1),
                           stressOccurrence(OccurStiffener, 5, 2.5f, 0.75f, 2), stressOccurrence(OccurOpeningEnd, 1, 3.75f, 1.0f, 2)};
    // Panel 2: a strake junction, the start of a hole, a knuckle on a
    // strake the run has no result for.
    data.Occurrences[2] = {OccurrenceRecord{}, stressOccurrence(OccurStrakeJunction, 3, -1.5f, 2.0f, 1),
                           stressOccurrence(OccurOpeningEnd, 0, -2.5f, 2.0f, 1), stressOccurrence(OccurKnuckle, 4, -3.5f, 2.0f, 9)};
    // Panel 3: no element; panel 4: one node.
    data.Occurrences[4] = {OccurrenceRecord{}, stressOccurrence(OccurNode, 9, 0.0f, 8.0f, 1)};
    for (int p = 1; p <= 4; ++p) {
      OccurrenceList& list = data.Occurrences[std::size_t(p)];
      for (int k = 1; k < int(list.size()); ++k)
        for (int slot = 1; slot <= 2; ++slot)
          for (int q = 1; q <= 5; ++q)
            list[std::size_t(k)].GrossShear.at(slot, q) = handUnit(p, k, slot, q);
    }

    data.Strakes.resize(5);
    data.Strakes[1].resize(3);
    data.Strakes[1][1].ModulusFactor = 1.0f;
    data.Strakes[1][2].ModulusFactor = 0.5f;
    data.Strakes[2].resize(2);
    data.Strakes[2][1].ModulusFactor = 1.0f;
    data.Strakes[4].resize(2);
    data.Strakes[4][1].ModulusFactor = 1.0f;
    for (int c = 1; c <= 3; ++c) {
      data.GlobalsAtX[2][std::size_t(c)] = float(handLoad(10, c));
      data.GlobalsAtX[5][std::size_t(c)] = float(handLoad(11, c));
      data.GlobalsAtX[8][std::size_t(c)] = float(handLoad(12, c));
    }
    data.LoadCase = 2;
    data.Valid = true;

    inputs.Section = &section;
    inputs.Data = &data;
    inputs.X = 108.5f;
    // Panel 3 has no elements, panel 4 is not chosen, panel 6 is not in the run.
    inputs.PanelSelection = {0, 1, 1, 1, 0, 0, 1};
    inputs.ResultDetail = 1;
  }

  // The six lines each of panels 1 and 2 in case c.
  std::vector<StressCells> expectedStressLines(int c) const
  {
    auto first = [&](int p, const char* name, int s, float y, float z, float factor) {
      return StressCells{std::to_string(p),
                         name,
                         stressNumber(y),
                         stressNumber(z),
                         handStress(p, s, 1, 10, c, factor),
                         handStress(p, s, 1, 11, c, factor),
                         handStress(p, s, 1, 12, c, factor)};
    };
    auto second = [&](int p, int k, float y, float z, float factor) {
      return StressCells{stressNumber(y), stressNumber(z), handStress(p, k, 0, 10, c, factor), handStress(p, k, 0, 11, c, factor),
                         handStress(p, k, 0, 12, c, factor)};
    };
    return {
        // the first element: both lines are its own
        first(1, "Node 7", 1, 1.25f, 0.5f, 1.0f),
        second(1, 1, 1.25f, 0.5f, 1.0f),
        // the stiffener starts from the node, on the strake of ratio 0.5
        first(1, "Node 7", 1, 1.25f, 0.5f, 0.5f),
        second(1, 2, 2.5f, 0.75f, 0.5f),
        first(1, "Stiff. 5", 2, 2.5f, 0.75f, 0.5f),
        second(1, 3, 3.75f, 1.0f, 0.5f),
        // panel 2 at half its bending efficiency
        first(2, "Strake 3", 1, -1.5f, 2.0f, 0.5f),
        second(2, 1, -1.5f, 2.0f, 0.5f),
        first(2, "Strake 3", 1, -1.5f, 2.0f, 0.5f),
        second(2, 2, -2.5f, 2.0f, 0.5f),
        // the hole's start is passed over; a strake without result: nothing
        first(2, "Strake 3", 1, -1.5f, 2.0f, 0.0f),
        second(2, 3, -3.5f, 2.0f, 0.0f),
    };
  }

  SectionRecord section;
  Daririv::ShearSectionData data;
  TorPrint::StressInputs inputs;
  PrintSettings settings = stressSettings();
};

} // namespace

TEST_F(StressesChapter, PrintsBothEndsOfEveryElementOfTheChosenPanelsInEachCase)
{
  StressPage page(settings);
  TorPrint::PrintStresses(*page.target, settings, inputs);
  const std::vector<StressRow> rows = page.rows();

  const char* titles[] = {"Stresses - Case: Wave 60° - X = 108.5 m", "Stresses - Case: Wave 120° - X = 108.5 m",
                          "Stresses - Case: Container - X = 108.5 m"};
  for (int c = 1; c <= 3; ++c) {
    EXPECT_TRUE(page.find(titles[c - 1])) << titles[c - 1];
    const std::vector<StressRow> table = stressCaseRows(rows, c);
    EXPECT_EQ(stressDataLines(table), expectedStressLines(c)) << "case " << c;
  }
  // the window's case is left as it was
  EXPECT_EQ(data.LoadCase, 2);
}

TEST_F(StressesChapter, HeadingNamesTheInducingLoadsOfItsCase)
{
  StressPage page(settings);
  const std::size_t before = page.surface->calls().size();
  TorPrint::PrintStresses(*page.target, settings, inputs);
  const std::vector<StressRow> table = stressCaseRows(page.rows(), 2);
  ASSERT_GE(table.size(), 4u);
  EXPECT_EQ(table[0].cells, StressCells{"Stresses induced by:"});
  EXPECT_EQ(table[1].cells, (StressCells{"Panel", "Object", "Y", "Z", "Horiz. Shear Force", "Total Int. Torque", "Warping moment"}));
  EXPECT_EQ(table[2].cells, (StressCells{"N°", "(2 kN)", "(4 kN·m)", "(-6 kN·m²)"}));
  EXPECT_EQ(table[3].cells, (StressCells{"(m)", "(m)", "(N/mm²)", "(N/mm²)", "(N/mm²)"}));
  // the lines above and below the heading, as wide as the table
  const double width = PrintUtilities::TabToX(*page.target, 95);
  int rules = 0;
  const std::vector<Draw::RecordedCall>& calls = page.surface->calls();
  for (std::size_t i = before; i < calls.size(); ++i)
    if (const Draw::RecordedCall& call = calls[i];
        call.call == Draw::Call::Line && call.points.size() == 2 && call.points[0].y == call.points[1].y) {
      EXPECT_NEAR((call.points[1].x - call.points[0].x) / StressUnitsPerCm, width, 0.01);
      ++rules;
    }
  EXPECT_EQ(rules, 6) << "two rules for each case";
}

TEST_F(StressesChapter, CellsStandOnTheirColumns)
{
  StressPage page(settings);
  TorPrint::PrintStresses(*page.target, settings, inputs);
  PrintTarget& target = *page.target;
  auto centre = [&](const StressText& t) { return t.x + target.TextWidth(QString::fromStdString(t.text)) / 2.0; };
  auto column = [&](int c) { return PrintUtilities::TabToX(target, c); };

  const std::optional<StressText> name = page.find("Stiff. 5");
  ASSERT_TRUE(name);
  EXPECT_NEAR(name->x, column(9), 1e-3);
  const std::optional<StressText> y = page.find(stressNumber(2.5f));
  ASSERT_TRUE(y);
  EXPECT_NEAR(centre(*y), column(23), 1e-3);
  const std::optional<StressText> z = page.find(stressNumber(0.75f));
  ASSERT_TRUE(z);
  EXPECT_NEAR(centre(*z), column(33), 1e-3);
  const int columns[] = {47, 67, 87};
  for (int i = 0; i < 3; ++i) {
    const std::optional<StressText> value = page.find(handStress(1, 2, 1, 10 + i, 1, 0.5f));
    ASSERT_TRUE(value) << i;
    EXPECT_NEAR(centre(*value), column(columns[i]), 1e-3) << i;
  }

  // the title, bold one point larger, centred over the table
  const std::optional<StressText> title = page.find(StressWaveTitle);
  ASSERT_TRUE(title);
  target.FontSize = settings.FontSize + 1;
  target.FontBold = true;
  const double titleWidth = target.TextWidth(QString::fromStdString(StressWaveTitle));
  target.FontBold = false;
  target.FontSize = settings.FontSize;
  EXPECT_NEAR(title->x + titleWidth / 2.0, column(95) / 2.0, 1e-3);
}

TEST_F(StressesChapter, ThirdResultTypePrintsEveryPanelAndNoSelectionNone)
{
  inputs.PanelSelection.clear();
  {
    StressPage page(settings);
    TorPrint::PrintStresses(*page.target, settings, inputs);
    const std::vector<StressRow> rows = page.rows();
    for (int c = 1; c <= 3; ++c) {
      EXPECT_TRUE(stressDataLines(stressCaseRows(rows, c)).empty()) << "case " << c;
      EXPECT_EQ(stressCaseRows(rows, c).size(), 4u) << "the heading alone";
    }
  }

  inputs.ResultDetail = 3;
  StressPage page(settings);
  TorPrint::PrintStresses(*page.target, settings, inputs);
  const std::vector<StressCells> lines = stressDataLines(stressCaseRows(page.rows(), 1));
  std::vector<StressCells> expected = expectedStressLines(1);
  expected.push_back({"4", "Node 9", "0.000", "8.000", handStress(4, 1, 1, 10, 1, 1.0f), handStress(4, 1, 1, 11, 1, 1.0f),
                      handStress(4, 1, 1, 12, 1, 1.0f)});
  expected.push_back(
      {"0.000", "8.000", handStress(4, 1, 0, 10, 1, 1.0f), handStress(4, 1, 0, 11, 1, 1.0f), handStress(4, 1, 0, 12, 1, 1.0f)});
  EXPECT_EQ(lines, expected);
}

TEST_F(StressesChapter, NothingWithoutASectionOrARun)
{
  StressPage page(settings);
  const std::size_t before = page.surface->calls().size();
  TorPrint::StressInputs none = inputs;
  none.Data = nullptr;
  TorPrint::PrintStresses(*page.target, settings, none);
  none = inputs;
  none.Section = nullptr;
  TorPrint::PrintStresses(*page.target, settings, none);
  EXPECT_EQ(page.surface->calls().size(), before);
}

TEST_F(StressesChapter, AShortPageKeepsEachPairTogetherUnderARepeatedHeading)
{
  // One panel of 30 elements on pages 9 cm high.
  OccurrenceList& list = data.Occurrences[1];
  list.assign(31, OccurrenceRecord{});
  for (int k = 1; k <= 30; ++k) {
    list[std::size_t(k)] = stressOccurrence(OccurNode, std::int16_t(k), float(k), 1.0f, 1);
    list[std::size_t(k)].GrossShear.at(1, 1) = 1000.0f;
    list[std::size_t(k)].GrossShear.at(2, 1) = 1000.0f;
  }
  inputs.PanelSelection = {0, 1};
  StressPage page(settings, 900);
  TorPrint::PrintStresses(*page.target, settings, inputs);
  const std::vector<StressRow> rows = page.rows();

  const double lineHeight = page.target->TextHeight(QStringLiteral("Ég"));
  const double foot = page.target->ScaleHeight() - settings.BottomMargin;
  int firstLines = 0;
  std::set<int> headed; // the pages where a heading stands
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const StressRow& row = rows[i];
    if (row.cells == StressCells{"Stresses induced by:"})
      headed.insert(row.page);
    if (isStressFirstLine(row)) {
      ++firstLines;
      EXPECT_TRUE(headed.count(row.page)) << "page " << row.page << " starts with a pair and no heading";
      ASSERT_LT(i + 1, rows.size());
      EXPECT_TRUE(isStressSecondLine(rows[i + 1])) << "line " << i;
      EXPECT_EQ(rows[i + 1].page, row.page) << "a pair split over two pages";
      EXPECT_LT(rows[i + 1].y + lineHeight, foot) << "line " << i << " in the foot of page " << row.page;
    }
  }
  EXPECT_EQ(firstLines, 90);
  EXPECT_GE(rows.back().page, 3) << "the chapter runs over several pages";
}

// A closed box 10 m x 5 m with walls of 12 mm under a pure torque of
// 100,000 kN·m in the container case: every wall carries T / 2At.
TEST(StressesChapterRun, AClosedBoxCarriesTheBredtStressOnEveryWall)
{
  ensureApplication();
  SuiteProgram::state() = {};
  PrintUtilities::state() = {};
  const SectionRecord box = shearBox();
  const BsdRecord bsd = exampleBulkCarrier();
  BulbTable bulbs;
  ::TorResults results;
  results.NX = 1;
  results.Xout[1] = 50.0f;
  const float torque = 100000.0f;
  results.Values[4][1][3] = torque;
  Daririv::ShearSectionData data;
  ::RuleRunResults drawing;
  ASSERT_TRUE(Daririv::ShearSectionRun(bsd, box, results, 50.0f, bulbs, data, drawing));

  TorPrint::StressInputs inputs;
  inputs.Section = &box;
  inputs.Data = &data;
  inputs.X = 50.0f;
  inputs.ResultDetail = 3;
  PrintSettings settings = stressSettings();
  StressPage page(settings);
  TorPrint::PrintStresses(*page.target, settings, inputs);
  ASSERT_TRUE(page.find("Stresses - Case: Container - X = 50 m"));

  const double bredt = torque / (2.0 * 50.0 * 0.012) * 0.001; // N/mm²
  const std::vector<StressCells> lines = stressDataLines(stressCaseRows(page.rows(), 3));
  std::size_t line = 0;
  int walls = 0;
  for (int p = 1; p <= 4; ++p) {
    const OccurrenceList& list = data.Occurrences[std::size_t(p)];
    bool checked = false;
    for (int k = 1; k < int(list.size()); ++k, line += 2) {
      ASSERT_LT(line + 1, lines.size());
      if (Daririv::CShear::PreviousShearElement(list, k) == k)
        continue;
      const double start = std::stod(lines[line][5]);
      const double end = std::stod(lines[line + 1][3]);
      EXPECT_NEAR(std::fabs(start), bredt, 0.01 * bredt) << "panel " << p << " element " << k;
      EXPECT_NEAR(std::fabs(end), bredt, 0.01 * bredt) << "panel " << p << " element " << k;
      // no shear force and no warping moment in this case
      EXPECT_LT(std::fabs(std::stod(lines[line][4])), 0.01 * bredt);
      EXPECT_LT(std::fabs(std::stod(lines[line][6])), 0.01 * bredt);
      checked = true;
    }
    walls += checked ? 1 : 0;
  }
  EXPECT_EQ(line, lines.size()) << "two lines for each element";
  EXPECT_EQ(walls, 4);
  // the waves carry nothing here
  for (const StressCells& cells : stressDataLines(stressCaseRows(page.rows(), 1)))
    for (std::size_t i = cells.size() - 3; i < cells.size(); ++i)
      EXPECT_EQ(std::fabs(std::stod(cells[i])), 0.0);
}

// The example's torsion model with its stored results, section 1 run at
// 108.5 m, panel 1 chosen.
TEST(StressesChapterRun, TheExampleSectionUnderTheWaves)
{
  ensureApplication();
  SuiteProgram::state() = {};
  PrintUtilities::state() = {};
  const std::string path = std::string(VH_EXAMPLES_DIR) + "/bulk_carrier.ke2";
  BsdRecord bsd;
  FiBSD2000::ReadBsdFromDatabase(path, bsd);
  DaririvModel model;
  ASSERT_EQ(FIke2::ReadDaririv(path, 3, model), 0.0f);
  ASSERT_EQ(model.HasResults, SuiteTrue);
  SectionRecord section;
  bool quiet = true;
  FIke2::ReadSection(path, 1, section, true, quiet);
  ASSERT_GE(section.NPanels, 1);
  MCompute::ComputeSection(section, bsd);
  BulbTable bulbs;
  FIBulbData::LoadBulbData(bulbs, bsd, std::string(VH_BULB_TABLE_DIR) + "/");
  Daririv::ShearSectionData data;
  ::RuleRunResults drawing;
  ASSERT_TRUE(Daririv::ShearSectionRun(bsd, section, model.TorResults, 108.5f, bulbs, data, drawing));
  data.LoadCase = 3;

  TorPrint::StressInputs inputs;
  inputs.Section = &section;
  inputs.Data = &data;
  inputs.X = 108.5f;
  inputs.PanelSelection = {0, 1};
  PrintSettings settings = stressSettings();
  StressPage page(settings);
  TorPrint::PrintStresses(*page.target, settings, inputs);
  ASSERT_TRUE(page.find(StressWaveTitle));
  EXPECT_EQ(data.LoadCase, 3);

  const std::vector<StressRow> rows = page.rows();
  const std::size_t elements = data.Occurrences[1].size() - 1;
  const std::vector<StressCells> waves = stressDataLines(stressCaseRows(rows, 1));
  ASSERT_EQ(waves.size(), 2 * elements);
  bool stressed = false;
  for (const StressCells& cells : waves)
    for (std::size_t i = cells.size() - 3; i < cells.size(); ++i)
      stressed = stressed || std::stod(cells[i]) != 0.0;
  EXPECT_TRUE(stressed) << "the waves load the example's bottom";
  EXPECT_EQ(waves[0][0], "1");
  EXPECT_EQ(waves[0][1], TorPrint::ElementName(data.Occurrences[1][1]).toStdString());
}
