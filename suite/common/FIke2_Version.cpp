// The version lines that say which program and which user wrote an item.

#include "FIke2.h"
#include "FIke2_Internal.h"
#include "TextDbWriter.h"

#include <ctime>
#include <cstdlib>
#include <unistd.h>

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

void FIke2::GetUserInfo(const std::string& /*settingsFile*/, std::string& user, std::string& organisation, std::string& login)
{
  user = text(125);
  organisation = text(125);
  const char* name = std::getenv("USER");
  login = name ? name : "";
}
