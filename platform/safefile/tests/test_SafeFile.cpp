// Replacing a file's contents: new and existing files, permissions kept, and
// failures that leave the old file and no temporary file behind. The user's
// own temporary folder: made closed to others, and never one that another
// user or a link holds under its name.

#include "SafeFile.h"
#include "ScratchDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace
{
class SafeFileTest : public ::testing::Test
{
protected:
  // GoogleTest builds a new fixture object for each test, so the entry counts below cover only
  // what that one test put into its folder.
  ScratchDir myDir;
};

TEST_F(SafeFileTest, CreatesANewFileWithTheContents)
{
  const fs::path target = myDir / "new.txt";
  ASSERT_TRUE(SafeFile::replaceContents(target.string(), "one\r\ntwo\r\n"));
  EXPECT_EQ(ScratchDir::read(target), "one\r\ntwo\r\n");
  // The one entry is the target itself; a temporary file left beside it would make two.
  EXPECT_EQ(myDir.entries(), 1u);
}

TEST_F(SafeFileTest, ReplacesAnExistingFileWholeAndKeepsItsPermissions)
{
  const fs::path target = myDir / "old.txt";
  {
    std::ofstream(target) << "a much longer earlier content that must vanish";
  }
  ::chmod(target.c_str(), 0640);
  ASSERT_TRUE(SafeFile::replaceContents(target.string(), "short"));
  EXPECT_EQ(ScratchDir::read(target), "short");
  struct stat info;
  ASSERT_EQ(::stat(target.c_str(), &info), 0);
  // 0640 is not what the usual umasks give a new file (022 gives 0644, 002 gives 0664), so it
  // shows that the mode was carried over from the old file.
  EXPECT_EQ(info.st_mode & 0777, 0640u);
  EXPECT_EQ(myDir.entries(), 1u);
}

TEST_F(SafeFileTest, EmptyContentsGiveAnEmptyFile)
{
  const fs::path target = myDir / "empty.txt";
  ASSERT_TRUE(SafeFile::replaceContents(target.string(), ""));
  EXPECT_TRUE(fs::exists(target));
  EXPECT_EQ(fs::file_size(target), 0u);
}

TEST_F(SafeFileTest, FailuresLeaveTheOldFileAndNoTemporaryFile)
{
  EXPECT_FALSE(SafeFile::replaceContents("", "x"));
  EXPECT_FALSE(SafeFile::replaceContents((myDir / "missing" / "file.txt").string(), "x"));

  // A folder in the way of the rename: the write succeeds, the rename fails.
  const fs::path folder = myDir / "folder";
  // The inner folder gives the check below something to find: it shows that the folder in the way
  // was neither emptied nor replaced.
  fs::create_directories(folder / "inside");
  EXPECT_FALSE(SafeFile::replaceContents(folder.string(), "x"));
  EXPECT_TRUE(fs::is_directory(folder / "inside"));
  EXPECT_EQ(myDir.entries(), 1u);
}
} // namespace

// A library that writes a file by name writes the temporary file; the
// target changes only when it reports success.
TEST_F(SafeFileTest, ReplaceByRenamesWhatTheWriterWroteUnderTheTemporaryName)
{
  const fs::path target = myDir / "book.xlsx";
  {
    std::ofstream(target) << "old";
  }
  std::string usedName;
  // The path is copied out of the callback because the temporary name is gone once replaceBy
  // returns, and the checks below still need it.
  ASSERT_TRUE(SafeFile::replaceBy(target.string(), [&usedName](const std::string& temporary) {
    usedName = temporary;
    std::ofstream(temporary, std::ios::trunc) << "new contents";
    return true;
  }));
  EXPECT_NE(usedName, target.string());
  // A rename replaces a file in one step only within one file system, which is why the temporary
  // file has to be made in the target's own folder.
  EXPECT_EQ(fs::path(usedName).parent_path(), target.parent_path());
  EXPECT_EQ(ScratchDir::read(target), "new contents");
  EXPECT_EQ(myDir.entries(), 1u);
}

