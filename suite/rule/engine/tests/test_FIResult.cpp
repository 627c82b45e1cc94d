// The trace files of the local criteria: number forms, block layouts, the
// run's first write beginning each file, and a file that cannot be written.

#include "FIResult.h"
#include "FIResultText.h"
#include "MHyperShared.h"
#include "ScratchDir.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <regex>


namespace {
using KespRule::LoadCaseResult;
using KespRule::ResultFiles;
using KespRule::StiffResult;


// One row of the number-form table. The value is held as a float even for the integer form, and
// the text is compared exactly, leading and trailing blanks included.
struct FormCase
{
  const char* form;
  float value;
  const char* text;
};

// Picks the formatter by the row's form name. F0 is the fall-through, so a form name added to the
// table needs its own test here, or it is formatted as F0. The integer form narrows to 16 bits, so
// its values must lie within that range.
std::string fiFormOf(const FormCase& c)
{
  const std::string form = c.form;
  if (form == "I")
    return KespRule::FIResult::I(static_cast<std::int16_t>(c.value));
  if (form == "S")
    return KespRule::FIResult::S(c.value);
  if (form == "F3")
    return KespRule::FIResult::F3(c.value);
  if (form == "F2")
    return KespRule::FIResult::F2(c.value);
  return KespRule::FIResult::F0(c.value);
}

LoadCaseResult fiCase(std::int16_t kind, std::int16_t variant, const std::string& label, float ps, float pw)
{
  LoadCaseResult c;
  c.Kind = kind;
  c.Variant = variant;
  c.Label = label;
  c.Ps = ps;
  c.Pw = pw;
  c.SigmaX1 = -120.5f;
  c.Tau1 = 12.25f;
  c.Result1 = 11.5f;
  c.Result2 = 7.125f;
  c.Result3 = -215.0f;
  return c;
}

// The file's lines after its date line, which depends on the clock.
std::vector<std::string> fiLinesAfterDate(const std::string& bytes)
{
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < bytes.size()) {
    const std::size_t end = bytes.find("\r\n", start);
    // A tail without CR LF is kept and marked, so a file whose last line is not ended fails the
    // comparison instead of passing as complete.
    if (end == std::string::npos) {
      lines.push_back(bytes.substr(start) + "<no CR LF>");
      break;
    }
    lines.push_back(bytes.substr(start, end - start));
    start = end + 2;
  }
  // An ASSERT cannot be used in a function that returns a value, so the failure is only recorded
  // here and the guard below keeps front() off an empty list.
  EXPECT_FALSE(lines.empty());
  if (!lines.empty()) {
    EXPECT_TRUE(std::regex_match(lines.front(), std::regex(R"(Date :\d\d/\d\d/\d{4}\tTime :\d\d:\d\d:\d\d)"))) << lines.front();
    lines.erase(lines.begin());
  }
  return lines;
}

// Gives each test a scratch folder and a record of begun files that lasts through its calls, as
// one run's record would. The main window is shared by the whole process, so it is reset before
// and after: a message left by one test would be counted by another.
class FIResultTraceTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    MHyperShared::ResetMainWindow();
    files.Folder = scratch.path().string() + "/";
  }
  void TearDown() override { MHyperShared::ResetMainWindow(); }

  std::vector<std::string> lines(const std::string& name) const { return fiLinesAfterDate(ScratchDir::read(scratch / name)); }

  ScratchDir scratch;
  ResultFiles files;
};

} // namespace

TEST(FIResultForms, NumberFormsUnderUpwardRounding)
{
  const FormCase cases[] = {
      {"I", 3, " 3 "},          {"I", -12, "-12 "},        {"I", 0, " 0 "},
      {"S", 0.5f, " .5 "},      {"S", -0.25f, "-.25 "},    {"S", 2.85f, " 2.85 "},
      {"S", 1e-5f, " 1E-05 "},  {"S", 12345678.0f, " 1.234568E+07 "}, {"S", 0.0f, " 0 "},
      {"F3", 21.6f, "21.600"},  {"F3", 0.4f, "0.400"},     {"F3", -3.0f, "-3.000"}, {"F3", 12345.5f, "12345.500"},
      {"F2", 0.005f, "0.01"},   {"F2", 14.2f, "14.20"},    {"F0", 7.0f, "7"},  {"F0", 2.5f, "3"},
  };
  // A rule run computes under upward rounding; the files must not show it.
  const int saved = std::fegetround();
  // The rounding mode belongs to the thread, not to this test. The checks in the loop are
  // non-fatal, so the line that restores the mode is reached even when one fails.
  std::fesetround(FE_UPWARD);
  for (const FormCase& c : cases)
    EXPECT_EQ(fiFormOf(c), c.text) << c.form << "(" << c.value << ")";
  std::fesetround(saved);
}

