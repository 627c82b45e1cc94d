// Damage that used to read without a word: item headers that head no item,
// and lines of a bulkhead arrangement or a torsion model that their blocks do
// not hold. Every reader and every save refuses such a file with its line,
// the record in memory and the file as they were; counting and listing take
// the same items the readers find. A save of a whole file changes no byte
// outside the item it replaces.

#include "BhaRecord.h"
#include "DaririvRecord.h"
#include "DatabaseError.h"
#include "SectionRecord.h"
#include "SuiteDbTest.h"

#include <functional>

namespace {
const std::string Header = "------------------ SECTION ------------------";

// Lines of the example database (from 1) this file names.
constexpr std::size_t FirstHeaderLine = 82;    // item 1, a section
constexpr std::size_t SecondHeaderLine = 500;  // item 2, a section
constexpr std::size_t DaririvHeaderLine = 741; // item 3, the torsion model
constexpr std::size_t BhaHeaderLine = 845;     // item 4, the bulkhead arrangement
constexpr std::size_t HeaderLines[] = {FirstHeaderLine, SecondHeaderLine, DaririvHeaderLine, BhaHeaderLine};

// The text with `lines` put in before line `at` (from 1), or line `at`
// replaced by them.
std::string edited(const std::string& text, std::size_t at, const std::vector<std::string>& lines, bool replace = false)
{
  std::vector<std::string> all = linesOf(text);
  const auto where = all.begin() + static_cast<long>(at - 1);
  if (replace)
    all.erase(where);
  all.insert(all.begin() + static_cast<long>(at - 1), lines.begin(), lines.end());
  return crlf(all);
}

// Expects the operation to fail with a DatabaseError naming the file, the
// line and `what`, and the file to stay byte for byte as it was.
void expectRefused(const std::string& path, std::size_t line, const std::string& what, const std::function<void()>& operation)
{
  const std::string before = readFile(path);
  try {
    operation();
    ADD_FAILURE() << "not refused";
  } catch (const DatabaseError& e) {
    const std::string text = e.what();
    EXPECT_EQ(text.rfind("File \"" + path + "\", line " + std::to_string(line) + ": ", 0), 0u) << text;
    EXPECT_NE(text.find(what), std::string::npos) << text;
  }
  EXPECT_TRUE(readFile(path) == before) << "the file was changed";
}

std::vector<std::string> namesOf(const std::string& path)
{
  DatabaseItemList items;
  const int count = FIke2::ListItems(path, items);
  EXPECT_EQ(static_cast<std::size_t>(count) + 1, items.Names.size());
  return {items.Names.begin() + 1, items.Names.end()};
}
} // namespace

class DamagedItems : public SuiteDbTest
{
protected:
  void SetUp() override
  {
    SuiteDbTest::SetUp();
    bool quiet = true;
    ASSERT_GT(FIke2::ReadBha(examplePath(), 4, myArrangement), 0.0f);
    ASSERT_EQ(FIke2::ReadDaririv(examplePath(), 3, myModel), 0.0f);
    ASSERT_GT(FIke2::ReadSection(examplePath(), 1, mySection, true, quiet), 0.0f);
    myNames = namesOf(examplePath());
    ASSERT_EQ(myNames.size(), 4u);
  }

  BhaRecord myArrangement;
  DaririvModel myModel;
  SectionRecord mySection;
  std::vector<std::string> myNames;
};

