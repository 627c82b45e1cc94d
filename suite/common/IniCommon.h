#pragma once
// IniCommon: the page settings of printed reports in section "Print Data" of
// the settings file.

#include "DLL_GrKesp.h"
#include "SettingsRecords.h"

#include <string>

namespace IniCommon {
// Catalogue numbers of the keys and the text that the program settings share
// with the print settings.
enum : int { DefaultFontText = 107, FontNameKey = 412, LastLoginKey = 431 };

// A section or key name of the settings file: its text in the catalogue.
inline std::string name(int number)
{
  return DLL_GrKesp::GetResString(number);
}

void ReadPrintData(const std::string& file, PrintSettings& settings);
void WritePrintData(const std::string& file, const PrintSettings& settings);
// The user name and organisation of section "Print Data", defaulting to the
// system profile's "DefName" and "DefCompany" of "MS User Info", else
// "Unknown"; and the login name.
void GetUserInfo(const std::string& file, std::string& user, std::string& organisation, std::string& login);
} // namespace IniCommon
