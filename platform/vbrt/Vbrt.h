#pragma once
// The number texts of the legacy runtime that the suite's files and reports
// depend on. A single-precision value is written with at most 7 significant
// digits, a double with at most 15, an integer exactly; every text uses "."
// as the decimal point, whatever the locale and the floating-point rounding
// mode of the caller.
//
// A value that is not finite cannot be written in any of these forms: the
// writers throw a TextException rather than put an unreadable number in a
// file. Val and the conversions throw TextException("Overflow") where the
// legacy runtime raised its overflow error.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Vbrt {
// Print form (what Print # writes for a number): a blank for a value of 0 or
// more, "-" otherwise, the digits, one trailing blank. No 0 before the decimal
// point, no trailing zeros, exponent form (mantissa, "E", sign, at least two
// digits) when the decimal exponent is below -4 or not below the digit count:
// 5 -> " 5 ", -1 -> "-1 ", 0.443f -> " .443 ", 1e-5f -> " 1E-05 ".
std::string printForm(float value);
std::string printForm(double value);
std::string printForm(std::int32_t value);
std::string printForm(std::int64_t value);

// General number form (a number turned into text without a format): as the
// print form without the blanks and with a 0 before the decimal point of a
// value between -1 and 1: 0.35f -> "0.35", 12.5f -> "12.5", -0.5f -> "-0.5".
std::string generalNumber(float value);
std::string generalNumber(double value);
std::string generalNumber(std::int32_t value);
std::string generalNumber(std::int64_t value);

// A number through a format pattern: "0" a required digit, "#" an optional
// one, "." the decimal point, "," between integer digits groups thousands,
// "E-"/"E+" (or "e-"/"e+") scientific form with the exponent digits that
// follow, "\c" and "..." literal text, other characters literal. Up to three
// sections separated by ";": positive, negative (written without an automatic
// minus sign), zero. The value is taken with 7 (single) or 15 (double)
// significant digits and rounded half away from zero at the last place shown:
// format(3.0f, "###0.0##") -> "3.0", format(0.12345f, "###0.0##") -> "0.123",
// format(0.004f, "#.##") -> ".", format(-1234.5, "#0; -#0") -> " -1235".
std::string format(float value, std::string_view pattern);
std::string format(double value, std::string_view pattern);
std::string format(std::int32_t value, std::string_view pattern);
std::string format(std::int64_t value, std::string_view pattern);

// A number text that shows no digit but 0 (before any exponent) without its
// minus sign: a value that rounds to zero is neither side of it, so "-0.00"
// reads "0.00" and "-0.0E+00" reads "0.0E+00". Any other text is returned
// unchanged. For texts a person reads (files, reports, panels); `format`
// itself writes what the runtime wrote.
std::string unsignedZero(std::string text);

// Val: the number at the start of a text. Blanks, tabs and line feeds are
// passed over wherever they stand (" 1 2" reads 12); an optional sign, digits
// with one ".", an exponent after "E" or "D"; "&H" hexadecimal and "&O" octal
// literals, 16-bit unless they need more or end with "&" (then 32-bit), so
// "&HFFFF" is -1 and "&HFFFF&" is 65535. A text without a number reads 0.
double val(std::string_view text);

// The number of characters of `text` that `val` reads, blanks inside the
// number included; 0 when the text holds no number at its start.
std::size_t valLength(std::string_view text);

// A number a person typed, read strictly, unlike Val: the whole text must be
// one decimal number (an optional sign, digits with at most one ".", an
// optional exponent after "E"), blanks and tabs around it allowed, "." the
// decimal point whatever the locale. Nothing for an empty text, "abc",
// "0.8x", "0,8", "12abc", "nan", "inf", a hexadecimal or "&H" literal, or a
// number beyond the range of a double.
std::optional<double> typedNumber(std::string_view text);

// Conversion to an integer as the runtime does it: to the nearest, a half to
// the even neighbour (2.5 -> 2, 3.5 -> 4, -2.5 -> -2).
double roundHalfEven(double value);
std::int16_t toInteger(double value); // 16-bit; Overflow outside its range
std::int32_t toLong(double value);    // 32-bit; Overflow outside its range

// Hexadecimal digits of a 32-bit value in capitals without leading zeros
// (the runtime's Hex): 0xFF0000 -> "FF0000", 0 -> "0".
std::string hex(std::uint32_t value);

// Print zones are 14 characters wide from the start of the line: a comma in a
// print list moves to the start of the next zone, so `line` is padded with
// blanks to the next multiple of 14 characters (an empty line to 14).
inline constexpr std::size_t PrintZoneWidth = 14;
void advanceToNextPrintZone(std::string& line);
} // namespace Vbrt
