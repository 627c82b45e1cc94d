#pragma once
// Round-to-nearest for the lifetime of a scope, giving the caller back its
// own mode afterwards: the rules application runs rounding upwards, under
// which a computation meant to round to nearest, or a number written by a
// stream (0.1 as "0.100001"), would come out differently.

#include <cfenv>

class NearestRounding
{
public:
  NearestRounding() : mySaved(std::fegetround()) { std::fesetround(FE_TONEAREST); }
  ~NearestRounding() { std::fesetround(mySaved); }
  NearestRounding(const NearestRounding&) = delete;
  NearestRounding& operator=(const NearestRounding&) = delete;

private:
  int mySaved;
};
