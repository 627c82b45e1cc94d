// The corroded run manager on a survey copy of the example's midship
// section (state 3, every strake 1 mm thinner), with item 1 as built as its
// reference: partial and full reassessments, "Vodu class", and what a
// survey section's run leaves out.

#include "CManagerCorroded.h"
#include "CManagerGeneral.h"
#include "CManagerGlo.h"
#include "RunFixtures.h"
#include "ScratchDir.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

class CorrodedRunTest : public RuleRunTest
{
protected:
  void SetUp() override
  {
    RuleRunTest::SetUp();
    load(1);
    globals.TempFolder = scratch.path().string() + "/";
    asBuilt = makeSurveyCopy();
  }

  // The survey section's run; with `full` against item 1 as built.
  void runCorroded(std::initializer_list<int> flags, bool full, std::int32_t kind = 2)
  {
    choose(flags);
    globals.Run.Options.RunKind = kind;
    globals.Run.Options.FullReassessment = full;
    globals.Reference = full ? asBuilt : SectionRecord{};
    statuses.clear();
    KespRule::CManagerCorroded::Run(globals);
  }

  // The as-built section's own general run, for its gross moduli and its
  // hull girder requirements.
  KespRule::GlobalResults asBuiltGlobal(std::initializer_list<int> flags)
  {
    KespRule::KespulGlobales general = globals;
    general.Section = asBuilt;
    general.Run = {};
    for (int f : flags)
      general.Run.Options.RunFlags[static_cast<std::size_t>(f)] = true;
    KespRule::CManagerGeneral::Run(general);
    return general.Run.Global;
  }

  // Where the run showed a status text ("..." follows it), -1 when not.
  long shown(const std::string& status) const
  {
    const auto at = std::find(statuses.begin(), statuses.end(), status + "...");
    return at == statuses.end() ? -1 : static_cast<long>(at - statuses.begin());
  }
  bool saw(const std::string& status) const { return shown(status) >= 0; }

  ScratchDir scratch;
  SectionRecord asBuilt;
};

} // namespace

TEST_F(CorrodedRunTest, PartialCalculationHasNoAsBuiltComparison)
{
  const KespRule::GlobalResults built = asBuiltGlobal({1, 2});
  runCorroded({1, 2}, false);
  const KespRule::RunOptions& o = globals.Run.Options;
  EXPECT_EQ(o.RunKind, 2);
  EXPECT_TRUE(o.GrossGeometryDone);
  EXPECT_TRUE(o.NetGeometryDone);
  EXPECT_TRUE(o.HullGirderDone);
  const KespRule::HullGirderCheck& c = globals.Run.Global.Check;
  EXPECT_EQ(c.AsBuiltModuli, (std::array<float, 9>{}));
  EXPECT_EQ(c.ReductionDeck, 0.0f);
  EXPECT_EQ(c.ReductionBottom, 0.0f);
  EXPECT_FALSE(c.ModuliKept);
  // A corroded run asks 90 % of the rule moduli.
  EXPECT_NEAR(c.ReqModulusDeck, 0.9f * built.Check.ReqModulusDeck, 1e-4f * built.Check.ReqModulusDeck);
  EXPECT_NEAR(c.ReqModulusBottom, 0.9f * built.Check.ReqModulusBottom, 1e-4f * built.Check.ReqModulusBottom);
  // Plate panels before the chosen calculations, in their order.
  EXPECT_EQ(shown("Compute all panel occurences"), 0);
  EXPECT_LT(shown("Compute all panel occurences"), shown("IniEpp"));
  EXPECT_LT(shown("IniEpp"), shown("Actual Geometric Properties"));
  EXPECT_LT(shown("Actual Geometric Properties"), shown("Strengths on Hull and Rule Modulus"));
  EXPECT_FALSE(saw("As Built Geometric Properties"));
}

