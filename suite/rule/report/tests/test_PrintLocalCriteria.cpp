// The chapter of the local rule requirements on hand-made records: the
// columns, the ratio marks, the "MIN" test, the blocks of strakes and
// longitudinals in both run kinds, the panel titles and the page breaks.

#include "BsdRecord.h"
#include "FM_PrintScreen.h"
#include "LocalCriteriaFixtures.h"
#include "PrintLocalCriteria.h"
#include "RuleRunRecord.h"
#include "SectionRecord.h"

#include <algorithm>
#include <functional>
#include <limits>

namespace PLC = PrintLocalCriteria;

namespace {

TEST(LocalCriteriaColumns, MidwayGoesToTheEvenColumnOnAHalf)
{
  struct Case
  {
    int a, b, expected;
  };
  for (const Case& c : {Case{23, 25, 24}, Case{71, 78, 74}, Case{78, 84, 81}, Case{84, 94, 89}, Case{41, 50, 46}, Case{41, 51, 46},
                        Case{61, 64, 62}, Case{1, 2, 2}, Case{3, 4, 4}})
    EXPECT_EQ(PLC::Midway(c.a, c.b), c.expected) << c.a << "|" << c.b;
}

TEST(LocalCriteriaColumns, TheReassessmentStrakeLayoutMovesC7AndC8)
{
  const PLC::Columns built = PLC::ColumnsOf(PLC::Layout::AsBuiltStrakes);
  const PLC::Columns strakes = PLC::ColumnsOf(PLC::Layout::CorrodedStrakes);
  EXPECT_EQ(built, PLC::ColumnsOf(PLC::Layout::CorrodedLongitudinals));
  EXPECT_EQ(built, PLC::ColumnsOf(PLC::Layout::AsBuiltLongitudinals));
  for (std::size_t i = 1; i <= 14; ++i)
    EXPECT_EQ(strakes[i], i == 7 ? 51 : i == 8 ? 61 : built[i]) << i;
  EXPECT_EQ(built[7], 50);
  EXPECT_EQ(built[14], 100);
}

TEST(LocalCriteriaColumns, OnlyARatioAboveOneMarks)
{
  struct Case
  {
    float ratio;
    bool marked;
  };
  for (const Case& c : {Case{1.0f, false}, Case{1.0001f, true}, Case{0.999f, false}, Case{0.0f, false}, Case{2.5f, true},
                        Case{std::numeric_limits<float>::quiet_NaN(), false}})
    EXPECT_EQ(PLC::RatioExceeds(c.ratio), c.marked) << c.ratio;
}

KespRule::EppRecord localEppWith(std::int16_t kind, float applied, bool minimum)
{
  KespRule::EppRecord e;
  e.CompCase = kind;
  if (kind >= 1 && kind <= 4)
    e.CompApplied[static_cast<std::size_t>(kind)] = applied;
  e.CompMark = minimum;
  return e;
}

TEST(LocalCriteriaMinimum, TheFirstPlatePanelWithTheSameStressGivesItsFlag)
{
  KespRule::StrakeResult r;
  r.Epps = {KespRule::EppRecord{}, localEppWith(0, 80.0f, true), localEppWith(2, 80.0f, false), localEppWith(3, 80.0f, true),
            localEppWith(1, 95.5f, true)};
  r.EppCount = 4;
  EXPECT_EQ(PLC::BucklingMinimumFlag(r, 80.0f), 0); // plate panel 2 matches first, not flagged
  EXPECT_EQ(PLC::BucklingMinimumFlag(r, 95.5f), 1);
  EXPECT_EQ(PLC::BucklingMinimumFlag(r, 95.50001f), 0); // exact equality only
  EXPECT_EQ(PLC::BucklingMinimumFlag(KespRule::StrakeResult{}, 0.0f), 0);
}

// A section of three panels: 1 "Bottom" with two strakes and a group of
// two stiffeners, 2 " Side shell " with one strake, one stiffener and a
// corrugation stiffener, 3 without strakes or stiffeners.
class LocalCriteriaChapter : public LocalCriteriaPage
{
protected:
  LocalCriteriaChapter()
  {
    section.NPanels = 3;
    section.Panels.resize(4);
    PanelRecord& bottom = section.Panels[1];
    bottom.Name = "Bottom";
    bottom.Bending = 100.0f;
    bottom.NStrake = 2;
    bottom.Strakes.resize(3);
    bottom.Strakes[1].Th = 12.5f;
    bottom.Strakes[1].AbsNo = 11;
    bottom.Strakes[1].Material = 1;
    bottom.Strakes[2].Th = 14.0f;
    bottom.Strakes[2].AbsNo = 12;
    bottom.Strakes[2].Material = 1;
    bottom.Nstigr = 1;
    bottom.Groups.resize(2);
    bottom.Groups[1].Nstiff = 2;
    bottom.Groups[1].Stiffeners.resize(3);
    for (std::size_t s = 1; s <= 2; ++s) {
      StiffenerRecord& st = bottom.Groups[1].Stiffeners[s];
      st.Scant = {4, 300.0f, 11.5f, 90.0f, 16.0f};
      st.Mater = 1;
      st.Beff = 80;
    }
    bottom.Groups[1].Stiffeners[2].Beff = -1;
    PanelRecord& side = section.Panels[2];
    side.Name = " Side shell ";
    side.Bending = 75.0f;
    side.NStrake = 1;
    side.Strakes.resize(2);
    side.Strakes[1].Th = 16.0f;
    side.Strakes[1].AbsNo = 21;
    side.Strakes[1].Material = 1;
    side.Nstigr = 1;
    side.Groups.resize(2);
    side.Groups[1].Nstiff = 1;
    side.Groups[1].Stiffeners.resize(2);
    side.Groups[1].Stiffeners[1].Scant = {1, 200.0f, 10.0f, 0.0f, 0.0f};
    side.Groups[1].Stiffeners[1].Mater = 1;
    section.Panels[3].Name = "Empty";

    bsd.MaterialIndexes[1] = 1.0f;
    bsd.MatProps[1][1] = 235.0f;

    run.Options.RunKind = 1;
    // A run that computed what the blocks print: the geometry, the yielding
    // check with the design shear force, the local criteria with their
    // shear flow, of a long ship.
    run.Options.RunFlags[1] = run.Options.RunFlags[2] = run.Options.RunFlags[3] = run.Options.RunFlags[5] = true;
    run.Options.GrossGeometryDone = run.Options.HullGirderLoadsDone = true;
    run.Options.UseDesignShear = true;
    run.Options.NetShearDone = run.Options.GrossShearDone = true;
    run.Options.PsfKind = 1;
    run.PanelResults.resize(4);
    run.Occurrences.resize(4);
    run.Net.resize(4);
    run.Net[1].Strakes = {0.0f, 10.5f, 12.0f};
    run.Net[2].Strakes = {0.0f, 14.0f};

    KespRule::StrakeResult& s1 = strake(1, 1);
    s1.LoadRounded = 10.75f;
    s1.LoadRatio = 1.0001f;
    s1.MinimumRatio = 1.0f;
    s1.CorrosionAddition = 2.5f;
    s1.CompAppliedStress = 120.25f;
    s1.CompCriticalStress = 110.5f;
    s1.CompRatio = 1.2f;
    s1.CompRatioAccepted = 1.05f;
    s1.CompCase = 2;
    s1.ShearStress = 30.0f;
    s1.ShearCritical = 60.0f;
    s1.ShearRatio = 0.5f;
    s1.HullGirderCriteria[1] = {150.5f, 175.0f, 1.5f};
    s1.HullGirderCriteria[3] = {40.0f, 90.0f, 1.0f};
    KespRule::EppRecord epp;
    epp.Spac = 0.85f;
    epp.Span = 2.55f;
    epp.MinimumRounded = 9.5f;
    epp.GoverningCase = 1;
    KespRule::LoadCaseResult c;
    c.Kind = 3;
    c.Variant = 1;
    c.Label = " SEA  ";
    c.SigmaX1 = 101.25f;
    c.Tau1 = 12.5f;
    c.Ps = 55.5f;
    c.Pw = 20.25f;
    epp.Cases = {KespRule::LoadCaseResult{}, c};
    epp.CaseCount = 1;
    epp.CompCase = 2;
    epp.CompApplied[2] = 120.25f;
    epp.CompMark = true;
    s1.Epps = {KespRule::EppRecord{}, epp};
    s1.EppCount = 1;
    s1.GoverningEpp = 1;

    KespRule::StrakeResult& s2 = strake(1, 2);
    s2.CompRatio = 1.2f;
    s2.CompRatioAccepted = 0.9f; // within the buckling tolerance: no mark
    s2.CompCase = 4;
    s2.CompAppliedStress = 70.0f;
    s2.CorrosionAddition = 3.0f;
    strake(2, 1).CorrosionAddition = 1.5f;
    // The rule gives both a minimum thickness.
    s2.MinimumRounded = 8.0f;
    strake(2, 1).MinimumRounded = 7.5f;

    // Stiffeners: panel 1 has two of its group, panel 2 one and a corrugation.
    occurrence(1, 1, OccurStiffener, 1, 1, 101);
    occurrence(1, 2, OccurStiffener, 1, 2, 102);
    occurrence(2, 1, OccurStiffener, 1, 1, 201);
    occurrence(2, 2, OccurMidPoint, 2, 0, 1);
    KespRule::StiffResult& l1 = stiffener(1, 1, 1);
    l1.Modulus1 = 612.5f;
    l1.Modulus = 520.25f;
    l1.ShearArea = 28.5f;
    l1.CM = 3.5f;
    l1.Spacing = 0.8f;
    l1.Span = 2.6f;
    l1.RequiredModulus = 530.0f;
    l1.ModulusRatio = 1.0187f;
    l1.ModulusCase = 1;
    l1.RequiredShearArea = 20.0f;
    l1.ShearAreaRatio = 0.7f;
    l1.ShearAreaCase = 0;
    KespRule::LoadCaseResult lc;
    lc.Kind = 1;
    lc.Variant = 2;
    lc.Label = "LIQ3 ";
    lc.SigmaX1 = 88.5f;
    lc.Ps = 40.0f;
    lc.Pw = 10.0f;
    l1.Cases = {KespRule::LoadCaseResult{}, lc};
    l1.CaseCount = 1;
    l1.UltCapacity = 240.0f;
    l1.UltRatio = 1.0f;
    l1.UltCase = 1;
    l1.UltCases = {KespRule::LoadCaseResult{}, lc};
    l1.UltCount = 1;
    l1.BuckCase = 3;
    l1.BuckMark = true;
    l1.BuckApplied[3] = 130.5f;
    l1.BuckCritical[3] = 125.0f;
    l1.BuckRatio[3] = 1.044f;
    l1.FatigueModulus = 777.75f;
    l1.FatigueEntryScantling = 1;
    KespRule::StiffResult& l2 = stiffener(1, 2, 2);
    l2.BuckCase = 5; // outside a to d: no buckling columns
    l2.UltCase = 3;  // outside its list: the SigU line stays empty
    l2.UltCapacity = 999.0f;
    stiffener(2, 1, 3);
    KespRule::StiffResult& corrugation = stiffener(2, 2, 4);
    corrugation.Kind = 2;
    corrugation.Modulus1 = 345.5f;
    KespRule::CorrugationStiffener cs;
    cs.Record.Scant = {20, 450.0f, 13.5f, 0.0f, 0.0f};
    cs.Record.Mater = 1;
    cs.Record.Beff = 60;
    run.Net[2].Corrugations = {KespRule::CorrugationStiffener{}, cs};
  }

