#pragma once
// Every test starts and ends with an empty model registry and a fresh logger,
// and can read back what the logger was handed.

#include "ML_Tracklog.h"
#include "SM.h"
#include "__mlException.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

class GestalFixture : public ::testing::Test
{
protected:
  void SetUp() override
  {
    SM::clean();
    ML_Tracklog::ReleaseInstance();
  }
  void TearDown() override
  {
    SM::clean();
    ML_Tracklog::ReleaseInstance();
  }

  static std::vector<ML_Message> logged() { return ML_Tracklog::GetInstance()->History(); }
};

// The text of the logger error that `call` throws; fails the test when it
// throws nothing or something else.
inline std::string errorText(const std::function<void()>& call)
{
  try {
    call();
  } catch (const ML::__mlException<ML::__mlError>& error) {
    return error.text();
  }
  ADD_FAILURE() << "no logger error was thrown";
  return {};
}
