// Arrays, number lines, ids, colours, the file prompt and program starts of
// the utility library.

#include "ScratchDir.h"
#include "TextException.h"
#include "WinPrompts.h"
#include "ZqUtil32.h"
#include "ZqUtil32Colors.h"
#include "ZqUtil32Process.h"

#include <QCoreApplication>
#include <QImage>
#include <QTimer>
#include <clocale>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <set>

namespace {
using namespace ZqUtil32;

// The empty array and the one with a single element share the bound 0, yet index 0 exists in the
// second one alone.
TEST(ZqArrays, BoundsOfDynamicArrays)
{
  const std::vector<int> none, one{0}, four{0, 1, 2, 3};
  EXPECT_EQ(ZqUBound(none), 0);
  EXPECT_FALSE(IsDimArray(none));
  EXPECT_EQ(ZqUBound(one), 0);
  EXPECT_TRUE(IsDimArray(one));
  EXPECT_EQ(ZqUBound(four), 3);
  EXPECT_TRUE(InBounds(four, 3));
  EXPECT_FALSE(InBounds(four, 4));
  EXPECT_FALSE(InBounds(four, -1));
  EXPECT_FALSE(InBounds(none, 0));
}

// The line holds four numbers and the array has room for five, so the last 9 shows that nothing is
// written past the count returned.
TEST(ZqValues, ReadsTheNumbersOfADataLine)
{
  double values[5] = {9, 9, 9, 9, 9};
  EXPECT_EQ(GetValsC(" 1.5 \t .443 \t-2 \t 1E-05 ", values, 5), 4);
  EXPECT_DOUBLE_EQ(values[0], 1.5);
  EXPECT_DOUBLE_EQ(values[1], 0.443);
  EXPECT_DOUBLE_EQ(values[2], -2.0);
  EXPECT_DOUBLE_EQ(values[3], 1e-5);
  EXPECT_DOUBLE_EQ(values[4], 9.0) << "the rest is left as it was";
}

// A sign without digits is no number, which ends the row of dashes at once and "3 - Bottom" after
// the 3. In "12abc 3" the 12 still counts, but reading stops at the letters and never gets to the
// 3.
TEST(ZqValues, StopsAtTheFirstWordThatIsNoNumber)
{
  double values[4] = {};
  EXPECT_EQ(GetValsC("------------------ TRANS 2000  ------------------", values, 4), 0);
  EXPECT_EQ(GetValsC("", values, 4), 0);
  EXPECT_EQ(GetValsC("3 - Bottom", values, 4), 1);
  EXPECT_EQ(GetValsC("1.5, 2.5; 3.5", values, 4), 3);
  EXPECT_EQ(GetValsC("12abc 3", values, 4), 1);
  EXPECT_EQ(GetValsC("1 2 3 4 5 6", values, 4), 4) << "no more than the capacity";
  EXPECT_EQ(GetValsC("1 1e999 2", values, 4), 1) << "a number beyond a double is no number";
}

// The set drops duplicates, so 1000 entries at the end mean 1000 different ids. An id must not
// carry the null that ends a C string, hence the search for one.
TEST(ZqIds, AreNewEachTime)
{
  std::set<std::string> ids;
  for (int i = 0; i < 1000; ++i) {
    const std::string id = GenerateID();
    ASSERT_EQ(id.size(), 38u);
    EXPECT_EQ(id.front(), '{');
    EXPECT_EQ(id.find('\0'), std::string::npos);
    ids.insert(id);
  }
  EXPECT_EQ(ids.size(), 1000u);
  EXPECT_GE(GetZqUtilVersion(), 3.73f);
}

// Channels already at FF stay there while the others rise: red at 1.1 becomes 1717FF, and white
// can't get any lighter.
TEST(ZqColours, LightShades)
{
  EXPECT_EQ(LightColor(0x000000u, 2.1), 0x868686u) << "black becomes a grey";
  EXPECT_EQ(LightColor(0x0000FFu, 1.1), 0x1717FFu);
  EXPECT_EQ(LightColor(0xFFFFFFu, 3.3), 0xFFFFFFu);
}

// These colour numbers hold red in the lowest byte, so 0x0000FF is red, the reverse of the order
// in QImage's pixels. The area is 3 by 2 in a picture of 4 by 2, which leaves column 3 as it was.
TEST(ZqColours, RecoloursAPicture)
{
  QImage picture(4, 2, QImage::Format_RGB32);
  picture.fill(qRgb(192, 192, 192));
  picture.setPixel(3, 1, qRgb(0, 0, 0));
  // 24 bits of colour give 2 to the power 24, the 8-bit indexed format further down 256.
  EXPECT_EQ(GetDeviceNumColors(picture), 16777216L);
  AffectSysColor(picture, 3, 2, 0xC0C0C0u, 0x0000FFu); // light grey becomes red
  EXPECT_EQ(picture.pixel(0, 0), qRgb(255, 0, 0));
  EXPECT_EQ(picture.pixel(2, 1), qRgb(255, 0, 0));
  EXPECT_EQ(picture.pixel(3, 0), qRgb(192, 192, 192)) << "outside the area";
  EXPECT_EQ(picture.pixel(3, 1), qRgb(0, 0, 0));
  EXPECT_EQ(GetDeviceNumColors(QImage(2, 2, QImage::Format_Indexed8)), 256L);
}

// The three scripted answers serve the three calls in order: a path, a cancelled prompt and a path
// of 500 characters against a capacity of 400. The last two give 0 and leave the path chosen first
// in place.
TEST(ZqPrompt, ChoosesThroughThePlatformsPrompts)
{
  WinPrompts::ScriptedPrompts script;
  script.files = {std::string("/ships/new.ke2"), std::nullopt, std::string(500, 'x')};
  std::string path = "/ships/old.ke2";
  EXPECT_NE(ZqUtilPromptForName("ke2", "DB|*.ke2|", path, 400, -1, "Save DB as..."), 0);
  EXPECT_EQ(path, "/ships/new.ke2");
  EXPECT_EQ(script.prompts[0].proposedPath, "/ships/old.ke2");
  EXPECT_EQ(ZqUtilPromptForName("ke2", "DB|*.ke2|", path, 400, -1, "t"), 0);
  EXPECT_EQ(ZqUtilPromptForName("ke2", "DB|*.ke2|", path, 400, -1, "t"), 0) << "a path too long for the buffer";
  EXPECT_EQ(path, "/ships/new.ke2");
}

// A program that fails is no error of the call: its exit code comes back as it is. The exception
// is for a program that can't be started.
TEST(ZqShell, WaitsForTheProgramAndGivesItsExitCode)
{
  EXPECT_EQ(ShellAndWait("/bin/true", 1), 0);
  EXPECT_EQ(ShellAndWait("/bin/false", 1), 1);
  EXPECT_THROW(ShellAndWait("/no/such/program", 1), TextException);
}

// The file name holds a blank and a quote. The inner quote is followed by the 5 and the closing
// one by a blank, and cp must still receive the name as one argument.
TEST(ZqShell, PassesAQuotedPathWholeEvenWithQuotesInside)
{
  ScratchDir dir;
  const std::string source = (dir / "ship 12\"5 wide.ke2").string();
  std::ofstream(source) << "data";
  const std::string target = (dir / "copy.ke2").string();
  EXPECT_EQ(ShellAndWait("/bin/cp \"" + source + "\" " + target, 1), 0);
  EXPECT_EQ(ScratchDir::read(target), "data");
}

TEST(ZqShell, FindsAnUnquotedProgramPathWithBlanks)
{
  ScratchDir dir;
  std::filesystem::create_directories(dir / "my tools");
  const auto program = dir / "my tools" / "copy it";
  // copy_file takes the permissions along, so the copy can be run. Its path falls into several
  // words at the blanks, which have to be joined again before the two arguments begin.
  std::filesystem::copy_file("/bin/cp", program);
  std::ofstream(dir / "from.txt") << "x";
  EXPECT_EQ(ShellAndWait(program.string() + " " + (dir / "from.txt").string() + " " + (dir / "to.txt").string(), 1), 0);
  EXPECT_EQ(ScratchDir::read(dir / "to.txt"), "x");
}
} // namespace