  KespRule::StrakeResult& strake(int p, int s)
  {
    std::vector<KespRule::StrakeResult>& list = run.PanelResults[static_cast<std::size_t>(p)].Strakes;
    if (list.size() <= static_cast<std::size_t>(s))
      list.resize(static_cast<std::size_t>(s) + 1);
    return list[static_cast<std::size_t>(s)];
  }
  KespRule::StiffResult& stiffener(int p, int j, int occurrence)
  {
    std::vector<KespRule::StiffResult>& list = run.PanelResults[static_cast<std::size_t>(p)].Stiffeners;
    if (list.size() <= static_cast<std::size_t>(j))
      list.resize(static_cast<std::size_t>(j) + 1);
    KespRule::StiffResult& r = list[static_cast<std::size_t>(j)];
    r.Kind = 1;
    r.Occur = static_cast<std::int16_t>(occurrence);
    return r;
  }
  void occurrence(int p, int at, std::int32_t type, int i1, int i2, int number)
  {
    OccurrenceList& list = run.Occurrences[static_cast<std::size_t>(p)];
    // Stiffener occurrences are numbered through the section in these records.
    const std::size_t index = static_cast<std::size_t>(p == 1 ? at : at + 2);
    if (list.size() <= index)
      list.resize(index + 1);
    list[index].Type = type;
    list[index].I1 = static_cast<std::int16_t>(i1);
    list[index].I2 = static_cast<std::int16_t>(i2);
    list[index].AbsNu = static_cast<std::int16_t>(number);
  }

