// PLACEHOLDER until the section check lands: replace this whole file.
#include "CheckModes.h"

#include <ostream>

namespace HullNumCheck {
int runSectionCheck(const Arguments&, std::ostream&, std::ostream& err)
{
  err << "HullNumCheck: the section check is not built yet\n";
  return 2;
}
} // namespace HullNumCheck
