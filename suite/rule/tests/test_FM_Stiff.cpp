// The stiffener results window on a run record made by hand: what each
// row and tab shows of a stiffener result, its red marks, the rows a short
// ship leaves out, and records or indexes that are missing.
#include "FM_Stiff.h"
#include "OutilsForms.h"
#include "PictureFixture.h"
#include "ResultLabels.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <memory>

namespace {
// The bottom panel's two group stiffeners (results 1 and 2) with every
// value of the window filled, panel 3's result a corrugation stiffener;
// a long ship after a run of yielding, plating and fatigue.
class StiffHandTest : public RulePicture::PictureTest
{
protected:
  // The whole state is filled before a window exists, because FM_Stiff reads the run's options
  // when it opens. A test that changes an option afterwards must open a new window, or raise
  // RunsDone and refresh.
  StiffHandTest()
  {
    Kespul::State& s = Kespul::state();
    // 200 m is above both limits of the rows, 65 for buckling and 150 for ultimate strength, so
    // neither row is grey unless a test shortens the ship.
    s.Bsd.Sd[1] = 200.0f;
    KespRule::RunOptions& options = run().Options;
    options.RunFlags[1] = options.RunFlags[2] = options.RunFlags[3] = options.RunFlags[5] = options.RunFlags[7] = true;
    // The hull girder stresses have their section and their loads; the
    // fatigue step went through.
    options.GrossGeometryDone = options.HullGirderLoadsDone = options.FatigueDone = true;
    // Kind 1 lets the window name the governing cases ("a1", "c-", "d+"); with kind 2 those cells
    // stay blank.
    options.PsfKind = 1;
    OccurrenceList& bottom = run().Occurrences[1];
    bottom[2].Strake = 1;
    bottom[7].Strake = 3;
    for (KespRule::StiffResult* r : {&result(1), &result(2)})
      fill(*r);
    // Result 2 differs from result 1 in its actual modulus alone; its other values come from the
    // same fill.
    result(2).Modulus = 620.0f;

    // Net scantlings of the bottom: strakes 1 mm thinner, stiffeners 1.5 mm.
    run().Net.resize(4);
    KespRule::PanelNetScantlings& net = run().Net[1];
    // Index 0 is a placeholder, since strakes count from 1. Strake 1 reads 11.00 net against 12.00
    // gross, strake 3 12.00 net against 13.00 gross.
    net.Strakes = {0.0f, 11.0f, 12.0f, 12.0f};
    net.Stiffeners.resize(2);
    net.Stiffeners[1].resize(3);
    for (int k = 1; k <= 2; ++k) {
      StiffenerRecord& stiffener = sectionRecord().Panels[1].Groups[1].Stiffeners[static_cast<std::size_t>(k)];
      stiffener.Scant = {4, 300.0f, 12.0f, 100.0f, 15.0f};
      // Stiffener 1 has its own bending efficiency, 80. The -1 of stiffener 2 stands for none, so
      // the window falls back on the panel's 65 set below.
      stiffener.Beff = static_cast<std::int16_t>(k == 1 ? 80 : -1);
      stiffener.AbsNo = static_cast<std::int16_t>(k);
      net.Stiffeners[1][static_cast<std::size_t>(k)] = {10.5f, 13.5f, 0.0f, 0.0f};
    }
    sectionRecord().Panels[1].Bending = 65.0f;

    // Panel 3: corrugation stiffener 1 at its occurrence 2.
    KespRule::StiffResult& corrugation = run().PanelResults[3].Stiffeners[1];
    fill(corrugation);
    // Kind 2 sends the window to the Corrugations list instead of a panel's groups. The
    // occurrence's AbsNu of 1 selects entry 1 there, and its strake 1 gives the plate thicknesses.
    corrugation.Kind = 2;
    corrugation.Occur = 2;
    run().Occurrences[3][2].AbsNu = 1;
    run().Occurrences[3][2].Strake = 1;
    run().Net[3].Strakes = {0.0f, 13.0f, 13.0f};
    run().Net[3].Corrugations.resize(2);
    KespRule::CorrugationStiffener& first = run().Net[3].Corrugations[1];
    // Web and flange are both 11 mm gross but 9.5 and 9 net, so a cell that mixed up the two net
    // values would show.
    first.Record.Scant = {20, 800.0f, 11.0f, 900.0f, 11.0f};
    first.NetWeb = 9.5f;
    first.NetFlange = 9.0f;
  }
  ~StiffHandTest() override { window.reset(); }

