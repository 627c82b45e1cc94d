// The IACS tables of plating and stiffeners: the results checked before
// anything is written, the layout of the lines and the codes.

#include "FIResult.h"
#include "FIResultText.h"
#include "FiBSD2000.h"
#include "MCompute.h"
#include "KernelFixtures.h"
#include "ScratchDir.h"
#include "TextException.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>


namespace {
using KespRule::LoadCaseResult;
using KespRule::PanelResultSet;
using KespRule::StiffResult;


// Splits at CR LF and drops a tail that lacks it, so an unended last line makes the line counts
// checked below come out short.
std::vector<std::string> iacsLines(const std::string& bytes)
{
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < bytes.size()) {
    const std::size_t end = bytes.find("\r\n", start);
    if (end == std::string::npos)
      break;
    lines.push_back(bytes.substr(start, end - start));
    start = end + 2;
  }
  return lines;
}

// Builds a small section and the run results that belong to it: panel 1 with two strakes and one
// stiffener. The indices in both must agree, since the writers take scantlings from the section
// and requirements from the results. Each test then changes only what it is about.
class IacsTableTest : public KernelTest
{
protected:
  void SetUp() override
  {
    KernelTest::SetUp();
    // The blanks around the ship, yard, panel and liquid names are deliberate: the tables are
    // expected to show them trimmed.
    ship.Ident[1] = "  Bulk Star ";
    ship.Ident[2] = " Vandrel Yard";
    PanelRecord& bottom = SuiteList::append(section.NPanels, section.Panels);
    if (section.Panels.size() < 2)
      section.Panels.insert(section.Panels.begin(), PanelRecord{});
    bottom.Name = " Bottom ";
    SuiteList::append(bottom.NStrake, bottom.Strakes).Th = 15.5f;
    SuiteList::append(bottom.NStrake, bottom.Strakes).Th = 14.0f;
    StiffGroupRecord& group = SuiteList::append(bottom.Nstigr, bottom.Groups);
    StiffenerRecord& tee = SuiteList::append(group.Nstiff, group.Stiffeners);
    // The four lengths come back in the table's description as 400.00x12.00 + 150.00x16.00
    // (t-bar).
    tee.Scant = {4, 400.0f, 12.0f, 150.0f, 16.0f};
    tee.Mater = 1;

    // Flag 2 is one the writers insist on, as a later test shows by clearing it. Flag 8, which
    // fills the renewal columns, stays off here and is set by the tests that want them.
    for (int f : {1, 2, 5})
      run.Options.RunFlags[static_cast<std::size_t>(f)] = true;
    // The local checks had their hull girder stresses.
    run.Options.GrossGeometryDone = run.Options.HullGirderLoadsDone = true;
    // The stiffener result below names occurrence 2 of panel 1, and that entry leads back to group
    // 1, stiffener 1 of the section. Sizes are one more than the counts because element 0 is
    // unused.
    run.Occurrences.resize(2);
    run.Occurrences[1].resize(3);
    run.Occurrences[1][2].Type = OccurStiffener;
    run.Occurrences[1][2].I1 = 1;
    run.Occurrences[1][2].I2 = 1;
    run.PanelResults.resize(2);
    PanelResultSet& results = run.PanelResults[1];
    results.Strakes.resize(3);
    KespRule::StrakeResult& first = results.Strakes[1];
    // The thickness for the loads, 12, exceeds the minimum, 9, so the basis printed for this
    // strake is a load case: case 2 of plate panel 1, which reads "LIQ 3 c-".
    first.RequiredGross = 14.25f;
    first.MinimumRounded = 9.0f;
    first.LoadRounded = 12.0f;
    first.GoverningEpp = 1;
    first.RenewalNet = 11.5f;
    KespRule::EppRecord epp;
    epp.CaseCount = 2;
    // The second case governs, so a writer that simply took the first would print "SEA a1" and
    // fail.
    epp.GoverningCase = 2;
    LoadCaseResult sea;
    sea.Kind = 1;
    sea.Variant = 1;
    sea.Label = "SEA";
    LoadCaseResult liquid = sea;
    liquid.Kind = 3;
    liquid.Variant = 2;
    liquid.Label = " LIQ 3  ";
    epp.Cases = {LoadCaseResult{}, sea, liquid};
    first.Epps = {KespRule::EppRecord{}, epp};
    KespRule::StrakeResult& second = results.Strakes[2];
    second.RequiredGross = 12.0f;
    // Here the minimum, 10, exceeds the 9.5 for the loads, so the basis reads "min". No renewal
    // thickness is set, and the table shows 0.00 for it.
    second.MinimumRounded = 10.0f;
    second.LoadRounded = 9.5f;
    results.Stiffeners.resize(2);
    StiffResult& stiffener = results.Stiffeners[1];
    stiffener.Kind = 1;
    stiffener.Occur = 2;
    stiffener.Modulus1 = 1234.567f;
    stiffener.RequiredModulus = 1100.0f; // net
    stiffener.ProfileLimit = 1287.5f;    // the rule's gross modulus
    stiffener.CaseCount = 1;
    stiffener.ModulusCase = 1;
    stiffener.Cases = {LoadCaseResult{}, sea};
    // These two figures must stay out of the table when flag 8 is off, where the columns are
    // empty, and when the position code is lacking, where they read N.C.
    stiffener.WebRenewal.Thickness = 9.6f;
    stiffener.FlangeRenewal.Thickness = 13.6f;
  }

