#pragma once
// Where a point lies on a panel, for the drawings, from the library's panel
// geometry: the node that ends the piece holding a point, and the point and
// direction at an abscissa (tolerance 0.01 m).

#include "SectionRecord.h"

namespace GrKesp::Drawing {

// The node that coincides with (y, z) within `tol`, else the node ending the
// first piece that holds it; 0 when the point is not on the panel.
int NodeOfPoint(const PanelRecord& panel, float y, float z, float tol);

struct PointOnPanel
{
  float y = 0.0f, z = 0.0f;
  float uy = 0.0f, uz = 0.0f; // forward unit tangent
};

// The point at abscissa s (m from the panel's first node) and the forward
// tangent there; false when the panel has no piece at s or the tangent
// cannot be found.
bool PointAtS(const PanelRecord& panel, float s, PointOnPanel& at);

} // namespace GrKesp::Drawing
