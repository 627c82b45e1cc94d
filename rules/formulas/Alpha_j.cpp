/*
 * Picks one of four share tables by ship length and service feature, then reads the entry of the
 * loading condition.
 */
#include "Alpha_j.h"

#include "FO_Common.h"

namespace
{
// The four shares of a table add up to 1, as in 0.25 + 0.25 + 0.2 + 0.3; an edited table must keep
// that sum.
constexpr double longBCA[4] = {0.25, 0.25, 0.2, 0.3};
constexpr double longOther[4] = {0.5, 0.0, 0.2, 0.3};
constexpr double shortBCA[4] = {0.6, 0.1, 0.15, 0.15};
constexpr double shortOther[4] = {0.7, 0.0, 0.15, 0.15};
} // namespace

Alpha_j::Alpha_j(int serviceFeature, double L) : myServiceFeature(serviceFeature), myL(L)
{
  require(!(L <= 0.0), "L is found <= 0.0 in Alpha_j calculation");
}

double Alpha_j::operator()(SM_Tech::extLoadingCond_e j) const
{
  // The tables have one share per loading condition and nothing beyond.
  require(j >= SM_Tech::lco_FL_H && j <= SM_Tech::lco_HB, "Invalid loading condition in Alpha_j calculation");
  const bool bcA = myServiceFeature == 0;
  const double* shares = myL >= 200.0 ? (bcA ? longBCA : longOther) : (bcA ? shortBCA : shortOther);
  // The condition itself is the index, so the table entries must follow the order of the enum.
  return shares[j];
}
