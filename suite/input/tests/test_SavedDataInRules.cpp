// What the section input program saves is what the rules application takes
// in and computes with: a section given longitudinal profiles, brackets, a
// span reduction, a soft toe, transverse stiffenings, deck and wheel loads
// and fatigue details is edited in the program, saved, read back by the
// program and imported into the rules model, which then runs its rules.

#include "KespInMainTest.h"

#include "FIke2.h"
#include "GrKesp_Geometry.h"
#include "ImportedProperties.h"
#include "ImportedSection.h"
#include "MCompute.h"
#include "Mkespin.h"
#include "SM_Tech_DeckLoad.h"
#include "SM_Tech_FatigueData.h"
#include "SM_Tech_LongStiffResults.h"
#include "SM_Tech_LongStiffener.h"
#include "SM_Tech_Material.h"
#include "SM_Tech_TransvStiffener.h"

#include <cmath>
#include <map>

// Named: the test sources are compiled together, and these short names
// would meet those of other files.
namespace SavedInRules {
using Lca = SM_Tech::extLoadCase_e;
using Lco = SM_Tech::extLoadingCond_e;

// The example's bottom shell (panel 1) runs along the base line from
// y -14.13 to 14.13 m; its second group holds 16 T bars 350 x 12 / 100 x 17
// at y 0.84 k. The inner bottom (panel 8) runs at z 1.8 m from y -10.63 to
// 10.63, its nodes 2 and 4 at y -5.46 and 5.46. Both panels span 2.52 m.
constexpr int bottom = 1, innerBottom = 8, upperDeck = 4;
constexpr double panelSpan = 2.52;

ScantlingRecord profile(std::int32_t type, float hweb, float tweb, float hflan = 0.0f, float tflan = 0.0f)
{
  return ScantlingRecord{type, hweb, tweb, hflan, tflan};
}

// The section's own weld class and grinding option (its MAIN block), which
// a detail's 0 stands for.
constexpr int sectionOptFull = 5, sectionOptGrind = 2;

FatigueDataRecord detail(std::int16_t type, float km, std::int16_t watertight = SuiteFalse, float xf = 0.0f, std::int32_t weldClass = 3,
                         std::int32_t grinding = 1)
{
  FatigueDataRecord f;
  f.CoTyp = type;
  f.OptFull = weldClass;
  f.OptGrind = grinding;
  f.Km = km;
  f.DeflFL = {0.0f, 1.5f, 2.5f, 3.5f, 4.5f};
  f.DeflBa = {0.0f, 0.5f, 0.25f, 0.125f, 0.0625f};
  f.Watertight = watertight;
  f.FatExtra = xf;
  return f;
}

class SavedDataInRules : public KespInMainTest
{
protected:
  // No step of the rule run failed, no stiffener's check was given up: the
  // only warning is the example's own, which gives no still-water shear
  // force for the flooded condition.
  static void expectACleanRun()
  {
    const std::vector<std::string> errors = ImportedSection::logged(ML_MSG_ERROR);
    EXPECT_TRUE(errors.empty()) << errors.front();
    for (const std::string& warning : ImportedSection::logged(ML_MSG_WARNING))
      EXPECT_EQ(warning, "Flooded Vertical Still Water Shear Force found == 0.");
  }

  // An edit as the program's forms make it: its undo step, the change to the
  // section, the stiffeners and zones placed again and the views redrawn.
  static void edit(const std::string& changeText, const std::function<void(SectionRecord&)>& change)
  {
    Mkespin::SaveUndo(changeText);
    change(Kespin::state().Section);
    Mkespin::RecomputeAndRefresh();
  }

  static StiffenerRecord& stiffener(SectionRecord& section, int panel, int group, int n)
  {
    return section.Panels[panel].Groups[group].Stiffeners[n];
  }
  static const StiffenerRecord& stiffener(const SectionRecord& section, int panel, int group, int n)
  {
    return section.Panels[panel].Groups[group].Stiffeners[n];
  }

  template <class Zone> static void append(std::vector<Zone>& zones, std::int16_t& count, const Zone& zone)
  {
    zones.resize(std::size_t(count) + 1);
    zones.push_back(zone);
    ++count;
  }

  // The item as the program reads it back from the database.
  SectionRecord readBack() const
  {
    SectionRecord read;
    bool quiet = true;
    FIke2::ReadSection(database().string(), 1, read, true, quiet);
    return read;
  }

  void save(FM_Main& window)
  {
    window.ME_Save_Click();
    ASSERT_TRUE(myBoxes.messages.empty()) << boxTexts().front();
    ASSERT_FALSE(Kespin::state().SectionModified);
  }

