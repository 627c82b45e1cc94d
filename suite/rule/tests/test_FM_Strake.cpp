// The strake results window on a small hand-made run record: what each cell
// shows, its colour, what the run options leave out, and records that are
// missing or hold indexes outside their lists.
#include "FM_Strake.h"

#include "CRuleKernel.h"
#include "FiBSD2000.h"
#include "MCompute.h"
#include "OutilsForms.h"
#include "PictureFixture.h"
#include "ResultLabels.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {
// Expected colours go through the same converter as named Outils values, so a system colour such
// as SystemWindowText compares as the colour it resolves to.
QColor strakeTestColour(std::uint32_t value)
{
  return Outils::ColourOfValue(value);
}

// The four values are base plus 1, 2, 3 and 4, so each cell can be traced to its field: base 30
// gives SigmaX1 31, Tau1 32, Ps 33 and Pw 34. Two swapped cells would then fail the test.
KespRule::LoadCaseResult strakeTestCase(std::int16_t kind, std::int16_t variant, const char* label, float base)
{
  KespRule::LoadCaseResult c;
  c.Kind = kind;
  c.Variant = variant;
  c.Label = label;
  c.SigmaX1 = base + 1.0f;
  c.Tau1 = base + 2.0f;
  c.Ps = base + 3.0f;
  c.Pw = base + 4.0f;
  return c;
}

// The picture's small section (panel 1: strakes of 2, 3 and 3 m, the first
// with two plate panels) on a ship of 150 m, with a run that computed the
// hull girder yielding, the plating with the design shear option, and a
// result for strake 1 whose every value differs.
class StrakeWindowTest : public RulePicture::PictureTest
{
protected:
  // The record is filled before any window exists. A test may therefore change options first and
  // then call open(), or change them later and raise RunsDone to have them read again.
  StrakeWindowTest()
  {
    Kespul::State& s = Kespul::state();
    s.Bsd.Sd[1] = 150.0f;
    KespRule::RunOptions& options = run().Options;
    // The tests switch some of these flags off: 5 takes away the plating results, 3 the choice of
    // a hull girder stress, and 2 goes together with HullGirderLoadsDone.
    options.RunFlags[1] = options.RunFlags[2] = options.RunFlags[3] = options.RunFlags[5] = true;
    // The hull girder stresses have their section and their loads.
    options.GrossGeometryDone = options.HullGirderLoadsDone = true;
    options.UseDesignShear = true;
    options.NetShearDone = options.GrossShearDone = true; // the shear flows of the local criteria and the yielding check
    options.PsfKind = 1;
    // Panels and strakes are numbered from 1, so entry 0 of both lists is only a filler. Strake 1
    // of panel 1 has the net thickness 9.5, which cell 3 shows as 9.50.
    run().Net.resize(4);
    run().Net[1].Strakes = {0.0f, 9.5f, 10.0f, 11.0f};
    sectionRecord().Panels[1].Bending = 95.5f;
    // The number differs from the strake's position, 1, so the title "Strake N° 4" shows that the
    // window prints AbsNo and not the index.
    sectionRecord().Panels[1].Strakes[1].AbsNo = 4;
    // The navigation refreshes the strake view's window.
    Kespul::setViewKind(Kespul::KindStrakes);

    // All ratios start below 1, so no cell is red until a test raises one.
    KespRule::StrakeResult& r = strake();
    r.RequiredRounded = 12.5f;
    r.LoadRounded = 11.0f;
    r.LoadRatio = 0.8f;
    r.LoadNet = 8.25f;
    r.MinimumRounded = 7.5f;
    r.MinimumRatio = 0.7f;
    r.CompAppliedStress = -101.5f;
    r.CompCriticalStress = -150.25f;
    r.CompRatio = 0.6f;
    r.CompRatioAccepted = 0.5f;
    // Kinds count from 1 and are shown as letters: 3 reads "c" here, and the shear kind 4 below
    // reads "d".
    r.CompCase = 3;
    r.ShearStress = 45.5f;
    r.ShearCritical = 90.75f;
    r.ShearRatio = 0.5f;
    r.ShearCase = 4;
    // The last digit names the criterion: a stress of 103.00 against 203.00 can only be criterion
    // 3. The stress row test relies on this to see which one an item picks.
    for (int n = 1; n <= 4; ++n)
      r.HullGirderCriteria[std::size_t(n)] = {100.0f + n, 200.0f + n, 0.5f};
    // The second plate panel governs, so a window that simply took the first one would show the
    // wrong load case.
    r.GoverningEpp = 2;

    KespRule::EppRecord& first = epp(1);
    // Cases are numbered from 1 too: the empty entry 0 keeps GoverningCase usable as an index, and
    // CaseCount does not count it.
    first.Cases = {KespRule::LoadCaseResult{}, strakeTestCase(2, 0, "SEA", 10.0f)};
    first.CaseCount = 1;
    first.GoverningCase = 1;
    first.CompCase = 2;
    // For its kind 2 this plate panel holds -80, not the strake's -101.5, so at first it does not
    // match the strake's compression.
    first.CompApplied = {0.0f, 0.0f, -80.0f, 0.0f, 0.0f};

    KespRule::EppRecord& second = epp(2);
    second.Span = 3.2f;
    second.Spac = 0.8f;
    second.LoadRounded = 10.5f;
    second.LoadRatio = 0.9f;
    second.LoadNet = 7.75f;
    second.MinimumRounded = 6.5f;
    second.MinimumRatio = 0.6f;
    // The governing case is the second: kind 1 and variant 1 give the name "a1", and with its
    // label the line reads "LIQ 3 a1 ". The first case has other values, so picking it by mistake
    // would show.
    second.Cases = {KespRule::LoadCaseResult{}, strakeTestCase(3, 1, "SEA", 20.0f), strakeTestCase(1, 1, "LIQ 3", 30.0f)};
    second.CaseCount = 2;
    second.GoverningCase = 2;
    second.CompCase = 3;
    // The compression lists are indexed by kind. CompCase 3 picks -101.5, which equals the
    // strake's CompAppliedStress; that equality links the strake to this plate panel when "MIN" is
    // decided.
    second.CompApplied = {0.0f, -11.0f, -22.0f, -101.5f, -44.0f};
    second.CompCritical = {0.0f, -111.0f, -122.0f, -133.0f, -144.0f};
    second.CompRatio = {0.0f, 0.1f, 0.2f, 0.3f, 0.4f};
    second.ShearStress = 33.0f;
    second.ShearCritical = 66.0f;
    second.ShearRatio = 0.5f;
    second.ShearCase = 1;
  }
  // The window goes first, while the base fixture still stands.
  ~StrakeWindowTest() override { window.reset(); }

