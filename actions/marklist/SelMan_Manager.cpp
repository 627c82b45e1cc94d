#include "SelMan_Manager.h"

#include "ActMan_Manager.h"
#include "ActMan_Uri.h"

SelMan_Manager* SelMan_Manager::smy_instance = nullptr;

namespace {
// What makes two selections the same object or page: the path with its query.
std::string objectKey(const std::string& uri)
{
  std::string scheme, authority, path, query, fragment;
  ActMan_Uri::components(uri, scheme, authority, path, query, fragment);
  return ActMan_Uri::appendQuery(path, query);
}

ActMan_Action command(const QObject& sender, const char* word)
{
  return ActMan_Action(ActMan_Uri::scheme_command, sender, std::string("SelMan_Manager/") + word, "", "", ActMan_Action::Statement);
}
} // namespace

SelMan_Manager* SelMan_Manager::self()
{
  if (!smy_instance)
    smy_instance = new SelMan_Manager;
  return smy_instance;
}

void SelMan_Manager::release()
{
  delete smy_instance;
  smy_instance = nullptr;
}

SelMan_Manager::SelMan_Manager()
{
  connect(ActMan_Manager::self(), &ActMan_Manager::actionSignalled, this, &SelMan_Manager::onActionSignalled);
}

ActMan_Action SelMan_Manager::action_clearSel(const QObject& sender)
{
  return command(sender, smy_clearSel);
}
ActMan_Action SelMan_Manager::action_continueSel(const QObject& sender)
{
  return command(sender, smy_continueSel);
}
ActMan_Action SelMan_Manager::action_startSel(const QObject& sender)
{
  return command(sender, smy_startSel);
}
ActMan_Action SelMan_Manager::action_stopSel(const QObject& sender)
{
  return command(sender, smy_stopSel);
}

void SelMan_Manager::reset()
{
  const bool hadSelection = !selection.empty();
  clearSelection();
  myContinue = false;
  myInGesture = false;
  myGestureLast.reset();
  if (hadSelection)
    announce();
}

void SelMan_Manager::onActionSignalled(const ActMan_Action& action)
{
  switch (action.schemeId()) {
  case ActMan_Uri::scheme_command:
    followCommand(action);
    break;
  case ActMan_Uri::scheme_select:
    if (!action.path().empty())
      select(action);
    break;
  case ActMan_Uri::scheme_history: {
    // A command that selected a page has announced it already; the others
    // (home, pop, clear) still change what the navigation buttons offer.
    const unsigned before = myAnnounced;
    if (history.execCmd(action) && myAnnounced == before)
      announce();
    break;
  }
  default:
    break;
  }
}

void SelMan_Manager::followCommand(const ActMan_Action& action)
{
  const std::vector<std::string> words = ActMan_Uri::pathVector(action.path());
  if (words.size() != 2 || words[0] != ActMan_Uri::toAuthority(*this))
    return;
  const std::string& word = words[1];
  if (word == smy_clearSel) {
    myContinue = false;
    if (!selection.empty()) {
      clearSelection();
      announce();
    }
  } else if (word == smy_continueSel)
    myContinue = true;
  else if (word == smy_startSel) {
    if (!myContinue)
      clearSelection();
    myContinue = false;
    myInGesture = true;
    myGestureLast.reset();
  } else if (word == smy_stopSel && myInGesture) {
    myInGesture = false;
    if (myGestureLast)
      history.push(*myGestureLast);
    myGestureLast.reset();
    announce();
  }
}

void SelMan_Manager::select(const ActMan_Action& action)
{
  if (!myInGesture && !myContinue)
    clearSelection();
  myContinue = false;

  const std::string key = objectKey(action.uri());
  std::erase_if(selection, [&key](const std::string& uri) { return objectKey(uri) == key; });
  selection.insert(action.uri());
  myLastSelected = action.uri();

  if (myInGesture) {
    myGestureLast = action;
    return;
  }
  history.push(action);
  announce();
}

void SelMan_Manager::clearSelection()
{
  selection.clear();
  myLastSelected.clear();
}

void SelMan_Manager::announce()
{
  ++myAnnounced;
  std::string scheme, authority, path, query, fragment;
  ActMan_Uri::components(myLastSelected, scheme, authority, path, query, fragment);
  const ActMan_Action update(ActMan_Uri::scheme_update, *this, path, "", "", ActMan_Action::FollowUp);
  ActMan_Manager::self()->actionStart(update);
}
