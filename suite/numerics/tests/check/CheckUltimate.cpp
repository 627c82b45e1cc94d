// PLACEHOLDER until the ultimate check lands: replace this whole file.
#include "CheckModes.h"

#include <ostream>

namespace HullNumCheck {
int runUltimateCheck(const Arguments&, std::ostream&, std::ostream& err)
{
  err << "HullNumCheck: the ultimate check is not built yet\n";
  return 2;
}
} // namespace HullNumCheck
