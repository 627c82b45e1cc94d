// Sections stored by older program versions: which lines each data version
// has, and the upgrade that fills what they did not store.

#include "SectionRecord.h"
#include "SuiteDbTest.h"
#include "TextDbWriter.h"

#include <algorithm>

namespace {
const std::string VERSION = "------------------ VERSION ------------------";
const std::string PANELS = "------------------ PANELS ------------------";
const std::string NODES = "------------------ NODES  ------------------";
const std::string STRAKES = "------------------ STRAKES  ------------------";
const std::string STIFF_LOC = "------------------ STIFF LOC  ------------------";
const std::string STIFF_SCANT = "------------------ STIFF SCANT  ------------------";
const std::string COMPLINES = "------------------ COMPLINES  ------------------";
const std::string COMPARTMENTS = "------------------ COMPARTMENTS  ------------------";
const std::string TRANS_STIFF = "------------------ TRANS STIFF  ------------------";
const std::string TRANS_2000 = "------------------ TRANS 2000  ------------------";
const std::string FATIGUE = "------------------ FATIGUE  ------------------";

// The MAIN block of a version 2.002 item with the given hull girder lines.
std::vector<std::string> currentMain(const std::vector<std::string>& bsLines)
{
  // The lines carry no keys, only an order, so bsLines must go in right after the line starting
  // with 50. The tests also rely on the 100 ending the fifth line of the tail, read as
  // ShearStrength(2), and on the last line, whose fourth and fifth numbers are FatSwbmVal(4) = 4
  // and FatSwbmOpt(1) = 1.
  std::vector<std::string> lines = {"*", MAIN, "* Name", "Current", " 50 \t 18 \t 17 \t 30 \t 1 \t 2 \t 3 \t 5 \t 4 "};
  lines.insert(lines.end(), bsLines.begin(), bsLines.end());
  lines.insert(lines.end(), {" 10 \t 20 ", " 30 \t 45 \t 2 \t 2 ", " 2 \t 1 ", " 380 \t 5.5 \t 7.3 ", " 0 \t 0 \t-1 \t 42000 \t 100 ",
                             "{ID}", "", " 0 \t 0 ", " 0 \t 0 ", " 1 \t 2 \t 3 \t 4  1 \t 2 \t 1 \t 2 -1 "});
  return lines;
}

// Builds the lines of item 1. An empty version leaves out the whole VERSION block, which the
// reader is expected to report as version 0. The blocks bring their own "*" separators, and the
// version text keeps its blanks, as in " 2.0019 ".
std::vector<std::string> item(const std::string& version, std::vector<std::string> blocks)
{
  std::vector<std::string> lines = itemHeader(1);
  if (!version.empty())
    lines.insert(lines.end(), {"*", VERSION, version, "* Data version :  " + version});
  lines.insert(lines.end(), blocks.begin(), blocks.end());
  return lines;
}

// One panel whose numbers the tests lean on: the name is padded to 40 characters (4 + 36), SpanS
// is 3 and SpanL 2.5, and the node count says 2 although three node lines follow. That mismatch is
// needed: with a count of 3 the test could not tell whether the lines or the count decide.
std::vector<std::string> onePanel()
{
  return {"*",
          PANELS,
          "Deck" + std::string(36, ' ') + "\t 100 \t 3 \t 2.5 \t 2 \t 1 \t 1 \t 0 \t 0 \t 0 \t 0 ",
          "*",
          NODES,
          " 1 \t0.0\t20.0\t 1 \t 0 \t 0 \t 0 \t 0 \t 0 \t 0 \t 0 \t 6 \t 0 ",
          " 1 \t5.0\t20.0\t 2 \t 0 \t 0 \t 0 \t 1 \t 0 \t 0 \t 0 \t 6 \t 0 ",
          " 1 \t10.0\t20.0\t 3 \t 0 \t 0 \t 0 \t 1 \t 0 \t 0 \t 0 \t 6 \t 0 "};
}

std::vector<std::string> join(std::initializer_list<std::vector<std::string>> parts)
{
  std::vector<std::string> all;
  for (const auto& part : parts)
    all.insert(all.end(), part.begin(), part.end());
  return all;
}
} // namespace

