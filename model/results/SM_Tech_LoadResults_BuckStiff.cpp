#include "SM_Tech_LoadResults_BuckStiff.h"

// Pure, so that only the longitudinal-stiffener and transverse-span records
// can be made, but still run when they are destroyed.
SM_Tech_LoadResults_BuckStiff::~SM_Tech_LoadResults_BuckStiff() = default;
