// The transverse stiffeners chapter: a hand-made section and run record
// (a panel without stiffenings, one not computed, one of two spans, one of a
// single span), a run of the example's first section as built, and a
// survey copy of it reassessed as corroded; on recorded pages, on a short
// page that breaks inside the spans, on a closed preview and as a PDF file.

#include "BsdRecord.h"
#include "CManagerCorroded.h"
#include "CManagerGeneral.h"
#include "CRuleKernel.h"
#include "FM_PrintScreen.h"
#include "FiBSD2000.h"
#include "NearestRounding.h"
#include "OffscreenApplication.h"
#include "PainterSurface.h"
#include "PrintTarget.h"
#include "PrintTransverse.h"
#include "PrintUtilities.h"
#include "RecordingSurface.h"
#include "ReportPages.h"
#include "ReportTestSupport.h"
#include "RuleRunRecord.h"
#include "RunFixtures.h"
#include "ScratchDir.h"
#include "SectionRecord.h"
#include "SettingsRecords.h"
#include "SuiteProgram.h"
#include "Vbrt.h"

#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {
namespace T = PrintTransverse;

constexpr double UnitsPerCm = 10000.0;
const std::string Title = "Local Rule Requirements - Transverse Stiffeners";

std::string fmt(float value, const char* pattern)
{
  const NearestRounding nearest;
  return Vbrt::format(value, pattern);
}

// One text drawn: where (cm, the target's coordinates) and on which page.
using Printed = ReportPages::PlacedText;

void setUpSettings(PrintSettings& settings)
{
  settings.LeftMargin = 2.2f;
  settings.FootMargin = 1.0f;
  settings.BottomMargin = 2.0f;
  // 9 points: the recording surface's wide metric keeps the table inside
  // the printable width.
  settings.FontSize = 9;
  settings.FontName = "Arial";
  settings.StartPage = 1;
}

// A printer page (A4 at 100 pixels a centimetre, or shorter) that records
// what the chapter draws.
class Page
{
public:
  explicit Page(PrintSettings& settings, int heightPixels = 2970)
      : surface(std::make_unique<Draw::RecordingSurface>(2100, heightPixels, 254)),
        target(std::make_unique<PrintTarget>(*surface, "transverse"))
  {
    PrintUtilities::InitPage(*target, settings);
  }

  std::vector<Printed> printed() const { return ReportPages::Placed(*surface, UnitsPerCm); }
  std::vector<std::string> texts() const
  {
    std::vector<std::string> out;
    for (const Printed& p : printed())
      out.push_back(p.text);
    return out;
  }
  std::optional<Printed> find(const std::string& text, std::size_t from = 0) const
  {
    const std::vector<Printed> all = printed();
    for (std::size_t i = from; i < all.size(); ++i)
      if (all[i].text == text)
        return all[i];
    return std::nullopt;
  }
  std::size_t count(const std::string& text) const
  {
    const std::vector<std::string> all = texts();
    return static_cast<std::size_t>(std::count(all.begin(), all.end(), text));
  }
  // The x of a column, and where a number printed on it puts its point.
  double columnX(int column) const { return PrintUtilities::TabToX(*target, column); }
  double pointX(const Printed& number) const
  {
    const std::string::size_type point = number.text.find('.');
    return number.x + target->TextWidth(QString::fromStdString(number.text.substr(0, point)));
  }
  double centreX(const Printed& text) const { return text.x + target->TextWidth(QString::fromStdString(text.text)) / 2.0; }
  double lineHeight() const { return target->TextHeight(QStringLiteral("\u00C9g")); }

  std::unique_ptr<Draw::RecordingSurface> surface;
  std::unique_ptr<PrintTarget> target;
};

// The texts printed on the row of `anchor` (same page, same y), in order.
std::vector<std::string> rowOf(const std::vector<Printed>& all, const Printed& anchor)
{
  std::vector<std::string> row;
  for (const Printed& p : all)
    if (p.page == anchor.page && std::fabs(p.y - anchor.y) < 1e-3)
      row.push_back(p.text);
  return row;
}

bool contains(const std::vector<std::string>& list, const std::string& text)
{
  return std::find(list.begin(), list.end(), text) != list.end();
}

// --- The hand-made record ---------------------------------------------------

KespRule::TransLoadResult entry(std::int16_t loadCase, std::int16_t variant, const std::string& kind)
{
  KespRule::TransLoadResult e;
  e.LoadCase = loadCase;
  e.Variant = variant;
  e.Kind = kind;
  return e;
}

