/*
 * Sets upward rounding once the member enabler is up, and restores the saved mode before that
 * enabler ends.
 */
#include "TrapScope.h"

#include <cfenv>

TrapScope::TrapScope() : myRounding(std::fegetround())
{
  std::fesetround(FE_UPWARD);
}

TrapScope::TrapScope(AsyncFault::Translator translator) : myRounding(std::fegetround()), myTraps(translator)
{
  std::fesetround(FE_UPWARD);
}

TrapScope::~TrapScope()
{
  std::fesetround(myRounding);
}
