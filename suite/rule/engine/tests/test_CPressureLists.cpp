// The pressure lists of the longitudinal stiffeners: which entries a point
// gets by its position and its compartments, and their type numbers.

#include "CPressure.h"
#include "KernelFixtures.h"

#include <gtest/gtest.h>

namespace {
namespace CPressure = KespRule::CPressure;
using KespRule::PressureValues;
using KespRule::PressureEntry;
using KespRule::StiffResult;

// Four characters separate the combined origins: "SEAB" gives 2 and "SEAL" gives 3, while "SEAS"
// of "SEASlosh 1" matches nothing and gives 0. A compartment number after the blank therefore
// plays no part, and "sea" shows that case does not matter.
TEST(PressureTypeNumber, ByTheFirstFourCharactersOfTheOrigin)
{
  struct Case { const char* origin; std::int32_t type; };
  const Case cases[] = {{"SEA", 1},     {"sea", 1},       {"SEABULK", 2},   {"SEALIQ 3", 3}, {"BULK", 4},     {"FLOOD", 6},
                        {"UniCarg", 7}, {"AccDeck", 8},   {"Wheel", 10},    {"LIQ 3", 0},    {"OpAccDeck", 0}, {"Ammunition", 0},
                        {"Slosh 3", 0}, {"Impact 3", 0},  {"SEASlosh 1", 0}, {"", 0},        {" ", 0}};
  for (const Case& c : cases)
    EXPECT_EQ(CPressure::PressureTypeNumber(c.origin), c.type) << '"' << c.origin << '"';
}

// One panel of one stiffener, three compartments (1 a ballast tank, 2 a bulk
// hold, 3 a void) and two deck loads (1 uniform cargo, 2 accommodation).
class PressureLists : public KernelTest
{
protected:
  // Builds the smallest run that StiffenerPressureLists can work on. The tests then vary only the
  // stiffener's point and, in one case, the PsfKind option.
  void SetUp() override
  {
    KernelTest::SetUp();
    bsd.Sd[1] = 150.0f;
    bsd.Sd[2] = 24.0f;
    bsd.Sd[3] = 14.0f;
    bsd.Sd[4] = 14.0f;
    bsd.Sd[6] = 9.0f;
    bsd.Sd[9] = 0.8f;
    bsd.Sd[10] = 14.0f;
    bsd.Sd[27] = 5.0f;
    section.Main.SectX = 75.0f;
    section.Main.SdX[1] = 14.0f;
    section.NPanels = 1;
    // The lists count from 1 and leave element 0 unused, so one panel needs two elements, and
    // three compartments need four.
    section.Panels.resize(2);
    PanelRecord& panel = section.Panels[1];
    panel.NDeckL = 2;
    panel.DeckLoads.resize(3);
    panel.DeckLoads[1].Type = 1;
    panel.DeckLoads[1].Load = 2.0f;
    panel.DeckLoads[2].Type = 2;
    section.NComp = 3;
    section.Compartments.resize(4);
    CompartmentRecord& tank = section.Compartments[1];
    tank.MainDest = 1;
    tank.VloaT = 1;
    tank.VcoG[1] = 20.0f;
    tank.VcoG[3] = 10.0f;
    tank.VcoG[8] = 0.0f;
    tank.VcoG[9] = 2.0f;
    tank.VcoG[10] = 2.0f;
    tank.Vload[2] = 16.0f;
    tank.Vload[3] = 1.025f;
    CompartmentRecord& hold = section.Compartments[2];
    hold.MainDest = 4;
    hold.VloaT = 4;
    hold.VcoG[1] = 25.0f;
    hold.VcoG[3] = 20.0f;
    hold.Vload[5] = 10000.0f;
    hold.Vload[6] = 2.5f;
    hold.Vload[7] = 30.0f;
    // The void gets no load type or density, so it adds no liquid or bulk entry of its own.
    section.Compartments[3].MainDest = 7;

    run.Global.RulePar.n = 1.0f;
    run.Global.Motions.Breadth = {0.0f, 24.0f, 23.0f, 0.0f};
    run.Global.Motions.RollAmplitude = {0.0f, 0.3f, 0.35f, 0.0f};
    run.Global.Motions.RelativeMid = 4.0f;
    run.Global.Accelerations.resize(4);
    // Every compartment gets the same vertical acceleration at both draughts, so the slots built
    // from it are not zero whichever compartment a case picks.
    for (auto& acc : run.Global.Accelerations)
      for (int d = 1; d <= 2; ++d)
        acc.acc(3, d, 0) = 2.0f;
    run.Options.PsfKind = 1;
    run.Occurrences.resize(2);
    run.Occurrences[1].resize(2);
    run.PanelResults.resize(2);
    run.PanelResults[1].Stiffeners.resize(2);
    run.PanelResults[1].Stiffeners[1].Kind = 1;
    // Ties the stiffener to occurrence 1 of its panel, the record that point() fills in.
    run.PanelResults[1].Stiffeners[1].Occur = 1;
  }

