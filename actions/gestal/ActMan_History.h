#pragma once
// A browser-like history of actions: a back stack whose newest entry is the
// current page, a forward stack of the pages left by going back, the
// navigation commands, and the XML script file into which the back stack is
// saved and from which a script is replayed through the action manager.
//
// The action manager keeps one history of every command; the selection
// manager keeps another of the selected objects, on which the application's
// "history:" actions (made by the action_* factories) are carried out with
// execCmd.
//
// Application and version names are UTF-8 texts; a file name is the file
// system's bytes of the name (UTF-8 on Linux). Scripts are written in UTF-8;
// a script without an encoding declaration that is not UTF-8 is read as
// Latin-1, as the original program wrote them.

#include "ActMan_Action.h"
#include "__mlException.h"

#include <cstddef>
#include <deque>
#include <string>

class QObject;
class QDomDocument;
class QDomElement;

class ActMan_History
{
public:
  // A stack over a deque: top, push and pop at the newest end, removal at the
  // oldest end; iterated oldest first.
  template <class T> class __stack
  {
  public:
    using const_iterator = typename std::deque<T>::const_iterator;

    const T& top() const;
    void push(const T& item) { myItems.push_back(item); }
    void pop() { myItems.pop_back(); }
    void popOldest() { myItems.pop_front(); }
    void clear() { myItems.clear(); }
    bool empty() const { return myItems.empty(); }
    std::size_t size() const { return myItems.size(); }
    const_iterator begin() const { return myItems.begin(); }
    const_iterator end() const { return myItems.end(); }

  private:
    std::deque<T> myItems;
  };
  using Stack = __stack<ActMan_Action>;

  enum command_e {
    cmd_Back = 0,
    cmd_Fwd = 1,
    cmd_Next = 2,
    cmd_Prev = 3,
    cmd_Home = 4,
    cmd_Push = 5,
    cmd_Pop = 6,
    cmd_Chop = 7,
    cmd_ClearHistory = 8,
    cmd_ClearFwdHistory = 9
  };
  static constexpr int smy_commandCount = 10;
  static constexpr const char* smy_commands[smy_commandCount] = {"Back", "Fwd", "Next", "Prev",         "Home",
                                                                 "Push", "Pop", "Chop", "ClearHistory", "ClearFwdHistory"};

  // The back stack never holds more actions; the oldest is dropped.
  static constexpr unsigned smy_uMaxDepth = 1000;

  ActMan_History() = default;
  virtual ~ActMan_History() = default;

  // Pushes a copy; drops the oldest beyond the depth; empties the forward
  // stack unless a back or forward step is under way.
  void push(const ActMan_Action& action);
  // A copy of the newest action; an empty history fails.
  ActMan_Action top() const;

  // Navigation. An empty history posts a warning and changes nothing. The
  // page returned to is started through the action manager as a FollowUp.
  void back();
  void fwd();
  // Selects the model object of the top's class whose id is the top's id plus
  // the offset, with a FollowUp from the action manager.
  void next(int offset);
  void prev();
  void home();
  void pop();
  void chop();
  void clearHistory();
  void clearFwdHistory();

  bool canGoBack() const;
  bool canGoFwd() const;
  bool canGoNext(int offset) const;
  bool canGoPrev() const;

  // The index of an exact command word; else "Cannot find Command Id for '<word>'".
  static int commandId(const std::string& word);
  // Carries out a "history:" action; false for another scheme and for Push.
  bool execCmd(const ActMan_Action& action);

  static ActMan_Action action_back(const QObject& sender);
  static ActMan_Action action_fwd(const QObject& sender);
  static ActMan_Action action_next(const QObject& sender);
  static ActMan_Action action_prev(const QObject& sender);
  static ActMan_Action action_home(const QObject& sender);
  static ActMan_Action action_push(const QObject& sender);
  static ActMan_Action action_pop(const QObject& sender);
  static ActMan_Action action_chop(const QObject& sender);
  static ActMan_Action action_clearHistory(const QObject& sender);
  static ActMan_Action action_clearFwdHistory(const QObject& sender);

  // Saves the back stack, oldest first, as a script. The file is replaced
  // through a temporary file; a file that cannot be written fails with
  // "Cannot write file '<name>'" and leaves any earlier file as it was. When
  // the depth limit has dropped actions since the history was last emptied,
  // a warning says that the script is incomplete.
  void dumpXml(const std::string& fileName, const std::string& appName, const std::string& appVersion) const;
  // Reads a script and starts its actions, in order, through the action
  // manager. The whole file is read and checked first: a file that cannot be
  // parsed, names another application or a newer version (compared number by
  // number, "1.10.0" being newer than "1.8.0"), or holds an action with a
  // missing part, an unknown type or scheme, or a part that would spill
  // into the next one fails with one error naming the file and line, and none
  // of its actions is started. A script that declares entities is refused
  // before the XML is parsed: scripts never hold them, and their expansion
  // could take any amount of time and memory.
  void loadXml(const std::string& fileName, const std::string& appName, const std::string& appVersion) const;

  const Stack& backStack() const { return myBackStack; }
  const Stack& fwdStack() const { return myFwdStack; }
  // True only while back or fwd starts the page it returns to; a slot that
  // pushes meanwhile keeps the forward stack.
  bool isNavigating() const { return myNavigating; }
  // True while loadXml starts the actions of a script: a command that would
  // ask the user again knows that its recorded answer follows.
  bool isReplaying() const { return myReplaying; }
  // Actions the depth limit dropped since the back stack was last emptied.
  std::size_t droppedCount() const { return myDropped; }

private:
  void dumpXml_general(QDomDocument& document, QDomElement& element, const std::string& appName, const std::string& appVersion) const;
  void dumpXml_action(QDomDocument& document, QDomElement& element, const ActMan_Action& action) const;
  // Starts a page returned to as a FollowUp with the navigating flag set.
  void startNavigated(ActMan_Action page);
  // The model object that canGoNext finds, or null.
  class SM_Tech_Object* nextObject(int offset) const;

  Stack myBackStack;
  Stack myFwdStack;
  bool myNavigating = false;
  mutable bool myReplaying = false;
  std::size_t myDropped = 0;
};

template <class T> const T& ActMan_History::__stack<T>::top() const
{
  if (myItems.empty())
    throw ML::__mlException<ML::__mlError>() << "Empty history found in ActMan_History::__stack<T>::top()";
  return myItems.back();
}