TEST_F(CorrodedRunTest, FullReassessmentComparesWithTheAsBuiltModuli)
{
  const KespRule::GlobalResults built = asBuiltGlobal({1});
  runCorroded({1, 2}, true);
  const KespRule::HullGirderCheck& c = globals.Run.Global.Check;
  EXPECT_TRUE(saw("As Built Geometric Properties"));
  EXPECT_EQ(c.AsBuiltModuli, KespRule::CManagerGlo::ModulusGroup(built.GrossProperties));
  const auto& net = globals.Run.Global.NetProperties;
  EXPECT_FLOAT_EQ(c.ReductionDeck, net.ModulusDeck / built.GrossProperties.ModulusDeck);
  EXPECT_FLOAT_EQ(c.ReductionBottom, net.ModulusBottom / built.GrossProperties.ModulusBottom);
  // 1 mm less plating loses a few per cent of the moduli: thinner, not
  // below the 90 % that keeps them.
  EXPECT_LT(c.ReductionDeck, 1.0f);
  EXPECT_LT(c.ReductionBottom, 1.0f);
  EXPECT_EQ(c.ModuliKept, c.ReductionDeck >= 0.9f && c.ReductionBottom >= 0.9f && (!c.ThirdFibre || c.ReductionTop >= 0.9f));
  EXPECT_TRUE(c.ModuliKept);
}

TEST_F(CorrodedRunTest, ModuliKeptIsTheComparisonsOwnResult)
{
  // An as-built reference with far larger moduli: the corroded moduli are
  // not kept, and the run must not say they are.
  for (std::size_t p = 1; p < asBuilt.Panels.size(); ++p)
    for (std::size_t s = 1; s < asBuilt.Panels[p].Strakes.size(); ++s)
      asBuilt.Panels[p].Strakes[s].Th *= 2.0f;
  runCorroded({1, 2}, true);
  const KespRule::HullGirderCheck& c = globals.Run.Global.Check;
  EXPECT_LT(c.ReductionDeck, 0.9f);
  EXPECT_FALSE(c.ModuliKept);
}

TEST_F(CorrodedRunTest, UltimateStrengthRecomputesTheRatiosAgainstTheOwnGrossModuli)
{
  runCorroded({1, 2, 4}, true);
  const KespRule::GlobalResults& global = globals.Run.Global;
  const KespRule::HullGirderCheck& c = global.Check;
  EXPECT_NE(c.AsBuiltModuli, (std::array<float, 9>{}));
  // The survey section keeps its measured thicknesses as net ones.
  EXPECT_FLOAT_EQ(c.ReductionDeck, global.NetProperties.ModulusDeck / global.GrossProperties.ModulusDeck);
  EXPECT_FLOAT_EQ(c.ReductionDeck, 1.0f);
  EXPECT_EQ(globals.UltOptions.NetScantling, SuiteFalse);
  EXPECT_TRUE(globals.Run.Options.UltimateStrengthDone);
}

TEST_F(CorrodedRunTest, VoduClassRunsTheSameSteps)
{
  runCorroded({1, 2, 9}, false, 2);
  const std::vector<std::string> kind2 = statuses;
  const KespRule::HullGirderCheck check2 = globals.Run.Global.Check;
  runCorroded({1, 2, 9}, false, 3);
  EXPECT_EQ(globals.Run.Options.RunKind, 3);
  EXPECT_EQ(statuses, kind2);
  EXPECT_EQ(globals.Run.Global.Check.ReqModulusDeck, check2.ReqModulusDeck);
  EXPECT_TRUE(globals.Run.Options.GrossShearDone);
}

TEST_F(CorrodedRunTest, FatigueAndRenewalAreNotOffered)
{
  runCorroded({7, 8}, false);
  EXPECT_FALSE(saw("Pressures"));
  EXPECT_FALSE(saw("Fatigue Criteria"));
  EXPECT_FALSE(saw("Renewal"));
  ASSERT_FALSE(menus.empty());
  // The IACS tables and the renewal button are not a survey section's.
  EXPECT_FALSE(menus.back().ME_CreateFileIACSMenu);
  EXPECT_FALSE(menus.back().Buttons[5]);
}

TEST_F(CorrodedRunTest, NothingChosenDoesNothing)
{
  globals.Run.Options.RunFlags = {};
  globals.Run.Global.Check.AsBuiltModuli[0] = 7.0f;
  statuses.clear();
  KespRule::CManagerCorroded::Run(globals);
  EXPECT_TRUE(statuses.empty());
  EXPECT_TRUE(menus.empty());
  EXPECT_EQ(globals.Run.Global.Check.AsBuiltModuli[0], 7.0f);
}

