// Files that are no whole database, met by every save, copy and removal and
// by the ship data's save: each is refused naming the file and the line, the
// file stays byte for byte as it was and no backup is left. Cases that still
// read are read whole, the same by every program.

#include "BhaRecord.h"
#include "BsdRecord.h"
#include "DaririvRecord.h"
#include "DatabaseError.h"
#include "FiBSD2000.h"
#include "SectionMap.h"
#include "SectionRecord.h"
#include "SuiteDbTest.h"

#include <functional>

namespace {
const std::string ForeignItemHeader = "------------------ SECTION ------------------";

struct ForeignDamage
{
  std::string name;
  std::function<std::string(const std::string& example)> make;
  // The line every write must name (from 1), found in the text made.
  std::function<std::size_t(const std::vector<std::string>& lines)> line;
  std::string what;
};

std::size_t lastLineOf(const std::vector<std::string>& lines)
{
  return lines.size();
}

std::vector<ForeignDamage> foreignDamages()
{
  return {
      {"no database header",
       [](const std::string& example) { return example.substr(example.find('\n') + 1); },
       [](const std::vector<std::string>& lines) {
         std::size_t i = 0;
         while (lines[i][0] == '*')
           ++i;
         return i + 1;
       },
       "this is no database"},
      {"a text file", [](const std::string&) { return std::string("Dear sir,\r\nplease find the drawings.\r\n"); },
       [](const std::vector<std::string>&) { return std::size_t(1); }, "its first line is \"Dear sir,\""},
      {"a UTF-8 byte-order mark", [](const std::string& example) { return "\xEF\xBB\xBF" + example; },
       [](const std::vector<std::string>&) { return std::size_t(1); }, "UTF-8 byte-order mark"},
      {"a cut last item with its number line", [](const std::string& example) { return example + ForeignItemHeader + "\r\n*\r\n 5 \r\n"; },
       [](const std::vector<std::string>& lines) { return lastLineOf(lines) - 2; }, "its last item is cut"},
      {"a cut last item without its number line", [](const std::string& example) { return example + ForeignItemHeader + "\r\n"; },
       lastLineOf, "its last item is cut"},
      {"a cut last item after a line without its end",
       [](const std::string& example) { return example.substr(0, example.size() - 2) + "\r\n" + ForeignItemHeader; }, lastLineOf,
       "its last item is cut"},
  };
}

std::vector<std::string> leftBeside(const std::filesystem::path& folder)
{
  std::vector<std::string> found;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    if (entry.path().extension() == ".bak" || entry.path().string().find(".tmp") != std::string::npos)
      found.push_back(entry.path().filename().string());
  return found;
}

class ForeignFiles : public SuiteDbTest
{
protected:
  void SetUp() override
  {
    SuiteDbTest::SetUp();
    bool quiet = true;
    ASSERT_GT(FIke2::ReadSection(examplePath(), 1, mySection, true, quiet), 0.0f);
    ASSERT_GT(FIke2::ReadBha(examplePath(), 4, myArrangement), 0.0f);
    ASSERT_EQ(FIke2::ReadDaririv(examplePath(), 3, myModel), 0.0f);
    FiBSD2000::ReadBsdFromDatabase(examplePath(), myBsd);
    myExample = readFile(examplePath());
  }

  // Every operation that writes into the database, by name.
  std::vector<std::pair<std::string, std::function<void(const std::string&)>>> writes()
  {
    return {
        {"save of section 1", [this](const std::string& p) { FIke2::SaveSection(p, mySection, 1, true); }},
        {"save of a new section", [this](const std::string& p) { FIke2::SaveSection(p, mySection, 5, true); }},
        {"save of the arrangement", [this](const std::string& p) { FIke2::SaveBha(p, myArrangement, 4, true); }},
        {"save of the torsion model", [this](const std::string& p) { FIke2::SaveDaririv(p, myModel, 3, true, true); }},
        {"copy of a section", [](const std::string& p) { FIke2::CopyItem(p, 2, ItemSection, "Copy", true); }},
        {"copy of the arrangement", [](const std::string& p) { FIke2::CopyItem(p, 4, ItemBha, "Copy", true); }},
        {"copy of the torsion model", [](const std::string& p) { FIke2::CopyItem(p, 3, ItemDaririv, "Copy", true); }},
        {"removal", [](const std::string& p) { FIke2::RemoveItem(p, 2, true); }},
        {"ship data save", [this](const std::string& p) { FiBSD2000::WriteBsdToDatabase(p, myBsd); }},
    };
  }

