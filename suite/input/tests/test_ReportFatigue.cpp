// The fatigue chapter of the input report: the stiffeners with fatigue data
// and their weld defaults, the relative deflections, and the legend of the
// connection types with their factors, the 13 types or under "/KVB" the 21
// types with the watertight flags the stiffeners hold.

#include "FM_Pic.h"
#include "FM_PrintScreen.h"
#include "ReportStiffFixture.h"
#include "report/MPrintData_Fatigue.h"

namespace KespInCore {
class ReportFatigue : public ReportStiffTest
{
protected:
  // The stiffened section with fatigue data on stiffeners 1 (a flat bar,
  // the section's weld defaults), 3 (made a profile of type 0) and 4 (a T
  // bar with weld class 5 ground).
  static SectionRecord fatigueSection()
  {
    SectionRecord section = stiffenedSection();
    section.Main.OptFull = 1;
    section.Main.OptGrind = 2;
    section.Main.ToeAngle[1] = 45.0f;
    section.Main.ToeAngle[2] = 30.0f;
    StiffGroupRecord& first = section.Panels[1].Groups[1];
    FatigueDataRecord flat;
    flat.b = 0.1f;
    flat.CoTyp = 2;
    flat.Km = 1.1f;
    for (std::size_t k = 1; k <= 4; ++k) {
      flat.DeflFL[k] = static_cast<float>(k);
      flat.DeflBa[k] = static_cast<float>(k + 4) + 0.5f;
    }
    first.Stiffeners[1].Fatigue = flat;
    first.Stiffeners[3].Scant.Type = 0;
    first.Stiffeners[3].Fatigue = FatigueDataRecord{};
    FatigueDataRecord tee = flat;
    tee.CoTyp = 11;
    tee.OptFull = 5;
    tee.OptGrind = 1;
    section.Panels[1].Groups[2].Stiffeners[1].Fatigue = tee;
    return section;
  }

