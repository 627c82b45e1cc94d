#include "report/MPrintData.h"

namespace MPrintData {
void PrintTransStiffenings(PrintTarget&, ReportContext&) {}
void PrintSpecialSpans(PrintTarget&, ReportContext&) {}
void PrintDeckLoads(PrintTarget&, ReportContext&) {}
} // namespace MPrintData
