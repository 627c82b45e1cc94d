// The hull girder criteria of strakes and longitudinals and the admissible
// vertical shear forces: on a small section whose strakes, occurrences and
// unit shear flows are written by hand, then on the example's midship
// section with the shear flows of Hvr32.

#include "CHulGirdLocalCriteria.h"
#include "CIniDataforHvr.h"
#include "HullGirderFixtures.h"
#include "KernelFixtures.h"
#include "MHyperShared.h"
#include "TrapScope.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

namespace {
// Material 3 of the example is mild steel (k = 1), material 2 AH36 (k = 0.72).
constexpr std::int16_t girdMild = 3;
constexpr std::int16_t girdAH36 = 2;

// Panel 1: a side from (10, 0) to (10, 10), strakes ending at z 5 and 10,
// occurrences at z 0, 5 and 10, a stiffener at z 2.5 (occurrence 2).
// Panel 2: one node. Panel 3: a deck from (10, 10) to (0, 10), strakes
// ending at y 5 and 0, occurrences at y 10, 5 and 0.
class GirdTest : public KernelTest
{
protected:
  BsdRecord bsd = exampleBulkCarrier();
  SectionRecord section;
  KespRule::RuleRunResults run;

  void SetUp() override
  {
    KernelTest::SetUp();
    MHyperShared::ResetMainWindow();
    PanelRecord& side = addKernelPanel(section, {{10.0f, 0.0f}, {10.0f, 10.0f}});
    side.Bending = 100.0f;
    addStrake(side, 10.0f, 5.0f);
    addStrake(side, 10.0f, 10.0f);
    StiffGroupRecord& group = SuiteList::append(side.Nstigr, side.Groups);
    StiffenerRecord& st = SuiteList::append(group.Nstiff, group.Stiffeners);
    st.Mater = girdMild;
    st.Beff = -1;
    addKernelPanel(section, {{0.0f, 0.0f}});
    PanelRecord& deck = addKernelPanel(section, {{10.0f, 10.0f}, {0.0f, 10.0f}});
    deck.Bending = 100.0f;
    addStrake(deck, 5.0f, 10.0f);
    addStrake(deck, 0.0f, 10.0f);

    run.Occurrences.resize(4);
    run.PanelResults.resize(4);
    for (int z = 0; z <= 10; z += 5)
      addOccurrence(1, 10.0f, static_cast<float>(z));
    run.Occurrences[1].insert(run.Occurrences[1].begin() + 2, stiffenerOccurrence());
    for (int y = 10; y >= 0; y -= 5)
      addOccurrence(3, static_cast<float>(y), 10.0f);
    // Occurrences 1, 3 and 4 bound the side's strakes (2 is the stiffener).
    run.PanelResults[1].Strakes.resize(3);
    run.PanelResults[1].Strakes[1].FirstOccurrence = 1;
    run.PanelResults[1].Strakes[1].LastOccurrence = 3;
    run.PanelResults[1].Strakes[2].FirstOccurrence = 3;
    run.PanelResults[1].Strakes[2].LastOccurrence = 4;
    run.PanelResults[1].Stiffeners.resize(2);
    run.PanelResults[1].Stiffeners[1].Kind = 1;
    run.PanelResults[1].Stiffeners[1].Occur = 2;
    run.PanelResults[3].Strakes.resize(3);
    run.PanelResults[3].Strakes[1].FirstOccurrence = 1;
    run.PanelResults[3].Strakes[1].LastOccurrence = 2;
    run.PanelResults[3].Strakes[2].FirstOccurrence = 2;
    run.PanelResults[3].Strakes[2].LastOccurrence = 3;

    KespRule::GlobalResults& g = run.Global;
    g.GrossProperties.NeutralAxis = 5.0f;
    g.GrossProperties.InertiaY = 10.0f;
    g.GrossProperties.InertiaZ = 10.0f;
    g.Loads.Total = {0.0f, 10000.0f, -20000.0f};
    g.Loads.TotalShear = 1000.0f;
    g.Loads.WaveShearSection = {0.0f, 5000.0f, -6000.0f};
    g.Check.StressFibreZ = 20.0f;
    g.Check.StressMaterial = 3.0f;
    g.Check.StressOk = true;
    run.Options.RunKind = 1;
    // The yielding check with the design shear force: its shear flow ran.
    run.Options.RunFlags[3] = true;
    run.Options.UseDesignShear = true;
    run.Options.GrossShearDone = true;
    // The section's properties and the hull girder loads the stresses rest on.
    run.Options.RunFlags[1] = run.Options.RunFlags[2] = true;
    run.Options.GrossGeometryDone = run.Options.HullGirderLoadsDone = true;
  }
  void TearDown() override
  {
    MHyperShared::SetChangeHandler({});
    MHyperShared::ResetMainWindow();
    KernelTest::TearDown();
  }

