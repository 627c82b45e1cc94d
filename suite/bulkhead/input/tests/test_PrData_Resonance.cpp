// The risk-of-resonance chapter: the data computed from the basic ship data
// and the arrangement, and the chapter printed from the example's
// arrangement with a ballast tank given free surfaces.

#include "CRuleKernel.h"
#include "FIke2_Extent.h"
#include "PrDataTestSupport.h"

#include <gtest/gtest.h>

namespace {
using namespace PrDataTest;
using PrDataResonanceTest = ChapterFixture;

// Tests the risk-of-resonance chapter at two levels: the entries that ComputeResonanceData derives
// from arrangement and ship, and the texts printed from them. Expected periods come from running
// the rule kernel directly in motionsOf, and fmt turns them into text with the print utilities'
// own formatting, so a value can be looked up on the recorded page. Tests prepare the compartments
// of the fixture's arrangement before printing, above all their Levels, since a tank without
// levels gets no entry. Level lists count from index 1, so a list assigned n + 1 elements holds n
// levels.
std::string fmt(float value, const char* pattern)
{
  return PrintUtilities::Value(value).formatted(pattern).toStdString();
}

// The kernel works on a copy, so the record passed in stays as it was. The rule parameters must be
// computed first because the ship motions are computed from them.
ShipMotions motionsOf(const BsdRecord& bsd)
{
  BsdRecord ship = bsd;
  RuleParameters rp;
  CRuleKernel::ComputeRuleParameters(ship, rp);
  ShipMotions motions;
  CRuleKernel::ComputeShipMotions(ship, motions, rp);
  return motions;
}

void printResonanceChapter(PrintTarget& t, PrData::ReportContext& c)
{
  PrData::PrintResonanceChapter(t, c);
}

TEST_F(PrDataResonanceTest, EntriesFollowBulkheadOrderForwardBeforeAftward)
{
  // Two elements make one level, as index 0 is not counted. The values are the filling height, the
  // length printed beside Tx and the dimension printed beside Ty.
  bulkhead(1).Compartments[2].Levels.assign(2, {4.0f, 10.0f, 8.0f});
  bulkhead(2).Compartments[2].Levels.assign(2, {4.0f, 10.0f, 8.0f});
  const BsdRecord before = BhaProgram::state().Bsd;
  const PrData::ResonanceData data = PrData::ComputeResonanceData(arrangement, BhaProgram::state().Bsd);
  EXPECT_EQ(BhaProgram::state().Bsd.Sd, before.Sd) << "the program's ship is left as read";
  ASSERT_EQ(data.Entries.size(), 3u);
  // Pairs of bulkhead and side, where side 1 is forward and 2 aftward. Bulkhead 1 has no forward
  // entry because only its compartment 2 was given levels; {2, 1} is the tank that the fixture
  // itself provides.
  const std::pair<int, int> expected[] = {{1, 2}, {2, 1}, {2, 2}};
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(data.Entries[i].Bulkhead, expected[i].first) << i;
    EXPECT_EQ(data.Entries[i].Side, expected[i].second) << i;
  }
  // The fixture's tank has three levels, while the one set above on bulkhead 1 has a single level.
  EXPECT_EQ(SuiteList::upperBound(data.Entries[1].Results), 3);
  EXPECT_EQ(SuiteList::upperBound(data.Entries[0].Results), 1);
  const ShipMotions motions = motionsOf(BhaProgram::state().Bsd);
  EXPECT_EQ(data.Periods.RollPeriod[2], motions.RollPeriod[2]);
  EXPECT_EQ(data.Periods.PitchPeriod[1], motions.PitchPeriod[1]);
  EXPECT_EQ(data.Periods.SwayPeriod, motions.SwayPeriod);
  EXPECT_TRUE(data.Periods.Entries.empty());
}

