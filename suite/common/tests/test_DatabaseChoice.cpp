// The database and item a program starts on.

#include "DatabaseChoice.h"
#include "SuiteDbTest.h"
#include "SuiteTestSupport.h"

#include <fstream>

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
