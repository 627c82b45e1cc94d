#pragma once
// Shared by the report viewer's tests: the offscreen application, scripted
// dialogs, a scratch folder, the fixture files, and reading PDF files back
// through the poppler tools.
#include "OffscreenApplication.h"
#include "ReportPrompts.h"
#include "ReportViewerMain.h"
#include "ScratchDir.h"
#include "TextEdit.h"
#include "WinPrompts.h"

#include <QAction>
#include <QProcess>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTextEdit>
#include <gtest/gtest.h>

inline QString fixture(const char* name)
{
  return QString(VH_REPORT_FIXTURES) + "/" + name;
}

inline QString qpath(const std::filesystem::path& path)
{
  return QString::fromStdString(path.string());
}

// The output of a poppler tool (pdfinfo, pdftotext, pdfimages) on a file;
// the test is skipped with a message when the tool is not installed.
inline QString popplerOutput(const QString& tool, const QStringList& arguments)
{
  QProcess process;
  process.start(tool, arguments);
  if (!process.waitForFinished(30000) || process.exitCode() != 0)
    return QString();
  return QString::fromUtf8(process.readAllStandardOutput());
}

inline bool havePoppler()
{
  return !QStandardPaths::findExecutable("pdfinfo").isEmpty() && !QStandardPaths::findExecutable("pdftotext").isEmpty();
}

// The number of pages pdfinfo gives for a PDF file; -1 when unreadable.
inline int pdfPages(const QString& pdf)
{
  for (const QString& line : popplerOutput("pdfinfo", {pdf}).split('\n'))
    if (line.startsWith("Pages:"))
      return line.mid(6).trimmed().toInt();
  return -1;
}

// The text of one page (1-based) of a PDF file.
inline QString pdfPageText(const QString& pdf, int page)
{
  return popplerOutput("pdftotext", {"-layout", "-f", QString::number(page), "-l", QString::number(page), pdf, "-"});
}

#define REQUIRE_POPPLER()                                                                                                                  \
  do {                                                                                                                                     \
    if (!havePoppler()) {                                                                                                                  \
      GTEST_SKIP() << "pdfinfo and pdftotext (poppler-utils, scripts/install-deps.sh) are needed to read the printed PDF";                 \
    }                                                                                                                                      \
  } while (false)

class ViewerTest : public ::testing::Test
{
protected:
  void SetUp() override { ensureApplication(); }

  // A window over the files, as the program starts it.
  std::unique_ptr<TextEdit> open(const QStringList& files = {}) { return ReportViewerMain::start(files); }

  static QAction* action(TextEdit& window, const char* name)
  {
    QAction* found = window.findChild<QAction*>(name);
    EXPECT_NE(found, nullptr) << name;
    return found;
  }

  static QStringList tabLabels(TextEdit& window)
  {
    QStringList labels;
    for (int i = 0; i < window.tabs()->count(); ++i)
      labels << window.tabs()->tabText(i);
    return labels;
  }

  ScriptedReportPrompts prompts;
  // The boxes and the open and save prompts, which the program shows
  // through the prompt layer.
  WinPrompts::ScriptedPrompts boxes;
  ScratchDir scratch;
};