  // The record is looked up at each call, so the accessor stays right after a test replaces the
  // whole run. It indexes straight into the lists and must not be called while they are cleared.
  KespRule::StrakeResult& strake() { return run().PanelResults[1].Strakes[1]; }
  KespRule::EppRecord& epp(int i) { return strake().Epps[std::size_t(i)]; }

  // The window made as the navigation makes it (it reads the run's options
  // then), and refreshed.
  FM_Strake& open()
  {
    // A second call replaces the window, and the new one reads the options afresh without a change
    // of RunsDone.
    window = std::make_unique<FM_Strake>();
    refresh();
    return *window;
  }
  // The busy flag is up only for the length of the refresh. It has to come down again, because the
  // window's buttons ignore clicks while it is set.
  void refresh()
  {
    Kespul::setBusy(true);
    window->RefreshStrake();
    Kespul::setBusy(false);
  }
  // Button 0 is the strake view and button 1 the plate panel view. Clicking the one already
  // checked still emits clicked, which some tests use to redraw after changing a record. A
  // disabled button ignores the click.
  void chooseEpp(bool epp) { window->OP_StrakeEpp[epp ? 1 : 0]->click(); }
  // Qt emits activated only for a choice made by the user, not for setCurrentIndex, so the signal
  // is sent by hand after the index is set.
  void chooseStress(int item)
  {
    window->CB_Stress->setCurrentIndex(item);
    emit window->CB_Stress->activated(item);
  }

  // The helpers below use the result unchecked, so the name and index must belong to a cell that
  // exists.
  QLabel* cell(const char* name, int i) { return ResultLabels::FindCell(*window, name, i); }
  QString gen(int i) { return cell("TXT_Gen", i)->text(); }
  QString yield(int i) { return cell("TXT_Yield", i)->text(); }
  QColor colour(int i) { return cell("TXT_Gen", i)->palette().color(QPalette::WindowText); }
  // The palette alone is not enough: a plain child widget fills its background with the Window
  // colour only when autoFillBackground is on, so both are required.
  bool grey(int i)
  {
    QLabel* c = cell("TXT_Gen", i);
    return c->autoFillBackground() && c->palette().color(QPalette::Window) == strakeTestColour(0x8000000B);
  }

  // Empty until open() is called; tests that loop over several runs check this to open the window
  // once and then keep it.
  std::unique_ptr<FM_Strake> window;
};