  // Returns a reference into the run record itself, so a test can change a value and then open or
  // refresh the window to see it. The number counts from 1, and the panel is 1 whatever the
  // current panel is.
  KespRule::StiffResult& result(int s) { return run().PanelResults[1].Stiffeners[static_cast<std::size_t>(s)]; }

  // Gives nearly every cell a number of its own, so a value in the wrong place is noticed. The
  // actual modulus is just 0.01 short of the required 500. Several stored ratios follow from their
  // pairs: 20/30 = 0.67, 150/300 = 0.5, 140/175 = 0.8 and 160/150 = 1.07.
  static void fill(KespRule::StiffResult& r)
  {
    r.Span = 2.5f;
    r.Spacing = 0.8f;
    r.Modulus1 = 700.0f;
    r.ProfileLimit = 450.0f;
    r.Modulus = 499.99f;
    r.RequiredModulus = 500.0f;
    r.ShearArea = 30.0f;
    r.RequiredShearArea = 20.0f;
    r.ShearAreaRatio = 0.67f;
    r.MinimumWeb = 8.0f;
    r.MinimumWebRatio = 0.76f;
    // Three entries hold two cases, because entry 0 is unused and the governing indexes count from
    // 1.
    r.Cases.resize(3);
    // The first two numbers make the case's name: 1 and 1 read "a1", 3 and 2 in the next case
    // "c-", 4 and 1 in the ultimate case "d+".
    r.Cases[1] = {1, 1, "SEA ", 500.0f, 0.0f, 0.0f, 0.0f, 120.5f, 0.0f, 80.25f, 40.75f};
    r.Cases[2] = {3, 2, "LIQ 3", 0.0f, 20.0f, 0.0f, 0.0f, -95.0f, 0.0f, 60.0f, 30.0f};
    r.CaseCount = 2;
    r.ModulusCase = 1;
    r.ShearAreaCase = 2;
    r.BuckApplied = {0.0f, 101.0f, 102.0f, 103.0f, 104.0f};
    r.BuckCritical = {0.0f, 201.0f, 202.0f, 203.0f, 204.0f};
    // Entries 1 to 4 are the buckling kinds. Kind 2 governs and has the one ratio above 1, so a
    // mark taken from another kind would be missing.
    r.BuckRatio = {0.0f, 0.5f, 1.2f, 0.5f, 0.5f};
    r.BuckCase = 2;
    r.UltStress = 150.0f;
    r.UltCapacity = 300.0f;
    r.UltRatio = 0.5f;
    r.UltCases.resize(2);
    r.UltCases[1] = {4, 1, "BULK", 0.0f, 0.0f, 0.0f, 0.0f, 140.0f, 0.0f, 55.5f, 22.5f};
    r.UltCount = 1;
    r.UltCase = 1;
    r.HullGirderCriteria[1] = {140.0f, 175.0f, 0.8f};
    r.HullGirderCriteria[2] = {160.0f, 150.0f, 1.07f};
    r.FatigueModulus = 400.0f;
    r.FatigueRatio = 0.8f;
    r.FatigueLife = 26.4f;
    // A fatigue entry above 0 is what fills the fatigue row; at 0 the row stays empty even though
    // the life and modulus are stored.
    r.FatigueEntryScantling = 1;
  }

  // May be called repeatedly in one test. The new window is built before the old one is destroyed,
  // and it starts again with its default tab and list choices.
  FM_Stiff& open()
  {
    window = std::make_unique<FM_Stiff>();
    return *window;
  }
  QString text(const char* name, int i) const
  {
    const QLabel* cell = ResultLabels::FindCell(*window, name, i);
    return cell != nullptr ? cell->text() : QStringLiteral("<none>");
  }
  // Looks at the label's text colour, which is how the window marks a failed requirement. The
  // index must be that of an existing TXT_Gen cell, 0 to 17.
  bool red(int i) const
  {
    return ResultLabels::FindCell(*window, "TXT_Gen", i)->palette().color(QPalette::WindowText) == QColor(255, 0, 0);
  }
  // Both conditions are needed: a label paints its palette's background only while
  // autoFillBackground is on, so the colour alone would not prove that the cell looks grey.
  bool grey(int i) const
  {
    const QLabel* cell = ResultLabels::FindCell(*window, "TXT_Gen", i);
    return cell->autoFillBackground() && cell->palette().color(QPalette::Window) == Outils::ColourOfValue(0x8000000B);
  }
  // A list chosen as a user does.
  static void choose(QComboBox* list, int index)
  {
    list->setCurrentIndex(index);
    emit list->activated(index);
  }
  // Changes the current result of panel 1 but not the current panel, so a test that has moved to
  // another panel must set CurPanel back first.
  void show(int s)
  {
    run().PanelResults[1].CurrentStiffener = static_cast<std::int16_t>(s);
    window->RefreshStiff();
  }