// Each test writes an item in the form of one version, reads it back and checks the record after
// the upgrade.
class SectionVersions : public SuiteDbTest
{
protected:
  // A wrong version is recorded as a failure but does not stop the test, so the section is
  // returned either way. It is returned by value because every call writes the same old.ke2:
  // results of two versions can then be held side by side.
  SectionRecord read(const std::vector<std::string>& lines, float expectedVersion)
  {
    const std::filesystem::path path = scratch / "old.ke2";
    writeFile(path, database({lines}));
    SectionRecord section;
    bool quiet = true;
    EXPECT_FLOAT_EQ(FIke2::ReadSection(path.string(), 1, section, true, quiet), expectedVersion);
    return section;
  }
};

TEST_F(SectionVersions, AnItemWithoutVersionIsReadInItsOldestForm)
{
  const SectionRecord s =
      read(item("", join({{"*", MAIN, "Old section", " 50 \t 18 \t 17 \t 30 \t 1 \t 2 \t 3 \t 5 \t 4 ", " 100 \t 200 ", " 300 \t 400 ",
                           " 0 \t 0 ", " 1000 \t 2000 ", " 1.5 \t 2 \t 3 \t 4 \t 5 \t 6 \t 0 ", " 0 \t 0 "},
                          onePanel(),
                          {"*", STIFF_LOC, " 1 \t 1 \t 1 \t 1 \t .5 \t 1 \t .7 \t 0 \t 1 \t 1 ", "*", STIFF_SCANT,
                           " 1 \t 2 \t 200 \t 10 \t 0 \t 0 \t 0 \t 1 \t-1 \t 9 \t 9 \t 9 \t"},
                          {"*", FATIGUE, " 1 \t 1 \t 1 \t 0 \t 4 "}})),
           0.0f);
  const SectionMainData& m = s.Main;
  EXPECT_EQ(m.Name, "Old section");
  EXPECT_EQ(m.Mat[3], 3);
  EXPECT_EQ(m.BS[1][1], 100.0f);
  EXPECT_EQ(m.BS[1][2], 200.0f);
  EXPECT_EQ(m.BS[2][2], 400.0f);
  EXPECT_EQ(m.BS[1][3], 0.0f);
  // The old fatigue line, in its odd order; a last value 0 becomes 1.
  EXPECT_EQ(m.OldFat1, 1.5f);
  // The numbers of the line all differ, so a swap shows: 1.5, 2, 3, 4, 5, 6 and 0 go to OldFat1,
  // 4, 2, 3, 6, 7 and 5 in that order.
  EXPECT_EQ(m.OldFat4, 2);
  EXPECT_EQ(m.OldFat2, 3.0f);
  EXPECT_EQ(m.OldFat3, 4.0f);
  EXPECT_EQ(m.OldFat6, 5.0f);
  EXPECT_EQ(m.OldFat7, 6.0f);
  EXPECT_EQ(m.OldFat5, 1);
  EXPECT_EQ(m.StateType, 1);
  EXPECT_EQ(m.StateIndex, 1);
  EXPECT_EQ(m.SymFlag, 0);
  // What the upgrade fills in.
  EXPECT_EQ(m.UseCalcMoments, SuiteFalse);
  // UseCalcMoments above is false with BS(1,1) at 100; the test for version 1.85 shows the same
  // flag true when BS(1,1) is 0.
  EXPECT_EQ(m.UseCalcWaveMoments, SuiteTrue);
  EXPECT_EQ(m.ID, "Old section") << "a section older than IDs is known by its name";
  EXPECT_EQ(m.OptFull, 1);
  EXPECT_EQ(m.OptGrind, 2);
  EXPECT_EQ(m.ToeAngle[1], 30.0f);
  EXPECT_EQ(m.ToeAngle[2], 45.0f);
  EXPECT_EQ(m.FatSwbmUseRule, SuiteFalse);
  // The lines are read as they stand, not by the counts of the PANELS line:
  // two nodes announced, three node lines, three nodes.
  ASSERT_EQ(s.NPanels, 1);
  EXPECT_EQ(s.Panels[1].Nnode, 3);
  const StiffenerRecord& stiffener = s.Panels[1].Groups[1].Stiffeners[1];
  EXPECT_EQ(stiffener.Scant.hweb, 200.0f);
  // The scantling line ends in three nines, none of which may arrive as a bracket.
  EXPECT_EQ(stiffener.Bracket, 0) << "no bracket column before 1.98";
  // SpanR comes out as SpanS - SpanL where that is negative and as 0 otherwise. Here 3 - 2.5 =
  // 0.5, so 0; the test for version 1.85 has 2.5 - 3 = -0.5, which is kept.
  EXPECT_EQ(stiffener.SpanR, 0.0f) << "SpanS 3 above SpanL 2.5 gives 0";
  EXPECT_FALSE(stiffener.Fatigue.has_value()) << "FATIGUE is passed over up to 1.43";
}

