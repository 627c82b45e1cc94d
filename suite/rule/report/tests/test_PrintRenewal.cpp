// The renewal thickness tables on a recorded printer page, with a small
// hand-made section and run record (which panels print, the running strake
// numbers, the rows of five, the blanks of zero thicknesses, the page
// breaks and a closed preview), then after a run of the example.

#include "CManagerGeneral.h"
#include "FM_PrintScreen.h"
#include "MHyperShared.h"
#include "NearestRounding.h"
#include "OffscreenApplication.h"
#include "PainterSurface.h"
#include "PrintRenewal.h"
#include "PrintTarget.h"
#include "PrintUtilities.h"
#include "RecordingSurface.h"
#include "ReportTestSupport.h"
#include "RuleRunRecord.h"
#include "RunFixtures.h"
#include "SettingsRecords.h"
#include "SuiteProgram.h"
#include "Vbrt.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

// A namespace of its own: the tests are compiled in batches with the
// other test sources of the library.
namespace RenewalTests {
namespace R = PrintRenewal;

namespace {
// Logical units of the target per centimetre.
constexpr double RenewalUnits = 10000.0;

std::string thickness(float value)
{
  const NearestRounding nearest;
  return Vbrt::format(value, "#0.00");
}

// One printed line: its page (1 the first), its top and its texts from left
// to right with the x of each.
struct PrintedRow
{
  int page = 0;
  int y = 0;
  std::vector<std::string> texts;
  std::vector<int> xs;
};

std::vector<PrintedRow> printedRows(const Draw::RecordingSurface& surface)
{
  std::map<std::pair<int, int>, PrintedRow> rows;
  int page = 0; // the printer's document starts with its first page
  for (const Draw::RecordedCall& call : surface.calls()) {
    if (call.call == Draw::Call::StartPage)
      ++page;
    if (call.call != Draw::Call::Text || call.text.empty())
      continue;
    PrintedRow& row = rows[{page, call.points[0].y}];
    row.page = page;
    row.y = call.points[0].y;
    const auto at = std::upper_bound(row.xs.begin(), row.xs.end(), call.points[0].x);
    row.texts.insert(row.texts.begin() + (at - row.xs.begin()), call.text);
    row.xs.insert(at, call.points[0].x);
  }
  std::vector<PrintedRow> out;
  for (auto& [key, row] : rows)
    out.push_back(row);
  return out;
}

using Texts = std::vector<std::string>;

// The rows whose texts are exactly `texts`, in printing order.
std::vector<PrintedRow> rowsWith(const std::vector<PrintedRow>& rows, const Texts& texts)
{
  std::vector<PrintedRow> out;
  for (const PrintedRow& row : rows)
    if (row.texts == texts)
      out.push_back(row);
  return out;
}

// The rows that start with a strake number or a stiffener number: the
// table's body, headings and titles left out.
std::vector<Texts> bodyRows(const std::vector<PrintedRow>& rows, std::size_t columns)
{
  std::vector<Texts> out;
  for (const PrintedRow& row : rows)
    if (row.texts.size() >= columns - 2 && row.texts.size() <= columns && row.texts[0] != " Nb." && row.texts[0] != "Nb." &&
        row.texts[0] != "(mm)" && row.texts[0] != "Web")
      out.push_back(row.texts);
  return out;
}

std::size_t countText(const std::vector<PrintedRow>& rows, const std::string& text)
{
  std::size_t n = 0;
  for (const PrintedRow& row : rows)
    n += static_cast<std::size_t>(std::count(row.texts.begin(), row.texts.end(), text));
  return n;
}

StrakeRecord strakeOf(float th)
{
  StrakeRecord s;
  s.Th = th;
  return s;
}

class RenewalTables : public ::testing::Test
{
protected:
  RenewalTables()
  {
    ensureApplication();
    SuiteProgram::state() = {};
    PrintUtilities::state() = {};
    settings = ReportTestSupport::PageSettings();
    PrintUtilities::InitPage(target, settings);
    buildSection();
  }

  PanelRecord& addPanel(const std::string& name)
  {
    PanelRecord& panel = SuiteList::append(section.NPanels, section.Panels);
    panel.Name = name;
    run.PanelResults.resize(section.Panels.size());
    run.Occurrences.resize(section.Panels.size());
    run.Net.resize(section.Panels.size());
    return panel;
  }

  void addStrakes(int p, const std::vector<float>& thicknesses)
  {
    PanelRecord& panel = section.Panels[std::size_t(p)];
    std::vector<KespRule::StrakeResult>& results = run.PanelResults[std::size_t(p)].Strakes;
    results.resize(1);
    for (float th : thicknesses) {
      SuiteList::append(panel.NStrake, panel.Strakes) = strakeOf(th);
      KespRule::StrakeResult& r = results.emplace_back();
      r.RenewalNet = th - 2.25f;
      r.RenewalGross = th - 0.5f;
    }
  }

