/*
 * Stateless helpers in plane geometry and linear interpolation, working on their arguments alone.
 */
#include "CMathUtil.h"

#include <cmath>

float CMathUtil::Interpolate(double x1, double y1, double x2, double y2, double x)
{
  if (std::fabs(x2 - x1) < 0.001)
    return static_cast<float>(y1);
  return static_cast<float>(y1 + (x - x1) * (y2 - y1) / (x2 - x1));
}

void CMathUtil::ToLocalAxes(double x, double y, double theta, double x0, double y0, double& u, double& v)
{
  const double dx = x - x0, dy = y - y0;
  const double c = std::cos(theta), s = std::sin(theta);
  // With theta at 90 degrees, the point one unit above (x0, y0) gets u = 1, v = 0.
  u = dx * c + dy * s;
  v = -dx * s + dy * c;
}

void CMathUtil::VectorFromTo(const Vector2& a, const Vector2& b, Vector2& c)
{
  c = {b[0] - a[0], b[1] - a[1]};
}

void CMathUtil::Perpendicular(const Vector2& a, Vector2& b)
{
  b = {-a[1], a[0]};
}