class TransverseChapter : public ::testing::Test
{
protected:
  TransverseChapter()
  {
    ensureApplication();
    SuiteProgram::state() = {};
    PrintUtilities::state() = {};
    setUpSettings(settings);
    bsd.MaterialIndexes[1] = 1.0f;
    bsd.MatProps[1][1] = 235.0f;

    section.NPanels = 2;
    section.Panels.resize(3);
    section.Panels[1].Name = "Bottom";
    PanelRecord& side = section.Panels[2];
    side.Name = "  Side shell  ";
    side.NTrans = 3;
    side.Trans.resize(4);
    for (std::size_t t = 1; t <= 3; ++t) {
      side.Trans[t].Mater = 1;
      side.Trans[t].Scant[1] = {4, 420.0f + float(t), 12.5f, 150.0f, 15.3f};
    }

    results.Options.RunKind = 1;
    results.PanelResults.resize(3);
    results.Occurrences.resize(3);
    OccurrenceList& occurrences = results.Occurrences[2];
    occurrences.resize(5);
    occurrences[1].Type = OccurNode;
    occurrences[1].AbsNu = 10;
    occurrences[2].Type = OccurStiffener;
    occurrences[2].AbsNu = 5;
    occurrences[3].Type = OccurKnuckle;
    occurrences[3].AbsNu = 2;
    occurrences[4].Type = OccurNode;
    occurrences[4].AbsNu = 11;

    std::vector<KespRule::TransResult>& trans = results.PanelResults[2].Transverses;
    trans.resize(4);
    trans[1].Skip = 1;

    // Two spans: the first governed by the sea in case a1 at its end for
    // the modulus and by the bulk in case c+ at its start for the shear;
    // the second by the minimum requirement.
    KespRule::TransResult& twoSpans = trans[2];
    twoSpans.MultiSpan = true;
    twoSpans.SpanCount = 2;
    twoSpans.Spans.resize(3);
    KespRule::TransSpanResult& s1 = twoSpans.Spans[1];
    s1.StartOccurrence = 1;
    s1.EndOccurrence = 2;
    s1.Length = 2.5f;
    s1.GrossModulus = 812.36f;
    s1.NetModulusStart = 700.5f;
    s1.NetModulusEnd = 650.25f;
    s1.MaxModulus = 640.0f;
    s1.NetShearArea = 40.5f;
    s1.RequiredModulus = 500.75f;
    s1.RequiredShearArea = 20.25f;
    s1.ModulusEntry = 1;
    s1.ModulusPosition = 2;
    s1.ShearEntry = 2;
    s1.ShearPosition = 1;
    s1.EntryCount = 2;
    s1.Entries = {{}, entry(1, 1, "SEA"), entry(3, 1, "BULK  ")};
    s1.Entries[1].Points[2] = {0.0f, 120.5f, 80.25f, 30.5f, 12.75f};
    s1.Entries[1].Minimum[2] = 100.0f;
    s1.Entries[1].LoadRequired[2] = 400.0f;
    s1.Entries[1].ModulusPosition = 2;
    s1.Entries[2].Points[1] = {0.0f, 100.0f, 95.5f, 40.25f, 22.5f};
    KespRule::TransSpanResult& s2 = twoSpans.Spans[2];
    s2 = s1;
    s2.StartOccurrence = 2;
    s2.EndOccurrence = 3;
    s2.Length = 1.75f;
    s2.ModulusPosition = 1;
    s2.Entries[1].Points[1] = {0.0f, 60.5f, 33.25f, 11.5f, 7.25f};
    s2.Entries[1].Minimum[1] = 300.0f;
    s2.Entries[1].LoadRequired[1] = 300.0f;
    s2.Entries[1].ModulusPosition = 1;

    // One span: no span label, moment or shear force.
    KespRule::TransResult& oneSpan = trans[3];
    oneSpan.SpanCount = 1;
    oneSpan.Spans.resize(2);
    KespRule::TransSpanResult& single = oneSpan.Spans[1];
    single = s1;
    single.StartOccurrence = 1;
    single.EndOccurrence = 4;
    single.Length = 3.2f;
    single.ModulusPosition = 1;
    single.ShearEntry = 1;
    single.ShearPosition = 1;
    single.Entries[1].Points[1] = {0.0f, 90.5f, 45.75f, 25.5f, 9.25f};
    single.Entries[1].Minimum[1] = 50.0f;
    single.Entries[1].LoadRequired[1] = 350.0f;
    single.Entries[1].ModulusPosition = 1;
  }

  PrintSettings settings;
  BsdRecord bsd;
  SectionRecord section;
  KespRule::RuleRunResults results;
};
} // namespace

TEST(TransverseOccurrenceLabel, NamesTheKindOfOccurrenceAndItsNumber)
{
  struct Case
  {
    std::int32_t type;
    std::int16_t number;
    const char* label;
  };
  const Case cases[] = {
      {OccurNode, 12, "Nd 12"},       {OccurStiffener, 3, "Stiff 3"}, {OccurKnuckle, 2, "NdCor 2"},
      {OccurStrakeJunction, 7, " 7"}, {OccurOpeningEnd, 0, " 0"},     {OccurMidPoint, 4, " 4"},
  };
  for (const Case& c : cases) {
    OccurrenceRecord occurrence;
    occurrence.Type = c.type;
    occurrence.AbsNu = c.number;
    EXPECT_EQ(T::OccurrenceLabel(occurrence).toStdString(), c.label) << c.type;
  }
}