  std::unique_ptr<FM_Stiff> window;
};
} // namespace

TEST_F(StiffHandTest, TheMainGridOfAGroupStiffener)
{
  open();
  EXPECT_EQ(window->windowTitle(), "Rule Scantlings");
  EXPECT_EQ(window->TX_Stiff->text(), QString::fromUtf8("Group N° 1 Stiff N° 1"));
  EXPECT_NE(sectionRecord().Panels[1].Groups[1].Stiffeners[1].Selected, SuiteFalse) << "marked on the picture";
  EXPECT_EQ(sectionRecord().Panels[1].Groups[1].Stiffeners[2].Selected, SuiteFalse);
  // The cells are listed row by row as the window shows them, not by number: actual value,
  // required or critical value, then the case name or note. Cells 2, 12 and 17 have nothing to say
  // here and must be empty.
  const std::vector<std::pair<int, const char*>> expected{
      {0, "700.00"}, {1, "450.00"}, {2, ""},     {15, "140.00"}, {16, "175.00"}, {17, ""},  {3, "499.99"}, {4, "500.00"}, {5, "a1"},
      {6, "102.00"}, {7, "202.00"}, {8, "b"},    {9, "150.00"},  {10, "300.00"}, {11, "d+"}, {13, "499.99"}, {14, "400.00"}, {12, ""}};
  for (const auto& [i, value] : expected)
    EXPECT_EQ(text("TXT_Gen", i), QString::fromLatin1(value)) << "TXT_Gen " << i;
  // The mark follows the stored ratio of 1.2. The two stresses beside it, 102 against 202, would
  // give about 0.5 and no mark.
  EXPECT_TRUE(red(7)) << "buckling ratio of kind 2 above 1";
  EXPECT_FALSE(red(10));
  EXPECT_FALSE(red(16));

  // The other net requirements.
  choose(window->CB_ModShear, 1);
  EXPECT_EQ(text("TXT_Gen", 3), "30.00");
  EXPECT_EQ(text("TXT_Gen", 4), "20.00");
  EXPECT_EQ(text("TXT_Gen", 5), "c-");
  EXPECT_FALSE(red(4));
  // Item 2 compares the net web of the net scantlings with the minimum web. No load case governs
  // it, and the third cell then holds one space, not an empty text.
  choose(window->CB_ModShear, 2);
  EXPECT_EQ(text("TXT_Gen", 3), "10.50") << "the net web";
  EXPECT_EQ(text("TXT_Gen", 4), "8.00");
  EXPECT_EQ(text("TXT_Gen", 5), " ");

  // The buckling stress replaced by the rule's limit reads "MIN".
  result(1).BuckMark = true;
  window->RefreshStiff();
  EXPECT_EQ(text("TXT_Gen", 8), "MIN");
}

TEST_F(StiffHandTest, TheModulusIsRedWhenTheRuleAsksMoreThanTheStiffenerHas)
{
  struct Case
  {
    float actual, required;
    bool red;
  };
  // One value just below, one equal and one just above the requirement: equality passes, and a
  // difference of 0.01 is enough for the mark.
  for (const Case c : {Case{499.99f, 500.0f, true}, Case{500.0f, 500.0f, false}, Case{500.01f, 500.0f, false}}) {
    result(1).Modulus = c.actual;
    result(1).RequiredModulus = c.required;
    // The stored ratio is not what decides (a corroded run keeps the
    // renewal ratio there).
    result(1).ModulusRatio = c.red ? 0.5f : 3.0f;
    open();
    EXPECT_EQ(red(4), c.red) << c.actual << " against " << c.required;
    EXPECT_EQ(text("TXT_Gen", 3), ResultLabels::Fmt(c.actual));
  }
}

