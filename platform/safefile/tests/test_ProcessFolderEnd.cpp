// A program's own temporary folder goes with the program, also when a
// signal ends it (killed, its session or display gone).

#include "SafeFile.h"
#include "ScratchDir.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sys/wait.h>
#include <unistd.h>

// Each signal gets its own scratch folder and its own forked child: the signal has to end a whole
// process, and the test itself must survive to look at what is left.
TEST(ProcessFolderEnd, ASignalThatEndsTheProgramRemovesItsFolder)
{
  for (const int signal : {SIGTERM, SIGHUP, SIGINT, SIGPIPE}) {
    SCOPED_TRACE(signal);
    ScratchDir base;
    const ::pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      const std::string folder = SafeFile::processTempFolderIn(base.path().string());
      // Exit codes 2 (no folder made) and 3 (the signal did not end the child) both make
      // WIFSIGNALED false, so either one fails the check on the status.
      if (folder.empty())
        ::_exit(2);
      std::ofstream(folder + "Stiffeners.txt") << "trace";
      std::ofstream(folder + "pressures.txt") << "trace";
      ::raise(signal);
      ::_exit(3);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << "the signal ends the program as before";
    // The child cannot report its folder, so the parent rebuilds the path from the child's number:
    // child 4321 gives "run-4321" below the user's folder, whose name already ends with "/".
    const std::string user = SafeFile::privateTempFolderIn(base.path().string());
    EXPECT_FALSE(std::filesystem::exists(user + "run-" + std::to_string(child))) << "its folder is left behind";
  }
}

TEST(ProcessFolderEnd, AForkedChildEndedBySignalLeavesItsParentsFolder)
{
  ScratchDir base;
  // Made before the fork, so the child starts with a copy of all the process knows about a folder
  // that is not its own.
  const std::string folder = SafeFile::processTempFolderIn(base.path().string());
  ASSERT_FALSE(folder.empty());
  std::ofstream(folder + "Stiffeners.txt") << "trace";
  const ::pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ::raise(SIGTERM);
    ::_exit(3);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  EXPECT_TRUE(std::filesystem::exists(folder + "Stiffeners.txt"));
}