TEST_F(TransverseChapter, HeadingsPanelLinesAndTheStiffenersInOrder)
{
  Page page(settings);
  T::PrintAsBuilt(*page.target, settings, section, bsd, results);
  const std::vector<Printed> all = page.printed();
  const std::vector<std::string> texts = page.texts();

  ASSERT_FALSE(texts.empty());
  EXPECT_EQ(texts.front(), Title);
  // Centred over the table.
  const Printed title = *page.find(Title);
  const double width = page.columnX(100);
  page.target->FontSize += 2;
  page.target->FontBold = true;
  EXPECT_NEAR(title.x, (width - page.target->TextWidth(QString::fromStdString(Title))) / 2.0, 1e-3);
  page.target->FontSize -= 2;
  page.target->FontBold = false;

  // The heading rows: "N°", "Mat" and the scantling symbols, then the three
  // rows of the span columns.
  const Printed number = *page.find("N°");
  EXPECT_NEAR(page.centreX(number), page.columnX(5), 1e-3);
  EXPECT_NEAR(page.find("Mat")->x, page.columnX(23), 1e-3);
  for (const char* symbol : {"H", "E"})
    EXPECT_EQ(page.count(symbol), 2u) << symbol;
  const Printed span = *page.find("Span n°");
  EXPECT_EQ(rowOf(all, span), (std::vector<std::string>{"Span n°", "WGActu.", "Start", "End", "Span"}));
  const Printed moment = *page.find("Moment");
  EXPECT_EQ(rowOf(all, moment), (std::vector<std::string>{"WNetActu.", "WNetRule", "ps", "pw", "Moment", "Case"}));
  const Printed shear = *page.find("Shear force");
  EXPECT_EQ(rowOf(all, shear), (std::vector<std::string>{"ANetActu.", "ANetRule", "ps", "pw", "Shear force", "Case"}));
  EXPECT_NEAR(moment.y - span.y, page.lineHeight(), 1e-3);
  EXPECT_NEAR(shear.y - moment.y, page.lineHeight(), 1e-3);
  EXPECT_NEAR(page.centreX(*page.find("WGActu.")), page.columnX(21), 1e-3);

  // The panel without stiffenings prints nothing; the other its number and
  // trimmed name, once.
  EXPECT_FALSE(contains(texts, "1 - Bottom"));
  EXPECT_EQ(page.count("2 - Side shell"), 1u);
  EXPECT_NEAR(page.find("2 - Side shell")->x, 0.0, 1e-6);

  // Each stiffening: its number right-aligned on T2, its material and its
  // scantling with the point on the column.
  const std::string material = FiBSD2000::GetMaterialName(1, bsd);
  EXPECT_EQ(page.count(material), 3u);
  for (int t = 1; t <= 3; ++t) {
    const Printed n = *page.find(std::to_string(t), 11);
    const std::vector<std::string> row = rowOf(all, n);
    ASSERT_EQ(row.size(), 6u) << t;
    EXPECT_EQ(row[1], material);
    EXPECT_EQ(row[2], fmt(420.0f + float(t), "#0.0"));
    EXPECT_EQ(row[3], "12.5");
    EXPECT_EQ(row[4], "150.0");
    EXPECT_EQ(row[5], "15.3");
    EXPECT_NEAR(n.x + page.target->TextWidth(QString::number(t)), page.columnX(5), 1e-3);
  }
  const Printed web = *page.find("421.0");
  EXPECT_NEAR(page.pointX(web), page.columnX(42), 1e-3);
  EXPECT_NEAR(page.pointX(*page.find("15.3")), page.columnX(65), 1e-3);

  // The stiffening without results.
  EXPECT_EQ(page.count("stiff not calculated"), 1u);
  EXPECT_NEAR(page.find("stiff not calculated")->x, page.columnX(2), 1e-3);
}

TEST_F(TransverseChapter, SpanRowsOfASpanOfSeveralHoldItsValuesAndCases)
{
  Page page(settings);
  T::PrintAsBuilt(*page.target, settings, section, bsd, results);
  const std::vector<Printed> all = page.printed();

  // Span 1: governed at its end by the sea, a1, for the modulus; by the
  // bulk, c+, at its start for the shear area.
  const Printed label = *page.find("Span 1");
  EXPECT_NEAR(label.x, page.columnX(2), 1e-3);
  EXPECT_EQ(rowOf(all, label), (std::vector<std::string>{"Span 1", "812.36", "Nd 10", "Stiff 5", "2.50"}));
  const Printed gross = *page.find("812.36");
  EXPECT_NEAR(page.pointX(gross), page.columnX(21), 1e-3);
  EXPECT_NEAR(page.centreX(*page.find("Nd 10")), page.columnX(57), 1e-3);
  EXPECT_NEAR(page.centreX(*page.find("Stiff 5")), page.columnX(75), 1e-3);
  EXPECT_NEAR(page.pointX(*page.find("2.50")), page.columnX(91), 1e-3);

  const Printed bending = *page.find("650.25");
  EXPECT_NEAR(bending.y - label.y, page.lineHeight(), 1e-3);
  const std::string seaCase = "SEA " + CRuleKernel::LoadCaseName(1, 1);
  EXPECT_EQ(rowOf(all, bending), (std::vector<std::string>{"650.25", "500.75", "30.50", "12.75", "120.50", seaCase}));
  EXPECT_NEAR(page.pointX(bending), page.columnX(13), 1e-3);
  EXPECT_NEAR(page.pointX(*page.find("500.75")), page.columnX(31), 1e-3);
  EXPECT_NEAR(page.pointX(*page.find("30.50")), page.columnX(42), 1e-3);
  EXPECT_NEAR(page.pointX(*page.find("120.50")), page.columnX(75), 1e-3);
  EXPECT_NEAR(page.centreX(*page.find(seaCase)), page.columnX(91), 1e-3);

  const Printed area = *page.find("40.50");
  EXPECT_NEAR(area.y - bending.y, page.lineHeight(), 1e-3);
  // The kind's trailing blanks are not part of the case.
  const std::string bulkCase = "BULK " + CRuleKernel::LoadCaseName(3, 1);
  EXPECT_EQ(rowOf(all, area), (std::vector<std::string>{"40.50", "20.25", "40.25", "22.50", "95.50", bulkCase}));

  // Span 2: the minimum governs: "MIN" and no pressures, the moment still.
  const Printed second = *page.find("Span 2");
  EXPECT_EQ(rowOf(all, second), (std::vector<std::string>{"Span 2", "812.36", "Stiff 5", "NdCor 2", "1.75"}));
  const Printed minimum = *page.find("MIN");
  EXPECT_NEAR(minimum.y - second.y, page.lineHeight(), 1e-3);
  EXPECT_EQ(rowOf(all, minimum), (std::vector<std::string>{"700.50", "500.75", "60.50", "MIN"}));
  EXPECT_EQ(page.count("MIN"), 1u);
}