TEST_F(StrakeWindowTest, TheStrakeViewShowsTheStrakeResultAndItsGoverningLoadCase)
{
  open();
  EXPECT_EQ(window->windowTitle(), QStringLiteral("Rule Scantlings"));
  EXPECT_EQ(window->TX_Strake->text(), QStringLiteral("Strake N° 4"));
  // Most of these come from the strake's own record, such as 12.50 for RequiredRounded and -150.25
  // for CompCriticalStress. Cell 5 instead names the load case of the governing plate panel. The
  // single space in cell 12 means that the hull girder stress was computed, where "N.C." would
  // stand otherwise.
  const std::pair<int, const char*> cells[] = {
      {0, "12.00"},  {1, "12.50"},  {2, ""},    {14, "101.00"}, {13, "201.00"}, {12, " "},   {3, "9.50"},
      {4, "11.00"},  {5, "a1"},     {15, "9.50"}, {16, "7.50"},  {17, ""},       {6, "-101.50"},
      {7, "-150.25"}, {8, "c"},     {9, "45.50"}, {10, "90.75"}, {11, "d"},
  };
  for (const auto& [i, text] : cells)
    EXPECT_EQ(gen(i), QString::fromUtf8(text)) << "TXT_Gen_" << i;
  // The governing case of the governing plate panel (2): its second case.
  const std::pair<int, const char*> yields[] = {{0, "8.25"}, {1, "LIQ 3 a1 "}, {4, "31.00"}, {2, "32.00"}, {3, "33.00"}, {5, "34.00"}};
  for (const auto& [i, text] : yields)
    EXPECT_EQ(yield(i), QString::fromUtf8(text)) << "TXT_Yield_" << i;
  EXPECT_EQ(cell("TXT_Data", 0)->text(), QStringLiteral("95.5"));
  // The expected name is worked out from the section and not written as a literal, so it follows
  // whatever material the picture gives the strake.
  const SectionRecord& section = sectionRecord();
  EXPECT_EQ(cell("TXT_Data", 1)->text().toStdString(),
            FiBSD2000::GetMaterialName(MCompute::GetStrakeMaterial(section, 1, 1), Kespul::state().Bsd));
  // Spacing and span belong to a plate panel.
  for (const int i : {6, 7})
    EXPECT_TRUE(cell("TXT_Yield", i)->isHidden()) << i;
  // The flag is SuiteFalse in the strake view and SuiteTrue in the plate panel view, whatever its
  // name suggests.
  EXPECT_EQ(Kespul::state().View.ShowStrakeResults, SuiteFalse);
  EXPECT_EQ(window->property("Tag").toString(), QStringLiteral("1"));
}

// Without the design shear force the local criteria have no shear flow:
// the plating's shear buckling has no stress, "N.C." rather than 0.00.
TEST_F(StrakeWindowTest, ShearBucklingWithoutTheShearFlowIsNotComputed)
{
  // The record still holds 45.5 and 90.75, so "N.C." can only come from the options, not from
  // missing values.
  run().Options.UseDesignShear = false;
  run().Options.NetShearDone = false;
  open();
  EXPECT_EQ(gen(9), QStringLiteral("N.C."));
  EXPECT_EQ(gen(10), QStringLiteral("N.C.")) << "no plate panel governs";
  // Plate panel 2 has a critical stress of its own, 66, which needs no shear flow and is therefore
  // still shown beside the "N.C." of the applied stress.
  strake().CurrentEpp = 2;
  chooseEpp(true);
  EXPECT_EQ(gen(9), QStringLiteral("N.C."));
  EXPECT_EQ(gen(10), QStringLiteral("66.00")) << "the plate panel's own critical shear stress";
}

TEST_F(StrakeWindowTest, TheEppViewShowsThePlatePanelWithItsSpacingAndSpan)
{
  strake().CurrentEpp = 2;
  open();
  chooseEpp(true);
  EXPECT_EQ(Kespul::state().View.ShowStrakeResults, SuiteTrue);
  EXPECT_EQ(window->TX_Strake->text(), QStringLiteral("Strake N° 4 Epp N° 2"));
  // Where both records hold a value, the plate panel's is expected: -133.00 is CompCritical at
  // kind 3, not the strake's -150.25, and shear kind 1 reads "a", not "d". Cell 1 is empty because
  // the required thickness is a strake result.
  const std::pair<int, const char*> cells[] = {{0, "12.00"}, {1, ""},     {3, "9.50"},   {4, "10.50"},  {5, "a1"},
                                               {16, "6.50"}, {6, "-101.50"}, {7, "-133.00"}, {8, "c"},   {9, "33.00"},
                                               {10, "66.00"}, {11, "a"}};
  for (const auto& [i, text] : cells)
    EXPECT_EQ(gen(i), QString::fromUtf8(text)) << "TXT_Gen_" << i;
  // Spacing and span are shown with three decimals, so 0.8 reads 0.800; the other values have two.
  const std::pair<int, const char*> yields[] = {{0, "7.75"},  {1, "LIQ 3 a1 "}, {6, "0.800"}, {7, "3.200"},
                                                {4, "31.00"}, {2, "32.00"},     {3, "33.00"}, {5, "34.00"}};
  for (const auto& [i, text] : yields)
    EXPECT_EQ(yield(i), QString::fromUtf8(text)) << "TXT_Yield_" << i;
  for (const int i : {6, 7})
    EXPECT_FALSE(cell("TXT_Yield", i)->isHidden()) << i;
  // The stress row belongs to the whole strake.
  EXPECT_TRUE(window->CB_Stress->isHidden());
  for (const int i : {12, 13, 14})
    EXPECT_TRUE(cell("TXT_Gen", i)->isHidden()) << i;
  // "MIN" when the plate panel's governing compression used the rule's
  // limiting stress.
  epp(2).CompMark = true;
  // Changing the record does not touch the window by itself; the cells follow only at the next
  // refresh.
  refresh();
  EXPECT_EQ(gen(8), QStringLiteral("MIN"));

  // Going back must undo what the plate panel view changed: the stress row returns, spacing and
  // span are hidden, and the required thickness is filled again.
  chooseEpp(false);
  EXPECT_EQ(Kespul::state().View.ShowStrakeResults, SuiteFalse);
  EXPECT_FALSE(window->CB_Stress->isHidden());
  EXPECT_EQ(gen(1), QStringLiteral("12.50"));
  EXPECT_TRUE(cell("TXT_Yield", 6)->isHidden());
}