  std::string path(const std::string& name) const { return (scratch / name).string(); }

  BsdRecord ship = exampleBulkCarrier();
  SectionRecord section;
  KespRule::RuleRunResults run;
  ScratchDir scratch;
};

} // namespace

TEST_F(IacsTableTest, PlatingTable)
{
  run.Options.RunFlags[8] = true;
  // Starting from -1, a value the tests expect from no writer, proves that the writer itself set
  // the 0.
  std::int16_t code = -1;
  KespRule::FIResult::WriteIacsPlatingFile(path("FileIACSFormatStr.txt"), ship, section, run, code);
  EXPECT_EQ(code, 0);
  const std::vector<std::string> lines = iacsLines(ScratchDir::read(scratch / "FileIACSFormatStr.txt"));
  // One date line, ten lines of head and a row for each of the two strakes.
  ASSERT_EQ(lines.size(), 13u);
  EXPECT_EQ(lines[0].rfind("Date :", 0), 0u);
  const std::vector<std::string> head = {"", "VANDRELHULL", "Bulk Star", "Vandrel Yard", "", std::string(36, '-'), "Longitudinal Plating",
                                         std::string(36, '-'),
                                         "Item\tItem Description\tScant.Gross\t\tMaterial\tReq.Gross\t\tBasis\tReference\tRenewal\t\tNotes    ", ""};
  EXPECT_EQ(std::vector<std::string>(lines.begin() + 1, lines.begin() + 11), head);
  const std::string material = FiBSD2000::GetMaterialName(MCompute::GetStrakeMaterial(section, 1, 1), ship);
  // The governing plate panel's case, its origin trimmed; the second
  // strake's minimum governs.
  EXPECT_EQ(lines[11], "Bottom\tStrake 1\t15.50\tmm\t" + material + "\t14.25\tmm\tLIQ 3 c-\tPt B, Ch 7\t11.50\tmm\t");
  // The panel's name stands only on its first strake's row; this row opens with an empty column.
  EXPECT_EQ(lines[12].substr(0, 19), "\tStrake 2\t14.00\tmm\t");
  EXPECT_NE(lines[12].find("\t12.00\tmm\tmin\tPt B, Ch 7\t0.00\tmm\t"), std::string::npos) << lines[12];
}

