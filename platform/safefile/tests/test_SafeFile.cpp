// Replacing a file's contents: new and existing files, permissions kept, and
// failures that leave the old file and no temporary file behind.

#include "SafeFile.h"
#include "ScratchDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sys/stat.h>

namespace fs = std::filesystem;

namespace
{
class SafeFileTest : public ::testing::Test
{
protected:
  ScratchDir myDir;
};

TEST_F(SafeFileTest, CreatesANewFileWithTheContents)
{
  const fs::path target = myDir / "new.txt";
  ASSERT_TRUE(SafeFile::replaceContents(target.string(), "one\r\ntwo\r\n"));
  EXPECT_EQ(ScratchDir::read(target), "one\r\ntwo\r\n");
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
  ASSERT_TRUE(SafeFile::replaceBy(target.string(), [&usedName](const std::string& temporary) {
    usedName = temporary;
    std::ofstream(temporary, std::ios::trunc) << "new contents";
    return true;
  }));
  EXPECT_NE(usedName, target.string());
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
  EXPECT_FALSE(SafeFile::replaceBy(target.string(), [](const std::string& temporary) {
    std::ofstream(temporary, std::ios::trunc) << "half";
    return false;
  }));
  EXPECT_EQ(ScratchDir::read(target), "old");
  EXPECT_EQ(myDir.entries(), 1u);
}