TEST_F(StrakeWindowTest, ARatioAboveOneIsRedAndExactlyOneIsNot)
{
  // Pointers to members let one loop drive both views: the strake record and the plate panel
  // record are different types with a ratio of the same name.
  struct Row
  {
    float KespRule::StrakeResult::*strakeRatio;
    float KespRule::EppRecord::*eppRatio;
    int cell;
  };
  const Row rows[] = {{&KespRule::StrakeResult::LoadRatio, &KespRule::EppRecord::LoadRatio, 4},
                      {&KespRule::StrakeResult::MinimumRatio, &KespRule::EppRecord::MinimumRatio, 16},
                      {&KespRule::StrakeResult::ShearRatio, &KespRule::EppRecord::ShearRatio, 10}};
  strake().CurrentEpp = 2;
  open();
  for (const Row& row : rows) {
    for (const bool byEpp : {false, true}) {
      // The limit is strict: 1.0 keeps the normal text colour and 1.001 turns red.
      for (const auto& [ratio, red] : {std::pair{1.0f, false}, std::pair{1.001f, true}}) {
        strake().*row.strakeRatio = ratio;
        epp(2).*row.eppRatio = ratio;
        // This click also redraws, so no refresh() is needed after the ratios have changed.
        chooseEpp(byEpp);
        EXPECT_EQ(colour(row.cell), strakeTestColour(red ? Outils::PureRed : Outils::SystemWindowText))
            << "TXT_Gen_" << row.cell << " ratio " << ratio << (byEpp ? " plate panel" : " strake");
      }
      // Both ratios go back below 1, so that a red cell in a later pass comes from the ratio under
      // test.
      strake().*row.strakeRatio = 0.5f;
      epp(2).*row.eppRatio = 0.5f;
    }
  }
  // The hull girder stress shown.
  strake().HullGirderCriteria[1].Ratio = 1.0f;
  // The loop ends in the plate panel view, where the stress row is hidden, so the strake view is
  // chosen before cell 13 is read.
  chooseEpp(false);
  EXPECT_EQ(colour(13), strakeTestColour(Outils::SystemWindowText));
  strake().HullGirderCriteria[1].Ratio = 1.001f;
  refresh();
  EXPECT_EQ(colour(13), strakeTestColour(Outils::PureRed));
}

TEST_F(StrakeWindowTest, CompressiveBucklingWithinTheToleranceIsBlue)
{
  struct Case
  {
    float ratio, accepted;
    std::uint32_t colour;
  };
  // Blue needs both conditions: 1.2 is above 1 but 0.9 is accepted. With 1.2 for both it is red.
  // An accepted ratio of 1.2 changes nothing when the ratio itself is 0.9, and exactly 1.0 is not
  // above the limit.
  const Case cases[] = {{1.2f, 0.9f, Outils::PureBlue},
                        {1.2f, 1.2f, Outils::PureRed},
                        {0.9f, 1.2f, Outils::SystemWindowText},
                        {1.0f, 0.9f, Outils::SystemWindowText}};
  open();
  for (const Case& c : cases) {
    strake().CompRatio = c.ratio;
    strake().CompRatioAccepted = c.accepted;
    refresh();
    EXPECT_EQ(colour(7), strakeTestColour(c.colour)) << c.ratio << " accepted " << c.accepted;
  }
  // A plate panel knows no tolerance: above 1 is red.
  strake().CurrentEpp = 2;
  // Index 3 is this plate panel's CompCase, so this is the ratio that its view reads. The accepted
  // 0.9 set next would make the same ratio blue in the strake view.
  epp(2).CompRatio[3] = 1.2f;
  epp(2).CompRatioAccepted = 0.9f;
  chooseEpp(true);
  EXPECT_EQ(colour(7), strakeTestColour(Outils::PureRed));
}

