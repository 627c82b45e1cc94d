// The printed results and the load-curve plots: chapter order and pages,
// the rule modulus, the printer-only title, the short-ship note, the load
// tables, the SWBM choice texts, and the plots' scales and state.

#include "CManagerGeneral.h"
#include "GRLow.h"
#include "MPrintResults.h"
#include "TrapScope.h"
#include "Vbrt.h"
#include "YarbPrintFixture.h"

#include <cmath>

namespace {
// Computes one ship's results and load curves, prints them onto a recording surface and checks the
// texts, lines and positions drawn there. compute() has to run before print() or a direct call of
// a print function, and it keeps the still-water choice so that the printout is titled for the
// values it shows. Several tests overwrite results or curves after compute() to force a case the
// ship itself would not give. The scale test needs no ship and calls GRLow directly.
class PrintedResults : public YarbPrintTest
{
protected:
  // Sets one frame point, one abscissa and one acceleration point, then computes with every option
  // on. Changes to the ship's dimensions must come before this call. Sorted by abscissa, the
  // location at 50.0 m becomes point 1 and frame 100, at 84.0 m, point 2.
  void compute(std::int16_t swbm = 1)
  {
    TrapScope traps;
    myShip.NbSelFrames = 1;
    myShip.SelFrames[1] = 100;
    myShip.NbXLoc = 1;
    myShip.XLoc[1] = 50.0f;
    myShip.NbCg = 1;
    myShip.Cg1[1] = 100.0f;
    myShip.Cg3[1] = 10.0f;
    mySwbm = swbm;
    CManagerGeneral::ComputeHullGirder(myShip, myResults, swbm, {true, true, true, true, true}, myCurves);
  }
  void print()
  {
    MPrintData::ReportContext c = context();
    MPrintResults::PrintResults(myTarget, c, myShip, mySwbm, myResults, myCurves);
  }

  BsdRecord myShip = yarbBulkCarrier();
  BsdRuleResults myResults;
  HullGirderCurves myCurves;
  std::int16_t mySwbm = 1;
};
} // namespace

TEST_F(PrintedResults, LoadChapterStartsANewPageAfterOthers)
{
  compute();
  choose({1, 5}, 5);
  print();
  const auto p = pages();
  ASSERT_GE(p.size(), 2u);
  EXPECT_TRUE(has(p[0], "Rule Coefficients"));
  // The page left behind by the break must still get its footer.
  EXPECT_TRUE(std::any_of(p[0].begin(), p[0].end(), [](const std::string& t) { return t.rfind("Page", 0) == 0; }));
  EXPECT_FALSE(has(p[0], "Hull Girder Loads Distribution"));
  EXPECT_TRUE(has(p[1], "Hull Girder Loads Distribution"));

  // Alone, it starts on the first page.
  Draw::RecordingSurface alone{2100, 2970, 254};
  {
    PrintTarget target(alone, "alone");
    choose({5}, 5);
    MPrintData::ReportContext c = context();
    MPrintResults::PrintResults(target, c, myShip, mySwbm, myResults, myCurves);
  }
  bool onFirst = false;
  // The scan stops at the first end of page, so a title on a later page would not count.
  for (const Draw::RecordedCall& call : alone.calls()) {
    if (call.call == Draw::Call::EndPage)
      break;
    onFirst = onFirst || (call.call == Draw::Call::Text && call.text == "Hull Girder Loads Distribution");
  }
  EXPECT_TRUE(onFirst);
}

