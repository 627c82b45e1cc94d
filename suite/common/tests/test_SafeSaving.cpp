// Saving never loses the previous database: a save ended half way through
// its writing (the process killed) or meeting a full disk leaves the
// database exactly as it was, with or without a backup copy; what a killed
// save left behind goes at the next opening or save of the database.

#include "DatabaseError.h"
#include "SectionRecord.h"
#include "SuiteDbTest.h"

#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {
enum class Ending { KilledWhileWriting, DiskFull };

// Saves the section as item 1 in a child process that may write files of
// `limit` bytes at most, below the size of the database. Beyond it the
// kernel ends the process with SIGXFSZ in the middle of a write, as a crash
// would; with that signal ignored the write fails instead, as on a full disk.
// Returns the child's wait status.
int saveInChild(const std::string& path, SectionRecord& section, bool backup, Ending ending, rlim_t limit)
{
  const pid_t child = ::fork();
  if (child == 0) {
    std::signal(SIGXFSZ, ending == Ending::DiskFull ? SIG_IGN : SIG_DFL);
    const rlimit size{limit, limit};
    ::setrlimit(RLIMIT_FSIZE, &size);
    try {
      FIke2::SaveSection(path, section, 1, backup);
      ::_exit(0);
    } catch (const DatabaseError&) {
      ::_exit(3);
    } catch (...) {
      ::_exit(4);
    }
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  return status;
}
} // namespace

class SafeSaving : public SuiteDbTest, public ::testing::WithParamInterface<std::tuple<Ending, bool>>
{
protected:
  std::size_t temporaryFiles(const std::string& prefix) const
  {
    std::size_t count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(scratch.path()))
      count += entry.path().filename().string().rfind(prefix, 0) == 0 ? 1 : 0;
    return count;
  }
};

TEST_P(SafeSaving, LeavesThePreviousDatabaseWhole)
{
  const auto [ending, backup] = GetParam();
  const std::string path = exampleCopy();
  const std::string before = readFile(path);
  const std::string oldBackup = "the backup of an earlier save\r\n";
  writeFile(scratch / "vessel.bak", oldBackup);

  SectionRecord section;
  bool quiet = true;
  ASSERT_GT(FIke2::ReadSection(path, 1, section, true, quiet), 0.0f);
  section.Main.Name = "Renamed before the failed save";

  const rlim_t limit = before.size() / 3;
  const int status = saveInChild(path, section, backup, ending, limit);
  if (ending == Ending::KilledWhileWriting) {
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(WTERMSIG(status), SIGXFSZ);
    // It died with a third of a file written: the temporary file it left.
    std::size_t halfWritten = 0;
    for (const auto& entry : std::filesystem::directory_iterator(scratch.path()))
      halfWritten += entry.path().filename().string().find(".tmp") != std::string::npos && entry.file_size() == limit ? 1 : 0;
    EXPECT_EQ(halfWritten, 1u);
  } else {
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 3) << "the save reports its failure";
  }

  EXPECT_EQ(readFile(path), before);
  EXPECT_EQ(readFile(scratch / "vessel.bak"), oldBackup);
  SectionRecord again;
  EXPECT_GT(FIke2::ReadSection(path, 1, again, true, quiet), 0.0f);
  EXPECT_EQ(again.Main.Name, "Midship section fr. 129, hold No.5");
  if (ending == Ending::DiskFull) {
    EXPECT_EQ(scratch.entries(), 2u) << "no temporary file is left behind";
  } else {
    EXPECT_EQ(temporaryFiles("vessel.ke2.tmp"), 0u) << "opening the database removed what the killed save left of it";
    // The next save clears what is left of the backup's writing too.
    ASSERT_EQ(FIke2::SaveSection(path, again, 1, true), path);
    EXPECT_EQ(scratch.entries(), 2u) << "the database and its backup, no temporary file";
  }
}

INSTANTIATE_TEST_SUITE_P(Failures, SafeSaving,
                         ::testing::Combine(::testing::Values(Ending::KilledWhileWriting, Ending::DiskFull), ::testing::Bool()));

TEST_F(SafeSaving, ASaveThatSucceedsKeepsTheFormerDatabaseAsItsBackup)
{
  const std::string path = exampleCopy();
  const std::string before = readFile(path);
  SectionRecord section;
  bool quiet = true;
  ASSERT_GT(FIke2::ReadSection(path, 2, section, true, quiet), 0.0f);
  section.Main.Name = "Frame 130";
  ASSERT_EQ(FIke2::SaveSection(path, section, 2, true), path);
  EXPECT_EQ(readFile(scratch / "vessel.bak"), before);
  SectionRecord again;
  FIke2::ReadSection(path, 2, again, true, quiet);
  EXPECT_EQ(again.Main.Name, "Frame 130");
  EXPECT_EQ(scratch.entries(), 2u);
}
