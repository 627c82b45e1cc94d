#include "PrintUltimateStrengthCheck.h"

#include "BsdRecord.h"
#include "Ergon2000.h"
#include "OffscreenApplication.h"
#include "PrintTarget.h"
#include "PrintUtilities.h"
#include "RecordingSurface.h"
#include "ReportTestSupport.h"
#include "RuleRunRecord.h"
#include "SettingsRecords.h"
#include "SuiteProgram.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace U = PrintUltimateStrengthCheck;

namespace {
// Logical units of the target: micrometres.
constexpr double Units = 10000.0;

class UltimateChapter : public ::testing::Test
{
protected:
  UltimateChapter()
  {
    ensureApplication();
    SuiteProgram::state() = {};
    PrintUtilities::state() = {};
    settings = ReportTestSupport::PageSettings();
    bsd.Sd[1] = 200.0f;
  }

  std::vector<std::string> texts() const
  {
    std::vector<std::string> out;
    for (const Draw::RecordedCall& c : printer.callsOf(Draw::Call::Text))
      out.push_back(c.text);
    return out;
  }
  bool printed(const std::string& text) const
  {
    const std::vector<std::string> all = texts();
    return std::find(all.begin(), all.end(), text) != all.end();
  }
  std::optional<Draw::RecordedCall> textCall(const std::string& text) const
  {
    for (const Draw::RecordedCall& c : printer.callsOf(Draw::Call::Text))
      if (c.text == text)
        return c;
    return std::nullopt;
  }

  // Curves as the calculation gives them, rising to their extremes over
  // `steps` steps: hogging to `hog`, sagging to -`sag`; both maxima are
  // magnitudes, as the library stores them.
  static Ergon2000::TY_UltResult curves(float hog = 3.0e6f, float sag = 2.5e6f, int steps = 100)
  {
    Ergon2000::TY_UltResult r;
    r.CurvatureMax = 2.0e-6f;
    for (std::size_t i = 0; i <= std::size_t(steps); ++i) {
      const float f = std::min(1.0f, float(i) / (0.6f * float(steps)));
      r.HogVertical[i] = hog * f;
      r.HogHorizontal[i] = 0.1f * hog * f;
      r.HogMoment[i] = hog * f;
      r.SagVertical[i] = -sag * f;
      r.SagHorizontal[i] = -0.1f * sag * f;
      r.SagMoment[i] = -sag * f;
    }
    r.HogMaximum = hog;
    r.SagMaximum = sag;
    r.HogLastStep = r.SagLastStep = steps;
    return r;
  }

  // Every point of every line drawn, in the plot's rectangle.
  static void expectInside(const Draw::RecordingSurface& surface, const U::PlotRect& rect)
  {
    const double left = rect.Left * Units, right = (rect.Left + rect.Width) * Units;
    const double top = rect.Top * Units, bottom = (rect.Top + rect.Height) * Units;
    for (const Draw::RecordedCall& line : surface.callsOf(Draw::Call::Line))
      for (const Draw::Point& p : line.points) {
        EXPECT_GE(p.x, left - 1);
        EXPECT_LE(p.x, right + 1);
        EXPECT_GE(p.y, top - 1);
        EXPECT_LE(p.y, bottom + 1);
      }
  }

  PrintSettings settings;
  BsdRecord bsd;
  Draw::RecordingSurface printer{2100, 2970, 254};
  PrintTarget target{printer, "test"};
};

U::PlotRect fullRect(const PrintTarget& target)
{
  return U::PlotRectangle(target);
}
} // namespace