TEST_F(StrakeWindowTest, TheStressRowShowsWhatTheRunComputed)
{
  struct Case
  {
    int item;
    bool shear, torque;
    const char *actual, *rule, *caseText;
  };
  // Items and criteria are not in the same order. Item 0 shows criterion 1 and needs no option,
  // item 1 shows criterion 3 and needs the design shear, item 2 shows criterion 2 and needs the
  // torque results, and item 3 shows criterion 4 and needs both. So item 3 with torque alone reads
  // "N.C.".
  const Case cases[] = {
      {0, false, false, "101.00", "201.00", " "},  {1, false, false, "", "", "N.C."},
      {1, true, false, "103.00", "203.00", " "},   {2, true, false, "", "", "N.C."},
      {2, false, true, "102.00", "202.00", " "},   {3, false, true, "", "", "N.C."},
      {3, true, true, "104.00", "204.00", " "},    {0, true, true, "101.00", "201.00", " "},
  };
  // Every criterion is overloaded, so a computed one must be red, and a cell that stays normal
  // shows that the colour was held back on purpose.
  for (int n = 1; n <= 4; ++n)
    strake().HullGirderCriteria[std::size_t(n)].Ratio = 2.0f;
  for (const Case& c : cases) {
    run().Options.UseDesignShear = c.shear;
    run().Options.UseDaririvResults = c.torque;
    ++Kespul::state().RunsDone; // a new run: the window reads its options again
    // The window is opened on the first pass only. Later passes have no refresh(), so choosing a
    // stress must itself bring in the new run's options.
    if (!window)
      open();
    chooseStress(c.item);
    // The expected text tells the two kinds of row apart: a single space for a computed stress,
    // "N.C." for one that was not.
    const bool computed = c.caseText[0] == ' ';
    EXPECT_EQ(gen(14), QString::fromLatin1(c.actual)) << c.item << c.shear << c.torque;
    EXPECT_EQ(gen(13), QString::fromLatin1(c.rule)) << c.item << c.shear << c.torque;
    EXPECT_EQ(gen(12), QString::fromLatin1(c.caseText)) << c.item << c.shear << c.torque;
    // Never red for a stress the run did not compute.
    EXPECT_EQ(colour(13), strakeTestColour(computed ? Outils::PureRed : Outils::SystemWindowText)) << c.item << c.shear << c.torque;
  }
}

// Without the gross properties, or without the hull girder loads, the run
// has no hull girder stress: the thickness for the loads, the required
// thickness and every hull girder criterion are "N.C." with the cause, not
// the values worked out on a stress of 0.
TEST_F(StrakeWindowTest, WithoutHullGirderStressTheLoadAndCriteriaAreNotComputed)
{
  // Each entry takes away one thing the hull girder stress needs and gives the reason expected in
  // the tooltip. The lambdas capture nothing, so they convert to plain function pointers.
  const struct
  {
    void (*lacking)(KespRule::RunOptions&);
    const char* cause;
  } runs[] = {{[](KespRule::RunOptions& o) { o.GrossGeometryDone = false; }, "no hull girder stress: the section has no area"},
              {[](KespRule::RunOptions& o) { o.RunFlags[2] = o.HullGirderLoadsDone = false; },
               "no hull girder stress: the hull girder loads were not computed in this run"}};
  const KespRule::RunOptions computed = run().Options;
  for (const auto& r : runs) {
    // Every pass starts again from the full options; otherwise the first cause would still hold
    // during the second pass.
    run().Options = computed;
    r.lacking(run().Options);
    open();
    const QString cause = QStringLiteral("Not computed: ") + r.cause;
    // The loop variable hides the fixture's cell() function, which is why the tooltip is read
    // through the window's own array.
    for (const int cell : {1, 4}) {
      EXPECT_EQ(gen(cell), "N.C.") << cell << ": not 12.50 or 11.00";
      EXPECT_EQ(window->TXT_Gen[std::size_t(cell)]->toolTip(), cause) << cell;
    }
    EXPECT_EQ(colour(4), strakeTestColour(Outils::SystemWindowText)) << "never red";
    // Even item 0, which needs neither shear nor torque, has nothing to show when the hull girder
    // stress itself is lacking.
    for (int item = 0; item <= 3; ++item) {
      chooseStress(item);
      EXPECT_EQ(gen(14), "") << item;
      EXPECT_EQ(gen(13), "") << item;
      EXPECT_EQ(gen(12), "N.C.") << item;
      EXPECT_EQ(window->TXT_Gen[12]->toolTip(), cause) << item;
    }
    EXPECT_EQ(gen(16), QString("%1").arg(strake().MinimumRounded, 0, 'f', 2)) << "the minimum needs no hull girder stress";
  }

  // The next run with its stresses shows the values again.
  run().Options = computed;
  // The window from the last pass is kept this time, so the count must rise for the restored
  // options to be read.
  ++Kespul::state().RunsDone;
  window->RefreshStrake();
  EXPECT_EQ(gen(4), "11.00");
  // The cause has to disappear together with "N.C.", or a valid value would carry an old
  // explanation.
  EXPECT_EQ(window->TXT_Gen[4]->toolTip(), "");
}

