#pragma once
// The number patterns of the result report's tables. The report prints its
// values with thousands set apart by blanks and no decimals, wider than the
// result windows' "###0.000"; the caller holds the nearest rounding mode
// (NearestRounding) while formatting, as the windows do.

#include "Vbrt.h"

#include <QString>

namespace ReportFormat {

constexpr const char* FormatNumber = "# ### ### ##0.";

// The run's values are Singles and keep a Single's digits; values worked
// out in double keep theirs.
inline QString Number(float value, const char* pattern = FormatNumber)
{
  return QString::fromStdString(Vbrt::format(value, pattern));
}
inline QString Number(double value, const char* pattern = FormatNumber)
{
  return QString::fromStdString(Vbrt::format(value, pattern));
}

// A number as the runtime writes it without a format (x = 12.5 m).
inline QString Plain(float value)
{
  return QString::fromStdString(Vbrt::generalNumber(value));
}

} // namespace ReportFormat
