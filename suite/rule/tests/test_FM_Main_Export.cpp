// The main window's exports of the section: the file prompt, the file
// written and the viewer started on it, a cancelled prompt and a file that
// cannot be written.

#include "KespRuleMainTest.h"
#include "Outils.h"

#include <QDir>

namespace {
// Drives the main window's two export commands through their menu actions and checks what reaches
// the prompt, the disk and the viewer. Each test opens the window on an item, queues the file
// prompt's answer in myBoxes and then triggers the action, so the answer must be queued first. The
// viewer hook is shared by all windows, so the fixture swaps in a recorder for each test and puts
// the former one back afterwards. Results are read from myBoxes, myStarted and the written bytes.
class RuleMainExport : public KespRuleMainTest
{
protected:
  void SetUp() override
  {
    KespRuleMainTest::SetUp();
    myKept = FM_Main::viewerStarter();
    // Returning true reports a successful start, so no real program runs. The lambda holds this
    // fixture's pointer and must not outlive the test.
    FM_Main::viewerStarter() = [this](const QString& program, const QStringList& arguments) {
      myStarted.emplace_back(program, arguments);
      return true;
    };
  }
  void TearDown() override
  {
    // Goes before the base teardown, so nothing later can call into a fixture that is gone.
    FM_Main::viewerStarter() = myKept;
    KespRuleMainTest::TearDown();
  }

  std::string readBack(const std::string& path)
  {
    // Binary mode keeps the \r\n pairs that the tests compare. A file that cannot be opened gives
    // an empty string, which fails the content checks.
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  }

  FM_Main::ProgramStarter myKept;
  std::vector<std::pair<QString, QStringList>> myStarted;
};
} // namespace

TEST_F(RuleMainExport, MaestraWritesTheFileAndOpensItInTheViewer)
{
  FM_Main& window = startOnItem(1);
  // Taken before the command runs, so that a folder change made by the prompt or the export shows
  // up.
  const std::string folderBefore = QDir::currentPath().toStdString();
  const std::string path = (myScratch.path() / "chosen.dat").string();
  myBoxes.files.push_back(path);
  action(window, "ME_PelkMae")->trigger();

  // An assertion that stops the test, because the next line indexes the first prompt.
  ASSERT_EQ(myBoxes.prompts.size(), 1u);
  const WinPrompts::FilePrompt& prompt = myBoxes.prompts[0];
  EXPECT_EQ(prompt.title, "Export for Pelk Maestra");
  EXPECT_EQ(prompt.filter, "Pelk MAESTRA Dat File (*.dat)|*.dat");
  EXPECT_EQ(prompt.defaultExtension, "dat");
  EXPECT_EQ(prompt.proposedPath, (work() / "bulk_carrier.dat").string()) << "offered beside the database";
  EXPECT_EQ(QDir::currentPath().toStdString(), folderBefore) << "the current folder stays";

  const std::string bytes = readBack(path);
  EXPECT_TRUE(bytes.starts_with("TITO\r\n/Ship name: ")) << bytes.substr(0, 40);
  EXPECT_TRUE(bytes.ends_with("DANN\r\nFINE\r\n"));
  EXPECT_NE(bytes.find("/From file: bulk_carrier.ke2/\r\n"), std::string::npos);
  ASSERT_EQ(myStarted.size(), 1u);
  EXPECT_EQ(myStarted[0].first, FM_Main::viewerProgram());
  EXPECT_EQ(myStarted[0].second, QStringList{QString::fromStdString(path)});
  EXPECT_TRUE(myBoxes.messages.empty());
}

