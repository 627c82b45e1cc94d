#pragma once
// The few values that plate panels and stiffeners read from the result
// records of the rule calculation: corrosion additions, net profiles and the
// buckling factor of a plate panel. Each fails with the owner's
// "No results found in ..." text when no record is attached.

#include "SM_Tech_Scantling.h"

class SM_Tech_Epp;
class SM_Tech_LongStiffener;
class SM_Tech_Strake;
class SM_Tech_TransvSpan;

namespace SM_TechResultReads
{
// Net strake thicknesses (mm) from the strake's gross thickness: less the
// whole corrosion addition for local checks (also the renewal thickness),
// less half of it for hull-girder checks.
double strakeNetLocal(const SM_Tech_Strake& strake);
double strakeRenewal(const SM_Tech_Strake& strake);
double strakeNetHG(const SM_Tech_Strake& strake);

// The smallest kappa x of the plate panel's buckling results.
double eppKappaXMin(const SM_Tech_Epp& epp);

// Net profiles of a stiffener's scantling, the attached plate's own
// deduction being tcPlate (mm).
SM_Tech_Scantling longNetLocal(const SM_Tech_LongStiffener& stiffener, const SM_Tech_Scantling& gross, double tcPlate);
SM_Tech_Scantling longNetFatigue(const SM_Tech_LongStiffener& stiffener, const SM_Tech_Scantling& gross, double tcPlate);
SM_Tech_Scantling spanNetLocal(const SM_Tech_TransvSpan& span, const SM_Tech_Scantling& gross, double tcPlate);
} // namespace SM_TechResultReads
