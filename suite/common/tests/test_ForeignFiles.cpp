// Files that are no whole database, met by every save, copy and removal, by
// the ship data's save and by the rules application's open: each is refused
// naming the file and the line, the file stays byte for byte as it was and
// no backup is left. Cases that still read are read whole, the same by every
// program.

#include "AsyncExceptionEnabler.h"
#include "BhaRecord.h"
#include "BsdRecord.h"
#include "DaririvRecord.h"
#include "DatabaseError.h"
#include "FiBSD2000.h"
#include "ItemLocator.h"
#include "Filter_KE2.h"
#include "KE2_ImportError.h"
#include "ML_Tracklog.h"
#include "SM.h"
#include "SM_Tech_Ship.h"
#include "SectionMap.h"
#include "SectionRecord.h"
#include "SuiteDbTest.h"

#include <functional>
#include <optional>

namespace {
const std::string ForeignItemHeader = "------------------ SECTION ------------------";
const std::string MainMarker = "------------------ MAIN ------------------";

// A refusal: the line it names (from 1) in the text made, and what it says.
struct Refusal
{
  std::function<std::size_t(const std::vector<std::string>& lines)> line;
  std::string what;
};

// A damaged or foreign file, made from the example's text. Where no write
// is refused, every write is done and leaves a whole database; a section
// that cannot be read is refused by the copy and by the rules' open alone.
struct ForeignDamage
{
  std::string name;
  std::function<std::string(const std::string& example)> make;
  std::optional<Refusal> everyWrite; // every save, copy and removal
  // The line at which the rules application refuses to open any section
  // (its own reader says where it looked for the database header); null
  // where it opens them.
  std::function<std::size_t(const std::vector<std::string>& lines)> rulesRefuseAt;
  int unreadableSection = 0; // the item of a section without its main data
  // The line at which the rules application refuses that section: where its
  // MAIN block is missing; null for the item's header, where the suite's
  // reader refuses it.
  std::function<std::size_t(const std::vector<std::string>& lines)> rulesRefuseUnreadableAt = nullptr;
  // A database whose last section is cut inside its blocks.
  bool cutInside = false;
  // A database with a damaged item header.
  bool damagedHeader = false;
};

std::size_t lastLineOf(const std::vector<std::string>& lines)
{
  return lines.size();
}

std::size_t itemHeaderLine(const std::vector<std::string>& lines, int item)
{
  for (std::size_t i = 0; i < lines.size(); ++i)
    if (lines[i] == ForeignItemHeader && --item == 0)
      return i + 1;
  return 0;
}

// Item 2's main marker with a blank after it: still its marker, for every
// reader.
std::string mainOfItem2WithBlank(const std::string& example)
{
  std::vector<std::string> lines = linesOf(example);
  auto main = std::find(lines.begin() + long(itemHeaderLine(lines, 2)), lines.end(), MainMarker);
  *main += " ";
  return crlf(lines);
}

// Item 2's main marker made a comment line, so that the item has no main
// block; the example otherwise as it is.
std::string withoutMainOfItem2(const std::string& example)
{
  std::vector<std::string> lines = linesOf(example);
  auto main = std::find(lines.begin() + long(itemHeaderLine(lines, 2)), lines.end(), MainMarker);
  *main = "*";
  return crlf(lines);
}

// The line where the rules application looks for item 2's MAIN block when
// it is missing: the next block's marker (PANELS).
std::size_t markerAfterMainOfItem2(const std::vector<std::string>& lines)
{
  const auto panels = std::find(lines.begin() + long(itemHeaderLine(lines, 2)), lines.end(), "------------------ PANELS ------------------");
  return std::size_t(panels - lines.begin()) + 1;
}

// Every item header with a blank after it.
std::string headersWithBlank(const std::string& example)
{
  std::vector<std::string> lines = linesOf(example);
  for (std::string& line : lines)
    if (line == ForeignItemHeader)
      line += " ";
  return crlf(lines);
}

// Item 2's number line a denormal number.
std::string denormalNumberOfItem2(const std::string& example)
{
  std::vector<std::string> lines = linesOf(example);
  std::size_t number = itemHeaderLine(lines, 2);
  while (lines[number][0] == '*')
    ++number;
  lines[number] = " 5e-324 ";
  return crlf(lines);
}

// The arrangement's kind word with a blank after it.
std::string kindWithBlank(const std::string& example)
{
  std::vector<std::string> lines = linesOf(example);
  const std::size_t header = itemHeaderLine(lines, 4);
  lines[header + 1] += " ";
  return crlf(lines);
}

// The example's first lines, up to `after` lines past the first line `from`
// of item 1 (counted from that line, which is the first kept when `after`
// is 1): a copy cut where a crash or a full disk leaves it, with item 1 its
// last item.
std::string cutAfter(const std::string& example, const std::string& from, std::size_t after)
{
  const std::vector<std::string> lines = linesOf(example);
  const auto at = std::find(lines.begin(), lines.end(), from);
  EXPECT_NE(at, lines.end()) << from;
  return crlf(std::vector<std::string>(lines.begin(), at + long(after)));
}

const std::string StrakesMarker = "------------------ STRAKES  ------------------";
const std::string CompartmentsMarker = "------------------ COMPARTMENTS  ------------------";
const std::string TransMarker = "------------------ TRANS 2000  ------------------";

std::vector<ForeignDamage> foreignDamages()
{
  const auto firstHeader = [](const std::vector<std::string>& lines) {
    std::size_t i = 0;
    while (lines[i][0] == '*')
      ++i;
    return i + 1;
  };
  const auto firstLine = [](const std::vector<std::string>&) { return std::size_t(1); };
  const auto cutHeader = [](const std::vector<std::string>& lines) { return itemHeaderLine(lines, 5); };
  return {
      {"no database header", [](const std::string& example) { return example.substr(example.find('\n') + 1); },
       Refusal{firstHeader, "this is no database"}, firstHeader},
      {"a text file", [](const std::string&) { return std::string("Dear sir,\r\nplease find the drawings.\r\n"); },
       Refusal{firstLine, "its first line is \"Dear sir,\""}, firstLine},
      {"a UTF-8 byte-order mark", [](const std::string& example) { return "\xEF\xBB\xBF" + example; },
       Refusal{firstLine, "UTF-8 byte-order mark"}, firstLine},
      {"a cut last item with its number line",
       [](const std::string& example) { return example + ForeignItemHeader + "\r\n*\r\n 5 \r\n"; },
       Refusal{cutHeader, "its last item is cut"}, nullptr},
      {"a cut last item without its number line", [](const std::string& example) { return example + ForeignItemHeader + "\r\n"; },
       Refusal{cutHeader, "its last item is cut"}, nullptr},
      {"a cut last item after a line without its end",
       [](const std::string& example) { return example.substr(0, example.size() - 2) + "\r\n" + ForeignItemHeader; },
       Refusal{cutHeader, "its last item is cut"}, nullptr},
      {"a section without its main marker", withoutMainOfItem2, std::nullopt, nullptr, 2, markerAfterMainOfItem2},
      {"a main marker with a blank after it", mainOfItem2WithBlank, std::nullopt, nullptr},
      {"every item header with a blank after it", headersWithBlank, std::nullopt, nullptr},
      {"a last line ending in a lone CR", [](const std::string& example) { return example.substr(0, example.size() - 1); }, std::nullopt,
       nullptr},
      {"a denormal item number", denormalNumberOfItem2,
       Refusal{[](const std::vector<std::string>& lines) { return itemHeaderLine(lines, 2); }, "\"5e-324\" where its item number belongs"},
       [](const std::vector<std::string>& lines) { return itemHeaderLine(lines, 2); }, 0, nullptr, false, true},
      {"a last section cut after its kind word",
       [](const std::string& example) { return example + ForeignItemHeader + "\r\n*\r\n 5 \r\nSECTION\r\n"; },
       Refusal{lastLineOf, "item 5 is cut: the file ends before its MAIN block"}, nullptr},
      {"a last arrangement cut after its kind word",
       [](const std::string& example) { return example + ForeignItemHeader + "\r\n*\r\n 5 \r\nBHA\r\n*\r\n"; },
       Refusal{lastLineOf, "item 5 is cut: the file ends before its MAIN block"}, nullptr},
      {"a kind word with a blank after it", kindWithBlank, std::nullopt, nullptr},
      // Item 1 the last item: the rules application refuses item 1 where the
      // file ends, and holds no item 2.
      {"a last section cut inside its STRAKES block",
       [](const std::string& example) { return cutAfter(example, StrakesMarker, 12); },
       Refusal{lastLineOf, "item 1 is cut: the file ends inside its STRAKES block"}, lastLineOf, 0, nullptr, true},
      {"a last section cut between two compartments",
       [](const std::string& example) { return cutAfter(example, CompartmentsMarker, 17); },
       Refusal{lastLineOf, "item 1 is cut: the file ends inside its COMPARTMENTS block, where panel 2 holds 0 of the 1 transverse"},
       lastLineOf, 0, nullptr, true},
      {"a last section cut between two transverse stiffenings",
       [](const std::string& example) { return cutAfter(example, TransMarker, 8); },
       Refusal{lastLineOf, "item 1 is cut: the file ends inside its TRANS 2000 block, where panel 3 holds 0 of the 1 transverse"},
       lastLineOf, 0, nullptr, true},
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

  // A write into the database, and the item it reads, if any.
  struct Write
  {
    std::string label;
    std::function<void(const std::string&)> run;
    int reads = 0;              // the section item it reads first
    bool beyondTheNext = false; // a save numbered count + 2
    int added = 0;              // items it adds to a whole database
  };

  // Every operation that writes into the database.
  std::vector<Write> writes()
  {
    const auto lastItem = [](const std::string& p) { return std::max(FIke2::CountItems(p), 1); };
    // The records as new items: read from no item of the file.
    const auto asNew = [](auto record) {
      record.ReadAs = {};
      return record;
    };
    return {
        {"save of section 1", [this](const std::string& p) { FIke2::SaveSection(p, mySection, 1, true); }},
        {"save of a new section",
         [this, lastItem, asNew](const std::string& p) {
           SectionRecord section = asNew(mySection);
           FIke2::SaveSection(p, section, lastItem(p) + 1, true);
         },
         0, false, 1},
        {"save of a section at count + 2",
         [this, lastItem, asNew](const std::string& p) {
           SectionRecord section = asNew(mySection);
           FIke2::SaveSection(p, section, lastItem(p) + 2, true);
         },
         0, true},
        {"save of an arrangement at count + 2",
         [this, lastItem, asNew](const std::string& p) {
           BhaRecord bha = asNew(myArrangement);
           FIke2::SaveBha(p, bha, lastItem(p) + 2, false);
         },
         0, true},
        {"save of a torsion model at count + 2",
         [this, lastItem, asNew](const std::string& p) {
           DaririvModel model = asNew(myModel);
           FIke2::SaveDaririv(p, model, lastItem(p) + 2, false, true);
         },
         0, true},
        {"save of the arrangement", [this](const std::string& p) { FIke2::SaveBha(p, myArrangement, 4, true); }},
        {"save of the torsion model", [this](const std::string& p) { FIke2::SaveDaririv(p, myModel, 3, true, true); }},
        {"copy of section 2", [](const std::string& p) { FIke2::CopyItem(p, 2, ItemSection, "Copy", true); }, 2, false, 1},
        {"copy of the last section", [lastItem](const std::string& p) { FIke2::CopyItem(p, lastItem(p), ItemSection, "Copy", true); },
         5},
        {"copy of the arrangement", [](const std::string& p) { FIke2::CopyItem(p, 4, ItemBha, "Copy", true); }, 0, false, 1},
        {"copy of the torsion model", [](const std::string& p) { FIke2::CopyItem(p, 3, ItemDaririv, "Copy", true); }, 0, false, 1},
        {"removal of item 2", [](const std::string& p) { FIke2::RemoveItem(p, 2, true); }, 0, false, -1},
        {"removal of the last item listed", [lastItem](const std::string& p) { FIke2::RemoveItem(p, lastItem(p), true); }, 0, false, -1},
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

  // Expects every item of the file listed and read whole, by its kind; a
  // section without its main data, where the file holds one, is refused as
  // such.
  void expectReadWhole(const std::string& label, const std::string& path, bool sectionWithoutMain)
  {
    DatabaseItemList items;
    const int count = FIke2::ListItems(path, items);
    ASSERT_GT(count, 0) << label;
    for (int n = 1; n <= count; ++n) {
      EXPECT_EQ(items.Numbers[std::size_t(n)], n) << label;
      EXPECT_EQ(items.Cut[std::size_t(n)], 0) << label << ": item " << n;
      try {
        if (items.Kinds[std::size_t(n)] == ItemBha) {
          BhaRecord read;
          EXPECT_GT(FIke2::ReadBha(path, n, read), 0.0f) << label << ": item " << n;
        } else if (items.Kinds[std::size_t(n)] == ItemDaririv) {
          DaririvModel read;
          EXPECT_EQ(FIke2::ReadDaririv(path, n, read), 0.0f) << label << ": item " << n;
        } else {
          SectionRecord read;
          bool quiet = true;
          EXPECT_GT(FIke2::ReadSection(path, n, read, true, quiet), 0.0f) << label << ": item " << n;
        }
      } catch (const DatabaseError& e) {
        EXPECT_TRUE(sectionWithoutMain && std::string(e.what()).find("has no line \"" + MainMarker + "\"") != std::string::npos)
            << label << ": " << e.what();
      }
    }
  }

  SectionRecord mySection;
  BhaRecord myArrangement;
  DaririvModel myModel;
  BsdRecord myBsd;
  std::string myExample;
};

// The rules application's open of a section item: the panels and nodes it
// loaded, or nothing when it refused the file, which it must name at the
// line.
std::optional<std::pair<std::size_t, std::size_t>> rulesOpen(const std::string& path, std::uint32_t item, std::size_t refusedLine)
{
  SM::clean();
  ML_Tracklog::ReleaseInstance();
  std::optional<std::pair<std::size_t, std::size_t>> loaded;
  {
    SM_Tech_Ship ship;
    try {
      AsyncExceptionEnabler traps;
      Filter_KE2 filter(path, &ship);
      filter.Load(item);
      loaded.emplace(SM::PanelSet().size(), SM::NodeSet().size());
    } catch (const KE2_ImportError& e) {
      EXPECT_EQ(e.fileName(), path) << e.what();
      EXPECT_EQ(e.line(), refusedLine) << e.what();
    }
  }
  SM::clean();
  ML_Tracklog::ReleaseInstance();
  return loaded;
}
} // namespace

// Every file that is no whole database, met by every save, copy and removal,
// by the ship data's save and by the rules application's open: refused
// naming the file and the line, the file byte for byte as it was and no
// backup left; or, where the file still reads, the write done and every
// item read whole afterwards.
TEST_F(ForeignFiles, EveryWriteAndTheRulesOpenOfAFileThatIsNoWholeDatabase)
{
  for (const ForeignDamage& damage : foreignDamages()) {
    SCOPED_TRACE(damage.name);
    const std::string path = (scratch / "vessel.ke2").string();
    const std::string made = damage.make(myExample);
    const std::vector<std::string> lines = linesOf(made);
    for (const Write& write : writes()) {
      const std::string label = damage.name + ", " + write.label;
      std::filesystem::remove_all(scratch.path());
      std::filesystem::create_directories(scratch.path());
      writeFile(path, made);
      if (damage.everyWrite) {
        expectRefused(label, path, damage.everyWrite->line(lines), damage.everyWrite->what, write.run);
      } else if (write.beyondTheNext) {
        const int count = FIke2::CountItems(path);
        expectRefused(label, path, lastLineOf(lines), "a new item is item " + std::to_string(count + 1) + ", not item " +
                                                           std::to_string(count + 2), write.run);
      } else if (write.reads != 0 && write.reads == damage.unreadableSection) {
        expectRefused(label, path, itemHeaderLine(lines, damage.unreadableSection), "has no line \"" + MainMarker + "\"", write.run);
      } else {
        EXPECT_NO_THROW(write.run(path)) << label;
        expectReadWhole(label, path, damage.unreadableSection != 0);
        EXPECT_EQ(readFile(path).find("\r\r\n"), std::string::npos) << label << ": a line end was doubled";
      }
    }
    // A last item no reader can read is listed as cut, for the reason every
    // write gives; a whole last item is not.
    writeFile(path, made);
    DatabaseItemList items;
    const int count = FIke2::ListItems(path, items);
    const bool lastCut = damage.everyWrite && !damage.cutInside && damage.everyWrite->what.find("is cut") != std::string::npos;
    if (lastCut) {
      ASSERT_EQ(count, 5);
      EXPECT_EQ(items.Cut, (std::vector<std::uint8_t>{0, 0, 0, 0, 0, 1}));
      EXPECT_EQ(items.Names[5], "");
      const std::string where = "File \"" + path + "\", line " + std::to_string(damage.everyWrite->line(lines)) + ": ";
      EXPECT_EQ(items.CutReason.rfind(where, 0), 0u) << items.CutReason;
      EXPECT_NE(items.CutReason.find(damage.everyWrite->what), std::string::npos) << items.CutReason;
      EXPECT_FALSE(items.CutSummary.empty());
    } else if (count > 0 && !damage.damagedHeader) {
      EXPECT_EQ(items.Cut[std::size_t(count)], 0);
      EXPECT_EQ(items.CutReason, "");
    }
    // The rules application reads the file's two sections whole, as from
    // the example, or refuses the file naming the line.
    for (const std::uint32_t item : {1u, 2u}) {
      SCOPED_TRACE("the rules' open of item " + std::to_string(item));
      const bool unreadable = int(item) == damage.unreadableSection;
      const std::size_t line = damage.rulesRefuseAt ? damage.rulesRefuseAt(lines)
                               : unreadable      ? (damage.rulesRefuseUnreadableAt ? damage.rulesRefuseUnreadableAt(lines) : itemHeaderLine(lines, int(item)))
                                                 : 0;
      const auto opened = rulesOpen(path, item, line);
      if (damage.rulesRefuseAt || unreadable)
        EXPECT_FALSE(opened);
      else
        EXPECT_EQ(opened, rulesOpen(examplePath(), item, 0));
    }
    EXPECT_TRUE(readFile(path) == made) << "the rules' open changed the file";
  }
}

TEST_F(ForeignFiles, NoReaderTakesAFileThatIsNoDatabaseAndTheListIsEmpty)
{
  for (const ForeignDamage& damage : foreignDamages()) {
    if (!damage.rulesRefuseAt || damage.cutInside || damage.damagedHeader)
      continue; // a database, whole, damaged or with a cut last item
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

namespace {
// The example's first lines up to `after` lines past the given line of item
// `item` (that line the first kept when `after` is 1).
std::string cutInItem(const std::string& example, int item, const std::string& from, std::size_t after)
{
  const std::vector<std::string> lines = linesOf(example);
  const auto at = std::find(lines.begin() + long(itemHeaderLine(lines, item)), lines.end(), from);
  EXPECT_NE(at, lines.end()) << from;
  return crlf(std::vector<std::string>(lines.begin(), at + long(after)));
}

// The rules application's refusal to open the item: the line it names and
// its text; nothing when it opens it.
std::optional<std::pair<std::size_t, std::string>> rulesRefusal(const std::string& path, std::uint32_t item)
{
  SM::clean();
  ML_Tracklog::ReleaseInstance();
  std::optional<std::pair<std::size_t, std::string>> refused;
  {
    SM_Tech_Ship ship;
    try {
      AsyncExceptionEnabler traps;
      Filter_KE2 filter(path, &ship);
      filter.Load(item);
    } catch (const KE2_ImportError& e) {
      EXPECT_EQ(e.fileName(), path);
      refused.emplace(e.line(), e.what());
    }
  }
  SM::clean();
  ML_Tracklog::ReleaseInstance();
  return refused;
}
} // namespace

// A copy cut, line ends intact, inside the blocks of its last section: the
// section is refused by the suite's reader and by the rules application,
// naming the line the file ends at and the block it ends inside, never read
// as a section with fewer strakes, stiffeners, compartments or transverse
// stiffenings; the items before it read whole.
TEST_F(ForeignFiles, ALastSectionCutInsideItsBlocksIsRefusedNamingWhereTheFileEnds)
{
  const struct
  {
    int item;
    std::string from;
    std::size_t after;
    std::string says;
  } cases[] = {
      {1, StrakesMarker, 12, "STRAKES block, where panel 3 holds 0 of the 5 strakes"},
      // The strakes whole, the file ending before STIFF LOC.
      {1, "------------------ STIFF LOC  ------------------", 0, "STRAKES block, where panel 2 holds 0 of the 1 transverse"},
      {1, "------------------ STIFF LOC  ------------------", 4, "STIFF LOC block, where panel 2 holds 0 of the 3 stiffener groups"},
      {1, "------------------ STIFF SCANT  ------------------", 20, "STIFF SCANT block"},
      {1, "------------------ COMPLINES  ------------------", 3, "COMPLINES block, where panel 2 holds 0 of the 1 transverse"},
      {1, CompartmentsMarker, 17, "COMPARTMENTS block, where panel 2 holds 0 of the 1 transverse"},
      {1, CompartmentsMarker, 20, "COMPARTMENTS block, where its last compartment has 3 of the 8 lines COMPLINES announces"},
      {1, TransMarker, 5, "TRANS 2000 block, where its last transverse stiffening has 2 of its 4 lines"},
      {1, TransMarker, 8, "TRANS 2000 block, where panel 3 holds 0 of the 1 transverse stiffenings"},
      {2, StrakesMarker, 6, "STRAKES block, where panel 1 holds 4 of the 8 strakes"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.from + " + " + std::to_string(c.after));
    const std::string path = (scratch / "cut.ke2").string();
    const std::string made = cutInItem(myExample, c.item, c.from, c.after);
    writeFile(path, made);
    const std::size_t end = linesOf(made).size();
    const std::string where = "item " + std::to_string(c.item) + " is cut: the file ends inside its " + c.says;

    SectionRecord section = mySection;
    section.Main.Name = "as it was";
    bool quiet = true;
    try {
      FIke2::ReadSection(path, c.item, section, true, quiet);
      ADD_FAILURE() << "read";
    } catch (const DatabaseError& e) {
      const std::string text = e.what();
      EXPECT_EQ(text.rfind("File \"" + path + "\", line " + std::to_string(end) + ": item " + std::to_string(c.item) + " is cut", 0), 0u)
          << text;
      EXPECT_NE(text.find(where), std::string::npos) << text;
    }
    EXPECT_EQ(section.Main.Name, "as it was") << "the record is left as it was";

    const auto refused = rulesRefusal(path, std::uint32_t(c.item));
    ASSERT_TRUE(refused) << "the rules application loaded the cut section";
    EXPECT_EQ(refused->first, end);
    EXPECT_NE(refused->second.find(where), std::string::npos) << refused->second;

    // The items before it read whole, by both.
    for (int n = 1; n < c.item; ++n) {
      SectionRecord read;
      ASSERT_GT(FIke2::ReadSection(path, n, read, true, quiet), 0.0f);
      EXPECT_EQ(read.Main.ID, mySection.Main.ID);
      ASSERT_EQ(read.NPanels, mySection.NPanels);
      for (int i = 1; i <= read.NPanels; ++i) {
        EXPECT_EQ(read.Panels[std::size_t(i)].NStrake, mySection.Panels[std::size_t(i)].NStrake);
        EXPECT_EQ(read.Panels[std::size_t(i)].NTrans, mySection.Panels[std::size_t(i)].NTrans);
      }
      EXPECT_EQ(read.NComp, mySection.NComp);
      EXPECT_EQ(rulesOpen(path, std::uint32_t(n), 0), rulesOpen(examplePath(), std::uint32_t(n), 0));
    }
  }
}

// Nothing announces how many fatigue lines a section holds: a last section
// cut between them reads with the fatigue data it keeps, all else whole.
TEST_F(ForeignFiles, ALastSectionCutBetweenItsFatigueLinesReadsWhatItKeeps)
{
  const std::string path = (scratch / "cut.ke2").string();
  writeFile(path, cutInItem(myExample, 1, "------------------ FATIGUE  ------------------", 3));
  SectionRecord read;
  bool quiet = true;
  ASSERT_GT(FIke2::ReadSection(path, 1, read, true, quiet), 0.0f);
  EXPECT_EQ(read.NComp, mySection.NComp);
  EXPECT_EQ(read.Panels[2].NTrans, 1);
  EXPECT_TRUE(read.Panels[2].Groups[2].Stiffeners[6].Fatigue == std::nullopt) << "the cut fatigue line";
  EXPECT_TRUE(read.Panels[1].Groups[2].Stiffeners[1].Fatigue) << "the fatigue line kept";
}

TEST_F(ForeignFiles, ASectionWithoutItsMainBlockIsRefusedNamingItsHeader)
{
  // Item 1's MAIN marker made a comment, and a section cut after its kind
  // line: neither is read as an empty section.
  std::vector<std::string> lines = linesOf(myExample);
  const auto main = std::find(lines.begin(), lines.end(), "------------------ MAIN ------------------");
  ASSERT_NE(main, lines.end());
  *main = "*";
  const std::string blank = (scratch / "nomain.ke2").string();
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
    // The section pointed at item 4, as a Save As over it chooses it.
    SectionRecord section = mySection;
    section.ReadAs = FIke2::ReadItemAs(path, 4);
    FIke2::SaveSection(path, section, 4, false);
    ADD_FAILURE() << "a section was saved over the arrangement";
  } catch (const DatabaseError& e) {
    EXPECT_NE(std::string(e.what()).find("item 4 is a bulkhead arrangement"), std::string::npos) << e.what();
  }
  EXPECT_TRUE(readFile(path) == before);
}

TEST_F(ForeignFiles, EverySaveKeepsTheLineEndsOfTheFile)
{
  std::string lf = myExample;
  for (std::size_t at = lf.find("\r\n"); at != std::string::npos; at = lf.find("\r\n", at))
    lf.erase(at, 1);
  const struct
  {
    const char* what;
    std::string text;
    bool crlf;
  } files[] = {{"LF", lf, false},
               {"LF, the last line without its end", lf.substr(0, lf.size() - 1), false},
               {"CR LF", myExample, true},
               {"CR LF, the last line without its end", myExample.substr(0, myExample.size() - 2), true}};
  for (const auto& file : files)
    for (const Write& write : writes()) {
      if (write.beyondTheNext || write.reads == 5)
        continue; // refused, or no section to copy
      const std::string label = std::string(file.what) + ", " + write.label;
      const std::string path = (scratch / "vessel.ke2").string();
      writeFile(path, file.text);
      write.run(path);
      const std::string saved = readFile(path);
      std::size_t lone = 0, paired = 0;
      for (std::size_t at = 0; at < saved.size(); ++at)
        if (saved[at] == '\n')
          ++(at > 0 && saved[at - 1] == '\r' ? paired : lone);
      EXPECT_EQ(file.crlf ? lone : paired, 0u) << label << ": the file's line ends were mixed";
      EXPECT_EQ(saved.find('\r') == std::string::npos, !file.crlf) << label;
      EXPECT_EQ(FIke2::CountItems(path), 4 + write.added) << label;
    }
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

TEST_F(ForeignFiles, TheSectionMapAndTheReaderGiveASectionTheSameIdAndAge)
{
  // Item 1 (lines 87 to 121 of the example: VERSION at 87, its version 88,
  // MAIN at 94, the ID at 116) edited in ways that make the reader take it
  // for a section written before IDs, or refuse it. Whatever the reader
  // makes of it, the torsion program's map makes the same: the same ID and
  // the same "too old" warning, or no ID where the reader refuses it.
  const std::vector<std::string> example = linesOf(myExample);
  ASSERT_EQ(example[86], "------------------ VERSION ------------------");
  ASSERT_EQ(example[93], MainMarker);
  ASSERT_EQ(example[115], "{4B9E0F62-71D3-4C8A-B5E2-0F6A3D18C7A9}");
  const auto withoutIdLine = [](std::vector<std::string>& lines) { lines.erase(lines.begin() + 115, lines.begin() + 120); };
  const struct
  {
    const char* what;
    std::function<void(std::vector<std::string>&)> edit;
  } cases[] = {
      {"version 2.002 without the ID line", withoutIdLine},
      {"the VERSION block after the MAIN block",
       [](std::vector<std::string>& lines) {
         std::vector<std::string> version(lines.begin() + 86, lines.begin() + 93);
         lines.erase(lines.begin() + 86, lines.begin() + 93);
         lines.insert(lines.begin() + 114, version.begin(), version.end());
       }},
      {"version 1.5 without the ID line and what came after it",
       [&](std::vector<std::string>& lines) {
         lines[87] = " 1.5 ";
         withoutIdLine(lines);
       }},
      {"version 1.5 with its ID line", [](std::vector<std::string>& lines) { lines[87] = " 1.5 "; }},
      {"no VERSION block", [](std::vector<std::string>& lines) { lines.erase(lines.begin() + 86, lines.begin() + 93); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<std::string> lines = example;
    c.edit(lines);
    const std::string path = (scratch / "vessel.ke2").string();
    writeFile(path, crlf(lines));
    SectionRecord section;
    bool quiet = true;
    std::optional<float> version;
    try {
      version = FIke2::ReadSection(path, 1, section, true, quiet);
    } catch (const DatabaseError&) {
    }
    prompts.messages.clear();
    std::vector<DatabaseSection> sections;
    SectionMap::Build(path, sections);
    ASSERT_EQ(sections.size(), 3u);
    const bool warned = !warnings().empty() && warnings().front().rfind("Section 1 version too old", 0) == 0;
    if (!version) {
      EXPECT_EQ(sections[1].ID, "") << "the reader refuses the section";
      EXPECT_EQ(sections[1].Name, "Midship section fr. 129, hold No.5");
      EXPECT_FALSE(warned) << "resaving is asked for a section the input program cannot open";
      continue;
    }
    EXPECT_EQ(sections[1].ID, section.Main.ID);
    EXPECT_EQ(sections[1].Name, section.Main.Name);
    EXPECT_EQ(warned, *version < 1.998f);
  }
}

namespace {
// The example up to item 2's header: item 1, a whole section, is its last.
std::string onlyItem1(const std::string& example)
{
  const std::vector<std::string> lines = linesOf(example);
  return crlf(std::vector<std::string>(lines.begin(), lines.begin() + long(itemHeaderLine(lines, 2) - 1)));
}

// The first data line of item 1's block of that marker (from 1).
std::size_t firstDataLine(const std::vector<std::string>& lines, const std::string& marker)
{
  std::size_t i = std::size_t(std::find(lines.begin(), lines.end(), marker) - lines.begin()) + 1;
  while (i < lines.size() && lines[i][0] == '*')
    ++i;
  return i + 1;
}

// The text with the word-th word (from 0) of a line (from 1) replaced.
std::string withWord(const std::string& text, std::size_t line, std::size_t word, const std::string& replacement)
{
  std::vector<std::string> lines = linesOf(text);
  std::string& changed = lines[line - 1];
  std::size_t at = changed.find_first_not_of(" \t");
  for (std::size_t k = 0; k < word; ++k)
    at = changed.find_first_not_of(" \t", changed.find_first_of(" \t", at));
  changed.replace(at, changed.find_first_of(" \t", at) - at, replacement);
  return crlf(lines);
}
} // namespace

// A bad value in a line of a section (a panel it does not have, a denormal
// number in a count or a panel number): the section is refused naming that
// line and the value, the same whether it is the file's last item or not,
// by the suite's reader and by the rules application's import alike (its
// floating-point traps on); the last item is not taken for cut, so a new
// item may still be appended after it.
TEST_F(ForeignFiles, ABadValueOfASectionIsNamedAtItsLineWhereverTheItemStands)
{
  const std::string PanelsMarker = "------------------ PANELS ------------------";
  const std::vector<std::string> lines = linesOf(myExample);
  const std::size_t strake = firstDataLine(lines, StrakesMarker);
  const std::size_t panel = firstDataLine(lines, PanelsMarker); // "Bottom shell", its name two words
  const struct
  {
    std::string name;
    std::size_t line;
    std::size_t word; // the panel number, or the panel's count of nodes after its name
    std::string value;
    std::string says;
  } cases[] = {
      {"panel 0 in a strake line", strake, 0, "0", "panel 0 does not exist"},
      {"a panel the section does not have in a strake line", strake, 0, "99", "panel 99 does not exist"},
      {"a denormal panel number in a strake line", strake, 0, "5e-324", "the number \"5e-324\" is too close to zero to be read"},
      {"a denormal count of nodes in a PANELS line", panel, 5, "5e-324", "the number \"5e-324\" is too close to zero to be read"},
  };
  const std::string path = (scratch / "vessel.ke2").string();
  for (const auto& c : cases) {
    for (const bool last : {false, true}) {
      SCOPED_TRACE(c.name + (last ? ", the last item" : ", a middle item"));
      const std::string made = withWord(last ? onlyItem1(myExample) : myExample, c.line, c.word, c.value);
      writeFile(path, made);
      const auto suiteRefusal = [&] {
        SectionRecord read;
        bool quiet = true;
        try {
          FIke2::ReadSection(path, 1, read, true, quiet);
        } catch (const DatabaseError& e) {
          return std::string(e.what());
        }
        return std::string("read");
      };
      const std::string refusal = suiteRefusal();
      EXPECT_EQ(refusal.rfind("File \"" + path + "\", line " + std::to_string(c.line) + ": ", 0), 0u) << refusal;
      EXPECT_NE(refusal.find(c.says), std::string::npos) << refusal;
      EXPECT_EQ(refusal.find(" is cut"), std::string::npos) << refusal;
      EXPECT_FALSE(rulesOpen(path, 1, c.line)) << "the rules application read it";
      // Nothing says the file is cut: a save may still go after it.
      const std::vector<std::string> madeLines = linesOf(made);
      const std::optional<DbFault> write = DbItemLocator(madeLines).writeFault();
      EXPECT_FALSE(write) << write->what;
    }
  }
}

// A MAIN marker directly followed by another marker: the item has no name
// and no position for the list nor for the position asked by itself (not
// the data version that follows), and its section is refused by both
// families, each naming the line where it stopped.
TEST_F(ForeignFiles, AMainMarkerFollowedByAnotherMarkerGivesNoNameNorPosition)
{
  std::vector<std::string> lines = linesOf(myExample);
  const auto main = std::find(lines.begin() + long(itemHeaderLine(lines, 2)), lines.end(), MainMarker);
  ASSERT_NE(main, lines.end());
  const std::size_t marker = std::size_t(main - lines.begin()) + 2; // the line after it, from 1
  lines.insert(main + 1, {"------------------ VERSION ------------------", " 2.002 "});
  const std::string path = (scratch / "vessel.ke2").string();
  writeFile(path, crlf(lines));

  DatabaseItemList items;
  ASSERT_EQ(FIke2::ListItemsWithPosition(path, items), 4);
  EXPECT_EQ(items.Names[2], "");
  EXPECT_EQ(items.Positions[2], 0.0f);
  EXPECT_EQ(FIke2::GetItemPosition(path, 2), items.Positions[2]);
  EXPECT_EQ(FIke2::GetItemPosition(path, 1), items.Positions[1]);
  EXPECT_GT(items.Positions[1], 0.0f);

  SectionRecord read;
  bool quiet = true;
  try {
    FIke2::ReadSection(path, 2, read, true, quiet);
    ADD_FAILURE() << "read";
  } catch (const DatabaseError& e) {
    EXPECT_EQ(std::string(e.what()).rfind("File \"" + path + "\", line " + std::to_string(marker) + ": ", 0), 0u) << e.what();
  }
  // The rules application names the MAIN marker whose block is empty, the
  // suite's reader the marker where the name belongs: the next line.
  EXPECT_FALSE(rulesOpen(path, 2, marker - 1));
  EXPECT_EQ(rulesOpen(path, 1, 0), rulesOpen(examplePath(), 1, 0));
}
