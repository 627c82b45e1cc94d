// The risk-of-resonance chapter of the input-data report: the evaluation
// of each compartment with free surfaces, on a recording printer and in a
// PDF file.

#include "CompartmentReportFixture.h"

#include "FM_PrintScreen.h"
#include "report/MPrintData_Resonance.h"

// In the fixture's namespace: the test sources are compiled in batches.
namespace CompartmentReport {
namespace {
class ResonanceChapter : public ReportTest
{
protected:
  // Periods chosen so that the ballast tank's levels show each risk.
  static CRuleKernel::ResonanceEvaluation ship()
  {
    CRuleKernel::ResonanceEvaluation evaluation;
    evaluation.RollPeriod = {0.0f, 20.0f, 5.0f};
    evaluation.PitchPeriod = {0.0f, 30.0f, 6.0f};
    evaluation.SwayPeriod = 40.0f;
    return evaluation;
  }

  // Compartment 1 without free surfaces, 2 a ballast tank with three
  // levels (10 m, empty, no length), 3 a cargo tank with one.
  void smallSection()
  {
    setCompartments(mySection,
                    {compartment("Hold", 3, 0, std::nullopt),
                     compartment("WB", 1, 1, std::vector<FillingLevelRecord>{level(10.0f, 20.0f, 15.0f), level(0.0f, 20.0f, 15.0f), level(10.0f, 0.0f, 15.0f)}),
                     compartment("Cargo", 2, 2, std::vector<FillingLevelRecord>{level(10.0f, 20.0f, 15.0f)})});
  }

  CRuleKernel::ResonanceEvaluation evaluated() const
  {
    CRuleKernel::ResonanceEvaluation evaluation = ship();
    for (int k : {2, 3}) {
      CRuleKernel::ResonanceEntry& entry = evaluation.Entries.emplace_back();
      entry.Compartment = static_cast<std::int16_t>(k);
      CRuleKernel::SloshingResonance(mySection.Compartments[static_cast<std::size_t>(k)], entry, evaluation);
    }
    return evaluation;
  }

  // The row cells of a level table line, found by its first cell's y.
  std::vector<std::string> rowAt(int y) const
  {
    std::vector<std::string> line;
    for (const Draw::RecordedCall& call : myPrinter.calls())
      if (call.call == Draw::Call::Text && call.points.front().y == y)
        line.push_back(call.text);
    return line;
  }