TEST_F(SectionVersions, HullGirderLinesOfVersion2_0019)
{
  const SectionRecord s = read(item(" 2.0019 ", currentMain({" 1 \t 2 ", " 3 \t 4 \t 5 ", " 6 \t 7 \t 8 "})), 2.0019f);
  EXPECT_EQ(s.Main.BS[1][3], 0.0f) << "two numbers on the first line";
  EXPECT_EQ(s.Main.BS[2][3], 5.0f);
  EXPECT_EQ(s.Main.BS[3][2], 7.0f);
  EXPECT_EQ(s.Main.BS[3][3], 0.0f) << "whatever the third line holds";
  EXPECT_EQ(s.Main.ShearStrength[2], 100.0f);
  EXPECT_EQ(s.Main.FatSwbmVal[4], 4.0f);
  EXPECT_EQ(s.Main.FatSwbmOpt[1], 1);
  EXPECT_EQ(s.Main.FatSwbmUseRule, SuiteTrue);
}

TEST_F(SectionVersions, CompartmentLoadsAndSixthFlagFrom1_9998)
{
  // Only the version text differs between the two items built from these lines, so a difference in
  // the result is the version's doing. The twenty loads run from 1 to 20, so that a value tells
  // its position, and the last line has 1 as its sixth flag.
  const std::vector<std::string> compartment = {
      "*",
      COMPLINES,
      " 8 ",
      "*",
      COMPARTMENTS,
      "Hold",
      " 1 \t 1 \t 1 \t 3 \t 0 \t 0 \t 2 \t 2 \t",
      " 3 \t 4 \t-1 \t 0 ",
      std::string(20 * 2, ' '),
      " 4 ",
      " 1 \t 2 \t 3 \t 4 \t 5 \t 6 \t 7 \t 8 \t 9 \t 10 \t 11 \t 12 \t 13 \t 14 \t 15 \t 16 \t 17 \t 18 \t 19 \t 20 \t",
      " 0 \t",
      " 0 \t 0 \t 0 \t 0 \t 0 \t 1 "};
  const SectionRecord older =
      read(item(" 1.9997 ", join({currentMain({" 1 \t 2 ", " 3 \t 4 ", " 0 \t 0 "}), onePanel(), compartment})), 1.9997f);
  ASSERT_EQ(older.NComp, 1);
  EXPECT_EQ(older.Compartments[1].Vload2[10], 10.0f) << "a copy of the first ten";
  // The file does hold a 1 for this flag, but before 1.9998 it is not taken.
  EXPECT_EQ(older.Compartments[1].LoadFlag6, SuiteFalse);
  EXPECT_EQ(older.Compartments[1].Np.size(), 3u) << "the circuit stops at its first pair without panel";
  const SectionRecord newer =
      read(item(" 1.9998 ", join({currentMain({" 1 \t 2 ", " 3 \t 4 ", " 0 \t 0 "}), onePanel(), compartment})), 1.9998f);
  EXPECT_EQ(newer.Compartments[1].Vload2[10], 20.0f);
  EXPECT_EQ(newer.Compartments[1].LoadFlag6, SuiteTrue);
}