TEST_F(StiffHandTest, FatigueLifeAgainstTwentyYearsOrThirtyForMilitaryShips)
{
  struct Case
  {
    float life;
    bool military;
    const char* limit;
    bool red;
  };
  // A life of 25 years passes the limit of 20 and fails that of 30, so this pair shows the
  // military setting at work. A life equal to the limit, 30 against 30, passes.
  for (const Case c : {Case{19.0f, false, "20", true}, Case{25.0f, false, "20", false}, Case{25.0f, true, "30", true},
                       Case{30.0f, true, "30", false}}) {
    Kespul::state().MilitaryMode = c.military;
    result(1).FatigueLife = c.life;
    open();
    EXPECT_EQ(text("TXT_Gen", 14), "400.00") << "the fatigue modulus first";
    // The list starts on the modulus; item 1 turns the same two cells to the life, in whole years,
    // and its limit.
    choose(window->CB_Fat, 1);
    EXPECT_EQ(text("TXT_Gen", 13), ResultLabels::Formatted(c.life, "0"));
    EXPECT_EQ(text("TXT_Gen", 14), c.limit);
    EXPECT_EQ(red(14), c.red) << c.life << (c.military ? " /mil" : "");
  }
  // Without a governing fatigue entry there is nothing to show.
  result(1).FatigueEntryScantling = 0;
  window->RefreshStiff();
  EXPECT_EQ(text("TXT_Gen", 13), "");
  EXPECT_EQ(text("TXT_Gen", 14), "");
  EXPECT_FALSE(red(14)) << "no mark on a life that was not computed";
}

TEST_F(StiffHandTest, TheShipsLengthDecidesTheBucklingAndUltimateRows)
{
  struct Case
  {
    float L;
    bool bucklingGrey, ultimateGrey;
    const char* ultimate;
  };
  // Both limits are inclusive: buckling stops being grey at 65 and ultimate strength at 150, with
  // 64 and 149 as the last lengths below them.
  for (const Case c : {Case{64.0f, true, true, ""}, Case{65.0f, false, true, ""}, Case{149.0f, false, true, ""},
                       Case{150.0f, false, false, "300.00"}}) {
    Kespul::state().Bsd.Sd[1] = c.L;
    open();
    // The TXT_Ult cells are checked too, so their tab must be the current one.
    window->TAB_Stiff->setCurrentIndex(FM_Stiff::TabUltimate);
    // Cells 6 to 8 are the buckling row and 9 to 11 the ultimate row. At 65 and 149 the first is
    // plain while the second is still grey.
    for (int i = 6; i <= 11; ++i)
      EXPECT_EQ(grey(i), i <= 8 ? c.bucklingGrey : c.ultimateGrey) << "L " << c.L << " TXT_Gen " << i;
    EXPECT_EQ(text("TXT_Gen", 7), "202.00") << "a stored buckling kind shows whatever the length";
    EXPECT_EQ(text("TXT_Gen", 10), c.ultimate) << "L " << c.L;
    EXPECT_EQ(text("TXT_Ult", 0), c.ultimate) << "L " << c.L;
    // The text joins the load's label and the case name, each followed by a space, so the trailing
    // space belongs to it.
    EXPECT_EQ(text("TXT_Ult", 4), c.L >= 150.0f ? "BULK d+ " : "");
  }
}

// Without the gross properties, or without the hull girder loads, the run
// has no hull girder stress: the ultimate strength, the hull girder
// criteria, the required modulus and the buckling are "N.C." with the
// cause, not a capacity and a stress of 0 or the rule's floor that pass.
TEST_F(StiffHandTest, WithoutHullGirderStressTheUltimateAndCriteriaAreNotComputed)
{
  // Each entry takes away one thing the hull girder stress needs, and names the cause the tooltips
  // must give. The lambdas capture nothing, which lets them convert to plain function pointers.
  const struct
  {
    void (*lacking)(KespRule::RunOptions&);
    const char* cause;
  } runs[] = {{[](KespRule::RunOptions& o) { o.GrossGeometryDone = false; }, "no hull girder stress: the section has no area"},
              {[](KespRule::RunOptions& o) { o.RunFlags[2] = o.HullGirderLoadsDone = false; },
               "no hull girder stress: the hull girder loads were not computed in this run"}};
  const KespRule::RunOptions computed = run().Options;
  for (const auto& r : runs) {
    // Starts each round from the complete options. Otherwise the second round would still lack the
    // gross geometry of the first, and its cause could not be told apart.
    run().Options = computed;
    r.lacking(run().Options);
    open();
    window->TAB_Stiff->setCurrentIndex(FM_Stiff::TabUltimate);
    // Required modulus, critical buckling stress, ultimate stress, ultimate capacity and the note
    // of the hull girder criteria.
    for (const int cell : {4, 7, 9, 10, 17}) {
      EXPECT_EQ(text("TXT_Gen", cell), "N.C.") << cell;
      EXPECT_EQ(window->findChild<QLabel*>(QStringLiteral("TXT_Gen_%1").arg(cell))->toolTip(), QStringLiteral("Not computed: ") + r.cause)
          << cell;
    }
    EXPECT_EQ(text("TXT_Gen", 15), "");
    EXPECT_EQ(text("TXT_Gen", 16), "");
    EXPECT_EQ(text("TXT_Ult", 0), "N.C.") << "no capacity";
    EXPECT_EQ(text("TXT_Ult", 2), "") << "no hull girder stress of a governing case";
    EXPECT_EQ(text("TXT_Gen", 3), "499.99") << "the actual modulus stands";
    // The stored 499.99 against 500 would be red in a complete run; here the requirement is not
    // shown, so the mark must go with it.
    EXPECT_FALSE(red(4)) << "a modulus not computed fails nothing";
  }
}