TEST_F(CorrodedRunTest, PlatingRenewsAgainstTheAsBuiltSection)
{
  runCorroded({1, 2, 5}, true);
  const KespRule::PanelResultSet& bottom = globals.Run.PanelResults[1];
  ASSERT_GT(bottom.Strakes.size(), 1u);
  const KespRule::StrakeResult& strake = bottom.Strakes[1];
  EXPECT_GT(strake.RenewalNet, 0.0f);
  EXPECT_FLOAT_EQ(strake.RenewalGross, strake.RenewalNet + strake.CorrosionAddition);
  // A corroded run shows the renewal ratio: renewal over the thickness present.
  EXPECT_FLOAT_EQ(strake.RequiredRatio, strake.RenewalNet / globals.Section.Panels[1].Strakes[1].Th);
  const auto renewed = std::find_if(bottom.Stiffeners.begin() + 1, bottom.Stiffeners.end(),
                                    [](const KespRule::StiffResult& r) { return r.WebRenewal.Thickness > 0.0f; });
  EXPECT_NE(renewed, bottom.Stiffeners.end());
  // The local criteria's trace files went to the run's temporary folder.
  EXPECT_TRUE(globals.Run.Files.Begun[1]);
  EXPECT_TRUE(std::filesystem::exists(scratch / "pressures.txt"));
  EXPECT_TRUE(std::filesystem::exists(scratch / "Stiffeners.txt"));
}

TEST_F(CorrodedRunTest, FullReassessmentWithoutAnAsBuiltSectionComparesNothing)
{
  choose({1, 2});
  globals.Run.Options.RunKind = 2;
  globals.Run.Options.FullReassessment = true;
  globals.Reference = SectionRecord{};
  KespRule::CManagerCorroded::Run(globals);
  const KespRule::HullGirderCheck& c = globals.Run.Global.Check;
  EXPECT_TRUE(globals.Run.Options.HullGirderDone);
  EXPECT_EQ(c.AsBuiltModuli, (std::array<float, 9>{}));
  EXPECT_EQ(c.ReductionDeck, 0.0f);
  EXPECT_FALSE(c.ModuliKept);
}

TEST_F(CorrodedRunTest, WithoutCompartmentsTheRenewalStillRuns)
{
  globals.Section.NComp = 0;
  globals.Section.Compartments.resize(1);
  runCorroded({1, 2, 5}, true);
  const KespRule::StrakeResult& strake = globals.Run.PanelResults[1].Strakes[1];
  EXPECT_GT(strake.RenewalNet, 0.0f);
  EXPECT_FLOAT_EQ(strake.RenewalGross, strake.RenewalNet + strake.CorrosionAddition);
}

// The plating's hull girder stresses, the renewal thicknesses and the
// renewal moduli are taken on the section the net moduli decide: the same
// whether the yielding and ultimate strength steps ran before or not.
TEST_F(CorrodedRunTest, PlatingFiguresDoNotDependOnTheStepsRunBefore)
{
  for (const bool full : {false, true}) {
    SCOPED_TRACE(full ? "full reassessment" : "partial calculation");
    runCorroded({1, 2, 3, 4, 5, 6, 9}, full);
    const std::vector<KespRule::PanelResultSet> complete = globals.Run.PanelResults;
    const bool keptInCompleteRun = globals.Run.Global.Check.ModuliKept;
    runCorroded({1, 2, 5, 6}, full);
    const std::vector<KespRule::PanelResultSet>& partial = globals.Run.PanelResults;
    EXPECT_EQ(globals.Run.Global.Check.ModuliKept, keptInCompleteRun);
    ASSERT_EQ(partial.size(), complete.size());
    int stresses = 0;
    for (std::size_t p = 1; p < complete.size(); ++p) {
      ASSERT_EQ(partial[p].Strakes.size(), complete[p].Strakes.size());
      for (std::size_t s = 1; s < complete[p].Strakes.size(); ++s) {
        const KespRule::StrakeResult& was = complete[p].Strakes[s];
        const KespRule::StrakeResult& is = partial[p].Strakes[s];
        EXPECT_EQ(is.RenewalNet, was.RenewalNet) << "panel " << p << " strake " << s;
        EXPECT_EQ(is.RenewalYielding, was.RenewalYielding) << "panel " << p << " strake " << s;
        ASSERT_EQ(is.Epps.size(), was.Epps.size());
        for (std::size_t e = 1; e < was.Epps.size(); ++e) {
          ASSERT_EQ(is.Epps[e].Cases.size(), was.Epps[e].Cases.size());
          for (std::size_t c = 1; c < was.Epps[e].Cases.size(); ++c) {
            EXPECT_EQ(is.Epps[e].Cases[c].SigmaX1, was.Epps[e].Cases[c].SigmaX1) << "panel " << p << " strake " << s << " case " << c;
            stresses += was.Epps[e].Cases[c].SigmaX1 != 0.0f;
          }
        }
      }
      ASSERT_EQ(partial[p].Stiffeners.size(), complete[p].Stiffeners.size());
      for (std::size_t j = 1; j < complete[p].Stiffeners.size(); ++j)
        EXPECT_EQ(partial[p].Stiffeners[j].RenewalModulus, complete[p].Stiffeners[j].RenewalModulus) << "panel " << p << " stiffener " << j;
    }
    EXPECT_GT(stresses, 0);
  }
}