TEST_F(UltimateChapter, ScaledMomentAxisStepsByTheUltimateMomentsPower)
{
  U::CheckValues check;
  check.HogMu = 3.0e6f;
  const Ergon2000::TY_UltResult r = curves(4.1e6f / 1.3f, 1.0e6f); // yMax 4.1e6
  const U::PlotRect rect = fullRect(target);
  U::PlotUltimateStrength(target, r, bsd, check, rect.Left, rect.Top, rect.Width, rect.Height);
  for (const char* label : {"0.50", "1.00", "1.50", "2.00", "2.50", "3.00", "3.50", "-0.50", "-3.50"})
    EXPECT_TRUE(printed(label)) << label;
  EXPECT_FALSE(printed("4.00"));
  EXPECT_FALSE(printed("-4.00"));
  // Positive labels left of the vertical axis, negative ones right of it.
  const double axis = (rect.Left + rect.Width / 2.0) * Units;
  EXPECT_LT(textCall("3.50")->points[0].x, axis);
  EXPECT_GT(textCall("-3.50")->points[0].x, axis);
  // "10^6 kN.m": the 6 raised between "10" and the unit.
  const std::vector<Draw::RecordedCall> all = printer.callsOf(Draw::Call::Text);
  const auto unit = std::find_if(all.begin(), all.end(), [](const Draw::RecordedCall& c) { return c.text == " kN.m"; });
  ASSERT_TRUE(unit != all.end() && unit - all.begin() >= 2);
  const Draw::RecordedCall& ten = *(unit - 2);
  const Draw::RecordedCall& six = *(unit - 1);
  EXPECT_EQ(ten.text, "10");
  EXPECT_EQ(six.text, "6");
  EXPECT_LT(six.points[0].y, ten.points[0].y);
  EXPECT_LT(ten.points[0].x, six.points[0].x);
  EXPECT_LT(six.points[0].x, unit->points[0].x);
}

TEST_F(UltimateChapter, MomentAxisWithoutAPositiveUltimateMoment)
{
  // A hogging Mu of 0 and, as the same unscaled axis, one below 0 (which
  // has no logarithm).
  for (float mu : {0.0f, -5.0e5f}) {
    Draw::RecordingSurface surface{2100, 2970, 254};
    PrintTarget t{surface, "axis"};
    U::CheckValues check;
    check.HogMu = mu;
    const Ergon2000::TY_UltResult r = curves(2600.0f / 1.3f, 1000.0f);
    const U::PlotRect rect = U::PlotRectangle(t);
    U::PlotUltimateStrength(t, r, bsd, check, rect.Left, rect.Top, rect.Width, rect.Height);
    std::vector<std::string> all;
    for (const Draw::RecordedCall& c : surface.callsOf(Draw::Call::Text))
      all.push_back(c.text);
    const auto has = [&](const std::string& s) { return std::find(all.begin(), all.end(), s) != all.end(); };
    // Integers in the format "0.#" keep their point.
    for (const char* label : {"1.", "25.", "-1.", "-25."})
      EXPECT_TRUE(has(label)) << mu << " " << label;
    EXPECT_FALSE(has("26.")) << mu;
    EXPECT_FALSE(has("-26.")) << mu;
    EXPECT_TRUE(has("2")) << "the power of the title"; // "10^2 kN.m"
    EXPECT_FALSE(has("0.50")) << mu;
  }
}

TEST_F(UltimateChapter, CurvatureTicksStayInsideTheFrame)
{
  struct Case
  {
    float curvaturePerMm;
    bool labelOne; // the label 1.0 at x = 100
  };
  // 1/mm: 2e-9 is 2e-6 1/m (tick N 21, cut to 11); 5e-8 is 5e-5 1/m (N 501).
  for (const Case& c : {Case{2.0e-9f, true}, Case{5.0e-8f, true}, Case{1.0e-10f, false}}) {
    Draw::RecordingSurface surface{2100, 2970, 254};
    PrintTarget t{surface, "ticks"};
    Ergon2000::TY_UltResult r = curves();
    r.CurvatureMax = c.curvaturePerMm;
    U::CheckValues check;
    check.HogMu = 3.0e6f;
    const U::PlotRect rect = U::PlotRectangle(t);
    U::PlotUltimateStrength(t, r, bsd, check, rect.Left, rect.Top, rect.Width, rect.Height);
    const double left = rect.Left * Units, right = (rect.Left + rect.Width) * Units;
    const double top = rect.Top * Units, bottom = (rect.Top + rect.Height) * Units;
    for (const Draw::RecordedCall& line : surface.callsOf(Draw::Call::Line))
      for (const Draw::Point& p : line.points) {
        EXPECT_GE(p.x, left - 1) << c.curvaturePerMm;
        EXPECT_LE(p.x, right + 1) << c.curvaturePerMm;
        EXPECT_GE(p.y, top - 1) << c.curvaturePerMm;
        EXPECT_LE(p.y, bottom + 1) << c.curvaturePerMm;
      }
    std::vector<std::string> all;
    for (const Draw::RecordedCall& call : surface.callsOf(Draw::Call::Text))
      all.push_back(call.text);
    EXPECT_EQ(std::count(all.begin(), all.end(), "1.0") == 1, c.labelOne) << c.curvaturePerMm;
    EXPECT_EQ(std::count(all.begin(), all.end(), "1.5"), 0) << c.curvaturePerMm;
  }
}

