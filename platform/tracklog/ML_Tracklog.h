#pragma once
// The message logger of the process: every library and window posts its
// hints, information, warnings and errors here, and the application installs
// the functions that show them.
//
// Thread confinement: the process posts and flushes messages from its one
// thread only, so the logger holds no lock; do not call it from another thread.
//
// A posted message is recorded in the history, queued, and announced to the
// message-in function with the number of queued messages; the application
// answers with FlushAllMsgs, which hands the queued messages, oldest first, to
// the output function and, for the severities enabled for prompts, to the
// prompt function. Without a message-in function each message is handed on at
// once. Texts are taken verbatim: they are never used as a format.

#include <cstddef>
#include <deque>
#include <functional>
#include <vector>

#include "StdStringBuffer.h"

enum ML_MsgType
{
  ML_MSG_HINT = 1,
  ML_MSG_INFO = 2,
  ML_MSG_WARNING = 3,
  ML_MSG_ERROR = 4,
  ML_MSG_FATAL = 5
};

// One posted message, as the history keeps it.
struct ML_Message
{
  ML_MsgType type;
  std::string text;

  bool operator==(const ML_Message&) const = default;
};

class ML_Tracklog
{
public:
  using OutputFn = std::function<void(ML_MsgType type, const char* text)>;
  using PromptFn = OutputFn;
  using MsgInFn = std::function<void(int pending)>;

  // The most recent messages the history keeps; older ones are dropped.
  static constexpr std::size_t HistoryLimit = 1000;

  // The one logger of the process, made on first use.
  static ML_Tracklog* GetInstance();
  // Destroys the logger with its queue, history and functions; a later
  // GetInstance makes a fresh one.
  static void ReleaseInstance();

  // Post one message of that severity. A null text posts an empty message.
  // The flag is accepted for the callers' sake and has no effect. The result
  // is the number of messages waiting for FlushAllMsgs.
  int AppendHint(const char* text, bool flag);
  int AppendInfo(const char* text, bool flag);
  int AppendWarning(const char* text, bool flag);
  int AppendError(const char* text, bool flag);
  int AppendFatal(const char* text, bool flag);

  void SetOutputFn(OutputFn output);
  void SetPromptFn(PromptFn prompt);
  void SetMsgInFn(MsgInFn msgIn);
  // Bit (type - 1) enables prompts for that severity: 1 hints, 2 information,
  // 4 warnings, 8 errors, 16 fatal errors. Nothing is prompted until set.
  void SetEnabledPrompts(unsigned long mask);

  // Hands every queued message, oldest first, to the output function and, when
  // its severity is enabled, to the prompt function. Messages posted by those
  // functions meanwhile are delivered by the same flush, after the others.
  void FlushAllMsgs();

  // The messages posted since the logger was made or the history cleared,
  // oldest first (at most HistoryLimit of the latest).
  std::vector<ML_Message> History() const;
  void ClearHistory();

private:
  ML_Tracklog() = default;
  ML_Tracklog(const ML_Tracklog&) = delete;
  ML_Tracklog& operator=(const ML_Tracklog&) = delete;

  int Append(ML_MsgType type, const char* text);
  void Deliver(const ML_Message& message) const;

  OutputFn myOutput;
  PromptFn myPrompt;
  MsgInFn myMsgIn;
  unsigned long myEnabledPrompts = 0;
  std::deque<ML_Message> myPending;
  std::deque<ML_Message> myHistory;
  bool myFlushing = false;
};
