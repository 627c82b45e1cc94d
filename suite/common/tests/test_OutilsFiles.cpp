// Files, folders, temporary files and the start of another program.

#include "Outils.h"
#include "SuiteTestSupport.h"

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {
// Runs the path, file and program-start helpers of Outils against real files in a scratch folder.
// Several of these calls change the working folder, which the whole process shares, so the fixture
// notes it before each test and puts it back afterwards. File dialogs and error boxes are answered
// and recorded through myBoxes.
class OutilsFiles : public SuiteTest
{
protected:
  void SetUp() override
  {
    SuiteTest::SetUp();
    myPrevious = fs::current_path();
  }
  void TearDown() override
  {
    // The working folder goes back before myDir is destroyed, as a test may have left the process
    // inside the scratch folder.
    fs::current_path(myPrevious);
    SuiteTest::TearDown();
  }
  ScratchDir myDir;
  fs::path myPrevious;
};

TEST_F(OutilsFiles, PathPieces)
{
  EXPECT_EQ(Outils::GetExtension("/ships/v1.2/midship"), "2/midship") << "the text after the last dot, folders included";
  EXPECT_EQ(Outils::GetExtension("/ships/MIDSHIP.KE2"), "ke2");
  EXPECT_EQ(Outils::GetExtension("/ships/midship"), "");
  EXPECT_EQ(Outils::GetFolder("/ships/bulk/a.ke2"), "/ships/bulk/");
  // A bare name gives the working folder, here without the trailing slash that the case above
  // keeps.
  EXPECT_EQ(Outils::GetFolder("a.ke2"), fs::current_path().string());
  EXPECT_EQ(Outils::GetFileName("/ships/bulk/a.ke2"), "a.ke2");
  // Only the last extension goes, so "a.b.ke2" keeps "a.b"; blanks around the path go too.
  EXPECT_EQ(Outils::RemoveExtension(" /ships/a.b.ke2 "), "/ships/a.b");
  EXPECT_EQ(Outils::RemoveExtension("/ships/a"), "/ships/a");
  EXPECT_EQ(Outils::AddBackslash(" /ships "), "/ships/");
  EXPECT_EQ(Outils::AddBackslash("/ships//"), "/ships/");
  // An empty path stays empty; a slash added to it would turn it into the root folder.
  EXPECT_EQ(Outils::AddBackslash(""), "");
  EXPECT_EQ(Outils::StripBackslash("/ships/ "), "/ships");
  EXPECT_EQ(Outils::StripBackslash("/ships"), "/ships");
}

TEST_F(OutilsFiles, FoldersAndFiles)
{
  std::ofstream(myDir / "a.ke2") << "x";
  EXPECT_TRUE(Outils::FileExist((myDir / "a.ke2").string()));
  EXPECT_FALSE(Outils::FileExist((myDir / "none.ke2").string()));
  EXPECT_FALSE(Outils::FileExist(myDir.path().string())) << "a folder is no file";
  EXPECT_FALSE(Outils::FileExist(""));
  EXPECT_TRUE(Outils::IsFolder(myDir.path().string() + "/"));
  EXPECT_FALSE(Outils::IsFolder((myDir / "a.ke2").string()));
  EXPECT_FALSE(Outils::IsFolder(""));
  Outils::ExKill((myDir / "a.ke2").string());
  EXPECT_FALSE(fs::exists(myDir / "a.ke2"));
  Outils::ExKill((myDir / "a.ke2").string()); // nothing to delete: nothing happens
}

TEST_F(OutilsFiles, ChangeToDirectoryTakesAFolderWithItsTrailingSlash)
{
  Outils::ChangeToDirectory(myDir.path().string() + "/");
  // current_path reports the folder with symbolic links resolved, so the scratch path is made
  // canonical before the two are compared.
  EXPECT_EQ(fs::current_path(), fs::canonical(myDir.path()));
  Outils::ChangeToDirectory("/no/such/folder");
  EXPECT_EQ(fs::current_path(), fs::canonical(myDir.path())) << "a failure is ignored";
  // Unlike a missing folder, an empty name is not ignored: it leads to the root.
  Outils::ChangeToDirectory("");
  EXPECT_EQ(fs::current_path(), fs::path("/"));
}

TEST_F(OutilsFiles, MoveFileReplacesTheTargetWhole)
{
  std::ofstream(myDir / "new.ke2") << "new contents";
  // The target is longer than the source, so writing over it without cutting it would leave a
  // visible tail.
  std::ofstream(myDir / "old.ke2") << "old contents, longer than the new ones";
  ASSERT_TRUE(Outils::MoveFile((myDir / "new.ke2").string(), (myDir / "old.ke2").string()));
  EXPECT_EQ(ScratchDir::read(myDir / "old.ke2"), "new contents");
  EXPECT_FALSE(fs::exists(myDir / "new.ke2"));
  EXPECT_EQ(myDir.entries(), 1u) << "no temporary file left";
  EXPECT_FALSE(Outils::MoveFile((myDir / "none.ke2").string(), (myDir / "old.ke2").string()));
  EXPECT_EQ(ScratchDir::read(myDir / "old.ke2"), "new contents") << "a failed move leaves the target";
}

TEST_F(OutilsFiles, ATemporaryFileIsCreatedOnceAndKept)
{
  // The call itself creates the empty file, which is why a second call gets another name and why
  // the test has to remove both.
  const std::string first = Outils::GetTempFileName();
  const std::string second = Outils::GetTempFileName();
  ASSERT_FALSE(first.empty());
  EXPECT_NE(first, second);
  EXPECT_TRUE(fs::is_regular_file(first)) << "the name stays taken until the caller writes it";
  EXPECT_EQ(fs::file_size(first), 0u);
  EXPECT_EQ(fs::path(first).filename().string().substr(0, 3), "Kes") << "named after the program's title";
  EXPECT_EQ(fs::path(first).extension(), ".tmp");
  fs::remove(first);
  fs::remove(second);
}

TEST_F(OutilsFiles, ThePromptReturnsTheChosenPathOrNothing)
{
  // The first prompt gets a path, the second nullopt, a prompt left without a choice, which comes
  // back as an empty text.
  myBoxes.files = {std::string("/ships/copy.ke2"), std::nullopt};
  EXPECT_EQ(Outils::PromptForFileName("ke2", "/ships/a.ke2", "Save DB as...", "VANDREL HULL DB (*.ke2)|*.ke2|", -1), "/ships/copy.ke2");
  EXPECT_EQ(myBoxes.prompts[0].proposedPath, "/ships/a.ke2");
  EXPECT_EQ(Outils::PromptForFileName("ke2", "/ships/a.ke2", "Save DB as...", "", -1), "");
}

TEST_F(OutilsFiles, ExShellRunsInTheWorkingFolderAndComesBack)
{
  std::ofstream(myDir / "from.txt") << "data";
  // The relative names given to cp resolve only in the scratch folder; starting from the root
  // shows that ExShell goes there and returns.
  fs::current_path("/");
  Outils::ExShell("/bin/cp from.txt to.txt", 1, myDir.path().string());
  // Reading the copy straight away works only because ExShell has waited for cp to end.
  EXPECT_EQ(ScratchDir::read(myDir / "to.txt"), "data");
  EXPECT_EQ(fs::current_path(), fs::path("/"));
  EXPECT_FALSE(SuiteProgram::state().ChildRunning);
  EXPECT_FALSE(SuiteProgram::state().WaitPointer);
}

TEST_F(OutilsFiles, ExShellReportsAFailureInDebugModeAndStillClearsItsFlags)
{
  // A failure shows its box only in debug mode, so without this there would be no message to
  // check.
  SuiteProgram::state().DebugMode = true;
  Outils::ExShell("/no/such/program 1", 1, myDir.path().string());
  ASSERT_EQ(myBoxes.messages.size(), 1u);
  EXPECT_NE(myBoxes.messages[0].text.find("in ExShell (/no/such/program 1)"), std::string::npos);
  EXPECT_FALSE(SuiteProgram::state().ChildRunning);
  EXPECT_FALSE(SuiteProgram::state().WaitPointer);
  EXPECT_EQ(fs::current_path(), myPrevious);
}
} // namespace

TEST(OutilsAbsolutePath, AbsoluteAndNormalOrAsGiven)
{
  const std::string here = fs::current_path().string();
  EXPECT_EQ(Outils::AbsolutePath(""), "");
  // "ships/.." cancels out, which leaves the file directly in the working folder.
  EXPECT_EQ(Outils::AbsolutePath("ships/../ship.ke2"), (fs::path(here) / "ship.ke2").string());
  EXPECT_EQ(Outils::AbsolutePath("/tmp/./a/../ship.ke2"), "/tmp/ship.ke2");
}
