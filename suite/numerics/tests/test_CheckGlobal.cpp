/*
 * Runs the driver's "global" mode inside the test process and checks its exit status and both
 * output streams. One test compares the printed tables of a sample tube beam with hand formulas;
 * the others feed faulty models and expect 2 for faults in the text or the command line and 1 for
 * a model that the library refuses. Table values are found by title and row label, so the tests
 * depend on those printed texts.
 */
#include "CheckModes.h"

#include "ScratchDir.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>

namespace {
using namespace HullNumCheck;

struct GlobalCheckRun
{
  int status = 0;
  std::string out, err;
};

// The streams are captured separately, so a test can tell a message on the error stream from a
// printed result.
GlobalCheckRun checkGlobal(const Arguments& arguments)
{
  std::ostringstream out, err;
  GlobalCheckRun run;
  run.status = runHullNumCheck(arguments, out, err);
  run.out = out.str();
  run.err = err.str();
  return run;
}

// The numbers of the row of `table` (a heading line) whose label is `label`.
std::vector<double> tableRowValues(const std::string& text, const std::string& table, const std::string& label)
{
  // The title must occur in the text: without it find gives npos and substr throws
  // std::out_of_range. A missing row gives an empty result instead, which the callers catch by
  // checking the number of values.
  std::istringstream lines(text.substr(text.find(table)));
  std::string line;
  std::getline(lines, line); // the table's title
  std::getline(lines, line); // its column heads
  // The blank line ends the table, so a label that is missing here is not picked up from the next
  // one.
  while (std::getline(lines, line) && !line.empty()) {
    std::istringstream words(line);
    std::string first;
    words >> first;
    if (first != label)
      continue;
    std::vector<double> values;
    // The label is already consumed, so index 0 is the first value after it. Reading stops at the
    // end of the row or at a word that is not a number.
    for (double v; words >> v;)
      values.push_back(v);
    return values;
  }
  return {};
}

const std::string beamSample = std::string(VH_EXAMPLES_DIR) + "/hull-numerics/global-tube-beam.txt";

TEST(CheckGlobal, TheTubeSampleTwistsAsItsClosedFormAndPrintsEveryTable)
{
  const GlobalCheckRun run = checkGlobal({"global", beamSample});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.out.find(": 4 holds, 1 sections, 2 load cases, 5 output abscissae\n"), std::string::npos) << run.out;
  // The twist grows by T·L/(G·J) over each hold, except over hold 2, whose
  // transverse girder takes part of the torque.
  std::vector<double> twist;
  for (const char* x : {"10", "20", "30", "40"}) {
    const std::vector<double> row = tableRowValues(run.out, "Load case 1: displacements", x);
    ASSERT_EQ(row.size(), 7u) << run.out;
    // Index 3 is the twist, the fourth value after the abscissa.
    twist.push_back(row[3]);
  }
  // T = 1000, L = 10, G = 79230776 and J = 1.28 give about 9.86e-5 for each hold.
  const double perHold = 1000.0 * 10.0 / (79230776.0 * 1.28);
  EXPECT_NEAR(twist[0], perHold, 1e-5 * perHold);
  // Hold 2 must twist at least 0.1 % less than a free hold, so a girder without effect would fail
  // here. The next check takes holds 3 and 4 together, hence twice the value.
  EXPECT_LT(twist[1] - twist[0], perHold * 0.999);
  EXPECT_NEAR(twist[3] - twist[1], 2 * perHold, 1e-4 * perHold);
  // Load case 2, 5 kN/m sideways: the shear at the clamped end takes all
  // 200 kN, the moment there 5·40²/2.
  const std::vector<double> aft = tableRowValues(run.out, "Load case 2: internal forces", "0");
  ASSERT_EQ(aft.size(), 8u) << run.out;
  // Only magnitudes are compared, so the check does not depend on the sign convention of the
  // forces. The load of 5 kN/m over 40 m gives the 200 kN.
  EXPECT_NEAR(std::abs(aft[1]), 200.0, 1e-3);
  EXPECT_NEAR(std::abs(aft[6]), 4000.0, 1e-2);
  // Corner nodes 1 and 3 of a 4 m square over 10 m holds.
  const std::vector<double> diagonal = tableRowValues(run.out, "Hatch diagonals", "1");
  ASSERT_EQ(diagonal.size(), 3u);
  // The nodes are 4 m apart in both directions of the section and 10 m along the ship: 4² + 4² +
  // 10² = 132, a diagonal of about 11.49 m.
  EXPECT_NEAR(diagonal[0], std::sqrt(132.0), 1e-4);
  EXPECT_NE(run.out.find("Transverse girder forces"), std::string::npos);
  EXPECT_NE(run.out.find("  Saint Venant J                  1.28\n"), std::string::npos) << run.out;
  // The progress texts of every step go to the error stream.
  EXPECT_NE(run.err.find("Global stresses results ...\n"), std::string::npos);
}

