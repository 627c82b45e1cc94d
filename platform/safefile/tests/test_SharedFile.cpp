// A file shared by programs and people: written through a symbolic link into
// the real file, a hard-linked file kept whole with its links, permissions
// kept, and one writer at a time under the file's lock, a lock that a crashed
// process never keeps.

#include "SafeFile.h"
#include "ScratchDir.h"

#include <gtest/gtest.h>

#include <chrono>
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