  // Expects the operation refused naming the file and the line, the file
  // unchanged and no backup or temporary file beside it.
  void expectRefused(const std::string& label, const std::string& path, std::size_t line, const std::string& what,
                     const std::function<void(const std::string&)>& operation)
  {
    const std::string before = readFile(path);
    try {
      operation(path);
      ADD_FAILURE() << label << ": not refused";
    } catch (const DatabaseError& e) {
      const std::string text = e.what();
      EXPECT_EQ(text.rfind("File \"" + path + "\", line " + std::to_string(line) + ": ", 0), 0u) << label << ": " << text;
      EXPECT_NE(text.find(what), std::string::npos) << label << ": " << text;
    }
    EXPECT_TRUE(readFile(path) == before) << label << ": the file was changed";
    EXPECT_TRUE(leftBeside(scratch.path()).empty()) << label << ": " << leftBeside(scratch.path()).front();
  }

  SectionRecord mySection;
  BhaRecord myArrangement;
  DaririvModel myModel;
  BsdRecord myBsd;
  std::string myExample;
};
} // namespace

TEST_F(ForeignFiles, EveryWriteRefusesAFileThatIsNoWholeDatabase)
{
  for (const ForeignDamage& damage : foreignDamages()) {
    const std::string path = (scratch / "vessel.ke2").string();
    writeFile(path, damage.make(myExample));
    const std::size_t line = damage.line(linesOf(readFile(path)));
    for (const auto& [label, write] : writes())
      expectRefused(damage.name + ", " + label, path, line, damage.what, write);
  }
}

TEST_F(ForeignFiles, NoReaderTakesAFileThatIsNoDatabaseAndTheListIsEmpty)
{
  for (const ForeignDamage& damage : foreignDamages()) {
    if (damage.what.find("cut") != std::string::npos)
      continue;
    const std::string path = (scratch / "vessel.ke2").string();
    writeFile(path, damage.make(myExample));
    EXPECT_FALSE(FIke2::IsDatabaseFile(path)) << damage.name;
    EXPECT_EQ(FIke2::CountItems(path), 0) << damage.name;
    DatabaseItemList items;
    EXPECT_EQ(FIke2::ListItems(path, items), 0) << damage.name;
    SectionRecord section = mySection;
    bool quiet = true;
    EXPECT_EQ(FIke2::ReadSection(path, 1, section, true, quiet), 0.0f) << damage.name;
    EXPECT_EQ(section.Main.Name, mySection.Main.Name) << damage.name;
  }
}

TEST_F(ForeignFiles, ACutLastItemIsListedAsCutAndCannotBeOpenedWhileTheOthersRead)
{
  const std::string path = (scratch / "vessel.ke2").string();
  writeFile(path, myExample + ForeignItemHeader + "\r\n*\r\n 5 \r\n");
  const std::size_t cutLine = linesOf(myExample).size() + 1;
  DatabaseItemList items;
  ASSERT_EQ(FIke2::ListItems(path, items), 5);
  EXPECT_EQ(items.Cut, (std::vector<std::uint8_t>{0, 0, 0, 0, 0, 1}));
  EXPECT_EQ(items.Numbers, (std::vector<std::int32_t>{0, 1, 2, 3, 4, 5}));
  SectionRecord section;
  bool quiet = true;
  EXPECT_GT(FIke2::ReadSection(path, 2, section, true, quiet), 0.0f);
  try {
    FIke2::ReadSection(path, 5, section, true, quiet);
    ADD_FAILURE() << "the cut item was read";
  } catch (const DatabaseError& e) {
    EXPECT_EQ(std::string(e.what()).rfind("File \"" + path + "\", line " + std::to_string(cutLine) + ": item 5 is cut", 0), 0u)
        << e.what();
  }
}

