// Renewal thicknesses and moduli on a one-panel section of the example ship
// (rule length 217 m, ship type 7, material 3 of 235 N/mm2).

#include "CRuleShared.h"
#include "KernelFixtures.h"
#include "RuleResultRecord.h"
#include "TrapScope.h"

namespace {
// The flange sizes default to 0, so a flat bar is described by its web alone.
ScantlingRecord renewalScantling(std::int32_t type, float hweb, float tweb, float hflan = 0.0f, float tflan = 0.0f)
{
  return {type, hweb, tweb, hflan, tflan};
}

class RuleRenewal : public KernelTest
{
protected:
  void SetUp() override
  {
    // The base fixture is set up first; the section and the results below are then built to match
    // each other, index for index.
    KernelTest::SetUp();
    SuiteList::resize(section.NPanels, section.Panels, 1);
    // Records count from 1 and slot 0 stays unused, hence a size of 2 for one panel and of 3 for
    // two stiffeners.
    PanelRecord& panel = section.Panels[1];
    SuiteList::append(panel.NStrake, panel.Strakes).Th = 15.0f;
    StiffGroupRecord& group = SuiteList::append(panel.Nstigr, panel.Groups);
    StiffenerRecord& tee = SuiteList::append(group.Nstiff, group.Stiffeners);
    tee.Scant = renewalScantling(4, 400.0f, 12.0f, 150.0f, 16.0f);
    tee.Mater = 3;
    StiffenerRecord& flat = SuiteList::append(group.Nstiff, group.Stiffeners);
    flat.Scant = renewalScantling(1, 200.0f, 10.0f);
    flat.Mater = 3;
    TransStiffRecord& frame = SuiteList::append(panel.NTrans, panel.Trans);
    frame.Scant[1] = renewalScantling(3, 300.0f, 11.0f, 90.0f, 16.0f);
    frame.Mater = 3;

    // The reference is a copy in which just the tee and the frame are thicker: tee web 13 against
    // 12 mm, frame web 12 against 11 mm, both flanges 18 against 16 mm. A renewal thickness
    // therefore shows which of the two sections it was taken from.
    reference = section;
    reference.Panels[1].Groups[1].Stiffeners[1].Scant = renewalScantling(4, 400.0f, 13.0f, 150.0f, 18.0f);
    reference.Panels[1].Trans[1].Scant[1] = renewalScantling(3, 300.0f, 12.0f, 90.0f, 18.0f);

    results.Shear.resize(2);
    results.Shear[1].Elements.resize(4);
    results.Shear[1].Elements[1].PanelType = 2;
    // Shear elements 2 and 3 lead to stiffeners 1 and 2 of group 1. The stiffener results below
    // name these elements, so the numbers passed to stiffenerResult must follow the order used
    // here.
    results.Shear[1].Elements[2] = occurrence(1, 1);
    results.Shear[1].Elements[3] = occurrence(1, 2);
    results.Panels.resize(2);
    PanelResults& p = results.Panels[1];
    p.Strakes.resize(2);
    p.Strakes[1].Governing = 1;
    p.Strakes[1].Tc = 1.0f;
    // Slot 0 is unused. The third required thickness is 0 to show that such an entry yields
    // neither a renewal thickness nor a ratio.
    p.Strakes[1].Required = {0.0f, 10.0f, 20.0f, 0.0f, 4.0f};
    p.Stiffeners.resize(3);
    p.Stiffeners[1] = stiffenerResult(2);
    p.Stiffeners[2] = stiffenerResult(3);
    p.Transverse.resize(2);
    TransverseResult& t = p.Transverse[1];
    t.Spans.resize(3);
    t.NSpans = 2;
    t.Spans[1].RequiredModulus = 300.0f;
    t.Spans[1].Tc = 2.0f;
    // The three points differ so that the ratio reveals which one was used: governing point 2
    // selects 350.
    t.Spans[1].ActualModulus = {0.0f, 400.0f, 350.0f, 500.0f};
    t.Spans[1].GoverningPoint = 2;
    // Span 2 is copied after span 1 is complete and differs from it just in having no governing
    // point.
    t.Spans[2] = t.Spans[1];
    t.Spans[2].GoverningPoint = 0;
  }

  static ShearElement occurrence(std::int16_t group, std::int16_t stiffener)
  {
    ShearElement e;
    e.Kind = 5;
    e.Group = group;
    e.Stiffener = stiffener;
    e.PanelType = 2;
    return e;
  }

  static StiffenerResult stiffenerResult(std::int16_t element)
  {
    StiffenerResult r;
    r.Kind = 1;
    r.Element = element;
    r.RequiredModulus = 500.0f;
    r.Tc = 2.0f;
    r.ActualModulus = 800.0f;
    return r;
  }

  // Both calculations write into the same results, so a test must change the section or the
  // results before calling this. A second call works on the records the first one filled.
  void run(std::int32_t runKind, bool withReference)
  {
    results.RunKind = runKind;
    results.Reference = withReference ? SuiteTrue : SuiteFalse;
    CRuleShared::ComputeRenewalLongitudinals(section, reference, ship, results);
    CRuleShared::ComputeRenewalTransverses(section, reference, ship, results);
  }

