// A database file that does not read as a database item is met with one
// clear error naming the file and the line; the record in memory stays as it
// was and nothing is written.

#include "DatabaseError.h"
#include "Outils.h"
#include "SectionRecord.h"
#include "SuiteDbTest.h"
#include "TextDbReader.h"

#include <chrono>
#include <fcntl.h>
#include <future>
#include <sys/stat.h>
#include <tuple>
#include <unistd.h>

namespace {
struct Spoil
{
  const char* what;
  std::size_t line;        // line of the example (from 1) to replace
  const char* replacement; // nullptr removes the line
  std::size_t failingLine; // line the error names, in the spoilt file
  const char* message;
};

// Item 1 of the example, spoilt one line at a time.
const Spoil spoils[] = {
    {"a word that is no number", 146, " 1 \t-14.13\t12abc\t 1 \t 0 ", 146, "a number was expected, not \"12abc\""},
    {"a decimal comma", 200 + 1, " 1 \t6,63\t 17 \t 1 \t 0 \t 0 \t 0 ", 201, "not \"6,63\""},
    {"not a number", 107, " nan \t 20 \t 20 \t 32.26 \t 1 \t 2 \t 1 \t 6 \t 6 ", 107, "not \"nan\""},
    {"a node of a panel that does not exist", 196, " 18 \t-10.63\t0.0\t 0 \t 3 \t 1 \t 2 \t 0 \t 0 \t 0 \t 0 \t 11 \t 0 ", 196,
     "panel 18 does not exist"},
    {"a main block without its last line", 120, nullptr, 121, "the block ends where the fatigue moments is expected"},
    {"a material number beyond 16 bits", 107, " 108.5 \t 20 \t 20 \t 32.26 \t 40000 \t 2 \t 1 \t 6 \t 6 ", 107, "value 5 does not fit"},
    {"a length beyond a single", 107, " 108.5 \t 1E39 \t 20 \t 32.26 \t 1 \t 2 \t 1 \t 6 \t 6 ", 107, "value 2 is beyond the range"},
    // The lines fill the groups in order: the second group comes out short.
    {"a group announcing more stiffeners than follow", 237, " 1 \t 1 \t 1 \t 17 \t .69 \t 1 \t .84 \t 0 \t 1 \t 1 ", 238,
     "stiffener group 2 of panel 1 announces 16 stiffeners and STIFF SCANT gives 15"},
    {"a group announcing fewer stiffeners than follow", 238, " 1 \t 1 \t 5 \t 15 \t .84 \t 1 \t .84 \t 0 \t 1 \t 1 ", 0,
     "panel 1 has more stiffeners than its groups announce"},
    {"a transverse stiffening without its last scantling line", 484, nullptr, 485,
     "a scantling line of a transverse stiffening is expected"},
    {"fatigue data of a stiffener that does not exist", 496, " 1 \t 2 \t 17 \t 0 \t 1 \t 0 \t 0 \t 1 \t 0 ", 496,
     "stiffener 17 does not exist"},
};

std::string spoilt(const std::string& text, std::size_t line, const char* replacement)
{
  std::vector<std::string> lines = linesOf(text);
  if (replacement)
    lines[line - 1] = replacement;
  else
    lines.erase(lines.begin() + static_cast<long>(line - 1));
  return crlf(lines);
}
} // namespace

class MalformedDatabases : public SuiteDbTest
{
};

TEST_F(MalformedDatabases, GiveOneErrorNamingFileAndLine)
{
  const std::string original = readFile(examplePath());
  const std::string path = (scratch / "spoilt.ke2").string();
  for (const Spoil& spoil : spoils) {
    SCOPED_TRACE(spoil.what);
    writeFile(path, spoilt(original, spoil.line, spoil.replacement));
    const std::string before = readFile(path);
    SectionRecord section;
    section.Main.Name = "kept";
    SuiteList::append(section.NPanels, section.Panels).Name = "kept too";
    const SectionRecord unread = section;
    bool quiet = true;
    try {
      FIke2::ReadSection(path, 1, section, true, quiet);
      ADD_FAILURE() << "read";
    } catch (const DatabaseError& e) {
      const std::string text = e.what();
      EXPECT_EQ(text.rfind("File \"" + path + "\", line ", 0), 0u) << text;
      if (spoil.failingLine != 0) {
        EXPECT_NE(text.find(", line " + std::to_string(spoil.failingLine) + ": "), std::string::npos) << text;
      }
      EXPECT_NE(text.find(spoil.message), std::string::npos) << text;
    }
    EXPECT_EQ(section, unread);
    EXPECT_EQ(readFile(path), before);
  }
}

