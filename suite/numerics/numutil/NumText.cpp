/*
 * Edits fixed-length, blank-padded buffers and lays out numbers and texts in them by edit
 * descriptors. To write a value, the descriptor is parsed, the value becomes a string of the
 * field's width, and putAt places it, dropping characters that fall outside the line. Lengths come
 * from LENSTR, so trailing blanks and NULs are ignored when texts are joined. The status sink and
 * the listing stream are shared by all callers and stay set until replaced.
 */
#include "NumText.h"

#include "NearestRounding.h"
#include "WinPrompts.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <ostream>
#include <string>
#include <system_error>

namespace NumUtil {
namespace {
// The message box and status texts are cut to this many characters.
constexpr std::size_t MessageLength = 150;
constexpr std::size_t NameExtensionLength = 12;

// The static is built on first use, so it is ready even when called during another file's static
// initialisation. Returning a reference lets one accessor both read and replace the sink.
StatusSink& statusSink()
{
  static StatusSink sink;
  return sink;
}

// Returns a reference to the pointer itself, so setListing can reassign it. The stream is not
// owned and must outlive its use as the listing.
std::ostream*& listing()
{
  static std::ostream* stream = nullptr;
  return stream;
}

// Writes field into t from the 1-based position on, only where t has room.
void putAt(Text t, long position, std::string_view field)
{
  // Each character is placed on its own, so a field starting at position 0 loses its first
  // character and keeps the rest.
  for (std::size_t i = 0; i < field.size(); ++i) {
    long at = position + static_cast<long>(i);
    if (at >= 1 && at <= static_cast<long>(t.size()))
      t[static_cast<std::size_t>(at - 1)] = field[i];
  }
}

// text cut or blank-padded into t.
void assign(Text t, std::string_view text)
{
  // The blanks go in first, so text must not lie inside t.
  std::fill(t.begin(), t.end(), ' ');
  std::copy_n(text.begin(), std::min(text.size(), t.size()), t.begin());
}

// A view into t, not a copy: it follows later writes to the buffer and must not outlive it.
std::string_view significant(ConstText t)
{
  return {t.data(), static_cast<std::size_t>(LENSTR(t))};
}

// A descriptor: its letter (upper case), the width from the one or two
// digits after it (0 when none), and the decimals after a point.
struct Descriptor
{
  char letter = 0;
  int width = 0;
  int decimals = 0;
};

// "F10.3" gives F, 10 and 3. A blank text leaves letter and width at 0, which the callers test. A
// third width digit is ignored: "I123" gives width 12.
Descriptor parse(std::string_view text)
{
  Descriptor d;
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ')
    ++i;
  if (i == text.size())
    return d;
  d.letter = static_cast<char>(std::toupper(static_cast<unsigned char>(text[i++])));
  auto digit = [&](std::size_t at) { return at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])); };
  if (digit(i)) {
    d.width = text[i] - '0';
    if (digit(i + 1))
      d.width = d.width * 10 + (text[i + 1] - '0');
  }
  std::size_t point = text.find('.', i);
  if (point != std::string_view::npos)
    for (std::size_t at = point + 1; digit(at); ++at)
      d.decimals = d.decimals * 10 + (text[at] - '0');
  return d;
}

// A field of width characters, right-aligned; asterisks when it overflows.
std::string rightAligned(std::string value, int width)
{
  if (static_cast<int>(value.size()) > width)
    return std::string(static_cast<std::size_t>(width), '*');
  return std::string(static_cast<std::size_t>(width) - value.size(), ' ') + value;
}

std::string fixedField(double value, int width, int decimals)
{
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
  std::string text = buffer;
  // A field just too narrow drops the leading zero (".500", "-.500").
  if (static_cast<int>(text.size()) == width + 1) {
    // Under F4.3, 0.5 prints as the five characters "0.500" and fits once it is ".500".
    if (text.starts_with("0."))
      text.erase(0, 1);
    else if (text.starts_with("-0."))
      text.erase(1, 1);
  }
  return rightAligned(text, width);
}