TEST_F(StrakeWindowTest, AShipTooShortForBucklingGreysBothBucklingRows)
{
  struct Case
  {
    float L;
    std::int32_t psfKind;
    bool grey, compression, shear;
  };
  // Greying follows the length, and the shear values follow PsfKind. At 64.9 m with kind 1 the
  // rows are grey and yet the shear cells are filled; at 89 m with kind 2 they are not grey and
  // yet the shear cells are empty. The compression cells are empty only in the two short cases.
  const Case cases[] = {{64.9f, 2, true, false, false},
                        {64.9f, 1, true, false, true},
                        {89.0f, 2, false, true, false},
                        {149.0f, 1, false, true, true},
                        {150.0f, 1, false, true, true}};
  for (const Case& c : cases) {
    Kespul::state().Bsd.Sd[1] = c.L;
    run().Options.PsfKind = c.psfKind;
    // PsfKind is a run option, so an open window sees the new one only after the count has
    // changed.
    ++Kespul::state().RunsDone;
    if (!window)
      open();
    else
      refresh();
    for (int i = 6; i <= 11; ++i)
      EXPECT_EQ(grey(i), c.grey) << "L " << c.L << " TXT_Gen_" << i;
    EXPECT_EQ(gen(6).isEmpty(), !c.compression) << "L " << c.L;
    EXPECT_EQ(gen(7).isEmpty(), !c.compression) << "L " << c.L;
    EXPECT_EQ(gen(8).isEmpty(), !c.compression) << "L " << c.L;
    for (const int i : {9, 10, 11})
      EXPECT_EQ(gen(i).isEmpty(), !c.shear) << "L " << c.L << " psf " << c.psfKind << " TXT_Gen_" << i;
  }
}

TEST_F(StrakeWindowTest, ABucklingKindOutsideAToDLeavesTheCompressionRowEmpty)
{
  strake().CurrentEpp = 2;
  // All five ratios are overloaded, entry 0 included, so using a bad kind as an index would turn
  // the cell red. The list covers 0 to 4: kind 5 is one past its end and -1 lies before it.
  epp(2).CompRatio = {2.0f, 2.0f, 2.0f, 2.0f, 2.0f};
  open();
  chooseEpp(true);
  for (const std::int16_t kind : {std::int16_t(0), std::int16_t(5), std::int16_t(-1)}) {
    epp(2).CompCase = kind;
    // With the mark set, "MIN" would appear if it were looked at before the kind had been checked.
    epp(2).CompMark = true;
    refresh();
    for (const int i : {6, 7, 8})
      EXPECT_EQ(gen(i), QString()) << "kind " << kind << " TXT_Gen_" << i;
    EXPECT_EQ(colour(7), strakeTestColour(Outils::SystemWindowText)) << "kind " << kind;
    // The rest of the plate panel is shown.
    EXPECT_EQ(gen(4), QStringLiteral("10.50"));
  }
}

TEST_F(StrakeWindowTest, TheFirstPlatePanelWithTheStrakesCompressionDecidesMin)
{
  open();
  EXPECT_EQ(gen(8), QStringLiteral("c"));
  // Plate panel 1 has -80 for its kind and is no match; plate panel 2 has the strake's -101.5, so
  // its mark decides.
  epp(2).CompMark = true;
  refresh();
  EXPECT_EQ(gen(8), QStringLiteral("MIN"));
  // An earlier plate panel with the same stress and no mark decides.
  epp(1).CompApplied[2] = -101.5f;
  // Plate panel 1 now matches and has no mark. The cell reads "c", the strake's own kind 3,
  // although the kind of the deciding plate panel is 2.
  refresh();
  EXPECT_EQ(gen(8), QStringLiteral("c"));
  // One whose kind indexes nothing is passed over.
  epp(1).CompCase = 5;
  refresh();
  EXPECT_EQ(gen(8), QStringLiteral("MIN"));
  // A count larger than the list reads no further than the list.
  strake().EppCount = 40;
  // Plate panel 1 still has kind 5 and is skipped, so the unmarked plate panel 2 decides and the
  // letter returns.
  epp(2).CompMark = false;
  refresh();
  EXPECT_EQ(gen(8), QStringLiteral("c"));
}

TEST_F(StrakeWindowTest, AWheelLoadRelabelsThePressureLine)
{
  open();
  // Trailing blanks in the label do not count: both spellings switch the captions, and both read
  // "Wheel a1 ".
  for (const char* label : {"Wheel", "Wheel   "}) {
    epp(2).Cases[2].Label = label;
    refresh();
    EXPECT_EQ(cell("LB_Yield", 3)->text(), QStringLiteral("Fs")) << label;
    EXPECT_EQ(cell("LB_Yield", 5)->text(), QStringLiteral("Fwz")) << label;
    EXPECT_EQ(cell("LB_Yield", 11)->text(), QStringLiteral("(KN)")) << label;
    EXPECT_EQ(yield(1), QStringLiteral("Wheel a1 ")) << label;
  }
  // An ordinary load must put the pressure captions back, since the same labels are reused from
  // one strake to the next.
  epp(2).Cases[2].Label = "SEA";
  refresh();
  EXPECT_EQ(cell("LB_Yield", 3)->text(), QStringLiteral("ps"));
  EXPECT_EQ(cell("LB_Yield", 5)->text(), QStringLiteral("pw"));
  EXPECT_EQ(cell("LB_Yield", 11)->text(), QStringLiteral("(KN/m²)"));
}

