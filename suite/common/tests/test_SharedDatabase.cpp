// A database shared by programs: a save replaces the item its record was
// read as, wherever other programs have moved it, or refuses; a new item
// never lands on another program's; two programs saving at once both keep
// their saves; a database reached through links is written in place.

#include "BhaRecord.h"
#include "DaririvRecord.h"
#include "DatabaseError.h"
#include "ItemLocator.h"
#include "SectionRecord.h"
#include "SuiteDbTest.h"

#include <algorithm>
#include <functional>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {
// The bytes of each item of a file, in file order.
std::vector<std::string> itemBytes(const std::string& text)
{
  std::vector<std::size_t> starts;
  const std::vector<std::string> lines = DbItemLocator::splitLines(text, &starts);
  const DbItemLocator located(lines);
  std::vector<std::string> items;
  for (const DbItemPlace& item : located.items()) {
    const std::size_t from = starts[item.header];
    const std::size_t to = item.end < starts.size() ? starts[item.end] : text.size();
    items.push_back(text.substr(from, to - from));
  }
  return items;
}

// One kind of item of the example, read, renamed and saved as a program
// does it.
struct KindCase
{
  const char* what;
  int item; // its number in the example
  std::function<void(const std::string& path, int n)> read;
  std::function<std::string(const std::string& path, int n)> save; // renames, then saves at n
  std::function<int()> number;                                      // the number its record knows
};

class SharedDatabase : public SuiteDbTest
{
protected:
  SectionRecord mySection;
  BhaRecord myBha;
  DaririvModel myModel;

  std::vector<KindCase> kinds()
  {
    return {
        {"a section", 2,
         [this](const std::string& p, int n) {
           bool quiet = true;
           FIke2::ReadSection(p, n, mySection, true, quiet);
         },
         [this](const std::string& p, int n) {
           mySection.Main.Name = "Renamed by its program";
           return FIke2::SaveSection(p, mySection, n, false);
         },
         [this] { return mySection.ReadAs.Number; }},
        {"a torsion model", 3, [this](const std::string& p, int n) { FIke2::ReadDaririv(p, n, myModel); },
         [this](const std::string& p, int n) {
           myModel.Name = "Renamed by its program";
           return FIke2::SaveDaririv(p, myModel, n, false, true);
         },
         [this] { return myModel.ReadAs.Number; }},
        {"a bulkhead arrangement", 4, [this](const std::string& p, int n) { FIke2::ReadBha(p, n, myBha); },
         [this](const std::string& p, int n) {
           myBha.Name = "Renamed by its program";
           return FIke2::SaveBha(p, myBha, n, false);
         },
         [this] { return myBha.ReadAs.Number; }},
    };
  }

  std::vector<std::string> names(const std::string& path)
  {
    DatabaseItemList items;
    FIke2::ListItems(path, items);
    return {items.Names.begin() + 1, items.Names.end()};
  }
};

TEST_F(SharedDatabase, AnItemMovedByARemovalBeforeItIsSavedByItsId)
{
  for (KindCase& c : kinds()) {
    SCOPED_TRACE(c.what);
    const std::string path = exampleCopy();
    c.read(path, c.item);
    // Another program removes item 1 meanwhile: the item is now one lower.
    FIke2::RemoveItem(path, 1, false);
    const std::vector<std::string> before = itemBytes(readFile(path));
    ASSERT_EQ(c.save(path, c.item), path);
    const std::vector<std::string> after = itemBytes(readFile(path));
    ASSERT_EQ(after.size(), before.size());
    for (std::size_t k = 0; k < after.size(); ++k) {
      if (static_cast<int>(k) + 2 == c.item)
        EXPECT_NE(after[k], before[k]) << "the item read was saved";
      else
        EXPECT_EQ(after[k], before[k]) << "item " << k + 1 << " is another program's and stays byte for byte";
    }
    EXPECT_EQ(names(path)[static_cast<std::size_t>(c.item - 2)], "Renamed by its program");
    EXPECT_EQ(c.number(), c.item - 1) << "the record knows its new number";
    fs::remove(path);
  }
}

