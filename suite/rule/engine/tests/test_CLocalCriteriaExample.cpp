// The local criteria on item 1 of the example: a complete run of the
// hull girder steps, then the step itself, compared with what the rules
// application finds for the same members.

#include "CBuckAll.h"
#include "CLocalCriteria.h"
#include "CManagerGeneral.h"
#include "CPressure.h"
#include "FIBulbData.h"
#include "RunFixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace {
// Runs the rule steps on a stored example ship and then calls the local criteria directly, so that
// a test can change the net thicknesses, a stiffener or the options between the two. The manager's
// run leaves nets, occurrences, pressures and stresses in the shared globals; the criteria read
// them there and write their results into the panel results. Tests then find a plate or stiffener
// by its coordinates and compare it with known values or with the formulas called separately.
// Trace files go to a folder of the test's own.
class LocalExample : public RuleRunTest
{
protected:
  BulbTable lcBulbs;

  void SetUp() override
  {
    RuleRunTest::SetUp();
    // The process number keeps test programs running at the same time out of each other's trace
    // files.
    folder = std::filesystem::temp_directory_path() / ("localcrit_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
  }
  void TearDown() override
  {
    std::error_code ec;
    // The form with an error code does not throw, so a file that cannot be removed does not end
    // the test before the base class has cleaned up.
    std::filesystem::remove_all(folder, ec);
    RuleRunTest::TearDown();
  }

  void runItem(int item)
  {
    load(item);
    // The path string has no separator at its end, so one is added here. It must be set before the
    // run, because the trace files are written into this folder.
    globals.TempFolder = folder.string() + "/";
    choose({1, 2, 3, 5});
    KespRule::CManagerGeneral::Run(globals);
    FIBulbData::LoadBulbData(lcBulbs, globals.Bsd, globals.DataFolder);
    // The highest points depend on the motions and accelerations that the manager's run has just
    // computed, and the criteria that follow use the compartments' pressures. The order of run,
    // bulb table, highest points and criteria is therefore fixed.
    KespRule::CPressure::CompartmentHighestPoints(globals.Bsd, globals.Section, globals.Run.Global.Motions,
                                                  globals.Run.Global.Accelerations);
    KespRule::CLocalCriteria::Run(globals.Bsd, globals.Section, globals.Run, lcBulbs);
  }

  std::filesystem::path folder;
};

// The strake of panel p whose end points lie at (y1, z1) and (y2, z2).
int lcStrakeAt(const SectionRecord& section, int p, float y1, float y2, float z)
{
  const PanelRecord& panel = section.Panels[static_cast<std::size_t>(p)];
  for (int k = 1; k <= panel.NStrake; ++k) {
    // A strake stores only its end point. Its start is the end of the one before it, or the
    // panel's first node for the first strake. Both ends must lie at height z and in the panel's
    // own direction, within 1 cm; a result of 0 means not found, since strakes count from 1.
    const float ya = k == 1 ? panel.Nodes[1].y : panel.Strakes[static_cast<std::size_t>(k - 1)].Yend;
    const float za = k == 1 ? panel.Nodes[1].z : panel.Strakes[static_cast<std::size_t>(k - 1)].Zend;
    const StrakeRecord& s = panel.Strakes[static_cast<std::size_t>(k)];
    if (std::fabs(ya - y1) < 0.01f && std::fabs(s.Yend - y2) < 0.01f && std::fabs(za - z) < 0.01f && std::fabs(s.Zend - z) < 0.01f)
      return k;
  }
  return 0;
}

// The stiffener result at (y, z), and its panel.
const KespRule::StiffResult* lcStiffenerAt(const KespRule::RuleRunResults& run, int panels, float y, float z)
{
  for (int p = 1; p <= panels; ++p) {
    const auto& set = run.PanelResults[static_cast<std::size_t>(p)];
    for (std::size_t k = 1; k < set.Stiffeners.size(); ++k) {
      // A stiffener result has no coordinates of its own; its Occur number leads to them in the
      // occurrence list of the same panel. The pointer returned looks into the run's results, so
      // it holds only as long as those lists are not rebuilt.
      const auto& o = run.Occurrences[static_cast<std::size_t>(p)][static_cast<std::size_t>(set.Stiffeners[k].Occur)];
      if (std::fabs(o.Y - y) < 0.01f && std::fabs(o.Z - z) < 0.01f)
        return &set.Stiffeners[k];
    }
  }
  return nullptr;
}

bool lcIsHalfMillimetre(float t)
{
  // Doubling turns half millimetres into whole numbers: 12.5 gives 25 and passes, 12.53 gives
  // 25.06 and fails. The margin leaves room for float rounding, about 0.0005 mm on the thickness.
  return std::fabs(2.0 * t - std::round(2.0 * t)) < 1e-3;
}

// The rules application: bottom plate (y 0.9 to 7.5 m) loads ask 12.529 mm
// net, its minimum is 12.01 mm; the static sea pressure at the bottom is
// ρg T = 10.05525 × 14.2 kN/m².
TEST_F(LocalExample, BottomPlatingAgreesWithTheRulesApplication)
{
  runItem(1);
  const int s = lcStrakeAt(globals.Section, 1, 0.9f, 7.5f, 0.0f);
  ASSERT_GT(s, 0);
  const KespRule::StrakeResult& bottom = globals.Run.PanelResults[1].Strakes[static_cast<std::size_t>(s)];
  // The load requirement may differ by 1 %, about 0.13 mm. The minimum below has a fixed margin of
  // 0.25 mm, half a rounding step.
  EXPECT_NEAR(bottom.LoadNet, 12.5293770469, 0.01 * 12.53);
  EXPECT_NEAR(bottom.MinimumNet, 12.01, 0.25);
  ASSERT_GE(bottom.EppCount, 1);
  const KespRule::EppRecord& epp = bottom.Epps[1];
  ASSERT_GE(epp.CaseCount, 1);
  EXPECT_EQ(epp.Cases[1].Label, "SEA");
  EXPECT_EQ(epp.Cases[1].Kind, 1);
  EXPECT_NEAR(epp.Cases[1].Ps, 142.78455, 1e-3);
  EXPECT_GT(bottom.CompRatio, 0.0f);
  EXPECT_LT(bottom.CompRatio, 1.0f);
}

// The rules application asks 416.8 cm³ of the bottom longitudinal at
// y 6.72 m and 146.4 cm³ of the deck longitudinal at y 12.77 m; both pass.
TEST_F(LocalExample, LongitudinalsAreCheckedAndPass)
{
  runItem(1);
  const KespRule::StiffResult* bottom = lcStiffenerAt(globals.Run, globals.Section.NPanels, 6.72f, 0.0f);
  const KespRule::StiffResult* deck = lcStiffenerAt(globals.Run, globals.Section.NPanels, 12.77f, 20.0f);
  ASSERT_TRUE(bottom && deck);
  EXPECT_EQ(bottom->Status, 0);
  // The modulus is given a margin of 10 %, about 42 cm³, much wider than that of the plating. The
  // checks that follow ask only that each ratio is positive and below 1.
  EXPECT_NEAR(bottom->RequiredModulus, 416.801684958, 0.1 * 416.8);
  EXPECT_GT(bottom->ModulusRatio, 0.0f);
  EXPECT_LT(bottom->ModulusRatio, 1.0f);
  EXPECT_EQ(deck->Status, 0);
  EXPECT_GT(deck->RequiredModulus, 0.0f);
  EXPECT_LT(deck->ModulusRatio, 1.0f);
  // Sea pressure cases have their ultimate-check copies.
  EXPECT_GT(bottom->UltCount, 0);
  EXPECT_GT(bottom->UltRatio, 0.0f);
  EXPECT_LT(bottom->UltRatio, 1.0f);
  // The case number is checked first because the next line uses it as an index; 0 would mean that
  // no case governs.
  EXPECT_GE(bottom->BuckCase, 1);
  EXPECT_LT(bottom->BuckRatio[static_cast<std::size_t>(bottom->BuckCase)], 1.0f);
}

TEST_F(LocalExample, KeelPlateOnTheCentreLineAndBottomOffIt)
{
  runItem(1);
  const PanelRecord& panel = globals.Section.Panels[1];
  int keel = 0, bottom = 0;
  for (int k = 1; k <= panel.NStrake; ++k) {
    const float y1 = k == 1 ? panel.Nodes[1].y : panel.Strakes[static_cast<std::size_t>(k - 1)].Yend;
    const float y2 = panel.Strakes[static_cast<std::size_t>(k)].Yend;
    const float z1 = k == 1 ? panel.Nodes[1].z : panel.Strakes[static_cast<std::size_t>(k - 1)].Zend;
    const KespRule::StrakeResult& r = globals.Run.PanelResults[1].Strakes[static_cast<std::size_t>(k)];
    // The context is built again from the stored Epp after the criteria have run, since the
    // results do not keep the position code themselves.
    KespRule::EppCalcContext context;
    KespRule::CLocalCriteria::BuildPlateContext(context, KespRule::CLocalCriteria::PanelInput{globals.Bsd, globals.Section, globals.Run, 1, lcBulbs},
                                                k, r.Epps[1], y1, z1, y2, panel.Strakes[static_cast<std::size_t>(k)].Zend);
    // The product is zero when a strake starts on the centre line and negative when it crosses it.
    // The strake from 0.9 to 7.5 m gives 6.75 and is off it; the small margin absorbs rounding of
    // an end at zero.
    const bool touches = double(y1) * y2 <= 1e-10;
    EXPECT_EQ(context.Position, touches ? 1 : 2) << k;
    (touches ? keel : bottom)++;
  }
  EXPECT_EQ(keel, 1);
  EXPECT_EQ(bottom, 4);
}

TEST_F(LocalExample, RoundedThicknessesAreWholeHalfMillimetres)
{
  runItem(1);
  int checked = 0;
  for (int p = 1; p <= globals.Section.NPanels; ++p)
    for (std::size_t k = 1; k < globals.Run.PanelResults[static_cast<std::size_t>(p)].Strakes.size(); ++k) {
      const KespRule::StrakeResult& r = globals.Run.PanelResults[static_cast<std::size_t>(p)].Strakes[k];
      if (r.RequiredNet == 0.0f)
        continue;
      ++checked;
      EXPECT_TRUE(lcIsHalfMillimetre(r.RequiredRounded)) << p << " " << k << " " << r.RequiredRounded;
      if (r.LoadNet > 0.0f) {
        // Rounding is done on the gross thickness, so the corrosion addition has to be put back
        // before testing for a half millimetre. The net value alone need not be one when the
        // addition is not.
        EXPECT_TRUE(lcIsHalfMillimetre(r.LoadRounded + r.CorrosionAddition)) << p << " " << k;
      }
      // Rounding to the nearest half can lose at most 0.25 mm against the exact requirement. The
      // extra 1e-4 allows for float error at exactly that distance.
      EXPECT_GE(r.LoadRounded + 0.25f + 1e-4f, r.LoadNet) << p << " " << k;
      EXPECT_NEAR(r.RequiredRatio, r.RequiredNet / globals.Run.Net[static_cast<std::size_t>(p)].Strakes[k], 1e-5);
    }
  // The loop skips strakes that nothing is asked of, so a run without results would otherwise pass
  // without having compared anything.
  EXPECT_GT(checked, 20);
}

TEST_F(LocalExample, ThePassesAnnounceThemselvesPanelByPanel)
{
  runItem(1);
  // Returns the place of the first status that begins with the text, or −1 if there is none. Only
  // the first pass needs its own check for being found, as a later pass at −1 could not come after
  // it.
  const auto position = [this](const std::string& text) {
    for (std::size_t i = 0; i < statuses.size(); ++i)
      if (statuses[i].rfind(text, 0) == 0)
        return static_cast<int>(i);
    return -1;
  };
  const int strakes = position("Strake Local Criteria panel 1");
  const int stiffeners = position("Stiff Local Criteria panel 1");
  const int transverse = position("Transv. Local Criteria panel 1");
  ASSERT_GE(strakes, 0);
  EXPECT_GT(stiffeners, strakes);
  EXPECT_GT(transverse, stiffeners);
}

TEST_F(LocalExample, AStrakeWithoutThicknessIsSkipped)
{
  load(1);
  globals.TempFolder = folder.string() + "/";
  choose({1, 2, 3, 5});
  KespRule::CManagerGeneral::Run(globals);
  FIBulbData::LoadBulbData(lcBulbs, globals.Bsd, globals.DataFolder);
  KespRule::CPressure::CompartmentHighestPoints(globals.Bsd, globals.Section, globals.Run.Global.Motions, globals.Run.Global.Accelerations);
  globals.Run.Net[1].Strakes[2] = 0.0f; // corroded away
  // This is a copy, taken before the criteria run, so that the comparison covers the whole record.
  // A reference would compare the result with itself.
  const KespRule::StrakeResult before = globals.Run.PanelResults[1].Strakes[2];
  KespRule::CLocalCriteria::Run(globals.Bsd, globals.Section, globals.Run, lcBulbs);
  EXPECT_EQ(globals.Run.PanelResults[1].Strakes[2], before);
  EXPECT_GT(globals.Run.PanelResults[1].Strakes[1].RequiredNet, 0.0f);
}

TEST_F(LocalExample, AnUnknownEndConnectionIsNotComputedAndSaidSo)
{
  load(1);
  globals.TempFolder = folder.string() + "/";
  choose({1, 2, 3, 5});
  KespRule::CManagerGeneral::Run(globals);
  FIBulbData::LoadBulbData(lcBulbs, globals.Bsd, globals.DataFolder);
  KespRule::CPressure::CompartmentHighestPoints(globals.Bsd, globals.Section, globals.Run.Global.Motions, globals.Run.Global.Accelerations);
  // This reference is read again after the criteria have run, so it relies on them filling the
  // stiffener results in place and not rebuilding the list.
  const auto& first = globals.Run.PanelResults[1].Stiffeners[1];
  const auto& o = globals.Run.Occurrences[1][static_cast<std::size_t>(first.Occur)];
  // The occurrence gives the group in I1 and the stiffener within it in I2, which leads from the
  // result back to the input record. Changing it after the manager's run means that only the
  // direct call below meets the unknown code.
  globals.Section.Panels[1].Groups[static_cast<std::size_t>(o.I1)].Stiffeners[static_cast<std::size_t>(o.I2)].TypeConn = 2;
  KespRule::CLocalCriteria::Run(globals.Bsd, globals.Section, globals.Run, lcBulbs);
  EXPECT_EQ(first.Status, 1);
  EXPECT_EQ(first.CaseCount, 0);
  EXPECT_EQ(first.UltCount, 0);
  EXPECT_EQ(globals.Run.PanelResults[1].Stiffeners[2].Status, 0);
  const bool said = std::any_of(messages().begin(), messages().end(), [](const std::string& m) {
    return m.find("end connection code 2") != std::string::npos && m.find("not computed") != std::string::npos;
  });
  EXPECT_TRUE(said);
}

// The local criteria and the fatigue step both meet the stiffener: it is
// said once a run that it is not computed, and said again in the next run.
TEST_F(LocalExample, AStiffenerNotComputedIsSaidOnceARun)
{
  load(1);
  globals.TempFolder = folder.string() + "/";
  // The code is changed before the manager's run this time, because both steps that meet the
  // stiffener belong to that run.
  StiffenerRecord& stiffener = globals.Section.Panels[1].Groups[1].Stiffeners[1];
  ASSERT_NE(stiffener.Scant.Type, 0);
  stiffener.TypeConn = 2;
  const auto said = [this] {
    return std::count_if(messages().begin(), messages().end(), [](const std::string& m) {
      return m.find("end connection code 2") != std::string::npos && m.find("not computed") != std::string::npos;
    });
  };
  choose({1, 2, 5, 7});
  KespRule::CManagerGeneral::Run(globals);
  ASSERT_TRUE(globals.Run.Options.NetGeometryDone);
  EXPECT_EQ(said(), 1);
  KespRule::CManagerGeneral::Run(globals);
  // The messages of the first run are still in the list, so one more report makes two. A count of
  // 1 here would mean that the note of what was already said had outlived its run.
  EXPECT_EQ(said(), 2);
}

// With the roll resonance chosen only sloshing and impact cases are made,
// and they have no ultimate-check copies.
TEST_F(LocalExample, ResonanceChoiceKeepsOnlySloshingAndImpact)
{
  load(1);
  globals.TempFolder = folder.string() + "/";
  for (int c = 1; c <= globals.Section.NComp; ++c)
    globals.Section.Compartments[static_cast<std::size_t>(c)].LoadFlag[2] = -1;
  choose({1, 2, 3, 5});
  KespRule::CManagerGeneral::Run(globals);
  FIBulbData::LoadBulbData(lcBulbs, globals.Bsd, globals.DataFolder);
  KespRule::CPressure::CompartmentHighestPoints(globals.Bsd, globals.Section, globals.Run.Global.Motions, globals.Run.Global.Accelerations);
  // The choice is set after the hull girder steps and so affects the local criteria alone. Set
  // earlier, it would already take part in the manager's run.
  globals.Run.Options.LoadCaseChoice = 5;
  KespRule::CLocalCriteria::Run(globals.Bsd, globals.Section, globals.Run, lcBulbs);
  int records = 0;
  const auto check = [&records](const KespRule::LoadCaseResult& r) {
    ++records;
    EXPECT_EQ(r.Kind, 3);
    EXPECT_TRUE(r.Label.rfind("Slosh", 0) == 0 || r.Label.rfind("Impact", 0) == 0 || r.Label == " ") << r.Label;
  };
  for (int p = 1; p <= globals.Section.NPanels; ++p) {
    const auto& set = globals.Run.PanelResults[static_cast<std::size_t>(p)];
    for (std::size_t k = 1; k < set.Strakes.size(); ++k)
      for (int e = 1; e <= set.Strakes[k].EppCount; ++e)
        for (int c = 1; c <= set.Strakes[k].Epps[static_cast<std::size_t>(e)].CaseCount; ++c)
          check(set.Strakes[k].Epps[static_cast<std::size_t>(e)].Cases[static_cast<std::size_t>(c)]);
    for (std::size_t k = 1; k < set.Stiffeners.size(); ++k) {
      for (int c = 1; c <= set.Stiffeners[k].CaseCount; ++c)
        check(set.Stiffeners[k].Cases[static_cast<std::size_t>(c)]);
      EXPECT_EQ(set.Stiffeners[k].UltCount, 0);
      EXPECT_EQ(set.Stiffeners[k].UltRatio, 0.0f);
    }
  }
  // The checks above run only for records that exist, so an empty result would satisfy them all.
  // This makes sure that the resonance choice did produce cases.
  EXPECT_GT(records, 0);
}
} // namespace

