/*
 * Splits a command line into its switches, database path and item text, and turns the item text
 * into a number.
 */
#include "ProgramCommandLine.h"

#include "Outils.h"
#include "Vbrt.h"

#include <cmath>
#include <exception>
#include <vector>

ProgramCommandLine::CommandLine ProgramCommandLine::Parse(const std::string& line)
{
  CommandLine parsed;
  std::string rest = line;
  parsed.SwitchV = Outils::ExtractSwitch(rest, "/V");
  parsed.Kvb = Outils::ExtractSwitch(rest, "/KVB");
  // One element, as the place for the item text.
  std::vector<std::string> more(1);
  parsed.Database = Outils::SplitCommandLine(rest, parsed.Debug, parsed.Military, more);
  parsed.ItemText = more[0];
  return parsed;
}

std::int16_t ProgramCommandLine::ItemNumber(const std::string& text)
{
  double value = 0.0;
  try {
    value = Vbrt::val(text);
  } catch (const std::exception&) {
    return 0;
  }
  const double rounded = std::nearbyint(value);
  // Written as a negation so that a NaN also gives 0. A half has been rounded to even: 2.5 is item
  // 2.
  if (!(rounded >= 1.0 && rounded <= 32767.0))
    return 0;
  return static_cast<std::int16_t>(rounded);
}
