/*
 * Reads settings with a check, and gathers the settings to be saved into one write. A value read
 * passes through numberOf or isInteger; one that fails is reported by warnBadValue and the default
 * is used. Saving takes two steps in order: write queues a key, and nothing reaches the file until
 * commit.
 */
#include "SettingsValues.h"

#include "DLL_GrKesp.h"
#include "Outils.h"
#include "Vbrt.h"
#include "WinProfile.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace {
std::optional<double> numberOf(const std::string& text)
{
  const std::string trimmed = Outils::Trim(text);
  try {
    // The whole text has to be used up: a number followed by other characters is refused, not read
    // as its leading part.
    if (trimmed.empty() || Vbrt::valLength(trimmed) != trimmed.size())
      return std::nullopt;
    const double value = Vbrt::val(trimmed);
    return std::isfinite(value) ? std::optional<double>(value) : std::nullopt;
  } catch (const std::exception&) {
    return std::nullopt; // beyond a double
  }
}

bool isInteger(const std::string& text)
{
  const std::string trimmed = Outils::Trim(text);
  // A minus sign alone is refused, and so is a plus sign.
  std::size_t i = !trimmed.empty() && trimmed[0] == '-' ? 1 : 0;
  if (i == trimmed.size())
    return false;
  for (; i < trimmed.size(); ++i)
    if (trimmed[i] < '0' || trimmed[i] > '9')
      return false;
  // The digit test comes first, so "1e3" is already out although it is a number; "40000" fails
  // here, on the range.
  const std::optional<double> value = numberOf(trimmed);
  return value && *value >= -32768.0 && *value <= 32767.0;
}
} // namespace

std::string SettingsValues::text(const std::string& section, const std::string& key, const std::string& defaultValue,
                                 const std::string& file)
{
  return Outils::CutAtNull(Outils::GetIniString(section, key, defaultValue, file));
}

double SettingsValues::number(const std::string& section, const std::string& key, const char* defaultText, const std::string& file)
{
  const std::string value = text(section, key, defaultText, file);
  if (const std::optional<double> read = numberOf(value))
    return *read;
  warnBadValue(file, section, key, value, defaultText);
  // defaultText must itself be a number, as it is read here without a check.
  return Vbrt::val(defaultText);
}

std::int16_t SettingsValues::integer(const std::string& section, const std::string& key, std::int16_t defaultValue, const std::string& file)
{
  const auto entry = WinProfile::FindEntry(section, key, file);
  // A missing or empty value is no mistake: the default is returned without a warning.
  if (!entry || entry->value.empty())
    return defaultValue;
  if (!isInteger(entry->value)) {
    warnBadValue(file, section, key, entry->value, Vbrt::generalNumber(static_cast<std::int32_t>(defaultValue)));
    return defaultValue;
  }
  // isInteger has kept the value within 16 bits, so the cast loses nothing.
  return static_cast<std::int16_t>(WinProfile::GetPrivateProfileInt(section, key, defaultValue, file));
}

void SettingsValues::warnBadValue(const std::string& file, const std::string& section, const std::string& key, const std::string& value,
                                  const std::string& used)
{
  const auto entry = WinProfile::FindEntry(section, key, file);
  DLL_GrKesp::ShowErrorRes("¤ line ¤: the value \"¤\" of ¤ in [¤] is not valid; ¤ is used instead.",
                           {WinProfile::ProfilePath(file), entry ? entry->line : 0, value, key, section, used});
}

void SettingsValues::Writes::write(const std::string& section, const std::string& key, const std::string& value)
{
  myKeys.push_back({section, key, value});
}

void SettingsValues::Writes::commit()
{
  // The queue is emptied before writing, so a second commit neither writes nor reports the same
  // keys again.
  const std::vector<WinProfile::KeyValue> keys = std::move(myKeys);
  myKeys.clear();
  if (keys.empty())
    return;
  const std::vector<WinProfile::KeyValue> refused = WinProfile::WritePrivateProfileStrings(keys, myFile);
  if (refused.empty())
    return;
  const std::string path = WinProfile::ProfilePath(myFile);
  std::size_t unwritable = 0;
  for (const WinProfile::KeyValue& entry : keys)
    if (!WinProfile::CanWrite(entry)) {
      ++unwritable;
      DLL_GrKesp::ShowErrorRes("The settings file ¤ cannot hold ¤ = \"¤\" in [¤] so that it reads back: it is not saved.",
                               {path, entry.key, entry.value, entry.section});
    }
  // The others are refused only when the file itself cannot be written.
  if (refused.size() > unwritable) {
    // With 5 keys, 1 of them unwritable, 5 refusals mean that the file failed, while 1 refusal is
    // that key alone. The first writable key stands for the others, so the failure is told once.
    const auto first = std::find_if(keys.begin(), keys.end(), WinProfile::CanWrite);
    DLL_GrKesp::ShowErrorRes("The settings file ¤ cannot be written: ¤ = \"¤\" in [¤] is not saved.",
                             {path, first->key, first->value, first->section});
  }
}