// 0.ddddE+ee: the mantissa below 1 with the given number of digits.
std::string exponentField(double value, int width, int decimals, char letter)
{
  int digits = std::max(decimals, 1);
  char buffer[64];
  // %e puts one digit before the point, so digits - 1 follow it: 1234.6 with 4 decimals gives
  // "1.235e+03".
  std::snprintf(buffer, sizeof buffer, "%.*e", digits - 1, std::fabs(value));
  std::string text = buffer;
  std::size_t e = text.find('e');
  std::string mantissa = text.substr(0, e);
  mantissa.erase(std::remove(mantissa.begin(), mantissa.end(), '.'), mantissa.end());
  // Moving the point one place left raises the exponent by one, so 1.235e+03 becomes 0.1235E+04.
  // Zero is kept at +00.
  int exponent = value == 0.0 ? 0 : std::stoi(text.substr(e + 1)) + 1;
  char tail[16];
  std::snprintf(tail, sizeof tail, "%c%c%02d", letter, exponent < 0 ? '-' : '+', std::abs(exponent));
  // The sign is taken from value because the mantissa was printed from the absolute value. With 0
  // decimals the one printed digit is dropped here.
  std::string field = std::string(value < 0 ? "-" : "") + "0." + mantissa.substr(0, static_cast<std::size_t>(decimals)) + tail;
  return rightAligned(field, width);
}

std::string realField(const Descriptor& d, float real)
{
  // Lives until the function returns, so it spans the printing in every branch.
  NearestRounding nearest;
  double value = real;
  switch (d.letter) {
  case 'E':
  case 'D':
    return exponentField(value, d.width, d.decimals, d.letter);
  case 'G': {
    // Fixed form with four trailing blanks while the value has no more
    // integer digits than significant ones, the exponent form otherwise.
    double size = std::fabs(value);
    // Zero is handled first because log10 of it is minus infinity.
    if (size == 0.0)
      return fixedField(value, d.width - 4, std::max(d.decimals - 1, 0)) + "    ";
    // The number of digits before the point: 2.5 gives 1, 12345 gives 5, and 0.5 gives 0.
    int magnitude = static_cast<int>(std::floor(std::log10(size))) + 1;
    // G10.3 prints 2.5 with 3 - 1 = 2 decimals in 6 columns, then the blanks. 12345 has 5 digits
    // against 3 and takes the exponent form.
    if (size >= 0.1 && magnitude <= d.decimals && d.width > 4)
      return fixedField(value, d.width - 4, d.decimals - magnitude) + "    ";
    return exponentField(value, d.width, d.decimals, 'E');
  }
  default:
    return fixedField(value, d.width, d.decimals);
  }
}

std::string textField(ConstText text, int width)
{
  std::string_view all(text.data(), text.size());
  // A wide text keeps its first width characters. A shorter one is right-aligned, so XY under A6
  // gets four blanks before it.
  if (static_cast<int>(all.size()) >= width)
    return std::string(all.substr(0, static_cast<std::size_t>(width)));
  return std::string(static_cast<std::size_t>(width) - all.size(), ' ') + std::string(all);
}

// Starts at p when p >= 1, ends at -p otherwise.
void putField(Text line, int p, const std::string& field)
{
  // With p = -10 a field of 5 starts at 10 - 5 + 1 = 6 and fills 6..10. With p = 0 it ends before
  // the line, and putAt writes nothing.
  long start = p >= 1 ? p : -static_cast<long>(p) - static_cast<long>(field.size()) + 1;
  putAt(line, start, field);
}

void putUnknown(Text line, int p)
{
  // One character wide, so for a negative p the mark stands at -p, where the number's last
  // character would have been.
  putField(line, p, "?");
}
} // namespace

