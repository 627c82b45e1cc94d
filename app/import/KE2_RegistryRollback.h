#pragma once
// Takes note of the objects registered when an import starts, so that a
// failed import can destroy every object it made and leave the registry as
// it found it: no half-built section, no stray points, and the next free ids
// back where they were. It covers the geometry and technical kinds that the
// import and the section preparation make (no result kinds).

#include "SM_Id.h"

#include <set>
#include <utility>
#include <vector>

class KE2_RegistryRollback
{
public:
  using Keys = std::set<std::pair<const void*, SM_Id>>;

  KE2_RegistryRollback();
  // Destroys every object registered since construction, kind by kind in the
  // registry's tear-down order, and renumbers each kind.
  void rollback();

private:
  std::vector<Keys> myKept;
};
