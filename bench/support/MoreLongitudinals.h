#pragma once
// A larger section from a real one, for the benchmarks of the section
// programs: every stiffener group holds `factor` times its stiffeners over
// the same extent.

#include "SectionRecord.h"

#include <cstddef>
#include <utility>
#include <vector>

namespace VhBench {
inline void multiplyLongitudinals(SectionRecord& section, int factor)
{
  for (PanelRecord& panel : section.Panels)
    for (std::size_t g = 1; g < panel.Groups.size() && g <= static_cast<std::size_t>(panel.Nstigr); ++g) {
      StiffGroupRecord& group = panel.Groups[g];
      if (group.Nstiff < 1)
        continue;
      std::vector<StiffenerRecord> more(static_cast<std::size_t>(group.Nstiff * factor + 1));
      for (std::size_t i = 1; i < more.size(); ++i)
        more[i] = group.Stiffeners[(i - 1) / static_cast<std::size_t>(factor) + 1];
      group.Stiffeners = std::move(more);
      group.Nstiff = static_cast<std::int16_t>(group.Nstiff * factor);
      group.Spac /= static_cast<float>(factor);
    }
}
} // namespace VhBench
