// The load, result and stresses chapters, printed by their own files.

#include "TorPrint.h"

namespace TorPrint {

// Empty bodies for seven chapter functions that the report driver calls: they draw nothing, start
// no page and leave the print position where it was. The two plot functions return false, the
// answer for no page started.
void PrintLoads(PrintTarget&, PrintSettings&, DaririvModel&, const BsdRecord&) {}
bool PlotLoads(PrintTarget&, PrintSettings&, DaririvModel&, const BsdRecord&) { return false; }
bool PlotBimoment(PrintTarget&, PrintSettings&, DaririvModel&, const BsdRecord&) { return false; }
void PrintBimoment(PrintTarget&, PrintSettings&, const BsdRecord&, const DaririvModel&) {}
void PrintHatchwayResults(PrintTarget&, PrintSettings&, const DaririvModel&, const Hvr32::TY_BeamModel&) {}
void PrintBeamShear(PrintTarget&, PrintSettings&, const DaririvModel&, const Hvr32::TY_BeamModel&) {}
void PrintStresses(PrintTarget&, PrintSettings&, const StressInputs&) {}

} // namespace TorPrint