  static void addStrake(PanelRecord& panel, float yEnd, float zEnd)
  {
    StrakeRecord& s = SuiteList::append(panel.NStrake, panel.Strakes);
    s.Material = girdMild;
    s.Yend = yEnd;
    s.Zend = zEnd;
  }
  void addOccurrence(int p, float y, float z)
  {
    OccurrenceList& list = run.Occurrences[static_cast<std::size_t>(p)];
    if (list.empty())
      list.resize(1);
    OccurrenceRecord o;
    o.Type = OccurNode;
    o.Y = y, o.Z = z;
    list.push_back(o);
  }
  static OccurrenceRecord stiffenerOccurrence()
  {
    OccurrenceRecord o;
    o.Type = OccurStiffener;
    o.I1 = 1, o.I2 = 1;
    o.Y = 10.0f, o.Z = 2.5f;
    return o;
  }
  // The unit shear flow u_Q of panel p's occurrence o, slot 1 (element
  // ending there) or 2 (starting there), gross.
  void setFlow(int p, int o, int slot, float value)
  {
    run.Occurrences[static_cast<std::size_t>(p)][static_cast<std::size_t>(o)].GrossShear.at(slot, 2) = value;
  }
  const KespRule::StrakeResult& strake(int p, int s) const
  {
    return run.PanelResults[static_cast<std::size_t>(p)].Strakes[static_cast<std::size_t>(s)];
  }
  void runStep()
  {
    TrapScope traps;
    KespRule::CHulGirdLocalCriteria::Run(bsd, section, run);
  }
};
} // namespace

TEST_F(GirdTest, StrakeCriteriaStressesAllowablesAndRatios)
{
  setFlow(1, 1, 2, 2.0f);
  setFlow(1, 3, 1, 4.0f);
  runStep();
  const auto& c = strake(1, 1).HullGirderCriteria;
  // 1: z 0 and 5 about N 5: distance 5, the sagging moment's magnitude.
  EXPECT_NEAR(c[1].Stress, 5.0 * 20000.0 / 10.0 * 0.001, 1e-5);
  EXPECT_NEAR(c[1].Allowable, 175.0, 1e-4);
  EXPECT_NEAR(c[1].Ratio, 10.0 / 175.0, 1e-6);
  // 3: the larger unit flow at the strake's ends times Q_T.
  EXPECT_NEAR(c[3].Stress, 4.0 * 1000.0 * 0.001, 1e-5);
  EXPECT_NEAR(c[3].Allowable, 110.0, 1e-4);
  EXPECT_NEAR(c[3].Ratio, 4.0 / 110.0, 1e-6);
  // Without the torsion option 2 and 4 have no stress and ratio 0.
  EXPECT_EQ(c[2].Stress, 0.0f);
  EXPECT_EQ(c[2].Ratio, 0.0f);
  EXPECT_NEAR(c[2].Allowable, 175.0, 1e-4);
  EXPECT_EQ(c[4].Stress, 0.0f);
  EXPECT_EQ(c[4].Ratio, 0.0f);
  EXPECT_NEAR(c[4].Allowable, 110.0, 1e-4);
  // The deck at z 10: distance 5 at both ends.
  EXPECT_NEAR(strake(3, 2).HullGirderCriteria[1].Stress, 10.0, 1e-5);
}

