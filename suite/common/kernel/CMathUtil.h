#pragma once
// Small vector helpers and the linear interpolation that the rule kernel,
// the compartment geometry and the section properties share.

#include <array>

namespace CMathUtil {
using Vector2 = std::array<double, 2>;

// The ordinate at x on the line through (x1, y1) and (x2, y2); y1 when the two
// abscissae coincide within 0.001, where the line is not defined.
float Interpolate(double x1, double y1, double x2, double y2, double x);

// Coordinates (u, v) of (x, y) in axes through (x0, y0) turned by theta (rad).
void ToLocalAxes(double x, double y, double theta, double x0, double y0, double& u, double& v);

// c = b - a.
void VectorFromTo(const Vector2& a, const Vector2& b, Vector2& c);

// b = a turned by 90 degrees: (-a2, a1).
void Perpendicular(const Vector2& a, Vector2& b);
} // namespace CMathUtil
