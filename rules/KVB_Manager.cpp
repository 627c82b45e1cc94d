/*
 * Checks both pointers first, then keeps either the run's inputs or a set built in place inside
 * the manager.
 */
#include "KVB_Manager.h"

KVB_Manager::KVB_Manager(SM_BSD* bsd_, SM_Tech_Section* section_, const KVB_RuleInputs* runInputs,
                         const KVB_RuleInputs::DraughtChecks& ownChecks)
    : bsd(bsd_), section(section_)
{
  KVB_RuleInputs::requireShipAndSection(bsd, section);
  if (runInputs == nullptr)
    runInputs = &myOwnInputs.emplace(bsd, section, ownChecks);
  myInputs = runInputs;
}
