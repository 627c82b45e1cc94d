// The version lines that say which program and which user wrote an item.

#include "FIke2.h"
#include "FIke2_Internal.h"
#include "IniCommon.h"
#include "SuiteProgram.h"
#include "TextDbWriter.h"

#include <ctime>

using namespace FIke2::Detail;

namespace {
// localtime_r fills the local structure, so no static buffer is shared between threads. The
// pattern gives 19 characters for a four-digit year, well within the 32.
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

// Each line starts with the prefix; WriteSection passes "*", which makes them comment lines inside
// the version block. The login line is left out when there is no login, so three or four lines
// result.
void FIke2::WriteVersionLines(TextDbWriter& target, const std::string& prefix, float dataVersion)
{
  const SuiteProgram::State& program = SuiteProgram::state();
  target.line(prefix + text(3128) + std::to_string(program.Major) + "." + std::to_string(program.Minor) + " R" +
              std::to_string(program.Revision) + " 32bit");
  target.line(prefix + text(3129) + TextDbNumber::print(dataVersion));
  std::string user, organisation, login;
  GetUserInfo(SettingsFile, user, organisation, login);
  target.line(prefix + " " + text(424) + " : " + user + ", " + organisation + ", " + dateAndTime());
  if (!login.empty())
    target.line(prefix + text(3130) + login);
}

void FIke2::GetUserInfo(const std::string& settingsFile, std::string& user, std::string& organisation, std::string& login)
{
  IniCommon::GetUserInfo(settingsFile, user, organisation, login);
}
