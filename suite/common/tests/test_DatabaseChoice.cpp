// The database and item a program starts on.

#include "DatabaseChoice.h"
#include "SuiteDbTest.h"
#include "SuiteTestSupport.h"

#include <fstream>
#include <iterator>

namespace {
class DatabaseChoiceTest : public SuiteTest
{
protected:
  ScratchDir scratch;
};
} // namespace

TEST_F(DatabaseChoiceTest, TheItemArgumentNamesAnItemOrNone)
{
  const std::pair<const char*, int> cases[] = {{"3", 3}, {"3.9", 3}, {"12abc", 12},    {"", 0},     {"abc", 0},
                                               {"0", 0}, {"-2", 0},  {"32767", 32767}, {"40000", 0}};
  for (const auto& [text, item] : cases)
    EXPECT_EQ(DatabaseChoice::ItemArgument(text), item) << text;
}

TEST_F(DatabaseChoiceTest, OnlyADatabaseFileIsUsable)
{
  EXPECT_TRUE(DatabaseChoice::IsUsableDatabase(examplePath()));
  EXPECT_FALSE(DatabaseChoice::IsUsableDatabase(""));
  EXPECT_FALSE(DatabaseChoice::IsUsableDatabase((scratch / "missing.ke2").string()));
  const std::string notes = (scratch / "notes.ke2").string();
  std::ofstream(notes) << "Some notes\r\n";
  EXPECT_FALSE(DatabaseChoice::IsUsableDatabase(notes));
}

// The prompt is asked again for a file that is no database, and gives the
// database chosen then; a cancelled prompt gives nothing.
TEST_F(DatabaseChoiceTest, ThePromptAsksUntilADatabaseIsChosen)
{
  const std::string notes = (scratch / "notes.ke2").string();
  std::ofstream(notes) << "Some notes\r\n";
  myBoxes.files = {notes, examplePath()};
  EXPECT_EQ(DatabaseChoice::PromptForDatabase(""), examplePath());
  ASSERT_EQ(myBoxes.prompts.size(), 2u);
  EXPECT_EQ(myBoxes.prompts[0].title, "Select database");
  EXPECT_EQ(myBoxes.prompts[1].proposedPath, notes);
  myBoxes.files = {std::nullopt};
  EXPECT_EQ(DatabaseChoice::PromptForDatabase(notes), "");
}

// A file a program cannot work on is named with the line and the reason, in
// the box before the prompt: no database, a database header alone (no basic
// ship data), damaged item headers, a byte-order mark.
TEST_F(DatabaseChoiceTest, ARefusedFileIsNamedWithItsLineAndReason)
{
  std::ifstream in(examplePath(), std::ios::binary);
  const std::string example((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::string damaged = example;
  damaged.replace(damaged.find("\r\n 2 \r\nSECTION"), 5, "\r\n 7 ");
  const struct
  {
    const char* what;
    std::string text;
    std::size_t line;
    std::string reason;
  } cases[] = {
      {"a text file", "Some notes\r\n", 1, "this is no database: its first line is \"Some notes\""},
      {"the database header alone", "------------------ KESPWIN ------------------\r\n", 1, "holds no basic ship data"},
      {"damaged item headers", damaged, 500, "this item is numbered 7 but it is item 2"},
      {"a byte-order mark", "\xEF\xBB\xBF" + example, 1, "UTF-8 byte-order mark"},
  };
  for (const auto& c : cases) {
    const std::string path = (scratch / "refused.ke2").string();
    std::ofstream(path, std::ios::binary) << c.text;
    const std::optional<std::string> why = DatabaseChoice::Refusal(path);
    ASSERT_TRUE(why) << c.what;
    const std::string named = "File \"" + path + "\", line " + std::to_string(c.line) + ": ";
    EXPECT_EQ(why->rfind(named, 0), 0u) << c.what << ": " << *why;
    EXPECT_NE(why->find(c.reason), std::string::npos) << c.what << ": " << *why;
    myBoxes.messages.clear();
    myBoxes.files = {std::nullopt};
    EXPECT_EQ(DatabaseChoice::PromptForDatabase(path), "") << c.what;
    ASSERT_EQ(myBoxes.messages.size(), 1u) << c.what;
    EXPECT_EQ(myBoxes.messages[0].text, "Database file on command line or in kesp.ini invalid\n" + *why) << c.what;
  }
  // A file that is not there is no file to name.
  EXPECT_EQ(DatabaseChoice::Refusal((scratch / "missing.ke2").string()), std::string());
  EXPECT_EQ(DatabaseChoice::Refusal(examplePath()), std::nullopt);
}

// Every program takes its database argument alike: a relative path from the
// folder it is started in, a link kept as given, "." dropped, and ".." taken
// as the system takes it, also after a link to a folder elsewhere.
TEST_F(DatabaseChoiceTest, TheDatabaseArgumentIsTakenFromTheStartFolderThroughLinks)
{
  namespace fs = std::filesystem;
  const fs::path base = scratch.path();
  fs::create_directories(base / "work dir");
  fs::create_directories(base / "projects");
  fs::create_directory_symlink("../work dir", base / "projects" / "ship");
  fs::create_symlink("work dir/ship.ke2", base / "link.ke2");
  const fs::path kept = fs::current_path();
  fs::current_path(base);
  const std::pair<std::string, fs::path> cases[] = {
      {"work dir/ship.ke2", base / "work dir" / "ship.ke2"},
      {"./work dir/./ship.ke2", base / "work dir" / "ship.ke2"},
      {"link.ke2", base / "link.ke2"},
      {"projects/ship/ship.ke2", base / "projects" / "ship" / "ship.ke2"},
      // The link leads to "work dir" beside "projects": its ".." is the
      // scratch folder, not "projects".
      {"projects/ship/../work dir/ship.ke2", base / "work dir" / "ship.ke2"},
      {(base / "work dir" / "ship.ke2").string(), base / "work dir" / "ship.ke2"},
      {"", ""},
  };
  for (const auto& [argument, expected] : cases)
    EXPECT_EQ(DatabaseChoice::ArgumentPath(argument), expected.string()) << argument;
  fs::current_path(kept);
}
