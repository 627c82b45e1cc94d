// The chapter of the local rule requirements after runs of the example's
// first section as the program makes them: as built, and reassessed on a
// survey copy with every strake 1 mm thinner; on recorded pages and as
// PDF files.

#include "CManagerCorroded.h"
#include "CManagerGeneral.h"
#include "LocalResultCause.h"
#include "NearestRounding.h"
#include "OffscreenApplication.h"
#include "PainterSurface.h"
#include "PrintLocalCriteria.h"
#include "PrintTarget.h"
#include "PrintUtilities.h"
#include "RecordingSurface.h"
#include "ReportTestSupport.h"
#include "RunFixtures.h"
#include "ScratchDir.h"
#include "SuiteProgram.h"
#include "Vbrt.h"

#include <algorithm>
#include <filesystem>
#include <map>

namespace {
// Each test first runs the rule on section 1 through runAsBuilt or runCorroded, which leave their
// results in globals, and then prints from globals through record or pdf. The expected texts are
// formatted by f2 from those same results, so the tests check that the pages show what the run
// computed and hold no rule values of their own. Printing before a run would find no results to
// compare.
class LocalCriteriaRun : public RuleRunTest
{
protected:
  void SetUp() override
  {
    ensureApplication();
    RuleRunTest::SetUp();
    // Both states belong to the program, not to the fixture, so they are cleared before each test;
    // otherwise one test's settings would reach the next.
    SuiteProgram::state() = {};
    PrintUtilities::state() = {};
    load(1);
    globals.TempFolder = scratch.path().string() + "/";
    settings = ReportTestSupport::PageSettings();
    // Level 3 with an empty selection stands for every panel with elements, so no panel has to be
    // flagged.
    detailed.DetailLevel = 3;
  }

  void runAsBuilt()
  {
    choose({1, 2, 3, 4, 5, 6, 7});
    globals.Run.Options.RunKind = 1;
    KespRule::CManagerGeneral::Run(globals);
  }

  // The survey copy of item 1, every strake 1 mm thinner, reassessed
  // against item 1 as built.
  void runCorroded(std::int32_t kind)
  {
    // Kept in a local because it becomes the reference only after the options are set; the run
    // needs both in globals beforehand.
    const SectionRecord asBuilt = makeSurveyCopy();
    choose({1, 2, 3, 5});
    globals.Run.Options.RunKind = kind;
    globals.Run.Options.FullReassessment = true;
    globals.Reference = asBuilt;
    KespRule::CManagerCorroded::Run(globals);
  }

  // Gives a value as the pages write it, with two decimals: 7.5 becomes "7.50".
  static std::string f2(float value)
  {
    // Named so that it lives until the formatting is done; an unnamed temporary would be gone
    // before the next line.
    const NearestRounding nearest;
    return Vbrt::format(value, "#0.00");
  }

  // Prints on a recorded A4 page; the texts drawn, counted.
  template <class Print> std::map<std::string, int> record(Print print)
  {
    // Held by the fixture so that a test can still count pages after record returns. The next
    // record replaces it.
    page = std::make_unique<Draw::RecordingSurface>(2100, 2970, 254);
    {
      // The inner block ends the target before the calls are read, so anything it draws while
      // closing is counted too.
      PrintTarget target{*page, "local"};
      target.FontName = settings.FontName;
      target.FontSize = settings.FontSize;
      print(target);
    }
    // Equal texts add up wherever they stand: two strakes 12 mm thick give "12.00" a count of at
    // least 2. Values are therefore tested for at least one occurrence. A text never drawn reads
    // as 0 through operator[] and fails the test.
    std::map<std::string, int> count;
    for (const Draw::RecordedCall& c : page->callsOf(Draw::Call::Text))
      ++count[c.text];
    return count;
  }

