#include "report/MPrintData.h"

namespace MPrintData {
void PrintSectionDrawing(PrintTarget&, ReportContext&) {}
} // namespace MPrintData