TEST(CheckGlobal, FaultsInTheTextNameTheFileAndLine)
{
  const std::string head = "stations 0 10 20\n"       // 1
                           "section 1\n"              // 2
                           "node 1 0 0 0\n"           // 3
                           "node 2 1 0 0\n"           // 4
                           "element 1 1 2 0.01\n";    // 5
  const struct
  {
    std::string text, message;
  } cases[] = {
    {head + "end\nhold 1 1 1 x\n", ":7: second diagonal node \"x\" is not a whole number"},
    {head + "element 2 1 3 0.01\nend\n", ":6: element 2: node 3 is not given before it (nodes 1..2)"},
    {head, ":2: section 1 has no \"end\" line"},
    {head + "end\npoint 1 0\npoint 2 5\npoint 3 9\n", ":9: point 3: at most 2"},
    {head + "end\npoint-load 1 0 0 0 0 0 0 0\n", ":7: \"point-load\" before any \"load-case\""},
    {head + "end\nload-case 1\nsegment-load 1 1 2 3 4 5 6 7 8\n", ":8: segment 1 is not given before (1..0)"},
    {head + "end\nlong-girder 2 0 0 1 1\n", ":7: hold 2 is not given before (holds 1..0)"},
    {head + "end\nhatch 1\n", ":7: unknown line \"hatch\""},
    {head + "end\naft-codes 1 1 1\n", ":7: \"aft-codes\" takes 7 values, 3 given"},
  };
  ScratchDir dir;
  for (const auto& c : cases) {
    const std::string path = (dir / "model.txt").string();
    // The temporary stream is closed at the end of this statement, so the text is on disk before
    // the driver reads it. Each case overwrites the same file.
    std::ofstream(path, std::ios::binary) << c.text;
    const GlobalCheckRun run = checkGlobal({"global", path});
    EXPECT_EQ(run.status, 2) << c.message;
    // Comparing the whole error stream also proves that reading stops at the first fault and that
    // no progress text comes before it.
    EXPECT_EQ(run.err, path + c.message + "\n");
    EXPECT_EQ(run.out, "");
  }
}

TEST(CheckGlobal, TheLibraryRefusesWhatTheTextCannotCatch)
{
  ScratchDir dir;
  const std::string path = (dir / "model.txt").string();
  // The hold refers to section 2 while only section 1 exists. The text reader lets this through
  // and the library refuses it, hence status 1 instead of 2.
  std::ofstream(path, std::ios::binary) << "stations 0 10\nsection 1\nnode 1 0 0 0\nnode 2 1 0 0\n"
                                           "element 1 1 2 0.01\nend\nhold 1 2 1 1\nload-case 1\noutput 0 10\n";
  const GlobalCheckRun run = checkGlobal({"global", path});
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find("HVR32.DLL - hvr32glo: HoldSection(1) = 2 is outside 1..1\n"), std::string::npos) << run.err;
  EXPECT_EQ(run.out, "");
  // A missing file argument and a file that cannot be opened both count as input faults.
  EXPECT_EQ(checkGlobal({"global"}).status, 2);
  EXPECT_EQ(checkGlobal({"global", (dir / "none.txt").string()}).status, 2);
}
} // namespace
