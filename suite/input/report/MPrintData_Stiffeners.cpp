#include "report/MPrintData.h"

namespace MPrintData {
void PrintStiffLocation(PrintTarget&, ReportContext&) {}
void PrintStiffScantling(PrintTarget&, ReportContext&) {}
void PrintStiffBrackets(PrintTarget&, ReportContext&) {}
} // namespace MPrintData