TEST_F(ForeignFiles, ASaveBeyondTheNextItemIsRefusedAndTheNextOneAppends)
{
  const std::string path = exampleCopy();
  const std::size_t last = linesOf(myExample).size();
  expectRefused("save at count + 2", path, last, "a new item is item 5, not item 6",
                [this](const std::string& p) { FIke2::SaveSection(p, mySection, 6, true); });
  expectRefused("arrangement at count + 2", path, last, "not item 7",
                [this](const std::string& p) { FIke2::SaveBha(p, myArrangement, 7, false); });
  ASSERT_EQ(FIke2::SaveSection(path, mySection, 5, false), path);
  EXPECT_EQ(FIke2::CountItems(path), 5);
  EXPECT_EQ(readFile(path).substr(0, myExample.size()), myExample) << "the items before stay as they were";
}

TEST_F(ForeignFiles, ASectionWithoutItsMainBlockIsRefusedNamingItsHeaderAndIsNotCopied)
{
  // One blank after item 1's MAIN marker, and a section cut after its kind
  // line: neither is read as an empty section.
  std::vector<std::string> lines = linesOf(myExample);
  const auto main = std::find(lines.begin(), lines.end(), "------------------ MAIN ------------------");
  ASSERT_NE(main, lines.end());
  *main += " ";
  const std::string blank = (scratch / "blank.ke2").string();
  writeFile(blank, crlf(lines));
  const std::string cut = (scratch / "cut.ke2").string();
  writeFile(cut, myExample + ForeignItemHeader + "\r\n*\r\n 5 \r\nSECTION\r\n");
  const struct
  {
    std::string path;
    int item;
    std::size_t header;
  } cases[] = {{blank, 1, 82}, {cut, 5, linesOf(myExample).size() + 1}};
  for (const auto& c : cases) {
    SectionRecord section = mySection;
    bool quiet = true;
    const std::string prefix = "File \"" + c.path + "\", line " + std::to_string(c.header) + ": item " + std::to_string(c.item);
    try {
      FIke2::ReadSection(c.path, c.item, section, true, quiet);
      ADD_FAILURE() << c.path << ": read";
    } catch (const DatabaseError& e) {
      EXPECT_EQ(std::string(e.what()).rfind(prefix + " has no line \"------------------ MAIN ------------------\"", 0), 0u)
          << e.what();
    }
    EXPECT_EQ(section.Main.ID, mySection.Main.ID) << "the record is left as it was";
    expectRefused("copy", c.path, c.header, "has no line",
                  [&](const std::string& p) { FIke2::CopyItem(p, c.item, ItemSection, "Copy", true); });
  }
}

TEST_F(ForeignFiles, AStiffenerGroupLineCutShortIsRefused)
{
  std::vector<std::string> lines = linesOf(myExample);
  const auto loc = std::find(lines.begin(), lines.end(), "------------------ STIFF LOC  ------------------");
  ASSERT_NE(loc, lines.end());
  auto first = loc + 1;
  while ((*first)[0] == '*')
    ++first;
  const std::size_t at = std::size_t(first - lines.begin()) + 1;
  *first = first->substr(0, first->find('\t', first->find('\t') + 1));
  const std::string path = (scratch / "short.ke2").string();
  writeFile(path, crlf(lines));
  SectionRecord section;
  bool quiet = true;
  try {
    FIke2::ReadSection(path, 1, section, true, quiet);
    ADD_FAILURE() << "read";
  } catch (const DatabaseError& e) {
    EXPECT_EQ(std::string(e.what()), "File \"" + path + "\", line " + std::to_string(at) +
                                         ": a stiffener group line holds 2 values where 10 are expected");
  }
}

