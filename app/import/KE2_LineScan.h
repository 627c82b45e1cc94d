#pragma once
// Reads the values of one data line of a text database with a fixed
// scanf-style format ("%lu %lf %d ..."), the way the block readers describe
// their lines, but safely:
// - values are read from the start of the line, each conversion skipping the
//   white space before it; reading stops at the first value that does not
//   convert, and the result is the number of values converted;
// - a value must end at white space or at the end of the line ("2.5" is not a
//   whole number, "12abc" is no number), and it must fit its field;
// - numbers are read in the C locale and in round-to-nearest mode, whatever
//   the application's locale and rounding mode;
// - "nan", "inf" and hexadecimal forms are no numbers;
// - a number beyond the range of a double, or closer to 0 than
//   smallestMagnitude without being 0, throws "_e_invalidField in
//   <reader>::<parser> (value <k> "<text>" is too large)" or "... is too
//   close to zero)": the model would overflow or compute with denormals,
//   which the application traps. The conversion itself runs with the traps
//   masked.
// A "%lu" value read into a std::uint32_t (ids, counts, type codes) must not
// be negative: a minus sign there throws "_e_invalidField in
// <reader>::<parser> (negative value in an unsigned field)". A "%lu" value read into a
// std::int32_t (flags written as -1, signed codes) takes the 32-bit value the
// suite's reader gives it, -1 included.
// The format's conversions and the targets must agree in number and type.

#include <cstdint>
#include <initializer_list>

class KE2_LineScan
{
public:
  // One value to fill; the format's conversion must suit its type.
  class Target
  {
  public:
    Target(std::uint32_t* value) : myKind(Unsigned), myValue(value) {}
    Target(std::int32_t* value) : myKind(Signed), myValue(value) {}
    Target(double* value) : myKind(Real), myValue(value) {}

    enum Kind { Unsigned, Signed, Real };
    Kind kind() const { return myKind; }
    void* value() const { return myValue; }

  private:
    Kind myKind;
    void* myValue;
  };

  // The smallest magnitude of a number other than 0: far below any length,
  // thickness or load, far above the denormals.
  static constexpr double smallestMagnitude = 1e-30;

  // The number of values converted; `reader` and `parser` name the place of
  // the value failures ("__filter_PANELS", "parsePanel").
  static int scan(const char* reader, const char* parser, const char* line, const char* format, std::initializer_list<Target> targets);

  // The first character at or after `position` that is not white space.
  static const char* skipSpace(const char* position);
  static bool isDigit(char c) { return c >= '0' && c <= '9'; }
  // The number of white-space separated words of the line.
  static int countWords(const char* line);
  // Whether the text from `position` on holds only white space.
  static bool isBlank(const char* position);
  // Reads the run of decimal digits at `position` into `value`; returns the
  // first character after the digits, or null when there is no digit there or
  // the number does not fit 32 bits.
  static const char* readDigits(const char* position, std::uint32_t& value);
};
