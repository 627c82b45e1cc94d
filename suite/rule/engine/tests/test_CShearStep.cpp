// The shear flow step and the navigation over the occurrences that carry
// shear results.

#include "CIniEPP.h"
#include "CIniKespResult.h"
#include "CShear.h"
#include "CStresses.h"
#include "ClosedBoxSection.h"
#include "FIBulbData.h"
#include "NetScantlings.h"
#include "Occur.h"
#include "RunFixtures.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {
OccurrenceList shearNavigationList(const std::vector<std::pair<std::int32_t, std::int16_t>>& kindsAndLinks)
{
  OccurrenceList list(1);
  for (const auto& [kind, link] : kindsAndLinks) {
    OccurrenceRecord o;
    o.Type = kind;
    o.HdlOcc = link;
    list.push_back(o);
  }
  return list;
}

class ShearStep : public RuleRunTest
{
protected:
  void prepare(int item)
  {
    load(item);
    KespRule::RuleRunResults& run = globals.Run;
    run.Occurrences = Occur::ComputeAllOccurrences(globals.Section);
    KespRule::CIniKespResult::IniKespResult(globals.Bsd, globals.Section, run);
    FIBulbData::LoadBulbData(bulbs, globals.Bsd, globals.DataFolder);
  }
  BulbTable bulbs;
};
} // namespace

TEST(ShearNavigation, SkipsOpeningsAndLinkedOccurrences)
{
  // 1 node, 2 opening end, 3 stiffener linked to 4, 4 node, 5 opening end
  const OccurrenceList list = shearNavigationList({{OccurNode, 0}, {OccurOpeningEnd, 0}, {OccurStiffener, 4}, {OccurNode, 0}, {OccurOpeningEnd, 0}});
  EXPECT_TRUE(KespRule::CShear::IsShearElement(list[1]));
  EXPECT_FALSE(KespRule::CShear::IsShearElement(list[2]));
  EXPECT_FALSE(KespRule::CShear::IsShearElement(list[3]));
  struct Case
  {
    int from, previous, next;
  };
  for (const Case c : {Case{1, 1, 1}, Case{2, 1, 4}, Case{4, 1, 4}, Case{5, 4, 5}})
  {
    EXPECT_EQ(c.previous, KespRule::CShear::PreviousShearElement(list, c.from)) << c.from;
    EXPECT_EQ(c.next, KespRule::CShear::NextShearElement(list, c.from)) << c.from;
  }
}

TEST_F(ShearStep, GrossRunStoresTheGrossBlockOnly)
{
  prepare(1);
  bool done = false;
  KespRule::CShear::RunShear(false, globals.Section, globals.Bsd, globals.Run, bulbs, done);
  ASSERT_TRUE(done);
  EXPECT_NE(statuses.end(), std::find(statuses.begin(), statuses.end(), "Shear calculation..."));
  bool anyGross = false, anyNet = false;
  for (const OccurrenceList& list : globals.Run.Occurrences)
    for (std::size_t i = 1; i < list.size(); ++i) {
      anyGross = anyGross || list[i].GrossShear.at(1, 2) != 0.0f || list[i].GrossShear.at(2, 2) != 0.0f;
      anyNet = anyNet || list[i].NetShear != UnitShearBlock{};
    }
  EXPECT_TRUE(anyGross);
  EXPECT_FALSE(anyNet);
}

TEST_F(ShearStep, NetRunTakesTheNetScantlingsAndKeepsTheGrossBlock)
{
  prepare(1);
  KespRule::CIniEPP::IniEpp(globals.Bsd, globals.Section, globals.Run, false);
  bool gross = false, net = false;
  KespRule::CShear::RunShear(false, globals.Section, globals.Bsd, globals.Run, bulbs, gross);
  const std::vector<OccurrenceList> afterGross = globals.Run.Occurrences;
  KespRule::CShear::RunShear(true, globals.Section, globals.Bsd, globals.Run, bulbs, net);
  ASSERT_TRUE(gross);
  ASSERT_TRUE(net);
  // Thinner walls carry the same unit force with a larger flow per unit
  // thickness somewhere, and the gross block stays as the gross run left it.
  bool differs = false;
  for (std::size_t p = 1; p < afterGross.size(); ++p)
    for (std::size_t i = 1; i < afterGross[p].size(); ++i) {
      const OccurrenceRecord& o = globals.Run.Occurrences[p][i];
      EXPECT_EQ(afterGross[p][i].GrossShear, o.GrossShear);
      differs = differs || o.NetShear.at(1, 2) != o.GrossShear.at(1, 2);
    }
  EXPECT_TRUE(differs);
}

TEST_F(ShearStep, AnInputThatCannotBeBuiltLeavesTheMarkerUnsetAndTheResultsAsTheyWere)
{
  prepare(1);
  bool done = true;
  // A material outside the basic ship data's six refuses the input.
  globals.Section.Panels[1].Strakes[1].Material = 9;
  const std::vector<OccurrenceList> before = globals.Run.Occurrences;
  KespRule::CShear::RunShear(false, globals.Section, globals.Bsd, globals.Run, bulbs, done);
  EXPECT_FALSE(done);
  ASSERT_FALSE(messages().empty());
  EXPECT_EQ(0u, messages().back().find("Shear calculation: ")) << messages().back();
  EXPECT_EQ(before, globals.Run.Occurrences);
}

// A closed box 10 m x 5 m, walls of 12 mm, under a Saint Venant torque of
// 1000 kN·m from the torsion results: the torque's part of the combined
// shear stress of every plate is Bredt's T / 2At, the same in every wall.
TEST_F(ShearStep, TheTorqueShearStressOfAClosedCellIsBredts)
{
  load(1);
  const SectionRecord box = shearBox();
  KespRule::RuleRunResults& run = globals.Run;
  run.Occurrences = Occur::ComputeAllOccurrences(box);
  KespRule::CIniKespResult::IniKespResult(globals.Bsd, box, run);
  FIBulbData::LoadBulbData(bulbs, globals.Bsd, globals.DataFolder);
  bool done = false;
  KespRule::CShear::RunShear(false, box, globals.Bsd, run, bulbs, done);
  ASSERT_TRUE(done);

  run.Options.UseDaririvResults = true;
  run.Global.Loads.TotalShear = 0.0f;
  const float torque = 1000.0f;
  run.Global.Check.DaririvValues = {};
  run.Global.Check.DaririvValues[KespRule::CStresses::SaintVenantKind][3] = torque;
  const double bredt = torque / (2.0 * 50.0 * 0.012) * 0.001; // N/mm²
  int checked = 0;
  for (int p = 1; p <= 4; ++p) {
    const OccurrenceList& list = run.Occurrences[std::size_t(p)];
    KespRule::EppCalcContext plate;
    plate.Kind = 1.0f;
    plate.Material = 1;
    plate.Bending = 100.0f;
    plate.First = 1;
    plate.Last = static_cast<std::int16_t>(list.size() - 1);
    ASSERT_GE(plate.Last, 2) << "panel " << p;
    const double tau = KespRule::CStresses::HullGirderCriterionStress(4, globals.Bsd, run, plate, list);
    EXPECT_NEAR(tau, bredt, 0.01 * bredt) << "panel " << p;
    ++checked;
  }
  EXPECT_EQ(checked, 4);
}
