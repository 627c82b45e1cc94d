#pragma once
// Profile (INI) files with the semantics of the Windows private-profile
// functions: sections in square brackets, "key=value" lines, section and key
// names compared without regard to case, the first section and key of a name
// found, blanks around names and values ignored and one pair of quotes
// around a value removed; the default for a missing file, section or key.
// A write replaces or adds one key and creates the file (and its folder)
// when needed; the file is replaced through a temporary file in its own
// folder, so a crash never leaves it half written. Files are Windows-1252
// with CR LF line ends; texts cross as UTF-8.
//
// A bare file name, as the suite passes "VandrelHull.ini", lives in the
// Windows directory of this platform: the folder named by the environment
// variable VANDRELHULL_WINDOWS_DIR, else $XDG_CONFIG_HOME/VandrelHull, else
// ~/.config/VandrelHull. A name with a folder is used as it stands.

#include <optional>
#include <string>
#include <vector>

namespace WinProfile {
std::string WindowsDirectory();
// Puts the Windows directory elsewhere (tests); an empty text goes back to
// the environment's.
void SetWindowsDirectory(const std::string& folder);
// The path of a profile file: a bare name in the Windows directory.
std::string ProfilePath(const std::string& file);

// A key as it stands in the file: its value and its line (from 1).
struct Entry
{
  std::string value;
  int line = 0;
};
std::optional<Entry> FindEntry(const std::string& section, const std::string& key, const std::string& file);

// The value of the key, cut to `size` characters, or the default when the
// key is absent.
std::string GetPrivateProfileString(const std::string& section, const std::string& key, const std::string& defaultValue,
                                    const std::string& file, std::size_t size = 400);
// The key's value as an integer: an optional minus sign and the leading
// digits ("12abc" gives 12, "abc" 0); the default when the key is absent or
// empty.
int GetPrivateProfileInt(const std::string& section, const std::string& key, int defaultValue, const std::string& file);
// False, leaving the file as it was, when the file cannot be written or a
// text cannot be written in it so that it reads back (see CanWrite).
bool WritePrivateProfileString(const std::string& section, const std::string& key, const std::string& value, const std::string& file);

// One key to write.
struct KeyValue
{
  std::string section;
  std::string key;
  std::string value;
};
// Whether the key can be written so that it reads back as it was given: the
// section and key names not empty, a key not beginning with "[" or ";" and
// holding no "=", a section holding no "]", no line break anywhere and
// every character in the code page.
bool CanWrite(const KeyValue& entry);
// Writes the keys, in order, as as many WritePrivateProfileString would,
// with the file replaced once. Returns the keys not written: those that
// cannot be written (CanWrite), or all when the file cannot be written, in
// which case it is left as it was.
std::vector<KeyValue> WritePrivateProfileStrings(const std::vector<KeyValue>& entries, const std::string& file);

// The system profile (win.ini in the Windows directory).
std::string GetProfileString(const std::string& section, const std::string& key, const std::string& defaultValue);
} // namespace WinProfile
