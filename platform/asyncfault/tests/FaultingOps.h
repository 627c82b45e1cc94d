/*
 * Gives the fault tests small functions that each perform one operation on volatile copies of
 * their arguments. With traps masked, the floating-point ones return an infinity or a NaN instead,
 * so the same calls serve inside and outside a scope.
 */
#pragma once
// Operations that fault, kept opaque to the optimiser: volatile operands and
// results pin each trapping instruction where the test puts it.

#include <cmath>
#include <cstdint>

namespace FaultingOps {
[[gnu::noinline]] inline double divide(double a, double b)
{
  volatile double x = a, y = b;
  volatile double r = x / y;
  return r;
}

[[gnu::noinline]] inline double multiply(double a, double b)
{
  volatile double x = a, y = b;
  volatile double r = x * y;
  return r;
}

[[gnu::noinline]] inline double squareRoot(double a)
{
  volatile double x = a;
  volatile double r = std::sqrt(x);
  return r;
}

// For an argument of 0 the zero-divide arises inside the C maths library, not at an instruction of
// this function.
[[gnu::noinline]] inline double logarithm(double a)
{
  volatile double x = a;
  volatile double r = std::log(x);
  return r;
}

[[gnu::noinline]] inline double arcCosine(double a)
{
  volatile double x = a;
  volatile double r = std::acos(x);
  return r;
}

// Done on the x87 unit.
[[gnu::noinline]] inline long double divideLong(long double a, long double b)
{
  volatile long double x = a, y = b;
  volatile long double r = x / y;
  return r;
}

[[gnu::noinline, gnu::no_sanitize("undefined")]] inline int divideInt(int a, int b)
{
  volatile int x = a, y = b;
  volatile int r = x / y;
  return r;
}

[[gnu::noinline, gnu::no_sanitize("undefined")]] inline int readAt(std::uintptr_t address)
{
  // The pointer itself is volatile, so the compiler cannot see that it is null and drop or rewrite
  // the access.
  int* volatile p = reinterpret_cast<int*>(address);
  volatile int v = *p;
  return v;
}

[[gnu::noinline, gnu::no_sanitize("undefined")]] inline void writeAt(std::uintptr_t address, int value)
{
  int* volatile p = reinterpret_cast<int*>(address);
  *p = value;
}
} // namespace FaultingOps
