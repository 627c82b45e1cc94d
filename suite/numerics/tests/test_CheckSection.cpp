/*
 * Checks the driver's "section" mode at three levels: through its entry function with captured
 * streams, through the section reader alone on text in memory, and once as the built program
 * started from a shell. Expected numbers come from closed formulas for simple tubes, channels and
 * girders. The last test sets a real midship section beside a second analysis and is skipped when
 * the build lacks the rules application. As in the other modes, 2 stands for faulty input and 1
 * for an analysis that fails.
 */
#include "CheckModes.h"
#include "CheckSection.h"

#include "ScratchDir.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <sys/wait.h>

namespace {
using namespace HullNumCheck;

struct SectionCheckRun
{
  int status = 0;
  std::string out, err;
};

SectionCheckRun checkSection(const Arguments& arguments)
{
  std::ostringstream out, err;
  SectionCheckRun run;
  run.status = runHullNumCheck(arguments, out, err);
  run.out = out.str();
  run.err = err.str();
  return run;
}

// The file is closed before the path is returned, so it can be read at once. It lies in the
// scratch directory, which the caller must keep alive while the path is in use.
std::string writeSectionFile(const ScratchDir& dir, const std::string& name, const std::string& text)
{
  const std::string path = (dir / name).string();
  std::ofstream(path, std::ios::binary) << text;
  return path;
}

TEST(CheckSection, ReadsTheTubeSampleAndPrintsItsConstantsAndUnitStresses)
{
  const SectionCheckRun run = checkSection({"section", std::string(VH_EXAMPLES_DIR) + "/hull-numerics/section-tube.txt"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  // Bredt: J = 4·2²·1²·0.01 / 6.
  EXPECT_NE(run.out.find("Saint Venant J                        0.02666667\n"), std::string::npos) << run.out;
  // The tube is symmetric both ways, so its shear centre is the middle of the 2 by 1 rectangle.
  EXPECT_NE(run.out.find("shear centre yS, zS                            1             0.5\n"), std::string::npos);
  // Two rows per element, end 1 at Node1 and end 2 at Node2; Bredt's
  // stress 1 / (2·a·b·t) = 25 times G/E in every row, warping 0 (a closed cell).
  EXPECT_NE(run.out.find("      3   2    4               -15       -42.85714        9.615386               0               0\n"),
            std::string::npos)
    << run.out;
  std::size_t rows = 0;
  // Four walls with two rows each give eight hits, so every row carries the same stress, with the
  // same sign.
  for (std::size_t at = run.out.find("9.615386"); at != std::string::npos; at = run.out.find("9.615386", at + 1))
    ++rows;
  EXPECT_EQ(rows, 8u);
}

TEST(CheckSection, AnOpenChannelCarriesNoSaintVenantTorqueInEitherNodeOrder)
{
  // No closed cell: J is 0, not a rounding residue, and so is the Saint
  // Venant stress of a unit torque in every row; warping carries the torque.
  ScratchDir dir;
  // The web stands at y = 0 from z = -0.4 to 0.4, with a flange of 0.3 at each end. The walls meet
  // but do not enclose a cell.
  const std::string nodes = "full 1\nnode 1 0.3 0.4 0\nnode 2 0 0.4 0\nnode 3 0 -0.4 0\nnode 4 0.3 -0.4 0\n";
  const std::string forward = writeSectionFile(dir, "channel.txt", nodes + "element 1 1 2 0.012\nelement 2 2 3 0.012\nelement 3 3 4 0.012\n");
  // The same walls with the two nodes of each element exchanged, which reverses the direction in
  // which each wall is followed.
  const std::string turned = writeSectionFile(dir, "turned.txt", nodes + "element 1 2 1 0.012\nelement 2 3 2 0.012\nelement 3 4 3 0.012\n");
  for (const std::string& path : {forward, turned}) {
    SCOPED_TRACE(path);
    const SectionCheckRun run = checkSection({"section", path});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("Saint Venant J                                 0\n"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("kappa = J / Iw'                                0\n"), std::string::npos) << run.out;
    // Six rows, the fourth number of each (the Saint Venant column) 0.
    std::istringstream rows(run.out.substr(run.out.find("warping moment\n") + 15));
    int count = 0;
    // The 15 characters skipped above are the last column head and its line break, so the loop
    // starts at the first row of numbers. It ends at the blank line after the table.
    for (std::string row; std::getline(rows, row) && !row.empty(); ++count) {
      std::istringstream values(row);
      int element = 0, end = 0, node = 0;
      // The start values are the opposite of what is expected. If a row breaks off before these
      // columns, saintVenant stays 1 and warpingMoment stays 0, and both checks fail.
      double horizontal = 0, vertical = 0, saintVenant = 1, warpingTorque = 0, warpingMoment = 0;
      values >> element >> end >> node >> horizontal >> vertical >> saintVenant >> warpingTorque >> warpingMoment;
      EXPECT_EQ(saintVenant, 0.0) << row;
      EXPECT_NE(warpingMoment, 0.0) << row;
    }
    // Three elements with two ends each. Without this check an empty table would pass, since the
    // loop would have compared nothing.
    EXPECT_EQ(count, 6);
  }
}

TEST(CheckSection, GirderConstantsOfAHalfSection)
{
  ScratchDir dir;
  // A T-girder's starboard half: the web on the centre line counts half.
  const std::string half = writeSectionFile(dir, "half.txt",
                                 "full 0\n"
                                 "node 1 0 0 0\nnode 2 0 0.6 0\nnode 3 0.2 0.6 0\n"
                                 "element 1 1 2 12\nelement 2 2 3 20\n");
  // The flange is completed by a third element on the other side, while the web keeps its
  // thickness of 12 in both files. Thicknesses are in mm in these two files and coordinates in m,
  // unlike the channel above, whose thickness of 0.012 is in m.
  const std::string whole = writeSectionFile(dir, "whole.txt",
                                  "full 1\n"
                                  "node 1 0 0 0\nnode 2 0 0.6 0\nnode 3 0.2 0.6 0\nnode 4 -0.2 0.6 0\n"
                                  "element 1 1 2 12\nelement 2 2 3 20\nelement 3 4 2 20\n");
  const SectionCheckRun a = checkSection({"section", half, "--girder"});
  const SectionCheckRun b = checkSection({"section", whole, "--girder"});
  ASSERT_EQ(a.status, 0) << a.err;
  ASSERT_EQ(b.status, 0) << b.err;
  // Inertia and shear area alike; J is 0 to rounding in both (no cell).
  const auto constants = [](const std::string& out) {
    // The comparison runs from the second line up to the torsion constant. The first line and the
    // rounding residue of J may differ between the two files, so both are left out.
    const std::size_t first = out.find('\n') + 1;
    return out.substr(first, out.find("torsion constant") - first);
  };
  EXPECT_EQ(constants(a.out), constants(b.out));
  EXPECT_NE(a.out.find("torsion constant J"), std::string::npos);
  // Iyy = 0.020·0.4³/12 (the web lies on y = 0).
  EXPECT_NE(a.out.find("inertia Iyy                         0.0001066667\n"), std::string::npos) << a.out;
}

TEST(CheckSection, BadLinesNameFileAndLine)
{
  const std::pair<const char*, const char*> cases[] = {
    {"full 1\nnode 1 0 0 0\nnode 3 1 0 0\n", "t.txt:3: node 3: node 2 expected (nodes are numbered 1, 2, ... in order)"},
    {"full 2\n", "t.txt:1: full 2: 1 for a whole section, 0 for a half"},
    {"node 1 0 0 0\nfull 1\n", "t.txt:2: \"full\" must come before the nodes"},
    {"node 1 0 0\n", "t.txt:1: \"node\" takes 4 values, 3 given"},
    {"node 1 0 zero 0\n", "t.txt:1: z \"zero\" is not a number"},
    {"node 1 0 0 -1\n", "t.txt:1: the area of node 1 is negative"},
    {"node 1 0 0 0\nnode 2 1 0 0\n# a comment\nelement 1 1 3 0.01\n",
     "t.txt:4: element 1: node 3 is not given before it (nodes 1..2)"},
    {"node 1 0 0 0\nnode 2 1 0 0\nelement 2 1 2 0.01\n",
     "t.txt:3: element 2: element 1 expected (elements are numbered 1, 2, ... in order)"},
    {"node 1 0 0 0\nnode 2 1 0 0\nelement 1 1 2 -0.01\n", "t.txt:3: the thickness of element 1 is negative"},
    {"wall 1 2\n", "t.txt:1: unknown line \"wall\" (full, node or element expected)"},
    {"node 1 0 0 0\n", "t.txt:1: no element is given (the file ends here)"},
  };
  for (const auto& [text, message] : cases) {
    std::istringstream in(text);
    // The name is only used in the messages; the text comes from memory and no file is opened.
    InputLines lines("t.txt", in);
    try {
      readSection(lines);
      // Without this, a text that is wrongly accepted would pass the test, because the message is
      // compared only in the handler.
      ADD_FAILURE() << "accepted: " << text;
    } catch (const InputError& e) {
      EXPECT_EQ(std::string(e.what()), message);
    }
  }
  // 701 nodes.
  std::string many;
  for (int i = 1; i <= 701; ++i)
    many += "node " + std::to_string(i) + " " + std::to_string(i) + " 0 0\n";
  std::istringstream in(many);
  InputLines lines("t.txt", in);
  EXPECT_THROW(
    {
      try {
        // The inner handler checks the message and throws again, so that the outer check still
        // sees the exception. Both the type and the text are tested this way.
        readSection(lines);
      } catch (const InputError& e) {
        EXPECT_STREQ(e.what(), "t.txt:701: node 701: at most 700 nodes");
        throw;
      }
    },
    InputError);
}

TEST(CheckSection, TheBuiltDriverExitsWith2OnABadLine)
{
  ScratchDir dir;
  const std::string path = writeSectionFile(dir, "bad.txt", "# a tube\nfull 1\nnode 1 0 0 0\nnode 2 1 0\n");
  // popen captures only the standard output, so the error stream is merged into it for the message
  // to be seen.
  const std::string command = std::string(VH_HULLNUMCHECK) + " section " + path + " 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  std::string output;
  std::array<char, 256> buffer;
  // fgets returns at most 255 characters at a time, so longer lines arrive in pieces and are
  // joined. The pipe is read to its end before it is closed.
  while (fgets(buffer.data(), int(buffer.size()), pipe))
    output += buffer.data();
  const int status = pclose(pipe);
  // pclose returns a wait status, not the exit code. The code can be taken from it only if the
  // program ended by itself and not by a signal.
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 2);
  // With both streams merged, equality also shows that nothing was printed before the fault.
  EXPECT_EQ(output, path + ":4: \"node\" takes 4 values, 3 given\n");
}

TEST(CheckSection, AFailedAnalysisShowsTheLibrarysMessage)
{
  ScratchDir dir;
  // Nodes 2 and 3 lie at the same point, so element 2 has no length. The reader accepts this and
  // the analysis refuses it.
  const std::string path =
    writeSectionFile(dir, "zero.txt", "full 1\nnode 1 0 0 0\nnode 2 1 0 0\nnode 3 1 0 0\nelement 1 1 2 0.01\nelement 2 2 3 0.01\n");
  const SectionCheckRun run = checkSection({"section", path});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "HVR32.DLL - GPUNSZ: ERROR IN GSTRSZ: LENGTH OF PART EQUAL ZERO\n");
  // The heading is written before the analysis runs, so it appears even though no constants
  // follow.
  EXPECT_EQ(run.out, path + ": whole section, 3 nodes, 2 elements\n");
}

TEST(CheckSection, WrongCommandLines)
{
  EXPECT_EQ(checkSection({"section"}).status, 2);
  EXPECT_EQ(checkSection({"section", "a.txt", "--wrong"}).status, 2);
  // The example form needs both a database and an item number, and here the item is missing.
  EXPECT_EQ(checkSection({"section", "--example", "db.ke2"}).status, 2);
  // The complaint is about the item although the test makes no such database, so the item is
  // checked before the database is read.
  const SectionCheckRun item = checkSection({"section", "--example", "db.ke2", "x1"});
  EXPECT_EQ(item.status, 2);
  EXPECT_EQ(item.err, "HullNumCheck section --example: the item \"x1\" is not a number from 1 on\n");
  const SectionCheckRun missing = checkSection({"section", "/nonexistent/section.txt"});
  EXPECT_EQ(missing.status, 2);
  EXPECT_EQ(missing.err, "/nonexistent/section.txt: cannot be read\n");
}

TEST(CheckSection, ExampleSectionBesideTheThinWalledSection)
{
  if (!exampleComparisonAvailable())
    GTEST_SKIP() << "built without the rules application";
  // Compared directly first, to have the numbers at full precision; the printed form is tested at
  // the end. Constants are looked up by their full names, including the bracketed part of the
  // inertias.
  const ExampleComparison c = compareExampleSection(std::string(VH_EXAMPLES_DIR) + "/bulk_carrier.ke2", 1);
  EXPECT_GT(c.nodes, 100);
  // The same walls: the same area. TWS keeps the longitudinals at their own
  // centroids, we at their nodes: inertias within 1 %.
  EXPECT_NEAR(c["A"].difference(), 0.0, 1e-4);
  // Differences of inertias and J are in percent, so 1.0 is 1 %. Those of the shear centre are in
  // metres, so 0.05 is 5 cm.
  EXPECT_LT(std::fabs(c["Iyy (y² dA)"].difference()), 1.0);
  EXPECT_LT(std::fabs(c["Izz (z² dA)"].difference()), 1.0);
  EXPECT_LT(std::fabs(c["yS"].difference()), 0.05);
  EXPECT_LT(std::fabs(c["zS"].difference()), 0.05);
  EXPECT_LT(std::fabs(c["J"].difference()), 1.0);
  // A real midship section.
  EXPECT_GT(c["A"].hvr32, 2.0);
  EXPECT_GT(c["J"].hvr32, 1.0);

  const SectionCheckRun run = checkSection({"section", "--example", std::string(VH_EXAMPLES_DIR) + "/bulk_carrier.ke2", "1"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.out.find("constant                                   Hvr32             TWS      difference\n"),
            std::string::npos)
    << run.out;
  // The line break before the J ties the match to the start of a row, so a J inside another word
  // does not count.
  EXPECT_NE(run.out.find("\nJ    "), std::string::npos);
}
} // namespace
