// The drawing's results filled from the run record: each mapping on a
// small hand-built record, the ratios read back through the colouring's own
// reader, and item 1 of the example after a rule run.

#include "CManagerGeneral.h"
#include "FiBSD2000.h"
#include "GetRatio.h"
#include "GrKespDraw.h"
#include "GrKesp_Geometry.h"
#include "LocalResultCause.h"
#include "MCCComp.h"
#include "PictureFixture.h"
#include "RuleDisplay.h"
#include "TheMain.h"

#include <array>
#include <functional>
#include <set>
#include <string>

namespace {
class RuleDisplayTest : public RulePicture::PictureTest
{
protected:
  RuleDisplayTest()
  {
    // Occurrence 3 of the bottom with distinct unit values: net block
    // 1..10, gross block 11..20, stored (slot, quantity) slot fastest.
    OccurrenceRecord& o = run().Occurrences[1][3];
    for (int q = 1; q <= 5; ++q)
      for (int slot = 1; slot <= 2; ++slot) {
        o.NetShear.at(slot, q) = float(slot + 2 * (q - 1));
        o.GrossShear.at(slot, q) = float(10 + slot + 2 * (q - 1));
      }
    o.TangentY = {0.0f, -1.0f, 1.0f};
    o.TangentZ = {0.0f, -0.25f, 0.25f};
    o.AbsNu = 7;
    o.HdlNd = 2;
    o.Strake = 2;
    o.Position = 12;
  }

  void fill() { RuleDisplay::Fill(run(), sectionRecord(), drawing, ratios); }

  // The run's options as after a run of every calculation that computed
  // all it was asked for.
  void completeRun()
  {
    KespRule::RunOptions& o = run().Options;
    o.RunKind = 1;
    for (std::size_t k = 1; k <= 9; ++k)
      o.RunFlags[k] = true;
    o.GrossGeometryDone = o.HullGirderLoadsDone = o.GrossShearDone = o.NetShearDone = o.FatigueDone = true;
  }