// The transverse stiffeners stand on the measured plating less its
// corrosion additions, whether the plating ran before them or not.
TEST_F(CorrodedRunTest, TransverseFiguresDoNotDependOnThePlatingRunBefore)
{
  runCorroded({1, 2, 5, 6}, false);
  const std::vector<KespRule::PanelResultSet> complete = globals.Run.PanelResults;
  runCorroded({1, 2, 6}, false);
  const std::vector<KespRule::PanelResultSet>& alone = globals.Run.PanelResults;
  ASSERT_EQ(alone.size(), complete.size());
  int moduli = 0;
  for (std::size_t p = 1; p < complete.size(); ++p) {
    ASSERT_EQ(alone[p].Transverses.size(), complete[p].Transverses.size());
    for (std::size_t t = 1; t < complete[p].Transverses.size(); ++t) {
      const KespRule::TransResult& was = complete[p].Transverses[t];
      const KespRule::TransResult& is = alone[p].Transverses[t];
      ASSERT_EQ(is.Spans.size(), was.Spans.size());
      for (std::size_t s = 1; s < was.Spans.size(); ++s) {
        EXPECT_EQ(is.Spans[s].NetModulusStart, was.Spans[s].NetModulusStart) << "panel " << p << " transverse " << t << " span " << s;
        EXPECT_EQ(is.Spans[s].RenewalModulus, was.Spans[s].RenewalModulus) << "panel " << p << " transverse " << t << " span " << s;
        moduli += was.Spans[s].NetModulusStart != 0.0f;
      }
    }
  }
  EXPECT_GT(moduli, 0);
}

// The transverse stiffeners chosen without the hull girder loads take the
// safety factors those load, as the ordinary run's do: their moduli and
// renewal are those of a run with the loads, not 0.
TEST_F(CorrodedRunTest, TransverseStiffenersAloneTakeTheSafetyFactors)
{
  runCorroded({1, 2, 6}, true);
  const std::vector<KespRule::PanelResultSet> withLoads = globals.Run.PanelResults;
  runCorroded({6}, true);
  const std::vector<KespRule::PanelResultSet>& alone = globals.Run.PanelResults;
  ASSERT_EQ(alone.size(), withLoads.size());
  int required = 0;
  for (std::size_t p = 1; p < withLoads.size(); ++p) {
    ASSERT_EQ(alone[p].Transverses.size(), withLoads[p].Transverses.size());
    for (std::size_t t = 1; t < withLoads[p].Transverses.size(); ++t) {
      const KespRule::TransResult& was = withLoads[p].Transverses[t];
      const KespRule::TransResult& is = alone[p].Transverses[t];
      EXPECT_EQ(is.WebRenewal, was.WebRenewal) << "panel " << p << " transverse " << t;
      ASSERT_EQ(is.Spans.size(), was.Spans.size());
      for (std::size_t s = 1; s < was.Spans.size(); ++s) {
        EXPECT_EQ(is.Spans[s].GrossModulus, was.Spans[s].GrossModulus) << "panel " << p << " transverse " << t << " span " << s;
        EXPECT_EQ(is.Spans[s].RequiredModulus, was.Spans[s].RequiredModulus) << "panel " << p << " transverse " << t << " span " << s;
        EXPECT_EQ(is.Spans[s].RenewalModulus, was.Spans[s].RenewalModulus) << "panel " << p << " transverse " << t << " span " << s;
        required += was.Spans[s].RequiredModulus > 0.0f;
      }
    }
  }
  EXPECT_GT(required, 0);
}