TEST_F(PrintedResults, RuleModulusIsTheLargestOfEachColumn)
{
  compute();
  // The largest value stands in another slot for each column, 2.5 in slot 2 and 3.25 in slot 1, so
  // taking one fixed slot for both would fail.
  myResults.ModuliDeck = {0.0f, 1.5f, 2.5f, 2.0f};
  myResults.ModuliBottom = {0.0f, 3.25f, 1.0f, 3.0f};
  MPrintResults::PrintSectionModulus(myTarget, mySettings, myShip, myResults);
  const int rule = yOf("Rule Modulus");
  std::vector<std::string> onRuleLine;
  // Collects the numbers drawn at the height of the rule modulus line. A text counts if it holds a
  // point, something besides points and blanks, and nothing but digits and points: 2.5000 passes,
  // a row of filler dots or a label does not.
  for (const Draw::RecordedCall& call : myPrinter.calls())
    if (call.call == Draw::Call::Text && call.points.front().y == rule && call.text.find('.') != std::string::npos &&
        call.text.find_first_not_of(" .") != std::string::npos && call.text.find_first_not_of("0123456789.") == std::string::npos)
      onRuleLine.push_back(call.text);
  EXPECT_EQ(onRuleLine, (std::vector<std::string>{"2.5000", "3.2500"}));
  // 3.2500 is printed twice, as the bottom's hogging modulus and again as the rule modulus. The
  // position found here is the one in the hogging row.
  EXPECT_EQ(yOf("3.2500"), yOf("Modulus based on design SWBM, Hog (1350000 kNm)"));
}

TEST_F(PrintedResults, ShipMotionsTitleOnlyOnThePrinter)
{
  compute();
  MPrintResults::PrintShipMotions(myTarget, mySettings, myShip, myResults.ShipMotions);
  EXPECT_TRUE(printed("Ship Motions"));
  EXPECT_TRUE(printed("Ship absolute motions"));
}

TEST_F(PrintedResults, ShortShipWithRuleStandardIsMarked)
{
  // The dimensions are changed first because compute() and the printout both read them from the
  // record.
  myShip.Sd[1] = 60.0f;
  myShip.Sd[20] = 55.0f;
  compute(2);
  MPrintResults::PrintLoadDistribution(myTarget, mySettings, myShip, myCurves, 2);
  EXPECT_TRUE(printed("Only for information - Not a Pelk Rule Requirement"));
  EXPECT_TRUE(printed("(SWBM based on Rule Standard Value)"));
}

TEST_F(PrintedResults, ProposalModulusChoiceIsTitledAsTheRuleStandard)
{
  compute(3);
  MPrintResults::PrintLoadDistribution(myTarget, mySettings, myShip, myCurves, 3);
  EXPECT_TRUE(printed("(SWBM based on Rule Standard Value)"));
  // The column title may come in either form, with its unit or without.
  EXPECT_TRUE(printed(" SWBM based on Rule Standard Value (kN.m)") || printed(" SWBM based on Rule Standard Value "));
  EXPECT_FALSE(printed("Only for information - Not a Pelk Rule Requirement"));
}

TEST_F(PrintedResults, PointByAbscissaHasNoFrameNumber)
{
  compute();
  MPrintResults::PrintLoadDistribution(myTarget, mySettings, myShip, myCurves, 1);
  // Both points are needed here: point 1 has only an abscissa and must leave its frame column
  // without a number, while point 2 supplies the 100 counted below.
  ASSERT_EQ(myCurves.NbPoints, 2);
  ASSERT_EQ(myCurves.PointFrame[1], CalcPoint::NoFrame);
  // Each table prints the frame of the frame point, never -200.
  EXPECT_FALSE(printed("-200"));
  int frames = 0;
  for (const std::string& text : myPrinter.texts())
    frames += text == "100";
  // One 100 for each load table, at least three of them; more may come from the plots.
  EXPECT_GE(frames, 3);
  EXPECT_TRUE(printed("50.000"));
  EXPECT_TRUE(printed("(SWBM based on Builder's Proposal)"));
}

TEST_F(PrintedResults, LoadTablesShowTheDecimalOfEveryCurve)
{
  // Moments of seven digits and more: a single formatted with its own seven
  // digits would print ".0" whatever its first decimal is.
  compute();
  MPrintResults::PrintLoadDistribution(myTarget, mySettings, myShip, myCurves, 1);
  ASSERT_EQ(myCurves.NbPoints, 2);
  // These two counts keep the test from passing on nothing: there must be values of a million and
  // more, and some of them must have a first decimal other than 0.
  int wide = 0, withDecimal = 0;
  for (const std::vector<float>* curve : {&myCurves.SwHog, &myCurves.WaveHog, &myCurves.TotalHog, &myCurves.SwSag, &myCurves.WaveSag,
                                          &myCurves.TotalSag, &myCurves.ShearPos, &myCurves.ShearNeg, &myCurves.WaveHoriz})
    for (std::size_t i = 1; i <= 2; ++i) {
      const float value = (*curve)[i];
      // The value is widened to double before it is formatted. 1234567.5 fits a float exactly, but
      // cut to seven digits it would be shown as 1234568.0.
      const std::string shown = Vbrt::format(double(value), "#####0.0");
      EXPECT_TRUE(printed(shown)) << shown << " of " << value;
      wide += std::fabs(value) >= 1.0e6f;
      withDecimal += std::fabs(value) >= 1.0e6f && shown.back() != '0';
    }
  EXPECT_GE(wide, 4) << "the ship's moments are the size this test is about";
  EXPECT_GE(withDecimal, 2);
}

