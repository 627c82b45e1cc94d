// PLACEHOLDER until the global check lands: replace this whole file.
#include "CheckModes.h"

#include <ostream>

namespace HullNumCheck {
int runGlobalCheck(const Arguments&, std::ostream&, std::ostream& err)
{
  err << "HullNumCheck: the global check is not built yet\n";
  return 2;
}
} // namespace HullNumCheck