void STRINGC2F(const char* s, std::size_t sLength, Text t)
{
  std::fill(t.begin(), t.end(), ' ');
  std::size_t n = std::min(sLength, t.size());
  // The bound is tested before s[i] is read, so a source without a NUL is not read past sLength.
  for (std::size_t i = 0; i < n && s[i] != '\0'; ++i)
    t[i] = s[i];
}

void STRINC(Text t)
{
  if (t.empty())
    return;
  // A blank text gives position 2, so it becomes one blank and a NUL. In a full buffer the NUL
  // replaces the last character.
  std::size_t at = std::max<std::size_t>(static_cast<std::size_t>(LENSTR(t)) + 1, 2);
  t[std::min(at, t.size()) - 1] = '\0';
}

int LENSTR(ConstText t)
{
  std::size_t n = t.size();
  // Scans from the end, so blanks and NULs inside the text still count.
  while (n > 0 && (t[n - 1] == ' ' || t[n - 1] == '\0'))
    --n;
  return static_cast<int>(n);
}

void MESSAGEWIN(std::string_view text)
{
  std::array<char, MessageLength> buffer;
  assign(buffer, text);
  // The NUL has to fit in the buffer too, so a text of 150 significant characters or more shows
  // only 149.
  STRINC(buffer);
  WinPrompts::Message box;
  box.text = buffer.data(); // up to the NUL just placed
  box.title = "Message";
  box.buttons = WinPrompts::Buttons::OK;
  box.icon = WinPrompts::Icon::Information;
  WinPrompts::message(box);
}

void setStatusSink(StatusSink sink)
{
  statusSink() = std::move(sink);
}

void MESSAGESTATUS(WindowHandle window, std::string_view text)
{
  std::array<char, MessageLength> buffer;
  assign(buffer, text);
  STRINC(buffer);
  // Calling an empty std::function would throw, hence the test. The pointer leads into the local
  // buffer, so a sink that keeps the text must copy it.
  if (statusSink())
    statusSink()(window, buffer.data());
}

void TEMPPATH(Text t)
{
  // Blanked before anything can fail, so both early returns leave t blank.
  std::fill(t.begin(), t.end(), ' ');
  std::error_code error;
  std::string folder = std::filesystem::temp_directory_path(error).string();
  if (error)
    return;
  if (folder.empty() || folder.back() != '/')
    folder += '/';
  // Like the system call: nothing written when the folder and its NUL do not fit.
  if (folder.size() + 1 > t.size())
    return;
  std::copy(folder.begin(), folder.end(), t.begin());
  t[folder.size()] = '\0';
}

void EXTSTR(ConstText source, int i1, int i2, Text target)
{
  if (i2 < i1)
    return;
  std::fill(target.begin(), target.end(), ' ');
  for (int i = i1; i <= i2; ++i) {
    // Counted from i1, so a range that starts before the source leaves leading blanks: i1 = 0 puts
    // the first source character at target[1].
    std::size_t to = static_cast<std::size_t>(i - i1);
    if (to >= target.size())
      break;
    if (i >= 1 && i <= static_cast<int>(source.size()))
      target[to] = source[static_cast<std::size_t>(i - 1)];
  }
}

void ADDSTR(Text target, int position, ConstText source)
{
  std::string_view part = significant(source);
  if (!part.empty())
    putAt(target, position, part);
}

void CONCAT(ConstText a, ConstText b, Text c)
{
  // Joined in a separate string, so c may overlap a or b.
  std::string joined(significant(a));
  joined += significant(b);
  assign(c, joined);
}

void CONCAF(Text folder, ConstText name, ConstText extension, Text path)
{
  // The separator of this platform; a folder ending in either separator
  // already has one.
  int length = LENSTR(folder);
  // An empty folder gets no separator, and path is then just the file name.
  if (length >= 1 && length < static_cast<int>(folder.size())) {
    char last = folder[static_cast<std::size_t>(length - 1)];
    if (last != '/' && last != '\\')
      folder[static_cast<std::size_t>(length++)] = '/';
  }
  std::string file(significant(name));
  file += '.';
  file += significant(extension);
  file.resize(std::min(file.size(), NameExtensionLength));
  // The folder is measured again here because the separator may just have lengthened it.
  std::string joined(significant(folder));
  assign(path, joined + file);
}

