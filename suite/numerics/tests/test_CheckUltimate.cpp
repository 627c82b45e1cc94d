// The ultimate check of the driver: its input format, its faults named by
// file and line, and its printed tables.

#include "CheckModes.h"
#include "ScratchDir.h"
#include "TemporaryFolderScope.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

namespace {
using HullNumCheck::runHullNumCheck;

// Each test runs the driver inside the test process and looks at its return value and at the two
// streams that stand in for standard output and standard error.
class CheckUltimate : public ::testing::Test
{
protected:
  std::string write(const std::string& text)
  {
    // The name is fixed, which is why the expected faults begin with "input.txt:". A second write
    // in the same test replaces the first text.
    const std::string path = (scratch_.path() / "input.txt").string();
    std::ofstream(path) << text;
    return path;
  }
  int run(const std::string& path)
  {
    // Cleared before each run, so a test that calls run() in a loop sees only the text of the
    // latest call.
    out_.str("");
    err_.str("");
    return runHullNumCheck({"ultimate", path}, out_, err_);
  }

  ScratchDir scratch_;
  // Has to stay declared after scratch_: members are initialised in declaration order and this one
  // takes its path from scratch_. It is also destroyed first, while the folder object still
  // exists.
  TemporaryFolderScope temporaryFolder_{scratch_.path()}; // the library's trace goes there
  std::ostringstream out_, err_;
};

const std::string boxSample = std::string(VH_EXAMPLES_DIR) + "/hull-numerics/ultimate-box.txt";

// One stiffened strip on a deck and a bottom plate, whole, steel.
const char* const smallSection = "options 1 5 0 0\n"
                                 "material 1 235 206000\n"
                                 "value 1 1.0e9\n"
                                 "value 3 1e8\n"
                                 "plate 1 8000 0 0 3000 -400 0 0 400 0 800 10 10 800 0 0 1\n"
                                 "plate 1 8000 0 0 3000 -400 1000 0 400 1000 800 10 10 800 0 0 1\n";

TEST_F(CheckUltimate, SampleBoxPrintsBothRunsMaximaAndStatuses)
{
  ASSERT_EQ(run(boxSample), 0) << err_.str();
  const std::string text = out_.str();
  for (const char* expected : {"Section: 13 plates, 9 stiffeners, half mirrored about y = 0", "Options: Solution 2, MomentOption 5",
                               "Hogging (100 steps computed)", "Sagging (100 steps computed)", "Maximum moment: hogging ",
                               "Neutral axis at the maxima: hogging z = ", "status_sagging_after_ultimate_bending_moment  1"})
    EXPECT_NE(text.find(expected), std::string::npos) << expected;
  // Rows of steps 0 to 100 of each run.
  std::istringstream lines(text);
  // A line counts as a row when it begins with an integer followed by four numbers, so headings
  // and status lines drop out. Steps 0 to 100 make 101 rows for a run, 202 for both.
  int rows = 0;
  for (std::string line; std::getline(lines, line);) {
    std::istringstream words(line);
    int step = -1;
    double curvature = 0, vertical = 0, horizontal = 0, moment = 0;
    if (words >> step >> curvature >> vertical >> horizontal >> moment)
      ++rows;
  }
  EXPECT_EQ(rows, 2 * 101);
  EXPECT_TRUE(err_.str().empty()) << err_.str();
}

TEST_F(CheckUltimate, TwoPlatesUnderElasticPlasticBending)
{
  ASSERT_EQ(run(write(smallSection)), 0) << err_.str();
  // Two flanges of 8000 mm2, 1000 apart: fully plastic at 235 x 8000 x 1000.
  const std::string text = out_.str();
  const auto at = text.find("Maximum moment: hogging ");
  ASSERT_NE(at, std::string::npos);
  // 24 is the length of the label searched for, its closing blank included; stod then reads the
  // number and stops at whatever follows it.
  const double hogging = std::stod(text.substr(at + 24));
  // The expected value is 1880 after the division by 1.0e6, and 1 % of it, 18.8, is allowed either
  // way: 1861.2 to 1898.8 passes.
  EXPECT_NEAR(hogging, 235.0 * 8000.0 * 1000.0 / 1.0e6, 0.01 * 1880.0);
  // The moment still rises at step 100: each run goes on to the limit of
  // its extended range, every step printed.
  EXPECT_NE(text.find("Hogging (200 steps computed, the range extended beyond 100)"), std::string::npos) << text;
  EXPECT_NE(text.find("\n  200 "), std::string::npos) << text;
  EXPECT_NE(text.find("status_hogging_before_ultimate_bending_moment 2"), std::string::npos) << text;
}

TEST_F(CheckUltimate, FaultsOfTheTextNameFileAndLine)
{
  struct Case
  {
    std::string text;
    std::string error;
  };
  // Each text holds one fault, and the number after "input.txt:" is the line it stands on. The
  // second case puts a comment line first to show that such lines are counted too.
  const Case cases[] = {
      {"options 2 5 0\n", "input.txt:1: \"options\" takes 4 values, "},
      {"# a comment\nplate 1 x 0 0 3000 0 0 0 1 0 1 10 10 1 0 0 0\n", "input.txt:2: area \"x\" is not a number"},
      {"curve 100 0 0 0 0 0 0 0 0\n", "input.txt:1: \"curve\" must follow the plate it bends"},
      {"value 31 5\n", "input.txt:1: value number 31 is outside 1..30"},
      {"material 7 235 206000\n", "input.txt:1: material 7 is outside 1..6"},
      {"mirror 2\n", "input.txt:1: mirror must be 0 or 1"},
      {"plate 1 8000 40000 0 3000 -400 0 0 400 0 800 10 10 800 0 0 1\n", "input.txt:1: stiffener 1 40000 is outside -32768..32767"},
      {"girder 1 2 3\n", "input.txt:1: \"girder\" is not a line of an ultimate input"},
  };
  for (const Case& c : cases) {
    // A fault in the input text returns 2 and leaves standard output empty, unlike a section the
    // library refuses, which returns 1.
    EXPECT_EQ(run(write(c.text)), 2) << c.text;
    EXPECT_NE(err_.str().find(c.error), std::string::npos) << err_.str();
    EXPECT_TRUE(out_.str().empty());
  }
  EXPECT_EQ(run((scratch_.path() / "missing.txt").string()), 2);
  EXPECT_NE(err_.str().find("missing.txt: cannot be read"), std::string::npos) << err_.str();
}

TEST_F(CheckUltimate, RefusedSectionShowsTheLibraryMessage)
{
  std::string text = smallSection;
  // Seven characters, "plate 1", are replaced at the first match only, so just the first plate
  // gets material 9. The text is still well formed, so the fault is found by the library and the
  // status table is printed all the same.
  text.replace(text.find("plate 1 8000"), 7, "plate 9");
  EXPECT_EQ(run(write(text)), 1);
  EXPECT_NE(err_.str().find("ERGON2000 - ergon2000: Plates(1).MaterialCode = 9 is outside 1..6"), std::string::npos) << err_.str();
  EXPECT_NE(out_.str().find("status_yield_moment_evaluation                2"), std::string::npos);
}
} // namespace