TEST_F(StiffHandTest, ABucklingKindOutsideOneToFourShowsNothingAndIsNeverRed)
{
  // Every ratio above 1, so that a read of any kind would mark the cell.
  result(1).BuckRatio = {5.0f, 5.0f, 5.0f, 5.0f, 5.0f};
  // Kind 0 would still read a real array entry, the 5.0 at index 0, and turn the cell red; 5, -1
  // and 300 lie outside the array altogether.
  for (const std::int16_t kind : {0, 5, -1, 300}) {
    // With the mark set, cell 8 would read "MIN" for a valid kind; an invalid kind has to suppress
    // that as well.
    for (const bool mark : {false, true}) {
      result(1).BuckCase = kind;
      result(1).BuckMark = mark;
      open();
      EXPECT_EQ(text("TXT_Gen", 6), "") << "kind " << kind;
      EXPECT_EQ(text("TXT_Gen", 7), "") << "kind " << kind;
      EXPECT_EQ(text("TXT_Gen", 8), "") << "kind " << kind << (mark ? " marked" : "");
      EXPECT_FALSE(red(7)) << "kind " << kind;
    }
  }
  // The counterpart: kind 4 is the last valid one, so the same ratios now do give values, the
  // letter "d" and the red mark.
  result(1).BuckCase = 4;
  result(1).BuckMark = false;
  open();
  EXPECT_EQ(text("TXT_Gen", 6), "104.00");
  EXPECT_EQ(text("TXT_Gen", 8), "d");
  EXPECT_TRUE(red(7));
}

TEST_F(StiffHandTest, GoverningIndexesOutsideTheirListsLeaveTheirCellsEmpty)
{
  // Each index is just past its list or negative: Cases has valid entries 1 and 2, UltCases just
  // entry 1. Reading with them unchecked would leave the vectors.
  result(1).ModulusCase = 3;  // two cases stored
  result(1).ShearAreaCase = -2;
  result(1).UltCase = 2;      // one ultimate record stored
  open();
  EXPECT_EQ(text("TXT_Gen", 3), "499.99") << "the values themselves stay";
  EXPECT_EQ(text("TXT_Gen", 5), "");
  EXPECT_EQ(text("TXT_Gen", 11), "");
  for (const int tab : {FM_Stiff::TabModulus, FM_Stiff::TabShear, FM_Stiff::TabUltimate}) {
    window->TAB_Stiff->setCurrentIndex(tab);
    for (const char* cells : {"TXT_Mod", "TXT_Shear", "TXT_Ult"})
      for (int i = 0; i <= 7; ++i) {
        const QString t = text(cells, i);
        // The three tabs do not share one set of cell numbers, so an absent cell counts as empty
        // here.
        EXPECT_TRUE(t.isEmpty() || t == "<none>") << cells << " " << i << " on tab " << tab;
      }
  }
  choose(window->CB_ModShear, 1);
  EXPECT_EQ(text("TXT_Gen", 5), "");
}