TEST(FIResultForms, ColumnMovesPadOrBreakTheLine)
{
  // Columns count from 1. After "Ps" the next column is 3, so nine blanks bring "Pw" to 12. Column
  // 5 is then behind, which breaks the line and puts "x" after four blanks; "y" follows at 6
  // without a move, and "z" needs another new line.
  KespRule::FIResult::TextLines text;
  text << "Ps";
  text.column(12) << "Pw";
  text.column(5) << "x";
  text.column(6) << "y";
  text.column(6) << "z";
  text.endLine();
  // Already at column 6: no move; past it: a new line.
  EXPECT_EQ(text.bytes(), "Ps         Pw\r\n    xy\r\n     z\r\n");
}

TEST_F(FIResultTraceTest, PressureBlockLayout)
{
  KespRule::EppRecord epp;
  epp.CaseCount = 2;
  // The lists count from 1: the empty first element is a placeholder and CaseCount leaves it out.
  // The two cases also show the codes: kind 1 variant 1 reads a1, kind 3 variant 2 reads c-.
  epp.Cases = {LoadCaseResult{}, fiCase(1, 1, "SEA", 142.78455f, 20.0f), fiCase(3, 2, "LIQ 3", 5.0f, 0.5f)};
  KespRule::FIResult::WritePressureFile(files, 2, 7, 1, epp, 0.85f, 0.5f, true);
  const std::vector<std::string> expected = {
      "Panel : 2 \tStrake : 7 \tE.P.P. : 1 \tSpac :0.850\tSpan : .5 ",
      "Ps         Pw          Type        NCase       SigX1       Tau1        TWLoad",
      "142.785    20.000      SEA         a1          -120.500    12.250      11.500",
      "5.000      0.500       LIQ 3       c-          -120.500    12.250      11.500",
  };
  EXPECT_EQ(lines("pressures.txt"), expected);
  EXPECT_TRUE(files.Begun[1]);
  EXPECT_TRUE(MHyperShared::mainWindow().Messages.empty());
}

TEST_F(FIResultTraceTest, StiffenerAndUltimateBlocksLayout)
{
  // One record feeds both writers, each from its own list. The two cases differ in kind, label and
  // pressures, so a writer that read the other's list would print a visibly wrong row.
  StiffResult stiffener;
  stiffener.CaseCount = 1;
  stiffener.Cases = {LoadCaseResult{}, fiCase(2, 1, "BULK", 80.0f, 30.0f)};
  stiffener.UltCount = 1;
  stiffener.UltCases = {LoadCaseResult{}, fiCase(4, 1, "SEA", 60.0f, 10.0f)};
  KespRule::FIResult::WriteStiffenerFile(files, 1, 3, stiffener, 0.8f, 2.85f, true);
  KespRule::FIResult::WriteUltimateStrengthFile(files, 1, 3, stiffener, 0.8f, 2.85f, true);
  const std::vector<std::string> stiff = {
      "Panel : 1 \tStiff : 3 \tSpac :0.800\tSpan : 2.85 ",
      "Ps         Pw          Type        NCase       SigX1       Tau1        TWLoad      ALoad",
      "80.000     30.000      BULK        b           -120.500    12.250      11.500      7.125",
  };
  EXPECT_EQ(lines("Stiffeners.txt"), stiff);
  const std::vector<std::string> ult = {
      "Panel : 1 \tStiff : 3 \tSpac :0.800\tSpan : 2.85 ",
      "Ps         Pw          Type        NCase       SigX1       SigCrit",
      "60.000     10.000      SEA         d+          -120.500    -215.000",
  };
  EXPECT_EQ(lines("UltimateStrength.txt"), ult);
}