namespace {
class LocalExampleChoices : public LocalExample
{
protected:
  // The hull girder steps of a run, then the options changed before the
  // local criteria.
  template <class Change> void runWith(Change change)
  {
    load(1);
    globals.TempFolder = folder.string() + "/";
    choose({1, 2, 3, 5});
    KespRule::CManagerGeneral::Run(globals);
    FIBulbData::LoadBulbData(lcBulbs, globals.Bsd, globals.DataFolder);
    KespRule::CPressure::CompartmentHighestPoints(globals.Bsd, globals.Section, globals.Run.Global.Motions,
                                                  globals.Run.Global.Accelerations);
    // The change has to happen here: the manager's run would build the occurrences and nets anew,
    // and an option set before it would alter the hull girder steps as well. Each call loads the
    // example again, so nothing is left from an earlier change.
    change();
    KespRule::CLocalCriteria::Run(globals.Bsd, globals.Section, globals.Run, lcBulbs);
  }
};

// Only the chosen load case is checked for buckling; the others never govern.
TEST_F(LocalExampleChoices, BucklingOfTheChosenLoadCaseOnly)
{
  runWith([this] { globals.Run.Options.LoadCaseChoice = 3; });
  int epps = 0;
  for (int p = 1; p <= globals.Section.NPanels; ++p)
    for (const auto& strake : globals.Run.PanelResults[static_cast<std::size_t>(p)].Strakes)
      for (int e = 1; e <= strake.EppCount; ++e) {
        const KespRule::EppRecord& epp = strake.Epps[static_cast<std::size_t>(e)];
        ++epps;
        for (int lc : {1, 2, 4}) {
          // Load cases that were not chosen keep a very low ratio with no applied stress. Any real
          // ratio is larger, so they cannot be picked as the governing case.
          EXPECT_EQ(epp.CompRatio[static_cast<std::size_t>(lc)], -1e38f);
          EXPECT_EQ(epp.CompApplied[static_cast<std::size_t>(lc)], 0.0f);
        }
        EXPECT_NE(epp.CompRatio[3], -1e38f) << "the section's panels are all compressed in case c";
        EXPECT_EQ(epp.CompCase, 3);
        EXPECT_TRUE(epp.ShearCase == 0 || epp.ShearCase == 3);
      }
  EXPECT_GT(epps, 100);
}

// A short ship: load case b alone, its records without kind or variant,
// no sloshing or impact even where a tank risks resonance.
TEST_F(LocalExampleChoices, AShortShipHasOnlyLoadCaseBWithoutKind)
{
  runWith([this] {
    globals.Run.Options.PsfKind = 2;
    for (int c = 1; c <= globals.Section.NComp; ++c)
      globals.Section.Compartments[static_cast<std::size_t>(c)].LoadFlag[2] = -1;
  });
  int records = 0;
  for (int p = 1; p <= globals.Section.NPanels; ++p) {
    const auto& set = globals.Run.PanelResults[static_cast<std::size_t>(p)];
    for (const auto& strake : set.Strakes)
      for (int e = 1; e <= strake.EppCount; ++e) {
        const KespRule::EppRecord& epp = strake.Epps[static_cast<std::size_t>(e)];
        // The single load case of a short ship is stored in the first slot, although it is load
        // case b. Code that reads these results must not take the slot number for the letter.
        EXPECT_EQ(epp.CompCase, 1);
        EXPECT_EQ(epp.ShearCase, 0);
        for (int c = 1; c <= epp.CaseCount; ++c) {
          const KespRule::LoadCaseResult& r = epp.Cases[static_cast<std::size_t>(c)];
          ++records;
          EXPECT_EQ(r.Kind, 0);
          EXPECT_EQ(r.Variant, 0);
          EXPECT_EQ(r.Label.rfind("Slosh", 0), std::string::npos);
        }
      }
  }
  EXPECT_GT(records, 0);
}

TEST_F(LocalExampleChoices, TheRunWritesItsTraceFiles)
{
  runWith([] {});
  for (const char* name : {"pressures.txt", "Stiffeners.txt", "UltimateStrength.txt"}) {
    const auto path = folder / name;
    ASSERT_TRUE(std::filesystem::exists(path)) << name;
    // The size shows that the files were filled during the run and not merely opened.
    EXPECT_GT(std::filesystem::file_size(path), 1000u) << name;
  }
}
} // namespace