  // Group 1 of panel p with n T-bars, each at an occurrence of its own
  // numbered 100 + k, and a stiffener result per occurrence.
  void addStiffeners(int p, int n)
  {
    PanelRecord& panel = section.Panels[std::size_t(p)];
    StiffGroupRecord& group = SuiteList::append(panel.Nstigr, panel.Groups);
    OccurrenceList& occurrences = run.Occurrences[std::size_t(p)];
    std::vector<KespRule::StiffResult>& results = run.PanelResults[std::size_t(p)].Stiffeners;
    occurrences.resize(1);
    results.resize(1);
    for (int k = 1; k <= n; ++k) {
      StiffenerRecord& s = SuiteList::append(group.Nstiff, group.Stiffeners);
      s.Scant = {4, 300.0f, 10.0f + k, 100.0f, 15.0f};
      OccurrenceRecord& o = occurrences.emplace_back();
      o.Type = OccurStiffener;
      o.I1 = static_cast<std::int16_t>(panel.Nstigr);
      o.I2 = static_cast<std::int16_t>(k);
      o.AbsNu = static_cast<std::int16_t>(100 + k);
      KespRule::StiffResult& r = results.emplace_back();
      r.Kind = 1;
      r.Occur = static_cast<std::int16_t>(occurrences.size() - 1);
      r.WebRenewal.Thickness = 8.0f + k / 4.0f;
      r.FlangeRenewal.Thickness = 12.5f;
    }
  }

  // Transverse stiffenings 1..n of panel p: angles with flanges of 14 + t mm.
  void addTransverses(int p, int n)
  {
    PanelRecord& panel = section.Panels[std::size_t(p)];
    std::vector<KespRule::TransResult>& transverses = run.PanelResults[std::size_t(p)].Transverses;
    transverses.resize(1);
    for (int t = 1; t <= n; ++t) {
      TransStiffRecord& stiffening = SuiteList::append(panel.NTrans, panel.Trans);
      stiffening.Scant[1] = {3, 400.0f, 12.0f, 100.0f, 14.0f + t};
      KespRule::TransResult& r = transverses.emplace_back();
      r.WebRenewal.Thickness = 9.25f;
      r.FlangeRenewal.Thickness = 10.0f + t;
    }
  }

  // Panels: 1 "Bottom" (3 strakes, 12 longitudinals, unless said
  // otherwise), 2 "Side" (4 strakes, no stiffener, two transverse
  // stiffenings), 3 " Deck " (2 strakes, a corrugation).
  void buildSection(const std::vector<float>& bottomStrakes = {12.0f, 9.0f, 12.5f}, int bottomStiffeners = 12, int bottomTransverses = 0)
  {
    section = {};
    run = {};
    // A run with the hull girder stress the plating's renewal rests on.
    run.Options.RunFlags[1] = run.Options.RunFlags[2] = true;
    run.Options.GrossGeometryDone = run.Options.HullGirderLoadsDone = true;
    addPanel("Bottom");
    addPanel("Side");
    addPanel(" Deck ");
    addStrakes(1, bottomStrakes);
    addStrakes(2, {11.0f, 11.5f, 10.0f, 13.0f});
    addStrakes(3, {8.0f, 8.5f});
    addStiffeners(1, bottomStiffeners);
    addTransverses(1, bottomTransverses);
    addTransverses(2, 2);

    // The corrugation of the deck: the stiffener of its first mid-point.
    run.Net[3].Corrugations.resize(2);
    run.Net[3].Corrugations[1].Record.Scant = {20, 700.0f, 14.5f, 0.0f, 0.0f};
    OccurrenceList& occurrences = run.Occurrences[3];
    occurrences.resize(2);
    occurrences[1].Type = OccurMidPoint;
    occurrences[1].AbsNu = 1;
    std::vector<KespRule::StiffResult>& results = run.PanelResults[3].Stiffeners;
    results.resize(2);
    results[1].Kind = 2;
    results[1].Occur = 1;
    results[1].WebRenewal.Thickness = 11.75f;
  }

  static ReportPanelChoice choice(std::int16_t level, std::vector<std::int16_t> selection)
  {
    ReportPanelChoice c;
    c.DetailLevel = level;
    c.Selection = std::move(selection);
    return c;
  }

  std::vector<PrintedRow> rows() const { return printedRows(printer); }
  double lineHeight() const { return target.TextHeight(QStringLiteral("\u00C9g")) * RenewalUnits; }