  // The joined texts of the frame block of a connection type: its heading,
  // then the lines below it.
  std::vector<std::string> block(int type, std::size_t count) const
  {
    std::string heading = " Type: ";
    heading += std::to_string(type);
    const std::vector<Line> all = lines();
    std::vector<std::string> result;
    for (std::size_t k = 0; k < all.size(); ++k)
      if (all[k].has(heading)) {
        for (std::size_t j = k; j < all.size() && j < k + count; ++j)
          result.push_back(all[j].joined());
        break;
      }
    return result;
  }
};

TEST_F(ReportFatigue, WithoutFatigueDataTheTitleAndOneLine)
{
  const SectionRecord section = stiffenedSection();
  MPrintData::ReportContext c = context(section);
  MPrintData::PrintFatigue(myTarget, c);
  // Nothing was printed before: the title stands on the first page, never
  // after a page left empty.
  std::vector<Line> chapter;
  for (const Line& line : lines())
    if (line.page == 0)
      chapter.push_back(line);
  ASSERT_EQ(chapter.size(), 2u);
  EXPECT_EQ(chapter[0].texts(), (std::vector<std::string>{"Fatigue"}));
  EXPECT_EQ(chapter[1].texts(), (std::vector<std::string>{"none: no stiffener has fatigue data"}));
  EXPECT_EQ(pagesStarted(), 1);
  EXPECT_EQ(picturesDrawn(), 0);
}

TEST_F(ReportFatigue, RowsShowProfileFatigueDataAndWeldDefaults)
{
  const SectionRecord section = fatigueSection();
  MPrintData::ReportContext c = context(section);
  MPrintData::PrintFatigue(myTarget, c);

  EXPECT_EQ(lineWith("Fatigue").page, 0);
  // Weld class 0 and grind 0 fall back on the section's class 1 without
  // grinding: 2.1 and the first toe angle.
  EXPECT_EQ(lineWith("F").texts(), (std::vector<std::string>{"1", "1", "F", "200.0×10.0", "0.100", "2", "2.1", "45", "1.1"}));
  EXPECT_EQ(lineWith("N").texts(), (std::vector<std::string>{"1", "3", "N", "0.000", "0", "2.1", "45", "0"}));
  // Its own class 5 ground: 1.6 and the second toe angle.
  EXPECT_EQ(lineWith("T").texts(), (std::vector<std::string>{"1", "4", "T", "300.0×12.0", "100.0×15.0", "0.100", "11", "1.6", "30", "1.1"}));
  // The deflections of the three stiffeners, then the sketch of b and the
  // seven connection-type pictures.
  EXPECT_EQ(lineWith("Relative Deflection Range").page, 0);
  EXPECT_EQ(lineWith("5.5").texts(), (std::vector<std::string>{"1", "1", "1", "2", "3", "4", "5.5", "6.5", "7.5", "8.5"}));
  EXPECT_EQ(lineWith("a").texts(), (std::vector<std::string>{"N°", "N°", "a", "b", "c", "d", "a", "b", "c", "d"}));
  EXPECT_EQ(picturesDrawn(), 1 + 7);
}

TEST_F(ReportFatigue, LegendOfThe13TypesWithTheirFactors)
{
  const SectionRecord section = fatigueSection();
  MPrintData::ReportContext c = context(section);
  MPrintData::PrintConnectionTypes(myTarget, c);

  EXPECT_EQ(lineWith("Fatigue connection types :").cells.size(), 1u);
  EXPECT_EQ(block(1, 3), (std::vector<std::string>{" Type: 1", " Kh = 1.3", " Kl = 1.65"}));
  EXPECT_EQ(block(2, 4)[3], " Kl = 1.4");
  for (int type = 1; type <= 13; ++type) {
    float kh = 0.0f, kl = 0.0f;
    MCompute::DetailStressFactors(type, kh, kl);
    const std::vector<std::string> lines = block(type, 4);
    ASSERT_EQ(lines.size(), 4u) << type;
    std::string expected = " Kl = ";
    expected += PrintUtilities::Value(kl).text().toStdString();
    EXPECT_EQ(lines[type == 1 ? 2 : 3], expected) << type;
  }
  EXPECT_TRUE(linesContaining(" Type: 14").empty());
  EXPECT_TRUE(linesContaining("Kgh").empty());
  // Twelve conditions in rows 1 to 6, rows 5 and 6 with beta.
  EXPECT_EQ(linesContaining("2.5").size(), 12u);
  EXPECT_EQ(linesContaining("1.5)").size(), 4u);
  EXPECT_EQ(picturesDrawn(), 7);
}

TEST_F(ReportFatigue, KvbLegendHoldsThe21TypesWithTheStoredWatertightFlags)
{
  // Stiffeners of type 11 none, all or some watertight: 1.1, 1.05, both.
  struct Case
  {
    std::vector<bool> watertight;
    std::string kgl;
  };
  for (const Case& k : {Case{{false, false}, " Kgl = 1.1"}, Case{{true, true}, " Kgl = 1.05"},
                        Case{{false, true}, " Kgl = 1.1 / 1.05 (watertight)"}}) {
    SectionRecord section = fatigueSection();
    section.Panels[1].Groups[1].Stiffeners[1].Fatigue->CoTyp = 11;
    section.Panels[1].Groups[1].Stiffeners[1].Fatigue->Watertight = k.watertight[0] ? SuiteTrue : SuiteFalse;
    section.Panels[1].Groups[2].Stiffeners[1].Fatigue->Watertight = k.watertight[1] ? SuiteTrue : SuiteFalse;
    Draw::RecordingSurface printer{2100, 2970, 254};
    {
      PrintTarget target(printer, "legend");
      PrintUtilities::InitPage(target, mySettings);
      MPrintData::ReportContext c = context(section, true);
      MPrintData::PrintConnectionTypes(target, c);
    }
    myRead = &printer;
    EXPECT_EQ(block(11, 4), (std::vector<std::string>{" Type: 11", " (1.5 dw ≤ d)", " Kgh = 1.05", k.kgl}));
    // Types nobody uses print the factor without the watertight flag;
    // type 2 of the 21 has K_gh 1.1 where the 13 types give 1.2.
    EXPECT_EQ(block(2, 4), (std::vector<std::string>{" Type: 2", " (dw ≤ d < 1.5 dw)", " Kgh = 1.1", " Kgl = 1.4"}));
    EXPECT_EQ(block(21, 3), (std::vector<std::string>{" Type: 21", " Kgh = 1.05", " Kgl = 1.7"}));
    EXPECT_EQ(block(15, 3), (std::vector<std::string>{" Type: 15", " Kgh = 1.05", " Kgl = 1.1"}));
    EXPECT_TRUE(linesContaining(" Kh = ").empty());
    EXPECT_EQ(picturesDrawn(), 14) << "the pictures of the 21 types";
    myRead = &myPrinter;
  }
}

TEST_F(ReportFatigue, LegendRowsPairTheirTypes)
{
  struct Row
  {
    int row, first, second;
  };
  for (const Row& r : {Row{0, 1, 0}, Row{1, 2, 3}, Row{4, 8, 9}, Row{6, 12, 13}}) {
    int first = -1, second = -1;
    MPrintData::ConnectionTypePair(r.row, first, second);
    EXPECT_EQ(first, r.first) << r.row;
    EXPECT_EQ(second, r.second) << r.row;
  }
  for (const Row& r : {Row{0, 1, 0}, Row{7, 14, 15}, Row{8, 16, 0}, Row{13, 21, 0}}) {
    int first = -1, second = -1;
    MPrintData::ConnectionTypePair21(r.row, first, second);
    EXPECT_EQ(first, r.first) << r.row;
    EXPECT_EQ(second, r.second) << r.row;
    // The row's picture is the one the store gives its types.
    EXPECT_EQ(FM_Pic::FatigueType2Picture(first, true).index, r.row);
  }
}

TEST_F(ReportFatigue, HeadingRepeatedAfterAPageBreakAndNothingOnAClosedPreview)
{
  SectionRecord section = fatigueSection();
  for (int k = 0; k < 30; ++k) {
    PanelRecord copy = section.Panels[1];
    SuiteList::append(section.NPanels, section.Panels) = copy;
  }
  MPrintData::ReportContext c = context(section);
  MPrintData::PrintFatigue(myTarget, c);
  // 93 rows run over more than one page; each page of rows has its heading once.
  std::map<int, int> rows, headings;
  for (const Line& line : lines()) {
    if (line.has("F") || line.has("T") || line.has("N"))
      ++rows[line.page];
    if (line.has("Lambda"))
      ++headings[line.page];
  }
  EXPECT_GE(rows.size(), 2u);
  for (const auto& [page, count] : rows)
    EXPECT_EQ(headings[page], 1) << "page " << page << " with " << count << " rows";

  const std::unique_ptr<FM_PrintScreen> window = PrintUtilities::MakePreviewWindow("Data");
  PrintTarget preview(*window);
  PrintUtilities::InitPage(preview, mySettings);
  MPrintData::PrintFatigue(preview, c);
  EXPECT_EQ(preview.CurrentY, 0.0);
}
} // namespace KespInCore