TEST_F(SharedDatabase, AnItemRemovedMeanwhileIsRefusedAndNothingIsWritten)
{
  for (KindCase& c : kinds()) {
    SCOPED_TRACE(c.what);
    const std::string path = exampleCopy();
    c.read(path, c.item);
    // Another program removes the item itself: the number now names the
    // next item, or none.
    FIke2::RemoveItem(path, c.item, false);
    const std::string before = readFile(path);
    try {
      c.save(path, c.item);
      ADD_FAILURE() << "saved although its item is gone";
    } catch (const DatabaseError& refusal) {
      const std::string text = refusal.what();
      EXPECT_NE(text.find("no longer holds"), std::string::npos) << text;
      EXPECT_NE(text.find("read as item " + std::to_string(c.item)), std::string::npos) << text;
      EXPECT_NE(text.find("nothing was saved"), std::string::npos) << text;
    }
    EXPECT_EQ(readFile(path), before);
    fs::remove(path);
  }
}

TEST_F(SharedDatabase, AnItemReadWithoutAnIdIsKnownByItsKindAndName)
{
  // The example's arrangement written without its ID line, as an older
  // program left it.
  const std::string idLine = "{7FEA7189-0303-505B-ECF0-CC58C24A2A47}\r\n";
  std::string text = readFile(examplePath());
  const std::size_t at = text.find(idLine);
  ASSERT_NE(at, std::string::npos);
  text.erase(at, idLine.size());
  for (const bool renamedMeanwhile : {false, true}) {
    SCOPED_TRACE(renamedMeanwhile ? "renamed by another program" : "moved by another program");
    const std::string path = (scratch / "old.ke2").string();
    writeFile(path, text);
    BhaRecord bha;
    ASSERT_GT(FIke2::ReadBha(path, 4, bha), 0.0f);
    EXPECT_TRUE(bha.ReadAs.ID.empty());
    FIke2::RemoveItem(path, 1, false);
    if (renamedMeanwhile) {
      BhaRecord other;
      FIke2::ReadBha(path, 3, other);
      other.Name = "Another arrangement";
      ASSERT_EQ(FIke2::SaveBha(path, other, 3, false), path);
    }
    const std::string before = readFile(path);
    bha.Name = "Saved by its program";
    if (renamedMeanwhile) {
      // No arrangement without an ID of the name read is left.
      EXPECT_THROW(FIke2::SaveBha(path, bha, 4, false), DatabaseError);
      EXPECT_EQ(readFile(path), before);
      continue;
    }
    ASSERT_EQ(FIke2::SaveBha(path, bha, 4, false), path);
    const std::vector<std::string> was = itemBytes(before), now = itemBytes(readFile(path));
    ASSERT_EQ(now.size(), 3u);
    EXPECT_EQ(now[0], was[0]);
    EXPECT_EQ(now[1], was[1]);
    EXPECT_EQ(names(path)[2], "Saved by its program");
    EXPECT_EQ(bha.ReadAs.Number, 3);
    EXPECT_FALSE(bha.ReadAs.ID.empty()) << "it has an ID from its first save";
  }
}