  PrintSettings settings;
  SectionRecord section;
  KespRule::RuleRunResults run;
  Draw::RecordingSurface printer{2100, 2970, 254};
  PrintTarget target{printer, "renewal"};
};
} // namespace

TEST_F(RenewalTables, StrakeTableTitleHeadingsAndRowValues)
{
  R::PrintStrakes(target, settings, section, run, choice(1, {0, -1, 0, 0}));
  const std::vector<PrintedRow> all = rows();
  EXPECT_EQ(rowsWith(all, {"Renewal Thickness - Strake"}).size(), 1u);
  EXPECT_EQ(rowsWith(all, {" Nb.", "t Actual", "t Renewal", "t G"}).size(), 1u);
  EXPECT_EQ(rowsWith(all, {"(mm)", "(mm)", "(mm)"}).size(), 1u);
  EXPECT_EQ(rowsWith(all, {"1 - Bottom"}).size(), 1u);
  const std::vector<Texts> expected = {{"1", "12.00", "9.75", "11.50"}, {"2", "9.00", "6.75", "8.50"}, {"3", "12.50", "10.25", "12.00"}};
  EXPECT_EQ(bodyRows(all, 4), expected);

  // The title is bold, two points larger, centred over the table's width
  // (up to column 40).
  const PrintedRow title = rowsWith(all, {"Renewal Thickness - Strake"}).front();
  const std::vector<Draw::RecordedCall> texts = printer.callsOf(Draw::Call::Text);
  const auto titleCall =
      std::find_if(texts.begin(), texts.end(), [](const Draw::RecordedCall& c) { return c.text == "Renewal Thickness - Strake"; });
  ASSERT_NE(titleCall, texts.end());
  EXPECT_TRUE(titleCall->font.bold);
  const double right = PrintUtilities::TabToX(target, 40);
  target.FontSize += 2;
  target.FontBold = true;
  const double titleWidth = target.TextWidth(QStringLiteral("Renewal Thickness - Strake"));
  target.FontSize -= 2;
  target.FontBold = false;
  EXPECT_NEAR(title.xs[0] / RenewalUnits, (right - titleWidth) / 2.0, 1e-3);
}

TEST_F(RenewalTables, ThicknessesPutTheirDecimalPointOnTheColumn)
{
  R::PrintStrakes(target, settings, section, run, choice(1, {0, -1}));
  const std::vector<PrintedRow> all = rows();
  // "12.00" and "9.00" under c2 (column 15); the number 1 ends at c1 (5).
  const double c1 = PrintUtilities::TabToX(target, 5), c2 = PrintUtilities::TabToX(target, 15);
  for (const auto& [number, actual, wholePart] : {std::tuple{"1", "12.00", "12"}, std::tuple{"2", "9.00", "9"}}) {
    const std::vector<PrintedRow> row = rowsWith(
        all, {number, actual, std::string(actual) == "12.00" ? "9.75" : "6.75", std::string(actual) == "12.00" ? "11.50" : "8.50"});
    ASSERT_EQ(row.size(), 1u) << actual;
    EXPECT_NEAR(row[0].xs[0] / RenewalUnits + target.TextWidth(QString::fromLatin1(number)), c1, 1e-3);
    EXPECT_NEAR(row[0].xs[1] / RenewalUnits + target.TextWidth(QString::fromLatin1(wholePart)), c2, 1e-3) << actual;
  }
}

TEST_F(RenewalTables, WhichPanelsTheStrakeTablePrints)
{
  struct Case
  {
    const char* what;
    ReportPanelChoice panels;
    Texts titles;
    std::vector<Texts> numbers; // the running numbers of the rows, in order
  };
  const std::vector<Case> cases{
      // Two selected panels of 3 and 4 strakes number them 1-3 and 4-7.
      {"panels 1 and 2", choice(1, {0, -1, -1, 0}), {"1 - Bottom", "2 - Side"}, {{"1"}, {"2"}, {"3"}, {"4"}, {"5"}, {"6"}, {"7"}}},
      // The number runs on through the printed panels only.
      {"panels 2 and 3", choice(2, {0, 0, -1, -1}), {"2 - Side", "3 - Deck"}, {{"1"}, {"2"}, {"3"}, {"4"}, {"5"}, {"6"}}},
      // The detailed level erases the selection: every panel is printed.
      {"detailed, no selection",
       choice(3, {}),
       {"1 - Bottom", "2 - Side", "3 - Deck"},
       {{"1"}, {"2"}, {"3"}, {"4"}, {"5"}, {"6"}, {"7"}, {"8"}, {"9"}}},
      {"detailed, no flag set",
       choice(3, {0, 0, 0, 0}),
       {"1 - Bottom", "2 - Side", "3 - Deck"},
       {{"1"}, {"2"}, {"3"}, {"4"}, {"5"}, {"6"}, {"7"}, {"8"}, {"9"}}},
      {"detailed with a selection", choice(3, {0, 0, 0, -1}), {"3 - Deck"}, {{"1"}, {"2"}}},
      {"summary, no selection", choice(1, {}), {}, {}},
      // Flags past the section's panels are passed over.
      {"selection longer than the section", choice(1, {0, 0, -1, 0, -1, -1}), {"2 - Side"}, {{"1"}, {"2"}, {"3"}, {"4"}}},
      {"selection shorter than the section", choice(2, {0, -1}), {"1 - Bottom"}, {{"1"}, {"2"}, {"3"}}},
  };
  for (const Case& c : cases) {
    Draw::RecordingSurface surface{2100, 2970, 254};
    PrintTarget t{surface, "panels"};
    PrintUtilities::InitPage(t, settings);
    R::PrintStrakes(t, settings, section, run, c.panels);
    const std::vector<PrintedRow> all = printedRows(surface);
    Texts titles;
    std::vector<Texts> numbers;
    for (const PrintedRow& row : all) {
      if (row.texts.size() == 1 && row.texts[0].find(" - ") != std::string::npos && row.texts[0].rfind("Renewal", 0) != 0)
        titles.push_back(row.texts[0]);
      if (row.texts.size() == 4 && row.texts[0] != " Nb.")
        numbers.push_back({row.texts[0]});
    }
    EXPECT_EQ(titles, c.titles) << c.what;
    EXPECT_EQ(numbers, c.numbers) << c.what;
    EXPECT_EQ(rowsWith(all, {"Renewal Thickness - Strake"}).size(), 1u) << c.what;
  }
}

TEST_F(RenewalTables, PanelTitleIsUnderlinedTwiceOverItsWidth)
{
  R::PrintStrakes(target, settings, section, run, choice(1, {0, 0, 0, -1}));
  // The name's surrounding blanks are removed.
  const std::vector<PrintedRow> titles = rowsWith(rows(), {"3 - Deck"});
  ASSERT_EQ(titles.size(), 1u);
  const int top = titles[0].y;
  const double width = target.TextWidth(QStringLiteral("3 - Deck")) * RenewalUnits;
  const double h = lineHeight();
  std::vector<int> under;
  for (const Draw::RecordedCall& line : printer.callsOf(Draw::Call::Line)) {
    const Draw::Point a = line.points[0], b = line.points[1];
    if (a.y == b.y && a.y > top && a.y < top + 2 * h && a.x == 0 && std::abs(b.x - width) <= 1)
      under.push_back(a.y - top);
  }
  ASSERT_EQ(under.size(), 2u);
  EXPECT_NEAR(under[0], h, 2);
  EXPECT_NEAR(under[1], 7.0 * h / 6.0, 2);
  // The first strake row starts one and a half lines below the title's top.
  const std::vector<PrintedRow> first = rowsWith(rows(), {"1", "8.00", "5.75", "7.50"});
  ASSERT_EQ(first.size(), 1u);
  EXPECT_NEAR(first[0].y - top, 1.5 * h, 2);
}

TEST_F(RenewalTables, TwelveLongitudinalsPrintInRowsOfFive)
{
  R::PrintLongitudinals(target, settings, section, run, choice(1, {0, -1}));
  const std::vector<PrintedRow> all = rows();
  EXPECT_EQ(rowsWith(all, {"Renewal Thickness - Longitudinal Stiffener"}).size(), 1u);
  EXPECT_EQ(rowsWith(all, {"Web", "Flange"}).size(), 1u);
  EXPECT_EQ(rowsWith(all, {"Nb.", "Type", "Actual", "Renewal", "Actual", "Renewal"}).size(), 1u);
  EXPECT_EQ(rowsWith(all, {"(mm)", "(mm)", "(mm)", "(mm)"}).size(), 1u);

  const std::string tbar = MHyperShared::ProfileTypeName(4);
  std::vector<int> ys;
  for (int k = 1; k <= 12; ++k) {
    const Texts expected = {" " + std::to_string(100 + k), tbar, thickness(10.0f + k), thickness(8.0f + k / 4.0f), "15.00", "12.50"};
    const std::vector<PrintedRow> row = rowsWith(all, expected);
    ASSERT_EQ(row.size(), 1u) << k;
    ys.push_back(row[0].y);
  }
  // Rows 1-5, an empty line, rows 6-10, an empty line, rows 11-12.
  const double h = lineHeight();
  for (std::size_t i = 1; i < ys.size(); ++i) {
    const double gap = (i == 5 || i == 10) ? 2.0 * h : h;
    EXPECT_NEAR(ys[i] - ys[i - 1], gap, 2) << "before row " << i + 1;
  }
}

TEST_F(RenewalTables, LongitudinalTableSkipsPanelsWithoutStiffenersAndNumbersCorrugations)
{
  R::PrintLongitudinals(target, settings, section, run, choice(3, {}));
  const std::vector<PrintedRow> all = rows();
  EXPECT_EQ(rowsWith(all, {"1 - Bottom"}).size(), 1u);
  EXPECT_TRUE(rowsWith(all, {"2 - Side"}).empty()) << "a panel with neither stiffeners nor corrugations";
  EXPECT_EQ(rowsWith(all, {"3 - Deck"}).size(), 1u);
  // The corrugation's number and scantling come from the panel's corrugation
  // stiffener; its flange of 0 mm prints " - ".
  EXPECT_EQ(rowsWith(all, {"C 1", MHyperShared::ProfileTypeName(20), "14.50", "11.75", " - ", " - "}).size(), 1u);
}

TEST_F(RenewalTables, ZeroThicknessesPrintADashAsEachTableSays)
{
  struct Case
  {
    float value;
    const char* longitudinal;
    const char* transverse;
  };
  // The longitudinal table blanks exactly 0, the transverse one anything
  // below 0.001 mm.
  for (const Case& c : {Case{0.0f, " - ", " - "}, Case{0.0005f, "0.00", " - "}, Case{0.002f, "0.00", "0.00"}, Case{7.5f, "7.50", "7.50"}}) {
    SectionRecord s = section;
    KespRule::RuleRunResults r = run;
    s.Panels[1].Groups[1].Stiffeners[1].Scant.tweb = c.value;
    s.Panels[1].Groups[1].Stiffeners[1].Scant.tflan = c.value;
    r.PanelResults[1].Stiffeners[1].WebRenewal.Thickness = c.value;
    r.PanelResults[1].Stiffeners[1].FlangeRenewal.Thickness = c.value;
    s.Panels[2].Trans[1].Scant[1].tweb = c.value;
    s.Panels[2].Trans[1].Scant[1].tflan = c.value;
    r.PanelResults[2].Transverses[1].WebRenewal.Thickness = c.value;
    r.PanelResults[2].Transverses[1].FlangeRenewal.Thickness = c.value;

    Draw::RecordingSurface surface{2100, 2970, 254};
    PrintTarget t{surface, "zero"};
    PrintUtilities::InitPage(t, settings);
    R::PrintLongitudinals(t, settings, s, r, choice(1, {0, -1}));
    R::PrintTransverses(t, settings, s, r);
    const std::vector<PrintedRow> all = printedRows(surface);
    const std::string tbar = MHyperShared::ProfileTypeName(4), angle = MHyperShared::ProfileTypeName(3);
    const Texts longitudinal = {" 101", tbar, c.longitudinal, c.longitudinal, c.longitudinal, c.longitudinal};
    const Texts transverse = {"1", angle, c.transverse, c.transverse, c.transverse, c.transverse};
    const std::vector<PrintedRow> lrow = rowsWith(all, longitudinal), trow = rowsWith(all, transverse);
    EXPECT_EQ(lrow.size(), 1u) << c.value;
    EXPECT_EQ(trow.size(), 1u) << c.value;
    // " - " ends at its column (25 for the web).
    if (std::string(c.transverse) == " - " && !trow.empty()) {
      EXPECT_NEAR(trow[0].xs[2] / RenewalUnits + t.TextWidth(QStringLiteral(" - ")), PrintUtilities::TabToX(t, 25), 1e-3);
    }
  }
}

TEST_F(RenewalTables, TransverseTableListsEveryPanelsStiffenings)
{
  // The transverse table takes no panel choice: the side's stiffenings are
  // listed although only the bottom was chosen for the other tables.
  R::PrintStrakes(target, settings, section, run, choice(1, {0, -1}));
  R::PrintLongitudinals(target, settings, section, run, choice(1, {0, -1}));
  R::PrintTransverses(target, settings, section, run);
  const std::vector<PrintedRow> all = rows();
  EXPECT_EQ(rowsWith(all, {"Renewal Thickness - Transverse Stiffener"}).size(), 1u);
  EXPECT_EQ(rowsWith(all, {"2 - Side"}).size(), 1u);
  EXPECT_EQ(rowsWith(all, {"3 - Deck"}).size(), 0u) << "a panel without transverse stiffenings prints nothing";
  const std::string angle = MHyperShared::ProfileTypeName(3);
  EXPECT_EQ(rowsWith(all, {"1", angle, "12.00", "9.25", "15.00", "11.00"}).size(), 1u);
  EXPECT_EQ(rowsWith(all, {"2", angle, "12.00", "9.25", "16.00", "12.00"}).size(), 1u);
  // The three tables ran on without a new page.
  EXPECT_TRUE(printer.callsOf(Draw::Call::StartPage).size() <= 1u);
}

TEST_F(RenewalTables, TransverseWithoutAResultShowsNoRenewal)
{
  run.PanelResults[2].Transverses.resize(2); // the second stiffening has no result
  R::PrintTransverses(target, settings, section, run);
  const std::string angle = MHyperShared::ProfileTypeName(3);
  EXPECT_EQ(rowsWith(rows(), {"2", angle, "12.00", " - ", "16.00", " - "}).size(), 1u);
}

TEST_F(RenewalTables, PageBreaksRepeatTheHeadingsAndTheTransversePanelTitle)
{
  // 90 strakes and 80 transverse stiffenings on one panel: more than a page each.
  section.Panels[2].Strakes.resize(1);
  section.Panels[2].NStrake = 0;
  std::vector<float> many(90, 10.0f);
  addStrakes(2, many);
  PanelRecord& side = section.Panels[2];
  run.PanelResults[2].Transverses.resize(81);
  while (side.NTrans < 80)
    SuiteList::append(side.NTrans, side.Trans) = side.Trans[1];

  const double bottom = (target.ScaleHeight() - settings.BottomMargin) * RenewalUnits;
  {
    R::PrintStrakes(target, settings, section, run, choice(1, {0, 0, -1}));
    const std::vector<PrintedRow> all = rows();
    const std::vector<PrintedRow> headings = rowsWith(all, {" Nb.", "t Actual", "t Renewal", "t G"});
    ASSERT_EQ(headings.size(), 2u);
    EXPECT_EQ(headings[1].page, 2);
    EXPECT_EQ(countText(all, "90"), 1u);
    // Table lines only: the footer stands below the bottom margin.
    for (const PrintedRow& row : all)
      if (row.texts.size() >= 3) {
        EXPECT_LT(row.y, bottom) << row.texts[0];
      }
  }
  {
    Draw::RecordingSurface surface{2100, 2970, 254};
    PrintTarget t{surface, "transverse"};
    PrintUtilities::InitPage(t, settings);
    R::PrintTransverses(t, settings, section, run);
    const std::vector<PrintedRow> all = printedRows(surface);
    const std::vector<PrintedRow> titles = rowsWith(all, {"2 - Side"});
    ASSERT_EQ(titles.size(), 2u);
    EXPECT_EQ(titles[1].page, 2);
    EXPECT_EQ(rowsWith(all, {"Nb.", "Type", "Actual", "Renewal", "Actual", "Renewal"}).size(), 2u);
    // Table lines only: the footer stands below the bottom margin.
    for (const PrintedRow& row : all)
      if (row.texts.size() >= 3) {
        EXPECT_LT(row.y, bottom) << row.texts[0];
      }
    // Each row kept 2.1 lines free below its top.
    const double h = t.TextHeight(QStringLiteral("\u00C9g")) * RenewalUnits;
    for (const PrintedRow& row : all)
      if (row.texts.size() == 6 && row.texts[0] != "Nb.") {
        EXPECT_LT(row.y + 2.1 * h, bottom + 1) << row.texts[0];
      }
  }
}

TEST_F(RenewalTables, APanelStartsOnANewPageWhenItsLinesDoNotFit)
{
  // Panel 1 grows until the next panel's title is pushed over the page
  // end: the title stays on the first page exactly when the table's count of
  // lines per panel still fits below the point where the panel is tested.
  struct Case
  {
    const char* table;
    double lines;       // the table's lines per panel
    double testedAfter; // lines from the top of panel 1's last row to the test
    const char* nextTitle;
  };
  const std::vector<Case> cases{
      {"strakes", 4.0, 2.0, "2 - Side"}, {"longitudinals", 5.0, 2.0, "3 - Deck"}, {"transverses", 7.7, 1.0, "2 - Side"}};
  const double bottom = (target.ScaleHeight() - settings.BottomMargin) * RenewalUnits;
  const double h = lineHeight();
  for (const Case& c : cases) {
    int kept = 0, moved = 0;
    for (int n = 35; n <= 75; ++n) {
      const std::string table = c.table;
      std::vector<float> strakes(table == "strakes" ? std::size_t(n) : 3u, 10.0f);
      buildSection(strakes, table == "longitudinals" ? n : 12, table == "transverses" ? n : 0);
      Draw::RecordingSurface surface{2100, 2970, 254};
      PrintTarget t{surface, c.table};
      PrintUtilities::InitPage(t, settings);
      if (table == "strakes")
        R::PrintStrakes(t, settings, section, run, choice(3, {}));
      else if (table == "longitudinals")
        R::PrintLongitudinals(t, settings, section, run, choice(3, {}));
      else
        R::PrintTransverses(t, settings, section, run);
      const std::vector<PrintedRow> all = printedRows(surface);
      const std::string lastNumber = table == "longitudinals" ? " " + std::to_string(100 + n) : std::to_string(n);
      const auto last =
          std::find_if(all.begin(), all.end(), [&](const PrintedRow& row) { return row.texts.size() >= 4 && row.texts[0] == lastNumber; });
      const std::vector<PrintedRow> title = rowsWith(all, {c.nextTitle});
      ASSERT_TRUE(last != all.end()) << c.table << " " << n;
      ASSERT_EQ(title.size(), 1u) << c.table << " " << n;
      if (last->page != 1)
        continue;
      const bool fits = last->y + (c.testedAfter + c.lines) * h < bottom;
      EXPECT_EQ(title[0].page == 1, fits) << c.table << " " << n;
      ++(title[0].page == 1 ? kept : moved);
    }
    EXPECT_GT(kept, 0) << c.table;
    EXPECT_GT(moved, 0) << c.table;
  }
}

TEST_F(RenewalTables, AClosedPreviewEndsTheTableBeforeItsFirstPanel)
{
  const auto window = PrintUtilities::MakePreviewWindow("Results View");
  PrintTarget preview(*window); // never shown: as if the user had closed it
  PrintUtilities::InitPage(preview, settings);
  ASSERT_TRUE(PrintUtilities::PrintCancelled(preview));
  const double top = preview.CurrentY;
  R::PrintStrakes(preview, settings, section, run, choice(3, {}));
  const double after = preview.CurrentY;

  // What a table prints before its panels: title and headings, no panel
  // and no closing lines.
  preview.CurrentY = top;
  const double right = PrintUtilities::LastTabX(preview, R::StrakeColumns());
  PrintUtilities::PrintTitle(preview, QStringLiteral("Renewal Thickness - Strake"), right);
  R::PrintStrakeHeadings(preview, R::StrakeColumns(), right);
  EXPECT_DOUBLE_EQ(after, preview.CurrentY);
}

// ---------------------------------------------------------------------------
// The three tables after a run of the example's first section, with the
// replacement-thickness step, as the program makes it.

namespace {
class RenewalChapterRun : public RuleRunTest
{
protected:
  void SetUp() override
  {
    ensureApplication();
    RuleRunTest::SetUp();
    SuiteProgram::state() = {};
    PrintUtilities::state() = {};
    load(1);
    choose({1, 2, 3, 5, 6, 8, 9});
    KespRule::CManagerGeneral::Run(globals);
    settings = ReportTestSupport::PageSettings();
  }