  // The stiffener's point: position code, compartments, deck load.
  void point(std::int32_t position, std::int16_t right, std::int16_t left, std::int16_t deckLoad, float y, float z, float uY = 1.0f,
             float uZ = 0.0f)
  {
    // The same occurrence is overwritten on each call, so a test can place the stiffener anew for
    // every case.
    OccurrenceRecord& o = run.Occurrences[1][1];
    o.Type = OccurStiffener;
    o.Position = position;
    o.RightComp = right;
    o.LeftComp = left;
    o.DeckLoad = deckLoad;
    o.Y = y;
    o.Z = z;
    // The default direction (1, 0) is a plate lying flat, for which the bulk pressure is not
    // reduced by the angle of repose.
    o.TangentY[2] = uY;
    o.TangentZ[2] = uZ;
  }

  const StiffResult& stiffener() const { return run.PanelResults[1].Stiffeners[1]; }

  // Gives the origins in list order, starting at 1 because element 0 is unused.
  std::vector<std::string> origins() const
  {
    std::vector<std::string> list;
    for (std::size_t k = 1; k < stiffener().Pressures.size(); ++k)
      list.push_back(stiffener().Pressures[k].Set1.Origin);
    return list;
  }

  BsdRecord bsd;
  SectionRecord section;
  KespRule::RuleRunResults run;
};

// A shell point with a tank on one side gets two entries: the sea alone at draught 1, and the tank
// with the sea taken off at draught 2.
TEST_F(PressureLists, BottomLongitudinalUnderABallastTank)
{
  point(2, 1, 0, 0, 5.0f, 0.0f);
  CPressure::StiffenerPressureLists(bsd, section, run);
  ASSERT_EQ(stiffener().PressureCount, 2);
  ASSERT_EQ(stiffener().Pressures.size(), 3u);
  const PressureEntry& sea = stiffener().Pressures[1];
  EXPECT_EQ(sea.Set1.Origin, "SEA");
  EXPECT_EQ(sea.Type, 1);
  EXPECT_EQ(sea.Draught, 1);
  EXPECT_EQ(sea.Compartment, 0);
  // The head is Sd[6] = 9 less z = 0, so about 90.5.
  EXPECT_NEAR(sea.Set1.Static, 10.05525 * 9.0, 1e-3);

  // The tank less the sea at the ballast draught.
  KespRule::RuleRunResults scratch = run;
  // The expected values are worked out on a copy of the run, so these calls cannot change the list
  // under test. In a set, element 0 is the static pressure and 1 to 8 are the slots.
  CPressure::PressureSet s1{}, s2{};
  CPressure::SeaPressures(2, 5.0f, 0.0f, false, s1, s2, bsd, section, scratch);
  CPressure::PressureRecords tank;
  ASSERT_EQ(CPressure::CompartmentPressures(scratch, tank, true, true, false, bsd, section, 1, 2, 1, 5.0f, 0.0f, 1.0f, 0.0f), 1);
  const PressureEntry& combined = stiffener().Pressures[2];
  EXPECT_EQ(combined.Set1.Origin, "SEALIQ 1");
  EXPECT_EQ(combined.Type, 3);
  EXPECT_EQ(combined.Draught, 2);
  EXPECT_EQ(combined.Compartment, 0);
  EXPECT_FLOAT_EQ(combined.Set1.Static, tank[1].Static - s1[0]);
  // The static difference stands in the first set only, yet the slots of both sets start from the
  // same tank values and lose their own sea set, s1 or s2.
  EXPECT_FLOAT_EQ(combined.Set2.Static, 0.0f);
  for (std::size_t j = 1; j <= 8; ++j) {
    EXPECT_FLOAT_EQ(combined.Set1.Slots[j], tank[1].Slots[j] - s1[j]) << j;
    EXPECT_FLOAT_EQ(combined.Set2.Slots[j], tank[1].Slots[j] - s2[j]) << j;
  }
  EXPECT_NE(s1[3], 0.0f); // the subtraction shows
}

// With PsfKind 2 the sea is still taken off the static pressure, but no longer off the slots, so
// both sets carry the tank's slots unchanged.
TEST_F(PressureLists, ShortShipKeepsTheTankSlotsWhole)
{
  run.Options.PsfKind = 2;
  point(2, 1, 0, 0, 5.0f, 0.0f);
  CPressure::StiffenerPressureLists(bsd, section, run);
  ASSERT_EQ(stiffener().PressureCount, 2);
  KespRule::RuleRunResults scratch = run;
  CPressure::PressureSet s1{}, s2{};
  CPressure::SeaPressures(2, 5.0f, 0.0f, false, s1, s2, bsd, section, scratch);
  CPressure::PressureRecords tank;
  CPressure::CompartmentPressures(scratch, tank, true, true, false, bsd, section, 1, 2, 1, 5.0f, 0.0f, 1.0f, 0.0f);
  const PressureEntry& combined = stiffener().Pressures[2];
  EXPECT_FLOAT_EQ(combined.Set1.Static, tank[1].Static - s1[0]);
  for (std::size_t j = 1; j <= 8; ++j) {
    EXPECT_FLOAT_EQ(combined.Set1.Slots[j], tank[1].Slots[j]) << j;
    EXPECT_FLOAT_EQ(combined.Set2.Slots[j], tank[1].Slots[j]) << j;
  }
}

// All cases share one run, so each also shows that the list of the case before is replaced. Where
// both sides contribute, the right compartment comes first: right 2 and left 1 give "BULK", then
// "LIQ 1".
TEST_F(PressureLists, EntriesByPositionAndCompartments)
{
  struct Case
  {
    std::int32_t position;
    std::int16_t right, left, deckLoad;
    std::vector<std::string> origins;
    // One type number for each origin, in the same order.
    std::vector<std::int32_t> types;
  };
  const Case cases[] = {
      // a lower deck with cargo and nothing on one side counts as exposed
      {9, 3, 0, 1, {"SEA", "UniCarg"}, {1, 7}},
      // ... but not with an accommodation load: the compartment pair, then the deck
      {9, 1, 0, 2, {"LIQ 1", "AccDeck"}, {0, 8}},
      // a bulk hold beside a void: bulk and flooding
      {12, 2, 3, 0, {"BULK", "FLOOD"}, {4, 6}},
      // a weather deck over a hold: the sea with deck formulas and the hold's bulk on its own
      {6, 2, 0, 0, {"SEA", "BULK"}, {1, 4}},
      // the same hold beside a ballast tank: both sides, no flooding (not dry)
      {15, 2, 1, 0, {"BULK", "LIQ 1"}, {4, 0}},
      // inner bottom over the tank, the void below: no flooding with the deck switch on
      {10, 3, 2, 0, {"BULK"}, {4}},
      // a position that lists nothing
      {22, 1, 2, 0, {}, {}},
  };
  for (const Case& c : cases) {
    point(c.position, c.right, c.left, c.deckLoad, 6.0f, 1.0f);
    CPressure::StiffenerPressureLists(bsd, section, run);
    EXPECT_EQ(origins(), c.origins) << c.position;
    // Stops the test on a wrong count, before the loop below reads entries that may not exist.
    ASSERT_EQ(stiffener().PressureCount, static_cast<std::int16_t>(c.origins.size()));
    for (std::size_t k = 0; k < c.types.size(); ++k)
      EXPECT_EQ(stiffener().Pressures[k + 1].Type, c.types[k]) << c.position << " entry " << k + 1;
  }
}

// At z 16 the sea entry is 10 times the tier coefficient instead of a head of water, and the cargo
// load of 2 gives 10 * 2 = 20.
TEST_F(PressureLists, ExposedLowerDeckTakesTheDeckFormulas)
{
  point(9, 3, 0, 1, 6.0f, 16.0f);
  CPressure::StiffenerPressureLists(bsd, section, run);
  ASSERT_EQ(stiffener().PressureCount, 2);
  EXPECT_FLOAT_EQ(stiffener().Pressures[1].Set1.Static, 10.0f * CPressure::DeckTierCoefficient(16.0f, 14.0f));
  const PressureEntry& deck = stiffener().Pressures[2];
  EXPECT_EQ(deck.Draught, 1);
  EXPECT_FLOAT_EQ(deck.Set1.Static, 20.0f);
  // The deck load fills the first set only; the second keeps its default values.
  EXPECT_EQ(deck.Set2, PressureValues{});
}

// Compartment 2 lies on both sides, so nothing is listed. The entry planted beforehand shows that
// the old list is really removed: the count goes to 0 and the vector is emptied, its unused
// element 0 included.
TEST_F(PressureLists, AGirderBetweenOneCompartmentLosesItsOldList)
{
  StiffResult& s = run.PanelResults[1].Stiffeners[1];
  s.PressureCount = 1;
  s.Pressures.assign(2, PressureEntry{});
  s.Pressures[1].Set1.Origin = "SEA";
  point(11, 2, 2, 0, 6.0f, 1.0f);
  CPressure::StiffenerPressureLists(bsd, section, run);
  EXPECT_EQ(stiffener().PressureCount, 0);
  EXPECT_TRUE(stiffener().Pressures.empty());
}

} // namespace
