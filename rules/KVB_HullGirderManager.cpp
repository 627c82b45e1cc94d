#include "KVB_HullGirderManager.h"

#include "TWS_Section.h"
#include "TWS_SectionBuilder.h"

#include "SM_GeomYZ.h"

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

void KVB_HullGirderManager::buildModels(KVB_Rules::sectioncorrosionType corrosion)
{
  coarseSection = new TWS_Section(corrosion);
  coarseBuilder = new TWS_SectionBuilder(coarseSection, section, SM_GeomYZ::Pi / 8.0);
  fineSection = new TWS_Section(corrosion);
  fineBuilder = new TWS_SectionBuilder(fineSection, section, SM_GeomYZ::Pi * 0.001953125);
  coarseSection->Init_Section();
  fineSection->Init_Section();
}