TEST_F(SafeFileTest, ReplaceByKeepsTheOldFileWhenTheWriterFails)
{
  const fs::path target = myDir / "book.xlsx";
  {
    std::ofstream(target) << "old";
  }
  // The callback leaves a readable file behind and still returns false: the returned value decides
  // about the rename, not what was written.
  EXPECT_FALSE(SafeFile::replaceBy(target.string(), [](const std::string& temporary) {
    std::ofstream(temporary, std::ios::trunc) << "half";
    return false;
  }));
  EXPECT_EQ(ScratchDir::read(target), "old");
  EXPECT_EQ(myDir.entries(), 1u);
}

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace
{
// Runs a replacement of `target` in a child process that is killed while it
// writes the temporary file, as a crash or a kill -9 would stop a save.
void killedWhileReplacing(const fs::path& target)
{
  // The helper returns void because ASSERT_* leaves the function without a value. A failed
  // ASSERT_* here ends only the helper, and the calling test goes on.
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // SIGKILL cannot be caught, so no destructor or handler of the child gets to remove the
    // temporary file.
    SafeFile::replaceBy(target.string(), [](const std::string& temporary) {
      // The stream is flushed and closed by the end of this statement, before the signal, so all
      // 100000 bytes are in the file that stays behind.
      std::ofstream(temporary, std::ios::binary) << std::string(100000, 'x') << std::flush;
      ::raise(SIGKILL);
      // Never reached after the SIGKILL; it gives the lambda the bool result that replaceBy's
      // parameter asks for.
      return true;
    });
    ::_exit(0);
  }
  int status = 0;
  // Once the wait returns, the child is gone and its locks with it, so callers can count on the
  // temporary file being stale.
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
}

// Matches by prefix only, without checking for six letters or digits after ".tmp", so it also
// finds names that removeStaleTemporaries has to leave alone.
std::vector<fs::path> temporariesOf(const fs::path& target)
{
  std::vector<fs::path> found;
  for (const auto& entry : fs::directory_iterator(target.parent_path()))
    if (entry.path().filename().string().rfind(target.filename().string() + ".tmp", 0) == 0)
      found.push_back(entry.path());
  return found;
}

TEST_F(SafeFileTest, TheTemporaryFileOfAKilledReplacementIsRemovedByTheNext)
{
  const fs::path target = myDir / "vessel.ke2";
  std::ofstream(target) << "old";
  killedWhileReplacing(target);
  const std::vector<fs::path> left = temporariesOf(target);
  ASSERT_EQ(left.size(), 1u) << "the kill leaves the full temporary file";
  EXPECT_EQ(fs::file_size(left[0]), 100000u);
  EXPECT_EQ(ScratchDir::read(target), "old");

  ASSERT_TRUE(SafeFile::replaceContents(target.string(), "new"));
  EXPECT_TRUE(temporariesOf(target).empty());
  EXPECT_EQ(ScratchDir::read(target), "new");
  EXPECT_EQ(myDir.entries(), 1u);
}

TEST_F(SafeFileTest, OnlyTheStaleTemporaryFilesOfThatFileAreRemoved)
{
  const fs::path target = myDir / "vessel.ke2";
  std::ofstream(target) << "old";
  killedWhileReplacing(target);
  // Names that only look alike, and another database's temporary file.
  for (const char* name : {"vessel.ke2.tmp12345", "vessel.ke2.tmp1234567", "vessel.ke2.tmpAB_12x", "other.ke2.tmpAbC123",
                           "xvessel.ke2.tmpAbC123"})
    std::ofstream(myDir / name) << "keep";
  SafeFile::removeStaleTemporaries(target.string());
  // The three are "tmp12345" (five characters), "tmp1234567" (seven) and "tmpAB_12x" (six, but
  // with an underscore). The names starting with "other" and "xvessel" do not match the prefix and
  // are covered by the next count.
  EXPECT_EQ(temporariesOf(target).size(), 3u) << "the look-alikes of a temporary file of vessel.ke2 stay";
  // The target and the five "keep" files; the killed child's temporary file would be the seventh.
  EXPECT_EQ(myDir.entries(), 6u);
}

TEST_F(SafeFileTest, ATemporaryFileBeingWrittenIsNotRemoved)
{
  const fs::path target = myDir / "vessel.ke2";
  bool keptWhileWriting = false;
  // The removal runs inside the callback, while replaceBy still holds the temporary file's lock,
  // so the lock has to count even against a call from the same process.
  ASSERT_TRUE(SafeFile::replaceBy(target.string(), [&](const std::string& temporary) {
    std::ofstream(temporary, std::ios::binary) << "being written";
    SafeFile::removeStaleTemporaries(target.string());
    // Recorded here because after the rename the temporary name is gone in either case, and a
    // later check could not tell the two apart.
    keptWhileWriting = fs::exists(temporary);
    return true;
  }));
  EXPECT_TRUE(keptWhileWriting);
  EXPECT_EQ(ScratchDir::read(target), "being written");
}

