/*
 * Reads the stored results of members and hands on the text that tells why a check gave no figure.
 * The text comes from the cause kept in the member's results, and a member without results gives
 * an empty text too. The view functions first ask whether the view number rests on buckling, then
 * pass on the buckling or the fatigue cause, so the switch at the end decides which views report a
 * buckling cause.
 */
#include "SM_Tech_MemberChecks.h"

#include "SM_Tech_Epp.h"
#include "SM_Tech_EppResults.h"
#include "SM_Tech_LongStiffResults.h"
#include "SM_Tech_LongStiffener.h"
#include "SM_Tech_Strake.h"
#include "SM_Tech_TransvSpanResults.h"
#include "SM_Tech_TransvStiffener.h"

namespace SM_Tech_MemberChecks {

std::string bucklingCause(const SM_Tech_Epp& epp)
{
  const SM_Tech_EppResults* results = epp.findResults();
  return results != nullptr ? results->myBucklingCause : std::string();
}

std::string bucklingCause(const SM_Tech_Strake& strake)
{
  // The first plate panel with a cause settles the answer and the later ones are not asked. Its
  // number goes in front, so cause X on plate panel 12 reads "plate panel 12: X".
  for (const SM_Tech_Epp* epp : strake.eppList())
    if (epp != nullptr)
      if (std::string cause = bucklingCause(*epp); !cause.empty())
        return "plate panel " + std::to_string(static_cast<unsigned long>(epp->Id())) + ": " + cause;
  return {};
}

std::string bucklingCause(const SM_Tech_LongStiffener& stiffener)
{
  const SM_Tech_LongStiffResults* results = stiffener.findResults();
  return results != nullptr ? results->myBucklingCause : std::string();
}

std::string bucklingCause(const SM_Tech_TransvSpan& span)
{
  const SM_Tech_TransvSpanResults* results = span.findResults();
  return results != nullptr ? results->myBucklingCause : std::string();
}

std::string bucklingCause(const SM_Tech_TransvStiffener& stiffener)
{
  const auto& spans = stiffener.spanList();
  // An empty list and a null first entry both give an empty text.
  return spans.empty() || spans.front() == nullptr ? std::string() : bucklingCause(*spans.front());
}

std::string fatigueCause(const SM_Tech_LongStiffener& stiffener)
{
  const SM_Tech_LongStiffResults* results = stiffener.findResults();
  return results != nullptr ? results->myFatigueCause : std::string();
}

std::string viewCause(unsigned viewId, const SM_Tech_Strake& strake)
{
  return viewRestsOnBuckling(viewId) ? bucklingCause(strake) : std::string();
}

std::string viewCause(unsigned viewId, const SM_Tech_LongStiffener& stiffener)
{
  // View 33 stands in both lists: its buckling cause goes first, and the fatigue cause is asked
  // only when there is none. View 34 goes straight to fatigue.
  if (viewRestsOnBuckling(viewId))
    if (std::string cause = bucklingCause(stiffener); !cause.empty())
      return cause;
  // The fatigue damage, and the envelope that gathers it.
  if (viewId == 33 || viewId == 34)
    return fatigueCause(stiffener);
  return {};
}

std::string viewCause(unsigned viewId, const SM_Tech_TransvSpan& span)
{
  return viewRestsOnBuckling(viewId) ? bucklingCause(span) : std::string();
}

bool viewRestsOnBuckling(unsigned viewId)
{
  switch (viewId) {
  case 24: // strake buckling: normal, shear, combined stress
  case 25:
  case 26:
  case 27: // strake envelope
  case 31: // longitudinal buckling: lateral and torsional failure
  case 32:
  case 33: // longitudinal envelope
  case 38: // transverse buckling
  case 39: // transverse envelope
    return true;
  default:
    return false;
  }
}

} // namespace SM_Tech_MemberChecks