TEST_F(RuleMainExport, CollapseWritesTheFileAndOpensItInTheViewer)
{
  FM_Main& window = startOnItem(1);
  const std::string path = (myScratch.path() / "chosencoll.dat").string();
  myBoxes.files.push_back(path);
  action(window, "ME_PelkColl")->trigger();

  ASSERT_EQ(myBoxes.prompts.size(), 1u);
  const WinPrompts::FilePrompt& prompt = myBoxes.prompts[0];
  EXPECT_EQ(prompt.title, "Export for Pelk Coll");
  EXPECT_EQ(prompt.filter, "Pelk Coll Dat File (*.dat)|*.dat");
  EXPECT_EQ(prompt.defaultExtension, "dat");
  // The proposal adds "coll" to the database's stem: bulk_carrier.ke2 gives bulk_carriercoll.dat,
  // so it differs from the Maestra proposal in the same folder.
  EXPECT_EQ(prompt.proposedPath, (work() / "bulk_carriercoll.dat").string()) << "offered beside the database";

  const std::string bytes = readBack(path);
  // The general block's heading has the bare file name, the geometrical block's the full path.
  EXPECT_TRUE(bytes.starts_with("file chosencoll.dat ==> general block\r\n")) << bytes.substr(0, 40);
  EXPECT_NE(bytes.find("file " + path + " ==> geometrical block\r\n"), std::string::npos);
  EXPECT_TRUE(bytes.ends_with("E,SY,GNU,PRMT,ERUPT\r\n"));
  ASSERT_EQ(myStarted.size(), 1u);
  EXPECT_EQ(myStarted[0].first, FM_Main::viewerProgram());
  EXPECT_EQ(myStarted[0].second, QStringList{QString::fromStdString(path)});
  EXPECT_TRUE(myBoxes.messages.empty());
}

TEST_F(RuleMainExport, CancelledPromptWritesNothing)
{
  FM_Main& window = startOnItem(1);
  // An empty optional is the cancelled answer; the prompt is still counted, which proves the
  // command got that far.
  myBoxes.files.push_back(std::nullopt);
  action(window, "ME_PelkMae")->trigger();
  EXPECT_EQ(myBoxes.prompts.size(), 1u);
  EXPECT_TRUE(myStarted.empty());
  EXPECT_TRUE(myBoxes.messages.empty());
}

TEST_F(RuleMainExport, UnwritableFileIsNamedAndNotOpened)
{
  FM_Main& window = startOnItem(1);
  const std::filesystem::path blocked = myScratch.path() / "blocked.dat";
  // A folder that is not empty occupies the chosen path, so a file can neither be opened there nor
  // replace it, whatever the user's rights.
  std::filesystem::create_directories(blocked / "inside");
  myBoxes.files.push_back(blocked.string());
  action(window, "ME_PelkMae")->trigger();
  ASSERT_EQ(myBoxes.messages.size(), 1u);
  EXPECT_NE(myBoxes.messages[0].text.find(blocked.string()), std::string::npos) << myBoxes.messages[0].text;
  EXPECT_TRUE(myStarted.empty()) << "nothing to view";
  EXPECT_TRUE(std::filesystem::is_directory(blocked / "inside"));
}

// The engineer answered the prompt's "replace?" with Yes, but the file is
// kept read-only: neither export replaces it, also when the program runs as
// the superuser, whom the replacing rename would let through.
TEST_F(RuleMainExport, AReadOnlyFileIsNamedAndKeptByBothExports)
{
  FM_Main& window = startOnItem(1);
  for (const char* command : {"ME_PelkMae", "ME_PelkColl"}) {
    SCOPED_TRACE(command);
    const std::filesystem::path kept = myScratch.path() / "kept.dat";
    // Each pass starts from a fresh file; on the first there is nothing to remove, which is no
    // error.
    std::filesystem::remove(kept);
    // The temporary stream closes at the end of this statement, so the bytes are on file before
    // write permission is withdrawn.
    std::ofstream(kept, std::ios::binary) << "kept\r\n";
    std::filesystem::permissions(kept, std::filesystem::perms::owner_read | std::filesystem::perms::group_read);
    // The counts below are per command, so the first pass's records must not carry over.
    myBoxes.messages.clear();
    myStarted.clear();
    myBoxes.files.push_back(kept.string());
    action(window, command)->trigger();
    // The prompt's one question (answered Yes), then the refusal.
    ASSERT_EQ(myBoxes.messages.size(), 2u);
    EXPECT_EQ(myBoxes.messages[0].title, "Overriding " + kept.string());
    EXPECT_NE(myBoxes.messages[1].text.find(kept.string()), std::string::npos) << myBoxes.messages[1].text;
    EXPECT_NE(myBoxes.messages[1].text.find("read-only"), std::string::npos) << myBoxes.messages[1].text;
    EXPECT_TRUE(myStarted.empty()) << "nothing to view";
    std::ifstream file(kept, std::ios::binary);
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>()), "kept\r\n");
    // Gives write permission back so that the next pass and the scratch folder's cleanup can
    // delete the file, also where a read-only file resists deletion.
    std::filesystem::permissions(kept, std::filesystem::perms::owner_all);
  }
}

