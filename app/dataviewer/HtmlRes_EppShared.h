#pragma once
// The parts of the plate panel's pages that its Results page, Summary page
// and report rows fill alike, for one strake of the plate panel.
#include "ActMan_Uri.h"
#include "HtmlRes_PlateResults.h"

#include <functional>
#include <string>

class HtmlMan_Composer;
class SM_Tech_Epp;
class SM_Tech_Strake;

namespace HtmlRes_EppShared {

// The strake the first query item names, null for another object or no
// item; the logger's error for a URI without query or a value naming nothing.
const SM_Tech_Strake* strakeOfQuery(const std::string& uri);
// "strake&eq;<path of the strake>".
std::string strakeArg(const SM_Tech_Strake& strake);
// The start of a link to a governing case of the strake's results.
std::string caseTarget(const SM_Tech_Epp& epp, const SM_Tech_Strake& strake);

// The hull-girder stresses of the plate panel on the strake against the
// strake's permissible ones, and the net thickness they are measured on.
void setHullGirder(HtmlMan_Composer& composer, const SM_Tech_Epp& epp, const SM_Tech_Strake& strake);
// The head of the check tables: the link to the strake, spacing and span,
// thickness, corrosion addition, the hull-girder stresses, and the three
// requirements (with the unrounded ones when asked).
void setScantlings(HtmlMan_Composer& composer, const SM_Tech_Epp& epp, const SM_Tech_Strake& strake, bool withUnrounded);
HtmlRes_PlateResults::LocalYield localYield(const SM_Tech_Epp& epp, const SM_Tech_Strake& strake);
// The three buckling columns of the plate panel's governing cases; `adjust`
// renames or drops a page's placeholders.
void setBucklingColumns(HtmlMan_Composer& composer, const SM_Tech_Epp& epp, const std::string& caseTarget,
                        const std::function<void(HtmlRes_PlateResults::BucklingMode, HtmlRes_PlateResults::BucklingNames&)>& adjust);
// "myStrakeList", "__TAG_lcalco__" (asked with the fragment) and
// "__TAG_Epp_Data__".
void setTail(HtmlMan_Composer& composer, const SM_Tech_Epp& epp, const SM_Tech_Strake& strake, const std::string& fragment,
             bool withDataLink);

} // namespace HtmlRes_EppShared
