#include "report/MPrintData.h"

namespace MPrintData {
void PrintMainData(PrintTarget&, ReportContext&) {}
void PrintPanels(PrintTarget&, ReportContext&) {}
void PrintNodes(PrintTarget&, ReportContext&) {}
void PrintStrakes(PrintTarget&, ReportContext&) {}
} // namespace MPrintData
