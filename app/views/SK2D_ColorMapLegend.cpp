/*
 * Keeps the single legend in a function-local static that painting views overwrite and readers see
 * through a const reference.
 */
#include "SK2D_ColorMapLegend.h"

SK2D_ColorMapLegend& SK2D_ColorMapLegend::shown()
{
  static SK2D_ColorMapLegend legend;
  return legend;
}

const SK2D_ColorMapLegend& SK2D_ColorMapLegend::current()
{
  return shown();
}

void SK2D_ColorMapLegend::clear()
{
  shown() = SK2D_ColorMapLegend();
}

SK2D_ColorMapLegend& SK2D_ColorMapLegend::replace(const QString& title, const QString& valueName)
{
  SK2D_ColorMapLegend& legend = shown();
  // Assigning in place keeps earlier references from current() valid; they then show the new
  // legend, and old rows cannot linger.
  legend = SK2D_ColorMapLegend();
  legend.myTitle = title;
  legend.myValueName = valueName;
  return legend;
}

void SK2D_ColorMapLegend::addColorRow(const QString& colour, const QString& text)
{
  if (!text.isEmpty())
    myRows.append({colour, text});
}
