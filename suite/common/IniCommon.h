#pragma once
// IniCommon: the page settings of printed reports in section "Print Data" of
// the settings file.

#include "SettingsRecords.h"

#include <string>

namespace IniCommon {
void ReadPrintData(const std::string& file, PrintSettings& settings);
void WritePrintData(const std::string& file, const PrintSettings& settings);
// The user name and organisation of section "Print Data", defaulting to the
// system profile's "DefName" and "DefCompany" of "MS User Info", else
// "Unknown"; and the login name.
void GetUserInfo(const std::string& file, std::string& user, std::string& organisation, std::string& login);
} // namespace IniCommon