TEST_F(UltimateChapter, PlotHeightIsElevenAndAHalfRoundedToEven)
{
  EXPECT_DOUBLE_EQ(U::PlotRectangle(target).Height, 12.0);
  Draw::RecordingSurface small{2100, 1030, 254}; // 10.3 cm high
  PrintTarget t{small, "small"};
  EXPECT_DOUBLE_EQ(U::PlotRectangle(t).Height, 10.0);
  const U::PlotRect r = U::PlotRectangle(target);
  EXPECT_DOUBLE_EQ(r.Left, 0.025 * target.ScaleWidth());
  EXPECT_DOUBLE_EQ(r.Width, target.ScaleLeft() + 0.95 * target.ScaleWidth());
}

TEST_F(UltimateChapter, OptionListsAndTheirEnds)
{
  const std::vector<std::pair<int, std::string>> solutions = {{1, "Elastic ideally plastic behaviour"},
                                                              {2, "Standard control"},
                                                              {3, "Plate failure mode"},
                                                              {4, "Beam-column failure mode"},
                                                              {5, "Flexural-torsional failure mode"},
                                                              {0, ""},
                                                              {7, ""}};
  for (const auto& [n, text] : solutions)
    EXPECT_EQ(U::SolutionText(n).toStdString(), text) << n;
  const std::vector<std::pair<int, std::string>> moments = {{1, "Fixed vertical   bending moment"},
                                                            {2, "Fixed horizontal bending moment"},
                                                            {3, "Fixed horizontal/vertical bending moments ratio"},
                                                            {4, "Fixed vertical/horizontal bending moments ratio"},
                                                            {5, "Fixed horizontal/vertical curvatures ratio"}};
  for (const auto& [n, text] : moments)
    EXPECT_EQ(U::MomentText(n).toStdString(), text) << n;
}

TEST_F(UltimateChapter, TitleByRunKindAndTheRuleCalculationSubtitle)
{
  struct Case
  {
    int kind;
    float ratio;
    const char* title;
    bool subtitle;
  };
  const Case cases[] = {{1, 0.0f, "Ultimate strength check", true},
                        {2, 0.01f, "Ultimate strength check - Corroded scantling", false},
                        {3, 0.0f, "Ultimate strength check - Corroded scantling - Vodu", true},
                        {0, 0.0f, nullptr, true}};
  for (const Case& c : cases) {
    Draw::RecordingSurface surface{2100, 2970, 254};
    PrintTarget t{surface, "title"};
    KespRule::RuleRunResults run;
    run.Options.RunKind = c.kind;
    Ergon2000::TY_UltOptions options; // standard control, curvatures ratio
    options.Ratio = c.ratio;
    options.NetScantling = 1;
    U::PrintCheckTable(t, settings, run, options, {1, 30, 41, 47, 53, 63, 67, 79, 83, 95, 99, 100}, 15.0);
    std::vector<std::string> all;
    for (const Draw::RecordedCall& call : surface.callsOf(Draw::Call::Text))
      all.push_back(call.text);
    const auto count = [&](const std::string& s) { return std::count(all.begin(), all.end(), s); };
    for (const char* title :
         {"Ultimate strength check", "Ultimate strength check - Corroded scantling", "Ultimate strength check - Corroded scantling - Vodu"})
      EXPECT_EQ(count(title), c.title && std::string(title) == c.title ? 1 : 0) << c.kind << title;
    EXPECT_EQ(count("( rule calculation )"), c.subtitle ? 1 : 0) << c.kind;
    EXPECT_EQ(count("Net"), 1);
    // The ratio's value follows its label.
    const auto label = std::find(all.begin(), all.end(), std::string("Ratio:"));
    ASSERT_TRUE(label != all.end() && label + 1 != all.end());
    EXPECT_EQ(*(label + 1), c.ratio == 0.0f ? "0.00" : "0.01");
  }
}

