#include "KVB_HullGirderManager.h"

#include "TWS_Section.h"
#include "TWS_SectionBuilder.h"

KVB_HullGirderManager::KVB_HullGirderManager(SM_BSD* bsd, SM_Tech_Section* section) : KVB_Manager(bsd, section) {}

namespace
{
template <class T>
void deleteOwned(T*& owned)
{
  delete owned;
  owned = nullptr;
}
} // namespace

KVB_HullGirderManager::~KVB_HullGirderManager()
{
  deleteOwned(coarseBuilder);
  deleteOwned(coarseSection);
  deleteOwned(fineBuilder);
  deleteOwned(fineSection);
}
