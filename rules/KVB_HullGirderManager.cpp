/*
 * Sets up two thin-walled models of the same section that differ in how finely arcs are divided,
 * pairing each with its builder before either is initialised.
 */
#include "KVB_HullGirderManager.h"

#include "TWS_Section.h"
#include "TWS_SectionBuilder.h"

#include "SM_GeomYZ.h"

KVB_HullGirderManager::KVB_HullGirderManager(SM_BSD* bsd, SM_Tech_Section* section, const KVB_RuleInputs* runInputs,
                                             const KVB_RuleInputs::DraughtChecks& ownChecks)
    : KVB_Manager(bsd, section, runInputs, ownChecks)
{
}

// Out of line, where the models' types are complete.
KVB_HullGirderManager::~KVB_HullGirderManager() = default;

void KVB_HullGirderManager::buildModels(KVB_Rules::sectioncorrosionType corrosion)
{
  // Each model is created before its builder, which is given a raw pointer to it.
  coarseSection = std::make_unique<TWS_Section>(corrosion);
  coarseBuilder = std::make_unique<TWS_SectionBuilder>(coarseSection.get(), section, SM_GeomYZ::Pi / 8.0);
  fineSection = std::make_unique<TWS_Section>(corrosion);
  fineBuilder = std::make_unique<TWS_SectionBuilder>(fineSection.get(), section, SM_GeomYZ::Pi * 0.001953125);
  coarseSection->Init_Section();
  fineSection->Init_Section();
}