// Without the hull girder stresses the plating's required thickness, and
// the renewal thickness that rests on it too, read "N.C.", with no basis:
// the thickness for the loads was not computed, so nor is whether it or the
// minimum governs; nor is a stiffener's required modulus. The columns and
// the rest of each line are as before.
TEST_F(IacsTableTest, WithoutHullGirderStressTheRequirementIsNotComputed)
{
  run.Options.RunFlags[8] = true;
  // Writes both tables and joins them without their date lines, which depend on the clock and
  // would spoil a comparison of two calls. Plating's 13 lines less the date put the strakes at 10
  // and 11, and the only stiffener row comes last.
  const auto tables = [this] {
    std::int16_t code = -1;
    KespRule::FIResult::WriteIacsPlatingFile(path("plating.txt"), ship, section, run, code);
    EXPECT_EQ(code, 0);
    KespRule::FIResult::WriteIacsStiffenerFile(path("stiff.txt"), ship, section, run, code);
    EXPECT_EQ(code, 0);
    std::vector<std::string> lines = iacsLines(ScratchDir::read(scratch / "plating.txt"));
    const std::vector<std::string> stiff = iacsLines(ScratchDir::read(scratch / "stiff.txt"));
    lines.insert(lines.end(), stiff.begin() + 1, stiff.end()); // past its date line
    return std::vector<std::string>(lines.begin() + 1, lines.end());
  };
  // The reference is taken while both options still hold, before the loop clears either.
  const std::vector<std::string> computed = tables();
  const std::string material = FiBSD2000::GetMaterialName(MCompute::GetStrakeMaterial(section, 1, 1), ship);
  // Each cause clears one option and leaves the other set, so the test shows that either one alone
  // is enough to make the values N.C.
  const struct
  {
    const char* cause;
    void (*apply)(KespRule::RunOptions&);
  } causes[] = {{"no gross properties", [](KespRule::RunOptions& o) { o.GrossGeometryDone = false; }},
                {"no hull girder loads", [](KespRule::RunOptions& o) { o.HullGirderLoadsDone = false; }}};
  for (const auto& c : causes) {
    KespRule::RunOptions& options = run.Options;
    const KespRule::RunOptions saved = options;
    c.apply(options);
    std::vector<std::string> lines = tables();
    // Restored before the first ASSERT, so the second cause starts from the full options and not
    // from what the first one left.
    options = saved;
    ASSERT_EQ(lines.size(), computed.size()) << c.cause;
    EXPECT_EQ(lines[10], "Bottom\tStrake 1\t15.50\tmm\t" + material + "\tN.C.\tmm\t \tPt B, Ch 7\tN.C.\tmm\t") << c.cause;
    EXPECT_EQ(lines[11], "\tStrake 2\t14.00\tmm\t" + material + "\tN.C.\tmm\t \tPt B, Ch 7\tN.C.\tmm\t") << c.cause;
    // The stiffener's required gross modulus rests on the hull girder
    // stress too: N.C. and no basis; its renewal of web and flange stands.
    const std::string stiffener = computed.back();
    const std::string required = "\tSteel 315\t1287.50\tcm3\tSEA a1\t";
    // The replacement below needs this text to be there: replacing at a position that was not
    // found would throw instead of giving a readable failure.
    ASSERT_NE(stiffener.find(required), std::string::npos) << stiffener;
    std::string expected = stiffener;
    expected.replace(expected.find(required), required.size(), "\tSteel 315\tN.C.\tcm3\t \t");
    EXPECT_EQ(lines.back(), expected) << c.cause;
    // Everything else, the heads, as computed.
    lines[10] = computed[10];
    // The rows already checked are overwritten with their computed form, so one comparison of the
    // whole lists covers all the other lines.
    lines[11] = computed[11];
    lines.back() = computed.back();
    EXPECT_EQ(lines, computed) << c.cause;
  }
}

TEST_F(IacsTableTest, StiffenerTableWithoutRenewal)
{
  std::int16_t code = -1;
  KespRule::FIResult::WriteIacsStiffenerFile(path("FileIACSFormatStiff.txt"), ship, section, run, code);
  EXPECT_EQ(code, 0);
  const std::vector<std::string> lines = iacsLines(ScratchDir::read(scratch / "FileIACSFormatStiff.txt"));
  ASSERT_EQ(lines.size(), 11u);
  EXPECT_EQ(lines[7], "Longitudinal Stiffeners");
  EXPECT_EQ(lines[9],
            "Item\tItem Description\tScant.Gross\t\tMaterial\tReq.Gross\t\tBasis\tReference\tRenewal (web)\t\tRenewal (flange)\t\tNotes");
  const std::string material = FiBSD2000::GetMaterialName(MCompute::GetStiffMaterial(section, 1, 1, 1), ship);
  // With flag 8 off the renewal columns are empty but still present: the five closing tabs keep
  // the row at the heading's 14 columns.
  EXPECT_EQ(lines[10], "Bottom\tStiff1/ 400.00x12.00 + 150.00x16.00 (t-bar)\t1234.57\tcm3\t" + material +
                           "\t1287.50\tcm3\tSEA a1\tPt B, Ch 7\t\t\t\t\t")
      << "the required gross modulus beside the actual gross one, not the net requirement";
}

// A longitudinal on plating without a position code has no requirement
// and no renewal by the rule: its line says N.C. where the renewal window
// does, its scantlings stand.
TEST_F(IacsTableTest, AStiffenerWithoutPositionCodeHasItsRenewalNotComputed)
{
  run.Options.RunFlags[8] = true;
  // The fixture's required modulus and renewal thicknesses are still set and the hull girder
  // options still hold, so this mark alone must turn them into N.C.
  run.PanelResults[1].Stiffeners[1].NoPositionCode = true;
  std::int16_t code = -1;
  KespRule::FIResult::WriteIacsStiffenerFile(path("stiff.txt"), ship, section, run, code);
  EXPECT_EQ(code, 0);
  const std::vector<std::string> lines = iacsLines(ScratchDir::read(scratch / "stiff.txt"));
  const std::string material = FiBSD2000::GetMaterialName(MCompute::GetStiffMaterial(section, 1, 1, 1), ship);
  EXPECT_EQ(lines.back(), "Bottom\tStiff1/ 400.00x12.00 + 150.00x16.00 (t-bar)\t1234.57\tcm3\t" + material +
                              "\tN.C.\tcm3\t \tPt B, Ch 7\tN.C.\tmm\tN.C.\tmm\t");
}

