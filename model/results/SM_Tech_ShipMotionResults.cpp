#include "SM_Tech_ShipMotionResults.h"

#include "SM_Tech.h"

SM_Tech_ShipMotionResults::SM_Tech_ShipMotionResults() : myDetails(SM_Tech::nbLoadingConds) {}

double SM_Tech_ShipMotionResults::a_heave() const { return my_a0 * SM_Tech::my_g; }

double SM_Tech_ShipMotionResults::a_sway() const { return 0.3 * my_a0 * SM_Tech::my_g; }

double SM_Tech_ShipMotionResults::a_surge() const { return 0.2 * my_a0 * SM_Tech::my_g; }
