#include "SM_Tech_CompartmentResults.h"

#include "SM_Registry.h"

SM_DEFINE_TECH_KIND(SM_Tech_CompartmentResults, CompartmentResults)

SM_Tech_CompartmentResults::SM_Tech_CompartmentResults()
    : myAccelResults_yield(SM_Tech::nbSlots), myAccelResults_fat(SM_Tech::nbSlots), myz_PS_0(SM_Tech::nbLoadingConds, notComputed)
{
}

SM_Tech_CompartmentAccelResults& SM_Tech_CompartmentResults::AccelResults_yield_vect(SM_Tech::extLoadCase_e lca, SM_Tech::extLoadingCond_e lco)
{
  return myAccelResults_yield[SM_Tech::slot(lca, lco)];
}

SM_Tech_CompartmentAccelResults& SM_Tech_CompartmentResults::AccelResults_fat_vect(SM_Tech::extLoadCase_e lca, SM_Tech::extLoadingCond_e lco)
{
  return myAccelResults_fat[SM_Tech::slot(lca, lco)];
}

double& SM_Tech_CompartmentResults::z_PS_0_vect(SM_Tech::extLoadingCond_e lco) { return myz_PS_0[lco]; }