TEST_F(SectionVersions, FatigueLinesOfEachVersion)
{
  // From the ninth place on, each number of the fatigue line equals its place, so an expected
  // value tells which column was read. Every version gets the same line, including those that know
  // fewer columns.
  const std::vector<std::string> stiffened =
      join({onePanel(),
            {"*", STIFF_LOC, " 1 \t 1 \t 1 \t 1 \t .5 \t 1 \t .7 \t 0 \t 1 \t 1 ", "*", STIFF_SCANT,
             " 1 \t 2 \t 200 \t 10 \t 0 \t 0 \t 0 \t 1 \t-1 \t 0 \t 0 \t 0 \t"},
            {"*", FATIGUE, " 1 \t 1 \t 1 \t .5 \t 4 \t 2 \t 3 \t 1.2 \t 9 \t 10 \t 11 \t 12 \t 13 \t 14 \t 15 \t 16 \t 17 \t 18 \t 19 "}});
  // Fatigue is dereferenced unchecked, so use this only with versions that read FATIGUE; up to
  // 1.43 the record has none. The copy returned outlives the section, which ends with the call.
  const auto fatigueOf = [&](const std::string& version, float v) {
    const SectionRecord s = read(item(version, join({currentMain({" 1 \t 2 ", " 3 \t 4 ", " 0 \t 0 "}), stiffened})), v);
    return *s.Panels[1].Groups[1].Stiffeners[1].Fatigue;
  };
  const FatigueDataRecord v1998 = fatigueOf(" 1.998 ", 1.998f);
  EXPECT_EQ(v1998.CoTyp, 4);
  EXPECT_EQ(v1998.Km, 1.0f);
  EXPECT_EQ(v1998.b, 0.0f);
  const FatigueDataRecord v1999 = fatigueOf(" 1.999 ", 1.999f);
  EXPECT_EQ(v1999.b, 0.5f);
  EXPECT_EQ(v1999.OptFull, 2);
  EXPECT_EQ(v1999.OptGrind, 3);
  EXPECT_EQ(v1999.Km, 1.2f);
  EXPECT_EQ(v1999.DeflFL[1], 0.0f) << "the deflections come with 1.9996";
  const FatigueDataRecord v19996 = fatigueOf(" 1.9996 ", 1.9996f);
  // The deflections fill places 9 to 16: the first of DeflFL is 9, the fourth of DeflBa is 16. The
  // 10 and 11 among them must not reach Watertight or FatExtra.
  EXPECT_EQ(v19996.DeflFL[1], 9.0f);
  EXPECT_EQ(v19996.DeflBa[4], 16.0f);
  EXPECT_EQ(v19996.Watertight, SuiteFalse);
  EXPECT_EQ(v19996.FatExtra, 0.0f);
  const FatigueDataRecord current = fatigueOf(" 2.002 ", 2.002f);
  EXPECT_EQ(current.Watertight, SuiteFalse) << "value 10 is 10, not 1";
  // Version 2.002 has three more numbers in places 9 to 11, which push the deflections back by
  // three: the first moves from place 9 to 12, the last from 16 to 19.
  EXPECT_EQ(current.FatExtra, 11.0f);
  EXPECT_EQ(current.DeflFL[1], 12.0f);
  EXPECT_EQ(current.DeflBa[4], 19.0f);
}