TEST_F(SafeFileTest, OnlyRegularFilesAreRead)
{
  const fs::path file = myDir / "file.txt";
  std::ofstream(file, std::ios::binary) << "one\r\ntwo";
  const fs::path pipe = myDir / "pipe";
  // Nobody opens this pipe for writing, so a blocking open for reading would hang the test rather
  // than fail it.
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  std::string contents = "earlier";
  EXPECT_TRUE(SafeFile::readRegularFile(file.string(), contents));
  EXPECT_EQ(contents, "one\r\ntwo");
  EXPECT_TRUE(SafeFile::isReadableRegularFile(file.string()));
  // /dev/null could be opened and would read as empty, so only the check of the file's type turns
  // it away.
  for (const fs::path& other : {pipe, myDir.path(), myDir / "missing", fs::path("/dev/null")}) {
    SCOPED_TRACE(other.string());
    EXPECT_FALSE(SafeFile::isReadableRegularFile(other.string()));
    EXPECT_FALSE(SafeFile::readRegularFile(other.string(), contents));
    // The good read above left "one\r\ntwo" in the string, so the failed read of the pipe must
    // clear it, not merely leave it as it was.
    EXPECT_EQ(contents, "");
  }
}

mode_t modeOf(const std::string& path)
{
  struct stat info;
  // EXPECT_EQ and not ASSERT_EQ, since the fatal form cannot be used in a function that returns a
  // value.
  EXPECT_EQ(::lstat(path.c_str(), &info), 0) << path;
  return info.st_mode;
}

// Builds the expected name apart from the code under test: for user number 1000 it is
// "VandrelHull-1000/" below the scratch folder.
std::string ownName(const ScratchDir& base)
{
  return (base / ("VandrelHull-" + std::to_string(::geteuid()))).string() + "/";
}

TEST_F(SafeFileTest, ThePrivateFolderIsTheUsersAloneAndTheSameForTheWholeProcess)
{
  const std::string folder = SafeFile::privateTempFolderIn(myDir.path().string());
  EXPECT_EQ(folder, ownName(myDir));
  EXPECT_TRUE(S_ISDIR(modeOf(folder)));
  EXPECT_EQ(modeOf(folder) & 0777, 0700u) << "nobody else may list, read or replace the files";
  EXPECT_EQ(SafeFile::privateTempFolderIn(myDir.path().string()), folder) << "writers and viewers meet in one folder";
  // A folder removed meanwhile is made again, under the same name.
  fs::remove_all(folder);
  EXPECT_EQ(SafeFile::privateTempFolderIn(myDir.path().string()), folder);
  EXPECT_TRUE(fs::is_directory(folder));
}

// Each running program keeps its fixed-name files in a folder of its own
// inside the user's: made private, the same for the whole process; the
// folders of programs that ended without removing theirs go, those of
// programs still running and anything else stay.
TEST_F(SafeFileTest, EachProcessHasAFolderOfItsOwnAndThoseOfEndedOnesGo)
{
  const std::string user = ownName(myDir);
  fs::create_directories(user);
  const pid_t ended = ::fork();
  ASSERT_GE(ended, 0);
  if (ended == 0)
    ::_exit(0);
  // Until it is waited for, an ended child still holds its process number and would look alive;
  // after this the number stands for an ended program.
  ASSERT_EQ(::waitpid(ended, nullptr, 0), ended);
  const fs::path endedFolder = fs::path(user) / ("run-" + std::to_string(ended));
  // The parent of the test process serves as a program that is surely another one and still
  // running.
  const fs::path runningFolder = fs::path(user) / ("run-" + std::to_string(::getppid()));
  const fs::path otherFolder = fs::path(user) / "run-notes";
  for (const fs::path& folder : {endedFolder, runningFolder, otherFolder}) {
    fs::create_directory(folder);
    std::ofstream(folder / "Stiffeners.txt") << "trace";
  }

  const std::string folder = SafeFile::processTempFolderIn(myDir.path().string());
  EXPECT_EQ(folder, user + "run-" + std::to_string(::getpid()) + "/");
  EXPECT_TRUE(S_ISDIR(modeOf(folder)));
  EXPECT_EQ(modeOf(folder) & 0777, 0700u);
  EXPECT_EQ(SafeFile::processTempFolderIn(myDir.path().string()), folder) << "writers and viewers meet in one folder";
  EXPECT_FALSE(fs::exists(endedFolder)) << "its program has ended";
  EXPECT_TRUE(fs::exists(runningFolder / "Stiffeners.txt")) << "its program still runs";
  EXPECT_TRUE(fs::exists(otherFolder / "Stiffeners.txt")) << "not a program's folder";
  // A folder removed meanwhile is made again.
  fs::remove_all(folder);
  EXPECT_EQ(SafeFile::processTempFolderIn(myDir.path().string()), folder);
  EXPECT_TRUE(fs::is_directory(folder));
}