TEST_F(PrintedResults, NoPointSkipsTheTablesButNotThePlots)
{
  TrapScope traps;
  // Called directly because compute() would add points. Only the rule parameters and the load
  // distributions are asked for.
  CManagerGeneral::ComputeHullGirder(myShip, myResults, 1, {true, false, false, false, true}, myCurves);
  ASSERT_EQ(myCurves.NbPoints, 0);
  MPrintResults::PrintLoadDistribution(myTarget, mySettings, myShip, myCurves, 1);
  EXPECT_TRUE(printed("Hull Girder Loads Distribution")); // on the printer
  // Label 67 belongs to the tables, which need points. Label 89 and the AE mark belong to the
  // plots, which are drawn from the breakpoint values alone.
  EXPECT_FALSE(printed(MPrintResults::BsdLabel(67)));
  EXPECT_TRUE(printed(MPrintResults::BsdLabel(89)));
  EXPECT_TRUE(printed("AE "));
}

TEST(ValueScale, TicksAndLabels)
{
  struct Case
  {
    double range;
    double lastTick;
    std::vector<double> labels;
  };
  // A tick gets a label when its rounded value is even. For 3.12 the ticks run by 0.5 up to 3.0:
  // 1.5 rounds to 2 and is labelled, while 1.0 and 3.0 are odd and are not. The tick at 0 never
  // has a label.
  const Case cases[] = {
    {93.6, 90.0, {20.0, 40.0, 60.0, 80.0}},
    // Tick values rounded half to even before the test: 0.5 to 0, 2.5 to 2.
    {3.12, 3.0, {0.5, 1.5, 2.0, 2.5}},
    // Below 0.5 every second tick is labelled.
    {0.3, 0.3, {0.1, 0.2, 0.3}},
  };
  for (const Case& c : cases) {
    // The scale is drawn upwards and downwards from 0. The ticks change sign with the direction,
    // and the labels must be the same in magnitude.
    for (int direction : {1, -1}) {
      const std::vector<GRLow::Tick> ticks = GRLow::ValueScaleTicks(c.range, direction);
      ASSERT_FALSE(ticks.empty());
      EXPECT_DOUBLE_EQ(ticks.front().value, 0.0);
      EXPECT_NEAR(ticks.back().value, direction * c.lastTick, 1e-9) << c.range;
      std::vector<double> labels;
      for (const GRLow::Tick& tick : ticks)
        if (tick.labelled)
          labels.push_back(std::fabs(tick.value));
      ASSERT_EQ(labels.size(), c.labels.size()) << c.range;
      for (std::size_t k = 0; k < labels.size(); ++k)
        EXPECT_NEAR(labels[k], c.labels[k], 1e-9) << c.range;
    }
  }
}