// Without the hull girder stresses a plate panel's stresses and the
// thickness for its loads, and a stiffener's ultimate check, read "N.C."
// in their columns; the pressures, the stiffener's modulus cases and the
// layout stay as they are.
TEST_F(FIResultTraceTest, ValuesOnAStressNotComputedReadNotComputed)
{
  KespRule::EppRecord epp;
  epp.CaseCount = 1;
  epp.Cases = {LoadCaseResult{}, fiCase(1, 1, "SEA", 142.78455f, 20.0f)};
  StiffResult stiffener;
  stiffener.CaseCount = 1;
  stiffener.Cases = {LoadCaseResult{}, fiCase(2, 1, "BULK", 80.0f, 30.0f)};
  stiffener.UltCount = 1;
  stiffener.UltCases = {LoadCaseResult{}, fiCase(4, 1, "SEA", 60.0f, 10.0f)};
  KespRule::FIResult::WritePressureFile(files, 2, 7, 1, epp, 0.85f, 0.5f, false);
  // This call passes true between two that pass false, so the row must keep its figures: the flag
  // acts on its own call and is not remembered in the shared record.
  KespRule::FIResult::WriteStiffenerFile(files, 1, 3, stiffener, 0.8f, 2.85f, true);
  KespRule::FIResult::WriteUltimateStrengthFile(files, 1, 3, stiffener, 0.8f, 2.85f, false);
  const std::vector<std::string> pressures = {
      "Panel : 2 \tStrake : 7 \tE.P.P. : 1 \tSpac :0.850\tSpan : .5 ",
      "Ps         Pw          Type        NCase       SigX1       Tau1        TWLoad",
      "142.785    20.000      SEA         a1          N.C.        N.C.        N.C.",
  };
  EXPECT_EQ(lines("pressures.txt"), pressures);
  EXPECT_EQ(lines("Stiffeners.txt").back(), "80.000     30.000      BULK        b           -120.500    12.250      11.500      7.125");
  const std::vector<std::string> ult = {
      "Panel : 1 \tStiff : 3 \tSpac :0.800\tSpan : 2.85 ",
      "Ps         Pw          Type        NCase       SigX1       SigCrit",
      "60.000     10.000      SEA         d+          N.C.        N.C.",
  };
  EXPECT_EQ(lines("UltimateStrength.txt"), ult);
}

TEST_F(FIResultTraceTest, BlocksWithoutCasesAndLongLabels)
{
  KespRule::EppRecord none;
  // A count beyond the list is held to the list.
  StiffResult stiffener;
  stiffener.CaseCount = 5;
  // The label starts at column 24 and has 19 characters, ending at 42, past column 36 where the
  // case code belongs. The rest of the row therefore moves to a new line behind 35 blanks.
  stiffener.Cases = {LoadCaseResult{}, fiCase(1, 2, "SEA Slosh 12 longer", 1.0f, 2.0f)};
  KespRule::FIResult::WritePressureFile(files, 1, 1, 1, none, 0.8f, 3.0f, true);
  KespRule::FIResult::WriteStiffenerFile(files, 1, 1, stiffener, 0.8f, 3.0f, true);
  // A record without cases gives the block's first line alone, with no column headings under it.
  EXPECT_EQ(lines("pressures.txt"), std::vector<std::string>{"Panel : 1 \tStrake : 1 \tE.P.P. : 1 \tSpac :0.800\tSpan : 3 "});
  const std::vector<std::string> stiff = lines("Stiffeners.txt");
  ASSERT_EQ(stiff.size(), 4u);
  EXPECT_EQ(stiff[2], "1.000      2.000       SEA Slosh 12 longer");
  EXPECT_EQ(stiff[3], std::string(35, ' ') + "a2          -120.500    12.250      11.500      7.125");
}

