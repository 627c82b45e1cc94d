/*
 * Answers the colour stored for an object path, falling back to the neutral colour for an unknown
 * one, and thins long legends.
 */
#include "SK2D_ColorScale.h"
#include "GuiTextException.h"

void SK2D_ColorScale::setColors(const QMap<std::string, QColor>& colours, const SK2D_Legend& legend)
{
  myColours = colours;
  myLegend = legend;
}

QColor SK2D_ColorScale::colorOf(const std::string& path) const
{
  if (path.empty())
    throw GuiTextException("Unexpected empty path passed to a color scale");
  const auto found = myColours.constFind(path);
  return found == myColours.constEnd() ? notComputedColour() : found.value();
}

void SK2D_ColorScale::reduceLegend(unsigned maxEntries)
{
  const unsigned m = maxEntries < 3 ? 3 : maxEntries;
  const unsigned n = static_cast<unsigned>(myLegend.size());
  if (n <= m)
    return;
  // With 10 rows and a limit of 9 the division gives 1, which would drop nothing; step 2 keeps
  // rows 0, 2, 4, 6, 8 and then 9.
  unsigned step = n / (m - 1);
  if (step < 2)
    step = 2;
  SK2D_Legend reduced;
  for (unsigned p = 0; p < n; p += step)
    reduced.append(myLegend[static_cast<int>(p)]);
  if ((n - 1) % step != 0)
    reduced.append(myLegend.last());
  myLegend = reduced;
}