namespace {
// Qt allows one application object per process, so an existing one is used. A new one is never
// deleted, and its argc and argv are static because Qt refers to them for as long as the object
// lives.
QCoreApplication& application()
{
  static int argc = 1;
  static char name[] = "ZqUtil_tests";
  static char* argv[] = {name, nullptr};
  static QCoreApplication* made = QCoreApplication::instance() ? QCoreApplication::instance() : new QCoreApplication(argc, argv);
  return *made;
}

TEST(ZqShell, KeepsTheCallersEventsRunningWhileItWaits)
{
  application();
  int ticks = 0;
  QTimer timer;
  QObject::connect(&timer, &QTimer::timeout, [&ticks] { ++ticks; });
  timer.start(10);
  EXPECT_EQ(ZqUtil32::ShellAndWait("/bin/sleep 0.3", 0), 0);
  EXPECT_GT(ticks, 5) << "the caller's timer fired while the program ran";
}

// The launcher gets the line whole, quotes included, and its 7 comes back as the exit code
// although no such program exists.
TEST(ZqShell, ALauncherPutInTakesTheCommandLines)
{
  std::vector<std::string> lines;
  ZqUtil32::SetLauncher([&lines](const std::string& line, int) {
    lines.push_back(line);
    return 7;
  });
  EXPECT_EQ(ZqUtil32::ShellAndWait("/no/such/program \"a b\" 3", 0), 7);
  // The launcher holds a reference to `lines`, so it has to be taken out before the test ends.
  ZqUtil32::SetLauncher({});
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0], "/no/such/program \"a b\" 3");
  EXPECT_THROW(ZqUtil32::ShellAndWait("/no/such/program", 0), TextException) << "the default is back";
}

// Puts the numeric locale back when a test ends, also when it is skipped halfway. The name is
// copied into a string because a later setlocale may overwrite the one it returned.
struct NumericLocale
{
  std::string kept = std::setlocale(LC_NUMERIC, nullptr);
  ~NumericLocale() { std::setlocale(LC_NUMERIC, kept.c_str()); }
};

TEST(ZqRegional, TheCNumbersAreRightAndAreSetBack)
{
  NumericLocale keep;
  std::setlocale(LC_NUMERIC, "C");
  EXPECT_TRUE(ZqUtil32::IsRegionalOK());
  // A comma for the decimal point, where the machine has such a locale.
  const char* comma = nullptr;
  // setlocale gives null for a locale the machine lacks and changes nothing then, so the spellings
  // can be tried in turn; the first that works is already in force after the loop.
  for (const char* name : {"de_DE.UTF-8", "fr_FR.UTF-8", "de_DE.utf8", "fr_FR.utf8"})
    if (std::setlocale(LC_NUMERIC, name)) {
      comma = name;
      break;
    }
  if (!comma)
    GTEST_SKIP() << "no locale with a decimal comma on this machine";
  EXPECT_FALSE(ZqUtil32::IsRegionalOK());
  EXPECT_TRUE(ZqUtil32::SetRegionalOK());
  EXPECT_TRUE(ZqUtil32::IsRegionalOK());
  EXPECT_STREQ(std::localeconv()->decimal_point, ".");
}
} // namespace
