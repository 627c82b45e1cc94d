// The database as a whole: its validity test, its head, and its items
// counted, found, listed, removed, saved in place and copied.

#include "BsdRecord.h"
#include "DatabaseError.h"
#include "SmallSection.h"
#include "SuiteDbTest.h"
#include "TextDbReader.h"

#include <sys/stat.h>

namespace {
// A short item: its header, MAIN with a name and a position, and a comment
// at its end.
std::vector<std::string> shortItem(int n, const std::string& kind, const std::string& name, const std::string& position)
{
  // The parts follow the order an item has in a file: the lines of itemHeader, with the number
  // line at index 2, then the MAIN block. The position is taken as raw text, so a caller can put
  // odd blanks, tabs or a second value on that line.
  std::vector<std::string> lines = itemHeader(n, kind);
  lines.insert(lines.end(), {"*", MAIN, "* Name", name, position, "* the end of " + name});
  return lines;
}

// The items are numbered 1 to 5 in file order. The BHA and DARIRIV items stand between sections,
// so a test that removes or lists items meets a change of kind on the way. The first position line
// holds two values and a tab, to show whether a line is kept or read as it stands.
std::string fiveItems()
{
  return database({shortItem(1, "SECTION", "First", " 10 \t 20 "), shortItem(2, "BHA", "Second", " 20.5 "),
                   shortItem(3, "SECTION", "Third", " 30 "), shortItem(4, "DARIRIV", "Fourth", " 40 "),
                   shortItem(5, "SECTION", "Fifth", " 50 ")});
}

void makeReadOnly(const std::string& path)
{
  ::chmod(path.c_str(), 0444);
}
} // namespace

class DatabaseItems : public SuiteDbTest
{
protected:
  // Gives the full path as a string, so the call can stand directly as the argument of an FIke2
  // function.
  std::string file(const std::string& name, const std::string& contents)
  {
    const std::filesystem::path path = scratch / name;
    writeFile(path, contents);
    return path.string();
  }
};

TEST_F(DatabaseItems, TheValidityTestLooksAtTheFirstDataLine)
{
  const std::string marker = "------------------ KESPWIN ------------------";
  EXPECT_TRUE(FIke2::IsDatabaseFile(file("a.ke2", marker + "\r\n")));
  EXPECT_TRUE(FIke2::IsDatabaseFile(file("b.ke2", "------------------ kespwin ------------------\n")));
  // Blanks around the marker do not count, nor does its case in the line above.
  EXPECT_TRUE(FIke2::IsDatabaseFile(file("c.ke2", "   " + marker + "  \r\n")));
  EXPECT_TRUE(FIke2::IsDatabaseFile(file("d.ke2", "* a comment\r\n*\r\n" + marker + "\r\n")));
  // An empty line is not skipped as a comment line is: it is itself the first data line, and it is
  // not the marker.
  EXPECT_FALSE(FIke2::IsDatabaseFile(file("e.ke2", "\r\n" + marker + "\r\n")));
  EXPECT_FALSE(FIke2::IsDatabaseFile(file("f.ke2", "")));
  EXPECT_FALSE(FIke2::IsDatabaseFile((scratch / "missing.ke2").string()));
}

TEST_F(DatabaseItems, KindWordsAreComparedExactly)
{
  EXPECT_EQ(FIke2::GetItemKind("BHA"), ItemBha);
  EXPECT_EQ(FIke2::GetItemKind("DARIRIV"), ItemDaririv);
  EXPECT_EQ(FIke2::GetItemKind("SECTION"), ItemSection);
  // A word that matches no kind exactly gives ItemSection, not an error, so "Bha" is taken for a
  // section.
  EXPECT_EQ(FIke2::GetItemKind("Bha"), ItemSection);
  EXPECT_EQ(FIke2::GetItemKind("daririv"), ItemSection);
}