TEST_F(TransverseChapter, ASingleSpanHasNoLabelMomentOrShearForce)
{
  Page page(settings);
  T::PrintAsBuilt(*page.target, settings, section, bsd, results);
  const std::vector<Printed> all = page.printed();
  EXPECT_EQ(page.count("Span 1"), 1u) << "only the stiffening of two spans";
  const Printed length = *page.find("3.20");
  EXPECT_EQ(rowOf(all, length), (std::vector<std::string>{"812.36", "Nd 10", "Nd 11", "3.20"}));
  const Printed bending = *page.find("25.50");
  const std::string seaCase = "SEA " + CRuleKernel::LoadCaseName(1, 1);
  EXPECT_EQ(rowOf(all, bending), (std::vector<std::string>{"700.50", "500.75", "25.50", "9.25", seaCase}));
  EXPECT_NEAR(bending.y - length.y, page.lineHeight(), 1e-3);
  Printed shear = bending;
  shear.y += page.lineHeight();
  EXPECT_EQ(rowOf(all, shear), (std::vector<std::string>{"40.50", "20.25", "25.50", "9.25", seaCase}));
}

TEST_F(TransverseChapter, ABreakInsideTheSpansRepeatsHeadingsPanelAndStiffener)
{
  // Twenty spans on a page 12 cm high: the stiffening runs over pages.
  KespRule::TransResult& many = results.PanelResults[2].Transverses[2];
  const KespRule::TransSpanResult first = many.Spans[1];
  many.SpanCount = 20;
  many.Spans.assign(21, first);
  Page page(settings, 1200);
  T::PrintAsBuilt(*page.target, settings, section, bsd, results);
  const std::vector<Printed> all = page.printed();
  ASSERT_GE(all.back().page, 3);

  const double bottom = page.target->ScaleHeight() - settings.BottomMargin;
  const double foot = page.target->ScaleHeight() - settings.FootMargin;
  const std::string material = FiBSD2000::GetMaterialName(1, bsd);
  std::vector<int> spans;
  for (int p = 1; p <= all.back().page; ++p) {
    std::vector<std::string> chapter;
    for (const Printed& t : all)
      if (t.page == p && t.y < foot - 1e-3) {
        EXPECT_LE(t.y + page.lineHeight(), bottom + 1e-6) << t.text << " on page " << p;
        chapter.push_back(t.text);
      }
    ASSERT_GE(chapter.size(), 4u);
    EXPECT_EQ(chapter.front(), Title) << "page " << p;
    if (p > 1) {
      // After the headings: the panel, then the stiffening being printed,
      // before its next span.
      const auto panel = std::find(chapter.begin(), chapter.end(), "2 - Side shell");
      ASSERT_NE(panel, chapter.end()) << "page " << p;
      const auto stiffener = std::find(panel, chapter.end(), material);
      ASSERT_NE(stiffener, chapter.end());
      const auto next = std::find_if(stiffener, chapter.end(), [](const std::string& s) { return s.rfind("Span ", 0) == 0; });
      if (next != chapter.end() && !spans.empty() && spans.back() < 20) {
        EXPECT_EQ(*(stiffener - 1), "2") << "page " << p;
        EXPECT_EQ(*next, "Span " + std::to_string(spans.back() + 1)) << "page " << p;
      }
    }
    for (const std::string& s : chapter)
      if (s.rfind("Span ", 0) == 0 && s != "Span n°")
        spans.push_back(std::stoi(s.substr(5)));
  }
  // Every span once, in order.
  std::vector<int> expected;
  for (int s = 1; s <= 20; ++s)
    expected.push_back(s);
  EXPECT_EQ(spans, expected);
}