TEST_F(PrDataResonanceTest, AnEmptyTankOrAMissingExtentHasNoPeriodAndNoRisk)
{
  const auto page = recorded(printResonanceChapter);
  ASSERT_TRUE(page->find("Evaluation of Risk of resonance - Bulkead n° 2"));
  ASSERT_TRUE(page->find("Forward compartment :"));
  const PrData::ResonanceData data = PrData::ComputeResonanceData(arrangement, BhaProgram::state().Bsd);
  ASSERT_EQ(data.Entries.size(), 1u);
  const CRuleKernel::SloshingLevelResult& ordinary = data.Entries[0].Results[1];
  ASSERT_NE(ordinary.Tx, 0.0f);
  ASSERT_NE(ordinary.Ty, 0.0f);
  // T = sqrt(4 pi L / (g tanh(pi h / L))) over the length 18 m at 6 m.
  EXPECT_NEAR(ordinary.Tx, std::sqrt(4.0 * M_PI * 18.0 / (9.81 * std::tanh(M_PI * 6.0 / 18.0))), 1e-3);

  const auto yesNo = [](bool risk) { return std::string(risk ? "YES" : "NO"); };
  const auto first = page->find("6.000");
  ASSERT_TRUE(first);
  // The row gives the level, then the transverse values with roll and sway risk, then the length
  // with its period and pitch risk.
  EXPECT_EQ(page->rowTexts(*first),
            (std::vector<std::string>{"6.000", "12.000", fmt(ordinary.Ty, "#0.00"), yesNo(ordinary.RollRisk), yesNo(ordinary.SwayRisk),
                                      "18.000", fmt(ordinary.Tx, "#0.00"), yesNo(ordinary.PitchRisk)}));
  // No length: "--" under Tx and no pitch risk.
  const auto noLength = page->find("3.000");
  ASSERT_TRUE(noLength);
  const std::vector<std::string> second = page->rowTexts(*noLength);
  ASSERT_EQ(second.size(), 8u);
  EXPECT_EQ(second[5], "0.000");
  EXPECT_EQ(second[6], "--");
  EXPECT_EQ(second[7], "NO");
  // A missing length takes away only the longitudinal period; the transverse one is still
  // computed.
  EXPECT_NE(second[2], "--");
  // An empty tank (level 0): neither period, no risk at all.
  std::vector<Printed> rows;
  // The empty tank's row cannot be looked up by "0.000", because the row without a length prints
  // that text too. All three rows share "12.000", so they are collected by it and the third is
  // taken.
  for (const Printed& p : page->printed())
    if (p.text == "12.000")
      rows.push_back(p);
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(page->rowTexts(rows[2]), (std::vector<std::string>{"0.000", "12.000", "--", "NO", "NO", "18.000", "--", "NO"}));
}

TEST_F(PrDataResonanceTest, TheLoadingConditionFollowsTheMainDestination)
{
  const ShipMotions motions = motionsOf(BhaProgram::state().Bsd);
  // If both loading conditions printed the same roll period, the cases below could not tell which
  // one was used.
  ASSERT_NE(fmt(motions.RollPeriod[1], "#0.00"), fmt(motions.RollPeriod[2], "#0.00"));
  const struct
  {
    std::int32_t mainDest;
    std::size_t condition;
  } cases[] = {{1, 2}, {2, 1}, {4, 1}};
  // Destination 1 takes the periods of condition 2, while 2 and 4 take those of condition 1.
  for (const auto& c : cases) {
    bulkhead(2).Compartments[1].MainDest = c.mainDest;
    const auto page = recorded(printResonanceChapter);
    const auto roll = page->find(fmt(motions.RollPeriod[c.condition], "#0.00"));
    ASSERT_TRUE(roll) << c.mainDest;
    const std::vector<std::string> row = page->rowTexts(*roll);
    EXPECT_EQ(row.front(), "Roll period (Tr)") << c.mainDest;
    EXPECT_EQ(row.back(), " s");
    const auto pitch = page->find("Pitch period (Tp)");
    ASSERT_TRUE(pitch);
    EXPECT_TRUE(ReportPages::Has(page->rowTexts(*pitch), fmt(motions.PitchPeriod[c.condition], "#0.00"))) << c.mainDest;
    const auto destination = page->find(FIke2::MainDestinationText(c.mainDest));
    ASSERT_TRUE(destination) << c.mainDest;
    EXPECT_EQ(page->rowTexts(*destination).front(), "Main destination");
  }
}

