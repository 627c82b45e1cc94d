/*
 * Copies one output station's torsion values, for every kind and case, into the check record; the
 * station is found by a linear scan over abscissas.
 */
#include "Mkespul.h"

#include "Outils.h"

#include <cmath>

namespace KespRule {

bool Mkespul::SetDaririvResultsAt(const TorResults& results, GlobalResults& global, float x)
{
  int best = 0;
  double smallest = 1e38;
  const int count = results.NX < TorResults::Stations ? results.NX : TorResults::Stations;
  for (int k = 1; k <= count; ++k) {
    const float abscissa = results.Xout[static_cast<std::size_t>(k)];
    if (Outils::IsZero(abscissa))
      break;
    const double d = std::fabs(static_cast<double>(x) - abscissa);
    // The strict comparison keeps the earlier station on a tie: with stations 10 and 20 and x =
    // 15, both distances are 5 and station 1 stays.
    if (d < smallest) {
      smallest = d;
      best = k;
    }
  }
  if (best == 0)
    return false; // no station: the values stay as they are
  // The source is indexed kind, station, case; the target drops the station.
  for (int kind = 1; kind <= TorResults::Kinds; ++kind)
    for (int c = 1; c <= TorResults::Cases; ++c)
      global.Check.DaririvValues[static_cast<std::size_t>(kind)][static_cast<std::size_t>(c)] =
          results.Values[static_cast<std::size_t>(kind)][static_cast<std::size_t>(best)][static_cast<std::size_t>(c)];
  return true;
}

} // namespace KespRule