TEST_F(DatabaseItems, ItemsAreFoundByTheValueOfTheirNumberLine)
{
  std::vector<std::string> third = shortItem(3, "BHA", "Third", " 1 ");
  // The number line is changed while it is still at index 2; the comment inserted next moves it to
  // index 3. The search therefore cannot rely on the exact text " 3 " or on a fixed distance from
  // the item's first line.
  third[2] = "3"; // written by another writer, without blanks
  third.insert(third.begin() + 1, "* Data version :  .443 ");
  const std::string path =
      file("items.ke2", database({shortItem(1, "SECTION", "First", " 1 "), shortItem(2, "SECTION", "Second", " 2 "), third}));
  TextDbReader in;
  ASSERT_TRUE(in.open(path));
  // The kind goes in as a condition and comes out as a result: "SECTION" rejects item 3, which is
  // a BHA, while an empty word accepts the item and is filled with its kind.
  std::string kind = "SECTION";
  EXPECT_FALSE(FIke2::FindItem(in, 3, kind)) << "item 3 is no section";
  // The second search starts again from the top, because the failed one may have read past the
  // item.
  in.seek(0);
  kind.clear();
  ASSERT_TRUE(FIke2::FindItem(in, 3, kind));
  EXPECT_EQ(kind, "BHA");
  // After a hit the reader stands before the item's first line, so the caller reads the whole item
  // from there. That line says SECTION even for a BHA; the kind has a line of its own.
  const std::string* header = in.readDataLine();
  ASSERT_NE(header, nullptr);
  EXPECT_EQ(*header, "------------------ SECTION ------------------");
  EXPECT_EQ(FIke2::CountItems(path), 3);
  EXPECT_EQ(FIke2::CountItems((scratch / "missing.ke2").string()), 0);
}

TEST_F(DatabaseItems, ListingGivesNamesKindsAndPositions)
{
  DatabaseItemList items;
  ASSERT_EQ(FIke2::ListItemsWithPosition(file("five.ke2", fiveItems()), items), 5);
  // Entry 0 is a filler in all three lists, so an item's number is its index: five items give six
  // entries.
  EXPECT_EQ(items.Names, (std::vector<std::string>{"", "First", "Second", "Third", "Fourth", "Fifth"}));
  EXPECT_EQ(items.Kinds, (std::vector<std::int32_t>{0, ItemSection, ItemBha, ItemSection, ItemDaririv, ItemSection}));
  // Of " 10 \t 20 " the first value counts. The DARIRIV item gets -1 although its position line
  // says 40.
  EXPECT_EQ(items.Positions, (std::vector<float>{0.0f, 10.0f, 20.5f, 30.0f, -1.0f, 50.0f}));
  // The list still holds the five items from above, so this call also shows that old entries give
  // way to the new ones.
  ASSERT_EQ(FIke2::ListItemsWithPosition(examplePath(), items), 4);
  EXPECT_EQ(items.Names[1], "Midship section fr. 129, hold No.5");
  EXPECT_EQ(items.Positions[2], 108.5f);
  EXPECT_EQ(items.Names[3], "Torsion model, holds No.4 and No.5");
  EXPECT_EQ(items.Kinds[3], ItemDaririv);
  EXPECT_EQ(items.Names[4], "Bulkhead from Frame 129, hold No.5");
  EXPECT_EQ(items.Kinds[4], ItemBha);
  EXPECT_EQ(items.Positions[4], 108.5f);
  EXPECT_EQ(FIke2::GetItemPosition(examplePath(), 2), 108.5f);
  // The example has four items; a number beyond the last gives -1, the same value as for an item
  // without a position.
  EXPECT_EQ(FIke2::GetItemPosition(examplePath(), 5), -1.0f);
}

TEST_F(DatabaseItems, AnItemCutOffBeforeItsMainBlockIsListedWithoutName)
{
  DatabaseItemList items;
  // The middle item has no MAIN block: it keeps no name, and the item after
  // it is still counted with its own.
  const std::string path = file("cut.ke2", database({shortItem(1, "SECTION", "First", " 1 "), itemHeader(2),
                                                     shortItem(3, "SECTION", "Third", " 3 "), itemHeader(4, "BHA")}));
  ASSERT_EQ(FIke2::ListItems(path, items), 4);
  EXPECT_EQ(items.Names, (std::vector<std::string>{"", "First", "", "Third", ""}));
  // The kind comes from the header, so it is known even where the file ends before any MAIN block.
  EXPECT_EQ(items.Kinds[4], ItemBha);
}

