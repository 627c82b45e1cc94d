// Script recording and replay. Both commands act in their slots and start no
// action, so they never appear in a script. Recording empties the action
// manager's history and, when it stops, writes what the history then holds
// as an XML history file; a replay starts the actions of such a file again,
// in order, each decoded by the windows as if the user had given it.
#include "ActMan_Manager.h"
#include "ML_Tracklog.h"
#include "WSP_MainWindowBase.h"
#include "WSP_Program.h"
#include "WSP_SaveFileChoice.h"
#include "WinPrompts.h"
#include "__mlException.h"

#include <QAction>

namespace {
using WSP_Program::info;

// Set while a script replays, put back however the replay ends.
class ReplayFlag
{
public:
  explicit ReplayFlag(bool& flag) : myFlag(flag), myBefore(flag) { myFlag = true; }
  ~ReplayFlag() { myFlag = myBefore; }
  ReplayFlag(const ReplayFlag&) = delete;
  ReplayFlag& operator=(const ReplayFlag&) = delete;

private:
  bool& myFlag;
  bool myBefore;
};
} // namespace

void WSP_MainWindowBase::FileOpenScript()
{
  WinPrompts::FilePrompt prompt;
  prompt.title = "Open Script file";
  prompt.filter = "Script files|*.xml|All files|*.*";
  prompt.proposedPath = myScriptReplayDir;
  const std::optional<std::string> chosen = WinPrompts::file(prompt);
  if (!chosen || chosen->empty())
    return;
  myScriptReplayDir = *chosen;

  const ReplayFlag replaying(myScriptReplaying);
  try {
    info("Starting execution of script file '" + *chosen + "'");
    // A file that cannot be read runs none of its actions; the reader's
    // message names the file and the line.
    ActMan_Manager::self()->loadExecHistory(chosen->c_str(), WSP_Program::AppName, WSP_Program::Version);
    info("Script execution completed");
  } catch (const ML::__mlException<ML::__mlError>& error) {
    ML_Tracklog::GetInstance()->AppendError(error.text().c_str(), false);
  }
}

void WSP_MainWindowBase::FileRecordScript()
{
  myScriptRecording = !myScriptRecording;
  if (myScriptRecording) {
    m_acFileRecordScript->setText(tr("Stop recording actions for script"));
    m_acFileOpenScript->setEnabled(false);
    ActMan_History& history = ActMan_Manager::self()->history;
    history.clearHistory();
    history.clearFwdHistory();
    info("Action recording started");
    return;
  }
  m_acFileRecordScript->setText(tr("Record actions for script"));
  m_acFileOpenScript->setEnabled(true);
  info("Action recording stopped");

  WSP_SaveFileChoice::Request request;
  request.prompt.title = "Save Script File";
  request.prompt.filter = "Script files|*.xml";
  request.prompt.flags = WinPrompts::PromptToSave;
  request.extension = ".xml";
  request.abortWarning = "Script saving aborted";
  for (;;) {
    request.prompt.proposedPath = myScriptSaveDir;
    const std::optional<std::string> name = WSP_SaveFileChoice::choose(request);
    if (!name)
      return;
    myScriptSaveDir = WSP_SaveFileChoice::withExtension(*name, request.extension);
    try {
      ActMan_Manager::self()->dumpHistory(name->c_str(), WSP_Program::AppName, WSP_Program::Version);
    } catch (const ML::__mlException<ML::__mlError>& error) {
      // The recording is still in the history: another name can save it.
      ML_Tracklog::GetInstance()->AppendError(error.text().c_str(), false);
      continue;
    }
    info("Script file saved in " + *name);
    return;
  }
}
