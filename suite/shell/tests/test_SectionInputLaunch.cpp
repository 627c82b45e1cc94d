// The shell's Edit on a section item starts the section input program for
// real on the line it builds: the program accepts the database of that line
// and goes through its start (its backup copy of the database is made only
// after the database was found good).

#include "ShellTest.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QPushButton>
#include <chrono>
#include <thread>

namespace {
class SectionInputLaunch : public ShellTest
{
};

TEST_F(SectionInputLaunch, EditOnItemOneStartsTheSectionInputProgramOnTheDatabase)
{
  namespace fs = std::filesystem;
  const fs::path program = VH_KESPIN2000;
  const fs::path bin = program.parent_path();
  ASSERT_TRUE(fs::exists(program));
  writeSetting("BAKFile", "1");
  FM_Main& window = startOnExample();
  KespShell::state().Config.KespPath = bin.string() + "/";
  selectItem(window, 1);
  child<QPushButton>(window, "BT_Open")->click();
  ASSERT_EQ(myLaunches.size(), 1u);
  const std::string& line = myLaunches[0];
  ASSERT_EQ(line, program.string() + " " + quoted(database()) + " 1");

  // Started as the launcher starts it: the program, then its arguments.
  QProcess process;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("QT_QPA_PLATFORM", "offscreen");
  environment.insert("VANDRELHULL_WINDOWS_DIR", QString::fromStdString(settings().string()));
  environment.insert("XDG_RUNTIME_DIR", QString::fromStdString(myScratch.path().string()));
  process.setProcessEnvironment(environment);
  process.start(QString::fromStdString(program.string()),
                QProcess::splitCommand(QString::fromStdString(line.substr(program.string().size() + 1))));
  ASSERT_TRUE(process.waitForStarted(10000));
  const fs::path old = work() / "bulk_carrier.old";
  for (int wait = 0; wait < 300 && !fs::exists(old) && process.state() == QProcess::Running; ++wait)
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  const bool running = process.state() == QProcess::Running;
  process.kill();
  process.waitForFinished(5000);
  EXPECT_TRUE(fs::exists(old)) << process.readAllStandardError().toStdString();
  EXPECT_TRUE(running) << "the program runs on its main window";
}
} // namespace
