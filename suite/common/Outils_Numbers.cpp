/*
 * Reads and rounds numbers, compares them within a tolerance and finds the extremes of lists.
 * Reading number text is left to Vbrt and ZqUtil32. Lists differ in where they start: ParseValues
 * and ToIntegerArray fill from element 1, while ArrayMin and ArrayMax look at element 0 too.
 */
#include "Outils.h"
#include "SuiteProgram.h"
#include "Vbrt.h"
#include "ZqUtil32.h"

#include <cmath>

int Outils::ParseValues(const std::string& line, std::vector<double>& values)
{
  values.assign(401, 0.0); // values(1..400); element 0 is not used
  // Starting at element 1 leaves room for exactly 400 values.
  return ZqUtil32::GetValsC(line, values.data() + 1, 400);
}

std::optional<double> Outils::ReadTypedNumber(const std::string& text)
{
  return Vbrt::typedNumber(text);
}

float Outils::RoundTo(float value, int n)
{
  // The runtime's way: written with at most n decimals and read back.
  std::string pattern = ".";
  // n = 2 gives ".##"; a negative n counts as 0.
  pattern.append(static_cast<std::size_t>(std::max(n, 0)), '#');
  return static_cast<float>(Vbrt::val(Vbrt::format(value, pattern)));
}

bool Outils::IsZero(double value, double tolerance)
{
  // The comparison is strict: with tolerance 0 not even 0 passes.
  return std::fabs(value) < tolerance;
}

bool Outils::IsInRange(double value, double a, double b, double tolerance)
{
  // The bounds may come in either order: 10.05 in 10 to 5 with tolerance 0.1 is tested against 4.9
  // and 10.1.
  if (a > b)
    SwapValues(a, b);
  return !(value < a - tolerance) && !(value > b + tolerance);
}

namespace {
// The element from `first` on that no later one beats, and its index.
template <class Beats> float extremeSingle(const std::vector<float>& values, int& index, int first, Beats beats)
{
  // With no element from first on, index keeps the caller's value and the result is 0.
  if (first < 0 || static_cast<int>(values.size()) <= first)
    return 0.0f;
  int best = first;
  // Equal elements do not beat each other, so the earliest one is kept.
  for (int i = first + 1; i < static_cast<int>(values.size()); ++i)
    if (beats(values[static_cast<std::size_t>(i)], values[static_cast<std::size_t>(best)]))
      best = i;
  index = best;
  return values[static_cast<std::size_t>(best)];
}
} // namespace

float Outils::MaxSingle(const std::vector<float>& values, int& index, int first)
{
  return extremeSingle(values, index, first, [](float a, float b) { return a > b; });
}

float Outils::MinSingle(const std::vector<float>& values, int& index, int first)
{
  return extremeSingle(values, index, first, [](float a, float b) { return a < b; });
}

bool Outils::IsGreater(float a, float b)
{
  return a > b;
}

bool Outils::IsLongShip(float ruleLength)
{
  // The limit itself already counts as long.
  const float longFrom = SuiteProgram::state().MilitaryMode ? 65.0f : 90.0f;
  return ruleLength >= longFrom;
}

double Outils::ArrayMin(double start, const std::vector<double>& values)
{
  // start takes part: it is the result for an empty list or when no element is smaller.
  double smallest = start;
  for (const double v : values)
    if (v < smallest)
      smallest = v;
  return smallest;
}

double Outils::ArrayMax(double start, const std::vector<double>& values)
{
  double largest = start;
  for (const double v : values)
    if (v > largest)
      largest = v;
  return largest;
}

void Outils::ToIntegerArray(std::vector<std::int16_t>& target, const std::vector<int>& source)
{
  target.assign(source.size() + 1, 0);
  // {7, 9} becomes {0, 7, 9}; a value beyond 16 bits keeps just its low 16 bits.
  for (std::size_t i = 0; i < source.size(); ++i)
    target[i + 1] = static_cast<std::int16_t>(source[i]);
}
