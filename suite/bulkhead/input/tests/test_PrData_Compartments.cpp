// The compartments chapter: the overview and the five tables of each side,
// printed from the example's arrangement with a ballast tank given free
// surfaces.

#include "DLL_GrKesp.h"
#include "FIke2_Extent.h"
#include "MCCComp.h"
#include "PrDataTestSupport.h"

#include <gtest/gtest.h>
#include <set>

namespace {
using namespace PrDataTest;
using PrDataCompartmentsTest = ChapterFixture;

std::string res(int n)
{
  return DLL_GrKesp::GetResString(n);
}

void printCompartmentChapter(PrintTarget& t, PrData::ReportContext& c)
{
  PrData::PrintCompartments(t, c);
}

TEST_F(PrDataCompartmentsTest, EveryTableHasOneLinePerBulkheadForEachSide)
{
  const int count = SuiteList::upperBound(arrangement.Bulkheads);
  // Names of our own, so every compartment's lines can be found.
  for (int b = 1; b <= count; ++b)
    for (int side = 1; side <= 2; ++side)
      bulkhead(b).Compartments[static_cast<std::size_t>(side)].Name = "C" + std::to_string(b) + (side == 1 ? "F" : "A");
  const auto page = recorded(printCompartmentChapter);
  ASSERT_TRUE(page->find("Compartment"));
  ASSERT_TRUE(page->find("Foreward compartments"));
  ASSERT_TRUE(page->find("Aftward compartments"));
  // Overview and free-surface table: each name twice.
  for (int b = 1; b <= count; ++b)
    for (const char* side : {"F", "A"})
      EXPECT_EQ(page->count("C" + std::to_string(b) + side), 2) << b << side;
  const CompartmentRecord& tank = bulkhead(2).Compartments[1];
  const auto overview = page->find("C2F");
  ASSERT_TRUE(overview);
  EXPECT_EQ(page->rowTexts(*overview),
            (std::vector<std::string>{"2", "C2F", FIke2::MainDestinationText(tank.MainDest), FIke2::CompartmentTypeText(tank.Type)}));
  const auto aft = page->find("C2A");
  ASSERT_TRUE(aft);
  EXPECT_EQ(page->rowTexts(*aft).front(), "C2A"); // the bulkhead number on the forward line only
  // Each of the ten tables has its title, the two sides in order.
  for (const std::string& title :
       {res(3637), res(3751), res(3636), std::string("Free surface dimensions for evaluation of risk of resonance")})
    EXPECT_EQ(page->count(title), 2) << title;
  const auto forward = page->find("Foreward compartments");
  const auto aftward = page->find("Aftward compartments");
  EXPECT_TRUE(forward->page < aftward->page || forward->y < aftward->y);
}

TEST_F(PrDataCompartmentsTest, ComputedCentreIsItalicAndRuleValuesReplaceTheHighestPoints)
{
  for (BulkheadRecord& b : arrangement.Bulkheads)
    for (CompartmentRecord& other : b.Compartments)
      other.UseCalcRoll = SuiteFalse;
  CompartmentRecord& c = bulkhead(1).Compartments[1];
  for (std::size_t k = 1; k <= 19; ++k)
    c.VcoG[k] = 100.0f + static_cast<float>(k);
  c.UseCalcYZ = SuiteTrue;
  c.UseCalcRoll = SuiteTrue;
  const auto page = recorded(printCompartmentChapter);
  const struct
  {
    const char* text;
    bool italic;
  } cases[] = {{"101.000", false}, {"103.000", false}, {"110.000", false}, {"119.000", false}, {"105.000", false},
               {"106.000", true},  {"107.000", true},  {"108.000", true},  {"109.000", true}};
  for (const auto& k : cases) {
    const auto p = page->find(k.text);
    ASSERT_TRUE(p) << k.text;
    EXPECT_EQ(p->italic, k.italic) << k.text;
  }
  EXPECT_FALSE(page->find("111.000"));
  EXPECT_FALSE(page->find("118.000"));
  EXPECT_EQ(page->count(res(3752)), 1);

  // Without those flags: all upright, the eight coordinates on columns 2 to 9.
  c.UseCalcYZ = SuiteFalse;
  c.UseCalcRoll = SuiteFalse;
  const auto plain = recorded(printCompartmentChapter);
  EXPECT_FALSE(plain->find("106.000")->italic);
  const auto first = plain->find("111.000");
  ASSERT_TRUE(first);
  const std::vector<std::string> row = plain->rowTexts(*first);
  EXPECT_EQ(row, (std::vector<std::string>{"1", "111.000", "112.000", "113.000", "114.000", "115.000", "116.000", "117.000", "118.000"}));
  EXPECT_EQ(plain->count(res(3752)), 0);
}

TEST_F(PrDataCompartmentsTest, OnlyALoadedCompartmentPrintsItsLoadValues)
{
  CompartmentRecord& loaded = bulkhead(1).Compartments[2];
  loaded.VloaT = 4;
  for (std::size_t k = 1; k <= 7; ++k)
    loaded.Vload[k] = 200.0f + static_cast<float>(k);
  CompartmentRecord& empty = bulkhead(1).Compartments[1];
  empty.VloaT = 0;
  empty.Vload[1] = 301.0f;
  const auto page = recorded(printCompartmentChapter);
  const auto type = page->find("201.000");
  ASSERT_TRUE(type);
  EXPECT_EQ(page->rowTexts(*type), (std::vector<std::string>{"1", MCCComp::CargoTypeName(4), "201.000", "202.000", "203.000", "204.000",
                                                             "205.000", "206.000", "207.000"}));
  EXPECT_FALSE(page->find("301.000"));
  EXPECT_GE(page->count(MCCComp::CargoTypeName(0)), 1);
}

TEST_F(PrDataCompartmentsTest, DynamicPressureRequestsAndTankCaptions)
{
  CompartmentRecord& c = bulkhead(1).Compartments[1];
  c.VcoG[2] = 21.5f;
  c.VcoG[4] = 13.25f;
  // Stored pitch, roll, sway; printed roll, sway, pitch.
  c.LoadFlag[1] = SuiteTrue;
  c.LoadFlag[2] = SuiteFalse;
  c.LoadFlag[3] = SuiteFalse;
  c.LoadFlag4 = SuiteTrue;
  c.LoadFlag5 = SuiteFalse;
  const auto page = recorded(printCompartmentChapter);
  const auto length = page->find("21.500");
  ASSERT_TRUE(length);
  EXPECT_EQ(page->rowTexts(*length), (std::vector<std::string>{"1", "21.500", "13.250", "No", "No", "Yes",
                                                               "Smooth tanks or bottom girders height is less than 0,1H"}));
  const auto below = page->find("Bottom transverses height is not less than 0,1H");
  ASSERT_TRUE(below);
  EXPECT_NEAR(below->x, page->columnX(52), 0.01);
}

TEST_F(PrDataCompartmentsTest, FreeSurfaceRowsOrNothing)
{
  const auto page = recorded(printCompartmentChapter);
  // The tank's name as typed (no lowered 1), in the overview and in the
  // free-surface table, where the first row shares its line.
  EXPECT_EQ(page->count("WBT_1"), 2);
  const std::vector<Printed> all = page->printed();
  std::vector<Printed> levels;
  for (const Printed& p : all)
    if ((p.text == "1" || p.text == "2" || p.text == "3") && std::fabs(p.x + page->width(p.text) - page->columnX(45)) < 0.01)
      levels.push_back(p);
  ASSERT_GE(levels.size(), 3u);
  EXPECT_EQ(page->rowTexts(levels[0]), (std::vector<std::string>{"2", "WBT_1", "1", "6.000", "18.000", "12.000"}));
  EXPECT_EQ(page->rowTexts(levels[1]), (std::vector<std::string>{"2", "3.000", "0.000", "12.000"}));
  EXPECT_EQ(page->rowTexts(levels[2]), (std::vector<std::string>{"3", "0.000", "18.000", "12.000"}));
  // Every other compartment has no free surface.
  const int count = SuiteList::upperBound(arrangement.Bulkheads);
  EXPECT_EQ(page->count("nothing"), 2 * count - 1);
}

TEST_F(PrDataCompartmentsTest, WithoutBulkheadsOnlyTheNoticeTitle)
{
  arrangement.Bulkheads.clear();
  const auto page = recorded(printCompartmentChapter);
  std::vector<std::string> texts;
  for (const Printed& p : page->printed())
    texts.push_back(p.text);
  EXPECT_EQ(texts, (std::vector<std::string>{res(3638)}));
}

TEST_F(PrDataCompartmentsTest, APageBreakInTheHighestPointTableRepeatsItsHeading)
{
  // Enough bulkheads that the highest-point table of the forward side
  // cannot stay on one short page.
  const BulkheadRecord model = bulkhead(1);
  while (SuiteList::upperBound(arrangement.Bulkheads) < 30)
    arrangement.Bulkheads.push_back(model);
  const auto page = recorded([](PrintTarget& t, PrData::ReportContext& c) { PrData::PrintHighestPoint(t, c, 1); }, 1500);
  ASSERT_GE(page->pages(), 2);
  EXPECT_EQ(page->count(res(3751)), 1);
  // The table's opening lines do not fit on the first short page; every
  // page it runs over starts with its heading.
  std::set<int> pagesWithRows, pagesWithHeading;
  for (const Printed& p : page->printed()) {
    if (p.text == res(3753))
      pagesWithHeading.insert(p.page);
    if (std::fabs(p.x + page->width(p.text) - page->columnX(5)) < 0.01 && p.text != res(3650))
      pagesWithRows.insert(p.page);
  }
  EXPECT_GE(pagesWithRows.size(), 2u);
  EXPECT_EQ(pagesWithHeading, pagesWithRows);
  EXPECT_EQ(page->count(res(3753)), static_cast<long>(pagesWithHeading.size()));
}
} // namespace
