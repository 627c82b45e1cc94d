#include "SM_TechResultReads.h"

#include "SM_Tech_Epp.h"
#include "SM_Tech_LongStiffener.h"
#include "SM_Tech_Strake.h"
#include "SM_Tech_TransvStiffener.h"
#include "TextException.h"

#if __has_include("SM_Tech_EppResults.h") && __has_include("SM_Tech_StrakeResults.h")
#include "SM_Tech_EppResults.h"
#include "SM_Tech_StrakeResults.h"
#endif
#if __has_include("SM_Tech_LongStiffResults.h") && __has_include("SM_Tech_TransvSpanResults.h")
#include "SM_Tech_LongStiffResults.h"
#include "SM_Tech_TransvSpanResults.h"
#endif

// Until the library holds the result record classes, no record can be
// attached: each read fails as a read of a missing record does.

namespace SM_TechResultReads
{
#if __has_include("SM_Tech_EppResults.h") && __has_include("SM_Tech_StrakeResults.h")
double strakeNetLocal(const SM_Tech_Strake& strake) { return strake.results()->t_Net_Local(strake.myt_Gross); }
double strakeRenewal(const SM_Tech_Strake& strake) { return strake.results()->t_Renewal(strake.myt_Gross); }
double strakeNetHG(const SM_Tech_Strake& strake) { return strake.results()->t_Net_HG(strake.myt_Gross); }
double eppKappaXMin(const SM_Tech_Epp& epp) { return epp.results()->Kappa_x_min(); }
#else
namespace
{
[[noreturn]] void noStrakeRecord(const SM_Tech_Strake& strake)
{
  strake.results();
  throw TextException("No results found in SM_Tech_Strake::results");
}
} // namespace
double strakeNetLocal(const SM_Tech_Strake& strake) { noStrakeRecord(strake); }
double strakeRenewal(const SM_Tech_Strake& strake) { noStrakeRecord(strake); }
double strakeNetHG(const SM_Tech_Strake& strake) { noStrakeRecord(strake); }
double eppKappaXMin(const SM_Tech_Epp& epp)
{
  epp.results();
  throw TextException("No results found in SM_Tech_Epp::results");
}
#endif

#if __has_include("SM_Tech_LongStiffResults.h") && __has_include("SM_Tech_TransvSpanResults.h")
SM_Tech_Scantling longNetLocal(const SM_Tech_LongStiffener& stiffener, const SM_Tech_Scantling& gross, double tcPlate)
{
  return stiffener.results()->scantling_Net_Local(gross, tcPlate);
}
SM_Tech_Scantling longNetFatigue(const SM_Tech_LongStiffener& stiffener, const SM_Tech_Scantling& gross, double tcPlate)
{
  return stiffener.results()->scantling_Net_Fatigue(gross, tcPlate);
}
SM_Tech_Scantling spanNetLocal(const SM_Tech_TransvSpan& span, const SM_Tech_Scantling& gross, double tcPlate)
{
  return span.results()->scantling_Net_Local(gross, tcPlate);
}
#else
SM_Tech_Scantling longNetLocal(const SM_Tech_LongStiffener& stiffener, const SM_Tech_Scantling&, double)
{
  stiffener.results();
  throw TextException("No results found in SM_Tech_LongStiffener::results");
}
SM_Tech_Scantling longNetFatigue(const SM_Tech_LongStiffener& stiffener, const SM_Tech_Scantling& gross, double tcPlate)
{
  return longNetLocal(stiffener, gross, tcPlate);
}
SM_Tech_Scantling spanNetLocal(const SM_Tech_TransvSpan& span, const SM_Tech_Scantling&, double)
{
  span.results();
  throw TextException("No results found in SM_Tech_TransvSpanResults::results");
}
#endif
} // namespace SM_TechResultReads