TEST_F(UltimateChapter, CheckTableRowsAndPercent)
{
  KespRule::RuleRunResults run;
  run.Options.RunKind = 1;
  KespRule::HullGirderCheck& c = run.Global.Check;
  c.UltFound = {false, true, true};
  c.UltMoment[1] = 1234567.0f;
  c.UltMoment[2] = 2345678.0f;
  c.UltDesignMoment[1] = 1000000.0f;
  c.UltDesignMoment[2] = 2000000.0f;
  c.UltRatio[1] = 0.875f;
  c.UltRatio[2] = 0.5f;
  run.Global.Loads.Factored[1] = 875000.0f;
  run.Global.Loads.Factored[2] = -1000000.0f;
  U::PrintCheckTable(target, settings, run, {}, {1, 30, 41, 47, 53, 63, 67, 79, 83, 95, 99, 100}, 15.0);
  for (const char* t : {"Bending moment (kN.m)", "Mu", "Ultimate", "Applied", "%", "Hogging", "Sagging", "1 234 567.", "2 345 678.",
                        "1 000 000.", "875 000.", "-1 000 000.", "87.50", "50.00"})
    EXPECT_TRUE(printed(t)) << t;
  // The hogging row above the sagging row, its ratio centred on column 95.
  EXPECT_LT(textCall("87.50")->points[0].y, textCall("50.00")->points[0].y);
  EXPECT_LT(textCall("Mu")->points[0].y, textCall("Hogging")->points[0].y);
}

// A moment the run did not find is not printed as 0 with a ratio of 0.00 %:
// the cells say "N.C.", a moment still growing at the end of the curvature
// range "no maximum", with a note of the largest moment reached.
TEST_F(UltimateChapter, MomentsNotFoundAreSaidSoInTheTable)
{
  KespRule::RuleRunResults run;
  run.Options.RunKind = 1;
  KespRule::HullGirderCheck& c = run.Global.Check;
  c.UltFound = {false, false, false};
  c.UltOutcome = {0, KespRule::UltNoMaximum, KespRule::UltNotComputed};
  c.UltLargest = {0.0f, 7123456.0f, 0.0f};
  c.UltCause[2] = "no equilibrium at curvature step 41 of 100: the run stopped before its maximum";
  run.Global.Loads.Factored[1] = 875000.0f;
  run.Global.Loads.Factored[2] = -1000000.0f;
  U::PrintCheckTable(target, settings, run, {}, {1, 30, 41, 47, 53, 63, 67, 79, 83, 95, 99, 100}, 15.0);
  EXPECT_TRUE(printed("no maximum"));
  const std::vector<std::string> all = texts();
  EXPECT_EQ(std::count(all.begin(), all.end(), std::string("N.C.")), 5); // hogging: ultimate, %; sagging: Mu, ultimate, %
  EXPECT_TRUE(printed("* Hogging: no maximum in the curvature range; largest moment reached 7 123 456. kN.m"));
  // The side that was not computed says why, on its own.
  EXPECT_TRUE(printed("* Sagging: not computed: no equilibrium at curvature step 41 of 100: the run stopped before its maximum."));
  EXPECT_TRUE(printed("875 000."));
  EXPECT_FALSE(printed("0.")) << "no moment of 0";
  const std::vector<std::string> texts = this->texts();
  EXPECT_EQ(std::count(texts.begin(), texts.end(), std::string("0.00")), 1) << "the options' ratio only, no ratio of 0.00 %";
}

