#pragma once
// The start of the report viewer: the application from the command line,
// the main window with a tab for each file argument, the event loop.
#include <QStringList>
#include <memory>

class TextEdit;

namespace ReportViewerMain {
// Caption "KVB-ReportViewer", the window icon and the size 640 x 800.
void dressWindow(TextEdit& window);
// The main window over the files, dressed, not yet shown. The boxes and
// file prompts are Qt windows, unless a handler answers already (a test's
// script).
std::unique_ptr<TextEdit> start(const QStringList& files);
// Runs the program; the event loop's result is the exit status.
int run(int argc, char** argv);
} // namespace ReportViewerMain
