#include "report/MPrintData.h"

namespace MPrintData {
void PrintResonance(PrintTarget&, ReportContext&) {}
} // namespace MPrintData
