// The fixture the program's window tests stand on: item 4 read and computed.
#include "SeptruleFixture.h"

TEST_F(SeptruleFixture, ReadsAndComputesTheExampleArrangement)
{
  readArrangement();
  ASSERT_GE(bha().Bulkheads.size(), 2u);
  compute();
  ASSERT_EQ(results().Bulkheads.size(), bha().Bulkheads.size());
  ASSERT_GE(results().Bulkheads[1].Strakes.size(), 2u);
  EXPECT_TRUE(results().Bulkheads[1].Strakes[1].Done);
  EXPECT_GT(results().Bulkheads[1].Strakes[1].TReq, 0.0f);
  EXPECT_TRUE(std::filesystem::exists(scratch / "traces" / Septrule::FiBhaResult::EppTraceName)) << "traces kept in the scratch folder";
}
