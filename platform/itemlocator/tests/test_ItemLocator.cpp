// The verdict on a file: a database or not, its items with their kinds and
// spans, a damaged header, a cut last item; what forbids reading and what
// forbids writing.

#include "ItemLocator.h"

#include <gtest/gtest.h>

namespace {
const std::string Head = "------------------ KESPWIN ------------------\n*\n------------------ BSD ------------------\nbsd\n";
const std::string Header = "------------------ SECTION ------------------\n";

std::string item(const std::string& number, const std::string& kind, const std::string& body = "------------------ MAIN ------------------\nname\n")
{
  return Header + "*\n" + number + "\n" + kind + "\n" + body;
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
