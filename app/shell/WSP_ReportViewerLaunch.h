#pragma once
// Starting the report viewer on reports the program has written: the
// program KVB-ReportViewer beside the running one, detached, with the
// reports' paths as its arguments and the report folder as its working
// folder; no shell in between and no search of the current folder or PATH.
#include <QString>
#include <QStringList>
#include <functional>

namespace WSP_ReportViewerLaunch {
// The full path of KVB-ReportViewer in the running program's folder.
QString viewerProgram();
// Starts the viewer on one report, in the report's folder. A viewer that is
// missing or does not start is an error in the message window. True when
// the viewer was started.
bool start(const QString& reportPath, const QString& program = viewerProgram());
// Starts the viewer on the files, in that working folder; posts nothing, the
// caller says what failed. True when the viewer was started.
bool startOn(const QStringList& files, const QString& workingFolder, const QString& program = viewerProgram());

// What starts a detached process: program, arguments, working folder; true
// when it started.
using Starter = std::function<bool(const QString&, const QStringList&, const QString&)>;
// While one lives, every start goes to its starter instead of a process
// (tests see the argument list without starting a viewer).
class StarterScope
{
public:
  explicit StarterScope(Starter starter);
  ~StarterScope();
  StarterScope(const StarterScope&) = delete;
  StarterScope& operator=(const StarterScope&) = delete;

private:
  Starter myPrevious;
};
} // namespace WSP_ReportViewerLaunch
