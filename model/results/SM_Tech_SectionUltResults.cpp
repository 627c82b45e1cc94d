#include "SM_Tech_SectionUltResults.h"

std::ostream& operator<<(std::ostream& out, const std::pair<const double, SM_Tech_SectionUltResults::result_t>& step)
{
  return out << ' ' << step.first << std::endl;
}
