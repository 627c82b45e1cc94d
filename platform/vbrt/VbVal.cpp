/*
 * Reads numbers from text in two ways: loosely from the start of a text, or strictly from the
 * whole of it. For the loose way, read sets up a Cursor and picks the radix or the decimal reader,
 * which takes characters one by one and returns value and length together; val and valLength each
 * run that parse and keep one half. typedNumber uses none of this and scans its own trimmed copy.
 * Both ways leave decimal conversion to std::from_chars, which ignores the locale.
 */
#include "TextException.h"
#include "Vbrt.h"

#include <charconv>
#include <cmath>
#include <cstdint>

// Val as the runtime reads a number: blanks, tabs and line feeds are passed
// over anywhere, the longest number at the start is taken, anything after it
// ignored.

namespace {
bool isPassedOver(char c)
{
  return c == ' ' || c == '\t' || c == '\n';
}

// Walks the text, skipping what Val passes over; `end` is one past the last
// character that belongs to the number read so far.
class Cursor
{
public:
  explicit Cursor(std::string_view text) : myText(text) { skip(); }

  bool atEnd() const { return myPos >= myText.size(); }
  // The '\0' given at the end is no digit, sign or marker, so the readers' loops stop there
  // without asking atEnd.
  char peek() const { return atEnd() ? '\0' : myText[myPos]; }
  // The end is set before the skip, so blanks count only once a further character is taken. In " 1
  // 2" the end moves from 2 to 4, while in " 3 " it stays at 2.
  void take()
  {
    ++myPos;
    myEnd = myPos;
    skip();
  }
  std::size_t end() const { return myEnd; }
  std::size_t position() const { return myPos; }
  // Both values must have been saved at the same moment, as the end normally trails the position
  // by the blanks skipped.
  void rewindTo(std::size_t position, std::size_t end)
  {
    myPos = position;
    myEnd = end;
  }

private:
  void skip()
  {
    while (myPos < myText.size() && isPassedOver(myText[myPos]))
      ++myPos;
  }

  std::string_view myText;
  std::size_t myPos = 0;
  std::size_t myEnd = 0;
};

struct Reading
{
  double value = 0.0;
  // Counted from the start of the text, leading blanks included; 0 means that no number was found.
  std::size_t length = 0;
};

int digitValue(char c, int base)
{
  int digit = -1;
  if (c >= '0' && c <= '9')
    digit = c - '0';
  else if (c >= 'a' && c <= 'f')
    digit = c - 'a' + 10;
  else if (c >= 'A' && c <= 'F')
    digit = c - 'A' + 10;
  // A digit too large for the base ends the literal as a letter would: '9' is not below 8, so
  // "&179" stops after 17 octal.
  return digit < base ? digit : -1;
}

// "&H..." or "&O..." (or "&" and octal digits), optionally ended by "&".
Reading readRadixLiteral(Cursor& cursor)
{
  cursor.take(); // '&'
  int base = 8;
  if (cursor.peek() == 'H' || cursor.peek() == 'h') {
    base = 16;
    cursor.take();
  } else if (cursor.peek() == 'O' || cursor.peek() == 'o') {
    cursor.take();
  }
  std::uint64_t magnitude = 0;
  bool anyDigit = false;
  while (digitValue(cursor.peek(), base) >= 0) {
    magnitude = magnitude * static_cast<std::uint64_t>(base) + static_cast<std::uint64_t>(digitValue(cursor.peek(), base));
    // Testing after each digit keeps the magnitude within 32 bits, so the next multiplication by 8
    // or 16 cannot wrap the 64-bit variable.
    if (magnitude > 0xFFFFFFFFull)
      throw TextException("Overflow");
    anyDigit = true;
    cursor.take();
  }
  // A bare "&H" counts as no number, so the prefix already taken is not reported in the length.
  if (!anyDigit)
    return {};
  // 0xFFFF still fits 16 bits and reads as -1, 0x10000 needs 32 and reads as 65536. A closing "&"
  // forces 32 bits, which makes "&HFFFF&" 65535.
  bool isLong = magnitude > 0xFFFFu;
  if (cursor.peek() == '&') {
    isLong = true;
    cursor.take();
  }
  // The literal is the bit pattern of a signed 16 or 32-bit integer.
  const double value = isLong ? static_cast<double>(static_cast<std::int32_t>(static_cast<std::uint32_t>(magnitude)))
                              : static_cast<double>(static_cast<std::int16_t>(static_cast<std::uint16_t>(magnitude)));
  return {value, cursor.end()};
}

Reading readDecimal(Cursor& cursor)
{
  std::string number;
  bool negative = false;
  // The sign stays out of the collected text, because from_chars accepts no leading '+'; it is
  // applied to the result at the end.
  if (cursor.peek() == '+' || cursor.peek() == '-') {
    negative = cursor.peek() == '-';
    cursor.take();
  }
  bool anyDigit = false;
  while (cursor.peek() >= '0' && cursor.peek() <= '9') {
    number += cursor.peek();
    anyDigit = true;
    cursor.take();
  }
  if (cursor.peek() == '.') {
    number += '.';
    cursor.take();
    while (cursor.peek() >= '0' && cursor.peek() <= '9') {
      number += cursor.peek();
      anyDigit = true;
      cursor.take();
    }
  }
  if (!anyDigit)
    return {};
  // Kept in case the marker turns out to start no exponent: "1E+x" takes "E+" and then returns
  // here, reading 1 with length 1.
  const std::size_t mantissaEnd = cursor.end();
  const std::size_t mantissaPosition = cursor.position();
  const char marker = cursor.peek();
  if (marker == 'E' || marker == 'e' || marker == 'D' || marker == 'd') {
    // A "D" marker is also written as 'e', the form from_chars understands, so "2D2" is converted
    // as "2e2".
    std::string exponent = "e";
    cursor.take();
    if (cursor.peek() == '+' || cursor.peek() == '-') {
      exponent += cursor.peek();
      cursor.take();
    }
    bool exponentDigit = false;
    while (cursor.peek() >= '0' && cursor.peek() <= '9') {
      exponent += cursor.peek();
      exponentDigit = true;
      cursor.take();
    }
    if (exponentDigit)
      number += exponent;
    else
      cursor.rewindTo(mantissaPosition, mantissaEnd);
  }
  if (number.front() == '.')
    number.insert(number.begin(), '0');
  double value = 0.0;
  const auto result = std::from_chars(number.data(), number.data() + number.size(), value);
  if (result.ec == std::errc::result_out_of_range) {
    // Too large overflows; too small is 0.
    const auto e = number.find('e');
    const bool tiny = e != std::string::npos && number.find('-', e) != std::string::npos;
    if (!tiny)
      throw TextException("Overflow");
    value = 0.0;
  }
  return {negative ? -value : value, cursor.end()};
}

Reading read(std::string_view text)
{
  Cursor cursor(text);
  // Only an '&' directly after any leading blanks starts a radix literal; "-&HFF" goes to the
  // decimal reader, finds no digit and reads 0.
  if (cursor.peek() == '&')
    return readRadixLiteral(cursor);
  return readDecimal(cursor);
}
} // namespace