TEST_F(TransverseChapter, CorrodedRowsMarkRatiosAboveOne)
{
  results.Options.RunKind = 2;
  KespRule::TransResult& two = results.PanelResults[2].Transverses[2];
  two.Spans[1].ModulusRatio = 1.0f;
  two.Spans[1].RenewalModulus = 433.1f;
  two.Spans[2].ModulusRatio = 1.0001f;
  two.Spans[2].RenewalModulus = 455.5f;
  two.WebRenewal.Thickness = 10.25f;
  two.WebRenewal.Ratio = 1.0001f;
  two.FlangeRenewal.Thickness = 12.75f;
  two.FlangeRenewal.Ratio = 1.0f;
  Page page(settings);
  T::PrintCorroded(*page.target, settings, section, bsd, results, {181});
  const std::vector<Printed> all = page.printed();

  EXPECT_EQ(all.front().text, Title + " - Corroded scantling");
  EXPECT_FALSE(page.find("Span n°") == std::nullopt);
  EXPECT_EQ(rowOf(all, *page.find("WActu.")), (std::vector<std::string>{"Span n°", "WActu.", "WRen", "ps", "pw", "Case"}));
  // "_R" lowers the R: off the row.
  const Printed web = *page.find("tWeb");
  EXPECT_EQ(rowOf(all, web), (std::vector<std::string>{"tWeb", "tFlan"}));
  EXPECT_NEAR(page.centreX(web), page.columnX(41) - page.target->TextWidth("R") / 2.0, 0.05);
  EXPECT_EQ(page.count("R"), 2u);
  // The scantling headings stand over the scantling values.
  const Printed h1 = *page.find("H");
  EXPECT_NEAR(h1.x + page.target->TextWidth("H") / 2.0, page.columnX(50), 0.2);
  const Printed stiffener = *page.find("421.0");
  EXPECT_NEAR(page.pointX(stiffener), page.columnX(50), 1e-3);
  EXPECT_EQ(rowOf(all, stiffener), (std::vector<std::string>{"1", FiBSD2000::GetMaterialName(1, bsd), "421.0", "12.5", "150.0", "15.3"}));

  // Ratio 1: no mark; 1.0001: one, midway between T3 and T4.
  const std::string seaCase = "SEA-" + CRuleKernel::LoadCaseName(1, 1);
  const Printed s1 = *page.find("Span 1");
  EXPECT_EQ(rowOf(all, s1), (std::vector<std::string>{"Span 1", "812.36", "433.10", "30.50", "12.75", seaCase}));
  const Printed s2 = *page.find("Span 2");
  EXPECT_EQ(rowOf(all, s2), (std::vector<std::string>{"Span 2", "812.36", "*", "455.50", "11.50", "7.25", seaCase}));
  EXPECT_NEAR(page.pointX(*page.find("812.36")), page.columnX(18), 1e-3);
  EXPECT_NEAR(page.pointX(*page.find("455.50")), page.columnX(31), 1e-3);
  EXPECT_NEAR(page.centreX(*page.find(seaCase)), page.columnX(64), 1e-3);
  const std::vector<Printed> stars = [&] {
    std::vector<Printed> out;
    for (const Printed& p : all)
      if (p.text == "*")
        out.push_back(p);
    return out;
  }();
  // The web under both spans, span 2's modulus; never the flange.
  ASSERT_EQ(stars.size(), 3u);
  EXPECT_NEAR(page.centreX(stars[0]), page.columnX(45), 1e-3);
  EXPECT_NEAR(page.centreX(stars[1]), page.columnX(24), 1e-3);
  EXPECT_NEAR(stars[1].y, s2.y, 1e-3);
  const Printed thickness = *page.find("10.25");
  EXPECT_NEAR(thickness.y - s1.y, page.lineHeight(), 1e-3);
  EXPECT_EQ(rowOf(all, thickness), (std::vector<std::string>{"10.25", "*", "12.75"}));
  EXPECT_NEAR(page.pointX(thickness), page.columnX(41), 1e-3);
  const auto flange =
      std::find_if(all.begin(), all.end(), [&](const Printed& p) { return p.text == "12.75" && std::fabs(p.y - thickness.y) < 1e-3; });
  ASSERT_NE(flange, all.end());
  EXPECT_NEAR(page.pointX(*flange), page.columnX(57), 1e-3);
  EXPECT_EQ(page.count("stiff not calculated"), 1u);
}

TEST_F(TransverseChapter, CorrodedTitleFollowsTheRunKind)
{
  struct Case
  {
    std::int32_t kind;
    std::vector<int> ids;
    std::string title; // empty: no title
  };
  const std::vector<Case> cases = {
      {2, {181}, Title + " - Corroded scantling"},
      {2, {180}, Title + " - Corroded scantling"},
      {3, {181}, Title + " - Corroded scantling - Vodu"},
      {3, {180}, "Local Rule Requirements - Longitudinals - Corroded scantling - Vodu"},
      {3, {}, Title + " - Corroded scantling - Vodu"},
      {1, {181}, ""},
      {0, {181}, ""},
  };
  for (const Case& c : cases) {
    results.Options.RunKind = c.kind;
    Page page(settings);
    T::PrintCorroded(*page.target, settings, section, bsd, results, c.ids);
    const std::vector<std::string> texts = page.texts();
    ASSERT_FALSE(texts.empty());
    if (c.title.empty()) {
      EXPECT_EQ(texts.front(), "N°") << c.kind;
      EXPECT_EQ(std::count_if(texts.begin(), texts.end(), [](const std::string& s) { return s.rfind("Local Rule", 0) == 0; }), 0);
    } else {
      EXPECT_EQ(texts.front(), c.title) << c.kind;
    }
  }
}

TEST_F(TransverseChapter, AClosedPreviewStopsTheChapter)
{
  // A preview the user closed before the chapter: the corroded variant
  // draws nothing at all, the as-built one its headings and no panel.
  const auto drawn = [&](auto print) {
    std::unique_ptr<FM_PrintScreen> window = PrintUtilities::MakePreviewWindow(QStringLiteral("Results View"));
    PrintTarget target(*window);
    PrintUtilities::InitPage(target, settings);
    EXPECT_TRUE(PrintUtilities::PrintCancelled(target));
    print(target);
    return target.PageImage();
  };
  const QImage corroded = drawn([&](PrintTarget& target) {
    results.Options.RunKind = 2;
    T::PrintCorroded(target, settings, section, bsd, results, {181});
  });
  QImage blank(corroded.size(), corroded.format());
  blank.fill(Qt::white);
  EXPECT_EQ(corroded, blank);

  const QImage asBuilt = drawn([&](PrintTarget& target) {
    results.Options.RunKind = 1;
    T::PrintAsBuilt(target, settings, section, bsd, results);
  });
  const QImage headings = drawn(
      [&](PrintTarget& target) { T::PrintHeading(target, T::AsBuiltColumns(), PrintUtilities::LastTabX(target, T::AsBuiltColumns())); });
  EXPECT_NE(asBuilt, blank);
  EXPECT_EQ(asBuilt, headings);
}