TEST_F(SharedDatabase, AFailedFirstSaveLeavesNoNumberALaterSaveTrusts)
{
  const std::string path = exampleCopy();
  SectionRecord fresh;
  bool quiet = true;
  FIke2::ReadSection(path, 1, fresh, true, quiet);
  fresh.ReadAs = {};
  fresh.Main.ID.clear();
  fresh.Main.Name = "New section of one program";
  const int count = FIke2::CountItems(path);
  // Its first save fails: the database is read-only and the prompt is
  // cancelled.
  ::chmod(path.c_str(), 0444);
  EXPECT_EQ(FIke2::SaveSection(path, fresh, count + 1, false), "");
  ::chmod(path.c_str(), 0644);
  // Another program appends an item meanwhile, at the same number.
  SectionRecord other = fresh;
  other.Main.Name = "Appended by another program";
  other.Main.ID.clear();
  ASSERT_EQ(FIke2::SaveSection(path, other, count + 1, false), path);
  const std::vector<std::string> before = itemBytes(readFile(path));
  // The first program saves again with the number it had: a new item after
  // the other one, which stays as it was.
  ASSERT_EQ(FIke2::SaveSection(path, fresh, count + 1, false), path);
  const std::vector<std::string> after = itemBytes(readFile(path));
  ASSERT_EQ(after.size(), before.size() + 1);
  for (std::size_t k = 0; k < before.size(); ++k)
    EXPECT_EQ(after[k], before[k]) << "item " << k + 1;
  EXPECT_EQ(names(path).back(), "New section of one program");
  EXPECT_EQ(fresh.ReadAs.Number, count + 2);
  // Its next save replaces its own item, wherever that is.
  fresh.Main.Name = "Saved again";
  ASSERT_EQ(FIke2::SaveSection(path, fresh, count + 1, false), path);
  EXPECT_EQ(names(path)[static_cast<std::size_t>(count)], "Appended by another program");
  EXPECT_EQ(names(path).back(), "Saved again");
}

// A child process that saves its item `rounds` times, each time checking
// that the previous save is still in the file; it ends with the number of
// saves lost (a refusal, which says so, loses nothing).
int saveRepeatedly(const std::string& path, int item, bool arrangement, int rounds, int startFd)
{
  char go = 0;
  if (::read(startFd, &go, 1) != 1)
    return 100;
  int lost = 0;
  std::string expected;
  for (int round = 1; round <= rounds; ++round) {
    try {
      std::string name;
      if (arrangement) {
        BhaRecord bha;
        FIke2::ReadBha(path, item, bha);
        if (!expected.empty() && bha.Name != expected)
          ++lost;
        bha.Name = "Arrangement round " + std::to_string(round);
        if (FIke2::SaveBha(path, bha, item, false) == path)
          expected = bha.Name;
      } else {
        SectionRecord section;
        bool quiet = true;
        FIke2::ReadSection(path, item, section, true, quiet);
        if (!expected.empty() && section.Main.Name != expected)
          ++lost;
        section.Main.Name = "Section round " + std::to_string(round);
        if (FIke2::SaveSection(path, section, item, false) == path)
          expected = section.Main.Name;
      }
    } catch (const DatabaseError&) {
      // Refused with its reason: the engineer knows, and saves again.
    }
  }
  return lost;
}

TEST_F(SharedDatabase, TwoProgramsSavingAtOnceLoseNoSave)
{
  const struct
  {
    const char* what;
    int first;
    bool firstIsArrangement;
    int second;
    bool secondIsArrangement;
  } pairs[] = {{"sections 1 and 2", 1, false, 2, false}, {"section 1 and arrangement 4", 1, false, 4, true}};
  for (const auto& pair : pairs) {
    SCOPED_TRACE(pair.what);
    const std::string path = exampleCopy();
    int start[2];
    ASSERT_EQ(::pipe(start), 0);
    std::vector<pid_t> children;
    for (const auto& [item, arrangement] : {std::pair{pair.first, pair.firstIsArrangement}, std::pair{pair.second, pair.secondIsArrangement}}) {
      const pid_t child = ::fork();
      ASSERT_GE(child, 0);
      if (child == 0) {
        ::close(start[1]);
        ::_exit(saveRepeatedly(path, item, arrangement, 50, start[0]));
      }
      children.push_back(child);
    }
    ::close(start[0]);
    // Both start at the same moment.
    ASSERT_EQ(::write(start[1], "gg", 2), 2);
    ::close(start[1]);
    for (const pid_t child : children) {
      int status = 0;
      ASSERT_EQ(::waitpid(child, &status, 0), child);
      ASSERT_TRUE(WIFEXITED(status));
      EXPECT_EQ(WEXITSTATUS(status), 0) << "saves lost";
    }
    const std::vector<std::string> listed = names(path);
    ASSERT_EQ(listed.size(), 4u);
    EXPECT_EQ(listed[static_cast<std::size_t>(pair.first - 1)].rfind("Section round ", 0), 0u);
    EXPECT_EQ(listed[static_cast<std::size_t>(pair.second - 1)].rfind(pair.secondIsArrangement ? "Arrangement round " : "Section round ", 0), 0u);
    fs::remove(path);
  }
}

