#include "report/MPrintData.h"

namespace MPrintData {
void PrintFatigue(PrintTarget&, ReportContext&) {}
} // namespace MPrintData
