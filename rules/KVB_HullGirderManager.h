#pragma once
// Base of the gross and net hull girder managers: owns the coarse and the fine
// thin-walled models of the section that the derived constructor builds.

#include "KVB_Manager.h"
#include "KVB_Rules.h"

class TWS_Section;
class TWS_SectionBuilder;

class KVB_HullGirderManager : public KVB_Manager
{
protected:
  KVB_HullGirderManager(SM_BSD* bsd, SM_Tech_Section* section);
  // Deletes whichever of the four models exist, also when the derived
  // constructor failed half-way.
  ~KVB_HullGirderManager() override;

  // Builds and initialises the coarse model (arc chords of at most pi/8),
  // for shear and torsion, and the fine one (pi/512), for bending, both with
  // the given scantlings. Whatever is built stays owned, also on a failure.
  void buildModels(KVB_Rules::sectioncorrosionType corrosion);

public:
  KVB_HullGirderManager(const KVB_HullGirderManager&) = delete;
  KVB_HullGirderManager& operator=(const KVB_HullGirderManager&) = delete;

  TWS_SectionBuilder* coarseBuilder = nullptr;
  TWS_Section* coarseSection = nullptr;
  TWS_SectionBuilder* fineBuilder = nullptr;
  TWS_Section* fineSection = nullptr;
};