TEST_F(DatabaseItems, RemovingAnItemRenumbersTheItemsAfterIt)
{
  const std::string path = file("five.ke2", fiveItems());
  const std::string before = readFile(path);
  FIke2::RemoveItem(path, 2, true);
  EXPECT_EQ(readFile(scratch / "five.bak"), before);
  const std::string after = readFile(path);
  // Items 3, 4 and 5 become 2, 3 and 4. Only their number lines differ; the rest must match byte
  // for byte, including the tab in the first item's position line.
  EXPECT_EQ(after, database({shortItem(1, "SECTION", "First", " 10 \t 20 "), shortItem(2, "SECTION", "Third", " 30 "),
                             shortItem(3, "DARIRIV", "Fourth", " 40 "), shortItem(4, "SECTION", "Fifth", " 50 ")}));
}

TEST_F(DatabaseItems, TheBackupSitsBesideTheDatabase)
{
  // The folder has a dot and the file has none. Cutting the whole path at its last dot would turn
  // my.dir/vessel into my.bak, so a file of that name is laid out to show whether it gets
  // overwritten.
  const std::filesystem::path folder = scratch / "my.dir";
  std::filesystem::create_directory(folder);
  writeFile(folder / "vessel", "data\r\n");
  writeFile(scratch / "my.bak", "someone else's file\r\n");
  FIke2::BackupFile((folder / "vessel").string(), ".bak");
  EXPECT_EQ(readFile(folder / "vessel.bak"), "data\r\n");
  EXPECT_EQ(readFile(scratch / "my.bak"), "someone else's file\r\n") << "a dot in a folder name is no extension";
  const std::string path = exampleCopy();
  FIke2::BackupFile(path, ".old");
  EXPECT_EQ(readFile(scratch / "vessel.old"), readFile(path));
}

TEST_F(DatabaseItems, ANewDatabaseHoldsItsHeadOnly)
{
  const std::string path = (scratch / "new.ke2").string();
  BsdRecord bsd;
  bsd.Ident[1] = "Vandrel Trader";
  FIke2::CreateDatabase(path, bsd);
  const std::vector<std::string> lines = linesOf(readFile(path));
  ASSERT_GE(lines.size(), 9u);
  EXPECT_EQ(lines[0], "------------------ KESPWIN ------------------");
  EXPECT_EQ(lines[1], "*");
  EXPECT_EQ(lines[2], "* Old Windows text data base");
  // Only the start of this line is compared, as for the user line below; what follows is left
  // open.
  EXPECT_EQ(lines[3].rfind("* Software version : ", 0), 0u);
  EXPECT_EQ(lines[4], "* Data version :  2.002 ");
  EXPECT_EQ(lines[5].rfind("* User : Unknown, Unknown, ", 0), 0u);
  // Eight lines of head, then 73 for the BSD block, which starts at index 8. The exact count also
  // makes the indexes up to 11 below valid.
  ASSERT_EQ(lines.size(), 8u + 73u);
  EXPECT_EQ(lines[8], "------------------ BSD ------------------");
  EXPECT_EQ(lines[10], "5");
  EXPECT_EQ(lines[11], "Vandrel Trader                ");
  EXPECT_TRUE(FIke2::IsDatabaseFile(path));
  EXPECT_EQ(FIke2::CountItems(path), 0);
  EXPECT_NE(readFile(path).find("\r\n"), std::string::npos);
}