TEST_F(TransverseChapter, StiffenerAndSpanFramesCloseTheirRows)
{
  Page page(settings);
  PrintTarget& target = *page.target;
  const double h = page.lineHeight();
  const double y0 = target.CurrentY;
  T::DrawStiffenerFrame(target, T::AsBuiltColumns());
  // The row sits between two rules one line and two thirds apart.
  EXPECT_NEAR(target.CurrentY, y0 + 2.0 * h / 3.0, 1e-6);
  std::vector<Draw::RecordedCall> lines = page.surface->callsOf(Draw::Call::Line);
  std::vector<Draw::RecordedCall> rules, marks;
  for (const Draw::RecordedCall& l : lines)
    (l.points[0].y == l.points[1].y ? rules : marks).push_back(l);
  ASSERT_EQ(rules.size(), 2u);
  ASSERT_EQ(marks.size(), 3u);
  const double right = page.columnX(100) + target.PixelsToCm(target.DrawWidth());
  for (const Draw::RecordedCall& r : rules) {
    EXPECT_NEAR(r.points[0].x / UnitsPerCm, 0.0, 1e-3);
    EXPECT_NEAR(r.points[1].x / UnitsPerCm, right, 1e-3);
  }
  EXPECT_NEAR(rules[1].points[0].y / UnitsPerCm - rules[0].points[0].y / UnitsPerCm, 5.0 * h / 3.0, 1e-3);
  std::vector<double> xs;
  for (const Draw::RecordedCall& m : marks) {
    xs.push_back(m.points[0].x / UnitsPerCm);
    EXPECT_NEAR(m.points[1].y / UnitsPerCm, rules[1].points[0].y / UnitsPerCm, 1e-3);
  }
  EXPECT_NEAR(xs[0], 0.0, 1e-3);
  EXPECT_NEAR(xs[1], page.columnX(38), 1e-3);
  EXPECT_NEAR(xs[2], page.columnX(100), 1e-3);

  // The span frame: marks on three rows, a rule under them, the position
  // back on the first row, or below the frame when asked.
  const double first = target.CurrentY;
  T::DrawSpanFrame(target, T::AsBuiltColumns());
  EXPECT_NEAR(target.CurrentY, first, 1e-6);
  T::DrawSpanFrame(target, T::AsBuiltColumns(), true);
  EXPECT_NEAR(target.CurrentY, first + 3.0 * h + 2.0 * h / 3.0, 1e-6);
  T::DrawSpanFrameCorroded(target, T::CorrodedColumns(), true);
  EXPECT_NEAR(target.CurrentY, first + 5.0 * h + 4.0 * h / 3.0, 1e-6);
  lines = page.surface->callsOf(Draw::Call::Line);
  // 3 rows × 6 marks and a rule, twice; 2 rows × 4 marks and a rule.
  EXPECT_EQ(lines.size(), 5u + 2u * 19u + 9u);
}

// --- Runs of the example ----------------------------------------------------

namespace {
class TransverseChapterRun : public RuleRunTest
{
protected:
  void SetUp() override
  {
    ensureApplication();
    RuleRunTest::SetUp();
    SuiteProgram::state() = {};
    PrintUtilities::state() = {};
    setUpSettings(settings);
    load(1);
    globals.TempFolder = scratch.path().string() + "/";
  }

  // Every computed span of the run, with its panel's number.
  struct SpanAt
  {
    int panel;
    int stiffening;
    int number;
    const KespRule::TransResult* result;
    const KespRule::TransSpanResult* span;
  };
  std::vector<SpanAt> spans() const
  {
    std::vector<SpanAt> out;
    for (int p = 1; p <= globals.Section.NPanels; ++p) {
      const auto& list = globals.Run.PanelResults[static_cast<std::size_t>(p)].Transverses;
      for (std::size_t t = 1; t < list.size(); ++t)
        if (list[t].Skip < 1)
          for (int s = 1; s <= list[t].SpanCount; ++s)
            out.push_back({p, int(t), s, &list[t], &list[t].Spans[static_cast<std::size_t>(s)]});
    }
    return out;
  }

  std::string panelLine(int p) const
  {
    std::string name = globals.Section.Panels[static_cast<std::size_t>(p)].Name;
    name.erase(0, name.find_first_not_of(' '));
    name.erase(name.find_last_not_of(' ') + 1);
    return std::to_string(p) + " - " + name;
  }

  ScratchDir scratch;
  PrintSettings settings;
};
} // namespace

