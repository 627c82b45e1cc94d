/*
 * Turns points into node numbers, and abscissas into points with tangents, through the library's
 * panel geometry.
 */
#include "PanelStretches.h"

#include "GrKesp_Geometry.h"

namespace GrKesp::Drawing {

int NodeOfPoint(const PanelRecord& panel, float y, float z, float tol)
{
  std::int16_t node = 0;
  if (YZtoNode(panel, y, z, node, tol) && node > 0)
    return node;
  float s = 0.0f;
  std::int16_t piece = 0;
  return YZToS(panel, y, z, s, &piece, tol) ? piece : 0;
}

// On false, `at` may already hold the point without its tangent.
bool PointAtS(const PanelRecord& panel, float s, PointOnPanel& at)
{
  constexpr float tolerance = 0.01f;
  if (!SToYZ(panel, s, at.y, at.z, nullptr, tolerance))
    return false;
  return UnitVector(panel, at.y, at.z, s, 1, at.uy, at.uz, 1.0f);
}

} // namespace GrKesp::Drawing