  BsdRecord ship = exampleBulkCarrier();
  SectionRecord section, reference;
  RuleRunResults results;
};
} // namespace

TEST_F(RuleRenewal, StrakeRenewalInTheGeneralRun)
{
  TrapScope traps;
  run(1, false);
  const StrakeRenewalValues& r = results.Panels[1].Strakes[1].Renewal;
  // CNp 0.8: 0.8 x 1.1 x 10, 0.8 x 1.05 x 20, nothing, and 0.8 x 1.25 capped at 1.
  EXPECT_NEAR(8.8f, r.R[1], 1e-5);
  EXPECT_NEAR(16.8f, r.R[2], 1e-5);
  EXPECT_EQ(0.0f, r.R[3]);
  EXPECT_NEAR(4.0f, r.R[4], 1e-5);
  // The renewal thickness is the largest of the four values, and the gross one adds the strake's
  // corrosion addition: 16.8 + 1.0 = 17.8.
  EXPECT_NEAR(16.8f, r.Thickness, 1e-5);
  EXPECT_NEAR(17.8f, r.Gross, 1e-5);
  EXPECT_EQ(0.0f, r.Ratio); // no ratio in the general run
  EXPECT_EQ((OneBased<float, 4>{}), r.Ratios);
}

TEST_F(RuleRenewal, StrakeRenewalInACorrodedRun)
{
  TrapScope traps;
  run(3, false);
  const StrakeRenewalValues& r = results.Panels[1].Strakes[1].Renewal;
  // CNp 0.85.
  EXPECT_NEAR(9.35f, r.R[1], 1e-5);
  EXPECT_NEAR(17.85f, r.R[2], 1e-5);
  // 0.85 x 1.25 = 1.0625 is capped at 1, so the full 4 mm remains required.
  EXPECT_NEAR(4.0f, r.R[4], 1e-5);
  EXPECT_NEAR(18.85f, r.Gross, 1e-5);
  // The ratio divides by the strake's own 15 mm: 17.85 / 15 = 1.19, a value above 1, so the ratio
  // itself is not capped.
  EXPECT_NEAR(17.85 / 15.0, r.Ratio, 1e-6);
  EXPECT_NEAR(9.35 / 15.0, r.Ratios[1], 1e-6);
  EXPECT_NEAR(4.0 / 15.0, r.Ratios[4], 1e-6);
  EXPECT_EQ(0.0f, r.Ratios[3]);
}

TEST_F(RuleRenewal, AStrakeWithoutRequiredThicknessOrThickness)
{
  TrapScope traps;
  StrakeResult& result = results.Panels[1].Strakes[1];
  result.Required = {};
  section.Panels[1].Strakes[1].Th = 0.0f;
  run(2, false);
  EXPECT_EQ((OneBased<float, 4>{}), result.Renewal.R);
  EXPECT_EQ(0.0f, result.Renewal.Thickness);
  EXPECT_EQ(1.0f, result.Renewal.Gross); // the corrosion addition
  // With no thickness to divide by, the ratio is set to this huge value instead of dividing by
  // zero under the trap scope.
  EXPECT_EQ(1.0E+38f, result.Renewal.Ratio);
}

TEST_F(RuleRenewal, LongitudinalStiffenerInACorrodedRunWithItsReference)
{
  TrapScope traps;
  run(2, true);
  const StiffenerResult& tee = results.Panels[1].Stiffeners[1];
  // CNs 0.81; a 0.06, b 14: factor (28 / 500 + 1) / 0.88 = 1.2.
  EXPECT_NEAR(486.0, tee.Renewal.Modulus, 1e-3);
  EXPECT_NEAR(514.0 / 0.88, tee.Renewal.Gross, 1e-3);
  EXPECT_NEAR(486.0 / 800.0, tee.Renewal.Ratio, 1e-6);
  // Web: the reference's 13 mm x (1 - 0.2) against 400 / 56; flange: 18 x
  // (1 - 0.15) against 150 / 34.
  EXPECT_NEAR(10.4, tee.Web.ThicknessTerm, 1e-5);
  EXPECT_NEAR(400.0 / 56.0, tee.Web.SlendernessTerm, 1e-5);
  EXPECT_NEAR(10.4, tee.Web.Thickness, 1e-5);
  EXPECT_NEAR(10.4 / 12.0, tee.Web.Ratio, 1e-6);
  EXPECT_NEAR(15.3, tee.Flange.ThicknessTerm, 1e-5);
  EXPECT_NEAR(150.0 / 34.0, tee.Flange.SlendernessTerm, 1e-5);
  EXPECT_NEAR(15.3, tee.Flange.Thickness, 1e-5);
  EXPECT_NEAR(15.3 / 16.0, tee.Flange.Ratio, 1e-6);

  // A flat bar has no flange values.
  const StiffenerResult& flat = results.Panels[1].Stiffeners[2];
  // Here slenderness decides: 200 / 20 = 10 mm exceeds 10 x 0.8 = 8 mm.
  EXPECT_NEAR(200.0 / 20.0, flat.Web.Thickness, 1e-5); // 10 x 0.8 against 200 / 20
  EXPECT_EQ(PartRenewal{}, flat.Flange);
}

