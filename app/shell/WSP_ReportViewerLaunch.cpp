/*
 * Starts the report viewer through one replaceable starter function: both entry points make the
 * report paths absolute and hand them to whatever starter() holds, by default a detached process
 * start.
 */
#include "WSP_ReportViewerLaunch.h"

#include "ML_Tracklog.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>

namespace {
void postError(const QString& text)
{
  ML_Tracklog::GetInstance()->AppendError(text.toUtf8().constData(), false);
}

bool isRunnable(const QFileInfo& viewer)
{
  return viewer.isAbsolute() && viewer.isFile() && viewer.isExecutable();
}

// Tests the program again although start() has done so, because startOn() comes here without a
// test of its own. A relative path is refused before QProcess could look it up in PATH.
bool startDetached(const QString& program, const QStringList& arguments, const QString& workingFolder)
{
  return isRunnable(QFileInfo(program)) && QProcess::startDetached(program, arguments, workingFolder);
}

WSP_ReportViewerLaunch::Starter& starter()
{
  static WSP_ReportViewerLaunch::Starter current = startDetached;
  return current;
}
} // namespace

QString WSP_ReportViewerLaunch::viewerProgram()
{
  return QDir(QCoreApplication::applicationDirPath()).absoluteFilePath("KVB-ReportViewer");
}

bool WSP_ReportViewerLaunch::start(const QString& reportPath, const QString& program)
{
  const QFileInfo viewer(program);
  // Tested before the starter is called, so a missing program fails here even while a StarterScope
  // has replaced the process start.
  if (!isRunnable(viewer)) {
    postError(QString("The report viewer %1 is missing.").arg(QDir::toNativeSeparators(program)));
    return false;
  }
  const QFileInfo report(reportPath);
  if (!starter()(viewer.absoluteFilePath(), {report.absoluteFilePath()}, report.absolutePath())) {
    postError(QString("The report viewer %1 could not be started.").arg(QDir::toNativeSeparators(program)));
    return false;
  }
  return true;
}

bool WSP_ReportViewerLaunch::startOn(const QStringList& files, const QString& workingFolder, const QString& program)
{
  QStringList arguments;
  for (const QString& file : files)
    arguments << QFileInfo(file).absoluteFilePath();
  return starter()(program, arguments, workingFolder);
}

WSP_ReportViewerLaunch::StarterScope::StarterScope(Starter replacement) : myPrevious(std::move(starter()))
{
  starter() = std::move(replacement);
}

// Puts back the starter found at construction, so nested scopes must end in the reverse order of
// their creation.
WSP_ReportViewerLaunch::StarterScope::~StarterScope()
{
  starter() = std::move(myPrevious);
}
