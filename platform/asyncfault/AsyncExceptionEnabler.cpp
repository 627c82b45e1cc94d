#include "AsyncExceptionEnabler.h"

#include "FpUnit.h"

AsyncExceptionEnabler::AsyncExceptionEnabler() : AsyncExceptionEnabler(nullptr) {}

AsyncExceptionEnabler::AsyncExceptionEnabler(AsyncFault::Translator translator)
{
  myPreviousTranslator = AsyncFault::setTranslator(translator);
  myHooks.install();
  // A flag left raised before the scope must neither fire once its trap is
  // unmasked (the x87 unit does so at its next instruction) nor be taken for
  // the cause of a later trap.
  myOuterFlags = FpUnit::status();
  FpUnit::clearStatus();
  myControlWord = FpUnit::setMaskedExceptions(FpUnit::Fp_Inexact | FpUnit::Fp_Underflow | FpUnit::Fp_Overflow);
}

AsyncExceptionEnabler& AsyncExceptionEnabler::operator=(const AsyncExceptionEnabler& other)
{
  myPreviousTranslator = other.myPreviousTranslator;
  myControlWord = other.myControlWord;
  return *this;
}

AsyncExceptionEnabler::~AsyncExceptionEnabler()
{
  FpUnit::setMaskedExceptions(FpUnit::Fp_All);
  FpUnit::addStatus(myOuterFlags);
  myHooks.restore();
  AsyncFault::setTranslator(myPreviousTranslator);
}