namespace {
// The bilge of item 1 is an arc of radius 2 m from (14.13, 0) to (16.13, 2):
// its Epps are curved, the flat side above it is not.
TEST_F(LocalExampleChoices, TheBilgeEppsAreCurved)
{
  runWith([] {});
  const PanelRecord& panel = globals.Section.Panels[2];
  const KespRule::CLocalCriteria::PanelInput in{globals.Bsd, globals.Section, globals.Run, 2, lcBulbs};
  int curved = 0, flat = 0;
  for (int k = 1; k <= panel.NStrake; ++k) {
    const KespRule::StrakeResult& r = globals.Run.PanelResults[2].Strakes[static_cast<std::size_t>(k)];
    for (int e = 1; e <= r.EppCount; ++e) {
      KespRule::EppCalcContext context;
      context.First = r.Epps[static_cast<std::size_t>(e)].Occdeb;
      context.Last = r.Epps[static_cast<std::size_t>(e)].Occfin;
      // Only the two occurrence numbers are set by hand. SetLoadPoint derives the end coordinates
      // from them and has to come before CurvatureRadius; the heights it fills in also sort the
      // Epps just below.
      KespRule::CLocalCriteria::SetLoadPoint(in.occurrences(), context);
      KespRule::CLocalCriteria::CurvatureRadius(context, in.occurrences(), panel, globals.Bsd.Sd[3]);
      // Wholly on the arc, wholly above it; an Epp reaching past the arc's
      // end is curved only when the arc covers 80 % of it.
      const float low = std::min(context.Z1, context.Z2), high = std::max(context.Z1, context.Z2);
      // The upper end must be above the baseline, which keeps a flat bottom plate out of the
      // curved group. An Epp that straddles the end of the arc falls in neither group and is not
      // judged.
      if (high <= 2.01f && high > 0.01f) {
        ++curved;
        EXPECT_NEAR(context.Radius, 2.0f, 1e-4) << k << " " << e;
      } else if (low >= 1.99f) {
        ++flat;
        EXPECT_EQ(context.Radius, 0.0f) << k << " " << e;
      }
    }
  }
  EXPECT_GT(curved, 0);
  EXPECT_GT(flat, 0);
}
} // namespace

