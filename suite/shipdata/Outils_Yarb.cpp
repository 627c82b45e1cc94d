#include "Outils_Yarb.h"

#include "NearestRounding.h"
#include "PrintTarget.h"


#include <algorithm>
#include <cmath>

std::string Outils::VarToStr(const PrintUtilities::Value& value)
{
  return value.text().toStdString();
}

float Outils::MaxSingle(const std::vector<float>& values, int& index, int first)
{
  if (static_cast<int>(values.size()) <= first)
    return 0.0f;
  int best = first;
  for (int i = first + 1; i < static_cast<int>(values.size()); ++i)
    if (values[static_cast<std::size_t>(i)] > values[static_cast<std::size_t>(best)])
      best = i;
  index = best;
  return values[static_cast<std::size_t>(best)];
}

void Outils::SplitAtMiddleBlank(const std::string& text, std::string& first, std::string& second)
{
  const NearestRounding nearest;
  const QString whole = QString::fromStdString(text);
  // Half the length, halves to the even number, as a 1-based position.
  const int middle = static_cast<int>(std::nearbyint(whole.size() / 2.0));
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