TEST_F(StrakeWindowTest, MissingRecordsAndIndexesOutsideTheirListsShowEmptyCells)
{
  using Spoil = void (*)(SectionRecord&, KespRule::RuleRunResults&);
  // Each case damages one link in the chain from section to panel, strake, plate panel and load
  // case, and lists the cells that depend on it.
  struct Case
  {
    const char* what;
    Spoil spoil;
    bool epp;
    std::vector<int> emptied; // TXT_Gen cells emptied by the spoilt record
    bool strakeShown;         // the strake's own data is still shown
  };
  // Cells 0, 3 and 15 are left out because they do not come from the strake's result record; 2 and
  // 17 are empty in any case.
  const std::vector<int> results{1, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 16};
  // Cell 1 is empty in the plate panel view and cells 12 to 14 are hidden there, so they are not
  // checked.
  const std::vector<int> eppResults{4, 5, 6, 7, 8, 9, 10, 11, 16};
  const Case cases[] = {
      {"governing plate panel beyond the list",
       [](SectionRecord&, KespRule::RuleRunResults& r) { r.PanelResults[1].Strakes[1].GoverningEpp = 9; }, false, {5}, true},
      {"no governing plate panel", [](SectionRecord&, KespRule::RuleRunResults& r) { r.PanelResults[1].Strakes[1].GoverningEpp = 0; },
       false, {5}, true},
      {"governing case beyond the list",
       [](SectionRecord&, KespRule::RuleRunResults& r) { r.PanelResults[1].Strakes[1].Epps[2].GoverningCase = 7; }, false, {5}, true},
      {"plate panel's governing case beyond the list",
       [](SectionRecord&, KespRule::RuleRunResults& r) { r.PanelResults[1].Strakes[1].Epps[2].GoverningCase = -3; }, true, {5}, true},
      {"no strake results", [](SectionRecord&, KespRule::RuleRunResults& r) { r.PanelResults[1].Strakes.clear(); }, false, results, true},
      {"no panel results", [](SectionRecord&, KespRule::RuleRunResults& r) { r.PanelResults.clear(); }, false, results, true},
      {"current plate panel beyond the list",
       [](SectionRecord&, KespRule::RuleRunResults& r) { r.PanelResults[1].Strakes[1].CurrentEpp = 9; }, true, eppResults, true},
      {"no plate panels", [](SectionRecord&, KespRule::RuleRunResults& r) { r.PanelResults[1].Strakes[1].Epps.clear(); }, true, eppResults,
       true},
      {"current strake beyond the panel", [](SectionRecord& s, KespRule::RuleRunResults&) { s.Panels[1].CurStrake = 9; }, false, results,
       false},
      {"current panel beyond the section", [](SectionRecord& s, KespRule::RuleRunResults&) { s.CurPanel = 9; }, false, results, false},
  };
  open();
  for (const Case& c : cases) {
    // Both records are copied before the damage and put back at the end of the pass, so the cases
    // do not add up.
    const SectionRecord keptSection = sectionRecord();
    const KespRule::RuleRunResults keptRun = run();
    strake().CurrentEpp = 2;
    // The click redraws from the restored record, which fills the cells the previous case had
    // emptied. Without it the check below would stop the test.
    chooseEpp(c.epp);
    // Every cell full from the record as it was, then the record spoilt.
    for (const int i : c.emptied)
      ASSERT_FALSE(gen(i).isEmpty()) << c.what << " TXT_Gen_" << i;
    // The ratio cells are made red by hand, so the refresh must actively reset the colour of a
    // cell that it empties.
    for (const int i : {4, 7, 10, 16})
      Outils::SetRedIf(*cell("TXT_Gen", i), true);
    // From here until the records are restored strake() and epp() must not be used, because the
    // entries they index may be gone.
    c.spoil(sectionRecord(), run());
    refresh();
    for (const int i : c.emptied)
      EXPECT_EQ(gen(i), QString()) << c.what << " TXT_Gen_" << i;
    // Without a governing plate panel no pressure acted on the strake: its
    // thickness for the loads reads N.C.
    const bool noPressure = std::string(c.what) == "no governing plate panel";
    // The load case lines are empty in every case, because each damage breaks the way to the
    // governing case.
    for (int i = 0; i <= 7; ++i)
      EXPECT_EQ(yield(i), noPressure && i == 0 ? QStringLiteral("N.C.") : QString()) << c.what << " TXT_Yield_" << i;
    for (const int i : {4, 7, 10, 16})
      EXPECT_EQ(colour(i), strakeTestColour(Outils::SystemWindowText)) << c.what << " TXT_Gen_" << i;
    // The thickness and the title come from the section, so they survive the loss of run results
    // but not a strake or panel index outside its list.
    EXPECT_EQ(gen(0).isEmpty(), !c.strakeShown) << c.what;
    EXPECT_EQ(window->TX_Strake->text().isEmpty(), !c.strakeShown) << c.what;
    sectionRecord() = keptSection;
    run() = keptRun;
  }
}

