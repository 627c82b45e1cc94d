#include "WSP_ComputeScope.h"

#include "FpUnit.h"

#include <cfenv>

int WSP_ComputeScope::smy_depth = 0;

WSP_ComputeScope::WSP_ComputeScope()
{
  if (smy_depth++ > 0)
    return;
  mySetting = std::make_unique<TrapScope>();
}

WSP_ComputeScope::~WSP_ComputeScope()
{
  if (--smy_depth > 0)
    return;
  mySetting.reset();
}

WSP_QtCallScope::WSP_QtCallScope() : myMasked(FpUnit::maskedExceptions()), myFlags(FpUnit::status()), myRounding(std::fegetround())
{
  FpUnit::setMaskedExceptions(FpUnit::Fp_All);
  std::fesetround(FE_TONEAREST);
}

WSP_QtCallScope::~WSP_QtCallScope()
{
  // Qt may have raised flags of exceptions that trap again once unmasked; only
  // the computation's own (masked) flags come back.
  FpUnit::clearStatus();
  FpUnit::addStatus(myFlags & myMasked);
  FpUnit::setMaskedExceptions(myMasked);
  std::fesetround(myRounding);
}