  // A cargo deck load of 2.5 t/m2 on the inner bottom between its nodes 2
  // and 4, and a fork-lift truck's wheel load on the upper deck.
  static void giveDeckLoads(SectionRecord& section)
  {
    DeckLoadRecord cargo;
    cargo.Ipan1 = innerBottom;
    cargo.Inod1 = 2;
    cargo.Ipan2 = innerBottom;
    cargo.Inod2 = 4;
    cargo.Type = 1;
    cargo.Load = 2.5f;
    PanelRecord& inner = section.Panels[innerBottom];
    append(inner.DeckLoads, inner.NDeckL, cargo);

    DeckLoadRecord wheel;
    wheel.Ipan1 = upperDeck;
    wheel.Inod1 = 1;
    wheel.Ipan2 = upperDeck;
    wheel.Inod2 = 2;
    wheel.Type = DeckLoadRecord::WheelLoad;
    wheel.Load = 12.0f;
    wheel.Wheel = 4;
    wheel.LiftTruck = SuiteTrue;
    wheel.TyreDir = 1;
    wheel.TyrArea = 0.12f;
    wheel.nWhEpp = 2;
    wheel.AxleCase = 1;
    wheel.dAxle = 1.6f;
    wheel.WhConfig = 2;
    wheel.dWhGroup = 0.4f;
    PanelRecord& deck = section.Panels[upperDeck];
    append(deck.DeckLoads, deck.NDeckL, wheel);
  }
};

TEST_F(SavedDataInRules, AWebHeightRaisedOnAGroupAddsItsWebAreaLowInTheImportedSection)
{
  FM_Main& window = startOnItem(1);
  const GrossProperties before = importedProperties(database().string(), 1);
  ASSERT_GT(before.area, 0.0);
  edit("stiff hweb change", [](SectionRecord& section) {
    StiffGroupRecord& group = section.Panels[bottom].Groups[2];
    for (int k = 1; k <= group.Nstiff; ++k)
      group.Stiffeners[k].Scant.hweb = 400.0f;
  });
  ASSERT_NO_FATAL_FAILURE(save(window));
  const GrossProperties after = importedProperties(database().string(), 1);
  // 16 webs 12 mm thick, each 50 mm higher.
  EXPECT_NEAR(after.area, before.area + 16 * 0.050 * 0.012, 1e-6);
  // The added web strips lie between 0.33 and 0.4 m above the base line,
  // far below the neutral axis at 8.4 m, and the 16 flanges 100 x 17 rise by
  // 50 mm: the axis goes down to the new moment over the new area.
  const double addedArea = 16 * 0.050 * 0.012, flangesLifted = 16 * 0.100 * 0.017 * 0.050;
  const double expected = (before.area * before.neutralAxis + addedArea * 0.367 + flangesLifted) / after.area;
  EXPECT_LT(after.neutralAxis, before.neutralAxis - 0.02);
  EXPECT_NEAR(after.neutralAxis, expected, addedArea * 0.035 / after.area);
}

TEST_F(SavedDataInRules, TheRulesApplicationPlacesEveryLongitudinalWhereTheProgramDrawsIt)
{
  FM_Main& window = startOnItem(1);
  // A first group on the centre girder (1.8 m high, from the bottom up):
  // three angles placed along the plating from its first node, webs
  // parallel to Y, on the other side with their flanges turned the other way.
  // Then a second group without a node of its own: two flat bars on from
  // the last angle, by height.
  constexpr int centreGirder = 13;
  edit("stiff add group", [](SectionRecord& section) {
    section.CurPanel = centreGirder;
    MCompute::InsertStiffGroup(section, centreGirder, 1);
    StiffGroupRecord& group = section.Panels[centreGirder].Groups[1];
    group.Ipan = centreGirder;
    group.Inod = 1;
    group.Cot = GrKesp::ByS;
    group.Start = 0.3f;
    group.Spac = 0.5f;
    group.Dir = 1;
    group.Side = 2;
    group.Flange = -1;
    group.Nstiff = 3;
    group.Stiffeners.resize(4);
    for (int k = 1; k <= 3; ++k) {
      group.Stiffeners[k].Scant = profile(3, 200, 10, 75, 10);
      group.Stiffeners[k].Beff = -1;
    }
    MCompute::InsertStiffGroup(section, centreGirder, 2);
    StiffGroupRecord& next = section.Panels[centreGirder].Groups[2];
    next.Ipan = centreGirder;
    next.Inod = 0;
    next.Cot = GrKesp::ByZ;
    next.Start = 0.25f;
    next.Spac = 0.2f;
    next.Nstiff = 2;
    next.Stiffeners.resize(3);
    for (int k = 1; k <= 2; ++k)
      next.Stiffeners[k].Scant = profile(1, 150, 12);
  });
  ASSERT_NO_FATAL_FAILURE(save(window));
  const SectionRecord& drawn = Kespin::state().Section;
  ASSERT_EQ(drawn.Panels[centreGirder].Nstigr, 2);
  // From z 1.3, the last angle's, by 0.25 and 0.2 m.
  EXPECT_NEAR(drawn.Panels[centreGirder].Groups[2].Stiffeners[2].Calc.Z, 1.75f, 1e-5f);
  EXPECT_TRUE(MHyperShared::mainWindow().Messages.empty()) << MHyperShared::mainWindow().Messages.front();

  ImportedSection imported(database().string(), 1);
  ASSERT_NE(imported.section(), nullptr);
  int compared = 0;
  for (int i = 1; i <= drawn.NPanels; ++i) {
    const PanelRecord& record = drawn.Panels[i];
    const SM_Tech_Panel* panel = ImportedSection::panel(i);
    ASSERT_EQ(panel->getLongStiffGroupList().size(), std::size_t(record.Nstigr)) << "panel " << i;
    for (int g = 1; g <= record.Nstigr; ++g)
      for (int k = 1; k <= record.Groups[g].Nstiff; ++k) {
        SCOPED_TRACE("panel " + std::to_string(i) + " group " + std::to_string(g) + " stiffener " + std::to_string(k));
        const StiffenerCalc& at = record.Groups[g].Stiffeners[k].Calc;
        const SM_Tech_LongStiffener* s = panel->nthLongStiffInGr(g, k);
        ASSERT_NE(s, nullptr);
        EXPECT_NEAR(s->tie().point().Y(), at.Y, 1e-4);
        EXPECT_NEAR(s->tie().point().Z(), at.Z, 1e-4);
        // The web drawn from its foot to its top points the model's way:
        // the Z axis turned by the web angle, counter-clockwise.
        const double dy = at.YTop - at.Y, dz = at.ZTop - at.Z, h = std::hypot(dy, dz);
        ASSERT_GT(h, 0.0);
        EXPECT_NEAR(dy / h, -std::sin(s->myAngleFromZ), 1e-3);
        EXPECT_NEAR(dz / h, std::cos(s->myAngleFromZ), 1e-3);
        ++compared;
      }
  }
  // The example's 144 longitudinals and the 5 added.
  EXPECT_EQ(compared, 149);
}

TEST_F(SavedDataInRules, BracketsSpanReductionAndSoftToeAreSavedAndBracketsShortenTheImportedSpan)
{
  FM_Main& window = startOnItem(1);
  struct Case
  {
    int n; // stiffener of the bottom's second group
    std::int32_t bracket;
    float length;
    ScantlingRecord bracketProfile;
    float spanReduction;
    std::int32_t softToe;
    std::int16_t material; // 0: its strake's
    std::int16_t efficiency; // -1: its panel's
  };
  const std::vector<Case> cases = {
      {3, 2, 0.6f, profile(1, 400, 12), 0.1f, 0, 2, 80},          // both ends, flat bar
      {4, 1, 0.5f, profile(4, 300, 11, 90, 14), 0.0f, 0, 0, -1},  // one end, T bar
      {5, 0, 0.0f, profile(0, 0, 0), 0.2f, 1, 1, 100},            // soft toe, no bracket
      {6, 1, 0.7f, profile(3, 350, 12, 100, 12), 0.0f, 1, 0, -1}, // soft toe kept with a bracket
  };
  edit("stiff bracket change", [&cases](SectionRecord& section) {
    for (const Case& c : cases) {
      StiffenerRecord& s = stiffener(section, bottom, 2, c.n);
      s.Bracket = c.bracket;
      s.BrLen = c.length;
      s.BrScant = c.bracketProfile;
      s.SpanR = c.spanReduction;
      s.TypeConn = c.softToe;
      s.Mater = c.material;
      s.Beff = c.efficiency;
    }
  });
  ASSERT_NO_FATAL_FAILURE(save(window));

  SectionRecord read = readBack();
  for (const Case& c : cases) {
    SCOPED_TRACE("stiffener " + std::to_string(c.n));
    const StiffenerRecord& s = stiffener(read, bottom, 2, c.n);
    EXPECT_EQ(s.Bracket, c.bracket);
    EXPECT_EQ(s.TypeConn, c.softToe);
    EXPECT_FLOAT_EQ(s.SpanR, c.spanReduction);
    EXPECT_EQ(s.Mater, c.material);
    EXPECT_EQ(s.Beff, c.efficiency);
    if (c.bracket != 0) {
      EXPECT_FLOAT_EQ(s.BrLen, c.length);
      EXPECT_EQ(s.BrScant, c.bracketProfile);
    }
  }

  ImportedSection imported(database().string(), 1);
  ASSERT_NE(imported.section(), nullptr);
  const SM_Tech_Panel* panel = ImportedSection::panel(bottom);
  for (const Case& c : cases) {
    SCOPED_TRACE("stiffener " + std::to_string(c.n));
    const SM_Tech_LongStiffener* s = panel->nthLongStiffInGr(2, c.n);
    ASSERT_NE(s, nullptr);
    EXPECT_NEAR(s->mySpanRed, c.spanReduction, 1e-6);
    // The bottom's strakes are of the ship's material 1, the panel's
    // efficiency 100 %.
    EXPECT_EQ(s->material()->Id(), c.material != 0 ? std::uint32_t(c.material) : 1u);
    EXPECT_EQ(s->myBendEfficiency, c.efficiency >= 0 ? std::uint32_t(c.efficiency) : 100u);
    const SM_Tech_Bracket none;
    const SM_Tech_Bracket& first = c.bracket != 0 ? s->myBracket1 : none;
    const SM_Tech_Bracket& second = c.bracket == 2 ? s->myBracket2 : none;
    EXPECT_EQ(s->myBracket1.myScantling.type(), first.myScantling.type());
    EXPECT_EQ(s->myBracket2.myScantling.type(), second.myScantling.type());
    EXPECT_NEAR(s->myBracket2.myLength, second.myLength, 1e-6);
    if (c.bracket != 0) {
      EXPECT_EQ(int(s->myBracket1.myScantling.type()), c.bracketProfile.Type);
      EXPECT_DOUBLE_EQ(s->myBracket1.myScantling.hWeb(), double(c.bracketProfile.hweb));
      EXPECT_DOUBLE_EQ(s->myBracket1.myScantling.tWeb(), double(c.bracketProfile.tweb));
      EXPECT_DOUBLE_EQ(s->myBracket1.myScantling.hFlange(), double(c.bracketProfile.hflan));
      EXPECT_NEAR(s->myBracket1.myLength, c.length, 1e-6);
    } else {
      EXPECT_EQ(s->myBracket1.myLength, 0.0);
      EXPECT_EQ(s->myBracket1.myScantling.hWeb(), 0.0);
    }
  }
  // A bracket of height h and length l on a web of height d takes
  // l (1 - d / 2h) off the span, at each end it stands: 0.6 (1 - 350 / 800)
  // twice for stiffener 3, besides its own 0.1 m.
  EXPECT_NEAR(panel->nthLongStiffInGr(2, 3)->reducedSpan(), panelSpan - 0.1 - 2 * 0.6 * (1.0 - 350.0 / 800.0), 1e-6);
  EXPECT_NEAR(panel->nthLongStiffInGr(2, 4)->reducedSpan(), panelSpan - 0.5 * (1.0 - 350.0 / 600.0), 1e-6);
  EXPECT_NEAR(panel->nthLongStiffInGr(2, 5)->reducedSpan(), panelSpan - 0.2, 1e-6);
  EXPECT_NEAR(panel->nthLongStiffInGr(2, 7)->reducedSpan(), panelSpan, 1e-6);
}

TEST_F(SavedDataInRules, TransverseStiffeningsReachTheRulesModelAsGiven)
{
  FM_Main& window = startOnItem(1);
  // A floor of the bottom from node 2 (y -10.63) to node 4 (y -0.9).
  TransStiffRecord floor;
  floor.Ipan1 = bottom;
  floor.Inod1 = 2;
  floor.Ipan2 = bottom;
  floor.Inod2 = 4;
  floor.Spac = 2.52f;
  floor.Side = 2;
  floor.Mater = 2;
  floor.Scant[1] = profile(4, 600, 12, 150, 18);
  floor.Scant[2] = profile(1, 500, 12);
  floor.Scant[3] = profile(3, 400, 12, 100, 12);
  floor.BrackLen[2] = 0.8f;
  floor.BrackLen[3] = 0.6f;
  floor.TypeConn = 1;
  // Another between the second and the tenth longitudinal of the bottom's
  // second group (y 1.68 and 8.4), a zone limited by stiffeners.
  TransStiffRecord between = floor;
  between.Ipan1 = between.Inod1 = between.Ipan2 = between.Inod2 = 0;
  between.Igrp1 = between.Igrp2 = 2;
  between.Istf1 = 2;
  between.Istf2 = 10;
  between.Side = 1;
  between.Mater = 0;
  between.TypeConn = 0;
  edit("trans add", [&](SectionRecord& section) {
    PanelRecord& panel = section.Panels[bottom];
    append(panel.Trans, panel.NTrans, floor);
    append(panel.Trans, panel.NTrans, between);
  });
  ASSERT_NO_FATAL_FAILURE(save(window));

  const SectionRecord read = readBack();
  ASSERT_EQ(read.Panels[bottom].NTrans, 2);
  EXPECT_EQ(static_cast<const ZoneLimits&>(read.Panels[bottom].Trans[2]), static_cast<const ZoneLimits&>(between));
  EXPECT_EQ(read.Panels[bottom].Trans[2].Side, 1);
  const TransStiffRecord& back = read.Panels[bottom].Trans[1];
  EXPECT_EQ(static_cast<const ZoneLimits&>(back), static_cast<const ZoneLimits&>(floor));
  EXPECT_FLOAT_EQ(back.Spac, floor.Spac);
  EXPECT_EQ(back.Side, floor.Side);
  EXPECT_EQ(back.Mater, floor.Mater);
  EXPECT_EQ(back.TypeConn, floor.TypeConn);
  for (int k = 1; k <= 3; ++k)
    EXPECT_EQ(back.Scant[k], floor.Scant[k]) << "scantling line " << k;
  EXPECT_FLOAT_EQ(back.BrackLen[2], 0.8f);
  EXPECT_FLOAT_EQ(back.BrackLen[3], 0.6f);

  ImportedSection imported(database().string(), 1);
  ASSERT_NE(imported.section(), nullptr);
  const std::vector<SM_Tech_TransvStiffener*>& frames = ImportedSection::panel(bottom)->getTransvStiffList();
  ASSERT_EQ(frames.size(), 2u);
  const SM_Tech_TransvStiffener& t = *frames.front();
  // Abscissas along the bottom from its first node at y -14.13.
  EXPECT_NEAR(t.myStart_s, 14.13 - 10.63, 1e-6);
  EXPECT_NEAR(t.myEnd_s, 14.13 - 0.9, 1e-6);
  EXPECT_NEAR(t.mySpacing, 2.52, 1e-6);
  EXPECT_EQ(t.material()->Id(), 2u);
  EXPECT_FALSE(t.myIsOnLeftSide) << "side 2";
  const struct
  {
    const SM_Tech_Scantling& model;
    const ScantlingRecord& given;
  } profiles[] = {{t.myScantling, floor.Scant[1]}, {t.myBracket1.myScantling, floor.Scant[2]}, {t.myBracket2.myScantling, floor.Scant[3]}};
  for (const auto& p : profiles) {
    EXPECT_EQ(int(p.model.type()), p.given.Type);
    EXPECT_DOUBLE_EQ(p.model.hWeb(), double(p.given.hweb));
    EXPECT_DOUBLE_EQ(p.model.tWeb(), double(p.given.tweb));
    EXPECT_DOUBLE_EQ(p.model.hFlange(), double(p.given.hflan));
    EXPECT_DOUBLE_EQ(p.model.tFlange(), double(p.given.tflan));
  }
  EXPECT_NEAR(t.myBracket1.myLength, 0.8, 1e-6);
  EXPECT_NEAR(t.myBracket2.myLength, 0.6, 1e-6);
  const SM_Tech_TransvStiffener& second = *frames.back();
  EXPECT_NEAR(second.myStart_s, 14.13 + 1.68, 1e-6);
  EXPECT_NEAR(second.myEnd_s, 14.13 + 8.4, 1e-6);
  EXPECT_TRUE(second.myIsOnLeftSide) << "side 1";
  // The example's own frames of the side shells are still there.
  EXPECT_EQ(ImportedSection::panel(2)->getTransvStiffList().size(), 1u);
  EXPECT_EQ(ImportedSection::panel(3)->getTransvStiffList().size(), 1u);
}

TEST_F(SavedDataInRules, DeckLoadsAreSavedWithTheirWheelDataAndGiveTheirUniformCargoPressures)
{
  FM_Main& window = startOnItem(1);
  DeckLoadRecord cargo, wheel;
  edit("deck load add", [&](SectionRecord& section) {
    giveDeckLoads(section);
    cargo = section.Panels[innerBottom].DeckLoads[1];
    wheel = section.Panels[upperDeck].DeckLoads[1];
  });
  ASSERT_NO_FATAL_FAILURE(save(window));

  const SectionRecord read = readBack();
  ASSERT_EQ(read.Panels[innerBottom].NDeckL, 1);
  ASSERT_EQ(read.Panels[upperDeck].NDeckL, 1);
  // Stored whole, the wheel data with it; the colour is the drawing's.
  for (auto [back, given] : {std::pair{read.Panels[innerBottom].DeckLoads[1], cargo}, std::pair{read.Panels[upperDeck].DeckLoads[1], wheel}}) {
    back.Colour = given.Colour = 0;
    EXPECT_EQ(back, given) << "deck load of type " << given.Type;
  }

  ImportedSection imported(database().string(), 1);
  ASSERT_NE(imported.section(), nullptr);
  // The rules application takes the uniform cargo loads in, in kN/m2; a
  // wheel load is no uniform cargo and stays out.
  const SM_Tech_Panel* inner = ImportedSection::panel(innerBottom);
  ASSERT_EQ(inner->getDeckLoadList().size(), 1u);
  const SM_Tech_DeckLoad& load = inner->getDeckLoadList().front();
  const double from = 10.63 - 5.46, to = 10.63 + 5.46;
  EXPECT_NEAR(load.myStart, from, 1e-6);
  EXPECT_NEAR(load.myEnd, to, 1e-6);
  EXPECT_EQ(int(load.myLoadType), 1);
  EXPECT_NEAR(load.myCargoLoad, 25.0, 1e-5);
  EXPECT_TRUE(ImportedSection::panel(upperDeck)->getDeckLoadList().empty());

  imported.calculate();
  expectACleanRun();
  // Every longitudinal of the inner bottom under the load carries its 25
  // kN/m2 as static uniform cargo pressure in every load case and loading
  // condition, named after the load; the others none.
  int loaded = 0, free = 0;
  for (const SM_Tech_Panel* panel : std::initializer_list<const SM_Tech_Panel*>{inner, ImportedSection::panel(upperDeck)})
    for (const SM_Tech_LongStiffGroup* group : panel->getLongStiffGroupList())
      for (SM_Tech_LongStiffener* s : group->getLongStiffList()) {
        const double at = panel->sAtPoint(s->tie().point());
        const bool under = panel == inner && at >= from - 1e-6 && at <= to + 1e-6;
        (under ? loaded : free) += 1;
        for (int lca = 0; lca < SM_Tech::nbLoadCases; ++lca)
          for (int lco = 0; lco < SM_Tech::nbLoadingConds; ++lco) {
            const SM_Tech_OneSidePressures& p = s->results()->OneSidePressuresUniformC_yielding_vect(Lca(lca), Lco(lco));
            SCOPED_TRACE("panel " + std::to_string(panel->Id()) + " at s " + std::to_string(at));
            if (under) {
              EXPECT_NEAR(p.myPs, 25.0, 1e-5);
              // The accelerations add to the weight or take from it, never
              // more than the weight itself.
              EXPECT_LT(std::fabs(p.myPw), 25.0);
              EXPECT_EQ(p.myOrigin.mypDeckLoad, &load);
            } else {
              EXPECT_EQ(p.myPs, 0.0);
              EXPECT_EQ(p.myPw, 0.0);
            }
          }
      }
  // The inner bottom's longitudinals at 0.84 m from y -10.08 to 10.08,
  // the centre girder's place left free: 12 of them between y -5.46 and 5.46.
  EXPECT_EQ(loaded, 12);
  EXPECT_GT(free, 0);
}

class FatigueDataInRules : public SavedDataInRules
{
protected:
  // The stiffeners of the inner bottom given details, by group and number.
  using Details = std::map<std::pair<int, int>, FatigueDataRecord>;