// A moment found by a run that stopped after its maximum is printed, with
// where the run stopped.
TEST_F(UltimateChapter, AMomentFoundBeforeTheRunStoppedSaysWhere)
{
  KespRule::RuleRunResults run;
  run.Options.RunKind = 1;
  KespRule::HullGirderCheck& c = run.Global.Check;
  c.UltFound = {false, true, true};
  c.UltOutcome = {0, KespRule::UltFoundMaximum, KespRule::UltFoundMaximum};
  c.UltMoment = {0.0f, 3000000.0f, 2500000.0f};
  c.UltCause[1] = "no equilibrium at curvature step 80 of 100: the run stopped after its maximum";
  U::PrintCheckTable(target, settings, run, {}, {1, 30, 41, 47, 53, 63, 67, 79, 83, 95, 99, 100}, 15.0);
  EXPECT_TRUE(printed("3 000 000."));
  EXPECT_TRUE(printed("* Hogging: no equilibrium at curvature step 80 of 100: the run stopped after its maximum."));
  const std::vector<std::string> all = texts();
  EXPECT_EQ(std::count(all.begin(), all.end(), std::string("N.C.")), 0);
  EXPECT_EQ(std::count_if(all.begin(), all.end(), [](const std::string& t) { return t.rfind("* Sagging", 0) == 0; }), 0);
}

// Each curve is drawn over the steps its run computed: a run that stopped
// at step 40 ends there, with no line down to a moment of 0 beyond it.
TEST_F(UltimateChapter, ACurveEndsAtTheLastComputedStep)
{
  const auto resultantLines = [&](int hogSteps, int sagSteps) {
    Draw::RecordingSurface surface{2100, 2970, 254};
    PrintTarget t{surface, "steps"};
    Ergon2000::TY_UltResult r = curves();
    r.HogLastStep = hogSteps;
    r.SagLastStep = sagSteps;
    // What lies beyond the last step is not the run's: it is never drawn.
    for (int i = hogSteps + 1; i <= 100; ++i)
      r.HogVertical[std::size_t(i)] = r.HogHorizontal[std::size_t(i)] = r.HogMoment[std::size_t(i)] = 0.0f;
    U::CheckValues check;
    check.HogMu = 3.0e6f;
    const U::PlotRect rect = U::PlotRectangle(t);
    U::PlotUltimateStrength(t, r, bsd, check, rect.Left, rect.Top, rect.Width, rect.Height);
    std::vector<Draw::RecordedCall> dotted;
    for (const Draw::RecordedCall& call : surface.callsOf(Draw::Call::Line))
      if (call.pen.style == Draw::PenStyle::Dot)
        dotted.push_back(call);
    return dotted;
  };
  const std::vector<Draw::RecordedCall> whole = resultantLines(100, 100);
  const std::vector<Draw::RecordedCall> stopped = resultantLines(40, 100);
  // One segment a step on each side, and the legend's sample.
  EXPECT_EQ(whole.size(), 201u);
  EXPECT_EQ(stopped.size(), 141u);
  const auto rightmost = [](const std::vector<Draw::RecordedCall>& lines) {
    double x = -1.0e300;
    for (const Draw::RecordedCall& call : lines)
      for (const auto& point : call.points)
        x = std::max(x, double(point.x));
    return x;
  };
  EXPECT_LT(rightmost(stopped), rightmost(whole));
  EXPECT_TRUE(resultantLines(0, 0).empty()) << "without a step nor an applied moment nothing is drawn";
}

// The scale comes from both computed maxima: a sagging curve larger than
// the hogging one is drawn whole, inside the frame, and its largest moment
// reaches to the same height below the axis as 1/1.3 of the frame.
TEST_F(UltimateChapter, ASaggingMaximumLargerThanTheHoggingOneStaysInTheFrame)
{
  for (const float sag : {3.6e6f, 6.0e6f}) {
    SCOPED_TRACE(sag);
    Draw::RecordingSurface surface{2100, 2970, 254};
    PrintTarget t{surface, "sagging"};
    U::CheckValues check;
    check.HogMu = 2.0e6f;
    check.SagMu = sag;
    check.HogApplied = 1.5e6f;
    check.SagApplied = -1.8e6f;
    const U::PlotRect rect = U::PlotRectangle(t);
    U::PlotUltimateStrength(t, curves(2.0e6f, sag), bsd, check, rect.Left, rect.Top, rect.Width, rect.Height);
    expectInside(surface, rect);
    // The lowest point of the resultant curve: the sagging maximum.
    double lowest = -1.0e300;
    for (const Draw::RecordedCall& call : surface.callsOf(Draw::Call::Line))
      if (call.pen.style == Draw::PenStyle::Dot)
        for (const Draw::Point& p : call.points)
          lowest = std::max(lowest, double(p.y));
    const double middle = (rect.Top + rect.Height / 2.0) * Units;
    EXPECT_NEAR((lowest - middle) / (rect.Height / 2.0 * Units), 1.0 / 1.3, 0.01);
  }
}

