// The verdict on a file: a database or not, its items with their kinds and
// spans, a damaged header, a cut last item; what forbids reading and what
// forbids writing.

#include "ItemLocator.h"
#include "TrapScope.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {
const std::string Head = "------------------ KESPWIN ------------------\n*\n------------------ BSD ------------------\nbsd\n";
const std::string Header = "------------------ SECTION ------------------\n";

std::string item(const std::string& number, const std::string& kind, const std::string& body = "------------------ MAIN ------------------\nname\n")
{
  return Header + "*\n" + number + "\n" + kind + "\n" + body;
}

std::size_t linesOfText(const std::string& text)
{
  return DbItemLocator::splitLines(text).size();
}

struct Located
{
  explicit Located(const std::string& bytes) : lines(DbItemLocator::splitLines(bytes)), locator(lines) {}
  std::vector<std::string> lines;
  DbItemLocator locator;
};
} // namespace

TEST(ItemLocator, SplitsLinesAtEitherLineEndAndKeepsTheirStarts)
{
  std::vector<std::size_t> starts;
  const std::vector<std::string> lines = DbItemLocator::splitLines("a\r\nb\nc", &starts);
  EXPECT_EQ(lines, (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_EQ(starts, (std::vector<std::size_t>{0, 3, 5}));
}

TEST(ItemLocator, FindsEachItemWithItsSpanAndKind)
{
  const Located file(Head + item(" 1 ", "SECTION") + "* a comment\n" + item("2", "BHA") + item(" 3 ", "DARIRIV"));
  const DbItemLocator& l = file.locator;
  ASSERT_FALSE(l.readFault()) << l.readFault()->what;
  ASSERT_FALSE(l.writeFault());
  ASSERT_EQ(l.items().size(), 3u);
  EXPECT_EQ(l.firstHeader(), 4u);
  const DbItemPlace& first = l.items()[0];
  EXPECT_EQ(first.header, 4u);
  EXPECT_EQ(first.numberLine, 6u);
  EXPECT_EQ(first.kindLine, 7u);
  EXPECT_EQ(first.body(), 8u);
  EXPECT_EQ(first.end, 11u); // the comment before the next header goes with this item
  EXPECT_EQ(l.items()[1].kind, DbItemLocator::Bha);
  EXPECT_EQ(l.items()[2].kind, DbItemLocator::Daririv);
  EXPECT_EQ(l.items()[2].end, file.lines.size());
  EXPECT_EQ(l.find(2), &l.items()[1]);
  EXPECT_EQ(l.find(2, DbItemLocator::Section), nullptr);
  EXPECT_EQ(l.find(2, DbItemLocator::Section, 0), nullptr);
  EXPECT_EQ(l.find(1, std::nullopt, 5), nullptr);
  EXPECT_EQ(l.find(4), nullptr);
}

TEST(ItemLocator, DecidesTheKindOnceWhateverTheBlanksAroundTheWord)
{
  const struct
  {
    const char* line;
    std::optional<DbItemLocator::Kind> kind;
  } cases[] = {
      {"SECTION", DbItemLocator::Section}, {"BHA ", DbItemLocator::Bha},         {"\tDARIRIV", DbItemLocator::Daririv},
      {"Bha", DbItemLocator::Section},     {"darIriv", DbItemLocator::Section}, {"BHAX", std::nullopt},
      {"", std::nullopt},                  {"SECTION 2", std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(DbItemLocator::kindOf(c.line), c.kind) << '"' << c.line << '"';
    const Located file(Head + item("1", c.line));
    if (c.kind) {
      ASSERT_EQ(file.locator.items().size(), 1u) << c.line;
      EXPECT_EQ(file.locator.items()[0].kind, *c.kind) << c.line;
      EXPECT_FALSE(file.locator.readFault()) << c.line;
    } else {
      ASSERT_TRUE(file.locator.damaged()) << c.line;
      EXPECT_EQ(file.locator.damaged()->line, 5u);
    }
  }
}

TEST(ItemLocator, NamesTheLineOfTheFirstDamagedHeader)
{
  const struct
  {
    std::string text;
    std::size_t line;
    const char* what;
  } cases[] = {
      {Head + item("1", "SECTION") + item("3", "SECTION"), 11, "numbered 3 but it is item 2"},
      {Head + item("1", "SECTION") + item("1", "SECTION"), 11, "as is the item whose header is at line 5"},
      {Head + item("2.5", "SECTION"), 5, "\"2.5\" where its item number belongs"},
      {Head + item("1e400", "SECTION"), 5, "where its item number belongs"},
      {Head + item("1 2", "SECTION"), 5, "where its item number belongs"},
      {Head + Header + item("1", "SECTION"), 5, "where its item number belongs"},
      {Head + item("1", "4"), 5, "\"4\" where its kind (SECTION, BHA or DARIRIV) belongs"},
  };
  for (const auto& c : cases) {
    const Located file(c.text);
    const std::optional<DbFault> fault = file.locator.readFault();
    ASSERT_TRUE(fault) << c.what;
    EXPECT_EQ(fault->line, c.line) << fault->what;
    EXPECT_NE(fault->what.find(c.what), std::string::npos) << fault->what;
    EXPECT_NE(fault->what.find("the file is damaged"), std::string::npos);
    EXPECT_EQ(file.locator.writeFault()->line, c.line);
  }
}

TEST(ItemLocator, RefusesAFileThatIsNoDatabaseNamingTheLineAndTheReason)
{
  const struct
  {
    std::string text;
    std::size_t line;
    const char* what;
  } cases[] = {
      {"", 1, "holds no database"},
      {"* only a comment\n", 1, "holds no database"},
      {"Dear sir,\n" + item("1", "SECTION"), 1, "its first line is \"Dear sir,\""},
      {"*\nhello\n", 2, "its first line is \"hello\""},
      {"\xEF\xBB\xBF" + Head + item("1", "SECTION"), 1, "UTF-8 byte-order mark"},
  };
  for (const auto& c : cases) {
    const Located file(c.text);
    ASSERT_TRUE(file.locator.notDatabase()) << c.what;
    EXPECT_EQ(file.locator.readFault()->line, c.line);
    EXPECT_NE(file.locator.readFault()->what.find(c.what), std::string::npos) << file.locator.readFault()->what;
    EXPECT_TRUE(file.locator.writeFault());
  }
  // The marker in another case and with blanks around it is still the marker.
  EXPECT_FALSE(Located("*\n  ------------------ kespwin ------------------ \n").locator.notDatabase());
}

TEST(ItemLocator, ListsACutLastItemAsCutAndRefusesWritingNamingItsHeader)
{
  for (const std::string& tail : {Header, Header + "*\n", Header + "*\n 2 \n"}) {
    const Located file(Head + item("1", "SECTION") + tail);
    const DbItemLocator& l = file.locator;
    ASSERT_EQ(l.items().size(), 2u);
    ASSERT_NE(l.cutItem(), nullptr);
    EXPECT_TRUE(l.items()[1].cut());
    EXPECT_FALSE(l.readFault()); // the whole items still read
    EXPECT_EQ(l.find(2), nullptr);
    EXPECT_NE(l.find(1), nullptr);
    const std::optional<DbFault> fault = l.writeFault();
    ASSERT_TRUE(fault);
    EXPECT_EQ(fault->line, 11u);
    EXPECT_NE(fault->what.find("its last item is cut"), std::string::npos);
  }
  // A cut item whose number is not the next one is damage, as for any item.
  const Located wrongNumber(Head + item("1", "SECTION") + Header + "7\n");
  EXPECT_TRUE(wrongNumber.locator.damaged());
}

namespace {
// A small section: two panels whose PANELS lines announce 2 nodes each, one
// stiffener group and 2 strakes on panel 1, one strake on panel 2, a
// transverse stiffening and a deck load on panel 1, a special span on
// panel 2; two compartments of 3 lines (the second one's name blank), and
// two fatigue lines nothing announces.
const std::vector<std::string> SmallSection = {
    "------------------ MAIN ------------------",
    "name",
    "------------------ PANELS ------------------",
    "* Name\tBending\tSpanS\tSpanL\tNnode\tNstigr\tpan\tNStrake\tNTrans\tNSpan\tNDeckL",
    "Deck                                    \t 100 \t 2.5 \t 2.5 \t 2 \t 1 \t 1 \t 2 \t 1 \t 0 \t 1 ",
    "Side                                    \t 100 \t 2.5 \t 2.5 \t 2 \t 0 \t 2 \t 1 \t 0 \t 1 \t 0 ",
    "------------------ NODES  ------------------",
    " 1 \t 0 \t 0 ",
    " 1 \t 1 \t 0 ",
    "",
    " 2 \t 1 \t 0 ",
    " 2 \t 1 \t 1 ",
    "------------------ STRAKES  ------------------",
    " 1 \t 0.5 \t 10 ",
    " 1 \t 0.5 \t 10 ",
    " 2 \t 1 \t 12 ",
    "*",
    "------------------ STIFF LOC  ------------------",
    " 1 \t 1 \t 1 \t 1 \t 0 \t 1 \t 0.5 \t 1 \t 1 \t 0 ",
    "------------------ STIFF SCANT  ------------------",
    " 1 \t 1 \t 100 \t 8 ",
    "------------------ COMPLINES  ------------------",
    " 3 ",
    "------------------ COMPARTMENTS  ------------------",
    "Hold",
    " 1 \t 1 \t 0 ",
    " 0 \t 0 ",
    "*",
    "",
    " 2 \t 1 \t 0 ",
    " 0 \t 0 ",
    "------------------ TRANS 2000  ------------------",
    " 1 \t 1 \t 1 \t 2 \t 1 \t 0 \t 0 \t 0 \t 0 \t .8 \t 1 \t 1 \t 0 ",
    " 4 \t 300 \t 10 ",
    " 1 \t 0 \t 0 ",
    " 1 \t 0 \t 0 ",
    "------------------ SPECIAL SPAN  ------------------",
    " 2 \t 1 \t 2 \t 2 \t 2 ",
    "------------------ DECK LOAD  ------------------",
    " 1 \t 1 \t 1 \t 1 \t 2 \t 1 \t 10 ",
    "*",
    "------------------ FATIGUE  ------------------",
    " 1 \t 1 \t 1 \t 0 \t 1 ",
    " 1 \t 1 \t 1 \t 0 \t 1 ",
};

std::string joined(const std::vector<std::string>& lines, std::size_t count)
{
  std::string text;
  for (std::size_t i = 0; i < count; ++i)
    text += lines[i] + "\n";
  return text;
}

// The index of the line, the first at or after `from`.
std::size_t lineOf(const std::string& text, std::size_t from = 0)
{
  return std::size_t(std::find(SmallSection.begin() + long(from), SmallSection.end(), text) - SmallSection.begin());
}
} // namespace

// The file's last section cut after any line of its blocks: refused where
// what it holds falls short of what it announces, naming the line the file
// ends at and the block it ends inside; read where nothing tells the cut (the
// fatigue lines). The same item in the middle of the file is read as it
// stands, stale counts and all.
TEST(ItemLocator, ALastSectionCutInsideItsBlocksIsCutWhereItsCountsFallShort)
{
  const std::size_t lastAnnounced = lineOf(" 1 \t 1 \t 1 \t 1 \t 2 \t 1 \t 10 "); // the deck load
  for (std::size_t kept = lineOf("Side                                    \t 100 \t 2.5 \t 2.5 \t 2 \t 0 \t 2 \t 1 \t 0 \t 1 \t 0 ") + 1;
       kept <= SmallSection.size(); ++kept) {
    SCOPED_TRACE("the section cut after its line " + std::to_string(kept) + ": " + SmallSection[kept - 1]);
    const std::string body = joined(SmallSection, kept);
    const Located last(Head + item("1", "SECTION", body));
    const std::optional<DbFault> cut = DbItemLocator::cutInside(last.lines, last.locator.items().back());
    EXPECT_FALSE(last.locator.readFault());
    if (kept <= lastAnnounced) {
      ASSERT_TRUE(cut);
      EXPECT_EQ(cut->line, last.lines.size());
      EXPECT_EQ(cut->what.rfind("item 1 is cut: the file ends inside its ", 0), 0u) << cut->what;
      const std::optional<DbFault> write = last.locator.writeFault();
      ASSERT_TRUE(write);
      EXPECT_EQ(write->line, cut->line);
      EXPECT_EQ(write->what, cut->what);
    } else {
      EXPECT_FALSE(cut) << cut->what;
      EXPECT_FALSE(last.locator.writeFault());
    }
    // Followed by a whole item, the same lines are read as they stand.
    const Located middle(Head + item("1", "SECTION", body) + item("2", "SECTION"));
    EXPECT_FALSE(DbItemLocator::cutInside(middle.lines, middle.locator.items().front()));
    EXPECT_FALSE(middle.locator.writeFault());
  }

  // What the refusal says at a few cut points: the block, the panel and the
  // list that falls short.
  const struct
  {
    std::string cutAfter;
    std::string says;
  } cases[] = {
      {" 1 \t 0 \t 0 ", "inside its NODES block, where panel 1 holds 1 of the 2 nodes its PANELS line announces"},
      {" 2 \t 1 \t 0 ", "inside its NODES block, where panel 2 holds 1 of the 2 nodes"},
      {" 1 \t 0.5 \t 10 ", "inside its STRAKES block, where panel 1 holds 1 of the 2 strakes"},
      // The strakes are whole: the groups announced are owed once STIFF LOC
      // stands, the transverse stiffening always.
      {"*", "inside its STRAKES block, where panel 1 holds 0 of the 1 transverse stiffenings"},
      {"------------------ STIFF LOC  ------------------", "inside its STIFF LOC block, where panel 1 holds 0 of the 1 stiffener groups"},
      {"Hold", "inside its COMPARTMENTS block, where its last compartment has 1 of the 3 lines COMPLINES announces"},
      {" 4 \t 300 \t 10 ", "inside its TRANS 2000 block, where its last transverse stiffening has 2 of its 4 lines"},
      {" 2 \t 1 \t 2 \t 2 \t 2 ", "inside its SPECIAL SPAN block, where panel 1 holds 0 of the 1 deck loads"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.cutAfter);
    const std::size_t kept = lineOf(c.cutAfter) + 1;
    const Located last(Head + item("1", "SECTION", joined(SmallSection, kept)));
    const std::optional<DbFault> cut = DbItemLocator::cutInside(last.lines, last.locator.items().back());
    ASSERT_TRUE(cut);
    EXPECT_NE(cut->what.find(c.says), std::string::npos) << cut->what;
  }
  // The blank name of the second compartment counts as one of its lines.
  const std::size_t circuit = lineOf(" 2 \t 1 \t 0 ", lineOf("Hold"));
  const Located blankName(Head + item("1", "SECTION", joined(SmallSection, circuit + 1)));
  const std::optional<DbFault> cut = DbItemLocator::cutInside(blankName.lines, blankName.locator.items().back());
  ASSERT_TRUE(cut);
  EXPECT_NE(cut->what.find("its last compartment has 2 of the 3 lines"), std::string::npos) << cut->what;
}

TEST(ItemLocator, OnlyALastSectionIsJudgedByItsCountsAndGroupsWithoutStiffLocAreNotOwed)
{
  // A section whose groups hold no stiffener is written without STIFF LOC.
  std::vector<std::string> noStiffLoc(SmallSection.begin(), SmallSection.begin() + long(lineOf("*")));
  const Located groupsOnly(Head + item("1", "SECTION", joined(noStiffLoc, noStiffLoc.size())));
  // Its strakes and nodes are whole; the transverse stiffening is not.
  const std::optional<DbFault> cut = DbItemLocator::cutInside(groupsOnly.lines, groupsOnly.locator.items().back());
  ASSERT_TRUE(cut);
  EXPECT_NE(cut->what.find("transverse stiffenings"), std::string::npos) << cut->what;

  std::vector<std::string> noTrans = noStiffLoc;
  noTrans[lineOf("Deck                                    \t 100 \t 2.5 \t 2.5 \t 2 \t 1 \t 1 \t 2 \t 1 \t 0 \t 1 ")] =
      "Deck                                    \t 100 \t 2.5 \t 2.5 \t 2 \t 1 \t 1 \t 2 \t 0 \t 0 \t 0 ";
  noTrans[lineOf("Side                                    \t 100 \t 2.5 \t 2.5 \t 2 \t 0 \t 2 \t 1 \t 0 \t 1 \t 0 ")] =
      "Side                                    \t 100 \t 2.5 \t 2.5 \t 2 \t 0 \t 2 \t 1 \t 0 \t 0 \t 0 ";
  const Located whole(Head + item("1", "SECTION", joined(noTrans, noTrans.size())));
  EXPECT_FALSE(DbItemLocator::cutInside(whole.lines, whole.locator.items().back()));
  EXPECT_FALSE(whole.locator.writeFault());

  // An arrangement or a torsion model is not judged by a section's counts.
  for (const char* kind : {"BHA", "DARIRIV"}) {
    const Located other(Head + item("1", kind, joined(SmallSection, lineOf(" 1 \t 1 \t 0 ") + 1)));
    EXPECT_FALSE(DbItemLocator::cutInside(other.lines, other.locator.items().back())) << kind;
    EXPECT_FALSE(other.locator.writeFault()) << kind;
  }
}

namespace {
// The small section with one of its lines replaced.
std::string smallSectionWith(const std::string& line, const std::string& replacement)
{
  std::vector<std::string> lines = SmallSection;
  lines[lineOf(line)] = replacement;
  return joined(lines, lines.size());
}

const std::string DeckPanel = "Deck                                    \t 100 \t 2.5 \t 2.5 \t 2 \t 1 \t 1 \t 2 \t 1 \t 0 \t 1 ";
} // namespace

// Numbers are read by one rule, with the program's floating-point traps on
// or off: a denormal or a number beyond the range is refused with its
// reason, never as a processor fault.
TEST(ItemLocator, ReadsNumbersByOneRuleWithoutFloatingPointTraps)
{
  const struct
  {
    const char* word;
    std::optional<double> value;
    const char* fault;
  } cases[] = {
      {"12", 12.0, nullptr},           {"-0", 0.0, nullptr},
      {".5", 0.5, nullptr},            {"1D3", 1000.0, nullptr},
      {"2.5e-3", 0.0025, nullptr},     {"5e-324", std::nullopt, "the number \"5e-324\" is too close to zero to be read"},
      {"2.2e-308", std::nullopt, "too close to zero"}, {"0.0000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000001", std::nullopt, "too close to zero"},
      {"1e-400", std::nullopt, "too close to zero"}, {"1e400", std::nullopt, "the number \"1e400\" is too large to be read"},
      {"nan", std::nullopt, "a number was expected, not \"nan\""}, {"12abc", std::nullopt, "a number was expected"},
  };
  for (const bool trapped : {false, true}) {
    std::optional<TrapScope> traps;
    if (trapped)
      traps.emplace();
    for (const auto& c : cases) {
      std::string fault;
      const std::optional<double> value = DbItemLocator::fileNumber(c.word, &fault);
      ASSERT_EQ(value.has_value(), c.value.has_value()) << c.word;
      if (c.value)
        EXPECT_EQ(*value, *c.value) << c.word;
      else
        EXPECT_NE(fault.find(c.fault), std::string::npos) << c.word << ": " << fault;
    }
  }
}

// Damaged heads and tails of a database, each read whole or refused naming
// its line, with the rules application's traps on as with them off.
TEST(ItemLocator, DamagedHeadsAndTailsAreReadWholeOrRefusedNamingTheLine)
{
  const std::string second = item("2", "SECTION", joined(SmallSection, SmallSection.size()));
  const struct
  {
    std::string name;
    std::string text;
    std::size_t items;          // the items found
    std::size_t readLine;       // the line a refusal to read names; 0 when none
    std::size_t writeLine;      // the line a refusal to write names; 0 when none
    std::size_t valueLine;      // the line of the last section's bad value; 0 when none
    const char* says;           // what the first refusal says
  } cases[] = {
      {"a header with a blank after it", Head + item("1", "SECTION") + "------------------ SECTION ------------------ \n*\n2\nSECTION\n" +
                                             joined(SmallSection, SmallSection.size()),
       2, 0, 0, 0, ""},
      {"a header with blanks and a tab between and after its words",
       Head + item("1", "SECTION") + "------------------  SECTION \t------------------\t \n*\n2\nSECTION\n" + joined(SmallSection, SmallSection.size()),
       2, 0, 0, 0, ""},
      {"a header with a blank before it", Head + item("1", "SECTION") + " ------------------ SECTION ------------------\n*\n2\nSECTION\n", 1, 11, 11,
       0, "this line is no item header"},
      {"a header in small letters", Head + item("1", "SECTION") + "------------------ section ------------------\n*\n2\nSECTION\n", 1, 11, 11, 0,
       "this line is no item header"},
      {"a last item cut after its kind line", Head + item("1", "SECTION") + Header + "*\n2\nSECTION\n", 2, 0, 14, 0,
       "item 2 is cut: the file ends before its MAIN block"},
      {"a last arrangement ending in a blank line before its MAIN block", Head + item("1", "SECTION") + Header + "*\n2\nBHA\n\n", 2, 0, 15, 0,
       "item 2 is cut: the file ends before its MAIN block"},
      {"a cut item without its number line", Head + item("1", "SECTION") + Header, 2, 0, 11, 0, "its last item is cut"},
      {"a denormal item number", Head + item("1", "SECTION") + item("5e-324", "SECTION"), 1, 11, 11, 0, "\"5e-324\" where its item number belongs"},
      {"a panel 0 in a list line of the last section",
       Head + item("1", "SECTION") + item("2", "SECTION", smallSectionWith(" 2 \t 1 \t 12 ", " 0 \t 1 \t 12 ")), 2, 0, 0,
       linesOfText(Head + item("1", "SECTION")) + 5 + lineOf(" 2 \t 1 \t 12 "), "panel 0 does not exist"},
      {"a panel the last section does not have",
       Head + item("1", "SECTION") + item("2", "SECTION", smallSectionWith(" 2 \t 1 \t 12 ", " 3 \t 1 \t 12 ")), 2, 0, 0,
       linesOfText(Head + item("1", "SECTION")) + 5 + lineOf(" 2 \t 1 \t 12 "), "panel 3 does not exist"},
      {"a denormal panel number in the last section",
       Head + item("1", "SECTION") + item("2", "SECTION", smallSectionWith(" 2 \t 1 \t 12 ", " 5e-324 \t 1 \t 12 ")), 2, 0, 0,
       linesOfText(Head + item("1", "SECTION")) + 5 + lineOf(" 2 \t 1 \t 12 "), "too close to zero"},
      {"a denormal count in the last section's PANELS line",
       Head + item("1", "SECTION") + item("2", "SECTION", smallSectionWith(DeckPanel, "Deck\t 100 \t 2.5 \t 2.5 \t 5e-324 \t 1 \t 1 \t 2 \t 1 \t 0 \t 1 ")),
       2, 0, 0, linesOfText(Head + item("1", "SECTION")) + 5 + lineOf(DeckPanel), "too close to zero"},
      {"a denormal count in the last section's COMPLINES line",
       Head + item("1", "SECTION") + item("2", "SECTION", smallSectionWith(" 3 ", " 5e-324 ")), 2, 0, 0,
       linesOfText(Head + item("1", "SECTION")) + 5 + lineOf(" 3 "), "too close to zero"},
      {"a whole last section", Head + item("1", "SECTION") + second, 2, 0, 0, 0, ""},
  };
  for (const bool trapped : {false, true}) {
    std::optional<TrapScope> traps;
    if (trapped)
      traps.emplace();
    for (const auto& c : cases) {
      SCOPED_TRACE(c.name + (trapped ? ", traps on" : ""));
      const Located file(c.text);
      const DbItemLocator& l = file.locator;
      EXPECT_EQ(l.items().size(), c.items);
      const std::optional<DbFault> read = l.readFault();
      const std::optional<DbFault> write = l.writeFault();
      EXPECT_EQ(read ? read->line : 0u, c.readLine) << (read ? read->what : "");
      EXPECT_EQ(write ? write->line : 0u, c.writeLine) << (write ? write->what : "");
      const std::optional<DbFault> value = l.items().empty() ? std::nullopt : DbItemLocator::cutInside(file.lines, l.items().back());
      EXPECT_EQ(value && value->badValue ? value->line : 0u, c.valueLine) << (value ? value->what : "");
      const std::optional<DbFault> first = read ? read : write ? write : value;
      if (*c.says) {
        EXPECT_NE(first ? first->what.find(c.says) : std::string::npos, std::string::npos) << (first ? first->what : "nothing refused");
      } else {
        EXPECT_FALSE(first) << first->what;
      }
      // The first item, whole, ends where the second header begins.
      if (c.items == 2 && l.items().size() == 2 && !read) {
        EXPECT_EQ(l.items()[0].end, l.items()[1].header);
      }
    }
  }
}

TEST(ItemLocator, ACutItemWithoutItsNumberLineHasItsPlaceAsNumber)
{
  const Located file(Head + item("1", "SECTION") + item("2", "BHA") + Header + "*\n");
  const DbItemLocator& l = file.locator;
  ASSERT_EQ(l.items().size(), 3u);
  ASSERT_NE(l.cutItem(), nullptr);
  EXPECT_EQ(l.cutItem()->number, 3);
  EXPECT_EQ(l.numbered(3), l.cutItem());
  EXPECT_EQ(l.find(3), nullptr);
  EXPECT_FALSE(l.readFault());
  EXPECT_EQ(l.writeFault()->line, 17u); // its header
}

TEST(ItemLocator, MarkerLinesAreComparedByTheirWords)
{
  const std::string main = "------------------ MAIN ------------------";
  EXPECT_TRUE(DbItemLocator::isMarker(main, main));
  EXPECT_TRUE(DbItemLocator::isMarker(main + " ", main));
  EXPECT_TRUE(DbItemLocator::isMarker(main + "\r\n", main)); // as a line reader keeps it
  EXPECT_FALSE(DbItemLocator::isMarker(" " + main, main));    // a block's end begins its line
  EXPECT_TRUE(DbItemLocator::isMarker("------------------ NODES ------------------", "------------------ NODES  ------------------"));
  EXPECT_FALSE(DbItemLocator::isMarker(main + "x", main));
  EXPECT_FALSE(DbItemLocator::isMarker("------------------ MAIN", main));
  EXPECT_FALSE(DbItemLocator::isMarker("------------------ main ------------------", main));
  EXPECT_FALSE(DbItemLocator::isMarker("MAIN", "MAIN"));
}
