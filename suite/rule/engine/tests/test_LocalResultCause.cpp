// Why a local result of a run was not computed: the yielding check's hull
// girder criteria, a longitudinal's own modulus and a transverse
// stiffener's renewal, each against the steps of the run it rests on.
#include "LocalResultCause.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>

namespace {
namespace LocalCauseOf = KespRule::LocalResultCause;

// A run of the kind with the steps `flags` and the hull girder stress, the
// design shear force with its shear flow and the torsion results.
KespRule::RuleRunResults localCauseRun(std::int32_t kind, std::initializer_list<int> flags)
{
  KespRule::RuleRunResults run;
  KespRule::RunOptions& o = run.Options;
  o.RunKind = kind;
  for (const int f : flags)
    o.RunFlags[static_cast<std::size_t>(f)] = true;
  o.GrossGeometryDone = o.HullGirderLoadsDone = o.GrossShearDone = o.NetShearDone = true;
  o.UseDesignShear = o.UseDaririvResults = true;
  return run;
}
} // namespace

TEST(LocalResultCause, YieldingCriterionRestsOnTheCheckTheStressTheShearFlowAndTheTorsion)
{
  struct Case
  {
    const char* what;
    void (*change)(KespRule::RunOptions&);
    int criterion;
    const char* cause; // the cause's start, "" when computed
  };
  const Case cases[] = {
      {"complete, normal", [](KespRule::RunOptions&) {}, 1, ""},
      {"complete, shear with torsion", [](KespRule::RunOptions&) {}, 4, ""},
      {"no yielding check", [](KespRule::RunOptions& o) { o.RunFlags[3] = false; }, 1, "the yielding check was not part of the run"},
      {"no hull girder loads", [](KespRule::RunOptions& o) { o.HullGirderLoadsDone = false; }, 1, "no hull girder stress"},
      {"no design shear, normal", [](KespRule::RunOptions& o) { o.UseDesignShear = false; }, 1, ""},
      {"no design shear, shear", [](KespRule::RunOptions& o) { o.UseDesignShear = false; }, 3,
       "the design still water shear force was not taken into account"},
      {"no shear flow, shear with torsion", [](KespRule::RunOptions& o) { o.GrossShearDone = false; }, 4, "the shear flow could not be computed"},
      {"no torsion, normal with torsion", [](KespRule::RunOptions& o) { o.UseDaririvResults = false; }, 2,
       "the stress due to the torque moment was not taken into account"},
      {"no torsion, shear", [](KespRule::RunOptions& o) { o.UseDaririvResults = false; }, 3, ""},
      // The first cause in the order the inputs are computed.
      {"neither loads nor torsion", [](KespRule::RunOptions& o) { o.HullGirderLoadsDone = o.UseDaririvResults = false; }, 2,
       "no hull girder stress"},
  };
  for (const std::int32_t kind : {1, 2}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.what) + (kind == 1 ? " (as built)" : " (survey)"));
      KespRule::RuleRunResults run = localCauseRun(kind, {1, 2, 3, 5, 6});
      c.change(run.Options);
      const std::string cause = LocalCauseOf::YieldingCriterion(run, c.criterion);
      if (*c.cause == '\0')
        EXPECT_EQ(cause, "");
      else
        EXPECT_TRUE(cause.starts_with(c.cause)) << cause;
    }
  }
}

TEST(LocalResultCause, ALongitudinalsOwnModulusRestsOnItsCheck)
{
  KespRule::StiffResult checked;
  KespRule::StiffResult unchecked;
  unchecked.Status = 1;
  EXPECT_EQ(LocalCauseOf::StiffenerActualModulus(localCauseRun(2, {1, 2, 5}), checked), "");
  EXPECT_EQ(LocalCauseOf::StiffenerActualModulus(localCauseRun(2, {1, 2, 3, 6}), checked), "the plating and longitudinals were not part of the run");
  // The fatigue of a run on the as-built scantlings works it out too.
  EXPECT_EQ(LocalCauseOf::StiffenerActualModulus(localCauseRun(1, {1, 2, 7}), checked), "");
  EXPECT_EQ(LocalCauseOf::StiffenerActualModulus(localCauseRun(2, {1, 2, 5}), unchecked),
            "the stiffener could not be checked (the message list says why)");
}

