#pragma once
// Starting the report viewer on a report the program has written: the
// program KVB-ReportViewer beside the running one, detached, with the
// report's path as its only argument and the report's folder as its working
// folder; no shell in between and no search of the current folder or PATH.
// A viewer that is missing or does not start is an error in the message
// window.
#include <QString>

namespace WSP_ReportViewerLaunch {
// The full path of KVB-ReportViewer in the running program's folder.
QString viewerProgram();
// True when the viewer was started.
bool start(const QString& reportPath, const QString& program = viewerProgram());
} // namespace WSP_ReportViewerLaunch