namespace {
// Under the military ship rules ("/mil") plating has the flat minimum of 5 mm.
TEST_F(LocalExampleChoices, MilitaryRulesTakeTheirOwnPlateMinimum)
{
  runWith([] { SuiteProgram::state().MilitaryMode = true; });
  const int s = lcStrakeAt(globals.Section, 1, 0.9f, 7.5f, 0.0f);
  ASSERT_GT(s, 0);
  const KespRule::StrakeResult& bottom = globals.Run.PanelResults[1].Strakes[static_cast<std::size_t>(s)];
  // Exact equality is meant: the value is fixed and no longer depends on the plate, whose minimum
  // under the ordinary rules is about 12 mm. The strake must show the same value as its Epp.
  EXPECT_EQ(bottom.MinimumNet, 5.0f);
  EXPECT_EQ(bottom.Epps[1].MinimumNet, 5.0f);
}
} // namespace

namespace {
// The bilge taken as transversely framed: its plate panels buckle as curved
// shell panels, one critical stress for every load case; with load case c
// alone chosen, the thicknesses are those of case c.
TEST_F(LocalExampleChoices, ATransverselyFramedBilgeBucklesAsACurvedPanel)
{
  // Every occurrence below the end of the arc is marked as transversely framed. It is done inside
  // the change because the occurrences are produced by the manager's run and would not keep a mark
  // set before it.
  const auto bilgeTransverse = [this] {
    for (auto& o : globals.Run.Occurrences[2])
      if (o.Z < 2.0f) {
        o.Trans = true;
        o.TransType = 3;
      }
  };
  for (int choice : {0, 3}) {
    runWith([&] {
      bilgeTransverse();
      globals.Run.Options.LoadCaseChoice = static_cast<std::int16_t>(choice);
    });
    const PanelRecord& panel = globals.Section.Panels[2];
    const KespRule::CLocalCriteria::PanelInput in{globals.Bsd, globals.Section, globals.Run, 2, lcBulbs};
    const KespRule::StrakeResult& bilge = globals.Run.PanelResults[2].Strakes[1];
    int curved = 0;
    for (int e = 1; e <= bilge.EppCount; ++e) {
      const KespRule::EppRecord& epp = bilge.Epps[static_cast<std::size_t>(e)];
      KespRule::EppCalcContext c;
      KespRule::CLocalCriteria::BuildPlateContext(c, in, 1, epp, panel.Nodes[1].y, panel.Nodes[1].z, panel.Strakes[1].Yend,
                                                  panel.Strakes[1].Zend);
      // Only an Epp that is both curved and transversely framed follows the shell formulas. The
      // others in this strake are passed over, and the count at the end proves that some remained.
      if (c.Radius == 0.0f || !c.Transverse)
        continue;
      ++curved;
      const double b = 1000.0 * c.Span, R = 1000.0 * c.Radius;
      const double gamma = KespRule::CBuckAll::Gamma(globals.Run.Global.Psf, 3);
      const double K = KespRule::CBuckAll::CurvedCompressionFactor(c, b, R);
      // The expected stress is computed without reference to a load case, which is why the same
      // number is compared in each slot. With case 3 chosen only slot 3 is filled, so the others
      // are left out.
      const float critical = KespRule::CBuckAll::PlateCriticalStress(c, b, gamma, K);
      for (int lc = 1; lc <= 4; ++lc) {
        if (choice == 0 || lc == choice) {
          EXPECT_EQ(epp.CompCritical[static_cast<std::size_t>(lc)], critical) << e << " " << lc;
        }
      }
      if (choice == 3) {
        EXPECT_EQ(epp.CompCase, 3);
        // Applied compression is stored as a negative stress while the thickness formula takes its
        // size, hence the change of sign. With a single case chosen there is no doubt which stress
        // the thickness belongs to.
        EXPECT_EQ(epp.CompThickness,
                  KespRule::CBuckAll::RequiredThicknessCompression(c, b, gamma, K, -double(epp.CompApplied[3])));
        const double K2 = KespRule::CBuckAll::CurvedShearFactor(R, b, c.Nu, c.TNet);
        EXPECT_EQ(epp.ShearThickness, KespRule::CBuckAll::RequiredThicknessShear(c, b, gamma, K2, epp.ShearStress));
        EXPECT_EQ(epp.ShearCritical, KespRule::CBuckAll::PlateShearCritical(c, b, gamma, K2));
      }
    }
    EXPECT_GT(curved, 0) << choice;
  }
}
} // namespace