TEST_F(SectionVersions, OldTransverseStiffeningsAreSavedInTheCurrentBlock)
{
  // The two TRANS STIFF lines differ only in their second number and in the twelfth, 0 or 1, which
  // the read turns into scantling type 1 or 3.
  SectionRecord s =
      read(item(" 1.9996 ", join({currentMain({" 1 \t 2 ", " 3 \t 4 ", " 0 \t 0 "}),
                                  onePanel(),
                                  {"*", TRANS_STIFF, " 1 \t 1 \t 1 \t 3 \t 1 \t 0 \t 0 \t 0 \t 0 \t .8 \t .6 \t 0 \t .84 \t 2 ",
                                   " 1 \t 2 \t 1 \t 3 \t 1 \t 0 \t 0 \t 0 \t 0 \t .8 \t .6 \t 1 \t .84 \t 2 "}})),
           1.9996f);
  ASSERT_EQ(s.Panels[1].NTrans, 2);
  const TransStiffRecord& first = s.Panels[1].Trans[1];
  EXPECT_EQ(first.Inod2, 3);
  EXPECT_EQ(first.BrackLen[2], 0.8f);
  EXPECT_EQ(first.Scant[1].Type, 1);
  EXPECT_EQ(s.Panels[1].Trans[2].Scant[1].Type, 3);
  EXPECT_EQ(first.Side, 1);
  EXPECT_EQ(first.TypeConn, 2);
  TextDbWriter out;
  FIke2::WriteSection(out, s, 1);
  const std::vector<std::string> lines = linesOf(out.contents());
  EXPECT_EQ(std::count(lines.begin(), lines.end(), TRANS_2000), 1);
  EXPECT_EQ(std::count(lines.begin(), lines.end(), TRANS_STIFF), 0);
  // The saved line is compared whole, tabs and the missing leading zero included. The .84,
  // thirteenth in the old line, is now tenth; .8 and .6 are gone from it, as bracket lengths stand
  // at the end of the scantling lines in this block.
  EXPECT_NE(std::find(lines.begin(), lines.end(), " 1 \t 1 \t 1 \t 3 \t 1 \t 0 \t 0 \t 0 \t 0 \t .84 \t 1 \t 0 \t 2 \t"), lines.end());
}

TEST_F(SectionVersions, ATransverseZoneWithoutMaterialTakesTheSectionsFirst)
{
  const SectionRecord s =
      read(item(" 2.002 ",
                join({currentMain({" 1 \t 2 ", " 3 \t 4 ", " 0 \t 0 "}),
                      onePanel(),
                      {"*", TRANS_2000, " 1 \t 1 \t 1 \t 3 \t 1 \t 0 \t 0 \t 0 \t 0 \t .84 \t 2 \t 0 \t 1 \t", "* stiffener",
                       " 4 \t 420 \t 12 \t 150 \t 18 \t", " 1 \t 600 \t 12 \t 0 \t 0 \t .9 ", " 1 \t 500 \t 12 \t 0 \t 0 \t .75 ", "*"}})),
           2.002f);
  ASSERT_EQ(s.Panels[1].NTrans, 1);
  EXPECT_EQ(s.Panels[1].Trans[1].Mater, 1);
  EXPECT_EQ(s.Panels[1].Trans[1].Scant[3].hweb, 500.0f);
  EXPECT_EQ(s.Panels[1].Trans[1].BrackLen[3], 0.75f);
}

TEST(SectionUpgrade, DataOfTheCurrentVersionsStayAsTheyAre)
{
  bool quiet = true;
  for (const float version : {1.9987f, 2.0f, 2.002f}) {
    SectionRecord s;
    // OptFull 2 and MainDest 3 are values that older upgrades do change, to 5 at 1.9985 and to 4
    // at 1.85, so a step run for a current version would show.
    s.Main.OptFull = 2;
    CompartmentRecord& c = SuiteList::append(s.NComp, s.Compartments);
    c.MainDest = 3;
    const SectionRecord before = s;
    FIke2::UpgradeSection(s, version, quiet);
    EXPECT_EQ(s, before) << version;
  }
}

