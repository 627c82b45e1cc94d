// Slenderness of a transverse stiffener over its spans: the material check,
// span order, each span's own corrosion addition and attached plating.

#include "FailureText.h"
#include "PlatingSketch.h"
#include "Profiles.h"
#include "SM_Tech_StrakeResults.h"
#include "SM_Tech_TransvSpanResults.h"
#include "SM_Tech_TransvStiffResults.h"

namespace {
// A side shell (10, 0) -> (10, 3) -> (10, 6) of strakes over [0, 3] and
// [3, 6], plate panels between 0, 2, 4 and 6 and a frame of mild steel over
// the whole height: three spans. The frame's flat bar 200 x 10 stands exactly
// at the web limit of 20, so any deduction tips it over.
class TransvStiffResultsTest : public PlatingSketch
{
protected:
  void SetUp() override
  {
    PlatingSketch::SetUp();
    side = panelThrough({node(10, 0), node(10, 3), node(10, 6)});
    lower = strake(side, {10, 0}, {10, 3}, 14.0);
    upper = strake(side, {10, 3}, {10, 6}, 12.0);
    for (SM_Tech_Strake* s : {lower, upper})
      s->setResults(SM::createObj(SM_Tech_StrakeResults()));
    epps(side, {0.0, 2.0, 4.0, 6.0}, 0.8);
    sideFrame = frame(side, 0.0, 6.0, 0.8);
    sideFrame->myScantling = ::flatBar(200, 10);
    sideFrame->setMaterial(steel);
    for (SM_Tech_TransvSpan* span : sideFrame->spanList())
      span->setResults(SM::createObj(SM_Tech_TransvSpanResults()));
  }

  SM_Tech_TransvSpanResults& spanRecord(int i) { return *sideFrame->spanList()[i]->results(); }

  SM_Tech_Panel* side = nullptr;
  SM_Tech_Strake* lower = nullptr;
  SM_Tech_Strake* upper = nullptr;
  SM_Tech_TransvStiffener* sideFrame = nullptr;
  const SM_Tech_TransvStiffResults record;
};

TEST_F(TransvStiffResultsTest, AStiffenerWithoutMaterialFailsEvenWithoutSpans)
{
  SM_Tech_TransvStiffener* bare = frame(side, 7.0, 8.0, 0.8); // beyond every plate panel
  EXPECT_EQ(failureText([&] { record.is_web_buckled(bare); }), "Invalid material in stiffener");
  EXPECT_EQ(failureText([&] { record.is_flange_buckled(bare); }), "Invalid material in stiffener");
  bare->setMaterial(steel);
  EXPECT_FALSE(record.is_web_buckled(bare));
  EXPECT_FALSE(record.is_flange_buckled(bare));
}

TEST_F(TransvStiffResultsTest, TrueWhenTheWebOfAnySpanIsTooSlender)
{
  ASSERT_EQ(sideFrame->spanList().size(), 3u);
  EXPECT_FALSE(record.is_web_buckled(sideFrame));
  spanRecord(2).myt_C = 1.0; // 199.5 / 9
  EXPECT_TRUE(record.is_web_buckled(sideFrame));
  EXPECT_FALSE(record.is_flange_buckled(sideFrame)); // a flat bar has no flange to buckle
}

TEST_F(TransvStiffResultsTest, EachSpanTakesItsOwnAttachedPlating)
{
  // Corrosion of the lower strake raises the web of the span over it only:
  // 200 + 2/2 over 10.
  lower->results()->myt_C = 2.0;
  EXPECT_TRUE(record.is_web_buckled(sideFrame));
  EXPECT_TRUE(spanRecord(0).is_web_buckled(sideFrame->myScantling, sideFrame->spanList()[0]->plateTCYield(), steel));
  EXPECT_FALSE(spanRecord(2).is_web_buckled(sideFrame->myScantling, sideFrame->spanList()[2]->plateTCYield(), steel));
}

TEST_F(TransvStiffResultsTest, SpansAreAskedInOrderUntilOneIsBuckled)
{
  sideFrame->spanList()[1]->clearResults();
  spanRecord(0).myt_C = 1.0;
  EXPECT_TRUE(record.is_web_buckled(sideFrame)); // the second span is never reached
  spanRecord(0).myt_C = 0.0;
  EXPECT_EQ(failureText([&] { record.is_web_buckled(sideFrame); }), "No results found in SM_Tech_TransvSpanResults::results");
  EXPECT_EQ(failureText([&] { record.is_flange_buckled(sideFrame); }), "No results found in SM_Tech_TransvSpanResults::results");
}

TEST_F(TransvStiffResultsTest, TrueWhenTheFlangeOfAnySpanIsTooSlender)
{
  // Outstand (175 - 10) / 10 = 16.5, at the limit.
  sideFrame->myScantling = angleBar(400, 10, 175, 10);
  EXPECT_FALSE(record.is_flange_buckled(sideFrame));
  spanRecord(1).myt_C = 0.5;
  EXPECT_TRUE(record.is_flange_buckled(sideFrame));
  EXPECT_FALSE(record.is_web_buckled(sideFrame));
}
} // namespace
