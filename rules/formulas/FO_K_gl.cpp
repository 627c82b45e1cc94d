#include "FO_K_gl.h"

#include "FO_Common.h"

namespace
{
struct Factors
{
  double notWatertight;
  double watertight;
};

constexpr Factors table[22] = {
    {0.0, 0.0},   {1.65, 1.5},  {1.4, 1.3},  {1.4, 1.3},   {1.35, 1.3},  {1.35, 1.3},
    {1.55, 1.45}, {1.5, 1.4},   {1.5, 1.4},  {1.45, 1.35}, {1.15, 1.1},  {1.1, 1.05},
    {1.1, 1.1},   {1.05, 1.05}, {1.15, 1.1}, {1.1, 1.05},  {1.6, 1.6},   {1.55, 1.55},
    {1.75, 1.75}, {1.3, 1.3},   {1.95, 1.95}, {1.7, 1.7},
};
} // namespace

FO_K_gl::FO_K_gl(bool watertight, int detailType) : myWatertight(watertight), myDetailType(detailType)
{
  // A negative type would read before the table: refused like one above it.
  require(detailType >= 0 && detailType <= 21, "Invalid Detail Type for Fatigue in FO_K_gl");
}

double FO_K_gl::operator()() const
{
  const Factors& f = table[myDetailType];
  return myWatertight ? f.watertight : f.notWatertight;
}
