#include "ML_Tracklog.h"

#include <memory>
#include <utility>

namespace
{
std::unique_ptr<ML_Tracklog> theInstance;
}

ML_Tracklog* ML_Tracklog::GetInstance()
{
  if (!theInstance)
    theInstance.reset(new ML_Tracklog); // the constructor is private
  return theInstance.get();
}

void ML_Tracklog::ReleaseInstance() { theInstance.reset(); }

int ML_Tracklog::AppendHint(const char* text, bool) { return Append(ML_MSG_HINT, text); }
int ML_Tracklog::AppendInfo(const char* text, bool) { return Append(ML_MSG_INFO, text); }
int ML_Tracklog::AppendWarning(const char* text, bool) { return Append(ML_MSG_WARNING, text); }
int ML_Tracklog::AppendError(const char* text, bool) { return Append(ML_MSG_ERROR, text); }
int ML_Tracklog::AppendFatal(const char* text, bool) { return Append(ML_MSG_FATAL, text); }

void ML_Tracklog::SetOutputFn(OutputFn output) { myOutput = std::move(output); }
void ML_Tracklog::SetPromptFn(PromptFn prompt) { myPrompt = std::move(prompt); }
void ML_Tracklog::SetMsgInFn(MsgInFn msgIn) { myMsgIn = std::move(msgIn); }
void ML_Tracklog::SetEnabledPrompts(unsigned long mask) { myEnabledPrompts = mask; }

int ML_Tracklog::Append(ML_MsgType type, const char* text)
{
  ML_Message message{type, text ? text : ""};
  myHistory.push_back(message);
  if (myHistory.size() > HistoryLimit)
    myHistory.pop_front();
  myPending.push_back(std::move(message));

  const int pending = static_cast<int>(myPending.size());
  if (myMsgIn)
    myMsgIn(pending);
  else
    FlushAllMsgs();
  return static_cast<int>(myPending.size());
}

void ML_Tracklog::FlushAllMsgs()
{
  // A function that posts while being handed a message lands here again; the
  // running flush delivers that message after the ones before it.
  if (myFlushing)
    return;
  myFlushing = true;
  struct Reset
  {
    bool& flag;
    ~Reset() { flag = false; }
  } reset{myFlushing};

  while (!myPending.empty())
  {
    const ML_Message message = std::move(myPending.front());
    myPending.pop_front();
    Deliver(message);
  }
}

void ML_Tracklog::Deliver(const ML_Message& message) const
{
  if (myOutput)
    myOutput(message.type, message.text.c_str());
  if (myPrompt && (myEnabledPrompts & (1ul << (message.type - 1))))
    myPrompt(message.type, message.text.c_str());
}

std::vector<ML_Message> ML_Tracklog::History() const
{
  return {myHistory.begin(), myHistory.end()};
}

void ML_Tracklog::ClearHistory() { myHistory.clear(); }
