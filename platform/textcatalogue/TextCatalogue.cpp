#include "TextCatalogue.h"

#include "TextException.h"
#include "Windows1252.h"

#include <algorithm>
#include <charconv>
#include <dlfcn.h>
#include <filesystem>
#include <fstream>

namespace {
[[noreturn]] void refuse(const std::string& path, int line, const std::string& why)
{
  std::string text = path;
  text += " line ";
  text += std::to_string(line);
  text += ": ";
  text += why;
  throw TextException(text);
}

std::string unescaped(const std::string& text, const std::string& path, int line)
{
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\\') {
      out += text[i];
      continue;
    }
    if (i + 1 == text.size())
      refuse(path, line, "a backslash ends the text");
    const char next = text[++i];
    if (next == 'n')
      out += '\n';
    else if (next == '\\')
      out += '\\';
    else
      refuse(path, line, "unknown escape \\" + std::string(1, next));
  }
  return out;
}
} // namespace

TextCatalogue TextCatalogue::read(const std::string& path)
{
  std::ifstream in(path, std::ios::binary);
  if (!in)
    refuse(path, 0, "the text catalogue cannot be opened");
  TextCatalogue catalogue;
  std::string line;
  int lineNumber = 0;
  while (std::getline(in, line)) {
    ++lineNumber;
    if (!line.empty() && line.back() == '\r')
      line.pop_back();
    if (line.empty() || line[0] == '#')
      continue;
    const std::size_t tab = line.find('\t');
    int number = 0;
    const auto parsed = std::from_chars(line.data(), line.data() + (tab == std::string::npos ? 0 : tab), number);
    if (tab == std::string::npos || parsed.ec != std::errc() || parsed.ptr != line.data() + tab || number <= 0)
      refuse(path, lineNumber, "expected a number, a tab and a quoted text");
    const std::size_t open = tab + 1;
    const std::size_t close = line.rfind('"');
    if (open >= line.size() || line[open] != '"' || close <= open || close != line.size() - 1)
      refuse(path, lineNumber, "the text must stand between double quotes");
    std::string text = unescaped(line.substr(open + 1, close - open - 1), path, lineNumber);
    if (!Windows1252::fromUtf8(text))
      refuse(path, lineNumber, "the text is not UTF-8 that the Windows-1252 code page can hold");
    if (!catalogue.myTexts.emplace(number, std::move(text)).second)
      refuse(path, lineNumber, "text " + std::to_string(number) + " is given twice");
  }
  return catalogue;
}

std::optional<std::string> TextCatalogue::find(int number) const
{
  const auto found = myTexts.find(number);
  if (found == myTexts.end())
    return std::nullopt;
  return found->second;
}

std::string TextCatalogue::besideLibrary(const void* address, const std::string& name)
{
  std::filesystem::path file = "/proc/self/exe";
  Dl_info info{};
  if (::dladdr(address, &info) != 0 && info.dli_fname && *info.dli_fname)
    file = info.dli_fname;
  std::error_code failed;
  const std::filesystem::path real = std::filesystem::canonical(file, failed);
  return ((failed ? file : real).parent_path() / "data" / name).string();
}

std::int32_t TextCatalogue::load(int number, char16_t* buffer, std::int32_t capacity) const
{
  const std::optional<std::string> text = find(number);
  if (!text)
    return 0;
  // Reading refused every text the code page cannot hold.
  std::string bytes = *Windows1252::fromUtf8(*text);
  constexpr std::size_t BufferBytes = 3000;
  if (bytes.size() > BufferBytes - 1)
    bytes.resize(BufferBytes - 1);
  const auto length = static_cast<std::int32_t>(bytes.size());
  if (buffer && length <= capacity) {
    // Each byte is one character of the basic plane: one 16-bit unit.
    const std::u16string units = CodePage::toUtf16(CodePage::Page::Windows1252, bytes);
    std::copy(units.begin(), units.end(), buffer);
  }
  return length;
}