TEST_F(MalformedDatabases, ACopyOfAnItemThatCannotBeReadIsNotMade)
{
  const std::string path = (scratch / "spoilt.ke2").string();
  writeFile(path, spoilt(readFile(examplePath()), 146, " 1 \t-14.13\t12abc"));
  const std::string before = readFile(path);
  EXPECT_THROW(FIke2::CopyItem(path, 1, ItemSection, "Copy", true), DatabaseError);
  EXPECT_EQ(readFile(path), before);
  EXPECT_FALSE(std::filesystem::exists(scratch / "spoilt.bak"));
}

TEST_F(MalformedDatabases, BlankLinesOfAnEditorAndLfLineEndsAreRead)
{
  std::string text = readFile(examplePath());
  std::string lf;
  for (const char c : text)
    if (c != '\r')
      lf += c;
  lf += "\n\n  \n";
  const std::string path = (scratch / "edited.ke2").string();
  writeFile(path, lf);
  SectionRecord section;
  bool quiet = true;
  EXPECT_FLOAT_EQ(FIke2::ReadSection(path, 2, section, true, quiet), 2.002f);
  EXPECT_EQ(section.NComp, 4);
  EXPECT_EQ(section.Panels[1].Nnode, 8);
}

TEST_F(MalformedDatabases, WhatIsNoDatabaseOrHasNoSuchItemIsReported)
{
  const std::string path = (scratch / "notes.txt").string();
  writeFile(path, "Some notes\r\n");
  SectionRecord section;
  section.Main.Name = "kept";
  bool quiet = true;
  EXPECT_EQ(FIke2::ReadSection(path, 1, section, true, quiet), 0.0f);
  EXPECT_EQ(FIke2::ReadSection(examplePath(), 5, section, true, quiet), 0.0f);
  EXPECT_EQ(FIke2::ReadSection(examplePath(), 3, section, true, quiet), 0.0f); // a torsion model
  EXPECT_EQ(section.Main.Name, "kept");
  ASSERT_EQ(warnings().size(), 2u);
  EXPECT_EQ(warnings()[0], "The file :\n" + path + "\nis not a KespWin database");
  EXPECT_EQ(warnings()[1], "Section 5 not found in\r" + examplePath());
}

TEST_F(MalformedDatabases, AnItemEndsAtTheNextHeaderHoweverThatItemIsCut)
{
  // Item 1 of the example, then the first line of item 2 and nothing more.
  std::vector<std::string> lines = linesOf(readFile(examplePath()));
  lines.resize(500);
  ASSERT_EQ(lines.back(), "------------------ SECTION ------------------");
  const std::string path = (scratch / "cut.ke2").string();
  writeFile(path, crlf(lines));
  SectionRecord section;
  bool quiet = true;
  EXPECT_FLOAT_EQ(FIke2::ReadSection(path, 1, section, true, quiet), 2.002f);
  EXPECT_EQ(section.NPanels, 17);
  EXPECT_EQ(FIke2::CountFatigueStiffeners(section), 6);
  EXPECT_TRUE(warnings().empty());
  // The cut item, numbered by its place, is refused as any cut item is.
  try {
    FIke2::ReadSection(path, 2, section, true, quiet);
    ADD_FAILURE() << "item 2 read";
  } catch (const DatabaseError& e) {
    EXPECT_EQ(std::string(e.what()), "File \"" + path + "\", line 500: item 2 is cut: the file ends after its header, and nothing of the item can be read");
  }
}