  void giveDetails(const Details& details)
  {
    edit("stiff fatigue change", [&details](SectionRecord& section) {
      for (const auto& [at, data] : details)
        stiffener(section, innerBottom, at.first, at.second).Fatigue = data;
    });
  }

  // The imported details are those given, the fatigue check gives each of
  // them a damage over the design life and a stress factor of its detail
  // type, and leaves every other longitudinal of the panel alone.
  static void expectCheckedAsGiven(const Details& details, const std::map<std::pair<int, int>, double>& K_gl)
  {
    // Elsewhere the example's own details on the bottom and the side
    // shells: checked where given, and only there.
    int elsewhere = 0;
    for (const SM_Tech_Panel* other : (*SM::SectionSet().begin())->getPanelList())
      if (other->Id() != std::uint32_t(innerBottom))
        for (const SM_Tech_LongStiffGroup* g : other->getLongStiffGroupList())
          for (SM_Tech_LongStiffener* s : g->getLongStiffList()) {
            const bool given = s->fatigueData().myDetailType != 0;
            EXPECT_EQ(s->results()->fatigue_damage() > 0.0, given) << "longitudinal " << s->Id() << " of panel " << other->Id();
            elsewhere += given ? 1 : 0;
          }
    EXPECT_EQ(elsewhere, 6);
    const SM_Tech_Panel* panel = ImportedSection::panel(innerBottom);
    int group = 0;
    for (const SM_Tech_LongStiffGroup* g : panel->getLongStiffGroupList()) {
      ++group;
      int n = 0;
      for (SM_Tech_LongStiffener* s : g->getLongStiffList()) {
        ++n;
        SCOPED_TRACE("group " + std::to_string(group) + " stiffener " + std::to_string(n));
        const auto given = details.find({group, n});
        SM_Tech_LongStiffResults& r = *s->results();
        if (given == details.end()) {
          EXPECT_EQ(int(s->fatigueData().myDetailType), 0);
          EXPECT_EQ(r.fatigue_damage(), 0.0);
          EXPECT_EQ(r.K_gl(), 0.0);
          continue;
        }
        const FatigueDataRecord& f = given->second;
        const SM_Tech_FatigueData& d = s->fatigueData();
        EXPECT_EQ(int(d.myDetailType), f.CoTyp);
        EXPECT_EQ(int(d.myJointWeldType), f.OptFull != 0 ? f.OptFull : sectionOptFull);
        EXPECT_EQ(int(d.myOptGrindType), f.OptGrind != 0 ? f.OptGrind : sectionOptGrind);
        EXPECT_NEAR(d.myKm, f.Km, 1e-6);
        EXPECT_EQ(d.myIsWatertight, f.Watertight != 0);
        EXPECT_NEAR(d.myXf, f.FatExtra, 1e-6);
        EXPECT_GT(r.fatigue_damage(), 0.0);
        EXPECT_NEAR(r.fatigue_life(), 25.0 / r.fatigue_damage(), 1e-9 * r.fatigue_life());
        EXPECT_DOUBLE_EQ(r.K_gl(), K_gl.at({group, n}));
      }
    }
  }
};

TEST_F(FatigueDataInRules, TheFatigueCheckRunsOnTheLongitudinalsGivenDetails)
{
  FM_Main& window = startOnItem(1);
  const Details details = {{{1, 3}, detail(5, 1.2f)}, {{2, 4}, detail(1, 1.0f, SuiteFalse, 0.0f, 0, 0)}, {{2, 9}, detail(11, 1.5f)}};
  giveDetails(details);
  ASSERT_NO_FATAL_FAILURE(save(window));

  const SectionRecord read = readBack();
  for (const auto& [at, data] : details) {
    const std::optional<FatigueDataRecord>& back = stiffener(read, innerBottom, at.first, at.second).Fatigue;
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(*back, data) << "deflections and weld data kept";
  }

  ImportedSection imported(database().string(), 1);
  ASSERT_NE(imported.section(), nullptr);
  imported.calculate();
  expectACleanRun();
  // The rules' stress factors of the details away from watertight
  // structure: type 5 1.35, type 1 1.65, type 11 1.1.
  expectCheckedAsGiven(details, {{{1, 3}, 1.35}, {{2, 4}, 1.65}, {{2, 9}, 1.1}});
}

TEST_F(FatigueDataInRules, KvbConnectionTypesWatertightAndXfAreCheckedAndKeptByARunWithoutTheSwitch)
{
  FM_Main& window = start("/KVB " + quoted(database()) + " 1");
  ASSERT_TRUE(Kespin::state().KvbMode);
  // Type 14 has a lower factor in watertight structure (1.1) than away
  // from it (1.15); type 17 has 1.55 in both.
  const Details details = {{{1, 3}, detail(14, 1.2f, SuiteTrue, 0.5f)},
                           {{1, 4}, detail(14, 1.2f, SuiteFalse, 0.5f)},
                           {{2, 2}, detail(17, 1.0f, SuiteTrue, 1.25f)}};
  const std::map<std::pair<int, int>, double> K_gl = {{{1, 3}, 1.1}, {{1, 4}, 1.15}, {{2, 2}, 1.55}};
  giveDetails(details);
  ASSERT_NO_FATAL_FAILURE(save(window));
  {
    ImportedSection imported(database().string(), 1);
    ASSERT_NE(imported.section(), nullptr);
    imported.calculate();
    expectACleanRun();
  expectACleanRun();
    expectCheckedAsGiven(details, K_gl);
  }

  // Opened again without "/KVB" and edited elsewhere, the section keeps its
  // connection types 14 to 21, watertight flags and Xf through the save.
  FM_Main& plain = restart(quoted(database()) + " 1");
  ASSERT_FALSE(Kespin::state().KvbMode);
  edit("panel name change", [](SectionRecord& section) { section.Panels[innerBottom].Name = "Inner bottom plating"; });
  ASSERT_NO_FATAL_FAILURE(save(plain));
  ImportedSection imported(database().string(), 1);
  ASSERT_NE(imported.section(), nullptr);
  // The panel's name comes in as its 40-character field.
  EXPECT_EQ(ImportedSection::panel(innerBottom)->getName(), "Inner bottom plating" + std::string(20, ' '));
  imported.calculate();
  expectACleanRun();
  expectCheckedAsGiven(details, K_gl);
}

// The example's second item is a half section (symmetry 0): the rules
// application mirrors it about the centre line, and what is given on the
// drawn half holds on both.
TEST_F(SavedDataInRules, WhatIsGivenOnAHalfSectionHoldsOnBothSidesOfTheRulesModel)
{
  FM_Main& window = startOnItem(2);
  ASSERT_EQ(Kespin::state().Section.Main.SymFlag, 0);
  // The inner bottom (panel 4) from the centre line (node 1) to y 10.63
  // (node 2) at z 1.8, its 12 longitudinals at y 0.84 k.
  constexpr int inner = 4;
  float web = 0.0f;
  edit("stiff fatigue change", [&web](SectionRecord& section) {
    DeckLoadRecord cargo;
    cargo.Ipan1 = cargo.Ipan2 = inner;
    cargo.Inod1 = 1;
    cargo.Inod2 = 2;
    cargo.Type = 1;
    cargo.Load = 2.0f;
    PanelRecord& panel = section.Panels[inner];
    append(panel.DeckLoads, panel.NDeckL, cargo);
    StiffenerRecord& third = stiffener(section, inner, 1, 3);
    third.Fatigue = detail(5, 1.2f);
    third.Bracket = 2;
    third.BrLen = 0.4f;
    third.BrScant = profile(1, 350, 12);
    third.SpanR = 0.1f;
    web = third.Scant.hweb;
  });
  ASSERT_GT(web, 0.0f);
  ASSERT_NO_FATAL_FAILURE(save(window));

  ImportedSection imported(database().string(), 2);
  ASSERT_NE(imported.section(), nullptr);
  imported.calculate();
  expectACleanRun();
  int detailed = 0, loaded = 0;
  for (const SM_Tech_Panel* panel : imported.section()->getPanelList())
    for (const SM_Tech_LongStiffGroup* group : panel->getLongStiffGroupList())
      for (SM_Tech_LongStiffener* s : group->getLongStiffList()) {
        const SM_GeomYZ_Point& at = s->tie().point();
        SCOPED_TRACE("longitudinal at y " + std::to_string(at.Y()) + " z " + std::to_string(at.Z()));
        const bool onInnerBottom = std::fabs(at.Z() - 1.8) < 1e-6 && std::fabs(at.Y()) <= 10.63;
        const bool third = onInnerBottom && std::fabs(std::fabs(at.Y()) - 3 * 0.84) < 1e-6;
        if (third) {
          ++detailed;
          EXPECT_EQ(int(s->fatigueData().myDetailType), 5);
          EXPECT_NEAR(s->fatigueData().myKm, 1.2, 1e-6);
          EXPECT_GT(s->results()->fatigue_damage(), 0.0);
          EXPECT_DOUBLE_EQ(s->results()->K_gl(), 1.35);
          // 0.4 (1 - d / 700) at each end for its web height d, and 0.1
          // of its own.
          EXPECT_NEAR(s->reducedSpan(), panelSpan - 0.1 - 2 * 0.4 * (1.0 - web / 700.0), 1e-6);
        } else {
          EXPECT_EQ(s->results()->fatigue_damage(), 0.0);
        }
        const double p = s->results()->OneSidePressuresUniformC_yielding_vect(Lca(0), Lco(0)).myPs;
        EXPECT_NEAR(p, onInnerBottom ? 20.0 : 0.0, 1e-5);
        loaded += onInnerBottom ? 1 : 0;
      }
  EXPECT_EQ(detailed, 2) << "the stiffener given the detail and its image";
  EXPECT_EQ(loaded, 24);
}
} // namespace SavedInRules
