/*
 * Reads and edits INI files as a list of raw lines. Reading and writing both go from ProfilePath
 * through readLines and locate, which asks parse what each line is. Nothing is kept between calls,
 * so a lookup reads the file again. A write changes or inserts single lines in the list and then
 * replaces the whole file, so comments and lines it does not understand survive. The one shared
 * state is the folder set by SetWindowsDirectory, which decides where bare file names are looked
 * for.
 */
#include "WinProfile.h"

#include "SafeFile.h"
#include "Windows1252.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

namespace {
// Empty means that no folder was set, and WindowsDirectory then asks the environment at each call.
std::string theWindowsDirectory;

std::string trimmed(const std::string& text)
{
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string::npos)
    return {};
  const auto last = text.find_last_not_of(" \t");
  return text.substr(first, last - first + 1);
}

// Only the letters A to Z are folded, byte by byte, so the length never changes and texts of
// different sizes can be told apart at once. Other bytes must match exactly.
bool sameName(const std::string& a, const std::string& b)
{
  if (a.size() != b.size())
    return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (x >= 'A' && x <= 'Z')
      x = static_cast<char>(x - 'A' + 'a');
    if (y >= 'A' && y <= 'Z')
      y = static_cast<char>(y - 'A' + 'a');
    if (x != y)
      return false;
  }
  return true;
}

