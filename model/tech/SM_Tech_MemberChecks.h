#pragma once
// Whether one member's checks were made in the last run, beyond the steps
// the run made (SM_Tech_RunSteps): a check that could not be made for a
// member leaves its figures at the values its record starts with, which are
// no result. Each answer is the cause in the engineer's words, empty when
// the member's check was made. The colour views, the tips, the pages, the
// reports and the tables all ask these.

#include <string>

class SM_Tech_Epp;
class SM_Tech_LongStiffener;
class SM_Tech_Strake;
class SM_Tech_TransvSpan;
class SM_Tech_TransvStiffener;

namespace SM_Tech_MemberChecks {

std::string bucklingCause(const SM_Tech_Epp& epp);
// A strake's buckling ratios are the largest of its plate panels': one
// plate panel not checked leaves them without a result.
std::string bucklingCause(const SM_Tech_Strake& strake);
std::string bucklingCause(const SM_Tech_LongStiffener& stiffener);
std::string bucklingCause(const SM_Tech_TransvSpan& span);
// A transverse stiffener is checked on its first span.
std::string bucklingCause(const SM_Tech_TransvStiffener& stiffener);

std::string fatigueCause(const SM_Tech_LongStiffener& stiffener);

// Whether the check a result view colours (by its view number) rests on
// the buckling check of each member: the buckling ratios and the envelopes
// that gather them.
bool viewRestsOnBuckling(unsigned viewId);

// Why a member's figure of a result view (by its view number) is no result:
// the cause of its own check the view rests on, empty when it was made (or
// the view rests on none). What the run did not compute for every member is
// SM_Tech_RunSteps::viewComputed.
std::string viewCause(unsigned viewId, const SM_Tech_Strake& strake);
std::string viewCause(unsigned viewId, const SM_Tech_LongStiffener& stiffener);
std::string viewCause(unsigned viewId, const SM_Tech_TransvSpan& span);

} // namespace SM_Tech_MemberChecks
