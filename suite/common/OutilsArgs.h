#pragma once
// The arguments of the suite's message procedures: texts, and numbers in
// their general number form (0.5 as "0.5", 3 as "3").

#include <cstdint>
#include <string>
#include <vector>

namespace Outils {
struct Arg
{
  std::string text;

  Arg(std::string value) : text(std::move(value)) {}
  Arg(const char* value) : text(value) {}
  Arg(int value);
  Arg(long value);
  Arg(long long value);
  Arg(float value);
  Arg(double value);
};
using Args = std::vector<Arg>;
} // namespace Outils
