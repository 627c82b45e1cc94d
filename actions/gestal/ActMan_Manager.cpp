/*
 * Takes each action through its life cycle: recorded, signalled to the connected slots, then
 * committed or rolled back. The static calls forward to the single instance, which self creates
 * when needed. An action that is not a Transaction is committed before actionStart returns, while
 * a Transaction stops at Signalled until done or refused is called for it. The status kept in the
 * action links these calls and decides which of them is legal.
 */
#include "ActMan_Manager.h"

#include "__mlException.h"

ActMan_Manager* ActMan_Manager::smy_instance = nullptr;

ActMan_Manager* ActMan_Manager::self()
{
  if (!smy_instance)
    smy_instance = new ActMan_Manager;
  return smy_instance;
}

void ActMan_Manager::release()
{
  delete smy_instance;
  // self tests this pointer, so without the reset it would hand out the deleted instance.
  smy_instance = nullptr;
}

void ActMan_Manager::start(const ActMan_Action& action)
{
  self()->actionStart(action);
}

void ActMan_Manager::start(int schemeId, const QObject& sender, const std::string& path, const std::string& query,
                           const std::string& fragment)
{
  start(ActMan_Action(schemeId, sender, path, query, fragment, ActMan_Action::Statement));
}

void ActMan_Manager::start_fw(ActMan_Action& action)
{
  // The type is set first because actionStart reads it to keep the action out of the history.
  action.__setType(ActMan_Action::FollowUp);
  start(action);
}

void ActMan_Manager::done(const ActMan_Action& action)
{
  self()->actionDone(action);
}
void ActMan_Manager::refused(const ActMan_Action& action)
{
  self()->actionRefused(action);
}

void ActMan_Manager::actionStart(const ActMan_Action& action)
{
  const bool transaction = action.typeId() == ActMan_Action::Transaction;
  if (transaction && action.myStatus != ActMan_Action::New)
    throw ML::__mlException<ML::__mlError>() << "Cannot start action: Illegal action status";
  // Recording comes before the signal, so an action started by a slot during delivery follows this
  // one in the history.
  if (action.typeId() != ActMan_Action::FollowUp)
    history.push(action);
  actionSignal(action);
  if (!transaction)
    actionCommit(action);
}

void ActMan_Manager::actionDone(const ActMan_Action& action)
{
  if (action.typeId() != ActMan_Action::Transaction)
    return;
  if (action.myStatus != ActMan_Action::Signalled) {
    actionRollback(action);
    throw ML::__mlException<ML::__mlError>() << "Cannot complete action: Illegal action status";
  }
  // A completed Transaction is committed as every other action is at start.
  actionCommit(action);
}

void ActMan_Manager::actionRefused(const ActMan_Action& action)
{
  if (action.typeId() != ActMan_Action::Transaction)
    return;
  // Read before the rollback, which overwrites the status.
  const bool signalled = action.myStatus == ActMan_Action::Signalled;
  actionRollback(action);
  if (!signalled)
    throw ML::__mlException<ML::__mlError>() << "Cannot complete action: Illegal action status";
}

void ActMan_Manager::clearHistory()
{
  history.clearHistory();
  history.clearFwdHistory();
}

void ActMan_Manager::dumpHistory(const char* fileName, const char* appName, const char* appVersion)
{
  if (fileName && appName && appVersion)
    history.dumpXml(fileName, appName, appVersion);
}

void ActMan_Manager::loadExecHistory(const char* fileName, const char* appName, const char* appVersion)
{
  if (fileName && appName && appVersion)
    history.loadXml(fileName, appName, appVersion);
}

void ActMan_Manager::actionSignal(const ActMan_Action& action)
{
  // Directly connected slots still see the earlier status, because it moves on only after they
  // return. A Transaction can therefore be completed only once its start has finished signalling.
  emit actionSignalled(action);
  action.myStatus = ActMan_Action::Signalled;
}

void ActMan_Manager::actionCommit(const ActMan_Action& action)
{
  emit actionCommitted(action);
  action.myStatus = ActMan_Action::Committed;
}

void ActMan_Manager::actionRollback(const ActMan_Action& action)
{
  emit actionRolledback(action);
  action.myStatus = ActMan_Action::RolledBack;
}