TEST_F(TransverseChapterRun, AsBuiltRunOfTheExample)
{
  choose({1, 2, 5, 6});
  KespRule::CManagerGeneral::Run(globals);
  ASSERT_EQ(globals.Run.Options.RunKind, 1);
  const std::vector<SpanAt> computed = spans();
  ASSERT_FALSE(computed.empty());

  Page page(settings);
  T::PrintAsBuilt(*page.target, settings, globals.Section, globals.Bsd, globals.Run);
  const std::vector<Printed> all = page.printed();
  EXPECT_EQ(all.front().text, Title);

  // A panel line for each panel with transverse stiffenings, and only them.
  for (int p = 1; p <= globals.Section.NPanels; ++p)
    EXPECT_EQ(page.count(panelLine(p)), globals.Section.Panels[static_cast<std::size_t>(p)].NTrans > 0 ? 1u : 0u) << panelLine(p);

  // Each span's rows hold its record's values as the chapter formats them.
  // The spans come in the record's order: each is looked for after the last.
  auto from = all.begin();
  for (const SpanAt& at : computed) {
    SCOPED_TRACE(panelLine(at.panel) + " stiffening " + std::to_string(at.stiffening));
    const KespRule::TransSpanResult& s = *at.span;
    const auto length = std::find_if(from, all.end(), [&](const Printed& p) {
      return p.text == fmt(s.Length, "###0.00") && contains(rowOf(all, p), fmt(s.GrossModulus, "#0.00"));
    });
    ASSERT_NE(length, all.end());
    from = length + 1;
    const OccurrenceList& occurrences = globals.Run.Occurrences[static_cast<std::size_t>(at.panel)];
    const std::vector<std::string> row1 = rowOf(all, *length);
    EXPECT_TRUE(contains(row1, T::OccurrenceLabel(occurrences[static_cast<std::size_t>(s.StartOccurrence)]).toStdString()));
    EXPECT_TRUE(contains(row1, T::OccurrenceLabel(occurrences[static_cast<std::size_t>(s.EndOccurrence)]).toStdString()));
    ASSERT_GE(s.ModulusPosition, 1);
    ASSERT_GE(s.ModulusEntry, 1);
    const KespRule::TransLoadResult& bending = s.Entries[static_cast<std::size_t>(s.ModulusEntry)];
    const auto n = static_cast<std::size_t>(s.ModulusPosition);
    const float net[] = {0.0f, s.NetModulusStart, s.NetModulusEnd, s.MaxModulus};
    std::vector<std::string> row2 = {fmt(net[n], "#0.00"), fmt(s.RequiredModulus, "#0.00")};
    const bool minimum = bending.Minimum[n] >= bending.LoadRequired[n];
    if (!minimum) {
      row2.push_back(fmt(bending.Points[n][3], "#0.00"));
      row2.push_back(fmt(bending.Points[n][4], "#0.00"));
    }
    if (at.result->MultiSpan)
      row2.push_back(fmt(bending.Points[n][1], "#0.00"));
    std::string kind = bending.Kind;
    kind.erase(kind.find_last_not_of(' ') + 1);
    row2.push_back(minimum ? "MIN" : kind + " " + CRuleKernel::LoadCaseName(bending.LoadCase, bending.Variant));
    Printed second = *length;
    second.y += page.lineHeight();
    EXPECT_EQ(rowOf(all, second), row2);
    Printed third = second;
    third.y += page.lineHeight();
    const std::vector<std::string> row3 = rowOf(all, third);
    ASSERT_GE(row3.size(), 2u);
    EXPECT_EQ(row3[0], fmt(s.NetShearArea, "#0.00"));
    EXPECT_EQ(row3[1], fmt(s.RequiredShearArea, "#0.00"));
  }
}

TEST_F(TransverseChapterRun, CorrodedRunOfASurveyCopy)
{
  // A survey of item 1: every strake 1 mm thinner, reassessed fully
  // against the section as built.
  const SectionRecord asBuilt = makeSurveyCopy();
  choose({1, 2, 5, 6});
  globals.Run.Options.RunKind = 2;
  globals.Run.Options.FullReassessment = true;
  globals.Reference = asBuilt;
  KespRule::CManagerCorroded::Run(globals);
  ASSERT_EQ(globals.Run.Options.RunKind, 2);
  const std::vector<SpanAt> computed = spans();
  ASSERT_FALSE(computed.empty());

  Page page(settings);
  T::PrintCorroded(*page.target, settings, globals.Section, globals.Bsd, globals.Run, {181});
  const std::vector<Printed> all = page.printed();
  EXPECT_EQ(all.front().text, Title + " - Corroded scantling");
  EXPECT_EQ(page.count("stiff not calculated"), 0u);

  auto from = all.begin();
  for (const SpanAt& at : computed) {
    SCOPED_TRACE(panelLine(at.panel) + " stiffening " + std::to_string(at.stiffening));
    const KespRule::TransSpanResult& s = *at.span;
    ASSERT_GT(s.RenewalModulus, 0.0f);
    const auto renewal = std::find_if(from, all.end(), [&](const Printed& p) {
      return p.text == fmt(s.RenewalModulus, "#0.00") && contains(rowOf(all, p), fmt(s.GrossModulus, "#0.00"));
    });
    ASSERT_NE(renewal, all.end());
    from = renewal + 1;
    std::vector<std::string> row1;
    if (at.result->MultiSpan)
      row1.push_back("Span " + std::to_string(at.number));
    row1.push_back(fmt(s.GrossModulus, "#0.00"));
    if (s.ModulusRatio > 1.0f)
      row1.push_back("*");
    row1.push_back(fmt(s.RenewalModulus, "#0.00"));
    const KespRule::TransLoadResult& bending = s.Entries[static_cast<std::size_t>(s.ModulusEntry)];
    const auto n = static_cast<std::size_t>(bending.ModulusPosition);
    ASSERT_GE(n, 1u);
    row1.push_back(fmt(bending.Points[n][3], "#0.00"));
    row1.push_back(fmt(bending.Points[n][4], "#0.00"));
    std::string kind = bending.Kind;
    kind.erase(kind.find_last_not_of(' ') + 1);
    row1.push_back(kind + "-" + CRuleKernel::LoadCaseName(bending.LoadCase, bending.Variant));
    EXPECT_EQ(rowOf(all, *renewal), row1);

    Printed second = *renewal;
    second.y += page.lineHeight();
    std::vector<std::string> row2 = {fmt(at.result->WebRenewal.Thickness, "#0.00")};
    if (at.result->WebRenewal.Ratio > 1.0f)
      row2.push_back("*");
    row2.push_back(fmt(at.result->FlangeRenewal.Thickness, "#0.00"));
    if (at.result->FlangeRenewal.Ratio > 1.0f)
      row2.push_back("*");
    EXPECT_EQ(rowOf(all, second), row2);
  }

  const std::filesystem::path path = ReportTestSupport::PrintPdf("transverse_corroded.pdf", settings, [&](PrintTarget& target) {
    T::PrintCorroded(target, settings, globals.Section, globals.Bsd, globals.Run, {181});
  });
  EXPECT_GT(std::filesystem::file_size(path), 2000u);
}