TEST_F(StrakeWindowTest, WithoutThePlatingCalculationOnlyTheStrakesDataIsShown)
{
  run().Options.RunFlags[5] = false;
  open();
  // The plating tab is disabled, and the window must also leave it, so tab 1 becomes the current
  // one.
  EXPECT_FALSE(window->TAB_Strake->isTabEnabled(0));
  EXPECT_EQ(window->TAB_Strake->currentIndex(), 1);
  EXPECT_FALSE(window->OP_StrakeEpp[1]->isEnabled());
  for (const int i : {1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 15, 16})
    EXPECT_EQ(gen(i), QString()) << "TXT_Gen_" << i;
  EXPECT_EQ(gen(0), QStringLiteral("12.00"));
  // The hull girder yielding has its own flag, 3, which is still set, so its stress is shown
  // without the plating.
  EXPECT_EQ(gen(14), QStringLiteral("101.00"));
  EXPECT_EQ(yield(0), QString());
  // Without the hull girder yielding the stress cannot be chosen.
  run().Options.RunFlags[3] = false;
  // The options changed under an open window, which reads them again only when the count of runs
  // has moved.
  ++Kespul::state().RunsDone;
  refresh();
  EXPECT_FALSE(window->CB_Stress->isEnabled());
  EXPECT_EQ(gen(14), QString());
}

TEST_F(StrakeWindowTest, AWindowThatOutlivesARunReadsTheNewRunsOptions)
{
  strake().CurrentEpp = 2;
  open();
  chooseEpp(true);
  // This makes sure that the cell was full before, so that finding it empty later means something.
  ASSERT_EQ(gen(4), QStringLiteral("10.50"));
  // A run without the plating: nothing of the earlier run stays shown, and
  // the plate panel view, which that run cannot fill, gives way to the
  // strake view.
  run().Options.RunFlags[5] = false;
  ++Kespul::state().RunsDone;
  refresh();
  EXPECT_TRUE(window->OP_StrakeEpp[0]->isChecked());
  EXPECT_FALSE(window->OP_StrakeEpp[1]->isEnabled());
  EXPECT_FALSE(window->CB_Stress->isHidden());
  EXPECT_EQ(gen(4), QString());
  EXPECT_EQ(gen(3), QString());
  EXPECT_EQ(window->TX_Strake->text(), QStringLiteral("Strake N° 4"));
  // The same options without a new run are not read again.
  run().Options.RunFlags[5] = true;
  refresh();
  // The flag is set again but the count is the same, so the button stays disabled until the
  // increment below.
  EXPECT_FALSE(window->OP_StrakeEpp[1]->isEnabled());
  ++Kespul::state().RunsDone;
  refresh();
  EXPECT_TRUE(window->OP_StrakeEpp[1]->isEnabled());
  EXPECT_TRUE(window->TAB_Strake->isTabEnabled(0));
  // 11.00 is the strake's value and not the plate panel's 10.50: once the window has fallen back
  // to the strake view, a later run with plating does not switch it back.
  EXPECT_EQ(gen(4), QStringLiteral("11.00"));
}

TEST_F(StrakeWindowTest, TheButtonsStepByStrakeOrByPlatePanelAndDoNothingWhileBusy)
{
  open();
  Kespul::state().MouseMode = Kespul::MousePick;
  window->BT_Next->click();
  EXPECT_EQ(sectionRecord().Panels[1].CurStrake, 2);
  window->BT_Previous->click();
  EXPECT_EQ(sectionRecord().Panels[1].CurStrake, 1);
  // A move back by strake reaches the strake's last plate panel.
  EXPECT_EQ(strake().CurrentEpp, 2);
  // CurrentEpp was left at 2, the last plate panel, where the next step would leave the strake.
  // Starting at 1 leaves room for a step inside it.
  strake().CurrentEpp = 1;
  chooseEpp(true);
  // This local hides the fixture's epp() for the rest of the test.
  const std::int16_t epp = strake().CurrentEpp;
  window->BT_Next->click();
  EXPECT_EQ(sectionRecord().Panels[1].CurStrake, 1);
  EXPECT_EQ(strake().CurrentEpp, epp + 1);
  // Clicks on enabled buttons still reach their handlers, so it is the handlers that must check
  // the flag and leave strake, plate panel and view as they are.
  Kespul::setBusy(true);
  window->BT_Next->click();
  window->BT_Previous->click();
  window->OP_StrakeEpp[0]->click();
  Kespul::setBusy(false);
  EXPECT_EQ(sectionRecord().Panels[1].CurStrake, 1);
  EXPECT_EQ(strake().CurrentEpp, epp + 1);
  // The ignored click on the strake button left the plate panel view in place, so the stress list
  // is still hidden. isVisibleTo answers this even though the window itself is never shown.
  EXPECT_FALSE(window->CB_Stress->isVisibleTo(window.get()));
}
} // namespace
