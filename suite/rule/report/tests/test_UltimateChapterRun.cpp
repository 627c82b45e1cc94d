// The ultimate strength chapter after a run of the example's first section
// as the program makes it, on a recorded page and as a PDF file.

#include "PrintUltimateStrengthCheck.h"

#include "CManagerGeneral.h"
#include "CManagerGlo.h"
#include "NearestRounding.h"
#include "OffscreenApplication.h"
#include "PainterSurface.h"
#include "PrintTarget.h"
#include "PrintUtilities.h"
#include "RecordingSurface.h"
#include "ReportTestSupport.h"
#include "RunFixtures.h"
#include "Vbrt.h"

#include <algorithm>
#include <filesystem>

namespace {
class UltimateChapterRun : public RuleRunTest
{
protected:
  void SetUp() override
  {
    ensureApplication();
    RuleRunTest::SetUp();
    load(1);
    choose({1, 2, 3, 4, 5, 6, 7, 8, 9});
    KespRule::CManagerGeneral::Run(globals);
    settings = ReportTestSupport::PageSettings();
  }

  // As the report formats a moment: in whole kN.m by the rule the window
  // and the test driver follow.
  static std::string table(float value)
  {
    const NearestRounding nearest;
    return Vbrt::format(KespRule::CManagerGlo::UltMomentFigure(value), "# ### ### ##0.");
  }

  PrintSettings settings;
};
} // namespace

TEST_F(UltimateChapterRun, TableHoldsTheRunRecordsValuesAndTheCurvesStayInTheFrame)
{
  ASSERT_TRUE(globals.Run.Options.UltimateStrengthDone);
  const KespRule::HullGirderCheck& c = globals.Run.Global.Check;
  ASSERT_TRUE(c.UltFound[1] && c.UltFound[2]);
  ASSERT_GT(c.UltMoment[1], 0.0f);

  Draw::RecordingSurface page{2100, 2970, 254};
  {
    PrintTarget target{page, "ultimate"};
    PrintUltimateStrengthCheck::PrintChapter(target, settings, globals.Bsd, globals.Run, globals.UltResult, globals.UltOptions);
  }
  std::vector<std::string> texts;
  for (const Draw::RecordedCall& call : page.callsOf(Draw::Call::Text))
    texts.push_back(call.text);
  const auto has = [&](const std::string& s) { return std::find(texts.begin(), texts.end(), s) != texts.end(); };
  EXPECT_TRUE(has("Ultimate strength check"));
  for (std::size_t i = 1; i <= 2; ++i) {
    EXPECT_TRUE(has(table(c.UltMoment[i]))) << i;
    EXPECT_TRUE(has(table(c.UltDesignMoment[i]))) << i;
    EXPECT_TRUE(has(table(globals.Run.Global.Loads.Factored[i]))) << i;
    const NearestRounding nearest;
    EXPECT_TRUE(has(Vbrt::format(double(c.UltRatio[i]) * 100.0, "#0.00"))) << i;
  }
  // The example's moments as the test driver prints them: the sagging one,
  // 5095596.5 as a Single, is 5 095 596 here too (a double's rounding put
  // 5 095 597 on paper).
  EXPECT_TRUE(has("6 437 812."));
  EXPECT_TRUE(has("5 095 596."));

  // The curves: 3 × 2 × 100 segments, every point inside the plot's frame,
  // which follows the table on the same printed page.
  const std::vector<Draw::RecordedCall> lines = page.callsOf(Draw::Call::Line);
  const auto hogging = std::find_if(texts.begin(), texts.end(), [](const std::string& t) { return t == "HOGGING"; });
  ASSERT_NE(hogging, texts.end());
  const Draw::RecordedCall hogCall = page.callsOf(Draw::Call::Text)[std::size_t(hogging - texts.begin())];
  const int frameTop = hogCall.points[0].y;
  std::size_t curvePoints = 0;
  for (const Draw::RecordedCall& line : lines) {
    if (line.points[0].y < frameTop)
      continue; // the table's rules
    ++curvePoints;
    for (const Draw::Point& p : line.points) {
      EXPECT_GE(p.y, frameTop - 1);
      EXPECT_LE(p.y, frameTop + 12 * 10000 + 1);
      EXPECT_GE(p.x, 0);
      EXPECT_LE(p.x, 21 * 10000);
    }
  }
  EXPECT_GT(curvePoints, 600u);
}

TEST_F(UltimateChapterRun, OnAPdfPage)
{
  ASSERT_TRUE(globals.Run.Options.UltimateStrengthDone);
  const std::filesystem::path path = ReportTestSupport::PrintPdf(
      "ultimate_chapter.pdf", settings,
      [&](PrintTarget& target) {
        PrintUltimateStrengthCheck::PrintChapter(target, settings, globals.Bsd, globals.Run, globals.UltResult, globals.UltOptions);
      },
      false);
  ASSERT_TRUE(std::filesystem::exists(path));
  EXPECT_GT(std::filesystem::file_size(path), 2000u);
}