// A side without a step is drawn as absent, with its cause, in its own half;
// the other side is drawn whole on its own scale.
TEST_F(UltimateChapter, ASideWithoutAStepIsSaidToBeAbsent)
{
  for (const bool hogMissing : {true, false}) {
    SCOPED_TRACE(hogMissing);
    Draw::RecordingSurface surface{2100, 2970, 254};
    PrintTarget t{surface, "absent"};
    Ergon2000::TY_UltResult r = curves(3.0e6f, 2.5e6f);
    (hogMissing ? r.HogLastStep : r.SagLastStep) = 0;
    (hogMissing ? r.HogMaximum : r.SagMaximum) = 0.0f;
    U::CheckValues check;
    check.HogFound = !hogMissing;
    check.SagFound = hogMissing;
    check.HogMu = hogMissing ? 0.0f : 3.0e6f;
    check.HogApplied = 1.0e6f;
    check.SagApplied = -1.0e6f;
    (hogMissing ? check.HogCause : check.SagCause) = "no equilibrium at curvature step 1 of 100: the run stopped before its maximum";
    const U::PlotRect rect = U::PlotRectangle(t);
    U::PlotUltimateStrength(t, r, bsd, check, rect.Left, rect.Top, rect.Width, rect.Height);
    expectInside(surface, rect);
    std::string said;
    std::vector<Draw::RecordedCall> noteLines;
    for (const Draw::RecordedCall& call : surface.callsOf(Draw::Call::Text))
      if (call.text.rfind(hogMissing ? "No hogging curve" : "No sagging curve", 0) == 0 || !noteLines.empty()) {
        if (call.text.find_first_of("abcdefghijklmnopqrstuvwxyz") == std::string::npos)
          break;
        noteLines.push_back(call);
        said += (said.empty() ? "" : " ") + call.text;
      }
    EXPECT_EQ(said.substr(0, said.find('.') + 1),
              std::string(hogMissing ? "No hogging curve" : "No sagging curve") +
                  ": no equilibrium at curvature step 1 of 100: the run stopped before its maximum.")
        << said;
    // In the half of the missing side: right of the axis for hogging, left
    // for sagging; above the axis for hogging, below for sagging.
    ASSERT_FALSE(noteLines.empty());
    const double axisX = (rect.Left + rect.Width / 2.0) * Units, axisY = (rect.Top + rect.Height / 2.0) * Units;
    for (const Draw::RecordedCall& line : noteLines) {
      EXPECT_EQ(line.points[0].x > axisX, hogMissing) << line.text;
      EXPECT_EQ(line.points[0].y < axisY, hogMissing) << line.text;
      EXPECT_LE(line.points[0].x, (rect.Left + rect.Width) * Units);
    }
    // The side computed is drawn, three curves and its legend.
    std::size_t dotted = 0;
    for (const Draw::RecordedCall& call : surface.callsOf(Draw::Call::Line))
      dotted += call.pen.style == Draw::PenStyle::Dot;
    EXPECT_EQ(dotted, 101u);
  }
  // No step on either side: the frame with the applied moments and both
  // causes.
  Draw::RecordingSurface surface{2100, 2970, 254};
  PrintTarget t{surface, "none"};
  Ergon2000::TY_UltResult r;
  U::CheckValues check;
  check.HogFound = check.SagFound = false;
  check.HogApplied = 1.0e6f;
  check.SagApplied = -1.0e6f;
  check.HogCause = check.SagCause = "the yield moment of the section was not found";
  const U::PlotRect rect = U::PlotRectangle(t);
  U::PlotUltimateStrength(t, r, bsd, check, rect.Left, rect.Top, rect.Width, rect.Height);
  std::vector<std::string> all;
  for (const Draw::RecordedCall& call : surface.callsOf(Draw::Call::Text))
    all.push_back(call.text);
  EXPECT_EQ(std::count_if(all.begin(), all.end(), [](const std::string& text) { return text.rfind("No hogging curve:", 0) == 0; }), 1);
  EXPECT_EQ(std::count_if(all.begin(), all.end(), [](const std::string& text) { return text.rfind("No sagging curve:", 0) == 0; }), 1);
  expectInside(surface, rect);
}

