/*
 * Moves the settings of printed reports between a PrintSettings record and one section of the
 * settings file. Section and key names are looked up in the text catalogue by number, so reader
 * and writer meet on the same entries only while both use the same numbers. Reading supplies a
 * default for each entry and leaves user, organisation and login to GetUserInfo; writing gathers
 * the entries in one Writes object and ends with its commit.
 */
#include "IniCommon.h"

#include "DLL_GrKesp.h"
#include "DLL_ZqUtil32.h"
#include "Outils.h"
#include "SettingsValues.h"
#include "Vbrt.h"
#include "WinProfile.h"

namespace {
// Catalogue numbers of the sections, keys and texts.
enum : int {
  UnknownText = 125,
  PrintData = 308,
  MsUserInfo = 309,
  LeftMarginKey = 419,
  FootMarginKey = 420,
  BottomMarginKey = 421,
  FontSizeKey = 422,
  StartPageKey = 423,
  UserKey = 424,
  OrganisationKey = 425,
  DefNameKey = 428,
  DefCompanyKey = 429,
  SymbolFontKey = 432
};
} // namespace

// The defaults come in two steps: text 125 stands in for a missing profile value, and the profile
// value in turn stands in for a missing entry of the settings file. An entry in the file therefore
// wins over the profile.
void IniCommon::GetUserInfo(const std::string& file, std::string& user, std::string& organisation, std::string& login)
{
  const std::string unknown = name(UnknownText);
  const std::string defaultUser = Outils::CutAtNull(WinProfile::GetProfileString(name(MsUserInfo), name(DefNameKey), unknown));
  const std::string defaultOrganisation = Outils::CutAtNull(WinProfile::GetProfileString(name(MsUserInfo), name(DefCompanyKey), unknown));
  user = Outils::Trim(SettingsValues::text(name(PrintData), name(UserKey), defaultUser, file));
  organisation = Outils::Trim(SettingsValues::text(name(PrintData), name(OrganisationKey), defaultOrganisation, file));
  login = DLL_ZqUtil32::GetLoginName();
}

void IniCommon::ReadPrintData(const std::string& file, PrintSettings& settings)
{
  const std::string section = name(PrintData);
  settings.LeftMargin = static_cast<float>(SettingsValues::number(section, name(LeftMarginKey), "2.2", file));
  settings.FootMargin = static_cast<float>(SettingsValues::number(section, name(FootMarginKey), "1", file));
  settings.BottomMargin = static_cast<float>(SettingsValues::number(section, name(BottomMarginKey), "2", file));
  settings.FontSize = SettingsValues::integer(section, name(FontSizeKey), 10, file);
  settings.FontName = SettingsValues::text(section, name(FontNameKey), name(DefaultFontText), file);
  settings.StartPage = SettingsValues::integer(section, name(StartPageKey), 1, file);
  // LastLogin receives the name of the present login; the stored LastLoginKey entry is not read.
  // Writing the record back thus replaces that entry with the login found at this reading.
  GetUserInfo(file, settings.User, settings.Organisation, settings.LastLogin);
  settings.SymbolFontName = SettingsValues::text(section, name(SymbolFontKey), "Symbol", file);
}

void IniCommon::WritePrintData(const std::string& file, const PrintSettings& settings)
{
  const std::string section = name(PrintData);
  SettingsValues::Writes writes(file);
  writes.write(section, name(LeftMarginKey), Vbrt::generalNumber(settings.LeftMargin));
  writes.write(section, name(FootMarginKey), Vbrt::generalNumber(settings.FootMargin));
  writes.write(section, name(BottomMarginKey), Vbrt::generalNumber(settings.BottomMargin));
  writes.write(section, name(FontSizeKey), Vbrt::generalNumber(static_cast<std::int32_t>(settings.FontSize)));
  writes.write(section, name(FontNameKey), settings.FontName);
  writes.write(section, name(StartPageKey), Vbrt::generalNumber(static_cast<std::int32_t>(settings.StartPage)));
  writes.write(section, name(UserKey), settings.User);
  writes.write(section, name(OrganisationKey), settings.Organisation);
  writes.write(section, name(LastLoginKey), settings.LastLogin);
  writes.write(section, name(SymbolFontKey), settings.SymbolFontName);
  writes.commit();
}