TEST_F(GirdTest, CorrodedRunRaisesTheAllowables)
{
  struct Case
  {
    std::int32_t runKind;
    std::int16_t material;
    double k, fc;
  };
  const Case cases[] = {{1, girdMild, 1.0, 1.0}, {2, girdMild, 1.0, 0.9}, {3, girdMild, 1.0, 0.9}, {2, girdAH36, 0.72, 0.9}};
  for (const Case& k : cases) {
    run.Options.RunKind = k.runKind;
    section.Panels[1].Strakes[1].Material = k.material;
    section.Panels[1].Groups[1].Stiffeners[1].Mater = k.material;
    runStep();
    const auto& c = strake(1, 1).HullGirderCriteria;
    EXPECT_NEAR(c[1].Allowable, 175.0 / k.k / k.fc, 1e-3) << k.runKind;
    EXPECT_NEAR(c[2].Allowable, 175.0 / k.k / k.fc, 1e-3) << k.runKind;
    EXPECT_NEAR(c[3].Allowable, 110.0 / k.k / k.fc, 1e-3) << k.runKind;
    EXPECT_NEAR(run.PanelResults[1].Stiffeners[1].HullGirderCriteria[1].Allowable, 175.0 / k.k / k.fc, 1e-3) << k.runKind;
  }
  // 175 / k becomes 194.4 / k.
  run.Options.RunKind = 2;
  section.Panels[1].Strakes[1].Material = girdMild;
  runStep();
  EXPECT_NEAR(strake(1, 1).HullGirderCriteria[1].Allowable, 194.444, 1e-3);
}

TEST_F(GirdTest, PanelOfOneNodeIsSkippedAndEachPanelAnnounced)
{
  run.PanelResults[2].Strakes.resize(2);
  run.PanelResults[2].Strakes[1].HullGirderCriteria[1].Stress = 7.0f;
  std::vector<std::string> status;
  MHyperShared::SetChangeHandler([&] {
    if (status.empty() || status.back() != MHyperShared::mainWindow().Status)
      status.push_back(MHyperShared::mainWindow().Status);
  });
  runStep();
  EXPECT_EQ(run.PanelResults[2].Strakes[1].HullGirderCriteria[1].Stress, 7.0f);
  const std::vector<std::string> expected = {"Hull Girder Criteria Strake panel 1...", "Hull Girder Criteria Strake panel 3...",
                                             "Hull Stiff Criteria Longi panel 1...", "Hull Stiff Criteria Longi panel 3..."};
  EXPECT_EQ(status, expected);
}

TEST_F(GirdTest, AdmissibleShearForcesOfTheSection)
{
  // Side: strake 1 q_max 2 (start of 1: 2, end of 3: 1) → 1000 · 110 / 2;
  // strake 2 q_max 1 → 110000; the panel takes the smaller.
  setFlow(1, 1, 2, -2.0f);
  setFlow(1, 3, 1, 1.0f);
  setFlow(1, 3, 2, 1.0f);
  setFlow(1, 4, 1, 0.5f);
  // Deck: strake 1 would admit less (q 4), but strake 2 has no shear flow:
  // the panel's value is 0 and does not lower the section's.
  setFlow(3, 1, 2, 4.0f);
  runStep();
  const OneBased<float, 3>& q = run.Global.Loads.AdmissibleShear;
  EXPECT_NEAR(q[1], 55000.0, 0.1);
  EXPECT_NEAR(q[2], 50000.0, 0.1); // |55000 - 5000|
  EXPECT_NEAR(q[3], 49000.0, 0.1); // |55000 - |-6000||

  // With the deck's second strake flowing too, the deck governs.
  setFlow(3, 2, 2, 0.5f);
  setFlow(3, 3, 1, 0.5f);
  runStep();
  EXPECT_NEAR(q[1], 27500.0, 0.1);

  // Half bending efficiency doubles what the side admits.
  section.Panels[3].Bending = 0.0f; // no normal stress: no admissible force
  section.Panels[1].Bending = 50.0f;
  runStep();
  EXPECT_NEAR(q[1], 110000.0, 0.1);
}

TEST_F(GirdTest, NoShearFlowGivesNoAdmissibleForce)
{
  runStep();
  const OneBased<float, 3>& q = run.Global.Loads.AdmissibleShear;
  EXPECT_EQ(q[1], 0.0f);
  EXPECT_EQ(q[2], 5000.0f);
  EXPECT_EQ(q[3], 6000.0f);
  EXPECT_TRUE(run.Options.AdmissibleShearDone);
  EXPECT_EQ(KespRule::CHulGirdLocalCriteria::AdmissibleShearNotComputed(run), "");
}