// A run whose range was extended is drawn to its last step within the
// frame, the steps across each half scaled to the longer run, and the plot
// says how far the range went.
TEST_F(UltimateChapter, AnExtendedRangeIsDrawnWholeAndSaidSo)
{
  Draw::RecordingSurface surface{2100, 2970, 254};
  PrintTarget t{surface, "extended"};
  Ergon2000::TY_UltResult r = curves(3.0e6f, 2.5e6f, 150);
  r.SagLastStep = 100;
  U::CheckValues check;
  check.HogMu = 3.0e6f;
  check.HogRange = "the curvature range was extended from 100 to 150 steps (2.25 times the yield curvature)";
  const U::PlotRect rect = U::PlotRectangle(t);
  U::PlotUltimateStrength(t, r, bsd, check, rect.Left, rect.Top, rect.Width, rect.Height);
  expectInside(surface, rect);
  // The resultant's segments, after its legend's sample.
  std::vector<Draw::RecordedCall> resultant;
  for (const Draw::RecordedCall& call : surface.callsOf(Draw::Call::Line))
    if (call.pen.style == Draw::PenStyle::Dot)
      resultant.push_back(call);
  ASSERT_EQ(resultant.size(), 251u);
  double right = -1.0e300, left = 1.0e300;
  for (std::size_t k = 1; k < resultant.size(); ++k)
    for (const Draw::Point& p : resultant[k].points) {
      right = std::max(right, double(p.x));
      left = std::min(left, double(p.x));
    }
  // Step 150 at x = 100 of the half width of 110, step 100 of sagging at
  // x = -100 * 100 / 150.
  const double axis = (rect.Left + rect.Width / 2.0) * Units, half = rect.Width / 2.0 * Units;
  EXPECT_NEAR((right - axis) / half, 100.0 / 110.0, 0.002);
  EXPECT_NEAR((axis - left) / half, 100.0 / 150.0 * 100.0 / 110.0, 0.002);
  std::string said;
  for (const Draw::RecordedCall& call : surface.callsOf(Draw::Call::Text))
    if (call.text.rfind("Hogging:", 0) == 0 || (!said.empty() && said.back() != '.'))
      said += (said.empty() ? "" : " ") + call.text;
  EXPECT_EQ(said, "Hogging: the curvature range was extended from 100 to 150 steps (2.25 times the yield curvature).");
}

TEST_F(UltimateChapter, NoteBelowAScantlingLengthOf150)
{
  for (float length : {149.9f, 150.0f}) {
    Draw::RecordingSurface surface{2100, 2970, 254};
    PrintTarget t{surface, "note"};
    bsd.Sd[1] = length;
    U::CheckValues check;
    check.HogMu = 3.0e6f;
    const U::PlotRect rect = U::PlotRectangle(t);
    U::PlotUltimateStrength(t, curves(), bsd, check, rect.Left, rect.Top, rect.Width, rect.Height);
    int notes = 0;
    for (const Draw::RecordedCall& call : surface.callsOf(Draw::Call::Text))
      notes += call.text == "The ultimate bending moment capacity" || call.text == "is not a rule requirement";
    EXPECT_EQ(notes, length < 150.0f ? 2 : 0) << length;
  }
}