namespace {
// Number lines that no item can have: numbers beyond any range, and numbers
// that are no whole item number.
const char* const unreadableNumbers[] = {" 1e400 ", "-1E999", " 1D400 ", "9e99999", " 2.5 ", " 0 ", " 2abc "};

// Expects the operation to be refused with the file and the header's line
// named and the file left as it was.
template <class Operation> void expectRefused(const std::string& path, std::size_t line, Operation operation)
{
  const std::string before = readFile(path);
  try {
    operation();
    ADD_FAILURE() << "not refused";
  } catch (const DatabaseError& e) {
    EXPECT_EQ(std::string(e.what()).rfind("File \"" + path + "\", line " + std::to_string(line) + ": this item header is followed by \"", 0),
              0u)
        << e.what();
  }
  EXPECT_EQ(readFile(path), before);
}
} // namespace

TEST_F(MalformedDatabases, AnItemWhoseNumberCannotBeReadDamagesTheWholeFile)
{
  // Nothing tells where the item behind such a header ends, nor which item
  // a save would replace: no item of the file is read, saved, copied or
  // removed, and the header is named.
  const std::string original = readFile(examplePath());
  const std::string path = (scratch / "spoilt.ke2").string();
  for (const char* number : unreadableNumbers) {
    SCOPED_TRACE(number);
    writeFile(path, spoilt(original, 502, number));

    SectionRecord second;
    bool quiet = true;
    expectRefused(path, 500, [&] { FIke2::ReadSection(path, 2, second, true, quiet); });
    expectRefused(path, 500, [&] { FIke2::CopyItem(path, 2, ItemSection, "Copy", false); });
    expectRefused(path, 500, [&] { FIke2::RemoveItem(path, 2, false); });
    expectRefused(path, 500, [&] { FIke2::RemoveItem(path, 1, false); });
    EXPECT_EQ(FIke2::GetItemPosition(path, 2), -1.0f);
    EXPECT_EQ(FIke2::CountItems(path), 3) << "the damaged header heads no item";

    SectionRecord first;
    expectRefused(path, 500, [&] { FIke2::ReadSection(path, 1, first, true, quiet); });
    first.Main.Name = "Saved again";
    expectRefused(path, 500, [&] { FIke2::SaveSection(path, first, 1, false); });
    EXPECT_TRUE(warnings().empty());
  }
}

TEST_F(MalformedDatabases, AFirstItemWhoseNumberCannotBeReadIsRefused)
{
  const std::string path = (scratch / "spoilt.ke2").string();
  writeFile(path, spoilt(readFile(examplePath()), 84, " 1e400 "));
  SectionRecord section;
  bool quiet = true;
  expectRefused(path, 82, [&] { FIke2::ReadSection(path, 1, section, true, quiet); });
  expectRefused(path, 82, [&] { FIke2::ReadSection(path, 2, section, true, quiet); });
}

TEST_F(MalformedDatabases, WhatIsNoRegularFileIsRefusedWithoutWaiting)
{
  // Opening a named pipe for reading waits for a writer: a check that opened
  // it first would hang here, so the checks run beside a watchdog that
  // releases them as a writer would, and fails the test.
  const std::filesystem::path pipe = scratch / "pipe.ke2";
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  for (const std::filesystem::path& path : {pipe, scratch.path(), std::filesystem::path("/dev/zero")}) {
    SCOPED_TRACE(path.string());
    auto checks = std::async(std::launch::async, [&] {
      TextDbReader in;
      SectionRecord section;
      bool quiet = true;
      return std::make_tuple(FIke2::IsDatabaseFile(path.string()), in.open(path.string()), Outils::FileExist(path.string()),
                             FIke2::CountItems(path.string()), FIke2::ReadSection(path.string(), 1, section, true, quiet));
    });
    if (checks.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
      ADD_FAILURE() << "a check waits on the pipe";
      ::close(::open(pipe.c_str(), O_WRONLY | O_NONBLOCK));
    }
    const auto [valid, opened, exists, count, version] = checks.get();
    EXPECT_FALSE(valid);
    EXPECT_FALSE(opened);
    EXPECT_FALSE(exists);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(version, 0.0f);
  }
  ASSERT_EQ(warnings().size(), 3u);
  EXPECT_EQ(warnings()[0], "The file :\n" + pipe.string() + "\nis not a KespWin database");
}
