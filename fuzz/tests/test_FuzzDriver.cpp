// The pieces of the fuzz driver: what each mutation does to a file, and how
// an input's run is judged.

#include "FuzzMutator.h"
#include "FuzzTarget.h"
#include "FuzzWorker.h"
#include "ScratchDir.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace {
// Four lines, each ended by \r\n, with blanks around some fields and numbers in several spellings
// (-7, .5, 3e2). The predicates below compare a mutated copy with this constant, so their limits
// follow from it.
const std::string Text = "* comment\r\n 1 \t16.13\t2.0\t 10 \r\nPANELS\r\n 2 \t-7\t.5\t 3e2 \r\n";

// Counts the line feeds, so Text gives 4 and a last line without one is not counted.
std::size_t lines(const std::string& bytes)
{
  return std::size_t(std::count(bytes.begin(), bytes.end(), '\n'));
}

// One row of the parameterised test. The mutation edits the bytes in place, and the predicate sees
// only the result, so it has to compare with Text itself.
struct MutationCase
{
  const char* name;
  std::function<void(std::string&, FuzzRandom&)> mutation;
  std::function<bool(const std::string&)> holds;
};

// googletest finds this overload by argument-dependent lookup and prints the row's name in its
// messages.
void PrintTo(const MutationCase& c, std::ostream* out)
{
  *out << c.name;
}

class FuzzMutation : public ::testing::TestWithParam<MutationCase>
{
};

TEST_P(FuzzMutation, ChangesTheFileAsItsNameSays)
{
  // Each seed starts from a fresh copy of Text and its own generator, so a failure can be repeated
  // from the printed seed alone.
  for (std::uint64_t seed = 1; seed <= 50; ++seed) {
    std::string bytes = Text;
    FuzzRandom random(seed);
    GetParam().mutation(bytes, random);
    EXPECT_TRUE(GetParam().holds(bytes)) << "seed " << seed << ": " << bytes;
  }
}

// The last lambda makes the row's name part of the test's name. googletest therefore needs the
// names to be unique and free of blanks and punctuation.
INSTANTIATE_TEST_SUITE_P(
    EveryMutation, FuzzMutation,
    ::testing::Values(
        MutationCase{"ScaleNumber", FuzzMutator::scaleNumber,
                     [](const std::string& b) { return b != Text && lines(b) == lines(Text) && b.find("PANELS") != std::string::npos; }},
        MutationCase{"FlipBit", FuzzMutator::flipBit,
                     [](const std::string& b) {
                       // Counts bytes that differ, not bits: one flipped bit changes exactly one
                       // byte and leaves the length alone.
                       std::size_t differ = 0;
                       for (std::size_t i = 0; i < b.size(); ++i)
                         differ += b[i] != Text[i];
                       return b.size() == Text.size() && differ == 1;
                     }},
        MutationCase{"DeleteLine", FuzzMutator::deleteLine, [](const std::string& b) { return lines(b) == lines(Text) - 1; }},
        MutationCase{"DuplicateLines", FuzzMutator::duplicateLines, [](const std::string& b) { return lines(b) > lines(Text); }},
        MutationCase{"SwapLines", FuzzMutator::swapLines,
                     [](const std::string& b) { return b.size() == Text.size() && lines(b) == lines(Text); }},
        MutationCase{"InsertLongLine", FuzzMutator::insertLongLine,
                     [](const std::string& b) { return lines(b) == lines(Text) + 1 && b.size() >= Text.size() + 1000; }},
        MutationCase{"InsertNulBytes", FuzzMutator::insertNulBytes,
                     [](const std::string& b) { return b.find('\0') != std::string::npos && b.size() > Text.size(); }},
        MutationCase{"PrependByteOrderMark", FuzzMutator::prependByteOrderMark,
                     [](const std::string& b) { return b == "\xEF\xBB\xBF" + Text; }},
        MutationCase{"Truncate", FuzzMutator::truncate,
                     [](const std::string& b) { return b.size() <= Text.size() && Text.compare(0, b.size(), b) == 0; }},
        MutationCase{"ChangeLineEnds", FuzzMutator::changeLineEnds,
                     [](const std::string& b) { return b != Text || b.find("\r\n") != std::string::npos; }},
        MutationCase{"SpliceLine", [](std::string& b, FuzzRandom& r) { FuzzMutator::spliceLine(b, r, "DONOR LINE\r\n"); },
                     [](const std::string& b) { return b.find("DONOR LINE\r\n") != std::string::npos && lines(b) == lines(Text) + 1; }}),
    [](const ::testing::TestParamInfo<MutationCase>& info) { return info.param.name; });