TEST_F(TransverseChapterRun, OnAPdfPage)
{
  choose({1, 2, 5, 6});
  KespRule::CManagerGeneral::Run(globals);
  const std::filesystem::path path = ReportTestSupport::PrintPdf("transverse_chapter.pdf", settings, [&](PrintTarget& target) {
    T::PrintAsBuilt(target, settings, globals.Section, globals.Bsd, globals.Run);
  });
  ASSERT_TRUE(std::filesystem::exists(path));
  EXPECT_GT(std::filesystem::file_size(path), 2000u);
}

TEST_F(TransverseChapter, RecordsThatDoNotMatchTheSectionPrintWhatTheyHold)
{
  // Results for fewer stiffenings than the section holds (a section edited
  // after the run): the others are shown as not computed.
  {
    KespRule::RuleRunResults shorter = results;
    shorter.PanelResults[2].Transverses.resize(3);
    Page page(settings);
    T::PrintAsBuilt(*page.target, settings, section, bsd, shorter);
    EXPECT_EQ(page.count("stiff not calculated"), 2u);
    EXPECT_EQ(page.count("3.20"), 0u);
    shorter.PanelResults.resize(2);
    Page none(settings);
    T::PrintAsBuilt(*none.target, settings, section, bsd, shorter);
    EXPECT_EQ(none.count("stiff not calculated"), 3u);
    EXPECT_EQ(none.count("2 - Side shell"), 1u);
  }
  // A span end outside the occurrence list, a governing line outside 1 to
  // 3 and a governing entry beyond the span's list: those cells stay empty.
  KespRule::TransSpanResult& single = results.PanelResults[2].Transverses[3].Spans[1];
  single.StartOccurrence = 99;
  single.ModulusPosition = 7;
  single.ShearEntry = 5;
  Page page(settings);
  T::PrintAsBuilt(*page.target, settings, section, bsd, results);
  const std::vector<Printed> all = page.printed();
  const Printed length = *page.find("3.20");
  EXPECT_EQ(rowOf(all, length), (std::vector<std::string>{"812.36", "Nd 11", "3.20"}));
  Printed second = length;
  second.y += page.lineHeight();
  EXPECT_EQ(rowOf(all, second), (std::vector<std::string>{"500.75"}));
  second.y += page.lineHeight();
  EXPECT_EQ(rowOf(all, second), (std::vector<std::string>{"40.50", "20.25"}));
}

TEST_F(TransverseChapter, ClosingThePreviewStopsBeforeTheNextPanel)
{
  // Forty spans fill more than a preview page; a third panel follows.
  KespRule::TransResult& many = results.PanelResults[2].Transverses[2];
  const KespRule::TransSpanResult first = many.Spans[1];
  many.SpanCount = 40;
  many.Spans.assign(41, first);
  section.NPanels = 3;
  section.Panels.push_back(section.Panels[2]);
  section.Panels[3].Name = "Inner side";
  results.PanelResults.push_back(results.PanelResults[2]);
  results.Occurrences.push_back(results.Occurrences[2]);

  // The user closes the preview at its first page break.
  const auto closedAtFirstBreak = [&](int panels) {
    SectionRecord shown = section;
    shown.NPanels = static_cast<std::int16_t>(panels);
    std::unique_ptr<FM_PrintScreen> window = PrintUtilities::MakePreviewWindow(QStringLiteral("Results View"));
    window->show();
    PrintTarget target(*window);
    PrintUtilities::InitPage(target, settings);
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
      if (SuiteProgram::state().Busy != 0) {
        closer.stop();
        window->BT_Print(2).click();
      }
    });
    closer.start(0);
    T::PrintAsBuilt(target, settings, shown, bsd, results);
    EXPECT_TRUE(PrintUtilities::PrintCancelled(target));
    return std::make_pair(target.PageImage(), target.PIC_Store().size());
  };
  const auto withThird = closedAtFirstBreak(3);
  const auto withoutThird = closedAtFirstBreak(2);
  EXPECT_GE(withThird.second, 2u);
  EXPECT_EQ(withThird.second, withoutThird.second);
  EXPECT_TRUE(withThird.first == withoutThird.first) << "the third panel was printed after the preview closed";
}
