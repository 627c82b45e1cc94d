#include "report/MPrintData.h"

namespace MPrintData {
void PrintInputData(PrintTarget&, ReportContext&) {}
std::string ChapterTitle(int) { return "Cancel"; }
} // namespace MPrintData