double Vbrt::val(std::string_view text)
{
  return read(text).value;
}

std::size_t Vbrt::valLength(std::string_view text)
{
  // This is the complete parse again, so a number too large throws Overflow here just as it does
  // in val.
  return read(text).length;
}

std::optional<double> Vbrt::typedNumber(std::string_view text)
{
  // Line feeds are not trimmed, unlike in Val, so a text ending in one is refused.
  const auto blank = [](char c) { return c == ' ' || c == '\t'; };
  while (!text.empty() && blank(text.front()))
    text.remove_prefix(1);
  while (!text.empty() && blank(text.back()))
    text.remove_suffix(1);
  std::string number(text);
  std::size_t at = 0;
  const auto digits = [&] {
    const std::size_t from = at;
    while (at < number.size() && number[at] >= '0' && number[at] <= '9')
      ++at;
    return at - from;
  };
  bool negative = false;
  if (at < number.size() && (number[at] == '+' || number[at] == '-'))
    negative = number[at++] == '-';
  const std::size_t mantissa = at;
  std::size_t count = digits();
  if (at < number.size() && number[at] == '.') {
    ++at;
    count += digits();
  }
  // This also turns away "nan" and "inf", which from_chars would accept by itself.
  if (count == 0)
    return std::nullopt;
  if (at < number.size() && (number[at] == 'e' || number[at] == 'E')) {
    ++at;
    if (at < number.size() && (number[at] == '+' || number[at] == '-'))
      ++at;
    if (digits() == 0)
      return std::nullopt;
  }
  // Anything left over refuses the whole text, as with "0,8", where the scan stops at the comma.
  if (at != number.size())
    return std::nullopt;
  std::string unsignedPart = number.substr(mantissa);
  if (unsignedPart.front() == '.')
    unsignedPart.insert(unsignedPart.begin(), '0');
  double value = 0.0;
  const auto result = std::from_chars(unsignedPart.data(), unsignedPart.data() + unsignedPart.size(), value);
  // A number out of range gives nothing here, where val throws for "1E400".
  if (result.ec != std::errc() || result.ptr != unsignedPart.data() + unsignedPart.size() || !std::isfinite(value))
    return std::nullopt;
  return negative ? -value : value;
}