TEST_F(UltimateChapter, EmptyResultsDrawNothingAndRestoreTheTarget)
{
  target.CurrentX = 1.5;
  target.CurrentY = 4.25;
  target.FontSize = 10.0;
  U::CheckValues check;
  U::PlotUltimateStrength(target, Ergon2000::TY_UltResult{}, bsd, check, 0.5, 4.25, 19.0, 12.0);
  EXPECT_TRUE(printer.callsOf(Draw::Call::Line).empty());
  EXPECT_TRUE(printer.callsOf(Draw::Call::Text).empty());
  EXPECT_DOUBLE_EQ(target.CurrentX, 1.5);
  EXPECT_DOUBLE_EQ(target.CurrentY, 4.25);

  const U::PlotRect rect = U::PlotRectangle(target);
  check.HogMu = 3.0e6f;
  U::PlotUltimateStrength(target, curves(), bsd, check, rect.Left, rect.Top, rect.Width, rect.Height);
  EXPECT_DOUBLE_EQ(target.CurrentX, 1.5);
  EXPECT_DOUBLE_EQ(target.CurrentY, 4.25);
  EXPECT_DOUBLE_EQ(target.FontSize, 10.0);
  EXPECT_EQ(printer.pen().colour, 0u);
  EXPECT_TRUE(printed("HOGGING"));
  EXPECT_TRUE(printed("SAGGING"));
  EXPECT_TRUE(printed(" Resultant "));
}

// On paper the three curves are solid, dashed and dotted and the applied
// moments dash-dot-dot, each line a 150th of an inch wide, whatever the
// printer's resolution: one pixel of a 600 dpi page drew dashes and dots
// too short to be seen apart below 600 dpi.
TEST_F(UltimateChapter, PrintedLinesKeepTheirPatternsOnPaper)
{
  for (int dpi : {300, 600, 1200}) {
    SCOPED_TRACE(dpi);
    Draw::RecordingSurface surface{int(8.27 * dpi), int(11.69 * dpi), dpi};
    PrintTarget t{surface, "pens"};
    ASSERT_TRUE(t.isPrinter());
    U::CheckValues check;
    check.HogMu = 3.0e6f;
    check.HogApplied = 2.0e6f;
    check.SagApplied = -1.5e6f;
    const U::PlotRect rect = U::PlotRectangle(t);
    U::PlotUltimateStrength(t, curves(), bsd, check, rect.Left, rect.Top, rect.Width, rect.Height);
    std::map<Draw::PenStyle, double> widest; // device pixels, per style
    for (const Draw::RecordedCall& call : surface.callsOf(Draw::Call::Line)) {
      Draw::RecordingSurface mapped;
      mapped.setMapping(call.mapping);
      widest[call.pen.style] = std::max(widest[call.pen.style], call.pen.width * std::fabs(mapped.scaleX()));
    }
    for (Draw::PenStyle style : {Draw::PenStyle::Dash, Draw::PenStyle::Dot, Draw::PenStyle::DashDotDot}) {
      ASSERT_TRUE(widest.count(style)) << int(style);
      EXPECT_NEAR(widest[style], dpi / 150.0, 0.6) << int(style);
    }
    EXPECT_FALSE(widest.count(Draw::PenStyle::DashDot)) << "the applied moments are dash-dot-dot on paper";
  }
}

TEST_F(UltimateChapter, MilitaryModeChangesNothing)
{
  KespRule::RuleRunResults run;
  run.Options.RunKind = 1;
  run.Global.Check.UltMoment[1] = 3.0e6f;
  run.Global.Check.UltRatio[1] = 0.875f;
  const auto draw = [&](bool military) {
    SuiteProgram::state().MilitaryMode = military;
    Draw::RecordingSurface surface{2100, 2970, 254};
    {
      PrintTarget t{surface, "mil"};
      U::PrintChapter(t, settings, bsd, run, curves(), Ergon2000::TY_UltOptions{});
    }
    std::vector<std::string> out;
    for (const Draw::RecordedCall& call : surface.calls())
      if (call.call == Draw::Call::Text || call.call == Draw::Call::Line)
        out.push_back(call.text + std::to_string(call.points.empty() ? 0 : call.points[0].x) + "," +
                      std::to_string(call.points.empty() ? 0 : call.points[0].y));
    return out;
  };
  const std::vector<std::string> plain = draw(false);
  EXPECT_FALSE(plain.empty());
  EXPECT_EQ(draw(true), plain);
  SuiteProgram::state().MilitaryMode = false;
}
