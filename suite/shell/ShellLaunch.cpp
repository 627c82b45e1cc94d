/*
 * Turns a command, an item kind and the switches into the program to start and the one string that
 * starts it. ProgramPath puts the folder before the name that ProgramFileName picks; SwitchText
 * writes the switches; CommandLine joins path, switches, database and item. The choice of the
 * rules application is carried by the path alone: CommandLine recognises it by its file name and
 * then drops the switch text.
 */
#include "ShellLaunch.h"

#include "DLL_GrKesp.h"
#include "Outils.h"

#include <cctype>

namespace {
// The catalogue names the programs as Windows does; here they have no
// extension.
std::string withoutExe(std::string name)
{
  name = Outils::Trim(name);
  // A name of just ".exe" is kept, so the result is not emptied; "Septin.EXE" becomes "Septin".
  if (name.size() > 4) {
    std::string ending = name.substr(name.size() - 4);
    for (char& c : ending)
      c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (ending == ".exe")
      name.erase(name.size() - 4);
  }
  return name;
}

const char* const RulesApplication = "KVB-Rules";
} // namespace

std::string ShellLaunch::ProgramFileName(Command command, int itemKind, bool kvb)
{
  switch (command) {
  case Command::BasicData:
    return withoutExe(DLL_GrKesp::GetResString(203));
  case Command::Edit:
    if (itemKind == BulkheadKind)
      return "Septin";
    if (itemKind == DaririvKind)
      return "Daririv";
    return withoutExe(DLL_GrKesp::GetResString(204));
  case Command::Rule:
    if (itemKind == BulkheadKind)
      return "Septrule";
    if (itemKind == DaririvKind)
      return "Daririv";
    // The KVB switch matters for the rules of a section only; the two kinds above have returned
    // already.
    return kvb ? RulesApplication : withoutExe(DLL_GrKesp::GetResString(205));
  }
  return {};
}

std::string ShellLaunch::ProgramPath(const std::string& programFolder, Command command, int itemKind, bool kvb)
{
  return programFolder + ProgramFileName(command, itemKind, kvb);
}

bool ShellLaunch::IsRulesApplication(const std::string& programPath)
{
  // The comparison is exact, capitals included, and the folder plays no part.
  return Outils::GetFileName(programPath) == RulesApplication;
}

std::string ShellLaunch::SwitchText(bool debug, bool military, bool kvb)
{
  std::string text;
  if (debug)
    text += "/d ";
  if (military)
    text += "/mil ";
  if (kvb)
    text += "/KVB ";
  return text;
}

std::string ShellLaunch::CommandLine(const std::string& programPath, const std::string& switchText, const std::string& database,
                                     std::int16_t item, bool withItem)
{
  std::string line = programPath;
  line += ' ';
  // The rules application opens a section only on exactly these three
  // arguments; a debug or military switch would leave it empty.
  if (IsRulesApplication(programPath)) {
    // The item number is written here whatever withItem says, even when it is 0.
    line += "/KVB \"";
    line += database;
    line += "\" ";
    line += std::to_string(item);
    return line;
  }
  line += switchText;
  line += '"';
  line += database;
  line += '"';
  // Item 0 or less means no item, and the program gets the database alone.
  if (withItem && item >= 1) {
    line += ' ';
    line += std::to_string(item);
  }
  return line;
}

std::string ShellLaunch::ItemKindName(int itemKind)
{
  if (itemKind == BulkheadKind)
    return "Bulkhead";
  if (itemKind == DaririvKind)
    return "Daririv";
  return "Section";
}
