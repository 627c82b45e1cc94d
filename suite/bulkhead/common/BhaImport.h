#pragma once
// Building a bulkhead arrangement from a section of the same database: every
// compartment of the section becomes a bulkhead whose contour follows the
// compartment's boundary, with vertical stiffeners, the compartment's name
// and two copies of the compartment.

#include "BhaRecord.h"
#include "SectionRecord.h"

#include <cstdint>
#include <vector>

namespace BhaImport {

// Replaces the arrangement by one built from the section (whose geometry and
// compartment contours are computed on the way). False, with a warning and
// the arrangement untouched, when the section has no compartment. The hopper
// breadths and heights come from the section's hold data.
bool ImportSection(SectionRecord& section, BhaRecord& bha);

// Appends to the bulkhead's contour the section node named by `ref`, with
// the shape of the boundary piece running along `piecePanel`: a node that
// several panels share takes the curve of that panel. A tangent circle
// arrives as a circle; a reference without panel or node adds nothing.
void ImportNode(const SectionRecord& section, BulkheadRecord& bulkhead, const NodeRef& ref, std::int16_t piecePanel);

// Closes an open contour: a half section (symmetry 0) ends on the centre
// line at the last node's height; a full section (1 and 2) goes back to its
// first node. A closed contour or one without nodes is left alone.
void CloseContour(BulkheadRecord& bulkhead, std::int32_t symmetry);

} // namespace BhaImport
