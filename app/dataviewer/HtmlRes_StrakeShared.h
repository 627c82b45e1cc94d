#pragma once
// What the strake's Results page, Summary page and report rows fill alike.
#include "HtmlRes_PlateResults.h"

#include <functional>
#include <string>

class HtmlMan_Composer;
class SM_Tech_Strake;

namespace HtmlRes_StrakeShared {

// The start of a link to a governing case of the strake's Results page.
std::string caseTarget(const SM_Tech_Strake& strake);
// The gross thickness and its requirement, the corrosion addition, the
// hull-girder stresses, and the three net requirements (with the unrounded
// ones when asked), each with the plate panel that governs it.
void setThicknesses(HtmlMan_Composer& composer, const SM_Tech_Strake& strake, bool withUnrounded);
// The hull-girder stresses against their permissible values and the
// thickness they are measured on.
void setHullGirder(HtmlMan_Composer& composer, const SM_Tech_Strake& strake);
HtmlRes_PlateResults::LocalYield localYield(const SM_Tech_Strake& strake);
// The three buckling columns, each from the plate panel that governs its
// mode; `adjust` renames or drops a page's placeholders.
void setBucklingColumns(HtmlMan_Composer& composer, const SM_Tech_Strake& strake,
                        const std::function<void(HtmlRes_PlateResults::BucklingMode, HtmlRes_PlateResults::BucklingNames&)>& adjust);

} // namespace HtmlRes_StrakeShared
