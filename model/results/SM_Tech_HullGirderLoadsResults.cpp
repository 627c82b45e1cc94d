#include "SM_Tech_HullGirderLoadsResults.h"

#include "SM_Tech.h"

SM_Tech_HullGirderLoadsResults::SM_Tech_HullGirderLoadsResults()
    : myM_WH_Lco(SM_Tech::nbLoadingConds, 0.0), myM_WH_Lco_fp05(SM_Tech::nbLoadingConds, 0.0), myM_SW_Fatigue_Lco(SM_Tech::nbLoadingConds, 0.0)
{
}
