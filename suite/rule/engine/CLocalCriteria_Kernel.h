#pragma once
// What the local criteria hand the rule kernel: kept out of CLocalCriteria.h
// so that the kernel's own plate panel record does not meet the engine's
// wherever that header goes.

#include "CRuleShared.h"
#include "RuleRunRecord.h"

namespace KespRule::CLocalCriteria {
// The rule kernel's view of the Epp or stiffener, for the rule minimum
// thicknesses and the grab allowance.
::EppRecord KernelEpp(const EppCalcContext& context);
} // namespace KespRule::CLocalCriteria