// The design shear force option off (the run dialog's default): no shear
// flow, so no admissible force. The wave shear forces are not stored as
// still water values, and what was not computed says why.
TEST_F(GirdTest, WithoutTheShearFlowTheAdmissibleForcesAreNotComputed)
{
  setFlow(1, 1, 2, -2.0f); // left from an earlier computation: not read
  run.Options.UseDesignShear = false;
  run.Options.GrossShearDone = false;
  runStep();
  EXPECT_EQ(run.Global.Loads.AdmissibleShear, (OneBased<float, 3>{}));
  EXPECT_FALSE(run.Options.AdmissibleShearDone);
  EXPECT_EQ(KespRule::CHulGirdLocalCriteria::AdmissibleShearNotComputed(run),
            "the design still water shear force was not taken into account, so no shear flow was computed");
  // The criteria themselves are still checked.
  EXPECT_NEAR(run.PanelResults[3].Strakes[2].HullGirderCriteria[1].Stress, 10.0, 1e-5);
  // The shear flow chosen on its own gives the forces; what neither step
  // nor the stresses give is said.
  run.Options.RunFlags[9] = true;
  EXPECT_EQ(KespRule::CHulGirdLocalCriteria::AdmissibleShearNotComputed(run), "the shear flow could not be computed");
  run.Options.RunFlags[3] = run.Options.RunFlags[9] = false;
  EXPECT_EQ(KespRule::CHulGirdLocalCriteria::AdmissibleShearNotComputed(run), "neither the yielding check nor the shear flow was chosen");
  run.Options.RunFlags[9] = true;
  run.Options.HullGirderLoadsDone = false;
  EXPECT_EQ(KespRule::CHulGirdLocalCriteria::AdmissibleShearNotComputed(run),
            "no hull girder stress: the hull girder loads were not computed in this run");
}

// A shear flow without the hull girder loads has no stress to weigh it
// with: every strake would admit 0 kN, which is not a result.
TEST_F(GirdTest, WithoutTheHullGirderLoadsTheAdmissibleForcesAreNotComputed)
{
  setFlow(1, 1, 2, -2.0f);
  run.Options.HullGirderLoadsDone = false;
  runStep();
  EXPECT_FALSE(run.Options.AdmissibleShearDone);
  EXPECT_EQ(run.Global.Loads.AdmissibleShear, (OneBased<float, 3>{}));
}

// The forces alone, as a shear flow chosen without the yielding check
// derives them: the same as the yielding check's, and no criterion kept.
TEST_F(GirdTest, AdmissibleForcesWithoutTheCriteria)
{
  setFlow(1, 1, 2, -2.0f);
  setFlow(1, 3, 1, 1.0f);
  setFlow(1, 3, 2, 1.0f);
  setFlow(1, 4, 1, 0.5f);
  runStep();
  const OneBased<float, 3> withCriteria = run.Global.Loads.AdmissibleShear;
  ASSERT_NEAR(withCriteria[1], 55000.0, 0.1);
  for (auto& set : run.PanelResults)
    for (auto& strake : set.Strakes)
      strake.HullGirderCriteria = {};
  run.Global.Loads.AdmissibleShear = {};
  run.Options.AdmissibleShearDone = false;
  run.Options.RunFlags[3] = false;
  run.Options.RunFlags[9] = true;
  KespRule::CHulGirdLocalCriteria::AdmissibleShearForces(bsd, section, run);
  EXPECT_TRUE(run.Options.AdmissibleShearDone);
  EXPECT_EQ(run.Global.Loads.AdmissibleShear, withCriteria);
  for (const auto& set : run.PanelResults)
    for (const auto& strake : set.Strakes)
      EXPECT_EQ(strake.HullGirderCriteria, (OneBased<KespRule::CriterionValues, 4>{}));
}

TEST_F(GirdTest, StiffenerCriteria)
{
  run.PanelResults[1].Stiffeners.resize(3);
  run.PanelResults[1].Stiffeners[2].Kind = 2; // a corrugation stiffener
  run.PanelResults[1].Stiffeners[2].Occur = 2;
  run.PanelResults[1].Stiffeners[2].HullGirderCriteria[1].Stress = 7.0f;
  section.Panels[1].Bending = 50.0f;
  runStep();
  const auto& s = run.PanelResults[1].Stiffeners;
  // z 2.5: distance 2.5 with the sagging moment, the panel's efficiency.
  EXPECT_NEAR(s[1].HullGirderCriteria[1].Stress, 0.5 * 2.5 * 20000.0 / 10.0 * 0.001, 1e-5);
  EXPECT_NEAR(s[1].HullGirderCriteria[1].Allowable, 175.0, 1e-4);
  EXPECT_EQ(s[1].HullGirderCriteria[2].Stress, 0.0f);
  EXPECT_NEAR(s[1].HullGirderCriteria[2].Allowable, 175.0, 1e-4);
  EXPECT_EQ(s[2].HullGirderCriteria[1].Stress, 7.0f);
  // Its own efficiency when it has one.
  section.Panels[1].Groups[1].Stiffeners[1].Beff = 100;
  runStep();
  EXPECT_NEAR(s[1].HullGirderCriteria[1].Stress, 2.5 * 20000.0 / 10.0 * 0.001, 1e-5);
}

