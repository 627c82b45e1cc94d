#pragma once
// The text of the TextException a call throws, or a marker when it throws
// none, so that a test compares failure texts with one EXPECT_EQ.

#include "TextException.h"

#include <functional>
#include <string>

inline std::string failureText(const std::function<void()>& call)
{
  try {
    call();
  } catch (const TextException& e) {
    return e.what();
  }
  return "<no failure>";
}
