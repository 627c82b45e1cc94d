#pragma once
// The messages posted to the logger while a test runs.

#include "ML_Tracklog.h"

#include <algorithm>
#include <string>
#include <vector>

struct LogCapture
{
  LogCapture() { ML_Tracklog::GetInstance()->ClearHistory(); }

  std::vector<std::string> texts(ML_MsgType type) const
  {
    std::vector<std::string> found;
    for (const ML_Message& m : ML_Tracklog::GetInstance()->History())
      if (m.type == type)
        found.push_back(m.text);
    return found;
  }
  std::vector<std::string> errors() const { return texts(ML_MSG_ERROR); }
  bool logged(const std::string& text) const
  {
    const auto all = ML_Tracklog::GetInstance()->History();
    return std::any_of(all.begin(), all.end(), [&](const ML_Message& m) { return m.text == text; });
  }
};