TEST_F(GirdTest, CriterionOneAcceptsAnOverstressAboveTheCheckedFibre)
{
  struct Case
  {
    const char* what;
    int criterion;
    float stress;
    float fibreZ;
    bool ok;
    float referenceMaterial;
    std::int16_t material;
    float ratio;
  };
  // The element's highest end is at z 5.
  const Case cases[] = {
      {"accepted", 1, 350.0f, 4.0f, true, 3.0f, girdMild, 1.0f},
      {"stronger material accepted", 1, 350.0f, 4.0f, true, 1.0f, girdAH36, 1.0f},
      {"reference material rounded", 1, 350.0f, 4.0f, true, 2.6f, 1, 1.0f}, // 3, not 2
      {"below the fibre", 1, 350.0f, 6.0f, true, 3.0f, girdMild, 2.0f},
      {"at the fibre", 1, 350.0f, 5.0f, true, 3.0f, girdMild, 2.0f},
      {"bending check failed", 1, 350.0f, 4.0f, false, 3.0f, girdMild, 2.0f},
      {"weaker material", 1, 350.0f, 4.0f, true, 2.0f, girdMild, 2.0f},
      {"not over", 1, 140.0f, 4.0f, true, 3.0f, girdMild, 0.8f},
      {"criterion 2 never", 2, 350.0f, 4.0f, true, 3.0f, girdMild, 2.0f},
  };
  for (const Case& k : cases) {
    run.Global.Check.StressFibreZ = k.fibreZ;
    run.Global.Check.StressOk = k.ok;
    run.Global.Check.StressMaterial = k.referenceMaterial;
    KespRule::EppCalcContext context;
    context.Material = k.material;
    context.Z1 = 0.0f;
    context.Z2 = 5.0f;
    KespRule::CriterionValues v{k.stress, 175.0f, 0.0f};
    KespRule::CHulGirdLocalCriteria::Ratio(k.criterion, bsd, run.Global, context, v);
    EXPECT_NEAR(v.Ratio, k.ratio, 1e-6) << k.what;
  }
}

// --- The example's midship section ------------------------------------------------

namespace {
// The occurrence of a panel at abscissa s: the last of those there when
// `last`, else the first; 0 when none.
std::int16_t girdOccurrenceAt(const OccurrenceList& list, float s, bool last)
{
  std::int16_t found = 0;
  for (std::size_t o = 1; o < list.size(); ++o)
    if (std::fabs(list[o].S - s) <= 0.001f) {
      found = static_cast<std::int16_t>(o);
      if (!last)
        break;
    }
  return found;
}
} // namespace

