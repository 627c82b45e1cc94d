#include "report/MPrintData.h"

namespace MPrintData {
void PrintCompartments(PrintTarget&, ReportContext&) {}
} // namespace MPrintData