  static ReportPanelChoice everyPanel()
  {
    ReportPanelChoice c;
    c.DetailLevel = 3;
    return c;
  }

  // The table's rows of `columns` texts, headings left out.
  static std::vector<Texts> tableRows(const Draw::RecordingSurface& surface, std::size_t columns)
  {
    std::vector<Texts> out;
    for (const PrintedRow& row : printedRows(surface))
      if (row.texts.size() == columns && row.texts[0] != " Nb." && row.texts[0] != "Nb.")
        out.push_back(row.texts);
    return out;
  }

  static std::string dashOr(float value, bool dash) { return dash ? " - " : thickness(value); }

  PrintSettings settings;
};
} // namespace

TEST_F(RenewalChapterRun, StrakeRowsAreTheRunRecordsRenewalThicknesses)
{
  const SectionRecord& section = globals.Section;
  const KespRule::RuleRunResults& run = globals.Run;
  std::vector<Texts> expected;
  bool someRenewal = false;
  int n = 0;
  for (int p = 1; p <= section.NPanels; ++p) {
    const PanelRecord& panel = section.Panels[std::size_t(p)];
    for (int j = 1; j <= panel.NStrake; ++j) {
      const KespRule::StrakeResult& r = run.PanelResults[std::size_t(p)].Strakes[std::size_t(j)];
      someRenewal = someRenewal || r.RenewalNet > 0.0f;
      // t G is the governing renewal thickness plus the strake's C_MAR.
      EXPECT_NEAR(r.RenewalGross, r.RenewalNet + r.CorrosionAddition, 1e-4) << p << " " << j;
      expected.push_back(
          {std::to_string(++n), thickness(panel.Strakes[std::size_t(j)].Th), thickness(r.RenewalNet), thickness(r.RenewalGross)});
    }
  }
  ASSERT_TRUE(someRenewal) << "the run made no renewal";
  ASSERT_GT(expected.size(), 10u);

  Draw::RecordingSurface page{2100, 2970, 254};
  {
    PrintTarget target{page, "renewal"};
    PrintUtilities::InitPage(target, settings);
    PrintRenewal::PrintStrakes(target, settings, section, run, everyPanel());
  }
  EXPECT_EQ(tableRows(page, 4), expected);
}

TEST_F(RenewalChapterRun, StiffenerRowsAreTheRunRecordsRenewalThicknesses)
{
  const SectionRecord& section = globals.Section;
  const KespRule::RuleRunResults& run = globals.Run;
  std::vector<Texts> longitudinals, transverses;
  for (int p = 1; p <= section.NPanels; ++p) {
    const PanelRecord& panel = section.Panels[std::size_t(p)];
    const KespRule::PanelResultSet& set = run.PanelResults[std::size_t(p)];
    for (std::size_t j = 1; j < set.Stiffeners.size(); ++j) {
      const KespRule::StiffResult& r = set.Stiffeners[j];
      const OccurrenceRecord& o = run.Occurrences[std::size_t(p)][std::size_t(r.Occur)];
      const StiffenerRecord& s = r.Kind == 2 ? run.Net[std::size_t(p)].Corrugations[std::size_t(o.AbsNu)].Record
                                             : panel.Groups[std::size_t(o.I1)].Stiffeners[std::size_t(o.I2)];
      longitudinals.push_back({(r.Kind == 2 ? "C " : " ") + std::to_string(o.AbsNu), MHyperShared::ProfileTypeName(s.Scant.Type),
                               dashOr(s.Scant.tweb, s.Scant.tweb == 0.0f), dashOr(r.WebRenewal.Thickness, r.WebRenewal.Thickness == 0.0f),
                               dashOr(s.Scant.tflan, s.Scant.tflan == 0.0f),
                               dashOr(r.FlangeRenewal.Thickness, r.FlangeRenewal.Thickness == 0.0f)});
    }
    for (int t = 1; t <= panel.NTrans; ++t) {
      const ScantlingRecord& s = panel.Trans[std::size_t(t)].Scant[1];
      const KespRule::TransResult& r = set.Transverses[std::size_t(t)];
      const auto tiny = [](float v) { return std::fabs(v) < 0.001f; };
      transverses.push_back({std::to_string(t), MHyperShared::ProfileTypeName(s.Type), dashOr(s.tweb, tiny(s.tweb)),
                             dashOr(r.WebRenewal.Thickness, tiny(r.WebRenewal.Thickness)), dashOr(s.tflan, tiny(s.tflan)),
                             dashOr(r.FlangeRenewal.Thickness, tiny(r.FlangeRenewal.Thickness))});
    }
  }
  ASSERT_GT(longitudinals.size(), 5u);
  ASSERT_FALSE(transverses.empty()) << "the example's section has transverse stiffenings";
  const bool someRenewal = std::any_of(longitudinals.begin(), longitudinals.end(), [](const Texts& row) { return row[3] != " - "; });
  EXPECT_TRUE(someRenewal);

  Draw::RecordingSurface longiPage{2100, 2970, 254}, transPage{2100, 2970, 254};
  {
    PrintTarget target{longiPage, "longitudinals"};
    PrintUtilities::InitPage(target, settings);
    PrintRenewal::PrintLongitudinals(target, settings, section, run, everyPanel());
  }
  {
    PrintTarget target{transPage, "transverses"};
    PrintUtilities::InitPage(target, settings);
    PrintRenewal::PrintTransverses(target, settings, section, run);
  }
  EXPECT_EQ(tableRows(longiPage, 6), longitudinals);
  EXPECT_EQ(tableRows(transPage, 6), transverses);
}

TEST_F(RenewalChapterRun, OnAPdfFile)
{
  // The chapter as the print manager prints it: the strakes, a new page,
  // then the longitudinals and the transverses on the same page.
  const std::filesystem::path path = ReportTestSupport::PrintPdf("renewal_chapter.pdf", settings, [&](PrintTarget& target) {
    PrintRenewal::PrintStrakes(target, settings, globals.Section, globals.Run, everyPanel());
    PrintUtilities::CheckPageBreak(target, settings, PrintUtilities::ForcedBreak, true);
    PrintRenewal::PrintLongitudinals(target, settings, globals.Section, globals.Run, everyPanel());
    PrintRenewal::PrintTransverses(target, settings, globals.Section, globals.Run);
    PrintUtilities::PrintPageFooter(target, settings);
  });
  ASSERT_TRUE(std::filesystem::exists(path));
  EXPECT_GT(std::filesystem::file_size(path), 2000u);
}

} // namespace RenewalTests