  template <class Print> void pdf(const std::string& name, Print print)
  {
    const std::filesystem::path path = ReportTestSupport::PrintPdf(name, settings, print);
    // Stops before file_size, which throws on a missing file. The assertion leaves only this
    // helper; the calling test goes on.
    ASSERT_TRUE(std::filesystem::exists(path));
    EXPECT_GT(std::filesystem::file_size(path), 2000u);
  }

  ScratchDir scratch;
  PrintSettings settings;
  ReportPanelChoice detailed;
  std::unique_ptr<Draw::RecordingSurface> page;
};

TEST_F(LocalCriteriaRun, AsBuiltStrakesPrintEveryStrakeWithItsRunValues)
{
  runAsBuilt();
  ASSERT_EQ(globals.Run.Options.RunKind, 1);
  const std::vector<int> ids = {102, 103, 109};
  // The 0 after the run picks the strakes; the longitudinals' test passes 1.
  std::map<std::string, int> texts = record(
      [&](PrintTarget& t) { PrintLocalCriteria::PrintAsBuilt(t, settings, globals.Section, globals.Bsd, globals.Run, 0, ids, detailed); });
  EXPECT_GE(texts["Local Rule Requirements - Strake"], 1);
  int strakes = 0;
  // Panels and strakes count from 1, and the run's results use the same indices as the section.
  for (std::size_t p = 1; p < globals.Section.Panels.size(); ++p) {
    const PanelRecord& panel = globals.Section.Panels[p];
    if (panel.NStrake >= 1) {
      EXPECT_GE(texts[PrintLocalCriteria::PanelTitleText(globals.Section, static_cast<int>(p)).toStdString()], 1) << p;
    }
    for (std::size_t s = 1; s <= static_cast<std::size_t>(panel.NStrake); ++s) {
      ++strakes;
      const KespRule::StrakeResult& r = globals.Run.PanelResults[p].Strakes[s];
      EXPECT_GE(texts[std::to_string(panel.Strakes[s].AbsNo)], 1) << p << "/" << s;
      EXPECT_GE(texts[f2(panel.Strakes[s].Th)], 1);
      // A strake no pressure acts on has no thickness for the loads.
      if (KespRule::LocalResultCause::PlatingLoad(globals.Run, r).empty()) {
        EXPECT_GE(texts[f2(r.LoadRounded)], 1) << p << "/" << s;
      } else {
        EXPECT_GE(texts["N.C."], 1) << p << "/" << s;
      }
      EXPECT_GE(texts[f2(r.CompCriticalStress)], 1);
      EXPECT_GE(texts[f2(r.HullGirderCriteria[1].Stress)], 1);
    }
  }
  // Guards against loops that checked nothing: at least six strakes must have been compared.
  ASSERT_GT(strakes, 5);
  // One heading block per page.
  EXPECT_EQ(texts["Local Rule Requirements - Strake"], static_cast<int>(page->callsOf(Draw::Call::StartPage).size()));
}

TEST_F(LocalCriteriaRun, AsBuiltLongitudinalsPrintEveryStiffenerResult)
{
  runAsBuilt();
  const std::vector<int> ids = {116, 113, 127};
  std::map<std::string, int> texts = record(
      [&](PrintTarget& t) { PrintLocalCriteria::PrintAsBuilt(t, settings, globals.Section, globals.Bsd, globals.Run, 1, ids, detailed); });
  EXPECT_GE(texts["Local Rule Requirements - Stiffener"], 1);
  std::size_t results = 0;
  // Bounded by both lists, since either may be the shorter. Entry 0 is skipped, so a stiffener
  // list of size 4 holds three results.
  for (std::size_t p = 1; p < globals.Run.PanelResults.size() && p < globals.Section.Panels.size(); ++p) {
    const std::vector<KespRule::StiffResult>& list = globals.Run.PanelResults[p].Stiffeners;
    for (std::size_t j = 1; j < list.size(); ++j) {
      ++results;
      EXPECT_GE(texts[f2(list[j].Modulus)], 1) << p << "/" << j;
      EXPECT_GE(texts[f2(list[j].RequiredModulus)], 1) << p << "/" << j;
    }
  }
  EXPECT_GT(results, 10u);
}

TEST_F(LocalCriteriaRun, ReassessmentPrintsRenewalValues)
{
  runCorroded(2);
  ASSERT_EQ(globals.Run.Options.RunKind, 2);
  const KespRule::StrakeResult& first = globals.Run.PanelResults[1].Strakes[1];
  // A zero here would let the renewal checks below match any "0.00" on the page.
  ASSERT_GT(first.RenewalNet, 0.0f);
  ReportPanelChoice panel1;
  panel1.DetailLevel = 2;
  // The index is the panel number: entry 0 is unused and entry 1 flags panel 1. Panels beyond the
  // end count as not chosen.
  panel1.Selection = {0, 1};
  std::map<std::string, int> strakes = record([&](PrintTarget& t) {
    PrintLocalCriteria::PrintStrakesCorroded(t, settings, globals.Section, globals.Bsd, globals.Run, {102, 103, 109}, panel1);
  });
  EXPECT_EQ(strakes["Local Rule Requirements - Strake - Corroded scantling"], 1);
  const PanelRecord& bottom = globals.Section.Panels[1];
  for (std::size_t s = 1; s <= static_cast<std::size_t>(bottom.NStrake); ++s) {
    const KespRule::StrakeResult& r = globals.Run.PanelResults[1].Strakes[s];
    EXPECT_GE(strakes[f2(r.RenewalNet)], 1) << s;
    EXPECT_GE(strakes[f2(r.RenewalMinimum)], 1) << s;
  }
  // This replaces the recorded page, so the page count below belongs to the longitudinals; the
  // strakes' counts are a separate map and stay valid.
  std::map<std::string, int> longitudinals = record([&](PrintTarget& t) {
    PrintLocalCriteria::PrintLongitudinalsCorroded(t, settings, globals.Section, globals.Bsd, globals.Run, {116, 113, 127}, panel1);
  });
  // One heading block per page.
  EXPECT_EQ(longitudinals["Local Rule Requirements - Stiffener - Corroded scantling"],
            static_cast<int>(page->callsOf(Draw::Call::StartPage).size()));
  const std::vector<KespRule::StiffResult>& list = globals.Run.PanelResults[1].Stiffeners;
  // Without a first stiffener the loop would pass without checking anything.
  ASSERT_GT(list.size(), 1u);
  for (std::size_t j = 1; j < list.size(); ++j)
    EXPECT_GE(longitudinals[f2(list[j].RenewalModulus)], 1) << j;
}

TEST_F(LocalCriteriaRun, OnPdfPages)
{
  // One run serves both files, as printing only needs its results.
  runAsBuilt();
  pdf("local_strakes.pdf", [&](PrintTarget& t) {
    PrintLocalCriteria::PrintAsBuilt(t, settings, globals.Section, globals.Bsd, globals.Run, 0, {102, 103, 109}, detailed);
  });
  pdf("local_longitudinals.pdf", [&](PrintTarget& t) {
    PrintLocalCriteria::PrintAsBuilt(t, settings, globals.Section, globals.Bsd, globals.Run, 1, {116, 113, 127}, detailed);
  });
}

TEST_F(LocalCriteriaRun, ReassessmentOnPdfPages)
{
  // Kind 3 goes through the same corroded chapters as the kind 2 of the recorded test, here for
  // all panels with elements.
  runCorroded(3);
  pdf("local_strakes_corroded.pdf", [&](PrintTarget& t) {
    PrintLocalCriteria::PrintStrakesCorroded(t, settings, globals.Section, globals.Bsd, globals.Run, {102, 103, 109}, detailed);
  });
  pdf("local_longitudinals_corroded.pdf", [&](PrintTarget& t) {
    PrintLocalCriteria::PrintLongitudinalsCorroded(t, settings, globals.Section, globals.Bsd, globals.Run, {116, 113, 127}, detailed);
  });
}
} // namespace
