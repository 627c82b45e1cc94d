#include "Outils.h"
#include "SuiteText.h"
#include "Vbrt.h"

#include <algorithm>
#include <cstdio>

namespace {
constexpr char32_t LineBreakMark = U'\u00B2'; // ²
constexpr char32_t TabMark = U'\u00A7';       // §
constexpr char32_t ValueMark = U'\u00A4';     // ¤

// Code points of the bytes 0x80 to 0xFF of the OEM code page 850.
const char16_t oem850High[128] = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7, 0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5,
    0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9, 0x00FF, 0x00D6, 0x00DC, 0x00F8, 0x00A3, 0x00D8, 0x00D7, 0x0192,
    0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA, 0x00BF, 0x00AE, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x00C1, 0x00C2, 0x00C0, 0x00A9, 0x2563, 0x2551, 0x2557, 0x255D, 0x00A2, 0x00A5, 0x2510,
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x00E3, 0x00C3, 0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x00A4,
    0x00F0, 0x00D0, 0x00CA, 0x00CB, 0x00C8, 0x0131, 0x00CD, 0x00CE, 0x00CF, 0x2518, 0x250C, 0x2588, 0x2584, 0x00A6, 0x00CC, 0x2580,
    0x00D3, 0x00DF, 0x00D4, 0x00D2, 0x00F5, 0x00D5, 0x00B5, 0x00FE, 0x00DE, 0x00DA, 0x00DB, 0x00D9, 0x00FD, 0x00DD, 0x00AF, 0x00B4,
    0x00AD, 0x00B1, 0x2017, 0x00BE, 0x00B6, 0x00A7, 0x00F7, 0x00B8, 0x00B0, 0x00A8, 0x00B7, 0x00B9, 0x00B3, 0x00B2, 0x25A0, 0x00A0,
};
} // namespace

Outils::Arg::Arg(int value) : text(Vbrt::generalNumber(static_cast<std::int32_t>(value))) {}
Outils::Arg::Arg(long value) : text(Vbrt::generalNumber(static_cast<std::int64_t>(value))) {}
Outils::Arg::Arg(long long value) : text(Vbrt::generalNumber(static_cast<std::int64_t>(value))) {}
Outils::Arg::Arg(float value) : text(Vbrt::generalNumber(value)) {}
Outils::Arg::Arg(double value) : text(Vbrt::generalNumber(value)) {}

std::string Outils::FormatMessage(const std::string& text, const Args& arguments)
{
  const std::u32string in = SuiteText::toCodePoints(text);
  std::u32string out;
  std::size_t next = 0;
  for (std::size_t i = 0; i < in.size(); ++i) {
    const char32_t c = in[i];
    if (c == LineBreakMark || c == TabMark) {
      if (i + 1 < in.size() && in[i + 1] == c) {
        out += c;
        ++i;
      } else {
        out += c == LineBreakMark ? U'\r' : U'\t';
      }
    } else if (c == ValueMark) {
      if (next < arguments.size())
        out += SuiteText::toCodePoints(arguments[next].text);
      else
        out += c;
      ++next;
    } else {
      out += c;
    }
  }
  std::string result = SuiteText::toUtf8(out);
  for (; next < arguments.size(); ++next) {
    result += ' ';
    result += arguments[next].text;
  }
  return result;
}

std::string Outils::ExpandLineBreaks(const std::string& text)
{
  std::string result = text;
  ReplaceText(result, "\u00B2", "\r");
  return result;
}

void Outils::ReplaceText(std::string& text, const std::string& find, const std::string& replacement)
{
  std::u32string chars = SuiteText::toCodePoints(text);
  const std::u32string what = SuiteText::toCodePoints(find);
  const std::u32string with = SuiteText::toCodePoints(replacement);
  if (what.empty())
    return;
  const std::size_t length = chars.size();
  for (std::size_t at = chars.find(what); at != std::u32string::npos && at < length; at = chars.find(what, at + 1)) {
    const std::size_t count = std::min({what.size(), with.size(), length - at});
    std::copy_n(with.begin(), count, chars.begin() + static_cast<std::ptrdiff_t>(at));
  }
  text = SuiteText::toUtf8(chars);
}

std::string Outils::ShortenText(const std::string& text, int n)
{
  const std::u32string chars = SuiteText::toCodePoints(text);
  if (n - 3 < 1 || static_cast<int>(chars.size()) <= n)
    return text;
  const auto half = static_cast<std::size_t>((n - 3) / 2);
  return Trim(SuiteText::toUtf8(chars.substr(0, half))) + ".." + Trim(SuiteText::toUtf8(chars.substr(chars.size() - half)));
}

std::string Outils::CleanName(const std::string& text)
{
  static const std::u32string removed = U"~ *?^{}|<>;,:/\\\u00A4\u00A8.\u00A7!%\u00B5\u00E7`@=+\"[]";
  std::u32string chars = SuiteText::toCodePoints(text);
  std::erase_if(chars, [](char32_t c) { return removed.find(c) != std::u32string::npos; });
  return SuiteText::toUtf8(chars);
}

std::string Outils::CaptionToTitle(const std::string& caption)
{
  std::string title;
  for (std::size_t i = 0; i < caption.size(); ++i) {
    if (caption.compare(i, 3, "...") == 0)
      break;
    if (caption[i] == '&') {
      if (i + 1 < caption.size() && caption[i + 1] == '&') {
        title += '&';
        ++i;
      }
      continue;
    }
    title += caption[i];
  }
  return title;
}

std::string Outils::CutAtNull(const std::string& text)
{
  return text.substr(0, text.find('\0'));
}

std::string Outils::Trim(const std::string& text)
{
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos)
    return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::string Outils::OemToAnsi(const std::string& oemBytes)
{
  std::u32string chars;
  for (const char c : CutAtNull(oemBytes)) {
    const auto byte = static_cast<unsigned char>(c);
    chars += byte < 0x80 ? char32_t(byte) : char32_t(oem850High[byte - 0x80]);
  }
  return Trim(SuiteText::toUtf8(chars));
}

std::string Outils::AnsiToOem(const std::string& text)
{
  std::string bytes;
  for (const char32_t c : SuiteText::toCodePoints(Trim(CutAtNull(text)))) {
    if (c < 0x80) {
      bytes += static_cast<char>(c);
      continue;
    }
    const auto* found = std::find(std::begin(oem850High), std::end(oem850High), c);
    bytes += found == std::end(oem850High) ? '?' : static_cast<char>(0x80 + (found - std::begin(oem850High)));
  }
  return bytes;
}

std::string Outils::FormatDate(int year, int month, int day, bool)
{
  char text[16];
  std::snprintf(text, sizeof text, "%02d/%02d/%04d", day, month, year);
  return text;
}