// The lines of a profile file as bytes, without their line ends.
std::vector<std::string> readLines(const std::string& path)
{
  std::vector<std::string> lines;
  // A file that cannot be opened gives no lines, which the callers treat like an empty file.
  // Binary mode leaves the line ends alone on every platform, so that the loop below strips them
  // itself.
  std::ifstream in(path, std::ios::binary);
  std::string line;
  while (std::getline(in, line)) {
    // Takes lines ending in CR LF and in LF alone; just one carriage return is removed.
    if (!line.empty() && line.back() == '\r')
      line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

// What one line of the file is.
struct Line
{
  enum Kind { Other, Section, Key } kind = Other;
  std::string name;  // section or key name, UTF-8
  std::string value; // key value, UTF-8, as written (trimmed)
};

Line parse(const std::string& bytes)
{
  const std::string text = trimmed(Windows1252::toUtf8(bytes));
  Line line;
  // Blank lines and comments stay Other, so locate passes over them.
  if (text.empty() || text[0] == ';')
    return line;
  if (text[0] == '[') {
    line.kind = Line::Section;
    const auto close = text.find(']');
    // "[Main]" has its bracket at 5 and takes 4 characters from 1, "Main". Without a closing
    // bracket the rest of the line is the name; text after the bracket is ignored.
    line.name = trimmed(text.substr(1, close == std::string::npos ? std::string::npos : close - 1));
    return line;
  }
  // The first equals sign ends the name, so "a=b=c" is the key "a" with the value "b=c".
  const auto equals = text.find('=');
  if (equals == std::string::npos)
    return line;
  line.kind = Line::Key;
  line.name = trimmed(text.substr(0, equals));
  line.value = trimmed(text.substr(equals + 1));
  return line;
}

// Index of the first section of the name, and of the first key of the name
// inside it; -1 where there is none. `sectionEnd` is one past its last line.
struct Place
{
  int section = -1;
  int key = -1;
  int sectionEnd = -1;
};

// For the lines "[A]", "x=1", "[B]", looking for "y" in "A" gives section 0, key -1 and sectionEnd
// 2. A key that is missing thus still tells the writer where its section ends; a missing section
// leaves all three at -1.
Place locate(const std::vector<std::string>& lines, const std::string& section, const std::string& key)
{
  Place place;
  for (int i = 0; i < static_cast<int>(lines.size()); ++i) {
    const Line line = parse(lines[static_cast<std::size_t>(i)]);
    if (place.section < 0) {
      if (line.kind == Line::Section && sameName(line.name, section))
        place.section = i;
      continue;
    }
    // Any heading ends the section, so a later section of the same name is not searched.
    if (line.kind == Line::Section) {
      place.sectionEnd = i;
      return place;
    }
    if (place.key < 0 && line.kind == Line::Key && sameName(line.name, key))
      place.key = i;
  }
  // No heading followed, so the section runs to the end of the file.
  if (place.section >= 0)
    place.sectionEnd = static_cast<int>(lines.size());
  return place;
}

std::string unquoted(const std::string& value)
{
  // The size is checked so that a lone quote is not taken for both ends of a pair. The two quotes
  // must be the same character.
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
    return value.substr(1, value.size() - 2);
  return value;
}

// The bytes to write for a text, or nothing when it holds a line break, which would split the
// entry into several lines.
std::optional<std::string> fileText(const std::string& text)
{
  if (text.find_first_of("\r\n") != std::string::npos)
    return std::nullopt;
  return Windows1252::fromUtf8(text);
}
} // namespace

std::string WinProfile::WindowsDirectory()
{
  if (!theWindowsDirectory.empty())
    return theWindowsDirectory;
  // A variable that is set but empty counts as not set, here and below.
  if (const char* folder = std::getenv("VANDRELHULL_WINDOWS_DIR"); folder && *folder)
    return folder;
  if (const char* config = std::getenv("XDG_CONFIG_HOME"); config && *config)
    return (std::filesystem::path(config) / "VandrelHull").string();
  const char* home = std::getenv("HOME");
  return (std::filesystem::path(home && *home ? home : "/tmp") / ".config" / "VandrelHull").string();
}

void WinProfile::SetWindowsDirectory(const std::string& folder)
{
  theWindowsDirectory = folder;
}

std::string WinProfile::ProfilePath(const std::string& file)
{
  const std::filesystem::path path(file);
  // Any folder part counts, so "./a.ini" is used as given and not looked for in the Windows
  // directory.
  if (path.has_parent_path())
    return file;
  return (std::filesystem::path(WindowsDirectory()) / path).string();
}

std::optional<WinProfile::Entry> WinProfile::FindEntry(const std::string& section, const std::string& key, const std::string& file)
{
  const std::vector<std::string> lines = readLines(ProfilePath(file));
  const Place place = locate(lines, section, key);
  if (place.key < 0)
    return std::nullopt;
  // Quotes are removed here and not in parse; the index from 0 becomes a line number from 1.
  return Entry{unquoted(parse(lines[static_cast<std::size_t>(place.key)]).value), place.key + 1};
}

std::string WinProfile::GetPrivateProfileString(const std::string& section, const std::string& key, const std::string& defaultValue,
                                                const std::string& file, std::size_t size)
{
  const std::optional<Entry> entry = FindEntry(section, key, file);
  // A key that is present with an empty value gives the empty text, not the default. The default
  // is cut to size like a value from the file.
  std::string value = entry ? entry->value : defaultValue;
  // Cut to `size` characters, not bytes.
  std::size_t characters = 0;
  for (std::size_t i = 0; i < value.size(); ++i) {
    // Bytes of the form 10xxxxxx continue a UTF-8 character and are not counted.
    if ((static_cast<unsigned char>(value[i]) & 0xC0) == 0x80)
      continue;
    // The cut falls before the first character too many. With size 2, "aéb" is counted at bytes 0
    // and 1 and cut at byte 3, which leaves "aé" whole.
    if (characters++ == size) {
      value.resize(i);
      break;
    }
  }
  return value;
}

int WinProfile::GetPrivateProfileInt(const std::string& section, const std::string& key, int defaultValue, const std::string& file)
{
  const std::optional<Entry> entry = FindEntry(section, key, file);
  if (!entry || entry->value.empty())
    return defaultValue;
  const std::string& text = entry->value;
  std::size_t i = 0;
  const bool negative = text[0] == '-';
  if (negative)
    ++i;
  std::uint32_t magnitude = 0; // wraps as the system's conversion does
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
    magnitude = magnitude * 10u + static_cast<std::uint32_t>(text[i] - '0');
  // Subtracting from zero in unsigned arithmetic gives the negative number's bits: "-5" gives -5.
  // "4294967297" wraps to 1.
  return static_cast<int>(negative ? 0u - magnitude : magnitude);
}

bool WinProfile::WritePrivateProfileString(const std::string& section, const std::string& key, const std::string& value,
                                           const std::string& file)
{
  return WritePrivateProfileStrings({{section, key, value}}, file).empty();
}

bool WinProfile::CanWrite(const KeyValue& entry)
{
  // What the reader would take for a comment, a section or the end of the
  // key would not read back as this key.
  const std::string section = trimmed(entry.section);
  const std::string key = trimmed(entry.key);
  return !section.empty() && !key.empty() && section.find(']') == std::string::npos && key[0] != '[' && key[0] != ';' &&
         key.find('=') == std::string::npos && fileText(entry.section) && fileText(entry.key) && fileText(entry.value);
}

std::vector<WinProfile::KeyValue> WinProfile::WritePrivateProfileStrings(const std::vector<KeyValue>& entries, const std::string& file)
{
  std::vector<KeyValue> refused;
  const std::string path = ProfilePath(file);
  // A missing file gives an empty list, and the new section then becomes its first line.
  std::vector<std::string> lines = readLines(path);
  bool changed = false;
  for (const KeyValue& entry : entries) {
    if (!CanWrite(entry)) {
      refused.push_back(entry);
      continue;
    }
    const std::string valueBytes = *fileText(entry.value);
    // Looked up again for each entry, because an earlier one may have moved the lines or added
    // this very section or key. Of two entries for the same key, the later value stays.
    const Place place = locate(lines, entry.section, entry.key);
    if (place.key >= 0) {
      // The key keeps the spelling it has in the file.
      const std::string& old = lines[static_cast<std::size_t>(place.key)];
      // Blanks around the equals sign go: "Name = old" becomes "Name=new".
      lines[static_cast<std::size_t>(place.key)] = trimmed(old.substr(0, old.find('='))) + "=" + valueBytes;
    } else if (place.section >= 0) {
      int at = place.sectionEnd;
      // Steps back over blank lines so that the key joins the others and the gap before the next
      // heading stays. With "[A]", "x=1", "", "[B]" it goes from 3 to 2.
      while (at - 1 > place.section && trimmed(lines[static_cast<std::size_t>(at - 1)]).empty())
        --at;
      lines.insert(lines.begin() + at, *fileText(entry.key) + "=" + valueBytes);
    } else {
      if (!lines.empty() && !trimmed(lines.back()).empty())
        lines.emplace_back();
      lines.push_back("[" + *fileText(entry.section) + "]");
      lines.push_back(*fileText(entry.key) + "=" + valueBytes);
    }
    changed = true;
  }
  // With no entry accepted the file is neither rewritten nor created.
  if (!changed)
    return refused;
  std::string contents;
  for (const std::string& line : lines) {
    contents += line;
    // Each line gets CR LF, the last one too, so a file with bare LF ends is converted by its
    // first write.
    contents += "\r\n";
  }
  // A folder that cannot be made is not reported here; the result of replaceContents decides.
  std::error_code ignored;
  const std::filesystem::path folder = std::filesystem::path(path).parent_path();
  if (!folder.empty())
    std::filesystem::create_directories(folder, ignored);
  if (!SafeFile::replaceContents(path, contents))
    return entries;
  return refused;
}

std::string WinProfile::GetProfileString(const std::string& section, const std::string& key, const std::string& defaultValue)
{
  return GetPrivateProfileString(section, key, defaultValue, "win.ini");
}