TEST_F(StiffHandTest, AMissingOccurrenceOrStiffenerRecordShowsEmptyCells)
{
  struct Case
  {
    std::int16_t occur, group, place;
  };
  // An occurrence beyond the list, a group the panel lacks, a place beyond
  // the group.
  for (const Case c : {Case{40, 1, 1}, Case{2, 7, 1}, Case{2, 1, 9}}) {
    result(1).Occur = c.occur;
    run().Occurrences[1][2].I1 = c.group;
    run().Occurrences[1][2].I2 = c.place;
    open();
    window->TAB_Stiff->setCurrentIndex(FM_Stiff::TabData);
    // The title keeps its wording and leaves out the stiffener's number, which comes from the
    // missing record.
    EXPECT_TRUE(window->TX_Stiff->text().endsWith(QString::fromUtf8("Stiff N° "))) << window->TX_Stiff->text().toStdString();
    EXPECT_EQ(text("TXT_Gen", 0), "700.00") << "the result's own values stay";
    // The strake comes from the occurrence, not from the stiffener. With occurrence 2 found,
    // strake 1 still gives 11.00 net and 12.00 gross; with occurrence 40 even these two cells are
    // empty.
    for (int i = 0; i <= 7; ++i)
      EXPECT_EQ(text("TXT_Data", i), c.occur == 40 ? "" : (i == 2 ? "11.00" : i == 3 ? "12.00" : "")) << "TXT_Data " << i;
    choose(window->CB_ModShear, 2);
    EXPECT_EQ(text("TXT_Gen", 3), "") << "no net web";
  }
}

TEST_F(StiffHandTest, ACorrugationStiffener)
{
  sectionRecord().CurPanel = 3;
  run().Options.UseDaririvResults = false;
  open();
  EXPECT_EQ(window->TX_Stiff->text(), QString::fromUtf8("Corrugated Stiff N° 1"));
  // The corrugation result holds the same criteria as the others, 140/175 and 160/150, yet neither
  // list item may show them. Cell 17 stays empty as well, where a group stiffener without torsion
  // results reads "N.C.".
  for (const int item : {0, 1}) {
    choose(window->CB_Stress, item);
    for (int i : {15, 16, 17})
      EXPECT_EQ(text("TXT_Gen", i), "") << "stress item " << item << " TXT_Gen " << i;
  }
  // The net web of 9.5 is not shown in this row for a corrugation, though the data tab below does
  // show it; the minimum of 8.00 stays.
  choose(window->CB_ModShear, 2);
  EXPECT_EQ(text("TXT_Gen", 3), "");
  EXPECT_EQ(text("TXT_Gen", 4), "8.00");
  window->TAB_Stiff->setCurrentIndex(FM_Stiff::TabData);
  // isHidden tells whether the label itself was hidden, which isVisible could not do while its
  // window or tab page is not on screen.
  EXPECT_FALSE(window->LB_Gen[11]->isHidden()) << "a corrugation has flanges";
  EXPECT_FALSE(window->TXT_Data[5]->isHidden());
  // From the top: gross and net web, gross and net flange, then gross and net thickness of the
  // strake.
  const std::vector<std::pair<int, const char*>> data{{7, "11.00"}, {6, "9.50"}, {5, "11.00"}, {4, "9.00"}, {3, "14.00"}, {2, "13.00"}};
  for (const auto& [i, value] : data)
    EXPECT_EQ(text("TXT_Data", i), QString::fromLatin1(value)) << "TXT_Data " << i;
}

TEST_F(StiffHandTest, TheCombinedStressNeedsTheTorsionResults)
{
  // Criterion 2 is stored in both rounds with its ratio of 1.07. Without torsion results it must
  // give neither numbers nor a mark, just "N.C." in the note.
  for (const bool torque : {false, true}) {
    run().Options.UseDaririvResults = torque;
    open();
    choose(window->CB_Stress, 1);
    EXPECT_EQ(text("TXT_Gen", 15), torque ? "160.00" : "");
    EXPECT_EQ(text("TXT_Gen", 16), torque ? "150.00" : "");
    EXPECT_EQ(text("TXT_Gen", 17), torque ? "" : "N.C.");
    EXPECT_EQ(red(16), torque) << "criterion 2 ratio above 1, marked where it is shown";
    // Going back to item 0 shows criterion 1, whose ratio of 0.8 passes; both the "N.C." and the
    // red mark of item 1 must be cleared.
    choose(window->CB_Stress, 0);
    EXPECT_EQ(text("TXT_Gen", 17), "");
    EXPECT_FALSE(red(16));
  }
}

TEST_F(StiffHandTest, AShortShipHasNoCaseNames)
{
  // The length is still 200, so it is PsfKind and not the length that removes the names. The
  // required value of 500 stays.
  run().Options.PsfKind = 2;
  open();
  EXPECT_EQ(text("TXT_Gen", 4), "500.00");
  for (int i : {5, 8, 11})
    EXPECT_EQ(text("TXT_Gen", i), "") << "TXT_Gen " << i;
}