TEST_F(FIResultTraceTest, EachRunBeginsItsFilesAnew)
{
  KespRule::EppRecord none;
  KespRule::FIResult::WritePressureFile(files, 1, 1, 1, none, 0.8f, 3.0f, true);
  KespRule::FIResult::WritePressureFile(files, 1, 1, 2, none, 0.8f, 3.0f, true);
  // Two block lines remain after the one date line, so the second call appended and wrote no date
  // of its own.
  EXPECT_EQ(lines("pressures.txt").size(), 2u);
  // The next run's record starts with nothing begun.
  ResultFiles next;
  next.Folder = files.Folder;
  KespRule::FIResult::WritePressureFile(next, 4, 1, 1, none, 0.8f, 3.0f, true);
  EXPECT_EQ(lines("pressures.txt"), std::vector<std::string>{"Panel : 4 \tStrake : 1 \tE.P.P. : 1 \tSpac :0.800\tSpan : 3 "});
}

// Each file that cannot be written is named once a run: the first one
// named alone left the engineer looking for the others.
TEST_F(FIResultTraceTest, EachFileThatCannotBeWrittenIsNamedOnce)
{
  // This folder is never created, so no file in it can be opened.
  files.Folder = (scratch / "missing").string() + "/";
  KespRule::EppRecord none;
  StiffResult stiffener;
  KespRule::FIResult::WritePressureFile(files, 1, 1, 1, none, 0.8f, 3.0f, true);
  KespRule::FIResult::WritePressureFile(files, 1, 1, 2, none, 0.8f, 3.0f, true);
  KespRule::FIResult::WriteStiffenerFile(files, 1, 1, stiffener, 0.8f, 3.0f, true);
  KespRule::FIResult::WriteStiffenerFile(files, 1, 2, stiffener, 0.8f, 3.0f, true);
  const auto& messages = MHyperShared::mainWindow().Messages;
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_NE(messages[0].find("missing/pressures.txt could not be written"), std::string::npos) << messages[0];
  EXPECT_NE(messages[1].find("missing/Stiffeners.txt could not be written"), std::string::npos) << messages[1];
  // The flags stay clear after a failure, so they cannot be what holds back the second message for
  // the same file.
  EXPECT_FALSE(files.Begun[1]);
  EXPECT_FALSE(files.Begun[2]);
}

TEST_F(FIResultTraceTest, TransverseBlockPerSpan)
{
  KespRule::TransResult result;
  result.Spacing = 3.2f;
  result.SpanCount = 2;
  // Spans, entries, points and requirements all count from 1, hence three elements for two spans.
  // Span 1 is left without entries and gets its block line only.
  result.Spans.resize(3);
  result.Spans[1].Length = 4.5f;
  result.Spans[2].Length = 2.25f;
  KespRule::TransLoadResult entry;
  entry.LoadCase = 2;
  entry.Variant = 1;
  entry.Kind = "BULK";
  entry.Points[1] = {0.0f, 0.0f, 0.0f, 55.5f, 12.0f};
  // The 99s must not appear: they would show if the pressures were taken at the governing position
  // instead of at the first point.
  entry.Points[2] = {0.0f, 0.0f, 0.0f, 99.0f, 99.0f};
  entry.LoadRequired = {0.0f, 100.0f, 250.5f, 80.0f};
  entry.Minimum = {0.0f, 10.0f, 20.0f, 30.0f};
  entry.RequiredShear = {0.0f, 5.0f, 6.5f};
  // Position 2 selects 250.5, the minimum 20 and the shear area 6.5. The minimum at position 3 is
  // larger, 30, so the row shows that the position decides and not the largest value.
  entry.ModulusPosition = 2;
  entry.ShearPosition = 2;
  result.Spans[2].EntryCount = 1;
  result.Spans[2].Entries = {KespRule::TransLoadResult{}, entry};
  KespRule::FIResult::WriteTransverseFile(files, 3, 1, result);
  const std::vector<std::string> expected = {
      "Panel : 3 \tTrans : 1 \tSpan : 1 \tSpac :3.200\tSpan :4.500",
      "Panel : 3 \tTrans : 1 \tSpan : 2 \tSpac :3.200\tSpan :2.250",
      "Ps         Pw          Type        NCase       WLoad       ALoad   WLoadMin",
      // The pressures of the first point, the requirements of the governing one.
      "55.500     12.000      BULK        b           250.500     6.500   20.000",
  };
  EXPECT_EQ(lines("Transverse.txt"), expected);
  EXPECT_TRUE(files.Begun[3]);
}
