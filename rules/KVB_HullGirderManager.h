#pragma once
// Base of the gross and net hull girder managers: owns the coarse and the fine
// thin-walled models of the section that the derived constructor builds.

#include "KVB_Manager.h"

class TWS_Section;
class TWS_SectionBuilder;

class KVB_HullGirderManager : public KVB_Manager
{
protected:
  KVB_HullGirderManager(SM_BSD* bsd, SM_Tech_Section* section);
  // Deletes whichever of the four models exist, also when the derived
  // constructor failed half-way.
  ~KVB_HullGirderManager() override;

public:
  KVB_HullGirderManager(const KVB_HullGirderManager&) = delete;
  KVB_HullGirderManager& operator=(const KVB_HullGirderManager&) = delete;

  TWS_SectionBuilder* coarseBuilder = nullptr;
  TWS_Section* coarseSection = nullptr;
  TWS_SectionBuilder* fineBuilder = nullptr;
  TWS_Section* fineSection = nullptr;
};