  static ReportPanelChoice chosen(std::initializer_list<int> panels, std::int16_t level = 2)
  {
    ReportPanelChoice choice;
    choice.DetailLevel = level;
    choice.Selection.assign(4, 0);
    for (int p : panels)
      choice.Selection[static_cast<std::size_t>(p)] = 1;
    return choice;
  }

  void printAsBuilt(int kind, const ReportPanelChoice& choice)
  {
    PLC::PrintAsBuilt(newTarget(), settings, section, bsd, run, kind,
                      kind == 0 ? std::vector<int>{102, 103, 109} : std::vector<int>{116, 113, 127}, choice);
  }

  // Every text printed, in order, one blank between them and blanks run
  // together: a note wrapped on several lines reads whole.
  std::string allText() const
  {
    std::string all;
    for (const Draw::RecordedCall& c : texts()) {
      all += ' ';
      all += c.text;
    }
    return QString::fromStdString(all).simplified().toStdString();
  }

  // The first text call equal to `text` whose y lies at or below `from`.
  Draw::RecordedCall first(const std::string& text, int from = std::numeric_limits<int>::min()) const
  {
    for (const Draw::RecordedCall& c : texts())
      if (c.text == text && c.points[0].y >= from)
        return c;
    ADD_FAILURE() << "not printed: " << text;
    return {};
  }