  RuleRunResults drawing;
  RatioResults ratios;
};

TEST_F(RuleDisplayTest, OneShearElementPerOccurrenceWithItsPointStiffenerAndPlating)
{
  run().CurrentOccurrence[1] = 4;
  fill();
  ASSERT_EQ(drawing.Shear.size(), 4u);
  const PanelShear& shear = drawing.Shear[1];
  EXPECT_EQ(shear.CurElement, 4);
  ASSERT_EQ(shear.Elements.size(), run().Occurrences[1].size());
  const ShearElement& stiffener = shear.Elements[7];
  EXPECT_EQ(stiffener.Kind, OccurStiffener);
  EXPECT_EQ(stiffener.Group, 1);
  EXPECT_EQ(stiffener.Stiffener, 2);
  EXPECT_FLOAT_EQ(stiffener.Y, 6.0f);
  const ShearElement& e = shear.Elements[3];
  EXPECT_EQ(e.Kind, OccurNode);
  EXPECT_FLOAT_EQ(e.Y, 2.0f);
  EXPECT_EQ(e.StiffNumber, 7);
  EXPECT_EQ(e.Node, 2);
  EXPECT_EQ(e.Strake, 2);
  EXPECT_EQ(e.PanelType, 12);
  EXPECT_EQ(e.Skip, 0);
  // Before-tangent Y, after-tangent Y, before-tangent Z, after-tangent Z.
  EXPECT_EQ(e.D, (std::array<float, 4>{-1.0f, 1.0f, -0.25f, 0.25f}));
  EXPECT_EQ(drawing.Shear[2].Elements.size(), 3u);
}

// Every component the diagram can show, at both ends, is the occurrence's
// stored unit value of that quantity and scantling set.
TEST_F(RuleDisplayTest, TheDiagramReadsTheOccurrencesUnitValues)
{
  fill();
  const OccurrenceRecord& o = run().Occurrences[1][3];
  const ShearElement& e = drawing.Shear[1].Elements[3];
  struct Case
  {
    int component;
    bool net;
    int quantity;
  };
  const Case cases[] = {{0, true, 2}, {1, true, 1}, {2, true, 3}, {3, true, 4}, {4, true, 5},
                        {5, false, 2}, {6, false, 1}, {7, false, 3}, {8, false, 4}, {9, false, 5}};
  for (const Case& c : cases)
    for (int end = 0; end <= 1; ++end) {
      const UnitShearBlock& block = c.net ? o.NetShear : o.GrossShear;
      // End 0: the element ending here (slot 1); end 1: the one starting here.
      EXPECT_DOUBLE_EQ(GrKesp::ShearValue(e, c.component, end, drawing.HullGirder, 2.0f), 2.0 * block.at(end + 1, c.quantity))
          << "component " << c.component << " end " << end;
    }
}

TEST_F(RuleDisplayTest, CorrugationMidPointsAndChainedOccurrencesAreLeftOutOfTheDiagram)
{
  run().Occurrences[1][5].Type = OccurMidPoint;
  run().Occurrences[1][6].Type = OccurOpeningEnd;
  fill();
  EXPECT_EQ(drawing.Shear[1].Elements[5].Skip, 1);
  EXPECT_EQ(drawing.Shear[1].Elements[6].Skip, 0); // the drawing passes over kind 11 itself
  EXPECT_EQ(drawing.Shear[1].Elements[4].Skip, 0);
  // An occurrence chained to a coincident one has no values of its own.
  run().Occurrences[1][4].HdlOcc = 3;
  fill();
  EXPECT_EQ(drawing.Shear[1].Elements[4].Skip, 1);
}

TEST_F(RuleDisplayTest, StrakeResultsHoldTheirPlatePanelsAndRenewal)
{
  KespRule::StrakeResult& s = run().PanelResults[1].Strakes[3];
  s.CurrentEpp = 2;
  s.GoverningEpp = 1;
  s.CorrosionAddition = 2.5f;
  s.MinimumNet = 6.0f;
  s.LoadNet = 7.0f;
  s.CompThickness = 8.0f;
  s.ShearThickness = 9.0f;
  s.RenewalMinimum = 5.0f;
  s.RenewalYielding = 5.5f;
  s.RenewalNet = 5.5f;
  s.RenewalGross = 8.0f;
  s.RequiredRatio = 0.7f;
  fill();
  const StrakeResult& r = drawing.Panels[1].Strakes[3];
  EXPECT_FLOAT_EQ(r.Thickness, sectionRecord().Panels[1].Strakes[3].Th);
  EXPECT_EQ(r.Count, 2);
  EXPECT_EQ(r.CurItem, 2);
  ASSERT_EQ(r.Items.size(), 3u);
  EXPECT_EQ(r.Items[1].From, 6);
  EXPECT_EQ(r.Items[1].To, 8);
  EXPECT_EQ(r.Items[2].From, 8);
  EXPECT_EQ(r.Items[2].To, 9);
  EXPECT_EQ(r.Governing, 8); // the occurrence closing plate panel 1
  EXPECT_FLOAT_EQ(r.Tc, 2.5f);
  EXPECT_EQ(r.Required, (OneBased<float, 4>{0.0f, 6.0f, 7.0f, 8.0f, 9.0f}));
  EXPECT_FLOAT_EQ(r.Renewal.R[2], 5.5f);
  EXPECT_FLOAT_EQ(r.Renewal.Thickness, 5.5f);
  EXPECT_FLOAT_EQ(r.Renewal.Gross, 8.0f);
  EXPECT_FLOAT_EQ(r.Renewal.Ratio, 0.0f); // an as-built run has no renewal ratios
  run().Options.RunKind = 2;
  fill();
  EXPECT_FLOAT_EQ(drawing.Panels[1].Strakes[3].Renewal.Ratio, 0.7f);
  EXPECT_EQ(drawing.RunKind, 2);
  // A strake without a governing plate panel is governed by its end.
  run().PanelResults[1].Strakes[3].GoverningEpp = 0;
  run().PanelResults[1].Strakes[3].LastOccurrence = 9;
  fill();
  EXPECT_EQ(drawing.Panels[1].Strakes[3].Governing, 9);
}

TEST_F(RuleDisplayTest, StiffenerAndTransverseResults)
{
  KespRule::StiffResult& st = run().PanelResults[1].Stiffeners[2];
  st.Modulus = 300.0f;
  st.CM = 1.5f;
  st.RequiredModulus = 250.0f;
  st.RenewalModulus = 220.0f;
  st.FatigueLife = 31.6f;
  st.FatigueChecked = st.FatigueComputed = st.FatigueRatioComputed = st.FatigueLifeComputed = true;
  st.FatigueEntryScantling = 1;
  completeRun();
  st.WebRenewal.Thickness = 7.0f;
  KespRule::TransResult& tr = run().PanelResults[1].Transverses[1];
  tr.Spans[2].Corrosion = 2.0f;
  tr.Spans[2].NetModulusStart = 100.0f;
  tr.Spans[2].NetModulusEnd = 110.0f;
  tr.Spans[2].MaxModulus = 120.0f;
  tr.Spans[2].ModulusPosition = 3;
  tr.Spans[2].RequiredModulus = 90.0f;
  tr.Spans[2].RenewalModulus = 80.0f;
  tr.Spans[2].RenewalGrossModulus = 95.0f;
  tr.FlangeRenewal.Thickness = 9.0f;
  fill();
  const StiffenerResult& s = drawing.Panels[1].Stiffeners[2];
  EXPECT_EQ(s.Kind, 1);
  EXPECT_EQ(s.Element, 7);
  EXPECT_FLOAT_EQ(s.Value, 31.6f);
  EXPECT_EQ(s.Label, StiffenerLabel::Value);
  EXPECT_FLOAT_EQ(s.ActualModulus, 300.0f);
  EXPECT_FLOAT_EQ(s.Tc, 1.5f);
  EXPECT_FLOAT_EQ(s.RequiredModulus, 250.0f);
  EXPECT_FLOAT_EQ(s.Renewal.Modulus, 220.0f);
  EXPECT_FLOAT_EQ(s.Web.Thickness, 7.0f);
  // The drawing's own lookup finds the stiffener's entry through its element.
  EXPECT_EQ(GrKesp::iStiffRes(drawing.Panels[1], drawing.Shear[1], 1, 2, 1), 2);

  const TransverseResult& t = drawing.Panels[1].Transverse[1];
  EXPECT_EQ(t.Count, 2);
  EXPECT_EQ(t.NSpans, 2);
  ASSERT_EQ(t.Items.size(), 3u);
  EXPECT_EQ(t.Items[1].From, 1);
  EXPECT_EQ(t.Items[1].To, 5);
  EXPECT_EQ(t.Items[2].From, 5);
  EXPECT_EQ(t.Items[2].To, 9);
  ASSERT_EQ(t.Spans.size(), 3u);
  EXPECT_FLOAT_EQ(t.Spans[2].Tc, 2.0f);
  EXPECT_EQ(t.Spans[2].ActualModulus, (OneBased<float, 3>{0.0f, 100.0f, 110.0f, 120.0f}));
  EXPECT_EQ(t.Spans[2].GoverningPoint, 3);
  EXPECT_FLOAT_EQ(t.Spans[2].RequiredModulus, 90.0f);
  EXPECT_FLOAT_EQ(t.Spans[2].Renewal.Modulus, 80.0f);
  EXPECT_FLOAT_EQ(t.Spans[2].Renewal.Gross, 95.0f);
  EXPECT_FLOAT_EQ(t.Flange.Thickness, 9.0f);
  ASSERT_EQ(ratios.Panels[1].Transverse[1].Spans.size(), 3u);

  // A stiffener the criteria did not check gets no ratio colour; a
  // stiffening the transverse step could not check is not computed on every
  // span and criterion, for the cause the step gave (a value it may still
  // hold is no ratio), and no part of a run without the transverse step.
  run().PanelResults[1].Stiffeners[1].Status = 1;
  run().PanelResults[1].Stiffeners[1].ModulusRatio = 0.7f;
  run().PanelResults[1].Transverses[1].Skip = 1;
  run().PanelResults[1].Transverses[1].SkipCause = "connection code 4 has no end factor";
  run().PanelResults[1].Transverses[1].Spans[1].ModulusRatio = 0.4f;
  completeRun();
  fill();
  BsdRecord ship;
  const RatioView view;
  EXPECT_FALSE(GetRatio::RatioOf(201, ship, sectionRecord(), drawing, ratios, view, GetRatio::Stiffener, 1, 1, 1).partOfRun());
  for (const int code : {300, 301, 302, 303})
    for (const int span : {1, 2}) {
      const RatioFigure r = GetRatio::RatioOf(code, ship, sectionRecord(), drawing, ratios, view, GetRatio::TransverseSpan, 1, 1, span);
      EXPECT_TRUE(r.notComputed()) << code << " span " << span;
      EXPECT_EQ(GetRatio::NotComputedTip(r), "N.C.: connection code 4 has no end factor") << code << " span " << span;
    }
  run().PanelResults[1].Transverses[1].SkipCause.clear();
  fill();
  EXPECT_EQ(GetRatio::NotComputedTip(GetRatio::RatioOf(301, ship, sectionRecord(), drawing, ratios, view, GetRatio::TransverseSpan, 1, 1, 1)),
            "N.C.: the transverse criteria could not check it")
      << "a stiffening given up on without a word still says it was not computed";
  run().Options.RunFlags[6] = false;
  fill();
  EXPECT_FALSE(GetRatio::RatioOf(301, ship, sectionRecord(), drawing, ratios, view, GetRatio::TransverseSpan, 1, 1, 1).partOfRun());
}

// The ratio each criterion of the ratio window reads, through the
// colouring's own reader: every criterion has a value of its own, so a
// crossed wire shows.
TEST_F(RuleDisplayTest, EachCriterionReadsItsOwnRatio)
{
  KespRule::StrakeResult& s = run().PanelResults[1].Strakes[1];
  s.HullGirderCriteria[1].Ratio = 0.11f; // normal stress
  s.HullGirderCriteria[2].Ratio = 0.12f; // normal stress with torsion
  s.HullGirderCriteria[3].Ratio = 0.13f; // shear stress
  s.HullGirderCriteria[4].Ratio = 0.14f; // shear stress with torsion
  s.LoadRatio = 0.21f;
  s.MinimumRatio = 0.22f;
  s.MinimumRounded = 11.0f; // the rule gives it a minimum
  s.CompRatio = 0.23f;
  s.ShearRatio = 0.24f;
  s.CompCase = 3;
  KespRule::EppRecord& epp = s.Epps[2];
  // Plate panel 2 governs the strake's thickness for the loads.
  s.GoverningEpp = 2;
  epp.GoverningCase = 1;
  epp.LoadRatio = 0.31f;
  epp.MinimumRatio = 0.32f;
  epp.MinimumRounded = 11.0f;
  epp.CompRatio = {0.0f, 0.331f, 0.332f, 0.333f, 0.334f};
  epp.ShearRatio = 0.34f;
  KespRule::StiffResult& st = run().PanelResults[1].Stiffeners[2];
  st.HullGirderCriteria[1].Ratio = 0.41f;
  st.HullGirderCriteria[2].Ratio = 0.43f;
  st.ModulusRatio = 0.51f;
  st.ShearAreaRatio = 0.52f;
  st.BuckRatio = {0.0f, 0.531f, 0.532f, 0.533f, 0.534f};
  st.BuckCase = 2;
  st.UltRatio = 0.54f;
  // Load cases put a pressure on it.
  st.ModulusCase = st.ShearAreaCase = st.UltCase = 1;
  st.MinimumWebRatio = 0.55f;
  st.FatigueRatio = 0.56f;
  st.FatigueChecked = st.FatigueComputed = st.FatigueRatioComputed = st.FatigueLifeComputed = true;
  st.FatigueEntryScantling = 1;
  KespRule::TransSpanResult& span = run().PanelResults[1].Transverses[1].Spans[2];
  span.ModulusRatio = 0.61f;
  span.ShearRatio = 0.62f;
  span.WebRatio = 0.63f;
  completeRun();
  run().Options.UseDesignShear = run().Options.UseDaririvResults = true;
  fill();

  BsdRecord ship;
  ship.Sd[1] = 200.0f;
  RatioView detailed{true};
  struct Case
  {
    int code, kind, a, b;
    float ratio;
  };
  const Case cases[] = {
      {1, GetRatio::Strake, 1, 0, 0.11f},        {2, GetRatio::Strake, 1, 0, 0.13f},
      {3, GetRatio::Strake, 1, 0, 0.12f},        {4, GetRatio::Strake, 1, 0, 0.14f},
      {101, GetRatio::Strake, 1, 0, 0.21f},      {102, GetRatio::Strake, 1, 0, 0.22f},
      {103, GetRatio::Strake, 1, 0, 0.23f},      {104, GetRatio::Strake, 1, 0, 0.24f},
      {1101, GetRatio::Epp, 1, 2, 0.31f},        {1102, GetRatio::Epp, 1, 2, 0.32f},
      {1103, GetRatio::Epp, 1, 2, 0.333f},       {1104, GetRatio::Epp, 1, 2, 0.34f},
      {1, GetRatio::Stiffener, 1, 2, 0.41f},     {3, GetRatio::Stiffener, 1, 2, 0.43f},
      {201, GetRatio::Stiffener, 1, 2, 0.51f},   {202, GetRatio::Stiffener, 1, 2, 0.52f},
      {203, GetRatio::Stiffener, 1, 2, 0.532f},  {204, GetRatio::Stiffener, 1, 2, 0.54f},
      {205, GetRatio::Stiffener, 1, 2, 0.55f},   {206, GetRatio::Stiffener, 1, 2, 0.56f},
      {301, GetRatio::TransverseSpan, 1, 2, 0.61f}, {302, GetRatio::TransverseSpan, 1, 2, 0.62f},
      {303, GetRatio::TransverseSpan, 1, 2, 0.63f},
  };
  for (const Case& c : cases)
    EXPECT_EQ(GetRatio::RatioOf(c.code, ship, sectionRecord(), drawing, ratios, detailed, c.kind, 1, c.a, c.b).value(), c.ratio)
        << "code " << c.code << " kind " << c.kind;
}

// Each ratio of a check the run made is computed or carries the cause it
// was not; a check the run was not asked for is no part of it, never a 0.
TEST_F(RuleDisplayTest, ARatioTheRunDidNotComputeCarriesItsCause)
{
  const std::string noLoads = "no hull girder stress: the hull girder loads were not computed in this run";
  const std::string noShearFlow = "the design still water shear force was not taken into account, so no shear flow was computed";
  const std::string noPosition = "the panel has no position code";
  KespRule::StrakeResult& strake = run().PanelResults[1].Strakes[1];
  strake.LoadRatio = 0.4f;
  strake.MinimumRatio = 0.5f;
  strake.MinimumNet = strake.MinimumRounded = 8.0f; // the rule gives it a minimum
  strake.GoverningEpp = 1; // a load case puts a pressure on it
  KespRule::StiffResult& stiffener = run().PanelResults[1].Stiffeners[1];
  stiffener.ModulusRatio = 0.6f;
  stiffener.ShearAreaRatio = 0.7f;
  stiffener.ModulusCase = stiffener.ShearAreaCase = 1; // a load case puts a pressure on it
  struct Case
  {
    const char* what;
    std::function<void(KespRule::RunOptions&)> change;
    bool noPositionCode;
    // Expected causes ("-" computed, "x" no part of the run): the strake's
    // sigma, thickness for the loads, minimum, shear buckling; the
    // stiffener's modulus and shear area.
    std::array<std::string, 6> causes;
  };
  const std::string computed = "-", notRun = "x";
  const Case cases[] = {
      {"complete", [](KespRule::RunOptions&) {}, false, {computed, computed, computed, computed, computed, computed}},
      {"no hull girder loads", [](KespRule::RunOptions& o) { o.HullGirderLoadsDone = false; }, false,
       {noLoads, noLoads, computed, noLoads, noLoads, computed}},
      {"no design shear", [](KespRule::RunOptions& o) { 
         o.UseDesignShear = false;
         o.NetShearDone = false;
       }, false,
       {computed, computed, computed, noShearFlow, computed, computed}},
      {"no position code", [](KespRule::RunOptions&) {}, true, {computed, noPosition, noPosition, noPosition, noPosition, noPosition}},
      {"no plating, no yielding", [](KespRule::RunOptions& o) { o.RunFlags[3] = o.RunFlags[5] = false; }, false,
       {notRun, notRun, notRun, notRun, notRun, notRun}},
  };
  for (const Case& c : cases) {
    completeRun();
    run().Options.UseDesignShear = true;
    c.change(run().Options);
    strake.NoPositionCode = stiffener.NoPositionCode = c.noPositionCode;
    fill();
    const StrakeRatios& s = ratios.Panels[1].Strakes[1];
    const LongStiffRatios& t = ratios.Panels[1].Stiffeners[1];
    const RatioFigure* figures[] = {&s.Sigma, &s.ThicknessLoad, &s.ThicknessMini, &s.BucklingShear, &t.NetModulus, &t.NetShearArea};
    for (std::size_t i = 0; i < 6; ++i) {
      const RatioFigure& f = *figures[i];
      const std::string& expected = c.causes[i];
      if (expected == computed) {
        EXPECT_TRUE(f.computed()) << c.what << " " << i << ": " << f.cause();
        EXPECT_TRUE(f.cause().empty()) << c.what << " " << i;
      } else if (expected == notRun) {
        EXPECT_FALSE(f.partOfRun()) << c.what << " " << i;
      } else {
        EXPECT_TRUE(f.notComputed()) << c.what << " " << i;
        EXPECT_EQ(f.cause(), expected) << c.what << " " << i;
        EXPECT_FALSE(f.value().has_value()) << c.what << " " << i;
      }
    }
  }

  // A strake no load case puts a pressure on has no thickness for the
  // loads: not a ratio of 0 that passes; its minimum stands.
  completeRun();
  strake.NoPositionCode = stiffener.NoPositionCode = false;
  strake.GoverningEpp = 0;
  fill();
  const StrakeRatios& unloaded = ratios.Panels[1].Strakes[1];
  EXPECT_TRUE(unloaded.ThicknessLoad.notComputed());
  EXPECT_EQ(unloaded.ThicknessLoad.cause(), KespRule::NoPressureText);
  EXPECT_TRUE(unloaded.ThicknessMini.computed());

  // Plating the rule gives no minimum thickness (a coaming) shows none,
  // not a ratio of 0 that passes.
  strake.GoverningEpp = 1;
  strake.MinimumNet = strake.MinimumRounded = 0.0f;
  fill();
  EXPECT_TRUE(ratios.Panels[1].Strakes[1].ThicknessMini.notComputed());
  EXPECT_EQ(ratios.Panels[1].Strakes[1].ThicknessMini.cause(), KespRule::NoRuleMinimumText);
  EXPECT_TRUE(ratios.Panels[1].Strakes[1].ThicknessLoad.computed());

  // Plating of no critical stress buckles under any compression: its
  // compression ratio is no figure, the ratios beside it stand.
  strake.CompRatio = 1e38f;
  fill();
  EXPECT_TRUE(ratios.Panels[1].Strakes[1].BucklingNormal.notComputed());
  EXPECT_EQ(ratios.Panels[1].Strakes[1].BucklingNormal.cause(), KespRule::LocalResultCause::PlatingCompression(run(), strake));
  EXPECT_NE(ratios.Panels[1].Strakes[1].BucklingNormal.cause().find("buckles under any compression"), std::string::npos);
  EXPECT_TRUE(ratios.Panels[1].Strakes[1].ThicknessLoad.computed());
  strake.CompRatio = 0.5f;
  fill();
  EXPECT_TRUE(ratios.Panels[1].Strakes[1].BucklingNormal.computed());

  // A longitudinal the rule gives no load case (a coaming stiffener) has no
  // required modulus, shear area or ultimate strength: never a ratio of 0
  // that passes; its minimum web stands.
  stiffener.ModulusCase = stiffener.ShearAreaCase = stiffener.UltCase = 0;
  stiffener.MinimumWebRatio = 0.3f;
  fill();
  const LongStiffRatios& free = ratios.Panels[1].Stiffeners[1];
  for (const RatioFigure* f : {&free.NetModulus, &free.NetShearArea, &free.Ultimate}) {
    EXPECT_TRUE(f->notComputed());
    EXPECT_EQ(f->cause(), KespRule::NoPressureOnStiffenerText);
  }
  EXPECT_TRUE(free.ThicknessMini.computed());
}

TEST_F(RuleDisplayTest, TheRunsSwitchesReachTheColouring)
{
  KespRule::RunOptions& o = run().Options;
  KespRule::StrakeResult& s = run().PanelResults[1].Strakes[1];
  s.HullGirderCriteria[1].Ratio = 0.3f;
  s.HullGirderCriteria[3].Ratio = 0.6f;
  s.HullGirderCriteria[2].Ratio = 0.9f;
  BsdRecord ship;
  RatioView view;
  const auto all = [&] { return GetRatio::RatioOf(0, ship, sectionRecord(), drawing, ratios, view, GetRatio::Strake, 1, 1, 0).value(); };
  completeRun();
  fill();
  EXPECT_FALSE(ratios.ShearInHullGirder);
  EXPECT_FALSE(ratios.Torsion);
  EXPECT_EQ(all(), 0.3f);
  o.UseDesignShear = true;
  fill();
  EXPECT_TRUE(ratios.ShearInHullGirder);
  EXPECT_EQ(all(), 0.6f);
  o.UseDaririvResults = true;
  fill();
  EXPECT_TRUE(ratios.Torsion);
  EXPECT_EQ(all(), 0.9f);
}

TEST_F(RuleDisplayTest, FlagsAndHullGirderBlock)
{
  KespRule::RunOptions& o = run().Options;
  o.RunFlags[3] = true;
  o.UseDesignShear = true;
  o.GrossShearDone = true;
  o.UserWaveMoment = true;
  o.UltimateStrengthDone = true;
  o.PsfKind = 2;
  run().Global.Loads.Coefficients[2][2] = 4.0f;
  run().Global.Loads.TypeCode = 2;
  run().Global.Loads.Factored[1] = 1234.0f;
  run().Global.GrossProperties.Yg = 0.5f;
  run().Global.GrossProperties.NeutralAxis = 7.25f;
  run().Global.GrossProperties.PrincipalAngle = 12.0f;
  run().CentreLineDepth = 18.5f;
  fill();
  EXPECT_EQ(drawing.RunFlags[2], SuiteTrue); // the run dialog's third flag
  EXPECT_EQ(drawing.RunFlags[3], SuiteFalse);
  EXPECT_EQ(drawing.RunFlags[14], SuiteTrue);
  EXPECT_EQ(drawing.RunFlags[30], SuiteTrue);
  EXPECT_EQ(drawing.RunFlags[22], SuiteTrue);
  EXPECT_EQ(drawing.UltimateComputed, SuiteTrue);
  EXPECT_EQ(drawing.LengthKind, 2);
  EXPECT_FLOAT_EQ(drawing.CentreLineDepth, 18.5f);
  EXPECT_FLOAT_EQ(drawing.HullGirder.Factored[1], 1234.0f);
  EXPECT_EQ(drawing.HullGirder.Horizontal, (NeutralAxisRecord{0.5f, 7.25f, 0.0f}));
  EXPECT_EQ(drawing.HullGirder.Inclined, (NeutralAxisRecord{0.5f, 7.25f, 12.0f}));
  // The torsion components weigh the gross unit values by the loads' row.
  const ShearElement& e = drawing.Shear[1].Elements[3];
  EXPECT_DOUBLE_EQ(GrKesp::ShearValue(e, 10, 0, drawing.HullGirder, 1.0f), 4.0 * e.E[10]);
}

// What the drawing writes beside a longitudinal and how the fatigue ratio
// colours it, by how far the fatigue of its detail got.
TEST_F(RuleDisplayTest, FatigueLifeLabelAndRatioFollowTheCheckOfTheDetail)
{
  completeRun();
  const std::string stop = "its net section modulus is 0";
  struct Case
  {
    const char* named;
    std::function<void(KespRule::StiffResult&)> detail;
    StiffenerLabel label;
    float value;
    bool ratioPartOfRun;
    std::string ratioCause;
  };
  const std::vector<Case> cases = {
      {"no detail the rule checks", [](KespRule::StiffResult&) {}, StiffenerLabel::None, 0.0f, false, ""},
      {"every figure computed",
       [](KespRule::StiffResult& r) {
         r.FatigueChecked = r.FatigueComputed = r.FatigueRatioComputed = r.FatigueLifeComputed = true;
         r.FatigueEntryBallast = 2;
       },
       StiffenerLabel::Value, 23.5f, true, ""},
      {"stopped before the ratio",
       [&stop](KespRule::StiffResult& r) {
         r.FatigueChecked = r.FatigueComputed = true;
         r.FatigueEntryScantling = 1;
         r.FatigueCause = stop;
       },
       StiffenerLabel::NotComputed, 0.0f, true, stop},
      {"stopped before the required modulus, no governing entry",
       [&stop](KespRule::StiffResult& r) {
         r.FatigueChecked = true;
         r.FatigueCause = stop;
       },
       StiffenerLabel::NotComputed, 0.0f, true, stop},
  };
  for (const Case& c : cases) {
    KespRule::StiffResult& st = run().PanelResults[1].Stiffeners[2];
    st = KespRule::StiffResult{};
    st.Kind = 1;
    st.Occur = 7;
    st.FatigueLife = 23.5f;
    st.FatigueRatio = 0.4f;
    c.detail(st);
    fill();
    const StiffenerResult& s = drawing.Panels[1].Stiffeners[2];
    EXPECT_EQ(s.Label, c.label) << c.named;
    EXPECT_FLOAT_EQ(s.Value, c.value) << c.named;
    const RatioFigure& ratio = ratios.Panels[1].Stiffeners[2].Fatigue;
    EXPECT_EQ(ratio.partOfRun(), c.ratioPartOfRun) << c.named;
    EXPECT_EQ(ratio.cause(), c.ratioCause) << c.named;
    EXPECT_EQ(drawing.Panels[1].Stiffeners[0].Label, StiffenerLabel::None) << "element 0 labels nothing";
  }
}

// A refill after a smaller run keeps nothing of the larger one: the result
// equals a fill into fresh records.
TEST_F(RuleDisplayTest, ASecondFillLeavesNothingOfTheFirst)
{
  run().PanelResults[1].Strakes[1].HullGirderCriteria[1].Ratio = 0.8f;
  run().PanelResults[1].Stiffeners[2].FatigueLife = 25.0f;
  run().Occurrences[1][3].GrossShear.at(1, 2) = 5.0f;
  run().Options.UseDesignShear = true;
  run().Global.Loads.Factored[1] = 10.0f;
  fill();
  KespRule::RuleRunResults smaller = RulePicture::runRecord(sectionRecord());
  smaller.Occurrences[1].resize(5);
  smaller.PanelResults[1].Stiffeners.resize(2);
  smaller.PanelResults[1].Strakes[1].Epps.resize(2);
  smaller.PanelResults[1].Strakes[1].EppCount = 1;
  smaller.PanelResults[1].Transverses[1].SpanCount = 1;
  smaller.PanelResults[1].Transverses[1].Spans.resize(2);
  RuleDisplay::Fill(smaller, sectionRecord(), drawing, ratios);
  RuleRunResults fresh;
  RatioResults freshRatios;
  RuleDisplay::Fill(smaller, sectionRecord(), fresh, freshRatios);
  EXPECT_EQ(drawing, fresh);
  EXPECT_EQ(drawing.Shear[1].Elements.size(), 5u);
  EXPECT_EQ(drawing.Panels[1].Stiffeners.size(), 2u);
  ASSERT_EQ(ratios.Panels.size(), freshRatios.Panels.size());
  EXPECT_FALSE(ratios.ShearInHullGirder);
  const PanelRatios& p = ratios.Panels[1];
  EXPECT_EQ(p.Stiffeners.size(), 2u);
  EXPECT_EQ(p.Strakes[1].Panels.size(), 2u);
  EXPECT_EQ(p.Transverse[1].Spans.size(), 2u);
  EXPECT_TRUE(ratios == freshRatios);
}

// Item 1 of the example after a rule run with the shear flow on gross
// scantlings, as the program fills the drawing at its refresh.
class RuleDisplayItemTest : public ::testing::Test
{
protected:
  RuleDisplayItemTest()
  {
    ensureApplication();
    Kespul::resetForTest();
    MHyperShared::ResetMainWindow();
    TheMain::Wire();
    Kespul::State& s = Kespul::state();
    KespRule::InitialiseGlobales(s.Engine, false, false);
    s.DatabasePath = std::string(VH_EXAMPLES_DIR) + "/bulk_carrier.ke2";
    s.Engine.DataFolder = std::string(VH_BULB_TABLE_DIR) + "/";
    FiBSD2000::ReadBsdFromDatabase(s.DatabasePath, s.Bsd);
    bool quiet = true;
    FIke2::ReadSection(s.DatabasePath, 1, s.Section, true, quiet);
    MCompute::ComputeSection(s.Section, s.Bsd);
    MCCComp::ComputeCompartments(s.Section, true);
  }
  ~RuleDisplayItemTest() override
  {
    TheMain::End();
    Kespul::resetForTest();
  }

