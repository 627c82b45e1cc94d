#pragma once
// A floating-point trap. Building one from a fault and destroying any one
// leave the floating-point unit clean (no raised flags, nothing pending), so
// that the code that catches it computes normally; copies leave it alone.

#include "AsyncException.h"

class FP_exception : public AsyncException
{
public:
  explicit FP_exception(const AsyncFault::Record& record);
  FP_exception(const FP_exception& other) = default;
  FP_exception& operator=(const FP_exception& other) = default;
  ~FP_exception() override;
};