TEST_F(DatabaseItems, TheVersionLinesNameTheUserOfTheSettings)
{
  // The blanks around the equals sign and at the end of the line are not part of the value.
  writeFile(scratch / "VandrelHull.ini", "[Print Data]\r\nUser=B. Surveyor\r\nOrganisation = Vandrel Hull \r\n");
  std::string user, organisation, login;
  FIke2::GetUserInfo("VandrelHull.ini", user, organisation, login);
  EXPECT_EQ(user, "B. Surveyor");
  EXPECT_EQ(organisation, "Vandrel Hull");
  writeFile(scratch / "win.ini", "[MS User Info]\r\nDefName=C. Owner\r\n");
  // There is no Other.ini here, so the user comes from DefName in win.ini. Nothing gives an
  // organisation, and "Unknown" must replace the value left in the variable by the first call.
  FIke2::GetUserInfo("Other.ini", user, organisation, login);
  EXPECT_EQ(user, "C. Owner");
  EXPECT_EQ(organisation, "Unknown");
}

TEST_F(DatabaseItems, ANewDatabaseIsNotWrittenOverAReadOnlyFile)
{
  const std::string path = file("locked.ke2", "locked\r\n");
  makeReadOnly(path);
  BsdRecord bsd;
  FIke2::CreateDatabase(path, bsd);
  EXPECT_EQ(readFile(path), "locked\r\n");
  ASSERT_EQ(warnings().size(), 1u);
  EXPECT_EQ(warnings()[0], "File " + path + " is read only !");
}

TEST_F(DatabaseItems, SavingOneItemKeepsTheOthersLineForLine)
{
  // Item 3 is a whole section, as its program saved it, between the
  // others.
  const std::string path = file("five.ke2", database({shortItem(1, "SECTION", "First", " 10 \t 20 "), shortItem(2, "BHA", "Second", " 20.5 ")}));
  SectionRecord section = smallSection();
  section.Main.Name = "Third";
  // The file holds two items, so saving as number 3 adds the section at the end; the raw items 4
  // and 5 are then put after it.
  ASSERT_EQ(FIke2::SaveSection(path, section, 3, false), path);
  writeFile(path, readFile(path) + crlf(shortItem(4, "DARIRIV", "Fourth", " 40 ")) + crlf(shortItem(5, "SECTION", "Fifth", " 50 ")));
  // Read by its program, changed and saved again.
  {
    bool quiet = true;
    FIke2::ReadSection(path, 3, section, true, quiet);
  }
  section.Main.Name = "Third changed";
  ASSERT_EQ(FIke2::SaveSection(path, section, 3, false), path);
  const std::vector<std::string> lines = linesOf(readFile(path));
  std::vector<std::string> expected =
      linesOf(database({shortItem(1, "SECTION", "First", " 10 \t 20 "), shortItem(2, "BHA", "Second", " 20.5 ")}));
  // The head and items 1 and 2 are compared from the front and items 4 and 5 from the back, so
  // item 3 may take any number of lines between them.
  EXPECT_TRUE(std::equal(expected.begin(), expected.end(), lines.begin()));
  const std::vector<std::string> tail =
      linesOf(crlf(shortItem(4, "DARIRIV", "Fourth", " 40 ")) + crlf(shortItem(5, "SECTION", "Fifth", " 50 ")));
  EXPECT_TRUE(std::equal(tail.begin(), tail.end(), lines.end() - static_cast<long>(tail.size())));
  // Whole lines are counted, so "Third changed" is not a match.
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "Third"), 0) << "nothing of the former item 3 is left";
  SectionRecord read;
  bool quiet = true;
  FIke2::ReadSection(path, 3, read, true, quiet);
  EXPECT_EQ(read, section);
  // A new item beyond the last is appended.
  section.ReadAs = {};
  section.Main.ID.clear();
  FIke2::SaveSection(path, section, 6, false);
  EXPECT_EQ(FIke2::CountItems(path), 6);
}

