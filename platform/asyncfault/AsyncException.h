#pragma once
// A processor fault (memory access, arithmetic trap) turned into an ordinary
// exception: what() gives the readable name of the fault code.

#include "AsyncFault.h"

#include <cstdint>
#include <stdexcept>

class AsyncException : public std::runtime_error
{
public:
  explicit AsyncException(const AsyncFault::Record& record);
  AsyncException(const AsyncException& other) = default;
  AsyncException& operator=(const AsyncException& other) = default;
  ~AsyncException() override;

  // The name of the fault code, "UNKNOWN_EXCEPTION" for a code without one.
  const char* what() const noexcept override;
  const void* where() const { return myWhere; }
  std::uint32_t code() const { return myCode; }

private:
  const char* myName = "Win32 exception";
  const void* myWhere = nullptr;
  std::uint32_t myCode = 0;
};
