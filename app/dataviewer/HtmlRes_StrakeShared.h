#pragma once
// What the strake's Results page, Summary page and report rows fill alike.
#include "HtmlRes_PlateResults.h"

#include <functional>
#include <string>

class HtmlMan_Composer;
class SM_Tech_Object;
class SM_Tech_Strake;

namespace HtmlRes_StrakeShared {

// The start of a link to a governing case of the strake's Results page.
std::string caseTarget(const SM_Tech_Strake& strake);
// A link to the plate panel that governs a requirement, or the unavailable
// mark when none does.
void setGoverningEpp(HtmlMan_Composer& composer, const char* placeholder, const SM_Tech_Object* epp);
// The hull-girder stresses against their permissible values and the
// thickness they are measured on.
void setHullGirder(HtmlMan_Composer& composer, const SM_Tech_Strake& strake);
HtmlRes_PlateResults::LocalYield localYield(const SM_Tech_Strake& strake);
// The three buckling columns, each from the plate panel that governs its
// mode; `adjust` renames or drops a page's placeholders.
void setBucklingColumns(HtmlMan_Composer& composer, const SM_Tech_Strake& strake,
                        const std::function<void(HtmlRes_PlateResults::BucklingMode, HtmlRes_PlateResults::BucklingNames&)>& adjust);

} // namespace HtmlRes_StrakeShared