void FILLCH(Text t, int i1, int i2, char ch)
{
  if (i1 <= i2)
    putAt(t, i1, std::string(static_cast<std::size_t>(i2 - i1 + 1), ch));
}

int RECHAR(ConstText t, int i1, int i2)
{
  // Positions outside t are skipped, not read. A NUL counts as non-blank here, unlike in LENSTR.
  for (int i = i1; i <= i2; ++i)
    if (i >= 1 && i <= static_cast<int>(t.size()) && t[static_cast<std::size_t>(i - 1)] != ' ')
      return i;
  return i2 + 1;
}

void JUSSTR(Text t, int mode)
{
  int length = LENSTR(t);
  if (length == 0)
    return;
  int first = RECHAR(t, 1, length);
  int size = static_cast<int>(t.size());
  switch (mode) {
  case 0:
    SHISTR(t, 1 - first);
    break;
  case 1: {
    int used = length - first + 1;
    // The wanted start minus the present one: AB at 1 in 8 characters should start at (8 - 2) / 2
    // + 1 = 4, a shift of 3. An odd spare blank falls on the right.
    SHISTR(t, (size - used) / 2 + 1 - first);
    break;
  }
  case 2:
    SHISTR(t, size - length);
    break;
  default:
    break;
  }
}

void SHISTR(Text t, int n)
{
  if (n == 0)
    return;
  std::size_t shift = static_cast<std::size_t>(std::abs(n));
  // Returning here also keeps the iterator arithmetic below inside t.
  if (shift >= t.size()) {
    std::fill(t.begin(), t.end(), ' ');
    return;
  }
  if (n > 0) {
    // The ranges overlap with the target further right, so the copy runs from the end; a forward
    // one would overwrite characters not yet read.
    std::copy_backward(t.begin(), t.end() - static_cast<long>(shift), t.end());
    std::fill_n(t.begin(), shift, ' ');
  } else {
    std::copy(t.begin() + static_cast<long>(shift), t.end(), t.begin());
    std::fill(t.end() - static_cast<long>(shift), t.end(), ' ');
  }
}

void PRINTF(Text line, int position, std::string_view descriptor, int integer, float real, ConstText text)
{
  Descriptor d = parse(descriptor);
  if (d.width <= 0)
    return;
  if (d.letter == 'I')
    putAt(line, position, rightAligned(std::to_string(integer), d.width));
  else if (d.letter == 'A')
    putAt(line, position, textField(text, d.width));
  else
    putAt(line, position, realField(d, real));
}

void WRSTRI(Text line, int p, std::string_view descriptor, int value)
{
  Descriptor d = parse(descriptor);
  if (d.letter != 'I' || d.width <= 0)
    return putUnknown(line, p);
  putField(line, p, rightAligned(std::to_string(value), d.width));
}

void WRSTRR(Text line, int p, std::string_view descriptor, float value)
{
  Descriptor d = parse(descriptor);
  bool real = d.letter == 'F' || d.letter == 'G' || d.letter == 'E' || d.letter == 'D';
  if (!real || d.width <= 0)
    return putUnknown(line, p);
  putField(line, p, realField(d, value));
}

void WRSTRC(Text line, int p, std::string_view descriptor, ConstText value)
{
  Descriptor d = parse(descriptor);
  if (d.letter != 'A' || d.width <= 0)
    return;
  putField(line, p, textField(value, d.width));
}

void setListing(std::ostream* stream)
{
  listing() = stream;
}

void PRLIG(Text line)
{
  // The whole buffer is written, trailing blanks included, and needs no NUL.
  if (listing())
    listing()->write(line.data(), static_cast<std::streamsize>(line.size())) << '\n';
  // Done without a listing too, so the caller gets a blank line either way.
  std::fill(line.begin(), line.end(), ' ');
}
} // namespace NumUtil