TEST_F(DamagedItems, AHeaderThatHeadsNoItemIsRefusedByEveryReaderAndEverySave)
{
  const std::string noNumber = "where its item number belongs";
  const struct
  {
    const char* what;
    std::size_t at;                  // the line the lines go in before
    std::vector<std::string> lines;  // put in there
    bool replace;                    // in place of the line
    std::size_t failing;             // the line refused
    int items;                       // the items that head an item
    std::string stray;               // what the refusal says
  } cases[] = {
      {"three headers before the arrangement's own", BhaHeaderLine, {Header, Header, Header}, false, BhaHeaderLine, 4, noNumber},
      {"one header before the torsion model's, behind a comment", DaririvHeaderLine, {Header, "*"}, false, DaririvHeaderLine, 4,
       noNumber},
      {"a header at the end of the torsion model", BhaHeaderLine, {Header}, false, BhaHeaderLine, 4, noNumber},
      {"a block marker where the kind stands", BhaHeaderLine + 3, {"------------------ VERSION ------------------"}, true,
       BhaHeaderLine, 3, "where its kind (SECTION, BHA or DARIRIV) belongs"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string& stray = c.stray;
    const std::string path = (scratch / "damaged.ke2").string();
    writeFile(path, edited(readFile(examplePath()), c.at, c.lines, c.replace));

    // Counting and listing take the items and no more.
    EXPECT_EQ(FIke2::CountItems(path), c.items);
    EXPECT_EQ(namesOf(path).size(), static_cast<std::size_t>(c.items));

    // Every reader refuses the file, its record left as it was.
    BhaRecord bha = myArrangement;
    expectRefused(path, c.failing, stray, [&] { FIke2::ReadBha(path, 4, bha); });
    EXPECT_EQ(bha.Name, myArrangement.Name);
    DaririvModel model = myModel;
    expectRefused(path, c.failing, stray, [&] { FIke2::ReadDaririv(path, 3, model); });
    EXPECT_EQ(model.Name, myModel.Name);
    SectionRecord section;
    bool quiet = true;
    expectRefused(path, c.failing, stray, [&] { FIke2::ReadSection(path, 1, section, true, quiet); });
    EXPECT_EQ(FIke2::GetItemPosition(path, 1), -1.0f);

    // Every save refuses it before it writes anything: no item beside the
    // one it would replace, no backup either.
    BhaRecord arrangement = myArrangement;
    expectRefused(path, c.failing, stray, [&] { FIke2::SaveBha(path, arrangement, 4, true); });
    DaririvModel torsion = myModel;
    expectRefused(path, c.failing, stray, [&] { FIke2::SaveDaririv(path, torsion, 3, true, true); });
    SectionRecord first = mySection;
    expectRefused(path, c.failing, stray, [&] { FIke2::SaveSection(path, first, 1, true); });
    expectRefused(path, c.failing, stray, [&] { FIke2::RemoveItem(path, 2, true); });
    expectRefused(path, c.failing, stray, [&] { FIke2::CopyItem(path, 3, ItemDaririv, "Copy", true); });
    EXPECT_FALSE(std::filesystem::exists(scratch / "damaged.bak"));
  }
  EXPECT_TRUE(warnings().empty());
}

TEST_F(DamagedItems, ACutLastItemStillCountsAndTheItemsBeforeItRead)
{
  // The end of a file is no damaged header: the last item is cut.
  const std::string path = (scratch / "cut.ke2").string();
  std::vector<std::string> lines = linesOf(readFile(examplePath()));
  lines.resize(BhaHeaderLine + 1); // the header and its "*"
  writeFile(path, crlf(lines));
  EXPECT_EQ(FIke2::CountItems(path), 4);
  DaririvModel model;
  EXPECT_EQ(FIke2::ReadDaririv(path, 3, model), 0.0f);
  EXPECT_EQ(model.Name, myModel.Name);
}

TEST_F(DamagedItems, AnArrangementLineThatItsBlockDoesNotHoldIsRefused)
{
  // Item 4's lines, as the example has them.
  const std::size_t versionValue = BhaHeaderLine + 6, id = BhaHeaderLine + 23, firstBulkhead = id + 5;
  const std::size_t firstNode = firstBulkhead + 8;
  const std::size_t loads = 1029, levels = 1062, flags = 1031, corrugation = 999, bracket = 935;
  const std::vector<std::string> example = linesOf(readFile(examplePath()));
  ASSERT_EQ(example[id - 1], "{7FEA7189-0303-505B-ECF0-CC58C24A2A47}");
  ASSERT_EQ(example[loads - 1].substr(0, 8), "0.0\t0.0\t");
  ASSERT_EQ(example[levels - 1], " 1 \t4.0\t27.72\t5.5\t");
  ASSERT_EQ(example[bracket - 1], " 1 \t 1 \t 1 \t-1 \t-1 \t 1 \t 150 \t 12 \t 0 \t 0 \t .6 ");
  const struct
  {
    const char* what;
    std::size_t at;
    std::string line;
    bool replace;
    std::string message;
  } cases[] = {
      {"a compartment's loads, 26 values where 20 belong", loads, example[loads - 1] + "1.0\t2.0\t3.0\t4.0\t5.0\t6.0\t", true,
       "the loads line of a compartment holds 26 values, not 20"},
      {"a compartment's loads, 19 values", loads, "0.0\t0.0\t0.0\t0.0\t12000.0\t0.9\t30.0\t0.0\t0.0\t0.0\t0.0\t0.0\t0.0\t0.0\t12000.0\t30.0\t0.9\t18500.0\t3.0\t",
       true, "holds 19 values, not 20"},
      {"a filling level with a fourth value", levels, " 1 \t4.0\t27.72\t5.5\t9.0\t", true, "holds 5 values, not 4 for its 1 levels"},
      {"a seventh load flag", flags, " 0 \t 0 \t 0 \t 0 \t 0 \t 1 \t 0 *", true, "holds 7 values, not 6"},
      {"a corrugation line of eight values", corrugation, " 1 \t 0 \t 0 \t 0 \t 0 \t 0 \t 0 \t 0 ", true, "holds 8 values, not 7"},
      {"an enabled bracket without its length", bracket, " 1 \t 1 \t 1 \t-1 \t-1 \t 1 \t 150 \t 12 \t 0 \t 0 ", true,
       "holds 10 values, not 11"},
      {"a disabled bracket with a scantling", bracket + 1, " 1 \t 1 \t 2 \t 0 \t-1 \t 1 \t 150 \t 12 \t 0 \t 0 \t .6 ", true,
       "holds 11 values, not 5"},
      {"a node line of twelve values", firstNode, " 1 \t0.0\t1.8\t 1 \t 0 \t 0 \t 0 \t 0 \t 0 \t 0 \t 0 \t 10 ", true, "holds 12 values, not 13"},
      {"a bulkhead line of ten values", firstBulkhead, "No.5 Cargo hold\t 0 \t 1 \t 1 \t 0 \t 0 \t 0 \t 0 \t 0 \t 0 \t 0 ", true,
       "holds 10 values, not 9 or 13"},
      {"a second data version", versionValue + 1, " .443 ", false, "the VERSION block holds a line where none belongs"},
      {"a line after the ID", id + 1, "extra", false, "the MAIN block holds a line where none belongs"},
      {"a line before the first block", BhaHeaderLine + 4, " 7 ", false, "belongs to no block"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string path = (scratch / "spoilt.ke2").string();
    writeFile(path, edited(readFile(examplePath()), c.at, {c.line}, c.replace));
    BhaRecord bha = myArrangement;
    expectRefused(path, c.at, c.message, [&] { FIke2::ReadBha(path, 4, bha); });
    EXPECT_EQ(bha.Name, myArrangement.Name);
    // The copy, which reads before it saves, writes nothing either.
    expectRefused(path, c.at, c.message, [&] { FIke2::CopyItem(path, 4, ItemBha, "Copy", true); });
  }
}

TEST_F(DamagedItems, ATorsionModelLineWhereNoneBelongsIsRefusedAndTheModelNotCopied)
{
  const std::size_t kind = DaririvHeaderLine + 3, version = DaririvHeaderLine + 6, wave = DaririvHeaderLine + 21;
  const std::size_t lastResult = BhaHeaderLine - 2;
  const std::vector<std::string> example = linesOf(readFile(examplePath()));
  ASSERT_EQ(example[wave - 1], " 0 \t 0 \t 0 ");
  ASSERT_EQ(example[lastResult], "*");
  const struct
  {
    const char* what;
    std::size_t at; // the line put in
    std::string line;
    std::string message;
  } cases[] = {
      {"a line after the kind word", kind + 1, " 3 ", "belongs to no block of the torsion model"},
      {"a second data version", version + 2, " .2 ", "the VERSION block holds a line where none belongs"},
      {"a third load line", wave + 1, " 1 \t 2 \t 3 ", "the MAIN block holds a line where none belongs"},
      {"a name after the load lines", wave + 1, "Torsion model", "the MAIN block holds a line where none belongs"},
      {"a result line too many", lastResult + 1, " 0 \t 0 ", "the TOR RESULTS block holds a line where none belongs"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string path = (scratch / "spoilt.ke2").string();
    writeFile(path, edited(readFile(examplePath()), c.at, {c.line}));
    DaririvModel model = myModel;
    expectRefused(path, c.at, c.message, [&] { FIke2::ReadDaririv(path, 3, model); });
    EXPECT_EQ(model.Name, myModel.Name);
    EXPECT_EQ(model.Holds.size(), myModel.Holds.size());
    // Nor is a model its reader refuses copied, line by line as it stands.
    expectRefused(path, c.at, c.message, [&] { FIke2::CopyItem(path, 3, ItemDaririv, "Copy", true); });
    EXPECT_FALSE(std::filesystem::exists(scratch / "spoilt.bak"));
  }
}

TEST_F(DamagedItems, TheExampleItemsReadAndSaveToTheSameText)
{
  // What reads is written back line for line: the save of each item read
  // changes nothing but the lines that say who wrote it and when.
  const std::string path = exampleCopy();
  const std::vector<std::string> before = linesOf(readFile(path));
  BhaRecord bha;
  ASSERT_GT(FIke2::ReadBha(path, 4, bha), 0.0f);
  ASSERT_EQ(FIke2::SaveBha(path, bha, 4, false), path);
  DaririvModel model;
  ASSERT_EQ(FIke2::ReadDaririv(path, 3, model), 0.0f);
  ASSERT_EQ(FIke2::SaveDaririv(path, model, 3, false, true), path);
  const std::vector<std::string> after = linesOf(readFile(path));
  ASSERT_EQ(after.size(), before.size());
  for (std::size_t k = DaririvHeaderLine - 1; k < after.size(); ++k) {
    const bool who = before[k].rfind("* Software version", 0) == 0 || before[k].rfind("* User", 0) == 0 ||
                     before[k].rfind("* Login", 0) == 0;
    if (!who) {
      EXPECT_EQ(after[k], before[k]) << "line " << k + 1;
    }
  }
  DaririvModel again;
  ASSERT_EQ(FIke2::ReadDaririv(path, 3, again), 0.0f);
  ASSERT_EQ(again.Holds.size(), model.Holds.size());
  for (std::size_t h = 1; h < again.Holds.size(); ++h)
    EXPECT_EQ(again.Holds[h].TransBeams, model.Holds[h].TransBeams);
}

namespace {
// Byte offsets of the start of item k's header (from 1) and of the line after
// the item (the next header, or the end of the text).
std::pair<std::size_t, std::size_t> itemBytes(const std::string& text, int k)
{
  const std::string header = "\n" + Header;
  std::size_t start = 0;
  for (int i = 0; i < k; ++i) {
    start = text.find(header, start);
    if (start == std::string::npos)
      return {text.size(), text.size()};
    ++start;
  }
  const std::size_t next = text.find(header, start);
  return {start, next == std::string::npos ? text.size() : next + 1};
}

// Expects `after` to hold `before`'s bytes outside item k, whatever item k
// became.
void expectOnlyItemChanged(const std::string& before, const std::string& after, int k)
{
  const auto [start, end] = itemBytes(before, k);
  const auto [newStart, newEnd] = itemBytes(after, k);
  EXPECT_EQ(newStart, start);
  EXPECT_TRUE(after.compare(0, start, before, 0, start) == 0) << "the bytes before item " << k << " changed";
  EXPECT_EQ(after.size() - newEnd, before.size() - end);
  EXPECT_TRUE(after.compare(newEnd, std::string::npos, before, end, std::string::npos) == 0)
      << "the bytes after item " << k << " changed";
}
} // namespace

TEST_F(DamagedItems, NoSaveCopyOrRemovalWritesIntoADamagedFile)
{
  const std::string original = readFile(examplePath());
  const std::vector<std::string> example = linesOf(original);
  ASSERT_EQ(example[145].substr(0, 7), " 1 \t-14");
  ASSERT_EQ(example[SecondHeaderLine + 2], "SECTION");
  ASSERT_EQ(example[DaririvHeaderLine + 1], " 3 ");
  ASSERT_EQ(example[BhaHeaderLine + 1], " 4 ");
  const std::string whereKind = "where its kind (SECTION, BHA or DARIRIV) belongs";
  struct Damage
  {
    std::string what;
    std::size_t at; // the line put in before, or replaced
    std::string line;
    bool replace;
    std::size_t failing; // the line the refusal names
    std::string message;
  };
  std::vector<Damage> damages;
  for (std::size_t k = 0; k < 4; ++k) {
    // A stray number between the header's "*" and the item's number: the
    // number is then read as the item number and the item's own number as its
    // kind, which used to be taken for another item by the saves.
    damages.push_back({"a stray number line after the header of item " + std::to_string(k + 1), HeaderLines[k] + 2, " 7 ", false,
                       HeaderLines[k], "followed by \"" + std::to_string(k + 1) + "\" " + whereKind});
  }
  damages.push_back({"a stray header inside a section", 146, Header, false, 146,
                     "followed by \"1 \t-14.13\t0.0\t 1 \t 0 \t 0 \t 0 \t 0 \t 0 \t 0...\" where its item number belongs"});
  damages.push_back({"a kind word misspelt", SecondHeaderLine + 3, "SECTOIN", true, SecondHeaderLine,
                     "followed by \"SECTOIN\" " + whereKind});
  damages.push_back({"a number line with two numbers", DaririvHeaderLine + 2, " 3 \t-16.13", true, DaririvHeaderLine,
                     "followed by \"3 \t-16.13\" where its item number belongs"});
  damages.push_back({"items out of order", BhaHeaderLine + 2, " 5 ", true, BhaHeaderLine,
                     "this item is numbered 5 but it is item 4 of the file (items are numbered 1, 2, 3 ... in file order)"});
  damages.push_back({"a number written twice", SecondHeaderLine + 2, " 1 ", true, SecondHeaderLine,
                     "this item is numbered 1, as is the item whose header is at line 82"});

  const std::string path = (scratch / "damaged.ke2").string();
  for (const Damage& d : damages) {
    SCOPED_TRACE(d.what);
    writeFile(path, edited(original, d.at, {d.line}, d.replace));
    const std::string refusal = d.message + "; the file is damaged";
    // Every save of every item, every copy and every removal.
    for (int n = 1; n <= 2; ++n) {
      SectionRecord section = mySection;
      expectRefused(path, d.failing, refusal, [&] { FIke2::SaveSection(path, section, n, true); });
    }
    SectionRecord appended = mySection;
    expectRefused(path, d.failing, refusal, [&] { FIke2::SaveSection(path, appended, 5, true); });
    DaririvModel model = myModel;
    expectRefused(path, d.failing, refusal, [&] { FIke2::SaveDaririv(path, model, 3, true, true); });
    BhaRecord bha = myArrangement;
    expectRefused(path, d.failing, refusal, [&] { FIke2::SaveBha(path, bha, 4, true); });
    expectRefused(path, d.failing, refusal, [&] { FIke2::CopyItem(path, 1, ItemSection, "Copy", true); });
    expectRefused(path, d.failing, refusal, [&] { FIke2::CopyItem(path, 3, ItemDaririv, "Copy", true); });
    expectRefused(path, d.failing, refusal, [&] { FIke2::CopyItem(path, 4, ItemBha, "Copy", true); });
    for (int n = 1; n <= 4; ++n)
      expectRefused(path, d.failing, refusal, [&] { FIke2::RemoveItem(path, n, true); });
    // And every reader.
    SectionRecord read;
    bool quiet = true;
    expectRefused(path, d.failing, refusal, [&] { FIke2::ReadSection(path, 2, read, true, quiet); });
    DaririvModel readModel;
    expectRefused(path, d.failing, refusal, [&] { FIke2::ReadDaririv(path, 3, readModel); });
    EXPECT_FALSE(std::filesystem::exists(scratch / "damaged.bak"));
  }
  EXPECT_TRUE(warnings().empty());
}

TEST_F(DamagedItems, ASaveChangesNoByteOutsideItsItem)
{
  // The example as it is, and as an editor on another system leaves it: LF
  // line ends and no line end after the last line.
  const std::string crlfText = readFile(examplePath());
  std::string lfText;
  for (char c : crlfText)
    if (c != '\r')
      lfText += c;
  lfText.pop_back();
  for (const std::string& text : {crlfText, lfText}) {
    SCOPED_TRACE(text == crlfText ? "CR LF" : "LF");
    const std::string path = (scratch / "vessel.ke2").string();
    const auto saved = [&](int k, const std::function<void()>& save) {
      SCOPED_TRACE(k);
      writeFile(path, text);
      save();
      expectOnlyItemChanged(text, readFile(path), k);
      EXPECT_EQ(readFile(scratch / "vessel.bak"), text);
    };
    saved(1, [&] {
      SectionRecord section = mySection;
      section.Main.Name = "Saved as item 1";
      ASSERT_EQ(FIke2::SaveSection(path, section, 1, true), path);
    });
    saved(2, [&] {
      // The first section's data saved over item 2, as Save As over it does.
      SectionRecord section = mySection;
      section.ReadAs = FIke2::ReadItemAs(path, 2);
      ASSERT_EQ(FIke2::SaveSection(path, section, 2, true), path);
    });
    saved(3, [&] {
      DaririvModel model = myModel;
      model.Name = "Saved as item 3";
      ASSERT_EQ(FIke2::SaveDaririv(path, model, 3, true, false), path);
    });
    saved(4, [&] {
      BhaRecord bha = myArrangement;
      bha.Name = "Saved as item 4";
      ASSERT_EQ(FIke2::SaveBha(path, bha, 4, true), path);
    });
    // A new item follows the file's last byte; the file before it is whole.
    writeFile(path, text);
    SectionRecord section = mySection;
    section.ReadAs = {}; // read from no item: a new one
    ASSERT_EQ(FIke2::SaveSection(path, section, 5, false), path);
    const std::string after = readFile(path);
    EXPECT_EQ(after.compare(0, text.size(), text), 0);
    EXPECT_EQ(FIke2::CountItems(path), 5);
    EXPECT_EQ(namesOf(path), (std::vector<std::string>{myNames[0], myNames[1], myNames[2], myNames[3], myNames[0]}));
  }
}

TEST_F(DamagedItems, AnItemOfAnotherKindIsNotSavedOver)
{
  const std::string path = exampleCopy();
  const std::string before = readFile(path);
  // Each record pointed at an item of another kind, as Save As over it
  // would choose it.
  DaririvModel model = myModel;
  model.ReadAs = FIke2::ReadItemAs(path, 2);
  expectRefused(path, SecondHeaderLine, "item 2 is a section: a torsion model is not saved over it",
                [&] { FIke2::SaveDaririv(path, model, 2, true, true); });
  SectionRecord section = mySection;
  section.ReadAs = FIke2::ReadItemAs(path, 3);
  expectRefused(path, DaririvHeaderLine, "item 3 is a torsion model: a section is not saved over it",
                [&] { FIke2::SaveSection(path, section, 3, true); });
  BhaRecord bha = myArrangement;
  bha.ReadAs = FIke2::ReadItemAs(path, 1);
  expectRefused(path, FirstHeaderLine, "item 1 is a section: a bulkhead arrangement is not saved over it",
                [&] { FIke2::SaveBha(path, bha, 1, true); });
  EXPECT_EQ(readFile(path), before);
  EXPECT_FALSE(std::filesystem::exists(scratch / "vessel.bak"));
}

TEST_F(DamagedItems, ARemovalAndACopyChangeOnlyTheNumbersTheyMust)
{
  const std::string path = exampleCopy();
  const std::string before = readFile(path);
  FIke2::RemoveItem(path, 2, false);
  // Items 3 and 4 are now 2 and 3: their number lines alone changed.
  std::string expected = before;
  const auto [second, third] = itemBytes(before, 2);
  expected.erase(second, third - second);
  for (const auto& [was, now] : {std::pair<std::string, std::string>{"\r\n 3 \r\nDARIRIV", "\r\n 2 \r\nDARIRIV"},
                                 std::pair<std::string, std::string>{"\r\n 4 \r\nBHA", "\r\n 3 \r\nBHA"}}) {
    const std::size_t at = expected.find(Header + "\r\n*" + was);
    ASSERT_NE(at, std::string::npos);
    expected.replace(at + Header.size() + 3, was.size(), now);
  }
  EXPECT_EQ(readFile(path), expected);

  // The torsion model copied: the file whole, then the model numbered 4.
  const std::string kept = readFile(path);
  ASSERT_EQ(FIke2::CopyItem(path, 2, ItemDaririv, "ignored", false), path);
  const auto [model, modelEnd] = itemBytes(kept, 2);
  std::string copy = kept.substr(model, modelEnd - model);
  copy.replace(copy.find("\r\n 2 \r\n"), 7, "\r\n 4 \r\n");
  EXPECT_EQ(readFile(path), kept + copy);
}
