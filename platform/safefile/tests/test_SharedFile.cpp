// A file shared by programs and people: written through a symbolic link into
// the real file, a hard-linked file kept whole with its links, permissions
// kept, and one writer at a time under the file's lock, a lock that a crashed
// process never keeps; readers never see a file half written, and a backup
// copy is its writer's own file in the original's group.

#include "SafeFile.h"
#include "ScratchDir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace
{
struct stat statusOf(const fs::path& path)
{
  struct stat info {};
  ::stat(path.c_str(), &info);
  return info;
}

void writeFile(const fs::path& path, const std::string& text)
{
  std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

// The ways a file is replaced, each tried on every shape of target.
struct Replacement
{
  const char* name;
  bool (*replace)(const std::string& path, const std::string& contents);
};

bool byContents(const std::string& path, const std::string& contents)
{
  return SafeFile::replaceContents(path, contents);
}

// A library that writes its file anew under the name it is given.
bool byLibrary(const std::string& path, const std::string& contents)
{
  return SafeFile::replaceBy(path, [&contents](const std::string& temporary) {
    fs::remove(temporary);
    std::ofstream(temporary, std::ios::binary) << contents;
    return true;
  });
}

const Replacement replacements[] = {{"contents", byContents}, {"a library writing by name", byLibrary}};

class SharedFileTest : public ::testing::Test
{
protected:
  ScratchDir myDir;
};

TEST_F(SharedFileTest, ASymbolicLinkIsWrittenThroughAndKept)
{
  for (const Replacement& r : replacements) {
    SCOPED_TRACE(r.name);
    fs::create_directories(myDir / "store");
    fs::create_directories(myDir / "work");
    writeFile(myDir / "store" / "real.ke2", "old");
    ::chmod((myDir / "store" / "real.ke2").c_str(), 0664);
    fs::remove(myDir / "work" / "link.ke2");
    fs::create_symlink("../store/real.ke2", myDir / "work" / "link.ke2");
    ASSERT_TRUE(r.replace((myDir / "work" / "link.ke2").string(), "new"));
    EXPECT_TRUE(fs::is_symlink(myDir / "work" / "link.ke2"));
    EXPECT_EQ(ScratchDir::read(myDir / "store" / "real.ke2"), "new");
    EXPECT_EQ(statusOf(myDir / "store" / "real.ke2").st_mode & 07777, 0664u);
    // The temporary file went beside the real file, and went.
    EXPECT_EQ(std::distance(fs::directory_iterator(myDir / "store"), fs::directory_iterator()), 1);
    EXPECT_EQ(std::distance(fs::directory_iterator(myDir / "work"), fs::directory_iterator()), 1);
  }
}

TEST_F(SharedFileTest, AHardLinkedFileKeepsItsLinksAndTheWholeNewContents)
{
  for (const Replacement& r : replacements) {
    SCOPED_TRACE(r.name);
    for (const std::string& contents : {std::string(200000, 'n'), std::string("short")}) {
      writeFile(myDir / "one.ke2", "old contents of some length");
      fs::remove(myDir / "two.ke2");
      fs::create_hard_link(myDir / "one.ke2", myDir / "two.ke2");
      ::chmod((myDir / "one.ke2").c_str(), 0640);
      ASSERT_TRUE(r.replace((myDir / "two.ke2").string(), contents));
      EXPECT_EQ(ScratchDir::read(myDir / "one.ke2"), contents);
      EXPECT_EQ(ScratchDir::read(myDir / "two.ke2"), contents);
      EXPECT_EQ(statusOf(myDir / "one.ke2").st_nlink, 2u);
      EXPECT_EQ(statusOf(myDir / "one.ke2").st_mode & 07777, 0640u);
      EXPECT_EQ(myDir.entries(), 2u) << "no temporary file left";
    }
  }
}

TEST_F(SharedFileTest, PermissionsAreKeptAndANewFileGetsTheUmasksMode)
{
  for (const Replacement& r : replacements) {
    SCOPED_TRACE(r.name);
    for (const mode_t mode : {0644u, 0664u, 0600u, 0444u}) {
      const fs::path target = myDir / "kept.ke2";
      writeFile(target, "old");
      ::chmod(target.c_str(), mode);
      ASSERT_TRUE(r.replace(target.string(), "new"));
      EXPECT_EQ(statusOf(target).st_mode & 07777, mode);
      fs::remove(target);
    }
    const mode_t before = ::umask(022);
    const fs::path fresh = myDir / "fresh.ke2";
    ASSERT_TRUE(r.replace(fresh.string(), "new"));
    EXPECT_EQ(statusOf(fresh).st_mode & 07777, 0644u);
    fs::remove(fresh);
    ::umask(002);
    ASSERT_TRUE(r.replace(fresh.string(), "new"));
    EXPECT_EQ(statusOf(fresh).st_mode & 07777, 0664u);
    fs::remove(fresh);
    ::umask(before);
  }
}

// A child that takes the lock, says so through a pipe and holds it for
// `holdMilliseconds`, then ends (by _exit, never letting go itself).
pid_t holdInChild(const fs::path& target, int holdMilliseconds)
{
  int ready[2];
  if (::pipe(ready) != 0)
    return -1;
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(ready[0]);
    SafeFile::FileLock lock(target.string(), 0);
    const char answer = lock.held() ? 'y' : 'n';
    (void)!::write(ready[1], &answer, 1);
    ::usleep(static_cast<useconds_t>(holdMilliseconds) * 1000);
    ::_exit(0);
  }
  ::close(ready[1]);
  char answer = 0;
  (void)!::read(ready[0], &answer, 1);
  ::close(ready[0]);
  return answer == 'y' ? child : -1;
}

TEST_F(SharedFileTest, TheLockIsOneHoldersAtATimeAndGoesWithTheProcess)
{
  for (const bool exists : {true, false}) {
    SCOPED_TRACE(exists ? "an existing file" : "a file not made yet");
    const fs::path target = myDir / "db.ke2";
    fs::remove(target);
    if (exists)
      writeFile(target, "x");
    const pid_t child = holdInChild(target, 400);
    ASSERT_GT(child, 0);
    {
      SafeFile::FileLock busy(target.string(), 50);
      EXPECT_FALSE(busy.held()) << "held by the child";
    }
    // The child ends without letting go: its lock goes with it, and a
    // waiter gets it without waiting for ever.
    const auto start = std::chrono::steady_clock::now();
    SafeFile::FileLock waited(target.string(), 5000);
    EXPECT_TRUE(waited.held());
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(3));
    int status = 0;
    ::waitpid(child, &status, 0);
  }
}