TEST_F(IacsTableTest, MissingResultsKeepThePreviousTables)
{
  // Written once with the results, then asked again without them.
  std::int16_t code = -1;
  KespRule::FIResult::WriteIacsPlatingFile(path("plating.txt"), ship, section, run, code);
  KespRule::FIResult::WriteIacsStiffenerFile(path("stiff.txt"), ship, section, run, code);
  const std::string plating = ScratchDir::read(scratch / "plating.txt");
  const std::string stiff = ScratchDir::read(scratch / "stiff.txt");
  ASSERT_FALSE(plating.empty());
  // Without this flag both writers answer 1 and must leave the files as they are.
  run.Options.RunFlags[2] = false;
  KespRule::FIResult::WriteIacsPlatingFile(path("plating.txt"), ship, section, run, code);
  EXPECT_EQ(code, 1);
  // Reset because the plating call has just left 1 here, which would hide a stiffener writer that
  // set nothing.
  code = -1;
  KespRule::FIResult::WriteIacsStiffenerFile(path("stiff.txt"), ship, section, run, code);
  EXPECT_EQ(code, 1);
  EXPECT_EQ(ScratchDir::read(scratch / "plating.txt"), plating);
  EXPECT_EQ(ScratchDir::read(scratch / "stiff.txt"), stiff);
  // A name not used before shows that the refusal comes before any file is created.
  KespRule::FIResult::WriteIacsPlatingFile(path("never.txt"), ship, section, run, code);
  EXPECT_FALSE(std::filesystem::exists(scratch / "never.txt"));
}

TEST_F(IacsTableTest, StiffenerCodes)
{
  std::int16_t code = -1;
  // The section still has its stiffener but the results have none: the writer answers 2 and leaves
  // a table with no rows.
  run.PanelResults[1].Stiffeners.clear();
  KespRule::FIResult::WriteIacsStiffenerFile(path("none.txt"), ship, section, run, code);
  EXPECT_EQ(code, 2);
  EXPECT_EQ(iacsLines(ScratchDir::read(scratch / "none.txt")).size(), 10u); // the head only
  // With no panels at all there is no stiffener whose result could be lacking, so the answer is 0
  // although the results are still empty.
  SectionRecord empty;
  code = -1;
  KespRule::FIResult::WriteIacsStiffenerFile(path("empty.txt"), ship, empty, run, code);
  EXPECT_EQ(code, 0);
}

TEST_F(IacsTableTest, AFolderThatCannotBeWrittenIsAnError)
{
  std::int16_t code = -1;
  // A path that cannot be written is reported by an exception, unlike lacking results, which come
  // back through the code.
  EXPECT_THROW(KespRule::FIResult::WriteIacsPlatingFile(path("missing/plating.txt"), ship, section, run, code), TextException);
}

TEST_F(IacsTableTest, AReadOnlyTableIsRefusedAndKept)
{
  // Refused also for the superuser, whom the replacing rename would let
  // through.
  using Writer = void (*)(const std::string&, const BsdRecord&, const SectionRecord&, const KespRule::RuleRunResults&, std::int16_t&);
  // Both writers share one signature, so the same check runs on each.
  for (const Writer write : {Writer(KespRule::FIResult::WriteIacsPlatingFile), Writer(KespRule::FIResult::WriteIacsStiffenerFile)}) {
    const std::filesystem::path table = scratch / "table.txt";
    // Clears the table of the round before; on the first round there is none, which remove does
    // not treat as an error.
    std::filesystem::remove(table);
    { std::ofstream(table, std::ios::binary) << "kept"; }
    // Replaces all permissions, leaving read access only.
    std::filesystem::permissions(table, std::filesystem::perms::owner_read | std::filesystem::perms::group_read);
    std::int16_t code = -1;
    // Caught by hand because the message is examined too: it must name the table and say that it
    // is read-only. The failure recorded after the call is reached only if nothing was thrown.
    try {
      write(table.string(), ship, section, run, code);
      ADD_FAILURE() << "a read-only table was replaced";
    } catch (const TextException& e) {
      EXPECT_NE(std::string(e.what()).find(table.string()), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find("read-only"), std::string::npos) << e.what();
    }
    EXPECT_EQ(ScratchDir::read(table), "kept");
    // Gives write access back, so the table does not stay read-only when the next round removes
    // it.
    std::filesystem::permissions(table, std::filesystem::perms::owner_all);
  }
}