TEST(LocalResultCause, ATransverseStiffenersRenewalRestsOnTheStepThatRenewsIt)
{
  KespRule::TransResult checked;
  KespRule::TransResult skipped;
  skipped.Skip = 1;
  skipped.SkipCause = "no span found";
  struct Case
  {
    std::int32_t kind;
    std::initializer_list<int> flags;
    const KespRule::TransResult& result;
    const char* cause;
  };
  const Case cases[] = {
      // A survey section renews them in the transverse step, whether the
      // plating ran or not.
      {2, {1, 2, 6}, checked, ""},
      {3, {1, 2, 6}, checked, ""},
      {2, {1, 2, 3, 5}, checked, "the transverse stiffeners were not part of the run"},
      // A run on the as-built scantlings in its replacement step.
      {1, {1, 2, 8}, checked, ""},
      {1, {1, 2, 5, 6}, checked, "the replacement thickness was not part of the run"},
      {2, {1, 2, 6}, skipped, "no span found"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("kind " + std::to_string(c.kind) + " flags " + std::to_string(c.flags.size()));
    EXPECT_EQ(LocalCauseOf::TransverseRenewal(localCauseRun(c.kind, c.flags), c.result), c.cause);
  }
}

// The checks mark a requirement no scantling meets and a capacity of 0 with
// values that are no figures: each such figure is not computed, with its
// cause, and the figures beside it stand.
TEST(LocalResultCause, ValuesStandingForNoneOrInfiniteAreNotComputedWithTheirCause)
{
  KespRule::RuleRunResults run = localCauseRun(1, {1, 2, 5});
  KespRule::StiffResult stiffener;
  stiffener.RequiredModulus = 500.0f;
  stiffener.ModulusCase = 1;
  stiffener.RequiredShearArea = 10.0f;
  stiffener.ShearAreaCase = 1;
  stiffener.UltRatio = 0.8f;
  stiffener.UltCase = 1;
  stiffener.BuckRatio = {0.0f, 0.5f, 0.6f, -1e38f, 0.2f};
  stiffener.Cases.resize(2);
  stiffener.Cases[1].Label = "SEA ";
  stiffener.Cases[1].Kind = 1;
  stiffener.Cases[1].Variant = 1;
  stiffener.UltCases = stiffener.Cases;
  EXPECT_EQ(LocalCauseOf::StiffenerModulus(run, stiffener), "");
  EXPECT_EQ(LocalCauseOf::StiffenerShearArea(run, stiffener), "");
  EXPECT_EQ(LocalCauseOf::StiffenerUltimate(run, stiffener), "");
  EXPECT_EQ(LocalCauseOf::StiffenerBuckling(run, stiffener), "") << "a case without compression is no figure shown";

  KespRule::StiffResult infinite = stiffener;
  infinite.UltRatio = 1e38f;
  EXPECT_EQ(LocalCauseOf::StiffenerUltimate(run, infinite).rfind("no ultimate capacity of the stiffener could be worked out in load case SEA-", 0),
            0u)
      << LocalCauseOf::StiffenerUltimate(run, infinite);
  EXPECT_EQ(LocalCauseOf::StiffenerModulus(run, infinite), "");
  infinite.BuckRatio[2] = 1e38f;
  EXPECT_EQ(LocalCauseOf::StiffenerBuckling(run, infinite).rfind("the critical buckling stress of the stiffener is 0 in load case ", 0), 0u);
  infinite.RequiredModulus = 9999.0f;
  EXPECT_NE(LocalCauseOf::StiffenerModulus(run, infinite).find("the hull girder stress reaches the yield stress of the stiffener"),
            std::string::npos);
  infinite.RequiredShearArea = 9999.0f;
  EXPECT_EQ(LocalCauseOf::StiffenerShearArea(run, infinite).rfind("the stiffener's material has no yield stress", 0), 0u);

  KespRule::StrakeResult strake;
  strake.GoverningEpp = 1;
  strake.MinimumNet = strake.MinimumRounded = 8.0f;
  strake.LoadNet = 12.0f;
  strake.RequiredNet = 12.0f;
  EXPECT_EQ(LocalCauseOf::PlatingLoad(run, strake), "");
  EXPECT_EQ(LocalCauseOf::PlatingRequiredThickness(run, strake), "");
  strake.LoadNet = strake.RequiredNet = 9999.0f;
  EXPECT_EQ(LocalCauseOf::PlatingLoad(run, strake).rfind("the hull girder stress leaves the plating no strength", 0), 0u);
  EXPECT_EQ(LocalCauseOf::PlatingRequiredThickness(run, strake), LocalCauseOf::PlatingLoad(run, strake));
  EXPECT_EQ(LocalCauseOf::PlatingRuleMinimum(run, strake), "") << "the minimum still stands";
}

// A strake whose compression buckling cannot be worked out: plating of no
// critical stress (a ratio that is no figure) or a compression no thickness
// withstands (a thickness that is none). Its compression figures, the
// renewal for compression and the largest renewal are not computed with
// their cause; the figures that do not rest on them stand.
TEST(LocalResultCause, AStrakesCompressionThatCannotBeCheckedIsNotComputedWithItsCause)
{
  struct Case
  {
    const char* name;
    float ratio;
    float thickness;
    float renewal;
    const char* cause; // the beginning of the compression's cause
  };
  const Case cases[] = {
      {"computed", 0.8f, 9.5f, 9.0f, ""},
      {"no compression", 0.0f, 0.0f, 0.0f, ""},
      {"no critical stress", 1e38f, 9.5f, 9.0f, "the critical buckling stress of the plating is 0: it buckles under any compression"},
      {"no thickness", 1.2f, 9999.0f, 9500.0f, "the compression reaches the yield stress of the plating: no thickness withstands its buckling"},
      {"neither", 1e38f, 9999.0f, 9500.0f, "the critical buckling stress of the plating is 0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    KespRule::StrakeResult strake;
    strake.GoverningEpp = 1;
    strake.MinimumNet = strake.MinimumRounded = 8.0f;
    strake.LoadNet = strake.RequiredNet = 10.0f;
    strake.CompRatio = c.ratio;
    strake.CompThickness = c.thickness;
    strake.RenewalMinimum = 7.0f;
    strake.RenewalYielding = 9.0f;
    strake.RenewalCompression = c.renewal;
    strake.RenewalNet = std::max(9.0f, c.renewal);
    // The as-built run with its replacement step, and a survey's run.
    for (const std::int32_t kind : {1, 2}) {
      const KespRule::RuleRunResults run = localCauseRun(kind, {1, 2, 5, 8});
      const std::string compression = LocalCauseOf::PlatingCompression(run, strake);
      EXPECT_EQ(compression.rfind(c.cause, 0), 0u) << compression;
      EXPECT_EQ(compression.empty(), std::string(c.cause).empty());
      // The renewal rests on the thickness for compression alone.
      const bool thickness = c.thickness >= 9999.0f;
      EXPECT_EQ(LocalCauseOf::StrakeCompressionRenewal(run, strake).empty(), !thickness);
      EXPECT_EQ(LocalCauseOf::StrakeRenewal(run, strake).empty(), !thickness) << "the largest renewal is the compression's";
      EXPECT_EQ(LocalCauseOf::StrakeMinimumRenewal(run, strake), "");
      EXPECT_EQ(LocalCauseOf::StrakeYieldingRenewal(run, strake), "");
      EXPECT_EQ(LocalCauseOf::StrakeShearRenewal(run, strake), "");
      EXPECT_EQ(LocalCauseOf::PlatingLoad(run, strake), "");
      EXPECT_EQ(LocalCauseOf::PlatingRequiredThickness(run, strake), "");
      EXPECT_EQ(LocalCauseOf::PlatingShear(run, strake), "");
    }
  }
  // A cause the run gives stands before the figure's own.
  KespRule::StrakeResult strake;
  strake.CompRatio = 1e38f;
  strake.NoPositionCode = true;
  EXPECT_EQ(LocalCauseOf::PlatingCompression(localCauseRun(1, {1, 2, 5}), strake), KespRule::NoPositionCodeText);
  EXPECT_EQ(LocalCauseOf::PlatingCompression(localCauseRun(1, {1, 2}), strake), "the plating and longitudinals were not part of the run");
}

// The same for the shear buckling: plating under shear with no critical
// shear stress (the ratio the buckling check marks as no figure, never the
// 0 of a check met) or a shear no thickness withstands. The shear figures
// and the renewals resting on the thickness for shear are not computed with
// their cause; the compression and the other figures stand.
TEST(LocalResultCause, AStrakesShearThatCannotBeCheckedIsNotComputedWithItsCause)
{
  struct Case
  {
    const char* name;
    float ratio;
    float thickness;
    const char* cause; // the beginning of the shear buckling's cause
  };
  const Case cases[] = {
      {"computed", 0.4f, 6.0f, ""},
      {"no shear", 0.0f, 0.0f, ""},
      {"no critical stress", 1e38f, 6.0f, "the critical shear buckling stress of the plating is 0: it buckles under any shear"},
      {"no thickness", 1.3f, 9999.0f, "the shear reaches the shear yield stress of the plating: no thickness withstands its buckling"},
      {"neither", 1e38f, 9999.0f, "the critical shear buckling stress of the plating is 0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    KespRule::StrakeResult strake;
    strake.GoverningEpp = 1;
    strake.MinimumNet = strake.MinimumRounded = 8.0f;
    strake.LoadNet = strake.RequiredNet = 10.0f;
    strake.CompRatio = 0.7f;
    strake.CompThickness = 9.0f;
    strake.ShearRatio = c.ratio;
    strake.ShearThickness = c.thickness;
    strake.RenewalMinimum = 7.0f;
    strake.RenewalYielding = 9.0f;
    strake.RenewalCompression = 8.5f;
    for (const std::int32_t kind : {1, 2}) {
      const KespRule::RuleRunResults run = localCauseRun(kind, {1, 2, 5, 8});
      const std::string shear = LocalCauseOf::PlatingShear(run, strake);
      EXPECT_EQ(shear.rfind(c.cause, 0), 0u) << shear;
      EXPECT_EQ(shear.empty(), std::string(c.cause).empty());
      const bool thickness = c.thickness >= 9999.0f;
      EXPECT_EQ(LocalCauseOf::StrakeShearRenewal(run, strake).empty(), !thickness);
      EXPECT_EQ(LocalCauseOf::StrakeRenewal(run, strake).empty(), !thickness) << "the largest renewal rests on the shear's thickness too";
      EXPECT_EQ(LocalCauseOf::StrakeCompressionRenewal(run, strake), "");
      EXPECT_EQ(LocalCauseOf::PlatingCompression(run, strake), "");
      EXPECT_EQ(LocalCauseOf::PlatingLoad(run, strake), "");
    }
  }
}
