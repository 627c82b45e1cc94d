/*
 * Builds and cleans the texts the programs show, and converts strings to and from the bytes of
 * code page 850. Where characters beyond ASCII are counted, compared or replaced, the UTF-8 text
 * goes through SuiteText to code points and back; searches for ASCII characters run on the bytes.
 * The code page conversions first cut their input at a character 0, so what follows it is dropped.
 */
#include "CodePage.h"
#include "Outils.h"
#include "SuiteText.h"
#include "Vbrt.h"

#include <algorithm>
#include <cstdio>
#include <ctime>

namespace {
constexpr char32_t LineBreakMark = U'\u00B2'; // ²
constexpr char32_t TabMark = U'\u00A7';       // §
constexpr char32_t ValueMark = U'\u00A4';     // ¤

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
      // A doubled mark stands for itself, taken in pairs from the left: three in a row give one
      // mark and then one break or tab.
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
      // Counted even when no argument was left, in which case the mark stays in the text.
      ++next;
    } else {
      out += c;
    }
  }
  std::string result = SuiteText::toUtf8(out);
  // Arguments without a mark are appended: "¤ of ¤" with 3, 7 and 9 gives "3 of 7 9". Argument
  // text is not scanned for marks.
  for (; next < arguments.size(); ++next) {
    result += ' ';
    result += arguments[next].text;
  }
  return result;
}

std::string Outils::ExpandLineBreaks(const std::string& text)
{
  std::string result = text;
  // A doubled mark is no escape here: it gives two breaks.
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
  // Characters are overwritten in place, so the length never changes: in "cabs", "ab" replaced by
  // "x" gives "cxbs", and by "xyz" gives "cxys". The search resumes one character on, so it may
  // match text just written.
  for (std::size_t at = chars.find(what); at != std::u32string::npos && at < length; at = chars.find(what, at + 1)) {
    const std::size_t count = std::min({what.size(), with.size(), length - at});
    std::copy_n(with.begin(), count, chars.begin() + static_cast<std::ptrdiff_t>(at));
  }
  text = SuiteText::toUtf8(chars);
}

std::string Outils::ShortenText(const std::string& text, int n)
{
  const std::u32string chars = SuiteText::toCodePoints(text);
  // With n of 3 or less the text is returned whole, however long it is.
  if (n - 3 < 1 || static_cast<int>(chars.size()) <= n)
    return text;
  // With n = 10 each half is 3 characters: "ABCDEFGHIJKL" becomes "ABC..JKL".
  const auto half = static_cast<std::size_t>((n - 3) / 2);
  return Trim(SuiteText::toUtf8(chars.substr(0, half))) + ".." + Trim(SuiteText::toUtf8(chars.substr(chars.size() - half)));
}

std::string Outils::CleanName(const std::string& text)
{
  // The blank and the point go too: "Hull no. 3/A" becomes "Hullno3A".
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
    // A pair gives one &, a single one is dropped: "Cut && &Paste..." becomes "Cut & Paste".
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

namespace {
// The case of the letters the programs' code page holds (Latin-1).
char32_t lowerCase(char32_t c)
{
  // 0xD7 is the multiplication sign, not a letter.
  const bool upper = (c >= U'A' && c <= U'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7);
  return upper ? c + 32 : c;
}

char32_t upperCase(char32_t c)
{
  // 0xF7 is the division sign; 0xFF has its capital outside Latin-1 and stays as it is.
  const bool lower = (c >= U'a' && c <= U'z') || (c >= 0xE0 && c <= 0xFE && c != 0xF7);
  return lower ? c - 32 : c;
}
} // namespace

std::string Outils::Capitalize(const std::string& text)
{
  std::u32string chars = SuiteText::toCodePoints(Trim(text));
  for (char32_t& c : chars)
    c = lowerCase(c);
  if (!chars.empty())
    chars.front() = upperCase(chars.front());
  return SuiteText::toUtf8(chars);
}

std::string Outils::Trim(const std::string& text)
{
  // Blanks alone are trimmed; tabs and line breaks stay.
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos)
    return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::string Outils::OemToAnsi(const std::string& oemBytes)
{
  // Trimmed after the cut, so blanks that stood before the 0 go as well.
  return Trim(CodePage::toUtf8(CodePage::Page::Oem850, CutAtNull(oemBytes)));
}

std::string Outils::AnsiToOem(const std::string& text)
{
  return CodePage::fromUtf8Replacing(CodePage::Page::Oem850, Trim(CutAtNull(text)));
}

std::string Outils::OemBytesToString(const std::vector<std::uint8_t>& bytes)
{
  // Without a 0 the whole vector is text. Blanks at the ends are kept, unlike in OemToAnsi.
  const auto end = std::find(bytes.begin(), bytes.end(), std::uint8_t(0));
  return CodePage::toUtf8(CodePage::Page::Oem850, std::string(bytes.begin(), end));
}

void Outils::StringToOemBytes(const std::string& text, std::vector<std::uint8_t>& bytes)
{
  const std::string oem = CodePage::fromUtf8Replacing(CodePage::Page::Oem850, CutAtNull(text));
  // An empty vector sets no size: it grows to the text and its closing 0.
  if (bytes.empty()) {
    bytes.assign(oem.begin(), oem.end());
    bytes.push_back(0);
    return;
  }
  // A field of fixed size keeps it: the text is cut to leave room for the 0.
  const std::size_t kept = std::min(oem.size(), bytes.size() - 1);
  // The rest is filled with 0, so nothing of an older text stays: four bytes take "ABCDE" as A, B,
  // C, 0.
  std::fill(std::copy(oem.begin(), oem.begin() + static_cast<std::ptrdiff_t>(kept), bytes.begin()), bytes.end(), std::uint8_t(0));
}

std::string Outils::FormatDate(int year, int month, int day, bool)
{
  char text[16];
  std::snprintf(text, sizeof text, "%02d/%02d/%04d", day, month, year);
  return text;
}

std::string Outils::DateTimeLine()
{
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char time[16];
  std::snprintf(time, sizeof time, "%02d:%02d:%02d", local.tm_hour, local.tm_min, local.tm_sec);
  std::string line = "Date :";
  // tm_year counts from 1900 and tm_mon from 0.
  line += FormatDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, true);
  line += "\tTime :";
  line += time;
  return line;
}
