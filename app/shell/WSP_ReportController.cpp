// What the three kinds of report share: where the files go and under which
// names, how a file is written, and the report viewer after writing.
#include "WSP_ReportController.h"

#include "ActMan_Uri.h"
#include "ML_Tracklog.h"
#include "SM.h"
#include "SM_Tech_Section.h"
#include "SM_Tech_Ship.h"
#include "SafeFile.h"
#include "TextException.h"
#include "WSP_Program.h"
#include "WSP_ReportViewerLaunch.h"
#include "__mlException.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

std::string WSP_ReportController::withFragment(const std::string& uri, int fragmentIndex)
{
  if (fragmentIndex < 0 || fragmentIndex >= ActMan_Uri::smy_fragmentCount)
    throw ML::__mlException<ML::__mlError>() << "Invalid fragment";
  std::string scheme, authority, path, query, fragment;
  ActMan_Uri::components(uri, scheme, authority, path, query, fragment);
  return ActMan_Uri::toUri(ActMan_Uri::schemeId(scheme), authority, path, query, ActMan_Uri::smy_fragments[fragmentIndex]);
}

QString WSP_ReportController::outputDirectory(const QString& outputFolder)
{
  const QFileInfo chosen(outputFolder);
  if (chosen.isDir())
    return chosen.canonicalFilePath();
  // A plain file would make the report land beside it under another name.
  if (chosen.exists())
    throw TextException("Invalid output folder for Report generation. Please select a valid folder.");
  return QDir::current().canonicalPath();
}

QString WSP_ReportController::reportBase(const QString& outputFolder)
{
  QString shipName;
  if (const SM_Tech_Ship* ship = WSP_Program::currentShip())
    shipName = QString::fromStdString(ship->getBSD().myShipName);
  for (const QChar c : QString("\\/:*?><|\""))
    shipName.replace(c, '_');
  QString sectionName;
  if (!SM::SectionSet().empty())
    sectionName = QString::fromStdString((*SM::SectionSet().begin())->getProperties().myName);
  // Blanks are tidied in the name only: the folder is the one chosen, blanks
  // and all. The database pads the ship name to its field's width; the
  // padding is no part of the name.
  const QString name = (shipName.simplified() + "." + sectionName).simplified();
  return QDir::toNativeSeparators(outputDirectory(outputFolder) + "/" + name);
}

QString WSP_ReportController::freeSuffix(const QString& base, const QStringList& extensions)
{
  auto taken = [&](const QString& suffix) {
    for (const QString& extension : extensions)
      if (QFile::exists(base + suffix + extension))
        return true;
    return false;
  };
  QString suffix;
  for (int n = 2; taken(suffix); ++n)
    suffix = QString("(%1)").arg(n);
  return suffix;
}

void WSP_ReportController::writeFile(const QString& name, const QByteArray& bytes)
{
  if (!SafeFile::replaceContents(QFile::encodeName(name).toStdString(), bytes.toStdString()))
    throw TextException("Cannot open file:" + name.toStdString());
}

void WSP_ReportController::reportWritten(const QStringList& files, const QString& storedIn, const QString& hintPath, bool iacsTables)
{
  ML_Tracklog* log = ML_Tracklog::GetInstance();
  if (!preview) {
    const QString text = iacsTables ? QString("The IACS files are currently stored in folder '%1'").arg(storedIn)
                                    : QString("The report is currently stored in file '%1'").arg(storedIn);
    log->AppendInfo(text.toStdString().c_str(), false);
    return;
  }
  if (!WSP_ReportViewerLaunch::startOn(files, outputDirectory(folder))) {
    log->AppendError("Unexpectedly the report viewer cannot be started. The report viewer application may have been removed or damaged",
                     false);
    log->AppendHint(QString("However, the report is currently stored in file '%1'").arg(hintPath).toStdString().c_str(), false);
    return;
  }
  log->AppendInfo("The report viewer is being started. When available, please switch to the new application's window to preview the report",
                  false);
}
