#pragma once
// The geometric properties chapter of the section rule program's result
// report (its entry PrintCrossSection is declared with the other chapters in
// ReportChapters.h): the areas of strakes and longitudinals by material, the
// properties of the cross-section as its symmetry kind describes it, the
// section moduli at four points about the main axes and, for the gross
// section, the lists of profiles and of strake thicknesses.
//
// Every position is a character column of the current font counted from the
// left margin; values are the run record's Singles through the report's
// format patterns.

#include "ReportChapters.h"

#include <QString>
#include <cstdint>

namespace PrintGeoResult {

// The number patterns of the chapter.
inline constexpr const char* F6 = "##0.000000";
inline constexpr const char* F5 = "##0.00000";
inline constexpr const char* F3 = "###0.000";
inline constexpr const char* F1 = "##0.0";

// The short name of a material type over its column of the area table.
QString MaterialTypeName(std::int32_t typeCode);
// The Young modulus of the material note for the hull material code: empty
// for a code that is neither steel (1) nor aluminium alloy (2).
QString YoungModulusText(std::int32_t hullMaterialCode);

} // namespace PrintGeoResult
