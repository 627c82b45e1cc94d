// The renewal step on the run record: the strake and stiffener results
// handed to the rule kernel's renewal and its values written back to the
// run record's fields (one-panel section of the example ship, rule length
// 217 m, material 3 of 235 N/mm²).

#include "CRenewal.h"
#include "KernelFixtures.h"
#include "TrapScope.h"


namespace {
using KespRule::PanelResultSet;
using KespRule::StiffResult;


class RenewalMappingTest : public KernelTest
{
protected:
  void SetUp() override
  {
    KernelTest::SetUp();
    SuiteList::resize(section.NPanels, section.Panels, 1);
    PanelRecord& panel = section.Panels[1];
    SuiteList::append(panel.NStrake, panel.Strakes).Th = 15.0f;
    StiffGroupRecord& group = SuiteList::append(panel.Nstigr, panel.Groups);
    StiffenerRecord& tee = SuiteList::append(group.Nstiff, group.Stiffeners);
    tee.Scant = {4, 400.0f, 12.0f, 150.0f, 16.0f};
    tee.Mater = 3;
    StiffenerRecord& flat = SuiteList::append(group.Nstiff, group.Stiffeners);
    flat.Scant = {1, 200.0f, 10.0f, 0.0f, 0.0f};
    flat.Mater = 3;
    reference = section;
    reference.Panels[1].Groups[1].Stiffeners[1].Scant = {4, 400.0f, 13.0f, 150.0f, 18.0f};

    // Occurrence 1 closes the strake's plate panel (bottom plating); 2 and 3
    // are the two stiffeners of group 1.
    run.Occurrences.resize(2);
    OccurrenceList& occurrences = run.Occurrences[1];
    occurrences.resize(4);
    occurrences[1].Position = 2;
    for (std::int16_t k = 2; k <= 3; ++k) {
      occurrences[static_cast<std::size_t>(k)].Type = OccurStiffener;
      occurrences[static_cast<std::size_t>(k)].I1 = 1;
      occurrences[static_cast<std::size_t>(k)].I2 = static_cast<std::int16_t>(k - 1);
      occurrences[static_cast<std::size_t>(k)].Position = 2;
    }
    run.PanelResults.resize(2);
    PanelResultSet& results = run.PanelResults[1];
    results.Strakes.resize(2);
    KespRule::StrakeResult& strake = results.Strakes[1];
    strake.LastOccurrence = 1;
    strake.CorrosionAddition = 1.0f;
    strake.MinimumNet = 10.0f;
    strake.LoadNet = 20.0f;
    strake.ShearThickness = 4.0f;
    strake.RequiredRatio = 0.5f;
    results.Stiffeners.resize(3);
    for (std::int16_t j = 1; j <= 2; ++j) {
      StiffResult& r = results.Stiffeners[static_cast<std::size_t>(j)];
      r.Kind = 1;
      r.Occur = static_cast<std::int16_t>(j + 1);
      r.RequiredModulus = 500.0f;
      r.CM = 2.0f;
      r.Modulus = 800.0f;
      r.ModulusRatio = 0.625f;
    }
  }

  void renew(std::int32_t runKind)
  {
    run.Options.RunKind = runKind;
    KespRule::CRuleShared::ComputeRenewalLongitudinals(section, reference, ship, run);
  }

  const KespRule::StrakeResult& strake() const { return run.PanelResults[1].Strakes[1]; }
  const StiffResult& stiffener(std::size_t j) const { return run.PanelResults[1].Stiffeners[j]; }

  BsdRecord ship = exampleBulkCarrier();
  SectionRecord section, reference;
  KespRule::RuleRunResults run;
};

} // namespace

TEST_F(RenewalMappingTest, StrakeInTheGeneralRunKeepsItsRatios)
{
  TrapScope traps;
  renew(1);
  // CNp 0.8: minimum 0.8 x 1.1 x 10, yielding 0.8 x 1.05 x 20, no
  // compression, shear 0.8 x 1.25 capped at 1.
  EXPECT_NEAR(8.8f, strake().RenewalMinimum, 1e-5);
  EXPECT_NEAR(16.8f, strake().RenewalYielding, 1e-5);
  EXPECT_EQ(0.0f, strake().RenewalCompression);
  EXPECT_NEAR(4.0f, strake().RenewalShear, 1e-5);
  EXPECT_NEAR(16.8f, strake().RenewalNet, 1e-5);
  EXPECT_NEAR(17.8f, strake().RenewalGross, 1e-5);
  EXPECT_EQ(0.5f, strake().RequiredRatio);
}

TEST_F(RenewalMappingTest, StrakeInACorrodedRunShowsRenewalRatios)
{
  TrapScope traps;
  renew(3);
  // CNp 0.85, ratios to the 15 mm present.
  EXPECT_NEAR(17.85f, strake().RenewalNet, 1e-5);
  EXPECT_NEAR(18.85f, strake().RenewalGross, 1e-5);
  EXPECT_NEAR(17.85 / 15.0, strake().RequiredRatio, 1e-6);
  EXPECT_NEAR(9.35 / 15.0, strake().MinimumRatio, 1e-6);
  EXPECT_NEAR(17.85 / 15.0, strake().LoadRatio, 1e-6);
  EXPECT_EQ(0.0f, strake().CompRatio);
  EXPECT_NEAR(4.0 / 15.0, strake().ShearRatio, 1e-6);
}

