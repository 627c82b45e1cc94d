#pragma once
// The selection manager: which objects (model objects or pages, by their
// select URIs) are selected. Nobody sets the selection directly: widgets
// start its opening actions and "select:" actions on the action bus, it
// follows them, and it announces every change with a FollowUp "update:"
// action whose authority is its class name, on which widgets refresh.
//
// A gesture opens with action_clearSel (the new selection replaces the old)
// or action_continueSel (the next selection adds to the current one). A
// "select:" action alone then selects its object; several objects chosen at
// once follow between action_startSel and action_stopSel, and the change is
// announced once, at the stop.
//
// It also keeps a history of the selected objects and carries out on it the
// "history:" actions of the navigation commands (back, forward, home, next
// and previous item).
//
// Make it after the action manager, whose instance it follows; user-interface
// thread only.

#include "ActMan_Action.h"
#include "ActMan_History.h"

#include <QObject>
#include <optional>
#include <set>
#include <string>

class SelMan_Manager : public QObject
{
  Q_OBJECT

public:
  // The instance, made and connected to the action bus on the first call.
  static SelMan_Manager* self();
  static void release();

  // Actions that the caller starts at once on the action bus.
  static ActMan_Action action_clearSel(const QObject& sender);
  static ActMan_Action action_continueSel(const QObject& sender);
  static ActMan_Action action_startSel(const QObject& sender);
  static ActMan_Action action_stopSel(const QObject& sender);

  // The URI of the object selected last; empty when nothing is selected.
  std::string lastSelected() const { return myLastSelected; }
  // Forgets the selection and any gesture under way (announcing the change
  // when something was selected); the history is kept.
  void reset();

  // The full select URIs of the selected objects, in text order; an object
  // (a path with its query) stands once, with the URI that selected it last.
  std::set<std::string> selection;
  // The selected objects, for the navigation commands.
  ActMan_History history;

  // The path of the opening actions: this class's name and the command word.
  static constexpr const char* smy_clearSel = "ClearSel";
  static constexpr const char* smy_continueSel = "ContinueSel";
  static constexpr const char* smy_startSel = "StartSel";
  static constexpr const char* smy_stopSel = "StopSel";

private:
  SelMan_Manager();
  ~SelMan_Manager() override = default;

  void onActionSignalled(const ActMan_Action& action);
  void followCommand(const ActMan_Action& action);
  void select(const ActMan_Action& action);
  void clearSelection();
  void announce();

  std::string myLastSelected;
  bool myContinue = false;                    // the next selection adds
  bool myInGesture = false;                   // between start and stop
  std::optional<ActMan_Action> myGestureLast; // the last action of that gesture
  unsigned myAnnounced = 0;                   // update actions started so far

  static SelMan_Manager* smy_instance;
};
