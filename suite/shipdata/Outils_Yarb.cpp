/*
 * Small helpers that turn a value into text, split a text into two lines and draw a rectangle from
 * four lines.
 */
#include "Outils_Yarb.h"

#include "NearestRounding.h"
#include "PrintTarget.h"


#include <algorithm>
#include <cmath>

std::string Outils::VarToStr(const PrintUtilities::Value& value)
{
  return value.text().toStdString();
}

void Outils::SplitAtMiddleBlank(const std::string& text, std::string& first, std::string& second)
{
  const NearestRounding nearest;
  const QString whole = QString::fromStdString(text);
  // Half the length, halves to the even number, as a 1-based position.
  const int middle = static_cast<int>(std::nearbyint(whole.size() / 2.0));
  // Takes the first blank at or after the middle, which stays at the end of the first part. "abc
  // defg hi" is searched from index 5 and splits after "defg".
  const int blank = whole.indexOf(QLatin1Char(' '), std::max(middle - 1, 0));
  if (blank < 0) {
    first = text;
    second.clear();
    return;
  }
  first = whole.left(blank + 1).toStdString();
  second = whole.mid(blank + 1).toStdString();
}

void Outils::DrawBox(PrintTarget& target, double left, double top, double right, double bottom)
{
  target.Line(left, top, right, top);
  target.Line(right, top, right, bottom);
  target.Line(right, bottom, left, bottom);
  target.Line(left, bottom, left, top);
}