namespace {
// The bottom longitudinal at y 6.72 m: its spacing is the mean of its two
// plate panels', its moduli those of the profile with plating of that width.
TEST_F(LocalExampleChoices, AStiffenerContextFromItsProfileAndPlating)
{
  runWith([] {});
  auto& set = globals.Run.PanelResults[1];
  KespRule::StiffResult* bottom = nullptr;
  for (std::size_t k = 1; k < set.Stiffeners.size(); ++k)
    if (std::fabs(globals.Run.Occurrences[1][static_cast<std::size_t>(set.Stiffeners[k].Occur)].Y - 6.72f) < 0.01f)
      bottom = &set.Stiffeners[k];
  ASSERT_TRUE(bottom);
  KespRule::EppCalcContext c;
  const KespRule::CLocalCriteria::PanelInput in{globals.Bsd, globals.Section, globals.Run, 1, lcBulbs};
  ASSERT_TRUE(KespRule::CLocalCriteria::BuildStiffenerContext(c, in, *bottom));
  // A stiffener result names its plate on either side by strake number and Epp number, because the
  // two Epps can belong to different strakes. Their spacings are averaged below.
  const auto& e1 = set.Strakes[static_cast<std::size_t>(bottom->Stk1)].Epps[static_cast<std::size_t>(bottom->Epp1)];
  const auto& e2 = set.Strakes[static_cast<std::size_t>(bottom->Stk2)].Epps[static_cast<std::size_t>(bottom->Epp2)];
  EXPECT_FLOAT_EQ(c.Spacing, (e1.Spac + e2.Spac) / 2.0f);
  EXPECT_EQ(c.Kind, 2.0f);
  EXPECT_EQ(c.First, bottom->Occur);
  EXPECT_EQ(c.ProfileType, 4); // T 350 × 12 + 100 × 17
  EXPECT_GE(c.BetaB, 0.55f);
  NetProperties net, alone;
  // The width passed is the spacing in millimetres and 0 stands for the bare profile. Comparing
  // both sets shows that the even slots hold the values with plating and the odd ones those
  // without; a swap would distort the buckling and ultimate checks.
  ASSERT_TRUE(CGeoStiff::ComputeNetProperties(true, c.Geometry, 1000.0 * c.Spacing, lcBulbs, net));
  ASSERT_TRUE(CGeoStiff::ComputeNetProperties(true, c.Geometry, 0.0, lcBulbs, alone));
  EXPECT_FLOAT_EQ(bottom->Modulus, net.Modulus); // normal to the plating: factor 1
  EXPECT_FLOAT_EQ(c.Properties[2], net.Inertia);
  EXPECT_FLOAT_EQ(c.Properties[4], net.TotalArea);
  EXPECT_FLOAT_EQ(c.Properties[1], alone.Inertia);
  EXPECT_FLOAT_EQ(c.Properties[3], alone.TotalArea);
  EXPECT_LT(c.Geometry.WebThicknessNet, c.Geometry.WebThicknessGross); // net of corrosion
  // Modulus1 is larger than the net modulus because it belongs to the thicker gross scantlings.
  EXPECT_GT(bottom->Modulus1, bottom->Modulus);
}
} // namespace
