#pragma once
// An access violation: a read or write of memory the process may not touch.

#include "AsyncException.h"

class SEGV_exception : public AsyncException
{
public:
  explicit SEGV_exception(const AsyncFault::Record& record);
  SEGV_exception(const SEGV_exception& other) = default;
  SEGV_exception& operator=(const SEGV_exception& other) = default;
  ~SEGV_exception() override;

  bool IsWrite() const { return myIsWrite; }
  const void* BadAddress() const { return myBadAddress; }

private:
  bool myIsWrite = false;
  const void* myBadAddress = nullptr;
};
