/*
 * Writes a number with QString::number, then tidies the text: trailing zeros first, then a sign
 * left before nothing but zeros.
 */
#include "SK2D_NumberText.h"

#include "NearestRounding.h"

#include <algorithm>
#include <cmath>

QString SK2D_NumberText::text(double value, Format format)
{
  NearestRounding nearest;
  if (std::fabs(value) < 1e-12)
    value = 0.0;
  QString written = QString::number(value, format.kind, format.precision);
  // "12.500" becomes "12.5" and "-0.000" becomes "-0", then "0"; without the test for a point,
  // "100" would lose its zeros.
  if (format.kind == 'f' && format.trim && written.contains('.')) {
    while (written.endsWith('0'))
      written.chop(1);
    if (written.endsWith('.'))
      written.chop(1);
  }
  // A value that rounds to zero keeps no sign: "-0.000" reads as a fault.
  if (written.startsWith('-') && std::none_of(written.begin(), written.end(), [](QChar c) { return c.unicode() >= u'1' && c.unicode() <= u'9'; }))
    written.remove(0, 1);
  return written;
}