  void runWith(std::initializer_list<int> flags)
  {
    Kespul::State& s = Kespul::state();
    s.Engine.Run.Options.RunFlags = {};
    for (const int f : flags)
      s.Engine.Run.Options.RunFlags[static_cast<std::size_t>(f)] = true;
    Kespul::RunScope scope(s);
    KespRule::CManagerGeneral::Run(s.Engine);
  }
  void fill() { RuleDisplay::Fill(Kespul::state().Engine.Run, Kespul::state().Section, drawing, ratios); }

  RuleRunResults drawing;
  RatioResults ratios;
};

TEST_F(RuleDisplayItemTest, StrakesAreColouredAndTheDiagramShowsTheEnginesValues)
{
  runWith({1, 2, 3, 5, 9});
  fill();
  const Kespul::State& s = Kespul::state();
  const KespRule::RuleRunResults& run = s.Engine.Run;
  ASSERT_TRUE(run.Options.GrossShearDone);

  // Hull girder strength, "All": the strakes fall in more than one band.
  RatioWindow window;
  window.Family = 0;
  window.Options = {true, false, false, false, false};
  ViewOptions view = s.View;
  RatioView ratioView;
  std::set<std::int32_t> colours;
  int strakes = 0;
  for (int p = 1; p <= s.Section.NPanels; ++p)
    for (int k = 1; k <= s.Section.Panels[static_cast<std::size_t>(p)].NStrake; ++k, ++strakes)
      colours.insert(GetRatio::RatioColour(s.Bsd, s.Section, drawing, ratios, view, ratioView, window, GetRatio::Strake, p, k, 0));
  ASSERT_GT(strakes, 10);
  colours.erase(-1);
  EXPECT_GE(colours.size(), 2u);

  // Vertical shear on gross scantlings at every occurrence of every panel.
  int nonZero = 0;
  for (std::size_t p = 1; p < run.Occurrences.size(); ++p)
    for (std::size_t k = 1; k < run.Occurrences[p].size(); ++k) {
      const OccurrenceRecord& o = run.Occurrences[p][k];
      const ShearElement& e = drawing.Shear[p].Elements[k];
      for (int end = 0; end <= 1; ++end)
        ASSERT_FLOAT_EQ(float(GrKesp::ShearValue(e, 5, end, drawing.HullGirder, 1.0f)), o.GrossShear.at(end + 1, 2)) << p << " " << k;
      nonZero += o.GrossShear.at(1, 2) != 0.0f;
    }
  EXPECT_GT(nonZero, 10);
  EXPECT_GT(drawing.HullGirder.Horizontal.Z, 0.0f);
}

// A strake junction on a node is chained to the node's occurrence, which
// holds the shear flow there; the junction's own values are 0. The diagram
// passes over it instead of dropping to 0 at every such junction.
TEST_F(RuleDisplayItemTest, TheDiagramRunsOnOverAStrakeJunctionOnANode)
{
  runWith({1, 2, 3, 5, 9});
  fill();
  const KespRule::RuleRunResults& run = Kespul::state().Engine.Run;
  ASSERT_TRUE(run.Options.GrossShearDone);
  int chained = 0, flowing = 0;
  for (std::size_t p = 1; p < run.Occurrences.size(); ++p)
    for (std::size_t k = 1; k < run.Occurrences[p].size(); ++k) {
      const OccurrenceRecord& o = run.Occurrences[p][k];
      if (o.HdlOcc == 0)
        continue;
      ++chained;
      EXPECT_EQ(drawing.Shear[p].Elements[k].Skip, 1) << "panel " << p << " occurrence " << k << " is drawn with no values";
      // Where the flow runs through the junction, the chain's end has it.
      int end = static_cast<int>(k);
      while (run.Occurrences[p][static_cast<std::size_t>(end)].HdlOcc != 0)
        end = run.Occurrences[p][static_cast<std::size_t>(end)].HdlOcc;
      flowing += o.GrossShear.at(1, 2) == 0.0f && run.Occurrences[p][static_cast<std::size_t>(end)].GrossShear.at(1, 2) != 0.0f;
    }
  EXPECT_GT(chained, 0) << "the example has strake junctions on nodes";
  EXPECT_GT(flowing, 0) << "and the flow runs through some of them";
}

TEST_F(RuleDisplayItemTest, ARefillAfterASmallerRunKeepsNothingOfTheLargerOne)
{
  runWith({1, 2, 3, 5, 9});
  fill();
  ASSERT_GT(drawing.Panels[1].Strakes.size(), 1u);
  // Geometric properties only: no local results at all.
  Kespul::state().Engine.Run = KespRule::RuleRunResults{};
  runWith({1});
  fill();
  RuleRunResults fresh;
  RatioResults freshRatios;
  RuleDisplay::Fill(Kespul::state().Engine.Run, Kespul::state().Section, fresh, freshRatios);
  EXPECT_EQ(drawing, fresh);
  for (const PanelRatios& p : ratios.Panels)
    for (const StrakeRatios& r : p.Strakes)
      EXPECT_FALSE(r.Sigma.partOfRun()) << "the yielding check was not part of the run";
}
} // namespace
