// The partial safety factors: the built-in table and the factors 6 that the
// optional PSF.dat of the program folder replaces.

#include "CRuleKernel.h"

#include "DatabaseError.h"
#include "Outils.h"
#include "SuiteProgram.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <optional>

namespace {
// Groups 1 to 9, factors 1 to 6, for a long ship.
constexpr float builtInSafetyFactors[9][6] = {
    {1.0f, 1.15f, 1.0f, 1.2f, 1.02f, 1.2f},  {1.0f, 1.15f, 1.0f, 1.2f, 1.02f, 1.05f}, {1.0f, 1.15f, 0.0f, 0.0f, 1.02f, 1.1f},
    {1.0f, 1.15f, 1.0f, 1.2f, 1.02f, 1.02f}, {1.0f, 1.15f, 1.0f, 1.05f, 1.02f, 1.02f}, {1.0f, 1.15f, 0.0f, 0.0f, 1.02f, 1.1f},
    {1.0f, 1.3f, 1.0f, 1.4f, 1.02f, 1.02f},  {1.0f, 1.15f, 1.0f, 1.2f, 0.0f, 1.1f},   {1.0f, 1.15f, 1.0f, 1.0f, 1.02f, 1.08f}};

// The number a factor line starts with (blanks before it allowed, anything
// after it ignored); none when the line does not start with a number.
std::optional<double> leadingSafetyValue(const std::string& line)
{
  std::size_t i = 0;
  while (i < line.size() && (line[i] == ' ' || line[i] == '\t'))
    ++i;
  if (i < line.size() && line[i] == '+')
    ++i;
  const std::size_t start = i;
  if (start >= line.size())
    return std::nullopt;
  const std::size_t digitsAt = line[start] == '-' ? start + 1 : start;
  if (digitsAt >= line.size())
    return std::nullopt;
  const bool digit = std::isdigit(static_cast<unsigned char>(line[digitsAt])) != 0;
  const bool point = line[digitsAt] == '.' && digitsAt + 1 < line.size() && std::isdigit(static_cast<unsigned char>(line[digitsAt + 1])) != 0;
  if (!digit && !point)
    return std::nullopt;
  double value = 0.0;
  const auto [end, failed] = std::from_chars(line.data() + start, line.data() + line.size(), value, std::chars_format::general);
  if (failed != std::errc())
    return std::nullopt;
  (void)end;
  return value;
}
} // namespace

void CRuleKernel::LoadPartialSafetyFactors(std::int32_t kind, PartialSafetyFactors& factors, const std::string& folder)
{
  for (int g = 1; g <= 9; ++g)
    for (int f = 1; f <= 6; ++f)
      factors.factor(g, f) = builtInSafetyFactors[g - 1][f - 1];
  if (kind == 2)
  {
    factors.factor(1, 2) = 1.0f;
    factors.factor(2, 2) = 1.0f;
  }

  const std::string path = (std::filesystem::path(folder) / "PSF.dat").string();
  if (!Outils::FileExist(path))
    return;
  std::ifstream file(path, std::ios::binary);
  if (!file)
    throw DatabaseError("File \"" + path + "\" cannot be read.");

  // The file is read whole into a copy, so that a refused file leaves the
  // built-in table as it is.
  PartialSafetyFactors read = factors;
  std::size_t lineNumber = 0;
  std::string line;
  auto nextLine = [&]() -> bool {
    while (std::getline(file, line))
    {
      ++lineNumber;
      if (!line.empty() && line.back() == '\r')
        line.pop_back();
      if (line.empty() || line[0] != '*')
        return true;
    }
    return false;
  };
  // Factor 6 of groups 1 to 7, in the order of the file.
  while (nextLine())
  {
    if (line == "STANDARD")
      break;
    if (line != "NOT STANDARD")
      continue;
    for (int g = 1; g <= 7; ++g)
    {
      if (!nextLine())
        throw DatabaseError(path, lineNumber + 1, "the factor 6 of group " + std::to_string(g) + " is missing after \"NOT STANDARD\"");
      const std::optional<double> value = leadingSafetyValue(line);
      if (!value)
        throw DatabaseError(path, lineNumber, "a number was expected, not \"" + line + "\"");
      // A factor is a single: a value beyond its range would become an
      // infinite factor.
      if (std::fabs(*value) > double(std::numeric_limits<float>::max()))
        throw DatabaseError(path, lineNumber, "the factor \"" + line + "\" is beyond the range of a single-precision number");
      read.factor(g, 6) = static_cast<float>(*value);
    }
  }
  if (file.bad())
    throw DatabaseError(path, lineNumber + 1, "the line cannot be read");
  factors = read;
}

void CRuleKernel::LoadPartialSafetyFactors(std::int32_t kind, PartialSafetyFactors& factors)
{
  LoadPartialSafetyFactors(kind, factors, SuiteProgram::ProgramFolder());
}
