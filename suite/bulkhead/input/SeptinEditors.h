#pragma once
// The program's editors of each kind, made on first use by the refresh.

namespace SeptinEditors {
// Bulkheads (1), contour nodes (2), primary supporting members (3),
// corrugations (5) and strake bands (6); the other kinds show the display
// options.
void Install();
} // namespace SeptinEditors
