// The result records of a run: the strake results of a panel with their
// Young's modulus ratio, and the lists of every panel created once per run.

#include "CIniKespResult.h"
#include "CRuleKernel.h"
#include "EppFixtures.h"
#include "MHyperShared.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
using KespResults = KernelTest;
using KespRule::CIniKespResult::IniKespResult;
using KespRule::CIniKespResult::InitStrakeResults;

// Two panels: a deck of three strakes (materials 1, 2 and the default)
// with a group of two stiffeners and a transverse stiffening, and a side
// of one strake with nothing else.
SectionRecord twoPanelSection()
{
  SectionRecord section;
  PanelRecord& deck = addEppPanel(section, {{0.5f, 10.0f}, {8.5f, 10.0f}}, "Deck");
  addEppStrake(deck, 2.0f, 12.0f, 1);
  addEppStrake(deck, 2.0f, 12.0f, 2);
  addEppStrake(deck, 0.0f, 12.0f, 0);
  addEppStiffeners(deck, {1.0f, 3.0f});
  SuiteList::append(deck.NTrans, deck.Trans);
  PanelRecord& side = addEppPanel(section, {{8.5f, 0.0f}, {8.5f, 10.0f}}, "Side");
  addEppStrake(side, 0.0f, 14.0f, 1);
  section.Main.Mat = {0, 1, 1, 1};
  MCompute::ComputeSectionGeometry(section);
  return section;
}

// Material 2 is an aluminium alloy of Young's modulus 70000 N/mm².
BsdRecord aluminiumSecondMaterial()
{
  BsdRecord bsd = exampleBulkCarrier();
  bsd.MaterialIndexes[2] = 2.0f;
  bsd.MatProps[2][2] = 70000.0f;
  return bsd;
}
} // namespace

TEST_F(KespResults, EveryStrakeCarriesItsMaterialsModulusOverTheHulls)
{
  const SectionRecord section = twoPanelSection();
  struct Case
  {
    const char* what;
    std::int16_t hullMaterial; // SdN[8]: 1 steel, 2 aluminium alloy
    std::vector<float> ratios;
  };
  const std::vector<Case> cases = {
    {"steel hull", 1, {1.0f, 70000.0f / 206000.0f, 1.0f}},
    {"aluminium hull", 2, {206000.0f / 70000.0f, 1.0f, 206000.0f / 70000.0f}},
  };
  for (const Case& c : cases) {
    BsdRecord bsd = aluminiumSecondMaterial();
    bsd.SdN[8] = c.hullMaterial;
    // The hull's modulus is the one the rule parameters store as value 24.
    CRuleKernel::SetYoungModulus(bsd);
    ASSERT_FLOAT_EQ(bsd.Sd[24], c.hullMaterial == 1 ? 206000.0f : 70000.0f);
    std::vector<KespRule::StrakeResult> strakes;
    TrapScope traps;
    InitStrakeResults(bsd, section, strakes, 1);
    ASSERT_EQ(strakes.size(), 4u) << c.what;
    for (std::size_t s = 1; s <= 3; ++s)
      EXPECT_FLOAT_EQ(strakes[s].ModulusFactor, c.ratios[s - 1]) << c.what << ", strake " << s;
  }
}

TEST_F(KespResults, AnotherCallGivesFreshRecordsAndNoHullModulusNoRatio)
{
  const SectionRecord section = twoPanelSection();
  BsdRecord bsd = aluminiumSecondMaterial();
  std::vector<KespRule::StrakeResult> strakes(7);
  strakes[1].RequiredNet = 9.5f;
  strakes[1].Epps.resize(3);
  strakes[1].EppCount = 2;
  InitStrakeResults(bsd, section, strakes, 1);
  ASSERT_EQ(strakes.size(), 4u) << "as many as the panel's strakes";
  KespRule::StrakeResult fresh;
  fresh.ModulusFactor = 1.0f;
  EXPECT_EQ(strakes[1], fresh) << "nothing of the earlier record is kept";
  InitStrakeResults(bsd, section, strakes, 2);
  EXPECT_EQ(strakes.size(), 2u);
  // Without a hull modulus there is no ratio to form; the step goes on.
  bsd.Sd[24] = 0.0f;
  TrapScope traps;
  InitStrakeResults(bsd, section, strakes, 1);
  ASSERT_EQ(strakes.size(), 4u);
  EXPECT_FLOAT_EQ(strakes[2].ModulusFactor, 0.0f);
}

TEST_F(KespResults, TheRunsResultListsAreCreatedOnceWithTheirStatusTexts)
{
  const SectionRecord section = twoPanelSection();
  const BsdRecord bsd = aluminiumSecondMaterial();
  MHyperShared::ResetMainWindow();
  std::vector<std::string> statuses;
  MHyperShared::SetChangeHandler([&statuses] {
    const std::string& status = MHyperShared::mainWindow().Status;
    if (statuses.empty() || statuses.back() != status)
      statuses.push_back(status);
  });
  KespRule::RuleRunResults run;
  IniKespResult(bsd, section, run);
  MHyperShared::SetChangeHandler({});
  EXPECT_EQ(statuses, (std::vector<std::string>{"IniKespResult...", "IniResStrake panel 1...", "IniResStrake panel 2..."}));
  ASSERT_TRUE(run.Options.ResultRecordsDone);
  ASSERT_EQ(run.PanelResults.size(), 3u);
  EXPECT_EQ(run.PanelResults[0], KespRule::PanelResultSet{}) << "element 0 is not used";
  const KespRule::PanelResultSet& deck = run.PanelResults[1];
  EXPECT_EQ(deck.Strakes.size(), 4u);
  EXPECT_FLOAT_EQ(deck.Strakes[2].ModulusFactor, 70000.0f / 206000.0f);
  EXPECT_EQ(deck.Stiffeners, std::vector<KespRule::StiffResult>(3));
  EXPECT_EQ(deck.Transverses.size(), 2u);
  const KespRule::PanelResultSet& side = run.PanelResults[2];
  EXPECT_EQ(side.Strakes.size(), 2u);
  EXPECT_EQ(side.Stiffeners.size(), 1u);
  EXPECT_EQ(side.Transverses.size(), 1u);

  // While the marker is set the records stay as the run filled them.
  run.PanelResults[1].Strakes[1].LoadNet = 8.0f;
  IniKespResult(bsd, section, run);
  EXPECT_FLOAT_EQ(run.PanelResults[1].Strakes[1].LoadNet, 8.0f);
  // A new run clears the marker: fresh records.
  run.Options.ResultRecordsDone = false;
  IniKespResult(bsd, section, run);
  EXPECT_FLOAT_EQ(run.PanelResults[1].Strakes[1].LoadNet, 0.0f);
  EXPECT_TRUE(run.Options.ResultRecordsDone);
}