  SectionRecord section;
  BsdRecord bsd;
  KespRule::RuleRunResults run;
};

// Strakes, with their occurrences from 1 for the first panel's and 3 for
// the second panel's stiffeners.
TEST_F(LocalCriteriaChapter, AsBuiltStrakeBlockPutsEachValueUnderItsColumn)
{
  printAsBuilt(0, chosen({1}));
  EXPECT_TRUE(printed("Local Rule Requirements - Strake"));
  EXPECT_TRUE(printed("1 - Bottom"));

  // Line 1: gross thickness at c2, spacing and span at 74 and 81, the
  // panel's bending efficiency centred at c13.
  const Draw::RecordedCall number = first("11");
  EXPECT_NEAR(endColumn(number), 5.0, 0.1);
  const Draw::RecordedCall gross = first("12.50");
  EXPECT_NEAR(pointColumn(gross), 17.0, 0.1);
  EXPECT_NEAR(gross.points[0].y, number.points[0].y, lineHeight() / 10.0); // level with the number
  EXPECT_NEAR(pointColumn(first("0.850")), 74.0, 0.1);
  EXPECT_NEAR(pointColumn(first("2.550")), 81.0, 0.1);
  EXPECT_NEAR(centreColumn(first("100", gross.points[0].y)), 94.0, 0.1);

  // Line 2: net thickness, tLoad with its "*" (ratio 1.0001), the load case.
  const Draw::RecordedCall net = first("10.50");
  EXPECT_NEAR(pointColumn(net), 17.0, 0.1);
  EXPECT_GT(net.points[0].y, gross.points[0].y + lineHeight());
  EXPECT_EQ(marksOnLineOf(net), std::vector<int>{24});
  EXPECT_NEAR(pointColumn(first("10.75")), 31.0, 0.1);
  EXPECT_NEAR(pointColumn(first("101.25")), 41.0, 0.1);
  EXPECT_NEAR(pointColumn(first("55.50")), 50.0, 0.1);
  EXPECT_NEAR(pointColumn(first("20.25")), 57.0, 0.1);
  EXPECT_NEAR(centreColumn(first("SEA-c+")), 71.0, 0.1);
  EXPECT_NEAR(pointColumn(first("12.50", net.points[0].y)), 84.0, 0.1); // Tau1

  // Line 3: minimum ratio exactly 1 marks nothing; the normal stress's mark
  // at 46; "MIN" centred at c10; compression "*" as both ratios exceed 1.
  const Draw::RecordedCall minimum = first("9.50");
  EXPECT_NEAR(pointColumn(minimum), 31.0, 0.1);
  EXPECT_EQ(marksOnLineOf(minimum), (std::vector<int>{46, 89}));
  EXPECT_NEAR(centreColumn(first("MIN")), 71.0, 0.1);
  EXPECT_NEAR(pointColumn(first("150.50")), 41.0, 0.1);
  EXPECT_NEAR(pointColumn(first("175.00")), 50.0, 0.1);
  EXPECT_NEAR(pointColumn(first("120.25")), 84.0, 0.1);
  EXPECT_NEAR(pointColumn(first("110.50")), 94.0, 0.1);

  // Line 4: C_MAR at c1, the shear ratio exactly 1 marks nothing, the
  // buckling case name ending at c10.
  const Draw::RecordedCall cmar = first("2.50");
  EXPECT_NEAR(pointColumn(cmar), 5.0, 0.1);
  EXPECT_TRUE(marksOnLineOf(cmar).empty());
  const std::vector<std::string> shearLine = lineOf(cmar);
  EXPECT_NE(std::find(shearLine.begin(), shearLine.end(), "b"), shearLine.end());
  for (const Draw::RecordedCall& b : textsOf("b"))
    if (std::abs(b.points[0].y - cmar.points[0].y) < 50) {
      EXPECT_NEAR(endColumn(b), 71.0, 0.1);
    }
  EXPECT_NEAR(pointColumn(first("40.00")), 41.0, 0.1);
  EXPECT_NEAR(pointColumn(first("90.00")), 50.0, 0.1);
}

// What the run did not compute is printed "N.C.", as the strake window
// shows it, never a stress of 0 that passes; the chapter says why under its
// headings.
TEST_F(LocalCriteriaChapter, ValuesTheRunDidNotComputeArePrintedNotComputed)
{
  struct Case
  {
    const char* what;
    std::function<void(KespRule::RunOptions&)> option;
    std::vector<std::string> gone; // values no longer printed
    std::vector<std::string> kept;
    const char* note;
  };
  const std::vector<Case> cases = {
      {"design shear force off", [](KespRule::RunOptions& o) { o.UseDesignShear = false; o.NetShearDone = false; },
       {"40.00", "90.00", "30.00", "60.00"}, {"150.50", "175.00", "10.75"},
       "N.C.: the shear stress criterion not computed: the design still water shear force was not taken into account, so no shear "
       "flow was computed."},
      // The shear stress criterion rests on the gross shear flow, which
      // may fail where the net one did not.
      {"no gross shear flow", [](KespRule::RunOptions& o) { o.GrossShearDone = false; }, {"40.00", "90.00"}, {"150.50", "175.00", "30.00"},
       "N.C.: the shear stress criterion not computed: the shear flow could not be computed."},
      // The buckling's applied stresses are hull girder stresses too.
      {"no gross properties", [](KespRule::RunOptions& o) { o.GrossGeometryDone = false; },
       {"10.75", "101.25", "150.50", "175.00", "40.00", "120.25", "110.50", "30.00", "60.00"}, {"9.50", "2.50"},
       "N.C.: the thickness for the loads and the compression buckling not computed: no hull girder stress: the section has no area."},
      {"no hull girder loads", [](KespRule::RunOptions& o) { o.RunFlags[2] = o.HullGirderLoadsDone = false; },
       {"10.75", "101.25", "150.50", "175.00", "40.00", "120.25", "110.50", "30.00", "60.00"}, {"9.50", "2.50"},
       "N.C.: the thickness for the loads and the compression buckling not computed: no hull girder stress: the hull girder loads "
       "were not computed in this run."},
      // The strakes print after a yielding check alone: none of the local
      // requirements stands, the hull girder criteria and the net
      // thickness do, and the note says only what is not computed.
      {"plating not chosen", [](KespRule::RunOptions& o) { o.RunFlags[5] = false; },
       {"10.75", "9.50", "120.25", "110.50", "30.00", "60.00", "2.50"}, {"150.50", "175.00", "40.00", "90.00", "10.50"},
       "N.C.: the thickness for the loads, the minimum thickness and the buckling not computed: the plating and longitudinal stiffeners "
       "were not checked in this run."},
      {"yielding not chosen", [](KespRule::RunOptions& o) { o.RunFlags[3] = false; },
       {"150.50", "175.00", "40.00", "90.00"}, {"10.75", "30.00"},
       "N.C.: the normal stress criterion not computed: the yielding check was not part of the run."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const KespRule::RunOptions kept = run.Options;
    c.option(run.Options);
    printAsBuilt(0, chosen({1}));
    run.Options = kept;
    EXPECT_TRUE(printed("N.C."));
    EXPECT_NE(allText().find(c.note), std::string::npos) << c.note << "\n" << allText();
    for (const std::string& text : c.gone)
      EXPECT_FALSE(printed(text)) << text;
    for (const std::string& text : c.kept)
      EXPECT_TRUE(printed(text)) << text;
  }
  // Everything computed: "N.C." only for the strake on which no pressure
  // acts (strake 12 has no load case), which its note names.
  printAsBuilt(0, chosen({1}));
  EXPECT_EQ(textsOf("N.C.").size(), 1u);
  EXPECT_NE(allText().find("N.C.: the thickness for the loads of strake 12 not computed: no pressure acts on its plate panels."),
            std::string::npos)
      << allText();
  EXPECT_EQ(allText().find("N.C.: the thickness for the loads not computed"), std::string::npos);
}

TEST_F(LocalCriteriaChapter, CompressionMarkNeedsBothBucklingRatiosAboveOne)
{
  printAsBuilt(0, chosen({1}));
  // Strake 12: ratio 1.2 but 0.9 after the tolerance: no mark, and its
  // compression stress is no plate panel's: the case name "d", not "MIN".
  const Draw::RecordedCall applied = first("70.00");
  EXPECT_TRUE(marksOnLineOf(applied).empty());
  const std::vector<std::string> line = lineOf(applied);
  EXPECT_NE(std::find(line.begin(), line.end(), "d"), line.end());
  EXPECT_EQ(std::find(line.begin(), line.end(), "MIN"), line.end());
}

TEST_F(LocalCriteriaChapter, HeadingsStandOnTheirColumns)
{
  printAsBuilt(0, chosen({1}));
  EXPECT_NEAR(centreColumn(first("Spac")), 74.0, 0.1);
  EXPECT_NEAR(centreColumn(first("Span")), 81.0, 0.1);
  EXPECT_NEAR(startColumn(first("Mat")), 25.0, 0.1); // the one left cell
  EXPECT_NEAR(centreColumn(first("tGActu.")), 17.0, 0.1);
  EXPECT_NEAR(centreColumn(first("tNetActu.")), 17.0, 0.1);
  EXPECT_NEAR(centreColumn(first("tLoad")), 31.0, 0.1);
  EXPECT_NEAR(centreColumn(first("Bend.Eff.")), 94.0, 0.1);
  EXPECT_NEAR(centreColumn(first("tMini")), 31.0, 0.1);
  EXPECT_EQ(textsOf("Case").size(), 3u);
  // The title is bold, two points larger, centred on the chapter's width (c14).
  const Draw::RecordedCall title = first("Local Rule Requirements - Strake");
  EXPECT_TRUE(title.font.bold);
  const double right = 99.0 * columnWidth();
  target->FontSize = settings.FontSize + 2;
  target->FontBold = true;
  const double titleWidth = target->TextWidth(QString::fromStdString(title.text)) * Units;
  EXPECT_NEAR(title.points[0].x, (right - titleWidth) / 2.0, 200.0);
}

TEST_F(LocalCriteriaChapter, PanelTitleIsUnderlinedTwice)
{
  printAsBuilt(0, chosen({2}));
  const Draw::RecordedCall title = first("2 - Side shell");
  EXPECT_EQ(title.points[0].x, 0);
  const double width = widthOf(title.text);
  std::vector<int> rules;
  for (const Draw::RecordedCall& line : page->callsOf(Draw::Call::Line))
    if (line.points[0].x == 0 && std::abs(line.points[1].x - width) < 2.0 && line.points[0].y == line.points[1].y)
      rules.push_back(line.points[0].y - title.points[0].y);
  ASSERT_EQ(rules.size(), 2u);
  EXPECT_NEAR(rules[0], lineHeight(), 2.0);
  EXPECT_NEAR(rules[1], 7.0 * lineHeight() / 6.0, 2.0);
}

TEST_F(LocalCriteriaChapter, AsBuiltLongitudinalBlock)
{
  // Its hull girder criteria: the normal stress on the modulus line, the
  // compression (with the torsion results) on the area line.
  KespRule::StiffResult& l1 = run.PanelResults[1].Stiffeners[1];
  l1.HullGirderCriteria[1] = {140.0f, 150.0f, 0.933f};
  l1.HullGirderCriteria[2] = {165.0f, 160.0f, 1.031f};
  run.Options.UseDaririvResults = true;
  printAsBuilt(1, chosen({1, 2}));
  EXPECT_TRUE(printed("Local Rule Requirements - Stiffener"));
  // Stiffener 101: profile, spacing, span, its own bending efficiency.
  const Draw::RecordedCall number = first("101");
  EXPECT_NEAR(endColumn(number), 5.0, 0.1);
  const Draw::RecordedCall gross = first("612.50");
  EXPECT_NEAR(gross.points[0].y, number.points[0].y, lineHeight() / 10.0);
  EXPECT_NEAR(pointColumn(first("300.0")), 41.0, 0.1);
  EXPECT_NEAR(pointColumn(first("11.5")), 50.0, 0.1);
  EXPECT_NEAR(pointColumn(first("90.0")), 57.0, 0.1);
  EXPECT_NEAR(pointColumn(first("16.0")), 64.0, 0.1);
  EXPECT_NEAR(pointColumn(first("0.800")), 74.0, 0.1);
  EXPECT_NEAR(pointColumn(first("2.600")), 81.0, 0.1);
  EXPECT_NEAR(centreColumn(first("80")), 94.0, 0.1);
  // The modulus line: its ratio above 1 marks at 24, its load case.
  const Draw::RecordedCall modulus = first("520.25");
  EXPECT_EQ(marksOnLineOf(modulus), std::vector<int>{24});
  EXPECT_NEAR(pointColumn(first("530.00")), 31.0, 0.1);
  EXPECT_NEAR(centreColumn(first("LIQ3-a2")), 71.0, 0.1);
  EXPECT_NEAR(pointColumn(first("140.00")), 84.0, 0.1);
  EXPECT_NEAR(pointColumn(first("150.00")), 94.0, 0.1);
  // The area line without a load case: no pressures, no case; its
  // compression criterion above 1 marked between c12 and c13.
  const Draw::RecordedCall area = first("28.50");
  EXPECT_EQ(lineOf(area), (std::vector<std::string>{"28.50", "20.00", "165.00", "*", "160.00"}));
  EXPECT_NEAR(pointColumn(first("165.00")), 84.0, 0.1);
  EXPECT_NEAR(pointColumn(first("160.00")), 94.0, 0.1);
  // SigU: its ratio exactly 1 marks nothing; the case label ends with a blank.
  const Draw::RecordedCall sigU = first("240.00");
  EXPECT_NEAR(pointColumn(sigU), 31.0, 0.1);
  EXPECT_TRUE(marksOnLineOf(sigU).empty());
  EXPECT_TRUE(printed("LIQ3-a2 "));
  // The last line: C_MAR, and "MIN" ending at c10 with the buckling of kind c.
  const Draw::RecordedCall cmar = first("3.50");
  EXPECT_NEAR(pointColumn(cmar), 5.0, 0.1);
  const Draw::RecordedCall min = first("MIN");
  EXPECT_NEAR(endColumn(min), 71.0, 0.1);
  EXPECT_NEAR(min.points[0].y, cmar.points[0].y, 1.0);
  EXPECT_EQ(marksOnLineOf(cmar), std::vector<int>{89});
  EXPECT_NEAR(pointColumn(first("130.50")), 84.0, 0.1);
  EXPECT_NEAR(pointColumn(first("125.00")), 94.0, 0.1);
}

TEST_F(LocalCriteriaChapter, FatigueLineNeedsTheFatigueStep)
{
  printAsBuilt(1, chosen({1}));
  EXPECT_FALSE(printed("777.75"));
  run.Options.RunFlags[7] = run.Options.FatigueDone = true;
  printAsBuilt(1, chosen({1}));
  const Draw::RecordedCall fatigue = first("777.75");
  EXPECT_NEAR(pointColumn(fatigue), 31.0, 0.1);
  const std::vector<std::string> line = lineOf(fatigue);
  EXPECT_EQ(std::count(line.begin(), line.end(), "520.25"), 1); // W Net Actu. again at c2
}

// A detail whose fatigue check stopped before its required modulus has no
// governing entry: its fatigue line reads "N.C." all the same, and a note
// names the longitudinal and the cause.
TEST_F(LocalCriteriaChapter, FatigueLineOfADetailStoppedShortReadsNotComputedWithItsNote)
{
  run.Options.RunFlags[7] = run.Options.FatigueDone = true;
  printAsBuilt(1, chosen({1}));
  const std::size_t before = textsOf("N.C.").size();
  KespRule::StiffResult& detail = run.PanelResults[1].Stiffeners[1];
  detail.FatigueChecked = true;
  detail.FatigueComputed = false;
  detail.FatigueEntryScantling = detail.FatigueEntryBallast = 0;
  detail.FatigueCause = "the hull girder stress range leaves no allowable stress range for the pressures";
  printAsBuilt(1, chosen({1}));
  EXPECT_FALSE(printed("777.75"));
  EXPECT_EQ(textsOf("N.C.").size(), before + 1);
  EXPECT_NE(allText().find("N.C.: the fatigue of longitudinal 101 not computed: the hull girder stress range leaves no allowable stress "
                           "range for the pressures."),
            std::string::npos)
      << allText();
}

TEST_F(LocalCriteriaChapter, MissingIndexesLeaveTheirCellsEmpty)
{
  printAsBuilt(1, chosen({1}));
  // Stiffener 102: a SigU case outside its list and a buckling kind outside a to d.
  EXPECT_FALSE(printed("999.00"));
  const Draw::RecordedCall number = first("102");
  const std::vector<Draw::RecordedCall> all = texts();
  int lastLine = 0;
  for (const Draw::RecordedCall& c : all)
    if (c.points[0].y > number.points[0].y && c.text == "0.00" && std::abs(pointColumn(c) - 5.0) < 0.1)
      lastLine = c.points[0].y;
  ASSERT_GT(lastLine, 0);
  for (const Draw::RecordedCall& c : all)
    if (std::abs(c.points[0].y - lastLine) < 50) {
      EXPECT_LT(c.points[0].x, 60 * columnWidth()) << c.text; // nothing in the buckling columns
    }
  // The panel's own bending efficiency stands for -1.
  const std::vector<std::string> first = lineOf(number);
  EXPECT_NE(std::find(first.begin(), first.end(), "100"), first.end());
}

TEST_F(LocalCriteriaChapter, CorrugationIsNumberedAndTakesItsOwnScantlings)
{
  printAsBuilt(1, chosen({2}));
  const Draw::RecordedCall number = first("C 1");
  EXPECT_NEAR(endColumn(number), 5.0, 0.1);
  const std::vector<std::string> line = lineOf(number);
  for (const char* value : {"345.50", "450.0", "13.5", "60"})
    EXPECT_NE(std::find(line.begin(), line.end(), value), line.end()) << value;
  EXPECT_TRUE(printed("201"));
}

TEST_F(LocalCriteriaChapter, SecondSelectedPanelStartsANewPage)
{
  printAsBuilt(0, chosen({1, 2}));
  EXPECT_EQ(pages(), 2);
  EXPECT_EQ(textsOf("Local Rule Requirements - Strake").size(), 2u);
  const Draw::RecordedCall second = first("2 - Side shell");
  // On the second page, after its heading block.
  int secondPageTitle = 0;
  for (const Draw::RecordedCall& c : page->calls())
    if (c.call == Draw::Call::StartPage)
      secondPageTitle = 0;
    else if (c.call == Draw::Call::Text && c.text == "Local Rule Requirements - Strake")
      secondPageTitle = c.points[0].y;
  EXPECT_LT(secondPageTitle, second.points[0].y);
  EXPECT_LT(second.points[0].y, textsOf("1 - Bottom")[0].points[0].y + 20 * lineHeight());
}

TEST_F(LocalCriteriaChapter, LastPanelWithElementsEndsWithoutABreak)
{
  // Panel 3 is chosen too but has no strakes: no break before it, its title only.
  printAsBuilt(0, chosen({2, 3}));
  EXPECT_EQ(pages(), 1);
  EXPECT_TRUE(printed("3 - Empty"));
  EXPECT_EQ(textsOf("Local Rule Requirements - Strake").size(), 1u);
}

TEST_F(LocalCriteriaChapter, DetailedLevelWithoutSelectionPrintsEveryPanelWithElements)
{
  ReportPanelChoice detailed;
  detailed.DetailLevel = 3;
  printAsBuilt(0, detailed);
  EXPECT_TRUE(printed("1 - Bottom"));
  EXPECT_TRUE(printed("2 - Side shell"));
  EXPECT_FALSE(printed("3 - Empty"));
  for (const char* number : {"11", "12", "21"})
    EXPECT_TRUE(printed(number)) << number;
  EXPECT_EQ(pages(), 2);

  // A normal level without a panel prints the headings alone.
  ReportPanelChoice none;
  none.DetailLevel = 2;
  printAsBuilt(0, none);
  EXPECT_TRUE(printed("Local Rule Requirements - Strake"));
  EXPECT_FALSE(printed("1 - Bottom"));
}

TEST_F(LocalCriteriaChapter, PageBreakInsideAPanelRepeatsHeadingsAndTitle)
{
  // Enough strakes in panel 1 to fill more than a page.
  PanelRecord& bottom = section.Panels[1];
  bottom.NStrake = 30;
  bottom.Strakes.resize(31, bottom.Strakes[1]);
  for (int s = 1; s <= 30; ++s)
    bottom.Strakes[static_cast<std::size_t>(s)].AbsNo = static_cast<std::int16_t>(100 + s);
  printAsBuilt(0, chosen({1}));
  ASSERT_GE(pages(), 2);
  EXPECT_EQ(textsOf("Local Rule Requirements - Strake").size(), static_cast<std::size_t>(pages()));
  EXPECT_EQ(textsOf("1 - Bottom").size(), static_cast<std::size_t>(pages()));
  for (int s = 1; s <= 30; ++s)
    EXPECT_EQ(textsOf(std::to_string(100 + s)).size(), 1u) << s;
  // Nothing of the chapter below the page's printable height less the
  // bottom margin (the footer, in its smaller font, stands there).
  const int body = first("101").font.height;
  for (const Draw::RecordedCall& c : texts())
    if (c.font.height == body) {
      EXPECT_LT(c.points[0].y, (29.7 - 2.0) * Units) << c.text;
    }
}

TEST_F(LocalCriteriaChapter, ReassessmentTitlesFollowTheRunKind)
{
  struct Case
  {
    std::int32_t kind;
    const char* title;
  };
  for (const Case& c : {Case{2, "Local Rule Requirements - Strake - Corroded scantling"},
                        Case{3, "Local Rule Requirements - Strake - Corroded scantling - Vodu"}, Case{1, nullptr}}) {
    run.Options.RunKind = c.kind;
    PLC::PrintStrakesCorroded(newTarget(), settings, section, bsd, run, {102, 103, 109}, chosen({1}));
    if (c.title) {
      EXPECT_TRUE(printed(c.title)) << c.kind;
    } else {
      for (const Draw::RecordedCall& t : texts())
        EXPECT_EQ(QString::fromStdString(t.text).indexOf("Local Rule"), -1) << t.text;
    }
    EXPECT_TRUE(printed("tRenew")) << c.kind; // the columns all the same
  }
  run.Options.RunKind = 3;
  PLC::PrintLongitudinalsCorroded(newTarget(), settings, section, bsd, run, {116}, chosen({1}));
  EXPECT_TRUE(printed("Local Rule Requirements - Stiffener - Corroded scantling - Vodu"));
}

TEST_F(LocalCriteriaChapter, ReassessmentStrakeBlock)
{
  run.Options.RunKind = 2;
  KespRule::StrakeResult& s = strake(1, 1);
  s.RenewalNet = 11.25f;
  s.RenewalYielding = 10.25f;
  s.RenewalMinimum = 8.75f;
  s.RenewalCompression = 9.25f;
  s.RenewalShear = 7.75f;
  s.ShearRatio = 1.01f; // the shear renewal ratio
  s.MinimumRatio = 1.0f;
  PLC::PrintStrakesCorroded(newTarget(), settings, section, bsd, run, {102}, chosen({1}));
  const Draw::RecordedCall renewal = first("11.25");
  EXPECT_NEAR(pointColumn(renewal), 17.0, 0.1);
  EXPECT_EQ(marksOnLineOf(renewal), std::vector<int>{24}); // LoadRatio 1.0001
  EXPECT_NEAR(pointColumn(first("10.25")), 31.0, 0.1);
  const Draw::RecordedCall minimum = first("8.75");
  EXPECT_TRUE(marksOnLineOf(minimum).empty());
  EXPECT_NEAR(pointColumn(first("9.25")), 41.0, 0.1);
  EXPECT_NEAR(pointColumn(first("7.75")), 51.0, 0.1);
  // Line 4: the stresses with the compression (1.2) and shear (1.01) renewal marks at 46 and 62.
  const Draw::RecordedCall normal = first("150.50");
  EXPECT_NEAR(pointColumn(normal), 31.0, 0.1);
  EXPECT_NEAR(pointColumn(first("175.00")), 41.0, 0.1);
  EXPECT_NEAR(pointColumn(first("40.00")), 51.0, 0.1);
  EXPECT_NEAR(pointColumn(first("90.00")), 61.0, 0.1);
  EXPECT_EQ(marksOnLineOf(normal), (std::vector<int>{46, 62}));
  EXPECT_NEAR(pointColumn(first("55.50")), 51.0, 0.1); // ps at c7 of this layout
  EXPECT_NEAR(centreColumn(first("SEA-c+")), 71.0, 0.1);
}

// A reassessment without the hull girder loads: the renewal thicknesses
// that rest on the stress read "N.C.", the minimum stays.
TEST_F(LocalCriteriaChapter, ReassessmentRenewalWithoutHullGirderStress)
{
  run.Options.RunKind = 2;
  run.Options.RunFlags[2] = run.Options.HullGirderLoadsDone = false;
  KespRule::StrakeResult& s = strake(1, 1);
  s.RenewalNet = 11.25f;
  s.RenewalYielding = 10.25f;
  s.RenewalMinimum = 8.75f;
  s.RenewalCompression = 9.25f;
  s.RenewalShear = 7.75f;
  PLC::PrintStrakesCorroded(newTarget(), settings, section, bsd, run, {102}, chosen({1}));
  for (const char* gone : {"11.25", "10.25", "9.25", "7.75", "55.50"})
    EXPECT_FALSE(printed(gone)) << gone;
  EXPECT_TRUE(printed("8.75"));
  EXPECT_NE(allText().find("N.C.: the renewal thicknesses for the loads and for buckling not computed: no hull girder stress: the hull "
                           "girder loads were not computed in this run."),
            std::string::npos)
      << allText();
}

TEST_F(LocalCriteriaChapter, ReassessmentLongitudinalBlock)
{
  run.Options.RunKind = 2;
  KespRule::StiffResult& r = run.PanelResults[1].Stiffeners[1];
  r.RenewalModulus = 480.5f;
  r.HullGirderCriteria[1] = {140.0f, 150.0f, 1.0001f};
  r.HullGirderCriteria[2] = {145.0f, 160.0f, 1.0f};
  r.WebRenewal.Thickness = 9.5f;
  r.WebRenewal.Ratio = 1.1f;
  r.FlangeRenewal.Thickness = 12.75f;
  r.FlangeRenewal.Ratio = 1.3f;
  // The compression criterion needs the torsion results: without them it
  // is not computed, and the chapter says why.
  PLC::PrintLongitudinalsCorroded(newTarget(), settings, section, bsd, run, {116}, chosen({1}));
  EXPECT_FALSE(printed("145.00"));
  EXPECT_FALSE(printed("160.00"));
  EXPECT_TRUE(printed("N.C."));
  EXPECT_NE(allText().find("N.C.: the compression criterion not computed: the stress due to the torque moment was not taken into account (no torsion results chosen)."), std::string::npos)
      << allText();
  run.Options.UseDaririvResults = true;
  PLC::PrintLongitudinalsCorroded(newTarget(), settings, section, bsd, run, {116}, chosen({1}));
  EXPECT_FALSE(printed("N.C."));
  const Draw::RecordedCall renewal = first("480.50");
  EXPECT_NEAR(pointColumn(renewal), 31.0, 0.1);
  EXPECT_EQ(marksOnLineOf(renewal), (std::vector<int>{24, 98}));
  EXPECT_NEAR(pointColumn(first("140.00")), 84.0, 0.1);
  EXPECT_NEAR(pointColumn(first("150.00")), 94.0, 0.1);
  const Draw::RecordedCall web = first("9.50");
  EXPECT_NEAR(pointColumn(web), 50.0, 0.1);
  EXPECT_NEAR(pointColumn(first("12.75")), 64.0, 0.1);
  EXPECT_EQ(marksOnLineOf(web), (std::vector<int>{54, 68}));
  EXPECT_NEAR(pointColumn(first("145.00")), 84.0, 0.1);
}

TEST_F(LocalCriteriaChapter, FrameRulesSpanTheChapterWidth)
{
  printAsBuilt(0, chosen({2}));
  const double right = 99.0 * columnWidth();
  int fullRules = 0;
  for (const Draw::RecordedCall& line : page->callsOf(Draw::Call::Line))
    if (line.points[0].y == line.points[1].y && line.points[0].x == 0 && line.points[1].x >= right - 1.0 &&
        line.points[1].x <= right + 0.1 * Units)
      ++fullRules;
  // Heading block and one strake: three rules each.
  EXPECT_EQ(fullRules, 6);
}

TEST_F(LocalCriteriaChapter, ClosedPreviewPrintsNothing)
{
  // A preview window never shown stands for one the user has closed.
  const std::unique_ptr<FM_PrintScreen> window = PrintUtilities::MakePreviewWindow("Results View");
  PrintTarget preview(*window);
  PrintUtilities::InitPage(preview, settings);
  ReportPanelChoice detailed;
  detailed.DetailLevel = 3;
  PLC::PrintAsBuilt(preview, settings, section, bsd, run, 0, {102}, detailed);
  PLC::PrintStrakesCorroded(preview, settings, section, bsd, run, {102}, detailed);
  PLC::PrintLongitudinalsCorroded(preview, settings, section, bsd, run, {116}, detailed);
  EXPECT_EQ(preview.CurrentY, 0.0);
  EXPECT_EQ(preview.PIC_Store().size(), 1u);
}

TEST_F(LocalCriteriaChapter, ChapterStartsOnANewPageWhenFewerThan15LinesRemain)
{
  for (const double linesLeft : {16.0, 14.0}) {
    PrintTarget& t = newTarget();
    t.CurrentY = (29.7 - settings.BottomMargin) - linesLeft * t.TextHeight(QStringLiteral("\u00C9g"));
    PLC::PrintAsBuilt(t, settings, section, bsd, run, 0, {102}, chosen({2}));
    EXPECT_EQ(pages(), linesLeft < 15.0 ? 2 : 1) << linesLeft;
    const Draw::RecordedCall title = first("Local Rule Requirements - Strake");
    if (linesLeft < 15.0) {
      EXPECT_LT(title.points[0].y, 8.0 * lineHeight()); // below the page header of the new page
    }
  }
}

} // namespace