TEST_F(ForeignFiles, AKindWordWithABlankIsTheSameKindForEveryProgram)
{
  std::vector<std::string> lines = linesOf(myExample);
  ASSERT_EQ(lines[847], "BHA");
  lines[847] = "BHA ";
  const std::string path = (scratch / "vessel.ke2").string();
  writeFile(path, crlf(lines));
  DatabaseItemList items;
  ASSERT_EQ(FIke2::ListItems(path, items), 4);
  EXPECT_EQ(items.Kinds[4], ItemBha);
  BhaRecord read;
  EXPECT_GT(FIke2::ReadBha(path, 4, read), 0.0f);
  EXPECT_EQ(read.Name, myArrangement.Name);
  EXPECT_EQ(FIke2::SaveBha(path, read, 4, false), path);
  const std::string before = readFile(path);
  try {
    FIke2::SaveSection(path, mySection, 4, false);
    ADD_FAILURE() << "a section was saved over the arrangement";
  } catch (const DatabaseError& e) {
    EXPECT_NE(std::string(e.what()).find("item 4 is a bulkhead arrangement"), std::string::npos) << e.what();
  }
  EXPECT_TRUE(readFile(path) == before);
}

TEST_F(ForeignFiles, ASaveKeepsTheLineEndsOfTheFile)
{
  std::string lf = myExample;
  for (std::size_t at = lf.find("\r\n"); at != std::string::npos; at = lf.find("\r\n", at))
    lf.erase(at, 1);
  lf.pop_back(); // and its last line without its end
  const std::string path = (scratch / "vessel.ke2").string();
  writeFile(path, lf);
  ASSERT_EQ(FIke2::SaveSection(path, mySection, 1, false), path);
  ASSERT_EQ(FIke2::SaveSection(path, mySection, 5, false), path);
  FIke2::CopyItem(path, 3, ItemDaririv, "Copy", false);
  FIke2::RemoveItem(path, 2, false);
  FiBSD2000::WriteBsdToDatabase(path, myBsd);
  const std::string saved = readFile(path);
  EXPECT_EQ(saved.find('\r'), std::string::npos) << "a CR LF line was written into an LF file";
  EXPECT_EQ(FIke2::CountItems(path), 5);
}

TEST_F(ForeignFiles, TheShipDataSaveChangesNoByteOutsideItsBlock)
{
  // The file's last line without its end stays so.
  const std::string path = (scratch / "vessel.ke2").string();
  const std::string text = myExample.substr(0, myExample.size() - 2);
  writeFile(path, text);
  FiBSD2000::WriteBsdToDatabase(path, myBsd);
  EXPECT_EQ(readFile(path), text);
}

TEST_F(ForeignFiles, TheSectionMapAndTheReaderAgreeOnASectionWithoutItsIdLine)
{
  // Item 1 of data version 2.002 whose MAIN block lacks its ID line: the
  // reader refuses it, and the map neither calls it old nor takes its name
  // for an ID.
  std::vector<std::string> lines = linesOf(myExample);
  ASSERT_EQ(lines[115], "{4B9E0F62-71D3-4C8A-B5E2-0F6A3D18C7A9}");
  lines.erase(lines.begin() + 115, lines.begin() + 120);
  const std::string path = (scratch / "vessel.ke2").string();
  writeFile(path, crlf(lines));
  SectionRecord section;
  bool quiet = true;
  EXPECT_THROW(FIke2::ReadSection(path, 1, section, true, quiet), DatabaseError);
  std::vector<DatabaseSection> sections;
  SectionMap::Build(path, sections);
  ASSERT_EQ(sections.size(), 3u);
  EXPECT_EQ(sections[1].ID, "");
  EXPECT_TRUE(warnings().empty()) << warnings().front();
}
