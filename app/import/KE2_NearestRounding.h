#pragma once
// Scope in which floating-point arithmetic and conversions round to nearest,
// whatever mode the application runs in (it runs rounding upwards): numbers
// read from a file, and numbers written into messages, then come out the same
// in every run.

#include <cfenv>

class KE2_NearestRounding
{
public:
  KE2_NearestRounding() : mySaved(std::fegetround())
  {
    if (mySaved != FE_TONEAREST)
      std::fesetround(FE_TONEAREST);
  }
  KE2_NearestRounding(const KE2_NearestRounding&) = delete;
  KE2_NearestRounding& operator=(const KE2_NearestRounding&) = delete;
  ~KE2_NearestRounding()
  {
    if (mySaved != FE_TONEAREST)
      std::fesetround(mySaved);
  }

private:
  int mySaved;
};