TEST_F(RenewalMappingTest, StiffenersFoundThroughTheirOccurrences)
{
  TrapScope traps;
  renew(2);
  const StiffResult& tee = stiffener(1);
  // CNs 0.81, factor 1.2: 486 cm³; the web from the reference's 13 mm x 0.8
  // against 400 / 56, the flange from its 18 mm x 0.85 against 150 / 34.
  EXPECT_NEAR(486.0, tee.RenewalModulus, 1e-3);
  EXPECT_NEAR(486.0 / 800.0, tee.ModulusRatio, 1e-6);
  EXPECT_NEAR(10.4, tee.WebRenewal.ThicknessTerm, 1e-5);
  EXPECT_NEAR(400.0 / 56.0, tee.WebRenewal.SlendernessTerm, 1e-5);
  EXPECT_NEAR(10.4, tee.WebRenewal.Thickness, 1e-5);
  EXPECT_NEAR(10.4 / 12.0, tee.WebRenewal.Ratio, 1e-6);
  EXPECT_NEAR(15.3, tee.FlangeRenewal.ThicknessTerm, 1e-5);
  EXPECT_NEAR(150.0 / 34.0, tee.FlangeRenewal.SlendernessTerm, 1e-5);
  EXPECT_NEAR(15.3, tee.FlangeRenewal.Thickness, 1e-5);
  EXPECT_NEAR(15.3 / 16.0, tee.FlangeRenewal.Ratio, 1e-6);
  const StiffResult& flat = stiffener(2);
  EXPECT_NEAR(10.0, flat.WebRenewal.Thickness, 1e-5); // 10 x 0.8 against 200 / 20
  EXPECT_EQ(0.0f, flat.FlangeRenewal.Thickness);
}

TEST_F(RenewalMappingTest, GeneralRunAndPassedOverStiffeners)
{
  TrapScope traps;
  // A corrugation stiffener is passed over and keeps what it held.
  run.PanelResults[1].Stiffeners[2].Kind = 2;
  run.PanelResults[1].Stiffeners[2].WebRenewal.Thickness = 7.0f;
  const StiffResult corrugation = stiffener(2);
  renew(1);
  EXPECT_NEAR(9.6, stiffener(1).WebRenewal.Thickness, 1e-5); // its own 12 mm x 0.8
  EXPECT_EQ(0.625f, stiffener(1).ModulusRatio);    // no renewal ratio in a general run
  EXPECT_EQ(0.0f, stiffener(1).WebRenewal.Ratio);
  EXPECT_EQ(corrugation, stiffener(2));
}

TEST_F(RenewalMappingTest, TransverseSpansAndWebInACorrodedRun)
{
  TrapScope traps;
  PanelRecord& panel = section.Panels[1];
  TransStiffRecord& frame = SuiteList::append(panel.NTrans, panel.Trans);
  frame.Scant[1] = {3, 300.0f, 11.0f, 90.0f, 16.0f};
  frame.Mater = 3;
  run.PanelResults[1].Transverses.resize(3);
  KespRule::TransResult& t = run.PanelResults[1].Transverses[1];
  t.SpanCount = 1;
  t.Spans.resize(2);
  KespRule::TransSpanResult& span = t.Spans[1];
  span.Corrosion = 2.0f;
  span.NetModulusStart = 400.0f;
  span.NetModulusEnd = 350.0f;
  span.MaxModulus = 500.0f;
  span.ModulusPosition = 2;
  span.RequiredModulus = 300.0f;
  span.ModulusRatio = 0.5f;
  // A stiffening the criteria could not compute is left alone.
  run.PanelResults[1].Transverses[2].Skip = 1;
  run.Options.RunKind = 3;
  KespRule::CRuleShared::ComputeRenewalTransverses(section, SectionRecord{}, ship, run);
  // CNs 0.81, factor capped at 1; the ratio at the governing point 2, the
  // span's end.
  EXPECT_NEAR(300.0, span.RenewalModulus, 1e-3);
  EXPECT_NEAR(328.0 / 0.88, span.RenewalGrossModulus, 1e-3);
  EXPECT_NEAR(300.0 / 350.0, span.ModulusRatio, 1e-6);
  // Without a reference, the web renews by slenderness alone.
  EXPECT_EQ(0.0f, t.WebRenewal.ThicknessTerm);
  EXPECT_NEAR(300.0 / 56.0, t.WebRenewal.SlendernessTerm, 1e-5);
  EXPECT_NEAR(300.0 / 56.0, t.WebRenewal.Thickness, 1e-5);
  EXPECT_NEAR(300.0 / 56.0 / 11.0, t.WebRenewal.Ratio, 1e-6);
  KespRule::TransResult skipped;
  skipped.Skip = 1;
  EXPECT_EQ(run.PanelResults[1].Transverses[2], skipped);
}