  std::string title() const
  {
    std::string text = "Evaluation of ";
    text += MPrintData::ChapterTitle(MPrintData::ChapterResonance);
    return text;
  }
};
} // namespace

TEST_F(ResonanceChapter, EachLevelShowsItsPeriodsAndRisks)
{
  smallSection();
  MPrintData::ReportContext report = context();
  MPrintData::PrintResonance(myTarget, report, evaluated());
  const std::vector<std::string> all = texts();
  EXPECT_TRUE(has(all, title()));
  EXPECT_FALSE(has(all, "Compartment n° 1"));
  ASSERT_TRUE(has(all, "Compartment n° 2"));
  ASSERT_TRUE(has(all, "Compartment n° 3"));

  // The ballast tank shows the ballast condition's periods, the cargo tank
  // the first condition's.
  const std::vector<Draw::RecordedCall> roll = calls("Roll period (Tr)");
  ASSERT_EQ(roll.size(), 2u);
  EXPECT_EQ(rowAt(roll[0].points[0].y).back(), " s");
  EXPECT_TRUE(has(rowAt(roll[0].points[0].y), "5.00"));
  EXPECT_TRUE(has(rowAt(roll[1].points[0].y), "20.00"));
  EXPECT_TRUE(has(rowAt(calls("Pitch period (Tp)")[0].points[0].y), "6.00"));
  EXPECT_TRUE(has(rowAt(calls("Sway period (Tsw)")[0].points[0].y), "40.00"));
  EXPECT_TRUE(has(rowAt(calls("Effective length")[0].points[0].y), "2.250"));
  EXPECT_EQ(rowAt(calls("Main destination")[0].points[0].y).back(), "Ballast");

  // Rows: level, breadth, Ty, roll, sway, length, Tx, pitch. Ty 4.450 s is
  // 0.89 of the ballast roll period; Tx 5.285 s is 0.88 of its pitch period.
  const std::vector<Draw::RecordedCall> tenMetres = calls("10.000");
  ASSERT_EQ(tenMetres.size(), 3u);
  EXPECT_EQ(rowAt(tenMetres[0].points[0].y), (std::vector<std::string>{"10.000", "15.000", "4.45", "YES", "NO", "20.000", "5.29", "YES"}));
  // No length: no Tx, no pitch risk.
  EXPECT_EQ(rowAt(tenMetres[1].points[0].y), (std::vector<std::string>{"10.000", "15.000", "4.45", "YES", "NO", "0.000", "--", "NO"}));
  // The cargo tank against the first condition's longer periods.
  EXPECT_EQ(rowAt(tenMetres[2].points[0].y), (std::vector<std::string>{"10.000", "15.000", "4.45", "NO", "NO", "20.000", "5.29", "NO"}));
  // An empty tank: no periods, no risk.
  EXPECT_EQ(rowAt(calls("0.000").front().points[0].y), (std::vector<std::string>{"0.000", "15.000", "--", "NO", "NO", "20.000", "--", "NO"}));
}

TEST_F(ResonanceChapter, WithoutFreeSurfacesOnlyTheNoticeFollowsTheTitle)
{
  setCompartments(mySection, {compartment("Hold", 3, 0, std::nullopt), compartment("Fuel", 4, 2, std::vector<FillingLevelRecord>{})});
  loadExampleShipOnly();
  MPrintData::ReportContext report = context();
  MPrintData::PrintResonance(myTarget, report);
  EXPECT_EQ(texts(), (std::vector<std::string>{title(), "No compartments for risk computation!"}));
}

TEST_F(ResonanceChapter, AClosedPreviewPrintsNothing)
{
  smallSection();
  std::unique_ptr<FM_PrintScreen> preview = PrintUtilities::MakePreviewWindow("Preview");
  PrintTarget target(*preview);
  PrintUtilities::InitPage(target, mySettings);
  const QImage blank = target.PageImage();
  MPrintData::ReportContext report = context();
  MPrintData::PrintResonance(target, report, evaluated());
  EXPECT_EQ(target.CurrentY, 0.0);
  EXPECT_EQ(target.PageImage(), blank);
}

TEST_F(ResonanceChapter, APageBreakInTheLevelsRepeatsTitleCompartmentAndHeadings)
{
  std::vector<FillingLevelRecord> levels;
  for (int k = 1; k <= 80; ++k)
    levels.push_back(level(0.25f * static_cast<float>(k), 20.0f, 15.0f));
  setCompartments(mySection, {compartment("WB", 1, 1, levels)});
  CRuleKernel::ResonanceEvaluation evaluation = ship();
  CRuleKernel::ResonanceEntry& entry = evaluation.Entries.emplace_back();
  entry.Compartment = 1;
  CRuleKernel::SloshingResonance(mySection.Compartments[1], entry, evaluation);
  MPrintData::ReportContext report = context();
  MPrintData::PrintResonance(myTarget, report, evaluation);
  const auto printed = pages();
  ASSERT_GE(printed.size(), 2u);
  for (const auto& page : printed) {
    EXPECT_EQ(count(page, title()), 1);
    EXPECT_EQ(count(page, "Compartment n° 1"), 1);
    EXPECT_EQ(count(page, "Inclined ship cond."), 1);
  }
  // The period lines are printed once, and every level once.
  EXPECT_EQ(count(texts(), "Roll period (Tr)"), 1);
  EXPECT_EQ(calls("20.000").size(), 80u + 1u); // each level's length, and the level 20 m itself
}

TEST_F(ResonanceChapter, TheExampleItemWithFreeSurfacesToPdf)
{
  loadExample();
  ASSERT_GE(mySection.NComp, 2);
  // A ballast tank of the example gets two filling levels.
  int tank = 0;
  for (int k = 1; k <= mySection.NComp && tank == 0; ++k)
    if (mySection.Compartments[static_cast<std::size_t>(k)].MainDest == 1)
      tank = k;
  ASSERT_GT(tank, 0);
  CompartmentRecord& c = mySection.Compartments[static_cast<std::size_t>(tank)];
  c.Levels = {FillingLevelRecord(), level(10.0f, 20.0f, 15.0f), level(0.0f, 20.0f, 15.0f)};
  const std::string pdf = (myScratch / "resonance.pdf").string();
  {
    Draw::PdfSurface printer(pdf);
    PrintTarget target(printer, "Resonance");
    PrintUtilities::InitPage(target, mySettings);
    MPrintData::ReportContext report = context();
    MPrintData::PrintResonance(target, report);
    target.EndDoc();
  }
  const std::vector<QString> text = pdfPages(pdf);
  ASSERT_EQ(text.size(), 1u);
  const QString& page = text[0];
  EXPECT_TRUE(page.contains(QString::fromStdString(title())));
  EXPECT_TRUE(page.contains(QStringLiteral("Compartment n° %1").arg(tank)));
  // The example's ballast condition: roll 2.2 x 14.517 / sqrt(8.5) = 10.95 s,
  // pitch 0.575 sqrt(217) = 8.47 s.
  EXPECT_TRUE(page.contains("10.95 s"));
  EXPECT_TRUE(page.contains("8.47 s"));
  EXPECT_TRUE(page.contains("4.45"));
  EXPECT_TRUE(page.contains("5.29"));
  EXPECT_TRUE(page.contains("--"));
  EXPECT_TRUE(page.contains("Inclined ship cond."));
}

} // namespace CompartmentReport