TEST_F(SharedFileTest, TheLockNestsAndFollowsTheFileItsHolderPutsInPlace)
{
  for (const bool exists : {true, false}) {
    SCOPED_TRACE(exists ? "an existing file" : "a file not made yet");
    const fs::path target = myDir / "db.ke2";
    fs::remove(target);
    if (exists)
      writeFile(target, "x");
    SafeFile::FileLock outer(target.string(), 0);
    ASSERT_TRUE(outer.held());
    {
      SafeFile::FileLock inner(target.string(), 0);
      EXPECT_TRUE(inner.held()) << "the same process nests";
    }
    ASSERT_TRUE(SafeFile::replaceContents(target.string(), "new"));
    // Another process finds the new file locked too.
    const pid_t child = ::fork();
    if (child == 0) {
      SafeFile::FileLock other(target.string(), 0);
      ::_exit(other.held() ? 1 : 0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the new file is still this process's";
  }
}

TEST_F(SharedFileTest, TheLockOfALinkIsTheLockOfItsRealFile)
{
  writeFile(myDir / "real.ke2", "x");
  fs::create_symlink("real.ke2", myDir / "link.ke2");
  fs::create_hard_link(myDir / "real.ke2", myDir / "hard.ke2");
  const pid_t child = holdInChild(myDir / "link.ke2", 300);
  ASSERT_GT(child, 0);
  for (const char* name : {"real.ke2", "hard.ke2", "link.ke2"}) {
    SafeFile::FileLock busy((myDir / name).string(), 20);
    EXPECT_FALSE(busy.held()) << name;
  }
  int status = 0;
  ::waitpid(child, &status, 0);
}

TEST_F(SharedFileTest, TheRealTargetFollowsEveryLinkOfTheChain)
{
  fs::create_directories(myDir / "a" / "b");
  writeFile(myDir / "a" / "b" / "file", "x");
  fs::create_symlink("b/file", myDir / "a" / "one");
  fs::create_symlink("a/one", myDir / "two");
  fs::create_symlink("nowhere", myDir / "dangling");
  EXPECT_EQ(SafeFile::realTarget((myDir / "two").string()), (myDir / "a" / "b" / "file").string());
  EXPECT_EQ(SafeFile::realTarget((myDir / "dangling").string()), (myDir / "nowhere").string());
  EXPECT_EQ(SafeFile::realTarget((myDir / "plain").string()), (myDir / "plain").string());
}
} // namespace

namespace
{
// A reader in another program while a hard-linked file (written in place,
// to keep its links) is replaced 100 times by contents of two lengths:
// every read is one whole version, never a mixture, a cut or the zeros of
// room reserved and not yet written.
TEST_F(SharedFileTest, AReaderNeverSeesAFileWrittenInPlaceHalfWay)
{
  const std::string longer = std::string(3000000, 'L') + "end of the longer version\n";
  const std::string shorter = std::string(1000000, 's') + "end of the shorter version\n";
  const fs::path target = myDir / "shared.ke2";
  writeFile(target, shorter);
  fs::create_hard_link(target, myDir / "link.ke2");
  int report[2], stop[2];
  ASSERT_EQ(::pipe(report), 0);
  ASSERT_EQ(::pipe(stop), 0);
  const pid_t reader = ::fork();
  ASSERT_GE(reader, 0);
  if (reader == 0) {
    ::close(report[0]);
    ::close(stop[1]);
    ::fcntl(stop[0], F_SETFL, O_NONBLOCK);
    int counts[2] = {0, 0}; // reads, reads of no whole version
    char any;
    while (::read(stop[0], &any, 1) < 0) {
      std::string read;
      const bool whole = SafeFile::readRegularFile((myDir / "link.ke2").string(), read) && (read == longer || read == shorter);
      ++counts[0];
      counts[1] += whole ? 0 : 1;
    }
    (void)!::write(report[1], counts, sizeof counts);
    ::_exit(0);
  }
  ::close(report[1]);
  ::close(stop[0]);
  for (int save = 0; save < 100; ++save)
    ASSERT_TRUE(SafeFile::replaceContents(target.string(), save % 2 ? shorter : longer));
  ASSERT_EQ(::write(stop[1], "s", 1), 1);
  ::close(stop[1]);
  int counts[2] = {0, 0};
  ASSERT_EQ(::read(report[0], counts, sizeof counts), static_cast<ssize_t>(sizeof counts));
  ::close(report[0]);
  int status = 0;
  ASSERT_EQ(::waitpid(reader, &status, 0), reader);
  EXPECT_GT(counts[0], 0);
  EXPECT_EQ(counts[1], 0) << "of " << counts[0] << " reads";
  EXPECT_EQ(statusOf(target).st_nlink, 2u) << "written in place";
  EXPECT_EQ(myDir.entries(), 2u) << "no temporary file left";
}

// A reader waits while a writer holds the file's lock (for at most its
// wait, then it reads nothing rather than something half written); the
// holder's own process reads at once.
TEST_F(SharedFileTest, AReaderWaitsForTheHolderOfTheLock)
{
  const fs::path target = myDir / "db.ke2";
  writeFile(target, "contents");
  const pid_t child = holdInChild(target, 500);
  ASSERT_GT(child, 0);
  std::string read;
  EXPECT_FALSE(SafeFile::readRegularFile(target.string(), read, 50)) << "read while another program writes it";
  EXPECT_TRUE(read.empty());
  const auto start = std::chrono::steady_clock::now();
  EXPECT_TRUE(SafeFile::readRegularFile(target.string(), read));
  EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(200)) << "waited for the writer";
  EXPECT_EQ(read, "contents");
  int status = 0;
  ::waitpid(child, &status, 0);
  SafeFile::FileLock mine(target.string(), 0);
  ASSERT_TRUE(mine.held());
  const auto own = std::chrono::steady_clock::now();
  EXPECT_TRUE(SafeFile::readRegularFile(target.string(), read));
  EXPECT_LT(std::chrono::steady_clock::now() - own, std::chrono::milliseconds(200));
}

// A backup copy is its writer's own file, in the original's group and with
// its permissions, and replaces an older copy whoever made it; the file it
// copies keeps its owner when replaced. Giving files to other users needs
// the superuser.
TEST_F(SharedFileTest, ACopyIsItsWritersFileInTheOriginalsGroupWithItsMode)
{
  if (::geteuid() != 0)
    GTEST_SKIP() << "needs files of other users, which only the superuser can make: run as root to try it";
  const uid_t engineer = 4242, colleague = 4343;
  const gid_t group = 4444;
  const fs::path original = myDir / "ship.ke2";
  const fs::path copy = myDir / "ship.bak";
  writeFile(original, "database");
  ASSERT_EQ(::chown(original.c_str(), engineer, group), 0);
  ASSERT_EQ(::chmod(original.c_str(), 0664), 0);
  writeFile(copy, "an older backup");
  ASSERT_EQ(::chown(copy.c_str(), colleague, colleague), 0);
  ASSERT_EQ(::chmod(copy.c_str(), 0600), 0);
  ASSERT_TRUE(SafeFile::replaceCopy(copy.string(), "database", original.string()));
  EXPECT_EQ(ScratchDir::read(copy), "database");
  EXPECT_EQ(statusOf(copy).st_uid, ::geteuid());
  EXPECT_EQ(statusOf(copy).st_gid, group);
  EXPECT_EQ(statusOf(copy).st_mode & 07777, 0664u);
  ASSERT_TRUE(SafeFile::replaceContents(original.string(), "saved"));
  EXPECT_EQ(statusOf(original).st_uid, engineer) << "the database stays its owner's";
  EXPECT_EQ(statusOf(original).st_gid, group);
  EXPECT_EQ(myDir.entries(), 2u);
}
} // namespace
