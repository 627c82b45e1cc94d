// The judgement of a run's curve: where its maximum lies and whether the
// moment has passed it.

#include "Ergon2000.h"

#include <algorithm>
#include <cmath>

namespace Ergon2000 {

RunMaximum maximumOf(const StepValues& moments, int lastStep)
{
  RunMaximum maximum;
  const int last = std::clamp(lastStep, 0, StepLimit);
  const auto at = [&](int i) { return std::fabs(double(moments[std::size_t(i)])); };
  for (int i = 1; i <= last; ++i)
    if (maximum.step == 0 || at(i) > maximum.moment) {
      maximum.step = i;
      maximum.moment = static_cast<float>(at(i));
    }
  if (maximum.step == 0)
    return maximum;
  // A fall by more than the margin, held over the last two steps: a dip of
  // one step that the next recovers from is no fall.
  const double clearly = (1.0 - MaximumMargin) * maximum.moment;
  const bool fallen = last >= maximum.step + 2 && at(last) < clearly && at(last - 1) < clearly;
  // A smaller fall that the following steps confirm: the moment lower at
  // each of the last steps than at the one before.
  bool confirmed = last >= maximum.step + ConfirmingFalls;
  for (int i = last - ConfirmingFalls + 1; confirmed && i <= last; ++i)
    confirmed = at(i) < at(i - 1);
  maximum.passed = fallen || confirmed;
  return maximum;
}

} // namespace Ergon2000
