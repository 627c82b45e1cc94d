// Writes the suite's bulb flat tables (BULDIN.DAT, BULAFN.DAT, BULBBS.DAT,
// BULJIS.DAT) into the folder given, from the rows the section model holds,
// so that both families of programs compute bulbs from one source.
//
//   WriteBulbTables <folder>
//
// A row is: bulb number, height (mm), web thickness (mm), area (cm2), height
// of the centre of gravity above the heel (cm), inertia about it (cm4).

#include "SM_Tech_BulbTables.h"

#include <charconv>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace {
std::string number(double value)
{
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

bool writeTable(const std::filesystem::path& file, const char* standard, const SM_Tech_BulbData* rows)
{
  std::string text;
  text += "* Bulb flat table, ";
  text += standard;
  text += " series\r\n";
  text += "* Only sizes whose section values are known are listed; another size is\r\n";
  text += "* computed as its equivalent angle.\r\n";
  text += "Bulb number, H (mm), T (mm), Area (cm2), Centre of gravity (cm), Inertia (cm4)\r\n";
  int n = 0;
  for (const SM_Tech_BulbData* row = rows; row->hw != 0.0; ++row) {
    text += std::to_string(++n);
    for (const double value : {row->hw, row->tw, row->area, row->hcg, row->inertia}) {
      text += ", ";
      text += number(value);
    }
    text += "\r\n";
  }
  // Written beside, then moved over the old table: an interrupted build
  // leaves no half table.
  const std::filesystem::path temporary = file.string() + ".tmp";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out << text;
    out.flush();
    if (!out)
      return false;
  }
  std::error_code error;
  std::filesystem::rename(temporary, file, error);
  return !error;
}
} // namespace

int main(int argc, char** argv)
{
  if (argc != 2) {
    std::fprintf(stderr, "usage: WriteBulbTables <folder>\n");
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  const struct
  {
    const char* file;
    const char* standard;
    SM_Tech::bulbStandard_e code;
  } tables[] = {{"BULDIN.DAT", "DIN", SM_Tech::bulb_DIN},
                {"BULAFN.DAT", "AFNOR", SM_Tech::bulb_AFNOR},
                {"BULBBS.DAT", "BS", SM_Tech::bulb_BS},
                {"BULJIS.DAT", "JIS", SM_Tech::bulb_JIS}};
  for (const auto& table : tables) {
    if (!writeTable(folder / table.file, table.standard, SM_Tech_BulbTables::table(table.code))) {
      std::fprintf(stderr, "WriteBulbTables: cannot write %s\n", (folder / table.file).string().c_str());
      return 1;
    }
  }
  return 0;
}
