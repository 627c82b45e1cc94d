#pragma once
// Round-to-nearest for the lifetime of a scope, giving the caller back its
// own mode afterwards: the rules application runs rounding upwards, under
// which a computation meant to round to nearest, or a number written by a
// stream (0.1 as "0.100001"), would come out differently. A value found again
// later is found under the mode it was first found under, by the same scope.

#include <cfenv>

// A rounding mode (FE_TONEAREST, FE_UPWARD, ...) for the lifetime of a
// scope, the caller's own mode given back afterwards.
class RoundingScope
{
public:
  explicit RoundingScope(int mode) : mySaved(std::fegetround()) { std::fesetround(mode); }
  ~RoundingScope() { std::fesetround(mySaved); }
  RoundingScope(const RoundingScope&) = delete;
  RoundingScope& operator=(const RoundingScope&) = delete;

private:
  int mySaved;
};

class NearestRounding : public RoundingScope
{
public:
  NearestRounding() : RoundingScope(FE_TONEAREST) {}
};