TEST_F(StiffHandTest, TheTabsShowTheGoverningCases)
{
  open();
  EXPECT_EQ(window->TAB_Stiff->currentIndex(), FM_Stiff::TabModulus);
  // The values come from case 1, which governs the modulus, with spacing and span from the result
  // itself, to three decimals. The stored label "SEA " has its padding removed before the case
  // name is added.
  const std::vector<std::pair<int, const char*>> modulus{{1, "500.00"}, {2, "120.50"}, {3, "80.25"},   {4, "40.75"},
                                                         {5, "0.800"},  {6, "2.500"},  {7, "SEA a1 "}};
  for (const auto& [i, value] : modulus)
    EXPECT_EQ(text("TXT_Mod", i), QString::fromLatin1(value)) << "TXT_Mod " << i;
  window->TAB_Stiff->setCurrentIndex(FM_Stiff::TabShear);
  // The shear tab reads case 2 instead, so its pressures are 60 and 30 and its label is "LIQ 3".
  const std::vector<std::pair<int, const char*>> shear{{2, "20.00"}, {3, "60.00"}, {4, "30.00"}, {5, "0.800"}, {7, "LIQ 3 c- "}};
  for (const auto& [i, value] : shear)
    EXPECT_EQ(text("TXT_Shear", i), QString::fromLatin1(value)) << "TXT_Shear " << i;
  window->TAB_Stiff->setCurrentIndex(FM_Stiff::TabUltimate);
  const std::vector<std::pair<int, const char*>> ultimate{{0, "300.00"}, {1, "55.50"}, {2, "140.00"}, {5, "22.50"}, {6, "2.500"}};
  for (const auto& [i, value] : ultimate)
    EXPECT_EQ(text("TXT_Ult", i), QString::fromLatin1(value)) << "TXT_Ult " << i;

  window->TAB_Stiff->setCurrentIndex(FM_Stiff::TabData);
  // Thicknesses run in pairs, gross then net: web 12 and 10.5, flange 15 and 13.5, strake 12 and
  // 11. Cell 0 is the stiffener's own bending efficiency.
  const std::vector<std::pair<int, const char*>> data{{0, "80"},    {7, "12.00"}, {6, "10.50"}, {5, "15.00"},
                                                      {4, "13.50"}, {3, "12.00"}, {2, "11.00"}};
  for (const auto& [i, value] : data)
    EXPECT_EQ(text("TXT_Data", i), QString::fromLatin1(value)) << "TXT_Data " << i;
  EXPECT_FALSE(text("TXT_Data", 1).isEmpty()) << "the material's name";
  EXPECT_EQ(window->LB_Gen[15]->text().toStdString(), MHyperShared::ProfileTypeName(4));

  // Stiffener 2 takes the panel's bending efficiency; a flat bar has no
  // flange lines.
  sectionRecord().Panels[1].Groups[1].Stiffeners[2].Scant.Type = 1;
  // The data tab is still open, so the refresh has to fill it again for the new stiffener and hide
  // the flange lines that stiffener 1 needed.
  show(2);
  EXPECT_EQ(window->TX_Stiff->text(), QString::fromUtf8("Group N° 1 Stiff N° 2"));
  EXPECT_EQ(text("TXT_Data", 0), "65");
  EXPECT_EQ(text("TXT_Data", 3), "13.00") << "strake 3";
  EXPECT_TRUE(window->LB_Gen[11]->isHidden());
  EXPECT_TRUE(window->TXT_Data[4]->isHidden());
  // The net flange of 13.5 is still stored for this stiffener; the profile type decides that it is
  // not shown.
  EXPECT_EQ(text("TXT_Data", 4), "");
}

