#pragma once
// What the basic ship data program's tests share: a bulk carrier's basic
// ship data with a frame table, and a clean program state.

#include "BsdRecord.h"
#include "SuiteProgram.h"
#include "TheMain.h"

#include <gtest/gtest.h>

// A 217 m bulk carrier: frame 0 at the aft perpendicular, 0.8 m spacing
// aft, 0.85 m in the holds, 0.7 m forward; three materials.
inline BsdRecord yarbBulkCarrier()
{
  BsdRecord bsd;
  bsd.Version = "5";
  bsd.Ident[1] = "Vandrel Star";
  bsd.Ident[2] = "Nordvik Yard";
  bsd.Ident[5] = "Midship";
  bsd.SdN = {0, 7, 1, 0, 0, 1, 20, 4, 1, 3, 0};
  bsd.MaterialIndexes = {0.0f, 1.0f, 2.0f, 3.0f, 0.0f, 0.0f, 0.0f};
  bsd.Sd[1] = 217.0f;
  bsd.Sd[2] = 32.26f;
  bsd.Sd[3] = 20.0f;
  bsd.Sd[4] = 20.0f;
  bsd.Sd[5] = 20.0f;
  bsd.Sd[6] = 14.2f;
  bsd.Sd[7] = 7.2f;
  bsd.Sd[9] = 0.86f;
  bsd.Sd[10] = 14.5f;
  bsd.Sd[11] = 2.5f;
  bsd.Sd[12] = 11.291f;
  bsd.Sd[13] = 8.5f;
  bsd.Sd[14] = 14.517f;
  bsd.Sd[17] = 9.6f;
  bsd.Sd[20] = 200.0f;
  bsd.Sd[24] = 206000.0f;
  const float yield[4] = {0.0f, 315.0f, 355.0f, 235.0f};
  for (std::size_t m = 1; m <= 3; ++m) {
    bsd.MatProps[m][1] = yield[m];
    bsd.MatProps[m][2] = 206000.0f;
    bsd.MatProps[m][3] = 1.0f;
  }
  bsd.MatIndexes = {0, 1, 2, 1};
  bsd.Swbm[1][1] = 1350000.0f;
  bsd.Swbm[2][1] = 1180000.0f;
  bsd.Swbm[3][1] = 200000.0f;
  bsd.Vwbm = {0.0f, 2480000.0f, 2600000.0f};
  bsd.ServiceText = "Bulk carrier";
  bsd.SailingFactor = 0.85f;
  bsd.FirstFrame = -5;
  bsd.FrameX0 = 0.0f;
  bsd.NbFrameGroups = 3;
  bsd.FrameGroupLast = {0, 20, 250, 262};
  bsd.FrameSpacing = {0.0f, 0.8f, 0.85f, 0.7f};
  return bsd;
}

// Each test starts in merchant mode, under the program's title.
class YarbTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    SuiteProgram::state() = {};
    SuiteProgram::state().Title = TheMain::Identity().Title;
  }
  void TearDown() override { SuiteProgram::state() = {}; }
};
