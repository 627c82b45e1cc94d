/*
 * Formats numbers for the result files and builds their lines: text gathers in a pending line and
 * joins the stored text only when that line is ended.
 */
#include "FIResultText.h"

#include "NearestRounding.h"
#include "Outils.h"
#include "Vbrt.h"
#include "Windows1252.h"

#include <cstdio>
#include <ctime>

namespace KespRule {

std::string FIResult::I(std::int16_t value)
{
  return Vbrt::printForm(static_cast<std::int32_t>(value));
}

std::string FIResult::S(float value)
{
  // Named, so that it lasts until the value is formatted.
  const NearestRounding nearest;
  return Vbrt::printForm(value);
}

std::string FIResult::F3(float value)
{
  const NearestRounding nearest;
  return Vbrt::format(value, "###0.000");
}

std::string FIResult::F2(float value)
{
  const NearestRounding nearest;
  return Vbrt::format(value, "0.00");
}

std::string FIResult::F0(float value)
{
  const NearestRounding nearest;
  return Vbrt::format(value, "0");
}

std::string FIResult::DateLine()
{
  return Outils::DateTimeLine();
}

FIResult::TextLines& FIResult::TextLines::column(int n)
{
  const std::size_t wanted = n > 1 ? static_cast<std::size_t>(n - 1) : 0;
  // Ending the line empties it, so the subtraction below cannot wrap: column 5 adds one blank to
  // "abc", but puts four on a new line after "abcde".
  if (myLine.size() > wanted)
    endLine();
  myLine.append(wanted - myLine.size(), ' ');
  return *this;
}

FIResult::TextLines& FIResult::TextLines::endLine()
{
  myText += myLine;
  myText += "\r\n";
  myLine.clear();
  return *this;
}

std::string FIResult::TextLines::bytes() const
{
  return CodePage::fromUtf8Replacing(CodePage::Page::Windows1252, myText);
}

} // namespace KespRule
