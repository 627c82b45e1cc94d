#pragma once
// Every test starts and ends with a fresh logger, so no message or installed
// function leaks from one test into another.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ML_Tracklog.h"

class TracklogFixture : public ::testing::Test
{
protected:
  void SetUp() override { ML_Tracklog::ReleaseInstance(); }
  void TearDown() override { ML_Tracklog::ReleaseInstance(); }

  static ML_Tracklog* logger() { return ML_Tracklog::GetInstance(); }

  // Installs an output function that records what it is handed.
  void recordOutput()
  {
    logger()->SetOutputFn([this](ML_MsgType type, const char* text) { output.push_back({type, text}); });
  }

  std::vector<ML_Message> output;
};