TEST_F(PrintedResults, PlotsLeaveTheTargetAndTheCurvesAsTheyWere)
{
  compute();
  myShip.SdN[1] = 12; // a dredger: its shear curves end at the fore end
  // The last breakpoint is moved to 0.9 so that drawing up to the fore end needs a value other
  // than the stored one. The copy is taken after this change, so the curves must still hold 0.9
  // when the plot is done.
  myCurves.BpShear.back() = 0.9f;
  const HullGirderCurves before = myCurves;
  myTarget.CurrentX = 1.25;
  myTarget.CurrentY = 3.5;
  const double size = myTarget.FontSize;
  const GRLow::PlotArea area{0.5, 3.5, 19.0, 12.0};
  GRLow::DrawWaveShearForces(myTarget, myCurves, myShip, area);
  EXPECT_EQ(myCurves.BpShear, before.BpShear);
  EXPECT_DOUBLE_EQ(myTarget.CurrentX, 1.25);
  EXPECT_DOUBLE_EQ(myTarget.CurrentY, 3.5);
  EXPECT_DOUBLE_EQ(myTarget.FontSize, size);
  // The pen is shared by everything drawn later, so a dashed style must not be left on it.
  EXPECT_EQ(myPrinter.pen().style, Draw::PenStyle::Solid);
  // The last segment of the positive curve ends on the zero line at x = 1:
  // 0.12 xr + 1 in plot units, xr = 1.2, right of the frame's 0.
  const std::vector<Draw::RecordedCall> lines = myPrinter.callsOf(Draw::Call::Line);
  // Recorded in micrometres; the frame is 19 cm for 1.2 plot units.
  const double unitsPerPlot = 19.0 * 10000.0 / 1.2;
  // The frame starts 0.5 cm from the left, or 5000, and 1.144 x 158333 is added to it, giving
  // 186133. Had the curve ended at 0.9 it would stop at 170300, far outside the tolerance of 1.
  const int fore = static_cast<int>(std::lround(5000.0 + (0.144 + 1.0) * unitsPerPlot));
  const bool endsAtFore = std::any_of(lines.begin(), lines.end(), [&](const Draw::RecordedCall& l) {
    // The zero line is at mid-height of the frame: 3.5 + 12.0 / 2 = 9.5 cm, or 95000.
    return std::abs(l.points.back().x - fore) <= 1 && std::abs(l.points.back().y - 95000) <= 1;
  });
  EXPECT_TRUE(endsAtFore);
}

TEST_F(PrintedResults, EmptyCurvesDrawNothing)
{
  // Curves that were never computed have empty vectors, and each plot must return before it
  // indexes them or draws its frame.
  const HullGirderCurves empty;
  const GRLow::PlotArea area{0.5, 3.5, 19.0, 12.0};
  GRLow::DrawBendingMoments(myTarget, empty, myShip, area, 1);
  GRLow::DrawWaveShearForces(myTarget, empty, myShip, area);
  GRLow::DrawHorizontalMoments(myTarget, empty, myShip, area);
  EXPECT_TRUE(myPrinter.callsOf(Draw::Call::Line).empty());
  EXPECT_TRUE(myPrinter.texts().empty());
}

TEST_F(PrintedResults, CloseFramesGetOneLabel)
{
  compute();
  myCurves.NbPoints = 3;
  // Frames 100 and 101 lie half a metre apart on a ship of 217 m, so their labels would overlap
  // and only the first is written. The third point has no frame and gets no label, not even its
  // NoFrame value.
  myCurves.PointFrame = {0, 100, 101, CalcPoint::NoFrame};
  myCurves.PointX = {0.0f, 84.0f, 84.5f, 150.0f};
  GRLow::DrawHorizontalMoments(myTarget, myCurves, myShip, {0.5, 3.5, 19.0, 12.0});
  EXPECT_TRUE(printed("100"));
  EXPECT_FALSE(printed("101"));
  EXPECT_FALSE(printed("-200"));
}

TEST_F(PrintedResults, MotionRowsFollowOneLineApart)
{
  compute();
  MPrintResults::PrintShipMotions(myTarget, mySettings, myShip, myResults.ShipMotions);
  // The tables start at column 0, the left edge: no row is pushed a line down.
  const int surge = yOf("Surge acceleration"), sway = yOf("Sway acceleration"), heave = yOf("Heave acceleration");
  EXPECT_GT(sway, surge);
  EXPECT_EQ(heave - sway, sway - surge);
  // The step between rows must stay below two text heights, turned from centimetres into the
  // recorded micrometres, so that no blank line slips in between.
  EXPECT_LT(sway - surge, 2 * static_cast<int>(std::lround(myTarget.TextHeight("Ég") * 10000.0)) - 10);
  EXPECT_EQ(xOf("Surge acceleration"), xOf("Roll"));
}