TEST_F(RuleRenewal, WithoutItsReferenceACorrodedStiffenerRenewsBySlendernessAlone)
{
  TrapScope traps;
  // The web is thin but not zero, so the test also shows that the guard on the ratio acts on a
  // small thickness and not just on exactly 0.
  section.Panels[1].Groups[1].Stiffeners[1].Scant.tweb = 0.0005f;
  run(2, false);
  const StiffenerResult& tee = results.Panels[1].Stiffeners[1];
  EXPECT_EQ(0.0f, tee.Web.ThicknessTerm);
  EXPECT_NEAR(400.0 / 56.0, tee.Web.Thickness, 1e-5);
  EXPECT_EQ(1.0E+38f, tee.Web.Ratio); // no web left to compare with
  EXPECT_NEAR(150.0 / 34.0, tee.Flange.Thickness, 1e-5);
  EXPECT_NEAR(150.0 / 34.0 / 16.0, tee.Flange.Ratio, 1e-6);
}

TEST_F(RuleRenewal, LongitudinalStiffenerInTheGeneralRunHasNoRatios)
{
  TrapScope traps;
  run(1, false);
  const StiffenerResult& tee = results.Panels[1].Stiffeners[1];
  // Without a reference the general run still has a thickness term, taken from the section itself;
  // a corrodied run in the same situation has none.
  EXPECT_NEAR(9.6, tee.Web.Thickness, 1e-5); // its own 12 mm x 0.8
  EXPECT_NEAR(16.0 * 0.85, tee.Flange.Thickness, 1e-5);
  EXPECT_EQ(0.0f, tee.Renewal.Ratio);
  EXPECT_EQ(0.0f, tee.Web.Ratio);
  EXPECT_EQ(0.0f, tee.Flange.Ratio);
}

TEST_F(RuleRenewal, CorrugationsAndOtherProfilesKeepTheirResults)
{
  TrapScope traps;
  results.Panels[1].Stiffeners[1].Kind = 2; // corrugated
  section.Panels[1].Groups[1].Stiffeners[2].Scant.Type = 5;
  section.Panels[1].Trans[1].Scant[1].Type = 6;
  // The copy is taken after the kind is changed, so a difference in the comparisons below can come
  // from the run alone.
  const PanelResults before = results.Panels[1];
  run(2, true);
  EXPECT_EQ(before.Stiffeners, results.Panels[1].Stiffeners);
  EXPECT_EQ(before.Transverse, results.Panels[1].Transverse);
}

TEST_F(RuleRenewal, TransverseStiffeningSpans)
{
  TrapScope traps;
  run(3, false);
  const TransverseResult& t = results.Panels[1].Transverse[1];
  // CNs 0.81 and factor (28 / 300 + 1) / 0.88: capped at 1.
  EXPECT_NEAR(300.0, t.Spans[1].Renewal.Modulus, 1e-3);
  EXPECT_NEAR(328.0 / 0.88, t.Spans[1].Renewal.Gross, 1e-3);
  EXPECT_NEAR(300.0 / 350.0, t.Spans[1].Renewal.Ratio, 1e-6); // at the governing point
  EXPECT_NEAR(300.0, t.Spans[2].Renewal.Modulus, 1e-3);
  EXPECT_EQ(0.0f, t.Spans[2].Renewal.Ratio); // no governing point
  EXPECT_NEAR(300.0 / 56.0, t.Web.Thickness, 1e-5);
  EXPECT_NEAR(300.0 / 56.0 / 11.0, t.Web.Ratio, 1e-6);
  // This profile's flange is divided by 17, where the tee's was divided by 34: 90 / 17 = 5.29 mm.
  EXPECT_NEAR(90.0 / 17.0, t.Flange.Thickness, 1e-5);
  EXPECT_NEAR(90.0 / 17.0 / 16.0, t.Flange.Ratio, 1e-6);

  // The reference t stays in use across the second run, which updates the same record. The
  // thickness terms 10.2 and 16.02 now exceed the slenderness terms 5.36 and 5.29.
  run(3, true); // with its reference: 12 x 0.85 and 18 x 0.89
  EXPECT_NEAR(10.2, t.Web.Thickness, 1e-5);
  EXPECT_NEAR(16.02, t.Flange.Thickness, 1e-5);
}

TEST_F(RuleRenewal, MilitaryShipsGetNoRenewal)
{
  TrapScope traps;
  setMilitary(true);
  run(2, true);
  const StrakeRenewalValues& r = results.Panels[1].Strakes[1].Renewal;
  EXPECT_EQ(0.0f, r.Thickness); // every coefficient is 0
  EXPECT_EQ(0.0f, results.Panels[1].Stiffeners[1].Renewal.Modulus);
  EXPECT_FALSE(myBoxes.messages.empty());
  // The strake coefficient's message comes first, ahead of any message from the stiffeners.
  EXPECT_EQ("CNp cannot be calculated for military ships", myBoxes.messages[0].text);
}