TEST_F(PrDataResonanceTest, WithoutFreeSurfacesOnlyTheNotice)
{
  // This was the only tank with levels, so no entry is left to print.
  bulkhead(2).Compartments[1].Levels.clear();
  const std::vector<QString> pages = pdfPages("no_resonance.pdf", printResonanceChapter);
  ASSERT_EQ(pages.size(), 1u);
  const QStringList lines = pages[0].split(QChar(u'\n'), Qt::SkipEmptyParts);
  QStringList texts;
  for (const QString& line : lines)
    if (!line.trimmed().isEmpty())
      texts << line.trimmed();
  // The whole list of non-blank lines is compared, so periods or a table heading printed beside
  // the notice would fail here.
  EXPECT_EQ(texts, (QStringList{"Evaluation of Risk of resonance", "No compartments for risk computation!"}));
}

TEST_F(PrDataResonanceTest, APageBreakRepeatsTheTitleCaptionAndHeadingNotThePeriods)
{
  CompartmentRecord& tank = bulkhead(2).Compartments[1];
  tank.Levels.assign(41, {});
  // Levels run from 0.5 to 20.0 m in steps of 0.5, so "20.000" marks the last row, looked up at
  // the end of the test.
  for (std::size_t f = 1; f <= 40; ++f)
    tank.Levels[f] = {0.5f * static_cast<float>(f), 18.0f, 12.0f};
  const auto page = recorded(printResonanceChapter, 1500);
  ASSERT_GE(page->pages(), 2);
  for (const char* repeated : {"Evaluation of Risk of resonance - Bulkead n° 2", "Forward compartment :", "Inclined ship cond."})
    EXPECT_EQ(page->count(repeated), page->pages()) << repeated;
  EXPECT_EQ(page->count("Roll period (Tr)"), 1);
  EXPECT_EQ(page->find("Roll period (Tr)")->page, 1);
  EXPECT_EQ(page->find("20.000")->page, page->pages());
}
TEST_F(PrDataResonanceTest, TheCaptionIsUnderlinedTwiceAsWideAsItsText)
{
  // Gives the aftward side the same levels as the forward one, so that both captions are printed.
  bulkhead(2).Compartments[2] = bulkhead(2).Compartments[1];
  const auto page = recorded(printResonanceChapter);
  for (const char* caption : {"Forward compartment :", "Aftward compartment :"}) {
    const auto text = page->find(caption);
    ASSERT_TRUE(text) << caption;
    EXPECT_NEAR(text->x, page->columnX(6), 0.01);
    const double end = text->x + page->width(caption);
    const double line = page->target->TextHeight(QStringLiteral("\u00C9g"));
    int rules = 0;
    for (const Draw::RecordedCall& call : page->surface->calls()) {
      if (call.call != Draw::Call::Line)
        continue;
      // Recorded points are in ten-thousandths of the page unit, and are scaled back to compare
      // with the text positions.
      const double x1 = call.points[0].x / 10000.0, x2 = call.points[1].x / 10000.0;
      const double y1 = call.points[0].y / 10000.0, y2 = call.points[1].y / 10000.0;
      // Counts a line only if it is horizontal, lies less than one and a half line heights below
      // the top of the caption, and runs from the start of the text to its end.
      if (std::fabs(y1 - y2) < 1e-6 && y1 > text->y && y1 < text->y + 1.5 * line && std::fabs(x1 - text->x) < 0.01 &&
          std::fabs(x2 - end) < 0.01)
        ++rules;
    }
    EXPECT_EQ(rules, 2) << caption;
  }
  // The next line, the main destination, lies below both rules.
  const auto destination = page->find("Main destination");
  ASSERT_TRUE(destination);
  EXPECT_GT(destination->y, page->find("Forward compartment :")->y + page->target->TextHeight(QStringLiteral("\u00C9g")));
}
} // namespace
