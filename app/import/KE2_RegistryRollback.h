#pragma once
// Takes note of the objects registered when an import starts, and of each
// kind's next free id, so that a failed import can destroy every object it
// made and leave the registry as it found it: no half-built section, no stray
// points, and every kind's next free id exactly where it was (the next import
// numbers its objects as if the failed one had never run). It covers the
// geometry and technical kinds that the import and the section preparation
// make (no result kinds).

#include "SM_Id.h"

#include <set>
#include <utility>
#include <vector>

class KE2_RegistryRollback
{
public:
  using Keys = std::set<std::pair<const void*, SM_Id>>;

  // What one kind held: its objects (address and id) and its id count, the
  // highest id it has given.
  struct Kept
  {
    Keys objects;
    SM_Id count = 0;
  };

  KE2_RegistryRollback();
  // Destroys every object registered since construction, kind by kind in the
  // registry's tear-down order, and gives each kind back its id count.
  void rollback();

private:
  std::vector<Kept> myKept;
};
