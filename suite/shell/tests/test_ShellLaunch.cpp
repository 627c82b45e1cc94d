// Which program the shell starts for a command and an item kind, and the
// command line it hands it.

#include "ShellLaunch.h"

#include <gtest/gtest.h>

namespace {
using ShellLaunch::Command;

TEST(ShellLaunch, ProgramsByCommandAndItemKind)
{
  struct Case
  {
    Command command;
    int kind;
    bool kvb;
    const char* program;
  };
  const Case cases[] = {
      {Command::BasicData, 0, false, "Yarb2000"}, {Command::BasicData, 2, true, "Yarb2000"}, {Command::Edit, 0, false, "KespIn2000"},
      {Command::Edit, 1, false, "Septin"},        {Command::Edit, 2, false, "Daririv"},      {Command::Edit, 0, true, "KespIn2000"},
      {Command::Rule, 0, false, "KespRule2000"},  {Command::Rule, 0, true, "KVB-Rules"},     {Command::Rule, 1, true, "Septrule"},
      {Command::Rule, 2, false, "Daririv"},       {Command::Rule, 2, true, "Daririv"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ShellLaunch::ProgramFileName(c.command, c.kind, c.kvb), c.program) << static_cast<int>(c.command) << " " << c.kind;
  EXPECT_EQ(ShellLaunch::ProgramPath("/opt/vandrel hull/bin/", Command::Edit, 1, false), "/opt/vandrel hull/bin/Septin");
}

TEST(ShellLaunch, CommandLines)
{
  const std::string db = "/ships/my ship.ke2";
  struct Case
  {
    const char* program;
    bool debug, military, kvb;
    std::int16_t item;
    bool withItem;
    const char* line;
  };
  const Case cases[] = {
      // The rule program on item 12 with the military switch.
      {"/p/KespRule2000", false, true, false, 12, true, "/p/KespRule2000 /mil \"/ships/my ship.ke2\" 12"},
      // Debug and KVB: "/d", "/KVB", then the quote at once.
      {"/p/Septrule", true, false, true, 3, true, "/p/Septrule /d /KVB \"/ships/my ship.ke2\" 3"},
      {"/p/KespIn2000", true, true, false, 1, true, "/p/KespIn2000 /d /mil \"/ships/my ship.ke2\" 1"},
      // The basic ship data program never gets an item.
      {"/p/Yarb2000", false, false, false, 4, false, "/p/Yarb2000 \"/ships/my ship.ke2\""},
      // New items (0, -1, -2) get none.
      {"/p/KespIn2000", false, false, false, 0, true, "/p/KespIn2000 \"/ships/my ship.ke2\""},
      {"/p/Septin", false, true, false, -1, true, "/p/Septin /mil \"/ships/my ship.ke2\""},
      {"/p/Daririv", false, false, false, -2, true, "/p/Daririv \"/ships/my ship.ke2\""},
      {"/p/Daririv", false, false, false, 3, true, "/p/Daririv \"/ships/my ship.ke2\" 3"},
      // The rules application: "/KVB", the database and the item, whatever
      // else is set.
      {"/p/KVB-Rules", true, false, true, 1, true, "/p/KVB-Rules /KVB \"/ships/my ship.ke2\" 1"},
      {"/p/KVB-Rules", false, false, true, 10, true, "/p/KVB-Rules /KVB \"/ships/my ship.ke2\" 10"},
      // A program folder with blanks stays unquoted.
      {"/my tools/KespRule2000", false, false, false, 2, true, "/my tools/KespRule2000 \"/ships/my ship.ke2\" 2"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ShellLaunch::CommandLine(c.program, ShellLaunch::SwitchText(c.debug, c.military, c.kvb), db, c.item, c.withItem), c.line);
}

TEST(ShellLaunch, SwitchTextsAndKindNames)
{
  EXPECT_EQ(ShellLaunch::SwitchText(false, false, false), "");
  EXPECT_EQ(ShellLaunch::SwitchText(true, true, true), "/d /mil /KVB ");
  EXPECT_EQ(ShellLaunch::ItemKindName(0), "Section");
  EXPECT_EQ(ShellLaunch::ItemKindName(1), "Bulkhead");
  EXPECT_EQ(ShellLaunch::ItemKindName(2), "Daririv");
  EXPECT_TRUE(ShellLaunch::IsRulesApplication("/a b/KVB-Rules"));
  EXPECT_FALSE(ShellLaunch::IsRulesApplication("/KVB-Rules/KespRule2000"));
}
} // namespace
