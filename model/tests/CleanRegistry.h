#pragma once
// Fixture for tests that register objects: every test starts and ends with an
// empty registry, so ids start at 1.

#include "SM.h"

#include <gtest/gtest.h>

class CleanRegistry : public ::testing::Test
{
protected:
  void SetUp() override { SM::clean(); }
  void TearDown() override { SM::clean(); }
};