TEST(SectionUpgrade, OptionsOfVersion1_9985)
{
  bool quiet = true;
  SectionRecord s;
  // None of these options equals what an item without version gets (30, 45 and 2), so values that
  // stay prove that nothing was filled in over them.
  s.Main.ToeAngle = {0.0f, 20.0f, 40.0f};
  s.Main.OptGrind = 3;
  s.Main.OptFull = 2;
  FIke2::UpgradeSection(s, 1.9985f, quiet);
  EXPECT_EQ(s.Main.ToeAngle[1], 20.0f);
  EXPECT_EQ(s.Main.OptGrind, 3);
  EXPECT_EQ(s.Main.OptFull, 5);
  s.Main.OptFull = 1;
  FIke2::UpgradeSection(s, 1.9985f, quiet);
  EXPECT_EQ(s.Main.OptFull, 1);
}

TEST(SectionUpgrade, CompartmentsAndSpansOfVersion1_85)
{
  bool quiet = true;
  SectionRecord s;
  // Loads below SdX(1) are raised to it: 12 becomes 18, and 25 stays.
  s.Main.SdX[1] = 18.0f;
  CompartmentRecord& hold = SuiteList::append(s.NComp, s.Compartments);
  hold.VloaT = 3;
  hold.MainDest = 2;
  hold.VcoG[1] = 4.0f;
  hold.VcoG[5] = 10.0f;
  hold.Vload[2] = 12.0f;
  CompartmentRecord& tank = SuiteList::append(s.NComp, s.Compartments);
  tank.VloaT = 5;
  tank.Vload[2] = 25.0f;
  const float spans[][2] = {{2.5f, 3.0f}, {3.0f, 2.5f}};
  for (const auto& span : spans) {
    PanelRecord& p = SuiteList::append(s.NPanels, s.Panels);
    p.SpanS = span[0];
    p.SpanL = span[1];
    StiffGroupRecord& g = SuiteList::append(p.Nstigr, p.Groups);
    // Old values that the upgrade must replace: SpanR is worked out anew from the panel's spans,
    // and SpanL of the span goes to 0.
    SuiteList::append(g.Nstiff, g.Stiffeners).SpanR = 9.0f;
    SuiteList::append(p.NSpan, p.Spans).SpanL = 4.0f;
  }
  FIke2::UpgradeSection(s, 1.85f, quiet);
  // Load type 3 gives destination 3, which the later step turns into 4.
  EXPECT_EQ(s.Compartments[1].MainDest, 4);
  // Load type 5 gives 4, which then becomes 7.
  EXPECT_EQ(s.Compartments[2].MainDest, 7);
  EXPECT_EQ(s.Compartments[1].UseCalcYZ, SuiteFalse);
  EXPECT_EQ(s.Compartments[1].UseCalcRoll, SuiteTrue);
  EXPECT_EQ(s.Compartments[1].VcoG[19], 8.0f);
  EXPECT_EQ(s.Compartments[1].Vload[2], 18.0f) << "raised to SdX(1)";
  EXPECT_EQ(s.Compartments[2].Vload[2], 25.0f);
  EXPECT_EQ(s.Panels[1].Groups[1].Stiffeners[1].SpanR, -0.5f);
  EXPECT_EQ(s.Panels[2].Groups[1].Stiffeners[1].SpanR, 0.0f);
  EXPECT_EQ(s.Panels[1].Spans[1].SpanL, 0.0f);
  EXPECT_EQ(s.Main.UseCalcMoments, SuiteTrue) << "BS(1,1) is 0";
}

TEST(SectionUpgrade, OldLoadTypesMapToDestinations)
{
  // This is the first step alone: the full upgrade goes on to change 3 into 4 and 4 into 7. The
  // codes tried outside 1 to 5, namely 0, 6 and -1, give 7.
  const std::pair<int, int> map[] = {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 4}, {0, 7}, {6, 7}, {-1, 7}};
  for (const auto& [code, destination] : map)
    EXPECT_EQ(FIke2::MapOldTypeCode(code), destination) << code;
}