TEST(FuzzMutator, ANumberIsReplacedWithAnExtremeValue)
{
  const std::vector<std::string>& values = FuzzMutator::extremeNumbers();
  for (std::uint64_t seed = 1; seed <= 50; ++seed) {
    // Only one field is a number, and it has both a point and an exponent. A replacement that took
    // just a part of it would leave a remainder and miss the list of values.
    std::string bytes = "a\t12.5e3\tb\r\n";
    FuzzRandom random(seed);
    FuzzMutator::replaceNumber(bytes, random);
    // A search backwards from position 0 can match only there, so this tests the prefix that the
    // next step cuts off.
    ASSERT_EQ(bytes.rfind("a\t", 0), 0u) << bytes;
    // Drops the 2 bytes before the number and the 4 after it (tab, b, \r, \n). The unchanged line
    // has 12 bytes, which would give the 6 of "12.5e3".
    const std::string value = bytes.substr(2, bytes.size() - 2 - 4);
    EXPECT_NE(std::find(values.begin(), values.end(), value), values.end()) << bytes;
  }
}

TEST(FuzzMutator, TheSameSeedGivesTheSameFile)
{
  std::string first = Text, second = Text;
  FuzzRandom a(42), b(42);
  // Twenty rounds on the same two strings let a single differing draw carry on into the later
  // rounds.
  for (int k = 0; k < 20; ++k) {
    FuzzMutator::mutate(first, a, Text);
    FuzzMutator::mutate(second, b, Text);
  }
  EXPECT_EQ(first, second);
  // Without this, a mutate that changed nothing would pass too.
  EXPECT_NE(first, Text);
}

TEST(FuzzMutator, MutationsOfAnEmptyFileDoNotFail)
{
  // No expectation is needed: an exception or a crash fails the test. Both the file and the donor
  // text are empty.
  for (std::uint64_t seed = 1; seed <= 200; ++seed) {
    std::string bytes;
    FuzzRandom random(seed);
    FuzzMutator::mutate(bytes, random, "");
  }
}

// ---------------------------------------------------------------- the judgement of a run

class FuzzTargetRun : public ::testing::Test
{
protected:
  static std::string example() { return ScratchDir::read(std::string(VH_EXAMPLES_DIR) + "/bulk_carrier.ke2"); }

  FuzzTarget::Outcome run(const std::string& bytes, std::uint32_t item)
  {
    const std::string path = (dir / "input.ke2").string();
    // Binary mode keeps \r\n and odd bytes as they are on each platform. The unnamed stream is
    // destroyed at the end of the statement, which closes the file before the target opens it.
    std::ofstream(path, std::ios::binary) << bytes;
    return FuzzTarget::run(path, item);
  }

  // googletest builds a new fixture for each test, so each test has its own ScratchDir object.
  ScratchDir dir;
};

TEST_F(FuzzTargetRun, TheExampleIsCalculated)
{
  const FuzzTarget::Outcome outcome = run(example(), 2);
  EXPECT_EQ(outcome.stage, FuzzTarget::Stage::Calculated) << outcome.text;
  EXPECT_FALSE(outcome.trapped);
}

TEST_F(FuzzTargetRun, AFileTheImportRefusesIsNoFinding)
{
  FuzzTarget::Outcome outcome = run("not a database\r\n", 1);
  EXPECT_EQ(outcome.stage, FuzzTarget::Stage::Refused);
  EXPECT_FALSE(outcome.text.empty());
  outcome = run(example(), 3); // no such item
  EXPECT_EQ(outcome.stage, FuzzTarget::Stage::Refused);
}

TEST_F(FuzzTargetRun, ACalculationStoppedWithItsLoggedTextIsNoFinding)
{
  std::string bytes = example();
  // The leading line feed ties the match to the start of a line, so the hit is one byte before the
  // 217.
  const std::size_t at = bytes.find("\n217\t32.26");
  // Must stop the test here: with npos, at + 1 wraps to 0 and the edit would overwrite the first
  // three bytes of the file.
  ASSERT_NE(at, std::string::npos);
  // 360 is as long as 217, so the rest of the file keeps its position. It lies above the limit of
  // 350 named in the expected text.
  bytes.replace(at + 1, 3, "360");
  const FuzzTarget::Outcome outcome = run(bytes, 1);
  EXPECT_EQ(outcome.stage, FuzzTarget::Stage::Stopped);
  EXPECT_EQ(outcome.text, "L is found >= 350. KVB Rules are not applicable.");
}
} // namespace

// The supervisor's last line never reads as a clean run when a worker
// counted a finding, stopped by a signal or not.
TEST(FuzzVerdict, AFindingCountedIsReportedWhateverEndedTheRun)
{
  struct Case
  {
    bool workerFound;
    std::uint64_t findings;
    bool stopped;
    const char* line;
  };
  // A finding shows either as the flag or as a count above 0, and each alone is enough. The stop
  // changes the wording only when both are absent.
  const Case cases[] = {
      {false, 0, false, "no finding"},
      {false, 0, true, "no finding before the stop"},
      {false, 140, true, "FINDINGS: see out"},
      {false, 3, false, "FINDINGS: see out"},
      {true, 0, false, "FINDINGS: see out"},
      {true, 1, true, "FINDINGS: see out"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(FuzzWorker::verdict(c.workerFound, c.findings, c.stopped, "out"), c.line)
        << c.workerFound << " " << c.findings << " " << c.stopped;
}
