#pragma once
// The one action bus of the application. Every command is started here: the
// manager records it in its history (FollowUp actions excepted), signals it
// synchronously to every connected slot and commits it, or, for a
// Transaction, waits until it is completed or refused. Windows decode the
// actions that concern them in slots connected to the signals, so the history
// and the recorded scripts cover every command. Slots may start further
// actions while a signal is delivered; those are handled at once, nested.
//
// User-interface thread only.

#include "ActMan_Action.h"
#include "ActMan_History.h"

#include <QObject>

class ActMan_Manager : public QObject
{
  Q_OBJECT

public:
  // The instance, made with an empty history on the first call.
  static ActMan_Manager* self();
  // Deletes the instance with its history; a later self makes a new one.
  static void release();

  static void start(const ActMan_Action& action);
  // Starts a Statement built from these parts.
  static void start(int schemeId, const QObject& sender, const std::string& path, const std::string& query, const std::string& fragment);
  // Makes the action a FollowUp, then starts it.
  static void start_fw(ActMan_Action& action);
  static void done(const ActMan_Action& action);
  static void refused(const ActMan_Action& action);

  QObject* qObject() { return this; }

  // The status of the action handed in is advanced although it is const: the
  // caller sees how far its action went.
  void actionStart(const ActMan_Action& action);
  void actionDone(const ActMan_Action& action);
  void actionRefused(const ActMan_Action& action);

  void clearHistory();
  // Write the history as a script, or replay one; nothing happens when any
  // argument is null. Failures are those of ActMan_History::dumpXml and loadXml.
  void dumpHistory(const char* fileName, const char* appName, const char* appVersion);
  void loadExecHistory(const char* fileName, const char* appName, const char* appVersion);

  // Every started action that is not a FollowUp, as the application records
  // scripts from it.
  ActMan_History history;

signals:
  void actionSignalled(const ActMan_Action& action);
  void actionCommitted(const ActMan_Action& action);
  void actionRolledback(const ActMan_Action& action);

private:
  ActMan_Manager() = default;
  ~ActMan_Manager() override = default;

  void actionSignal(const ActMan_Action& action);
  void actionCommit(const ActMan_Action& action);
  void actionRollback(const ActMan_Action& action);

  static ActMan_Manager* smy_instance;
};
