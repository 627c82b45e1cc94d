#pragma once
// The number forms and line layout of the run's text result files. Numbers
// are written with "." as the decimal point, whatever the caller's rounding
// mode; every line ends with CR LF; text is Windows-1252 in the file.

#include <cstdint>
#include <string>

namespace KespRule::FIResult {
// A 16-bit integer written plainly: a blank or "-", the digits, a blank (3 -> " 3 ").
std::string I(std::int16_t value);
// A single written plainly: a blank or "-", at most seven significant
// digits, no 0 before the point, exponent form beyond 1E-05 .. 1E+07, a
// blank (0.5 -> " .5 ").
std::string S(float value);
// Through the patterns "###0.000", "0.00" and "0".
std::string F3(float value);
std::string F2(float value);
std::string F0(float value);
// What stands in a file where the run did not compute the value.
inline constexpr const char* NotComputed = "N.C.";
// "Date :" and the date, a tab, "Time :" and the time of day.
std::string DateLine();

// The text of a file, line by line, with the print list's column moves.
class TextLines
{
public:
  TextLines& operator<<(const std::string& text)
  {
    myLine += text;
    return *this;
  }
  // One tab character.
  TextLines& tab() { return *this << "\t"; }
  // To character column n (1 the first): blanks up to it; a line already
  // past it is ended and the next one filled with blanks up to it.
  TextLines& column(int n);
  // Ends the current line with CR LF.
  TextLines& endLine();
  // The lines ended so far, in Windows-1252.
  std::string bytes() const;

private:
  std::string myText;
  std::string myLine;
};
} // namespace KespRule::FIResult
