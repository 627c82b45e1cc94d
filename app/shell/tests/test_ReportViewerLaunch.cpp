/*
 * Checks how the report viewer is started, with a small shell script in the viewer's place. The
 * script notes the working folder and arguments it received, and the test compares them with what
 * it asked for. As the viewer is a process of its own, its record is waited for by polling. Starts
 * that fail are judged by the returned value and by the rows they add to the message window.
 */
#include "ScratchDir.h"
#include "ShellTest.h"
#include "WSP_MessageWindow.h"
#include "WSP_ReportViewerLaunch.h"

#include <QCoreApplication>
#include <QDir>
#include <QThread>
#include <filesystem>
#include <fstream>

class ReportViewerLaunch : public ShellTest
{
protected:
  // A stand-in viewer that writes its working folder and its arguments, one
  // a line, to "ran.txt" beside itself.
  std::filesystem::path standIn()
  {
    const auto program = scratch / "viewer";
    // The script gathers its lines in "ran.txt.part" and renames that at the end, so "ran.txt"
    // exists only once it is complete and a poll cannot read half of it.
    std::ofstream(program) << "#!/bin/sh\n"
                              "out=\"$(dirname \"$0\")/ran.txt\"\n"
                              "pwd > \"$out.part\"\n"
                              "for a in \"$@\"; do printf '%s\\n' \"$a\" >> \"$out.part\"; done\n"
                              "mv \"$out.part\" \"$out\"\n";
    // Without the execute permission the script could not be started as a program.
    std::filesystem::permissions(program, std::filesystem::perms::owner_all);
    return program;
  }

  // The lines the stand-in wrote, once it has run (at most 10 s).
  std::vector<std::string> ranWith()
  {
    const auto ran = scratch / "ran.txt";
    for (int i = 0; i < 1000 && !std::filesystem::exists(ran); ++i)
      QThread::msleep(10);
    std::vector<std::string> lines;
    std::istringstream text(ScratchDir::read(ran));
    for (std::string line; std::getline(text, line);)
      lines.push_back(line);
    return lines;
  }

  ScratchDir scratch;
};

TEST_F(ReportViewerLaunch, TheViewerIsTheProgramBesideTheRunningOne)
{
  EXPECT_EQ(WSP_ReportViewerLaunch::viewerProgram(), QCoreApplication::applicationDirPath() + "/KVB-ReportViewer");
}

TEST_F(ReportViewerLaunch, StartsWithTheReportAsOnlyArgumentInTheReportsFolder)
{
  const auto program = standIn();
  const auto folder = scratch / "reports of section 1";
  std::filesystem::create_directory(folder);
  // Blanks, a semicolon and a dollar sign reach the viewer as they stand: no shell reads them.
  const auto report = folder / "hold 1; $HOME.html";
  std::ofstream(report) << "<html></html>";
  ASSERT_TRUE(WSP_ReportViewerLaunch::start(QString::fromStdString(report.string()), QString::fromStdString(program.string())));
  const std::vector<std::string> lines = ranWith();
  // One line for the folder and one for the argument; a path split at its blanks would give more.
  ASSERT_EQ(lines.size(), 2u);
  // Both sides are made canonical because pwd may spell the same folder differently where symbolic
  // links lie on the path.
  EXPECT_EQ(std::filesystem::canonical(lines[0]), std::filesystem::canonical(folder));
  EXPECT_EQ(lines[1], report.string());
  EXPECT_TRUE(logged(4).empty());
}

TEST_F(ReportViewerLaunch, AMissingViewerIsAnErrorInTheMessageWindow)
{
  const auto missing = scratch / "KVB-ReportViewer";
  const auto notAProgram = scratch / "readme.txt";
  std::ofstream(notAProgram) << "not a program";
  std::filesystem::permissions(notAProgram, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
  window->getMessageWindow()->clear();
  // An absent path, a file without execute permission and a bare name without a folder: each must
  // fail and add one row.
  for (const auto& program : {missing.string(), notAProgram.string(), std::string("KVB-ReportViewer")}) {
    SCOPED_TRACE(program);
    EXPECT_FALSE(WSP_ReportViewerLaunch::start(QString::fromStdString((scratch / "r.html").string()), QString::fromStdString(program)));
  }
  const auto rows = messageRows();
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0], (std::pair<std::string, std::string>{"Error : ", "The report viewer " + missing.string() + " is missing."}));
  EXPECT_EQ(rows[2].second, "The report viewer KVB-ReportViewer is missing.");
  EXPECT_FALSE(std::filesystem::exists(scratch / "ran.txt"));
}
