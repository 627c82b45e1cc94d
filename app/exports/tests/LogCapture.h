#pragma once
// The messages posted to the logger while a test runs, and the text of the
// error that a step throws.

#include "ML_Tracklog.h"
#include "__mlException.h"

#include <algorithm>
#include <functional>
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

// The text of the error exception that the action throws, or "(no error)".
inline std::string errorOf(const std::function<void()>& action)
{
  try {
    action();
  } catch (const ML::__mlException<ML::__mlError>& error) {
    return error.text();
  }
  return "(no error)";
}
