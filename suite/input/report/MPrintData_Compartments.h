#pragma once
// The tables of the compartments chapter, each of which can also be printed
// alone, from a given height of the page: the list, the dimensions, the
// highest points, the loading, the requests for dynamic pressures and the
// free surfaces. Each heading prints the heading block of its table again
// after a page break.

#include "report/MPrintData.h"

#include <optional>
#include <vector>

namespace MPrintData {
using StartHeight = std::optional<double>; // cm; the print position's when absent

void PrintCompartmentList(PrintTarget& target, ReportContext& context, StartHeight start = std::nullopt);
void PrintCompartmentListHeader(PrintTarget& target, const std::vector<int>& tabs, double width);
void PrintCompartmentDimensions(PrintTarget& target, ReportContext& context, StartHeight start = std::nullopt);
void PrintCompartmentDimensionsHeader(PrintTarget& target, const std::vector<int>& tabs, double width);
void PrintCompartmentHighestPoints(PrintTarget& target, ReportContext& context, StartHeight start = std::nullopt);
void PrintCompartmentHighestPointsHeader(PrintTarget& target, const std::vector<int>& tabs, double width);
void PrintCompartmentLoading(PrintTarget& target, ReportContext& context, StartHeight start = std::nullopt);
void PrintCompartmentLoadingHeader(PrintTarget& target, const std::vector<int>& tabs, double width);
void PrintDynamicPressureRequest(PrintTarget& target, ReportContext& context, StartHeight start = std::nullopt);
void PrintDynamicPressureRequestHeader(PrintTarget& target, const std::vector<int>& tabs, double width);
void PrintFreeSurfaces(PrintTarget& target, ReportContext& context, StartHeight start = std::nullopt);
void PrintFreeSurfacesHeader(PrintTarget& target, const std::vector<int>& tabs, double width);
} // namespace MPrintData