TEST_F(GirdTest, ExampleMidshipSectionCriteriaAndAdmissibleShearForce)
{
  ExampleMidship example(bsd);
  ASSERT_GT(example.section.NPanels, 0);
  ASSERT_TRUE(example.done);
  section = example.section;
  run = {};
  run.Occurrences = example.lists;
  run.Options.RunKind = 1;
  run.Options.GrossShearDone = true; // the unit shear flows below
  run.Options.GrossGeometryDone = run.Options.HullGirderLoadsDone = true;
  run.Global = example.global;
  KespRule::GlobalResults& g = run.Global;
  {
    TrapScope traps;
    ASSERT_TRUE(CIniDataforHvr::ComputeUnitShear(false, bsd, section, run.Occurrences, example.bulbs));
  }
  // What the hull girder check leaves: the deck's fibre and material.
  g.Check.StressFibreZ = g.GrossProperties.DeckHeight;
  g.Check.StressMaterial = section.Main.Mat[2];
  g.Check.StressOk = true;

  // The result records as the plate-panel step leaves them: each strake
  // from the occurrence at its start to the one at its end, each
  // longitudinal at its occurrence.
  run.PanelResults.resize(static_cast<std::size_t>(section.NPanels) + 1);
  for (int p = 1; p <= section.NPanels; ++p) {
    const PanelRecord& panel = section.Panels[static_cast<std::size_t>(p)];
    const OccurrenceList& list = run.Occurrences[static_cast<std::size_t>(p)];
    KespRule::PanelResultSet& set = run.PanelResults[static_cast<std::size_t>(p)];
    set.Strakes.resize(static_cast<std::size_t>(panel.NStrake) + 1);
    float start = 0.0f;
    for (int s = 1; s <= panel.NStrake; ++s) {
      const float end = panel.Strakes[static_cast<std::size_t>(s)].Send;
      set.Strakes[static_cast<std::size_t>(s)].FirstOccurrence = girdOccurrenceAt(list, start, true);
      set.Strakes[static_cast<std::size_t>(s)].LastOccurrence = girdOccurrenceAt(list, end, false);
      start = end;
    }
    set.Stiffeners.resize(1);
    for (std::size_t o = 1; o < list.size(); ++o)
      if (list[o].Type == OccurStiffener) {
        KespRule::StiffResult& r = set.Stiffeners.emplace_back();
        r.Kind = 1;
        r.Occur = static_cast<std::int16_t>(o);
      }
  }
  runStep();

  const OneBased<float, 3>& q = g.Loads.AdmissibleShear;
  double largestRatio = 0.0, largestStress = 0.0;
  int stiffeners = 0;
  for (int p = 1; p <= section.NPanels; ++p) {
    for (std::size_t s = 1; s < run.PanelResults[static_cast<std::size_t>(p)].Strakes.size(); ++s) {
      const auto& c = run.PanelResults[static_cast<std::size_t>(p)].Strakes[s].HullGirderCriteria;
      largestRatio = std::max({largestRatio, double(c[1].Ratio), double(c[3].Ratio)});
      largestStress = std::max(largestStress, double(c[1].Stress));
    }
    for (std::size_t i = 1; i < run.PanelResults[static_cast<std::size_t>(p)].Stiffeners.size(); ++i) {
      const auto& c = run.PanelResults[static_cast<std::size_t>(p)].Stiffeners[i].HullGirderCriteria;
      EXPECT_GT(c[1].Allowable, 0.0f);
      largestRatio = std::max(largestRatio, double(c[1].Ratio));
      ++stiffeners;
    }
  }
  std::printf("admissible shear forces %.1f / %.1f / %.1f kN (rules application's total 80746.5); largest normal stress %.2f N/mm2, "
              "largest ratio %.4f over %d longitudinals\n",
              q[1], q[2], q[3], largestStress, largestRatio, stiffeners);
  EXPECT_GT(stiffeners, 50);
  // The highest normal stress is at the section's highest point (the
  // hatch coaming's top, 21.6 m), the larger total moment acting there.
  float highest = 0.0f;
  for (int p = 1; p <= section.NPanels; ++p)
    for (int n = 1; n <= section.Panels[static_cast<std::size_t>(p)].Nnode; ++n)
      highest = std::max(highest, section.Panels[static_cast<std::size_t>(p)].Nodes[static_cast<std::size_t>(n)].z);
  EXPECT_NEAR(highest, 21.6f, 1e-4);
  const double topStress = std::max(std::fabs(g.Loads.Total[1]), std::fabs(g.Loads.Total[2])) *
                           (highest - g.GrossProperties.NeutralAxis) / g.GrossProperties.InertiaY * 0.001;
  EXPECT_NEAR(largestStress, topStress, 1e-4 * topStress);
  EXPECT_LT(largestRatio, 1.0);
  // The admissible total shear force is within 5 % of the rules
  // application's 80746 kN: the same section's unit shear flows, a plainer
  // allowable (110 / k) and the bending efficiency.
  EXPECT_NEAR(q[1], 80746.4892718, 0.05 * 80746.4892718);
  EXPECT_NEAR(q[2], std::fabs(q[1] - g.Loads.WaveShearSection[1]), 0.1);
  EXPECT_NEAR(q[3], std::fabs(q[1] - std::fabs(g.Loads.WaveShearSection[2])), 0.1);
}