TEST_F(DatabaseItems, ACopyDiffersOnlyInNameAndId)
{
  const std::string path = (scratch / "one.ke2").string();
  BsdRecord bsd;
  FIke2::CreateDatabase(path, bsd);
  SectionRecord section = smallSection();
  FIke2::SaveSection(path, section, 1, false);
  const std::string before = readFile(path);
  ASSERT_EQ(FIke2::CopyItem(path, 1, ItemSection, "  Copy of Test section  ", false), path);
  EXPECT_EQ(readFile(scratch / "one.bak"), before) << "a copied section always has its backup";
  SectionRecord copy;
  bool quiet = true;
  FIke2::ReadSection(path, 2, copy, true, quiet);
  EXPECT_EQ(copy.Main.Name, "Copy of Test section");
  EXPECT_NE(copy.Main.ID, section.Main.ID);
  // With the two fields that must differ set back, one comparison of the records covers all the
  // others.
  copy.Main.Name = section.Main.Name;
  copy.Main.ID = section.Main.ID;
  EXPECT_EQ(copy, section);
}

TEST_F(DatabaseItems, ATorsionModelIsCopiedLineByLine)
{
  // The example's torsion model, item 3, lies between the second section
  // and the arrangement: its copy is its lines as they stand, numbered 5.
  const std::string path = exampleCopy();
  const std::string example = readFile(path);
  const std::string header = "------------------ SECTION ------------------\r\n";
  const std::size_t model = example.find(header + "*\r\n 3 \r\nDARIRIV\r\n");
  const std::size_t arrangement = example.find(header, model + header.size());
  // Both positions are checked before substr, which throws for a start of npos.
  ASSERT_NE(model, std::string::npos);
  ASSERT_NE(arrangement, std::string::npos);
  std::string copy = example.substr(model, arrangement - model);
  // The seven characters replaced are the number line with the line ends around it. The first
  // match is the right one, as the number stands ahead of the item's data.
  copy.replace(copy.find("\r\n 3 \r\n"), 7, "\r\n 5 \r\n");
  ASSERT_EQ(FIke2::CopyItem(path, 3, ItemDaririv, "ignored", false), path);
  // The example has four items, so the copy is number 5 and goes at the very end. The name passed
  // is not written, and here no backup is made, unlike for a copied section.
  EXPECT_EQ(readFile(path), example + copy);
  EXPECT_FALSE(std::filesystem::exists(scratch / "vessel.bak"));
}

TEST_F(DatabaseItems, AReadOnlyDatabaseIsSavedWhereTheUserChooses)
{
  const std::string path = exampleCopy();
  makeReadOnly(path);
  const std::string before = readFile(path);
  SectionRecord section;
  bool quiet = true;
  FIke2::ReadSection(path, 2, section, true, quiet);
  section.Main.Name = "Changed";

  // No answer has been set yet, so the prompt counts as cancelled: the save gives an empty path
  // and the file stays as it was.
  EXPECT_EQ(FIke2::SaveSection(path, section, 2, true), "") << "the prompt was cancelled";
  const std::string chosen = (scratch / "writable.ke2").string();
  answerSaveAs(chosen);
  // The path returned is the file really written, not the one passed in, so a caller has to go on
  // with the result.
  EXPECT_EQ(FIke2::SaveSection(path, section, 2, true), chosen);
  EXPECT_EQ(readFile(path), before);
  ASSERT_EQ(prompts.prompts.size(), 2u);
  EXPECT_EQ(prompts.prompts[1].title, "Save DB as...");
  EXPECT_EQ(prompts.prompts[1].proposedPath, path);
  EXPECT_EQ(prompts.prompts[1].defaultExtension, "ke2");
  EXPECT_EQ(prompts.prompts[1].flags, WinPrompts::PromptToSave) << "a file to write, not a folder";
  // One warning for each attempt, the cancelled one included.
  EXPECT_EQ(warnings(), (std::vector<std::string>{"File " + path + " is read only !", "File " + path + " is read only !"}));
  SectionRecord saved;
  FIke2::ReadSection(chosen, 2, saved, true, quiet);
  EXPECT_EQ(saved.Main.Name, "Changed");
  SectionRecord first;
  FIke2::ReadSection(chosen, 1, first, true, quiet);
  EXPECT_EQ(first.Main.Name, "Midship section fr. 129, hold No.5") << "the rest of the database came along";
}