TEST_F(SharedDatabase, ADatabaseReachedThroughLinksIsWrittenInPlace)
{
  fs::create_directories(scratch / "store");
  fs::create_directories(scratch / "work");
  const std::string real = exampleCopy("store/real.ke2");
  ::chmod(real.c_str(), 0664);
  const std::string link = (scratch / "work" / "link.ke2").string();
  fs::create_symlink("../store/real.ke2", link);
  const std::string hard = (scratch / "store" / "second.ke2").string();
  fs::create_hard_link(real, hard);
  SectionRecord section;
  bool quiet = true;
  FIke2::ReadSection(link, 1, section, true, quiet);
  section.Main.Name = "Saved through the link";
  ASSERT_EQ(FIke2::SaveSection(link, section, 1, true), link);
  EXPECT_TRUE(fs::is_symlink(link)) << "the link is kept";
  EXPECT_EQ(names(real)[0], "Saved through the link");
  EXPECT_EQ(readFile(hard), readFile(real)) << "the hard link is not split";
  struct stat status;
  ASSERT_EQ(::stat(real.c_str(), &status), 0);
  EXPECT_EQ(status.st_mode & 07777, 0664u);
  EXPECT_EQ(status.st_nlink, 2u);
  // The temporary file went beside the real file: the link's folder holds
  // the link and the backup named after it, where the engineer looks.
  std::vector<std::string> work;
  for (const auto& entry : fs::directory_iterator(scratch / "work"))
    work.push_back(entry.path().filename().string());
  std::sort(work.begin(), work.end());
  EXPECT_EQ(work, (std::vector<std::string>{"link.bak", "link.ke2"}));
}

TEST_F(SharedDatabase, AReadOnlyDatabaseOffersAFilePromptForEveryWrite)
{
  const std::string path = exampleCopy();
  ::chmod(path.c_str(), 0444);
  SectionRecord section;
  bool quiet = true;
  FIke2::ReadSection(path, 2, section, true, quiet);
  BhaRecord bha;
  FIke2::ReadBha(path, 4, bha);
  DaririvModel model;
  FIke2::ReadDaririv(path, 3, model);
  const std::vector<std::pair<const char*, std::function<void()>>> writes = {
      {"save of a section", [&] { FIke2::SaveSection(path, section, 2, false); }},
      {"save of an arrangement", [&] { FIke2::SaveBha(path, bha, 4, false); }},
      {"save of a torsion model", [&] { FIke2::SaveDaririv(path, model, 3, false, true); }},
      {"copy of an item", [&] { FIke2::CopyItem(path, 2, ItemSection, "Copy", false); }},
  };
  for (const auto& [what, write] : writes) {
    SCOPED_TRACE(what);
    prompts.prompts.clear();
    write(); // the prompt is cancelled
    ASSERT_EQ(prompts.prompts.size(), 1u);
    EXPECT_EQ(prompts.prompts[0].title, "Save DB as...");
    EXPECT_EQ(prompts.prompts[0].flags, WinPrompts::PromptToSave) << "a file to write beside the database, never a folder";
    EXPECT_EQ(fs::path(prompts.prompts[0].proposedPath).parent_path(), fs::path(path).parent_path());
  }
}
} // namespace
