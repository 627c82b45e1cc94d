// The program itself: a second start of Kesp2000 hands over to the running
// one and ends.

#include "ScratchDir.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <chrono>
#include <filesystem>
#include <gtest/gtest.h>
#include <thread>
#include <unistd.h>

// Runs the real executable twice in one shared environment. The second start is made only once the
// first one's socket file exists, and must then exit with status 1 while the first keeps running.
TEST(SingleInstance, ASecondStartOfTheShellEndsAtOnce)
{
  ScratchDir scratch;
  std::filesystem::create_directories(scratch / "settings");
  std::filesystem::copy_file(std::string(VH_EXAMPLES_DIR) + "/bulk_carrier.ke2", scratch / "ship.ke2");
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  // Qt's offscreen platform lets both shells run without a display.
  environment.insert("QT_QPA_PLATFORM", "offscreen");
  // Both starts must share this folder, since the socket is looked for here; a scratch one keeps
  // them apart from a shell on the desktop.
  environment.insert("XDG_RUNTIME_DIR", QString::fromStdString(scratch.path().string()));
  environment.insert("VANDRELHULL_WINDOWS_DIR", QString::fromStdString((scratch / "settings").string()));
  QProcess first;
  first.setProcessEnvironment(environment);
  first.start(VH_KESP2000, {QString::fromStdString((scratch / "ship.ke2").string())});
  ASSERT_TRUE(first.waitForStarted(10000));
  // Running: it listens beside its lock.
  const auto socket = scratch / "VandrelHull-" += std::to_string(::getuid()) + "-VANDRELHULL.raise";
  // A started process may not be listening yet, so this polls for up to 200 x 50 ms = 10 s.
  for (int k = 0; k < 200 && !std::filesystem::exists(socket); ++k)
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  ASSERT_TRUE(std::filesystem::exists(socket)) << "the first shell did not come up";

  QProcess second;
  second.setProcessEnvironment(environment);
  second.start(VH_KESP2000, QStringList());
  ASSERT_TRUE(second.waitForFinished(10000)) << "the second shell did not end";
  EXPECT_EQ(second.exitCode(), 1);
  EXPECT_EQ(first.state(), QProcess::Running) << "the first one runs on";
  first.terminate();
  // Destroying a QProcess kills a process still running, so the first shell gets time to end.
  first.waitForFinished(10000);
}
