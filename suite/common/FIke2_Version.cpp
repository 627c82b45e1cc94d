// The version lines that say which program and which user wrote an item.

#include "FIke2.h"
#include "FIke2_Internal.h"
#include "TextDbWriter.h"

#include "WinProfile.h"
#include "ZqUtil32.h"

#include <ctime>

using namespace FIke2::Detail;

namespace FIke2::Detail
{
ProgramVersion programVersion()
{
  return ProgramVersion();
}

std::string settingsFile()
{
  return "VandrelHull.ini";
}
} // namespace FIke2::Detail

namespace
{
std::string dateAndTime()
{
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  std::strftime(text, sizeof text, "%d/%m/%Y %H:%M:%S", &local);
  return text;
}
} // namespace

void FIke2::WriteVersionLines(TextDbWriter& target, const std::string& prefix, float dataVersion)
{
  const ProgramVersion version = programVersion();
  target.line(prefix + text(3128) + std::to_string(version.Major) + "." + std::to_string(version.Minor) + " R" +
              std::to_string(version.Revision) + " 32bit");
  target.line(prefix + text(3129) + TextDbNumber::print(dataVersion));
  std::string user, organisation, login;
  GetUserInfo(settingsFile(), user, organisation, login);
  target.line(prefix + " " + text(424) + " : " + user + ", " + organisation + ", " + dateAndTime());
  if (!login.empty())
    target.line(prefix + text(3130) + login);
}

namespace
{
// A value as the profile functions give it, cut at its first character 0 and
// trimmed.
std::string profileValue(std::string value)
{
  const std::size_t nul = value.find('\0');
  if (nul != std::string::npos)
    value.resize(nul);
  return trim(value);
}
} // namespace

void FIke2::GetUserInfo(const std::string& settingsFile, std::string& user, std::string& organisation, std::string& login)
{
  const std::string systemUser = WinProfile::GetProfileString(text(309), text(428), text(125));
  const std::string systemCompany = WinProfile::GetProfileString(text(309), text(429), text(125));
  user = profileValue(WinProfile::GetPrivateProfileString(text(308), text(424), systemUser, settingsFile));
  organisation = profileValue(WinProfile::GetPrivateProfileString(text(308), text(425), systemCompany, settingsFile));
  login = ZqUtil32::LoginName();
}