TEST_F(StiffHandTest, AWheelLoadRelabelsThePressuresOfTheModulusAndShearTabs)
{
  // Case 1 governs the modulus, and its label alone is changed. The shear tab's own case is still
  // "LIQ 3", yet its labels follow this one.
  result(1).Cases[1].Label = "Wheel  ";
  open();
  EXPECT_EQ(window->LB_Mod[3]->text(), "Fs");
  EXPECT_EQ(window->LB_Mod[4]->text(), "Fwz");
  EXPECT_EQ(window->LB_Mod[11]->text(), "(KN)");
  EXPECT_EQ(text("TXT_Mod", 7), "Wheel a1 ");
  window->TAB_Stiff->setCurrentIndex(FM_Stiff::TabShear);
  EXPECT_EQ(window->LB_Shear[3]->text(), "Fs");
  EXPECT_EQ(window->LB_Shear[11]->text(), "(KN)");
  // The ultimate tab keeps its pressure labels and units even with a wheel load on the other two.
  window->TAB_Stiff->setCurrentIndex(FM_Stiff::TabUltimate);
  EXPECT_EQ(window->LB_Ult[1]->text(), "ps");
  EXPECT_EQ(window->LB_Ult[5]->text(), QString::fromUtf8("(KN/m²)"));
  // Back to a sea pressure.
  result(1).Cases[1].Label = "SEA";
  // Changing the tab is enough to rewrite its labels; no refresh is called after the label has
  // changed.
  window->TAB_Stiff->setCurrentIndex(FM_Stiff::TabModulus);
  EXPECT_EQ(window->LB_Mod[3]->text(), "ps");
  EXPECT_EQ(window->LB_Mod[11]->text(), QString::fromUtf8("(KN/m²)"));
}

TEST_F(StiffHandTest, APanelWithoutStiffenersAndTheButtonsAtTheEnds)
{
  // Opening on the side (no stiffener results) moves on to the deck.
  sectionRecord().CurPanel = 2;
  open();
  EXPECT_EQ(sectionRecord().CurPanel, 3);
  EXPECT_EQ(run().PanelResults[3].CurrentStiffener, 1);
  EXPECT_TRUE(window->BT_Previous->isEnabled());
  EXPECT_FALSE(window->BT_Next->isEnabled()) << "the last result of the last panel with results";

  // From a stiffener with a marked value to a panel without results.
  sectionRecord().CurPanel = 1;
  show(1);
  ASSERT_TRUE(red(7));
  sectionRecord().CurPanel = 2;
  window->RefreshStiff();
  EXPECT_EQ(window->TX_Stiff->text(), "No stiffener");
  for (int i = 0; i <= 17; ++i) {
    EXPECT_EQ(text("TXT_Gen", i), "") << "TXT_Gen " << i;
    EXPECT_FALSE(red(i)) << "TXT_Gen " << i;
  }
  EXPECT_TRUE(window->BT_Previous->isEnabled());
  // Panels 1 and 3 have results on either side of panel 2, so both buttons must lead somewhere.
  EXPECT_TRUE(window->BT_Next->isEnabled());

  sectionRecord().CurPanel = 1;
  show(1);
  EXPECT_FALSE(window->BT_Previous->isEnabled()) << "the first result of the first panel with results";
  EXPECT_TRUE(window->BT_Next->isEnabled());
  // A current result beyond the list starts the panel again.
  show(9);
  EXPECT_EQ(run().PanelResults[1].CurrentStiffener, 1);
}

TEST_F(StiffHandTest, TheRunsOptionsAreReadAgainAfterARun)
{
  // Without this flag the modulus tab, on which the window would otherwise open, is disabled, and
  // the data tab comes up in its place. The stored 499.99 is not shown.
  run().Options.RunFlags[5] = false;
  open();
  EXPECT_EQ(window->TAB_Stiff->currentIndex(), FM_Stiff::TabData);
  EXPECT_FALSE(window->TAB_Stiff->isTabEnabled(FM_Stiff::TabModulus));
  EXPECT_FALSE(window->CB_ModShear->isEnabled());
  EXPECT_EQ(text("TXT_Gen", 3), "");

  // The options change without a run: the window keeps what it read.
  run().Options.RunFlags[5] = true;
  window->RefreshStiff();
  EXPECT_EQ(text("TXT_Gen", 3), "");
  // A run has ended since: read again at the next refresh.
  ++Kespul::state().RunsDone;
  window->RefreshStiff();
  EXPECT_EQ(text("TXT_Gen", 3), "499.99");
  EXPECT_TRUE(window->TAB_Stiff->isTabEnabled(FM_Stiff::TabModulus));
  EXPECT_TRUE(window->CB_ModShear->isEnabled());
  // And a run on a shorter ship shades the ultimate row.
  EXPECT_FALSE(grey(10));
  Kespul::state().Bsd.Sd[1] = 120.0f;
  ++Kespul::state().RunsDone;
  window->RefreshStiff();
  EXPECT_TRUE(grey(10));
  EXPECT_EQ(text("TXT_Gen", 10), "");
}
