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
} // namespace

QString WSP_ReportViewerLaunch::viewerProgram()
{
  return QDir(QCoreApplication::applicationDirPath()).absoluteFilePath("KVB-ReportViewer");
}

bool WSP_ReportViewerLaunch::start(const QString& reportPath, const QString& program)
{
  const QFileInfo viewer(program);
  if (!viewer.isAbsolute() || !viewer.isFile() || !viewer.isExecutable()) {
    postError(QString("The report viewer %1 is missing.").arg(QDir::toNativeSeparators(program)));
    return false;
  }
  const QFileInfo report(reportPath);
  if (!QProcess::startDetached(viewer.absoluteFilePath(), {report.absoluteFilePath()}, report.absolutePath())) {
    postError(QString("The report viewer %1 could not be started.").arg(QDir::toNativeSeparators(program)));
    return false;
  }
  return true;
}
