#pragma once
// The bulkhead arrangement program's own forms of the suite's tool
// procedures. The value lists, the ship-type predicate, the texts of the
// ship state and symmetry codes and the temporary folder are the shared
// ones (Outils::SortValues, Maffect::IsInList, FiBSD2000::IsHoldShipType,
// MHyperShared::ShipStateText and SymmetryText, Outils::GetTempDir): they
// behave here as everywhere else.

#include <cstdint>

namespace BhaTools {
// The denominator N of the standard scale 1:N at which an arrangement
// drawing of that extent (m) fits a printed page of that size (cm), with
// 2 cm of each page dimension left free: 100, 50, 100/3, 25, 20 or 15 times
// a power of ten. Only a full section (symmetry 1) is scaled on its whole
// width, the others on half of it; a drawing that does not fit by its width
// is scaled on its height. Always positive: a drawing without width is
// scaled on its height alone, and one with no extent at all (or a page with
// no room inside its margins) gets 1:100.
float FitDrawingScale(double pageWidthCm, double pageHeightCm, float width, float height, std::int32_t symmetry);
} // namespace BhaTools
