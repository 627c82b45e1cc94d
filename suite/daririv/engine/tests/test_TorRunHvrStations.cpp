// The output stations and the segments of the beam model.

#include "TorRunHvr.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {
// Hold numbers start at 1, so element 0 is a placeholder. Neighbouring limits share a value: {0,
// 10, 40, 60} makes three adjoining holds, 0-10, 10-40 and 40-60.
DaririvModel torRunModelWithHolds(std::initializer_list<float> limits)
{
  DaririvModel model;
  model.Holds.resize(1);
  const std::vector<float> x(limits);
  for (std::size_t i = 0; i + 1 < x.size(); ++i) {
    DaririvHold hold;
    hold.Xst = x[i];
    hold.Xend = x[i + 1];
    model.Holds.push_back(hold);
  }
  return model;
}

// Both limits are excluded, so a station exactly on a hold boundary would count in neither hold
// and the totals would fall short. Element 0 of Xout is skipped because stations count from 1.
int torRunStationsWithin(const TorRunHvr::OutputStations& s, float from, float to)
{
  return static_cast<int>(std::count_if(s.Xout.begin() + 1, s.Xout.end(), [&](float x) { return x > from && x < to; }));
}
} // namespace

TEST(TorRunHvrStations, OneHoldHasTheTwoNearEndStationsAndFortyEightBetween)
{
  // The end stations stand a hundredth of the 50 m hold inside its limits: 20 + 0.5 and 70 - 0.5.
  const TorRunHvr::OutputStations s = TorRunHvr::PlaceOutputStations(torRunModelWithHolds({20.0f, 70.0f}));
  ASSERT_EQ(s.NX, 50);
  EXPECT_FLOAT_EQ(s.Xout[1], 20.5f);
  EXPECT_FLOAT_EQ(s.Xout[50], 69.5f);
  // The 48 others divide the hold into 49 equal steps.
  for (std::size_t k = 2; k <= 49; ++k)
    EXPECT_NEAR(s.Xout[k], 20.0f + static_cast<float>(k - 1) * 50.0f / 49.0f, 1e-4f) << k;
  EXPECT_TRUE(std::is_sorted(s.Xout.begin() + 1, s.Xout.end()));
  EXPECT_TRUE(std::all_of(s.aXout.begin() + 1, s.aXout.end(), [](std::int16_t a) { return a == 0; }));
}

TEST(TorRunHvrStations, ThreeHoldsShareTheRemainderWithTheFirstHolds)
{
  // d is a hundredth of the first hold's length: 0.1 m in every hold.
  const TorRunHvr::OutputStations s = TorRunHvr::PlaceOutputStations(torRunModelWithHolds({0.0f, 10.0f, 40.0f, 60.0f}));
  // Two stations in each of three holds take 6 of the 50. The other 44 are 3 times 14 plus 2, so
  // the first two holds get 15 and the last 14.
  ASSERT_EQ(s.NX, 50);
  EXPECT_EQ(torRunStationsWithin(s, 0.0f, 10.0f), 17);  // 2 + 15
  EXPECT_EQ(torRunStationsWithin(s, 10.0f, 40.0f), 17); // 2 + 15
  EXPECT_EQ(torRunStationsWithin(s, 40.0f, 60.0f), 16); // 2 + 14
  EXPECT_FLOAT_EQ(s.Xout[17], 9.9f);
  EXPECT_FLOAT_EQ(s.Xout[18], 10.1f);
  EXPECT_FLOAT_EQ(s.Xout[50], 59.9f);
  // The mark is 1 on the last station of a hold that has another hold after it, 17 and 34 here.
  // Station 50 ends the last hold and keeps 0.
  for (std::size_t k = 1; k <= 50; ++k)
    EXPECT_EQ(s.aXout[k], k == 17 || k == 34 ? 1 : 0) << k;
}

TEST(TorRunHvrStations, NoStationsWithoutHoldsOrWithMoreHoldsThanStationPairs)
{
  EXPECT_EQ(TorRunHvr::PlaceOutputStations(DaririvModel{}).NX, 0);
  DaririvModel many;
  many.Holds.resize(1);
  // 26 holds would need 52 stations for their end pairs alone, more than the 50 available.
  for (int i = 0; i < 26; ++i) {
    DaririvHold hold;
    hold.Xst = static_cast<float>(i);
    hold.Xend = static_cast<float>(i + 1);
    many.Holds.push_back(hold);
  }
  EXPECT_EQ(TorRunHvr::PlaceOutputStations(many).NX, 0);
}

TEST(TorRunHvrStations, FiftyEqualSegmentsFromTheAftToTheForeStation)
{
  Hvr32::TY_BeamModel beam;
  beam.Stations = {12.0f, 40.0f, 62.0f};
  TorRunHvr::BuildElementTable(beam);
  // The span is 62 - 12 = 50 m, so each segment is 1 m long; the middle station at 40 does not
  // shift the division.
  ASSERT_EQ(beam.NSegment, 50);
  EXPECT_FLOAT_EQ(beam.SegmentX[0][0], 12.0f);
  EXPECT_FLOAT_EQ(beam.SegmentX[49][1], 62.0f);
  for (std::size_t k = 0; k < 50; ++k) {
    EXPECT_NEAR(beam.SegmentX[k][1] - beam.SegmentX[k][0], 1.0f, 1e-4f) << k;
    if (k > 0) {
      // Exact equality is meant: neighbouring segments must share the same bound, without even a
      // rounding gap.
      EXPECT_EQ(beam.SegmentX[k][0], beam.SegmentX[k - 1][1]) << k;
    }
  }
}