TEST_F(SafeFileTest, AnOpenFolderOfTheUsersIsClosedToOthers)
{
  const std::string own = ownName(myDir);
  ASSERT_EQ(::mkdir(own.c_str(), 0777), 0);
  // The umask cuts the mode given to mkdir (0777 under 022 becomes 0755), so chmod is needed to
  // open the folder fully.
  ASSERT_EQ(::chmod(own.c_str(), 0777), 0);
  EXPECT_EQ(SafeFile::privateTempFolderIn(myDir.path().string()), own);
  EXPECT_EQ(modeOf(own) & 0777, 0700u);
}

TEST_F(SafeFileTest, ALinkUnderThePrivateNameIsNeverFollowed)
{
  const fs::path elsewhere = myDir / "elsewhere";
  fs::create_directory(elsewhere);
  // Opened to everyone so that a tightening to 0700 through the link would show in the check of
  // its permissions below.
  fs::permissions(elsewhere, fs::perms::all);
  const std::string own = ownName(myDir);
  // The final "/" is cut off because the link needs a plain name; with the slash the path would
  // mean a folder behind it.
  fs::create_directory_symlink(elsewhere, own.substr(0, own.size() - 1));
  const std::string folder = SafeFile::privateTempFolderIn(myDir.path().string());
  ASSERT_FALSE(folder.empty());
  EXPECT_NE(folder, own);
  // rfind with position 0 tests for a prefix: the fallback folder is named like the private one,
  // followed by "-" and an ending that the test leaves open.
  EXPECT_EQ(folder.rfind(own.substr(0, own.size() - 1) + "-", 0), 0u) << folder;
  EXPECT_TRUE(S_ISDIR(modeOf(folder)));
  EXPECT_EQ(modeOf(folder) & 0777, 0700u);
  EXPECT_EQ(fs::status(elsewhere).permissions() & fs::perms::all, fs::perms::all) << "the link's target is left alone";
  EXPECT_EQ(SafeFile::privateTempFolderIn(myDir.path().string()), folder) << "the process keeps its own folder";
}

TEST_F(SafeFileTest, AnotherUsersFolderUnderThePrivateNameIsNeverUsed)
{
  if (::geteuid() != 0)
    GTEST_SKIP() << "only the superuser can give a folder to another user";
  const std::string own = ownName(myDir);
  ASSERT_EQ(::mkdir(own.c_str(), 0777), 0);
  ASSERT_EQ(::chmod(own.c_str(), 0777), 0);
  ASSERT_EQ(::chown(own.c_str(), 65534, 65534), 0); // nobody's
  const std::string folder = SafeFile::privateTempFolderIn(myDir.path().string());
  ASSERT_FALSE(folder.empty());
  EXPECT_NE(folder, own);
  struct stat info;
  ASSERT_EQ(::stat(folder.c_str(), &info), 0);
  EXPECT_EQ(info.st_uid, ::geteuid());
  EXPECT_EQ(info.st_mode & 0777, 0700u);
  // The same struct is filled again, now from the other user's folder, to show that its owner and
  // its 0777 mode are unchanged.
  ASSERT_EQ(::stat(own.c_str(), &info), 0);
  EXPECT_EQ(info.st_uid, 65534u) << "the other user's folder is not taken over";
  EXPECT_EQ(info.st_mode & 0777, 0777u);
}
} // namespace
