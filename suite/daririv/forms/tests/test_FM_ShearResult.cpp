// The stresses window: its texts, the run state of the abscissa, the walk
// through a panel's elements, the values of an element, the run on the
// example's section, the results forgotten after a change, and the Bredt
// stress of a closed box under the container torque.

#include "ClosedBoxSection.h"
#include "DaririvProgram.h"
#include "FIke2.h"
#include "FM_ShearResult.h"
#include "FiBSD2000.h"
#include "KernelFixtures.h"
#include "MCompute.h"
#include "MHyperShared.h"
#include "OffscreenApplication.h"
#include "ScratchDir.h"
#include "SectionMap.h"
#include "TheMain.h"
#include "TorControls.h"
#include "ZqInput.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <cmath>
#include <filesystem>
#include <gtest/gtest.h>

using namespace Daririv;

namespace {

std::string shearExample()
{
  return std::string(VH_EXAMPLES_DIR) + "/bulk_carrier.ke2";
}

// Builds a list numbered from 1, with slot 0 left at its defaults. Occurrence i lies at S = i, so
// a position in a result tells which occurrence it came from. A false entry becomes an opening
// end, which the walk must pass over.
OccurrenceList shearList(const std::vector<bool>& takesPart)
{
  OccurrenceList list(takesPart.size() + 1);
  for (std::size_t i = 1; i < list.size(); ++i) {
    list[i].Type = takesPart[i - 1] ? OccurNode : OccurOpeningEnd;
    list[i].S = float(i);
  }
  return list;
}

// The program state and the shear results are shared by the whole process, so they are reset both
// before and after a test, and no test sees the model or the run of another.
class FM_ShearResultTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    // Qt needs its application object before the first widget is made.
    ensureApplication();
    resetProgramForTest();
    // The program's own wiring, as its start-up makes it.
    TheMain::Wire();
    shearResults() = {};
    MHyperShared::ResetMainWindow();
  }
  void TearDown() override
  {
    TheMain::End();
    shearResults() = {};
    resetProgramForTest();
    MHyperShared::ResetMainWindow();
  }
  // The example's torsion model (item 3) with its stored results.
  void loadExample()
  {
    ProgramState& state = program();
    state.DatabasePath = shearExample();
    FiBSD2000::ReadBsdFromDatabase(state.DatabasePath, state.Bsd);
    // The reader returns 0 on success. The stored results are checked too, since a run takes its
    // torsion quantities from them.
    ASSERT_EQ(FIke2::ReadDaririv(state.DatabasePath, 3, state.Model), 0.0f);
    ASSERT_EQ(state.Model.HasResults, SuiteTrue);
  }
};

} // namespace

// One table serves three functions because their numbers do not overlap: load cases are 1 to 3,
// components 10 to 12. A number that means nothing to a function, such as 9 or 13, gives an empty
// text.
TEST(FM_ShearResultTexts, NamesOfComponentsAndCases)
{
  struct Case
  {
    int n;
    const char* display;
    const char* induced;
    const char* wave;
  };
  const Case cases[] = {
      {1, "", "", "Wave 60 deg."},
      {2, "", "", "Wave 120 deg."},
      {3, "", "", "Non uniform distribution of cargo (containers)"},
      {9, "", "", ""},
      {10, "Shear", "Horizontal shear force", ""},
      {11, "Shear", "Total internal torque", ""},
      {12, "Warping", "Warping Moment", ""},
      {13, "", "", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FM_ShearResult::DisplayLabel(c.n), QString::fromUtf8(c.display)) << c.n;
    EXPECT_EQ(FM_ShearResult::InducedString(c.n), QString::fromUtf8(c.induced)) << c.n;
    EXPECT_EQ(FM_ShearResult::WaveCaseString(c.n), QString::fromUtf8(c.wave)) << c.n;
  }
}

TEST(FM_ShearResultTexts, InducingQuantityOfEachComponentWithItsUnit)
{
  TorsionBlock globals{};
  // The first index is the quantity and the second the load case. All values except one are set
  // for case 2, the case asked for.
  globals[2][2] = 350.0f; // horizontal shear force
  globals[4][2] = 100.0f; // the two parts of the internal torque
  globals[5][2] = 20.5f;
  globals[8][2] = -7.25f; // warping moment
  globals[4][1] = 999.0f; // another case, not read
  EXPECT_EQ(FM_ShearResult::InducingQuantityText(10, globals, 2), QStringLiteral("350 kN"));
  // The total torque is the sum of its two parts, 100 + 20.5 = 120.5. The decimals are written
  // only where needed, as 350 shows above.
  EXPECT_EQ(FM_ShearResult::InducingQuantityText(11, globals, 2), QStringLiteral("120.5 kN·m"));
  EXPECT_EQ(FM_ShearResult::InducingQuantityText(12, globals, 2), QStringLiteral("-7.25 kN·m²"));
  EXPECT_TRUE(FM_ShearResult::InducingQuantityText(9, globals, 2).isEmpty());
  // Case 4 does not exist, so even a valid component gives no text.
  EXPECT_TRUE(FM_ShearResult::InducingQuantityText(11, globals, 4).isEmpty());
}

TEST(FM_ShearResultRunState, AbscissaInsideTheHoldsWithinAMillimetre)
{
  DaririvModel model;
  model.Holds.resize(3);
  model.Holds[1].Xst = 10.0f;
  model.Holds[1].Xend = 50.0f;
  // The limits have to be put in order before comparing: taken as written, from 80 to 60, the hold
  // would contain no point at all and 70 would be refused.
  model.Holds[2].Xst = 80.0f; // limits given the other way round
  model.Holds[2].Xend = 60.0f;
  struct Case
  {
    float x;
    bool inside;
  };
  // The tolerance is 0.001 m at both ends: 50.0005 still counts and 50.002 does not. 55 lies
  // between the two holds, and 59.998 is 2 mm short of the second.
  const Case cases[] = {{30.0f, true}, {50.0005f, true}, {50.002f, false}, {9.9995f, true}, {9.998f, false},
                        {70.0f, true}, {80.0005f, true}, {55.0f, false},   {59.998f, false}};
  for (const Case& c : cases)
    EXPECT_EQ(IsInHolds(model, c.x), c.inside) << c.x;
  EXPECT_FALSE(IsInHolds(DaririvModel{}, 0.0f));
}

// An element runs from the occurrence before it to its own, so the first occurrence ends no
// element and the walk goes from the second to the last.
TEST(FM_ShearResultSteps, WrapsBetweenTheSecondAndTheLastAndSkipsOpenings)
{
  const OccurrenceList all = shearList({true, true, true, true, true});
  const OccurrenceList holes = shearList({true, true, false, true, false});
  struct Case
  {
    const OccurrenceList* list;
    int from;
    int direction;
    int to;
  };
  // With openings at 3 and 5, a step forward from 2 passes 3 and lands on 4. From 4 it passes 5,
  // wraps and lands on 2; backwards from 2 it wraps to 5, passes it and lands on 4.
  const Case cases[] = {
      {&all, 5, +1, 2}, {&all, 2, -1, 5}, {&all, 3, +1, 4}, {&all, 1, +1, 2}, {&holes, 2, +1, 4}, {&holes, 4, +1, 2}, {&holes, 2, -1, 4},
  };
  for (const Case& c : cases)
    EXPECT_EQ(StepOccurrence(*c.list, c.from, c.direction), c.to) << c.from << " " << c.direction;
}

// The state is built by hand with round figures, so the stress can be worked out without a run,
// and is then spoiled piece by piece to reach the cases that must give zero.
TEST(FM_ShearResultValues, NoEarlierElementGivesZerosAndAStrakeWithoutResultFactorZero)
{
  ShearResultState state;
  state.ShearSection.NPanels = 1;
  state.ShearSection.Panels.resize(2);
  state.ShearSection.Panels[1].Bending = 100.0f;
  state.ShearComponent = 11;
  state.Data.Occurrences.resize(2);
  // Occurrence 1 is an opening end, 2 and 3 are nodes. So 2 has no element before it and 3 has 2.
  state.Data.Occurrences[1] = shearList({false, true, true});
  for (std::size_t i = 1; i <= 3; ++i) {
    state.Data.Occurrences[1][i].GrossShear.at(1, 3) = 2.0f;
    state.Data.Occurrences[1][i].GrossShear.at(2, 3) = 2.0f;
  }
  state.Data.Occurrences[1][3].Strake = 1;
  state.Data.Strakes.resize(2);
  state.Data.Strakes[1].resize(2);
  // A factor of 1 leaves the stress of occurrence 3 unchanged, so a zero further down can come
  // only from a missing strake result.
  state.Data.Strakes[1][1].ModulusFactor = 1.0f;
  state.Data.LoadCase = 1;
  state.Drawing.HullGirder.Coefficients[1][4] = 500.0f; // as the drawing's block holds it

  // occurrence 2: only an opening end before it
  const ElementStresses alone = StressesAt(state, 1, 2);
  EXPECT_EQ(alone.Start, 0.0);
  EXPECT_EQ(alone.End, 0.0);
  // Without an earlier element both ends fall on the occurrence itself, giving a length of zero.
  EXPECT_EQ(alone.From, 2.0f);
  EXPECT_EQ(alone.To, 2.0f);

  const ElementStresses counted = StressesAt(state, 1, 3);
  // Shear 2 times coefficient 500 times 0.001 gives a stress of 1 at both ends of the element from
  // 2 to 3.
  EXPECT_NEAR(counted.Start, 2.0 * 500.0 * 0.001, 1e-9);
  EXPECT_NEAR(counted.End, 2.0 * 500.0 * 0.001, 1e-9);
  EXPECT_EQ(counted.From, 2.0f);
  EXPECT_EQ(counted.To, 3.0f);

  // a strake number past the panel's results, then no results at all
  state.Data.Occurrences[1][3].Strake = 7;
  // Strake 7 lies beyond a list that ends at 1. The missing result must count as a factor of zero
  // and not be read past the end.
  EXPECT_EQ(StressesAt(state, 1, 3).End, 0.0);
  state.Data.Strakes.clear();
  EXPECT_EQ(StressesAt(state, 1, 3).Start, 0.0);
  // panels and occurrences that are not there
  EXPECT_EQ(StressesAt(state, 2, 3).End, 0.0);
  EXPECT_EQ(StressesAt(state, 1, 9).End, 0.0);
}

// No section is chosen yet, so the window opens with its lists filled while the run and the result
// panel stay disabled.
TEST_F(FM_ShearResultTest, OpensOnWarpingOfTheFirstCaseWithNothingToRun)
{
  loadExample();
  FM_ShearResult window;
  EXPECT_FALSE(window.CanAdd());
  EXPECT_FALSE(window.CanRemove());
  EXPECT_EQ(window.CB_Shear->count(), 3);
  EXPECT_EQ(window.CB_Shear->currentIndex(), 2);
  EXPECT_EQ(window.CB_Case->currentText(), QStringLiteral("Wave 60 deg."));
  // Slot 0 of the section list is unused, so the box has one row fewer than the list has entries.
  EXPECT_EQ(window.CB_Section->count(), int(program().Model.DatabaseSections.size()) - 1);
  EXPECT_EQ(window.LB_Display[0]->text(), QStringLiteral("Warping stress induced by :"));
  EXPECT_EQ(window.RunStateText(), QStringLiteral("No Vandrel Hull section data"));
  EXPECT_FALSE(window.BT_Run->isEnabled());
  EXPECT_FALSE(window.PAN_Shear->isEnabled());
}

TEST_F(FM_ShearResultTest, RunsTheSectionAtAnAbscissaOfTheHoldsAndStepsThroughItsElements)
{
  loadExample();
  FM_ShearResult window;
  window.BulbFolder = std::string(VH_BULB_TABLE_DIR) + "/";
  // The row is looked up by the item number stored with it, since a row and an item number need
  // not agree.
  const int index = window.CB_Section->findData(1);
  ASSERT_GE(index, 0);
  window.ChooseSection(1);
  // This is a reference to the shared results, so it shows what the window does in the calls below
  // without being fetched again.
  ShearResultState& s = shearResults();
  ASSERT_GE(s.ShearSection.NPanels, 1);
  EXPECT_TRUE(window.LB_X[1]->text().startsWith(QStringLiteral("X = ")));

  // A section alone is not enough for a run: the abscissa must also lie in a hold. -500 is
  // refused, 108.5 is accepted.
  window.SetX(-500.0f);
  EXPECT_EQ(window.RunStateText(), QStringLiteral("X is not in holds"));
  EXPECT_FALSE(window.BT_Run->isEnabled());

  window.SetX(108.5f);
  EXPECT_EQ(window.RunStateText(), QStringLiteral("Click Run to start Shear Stress Computation"));
  ASSERT_TRUE(window.BT_Run->isEnabled());
  EXPECT_FALSE(window.PIC_Shear->isEnabled());

  ASSERT_TRUE(window.Run());
  EXPECT_TRUE(s.Data.Valid);
  EXPECT_EQ(program().Model.StressesComputed, SuiteTrue);
  EXPECT_EQ(s.CurrentPanel, 1);
  EXPECT_TRUE(window.PIC_Shear->isEnabled());
  EXPECT_TRUE(window.PAN_Shear->isEnabled());
  EXPECT_FALSE(window.OP_AllPanels->isChecked());
  EXPECT_EQ(window.CB_Panel->currentIndex(), 0);
  // A run starts on panel 1 at occurrence 2, the first that can end an element.
  EXPECT_EQ(s.Data.Current[1], 2);
  EXPECT_TRUE(window.LB_Current->text().startsWith(QStringLiteral("s = ")));

  // Somewhere along panel 1, in every case and component, a stress shows.
  for (int c = 0; c < 3; ++c) {
    window.SelectCase(c);
    for (int k = 0; k < 3; ++k) {
      window.SelectComponent(k);
      const QString quantity = window.LB_Display[2]->text();
      ASSERT_FALSE(quantity.isEmpty());
      // the example carries no containers: nothing drives case 3
      const bool driven = !quantity.startsWith(QStringLiteral("0 "));
      // The first case must be driven, otherwise the comparison below could be met with zeros
      // everywhere.
      if (c == 0) {
        EXPECT_TRUE(driven) << "the waves load the example";
      }
      bool seen = false;
      // The walk covers occurrences 2 to last, at most last - 1 stops, so this many steps go round
      // the whole panel wherever they start.
      const int last = int(s.Data.Occurrences[1].size()) - 1;
      for (int step = 0; step < last; ++step) {
        window.Move(+1);
        seen = seen || window.TXT_Gen[0]->text().toDouble() != 0.0 || window.TXT_Gen[1]->text().toDouble() != 0.0;
      }
      // The comparison works both ways: a driven component must show a stress somewhere, and one
      // without a driving quantity must show none anywhere.
      EXPECT_EQ(seen, driven) << quantity.toStdString() << " case " << c + 1 << " component " << 10 + k;
    }
  }

  window.SetAllPanels(true);
  // With all panels shown there is no single current element, so panel 0 stands for all of them
  // and the stress fields are emptied.
  EXPECT_EQ(s.CurrentPanel, 0);
  EXPECT_TRUE(window.TXT_Gen[0]->text().isEmpty());
  EXPECT_TRUE(window.TXT_Gen[1]->text().isEmpty());
  EXPECT_EQ(window.CB_Panel->currentIndex(), -1);

  // another X forgets the run
  window.SetX(108.0f);
  EXPECT_FALSE(s.Data.Valid);
  EXPECT_FALSE(window.PIC_Shear->isEnabled());
}

// The engineer enters another abscissa and runs there: the label gives the
// abscissa of the stresses shown, the run's; why Run is refused is written
// under it, not only in a tooltip.
TEST_F(FM_ShearResultTest, TheLabelShowsTheAbscissaOfTheRunAndTheRefusalIsWritten)
{
  loadExample();
  FM_ShearResult window;
  window.BulbFolder = std::string(VH_BULB_TABLE_DIR) + "/";
  // Qt reports a child widget as visible only while its window is shown, and the refusal's
  // visibility is checked below.
  window.show();
  window.ChooseSection(1);
  const float stored = shearResults().ShearSection.Main.SectX;
  // The stored abscissa must differ from the one entered later, otherwise the last label would not
  // show whether it follows the run.
  ASSERT_NE(stored, 100.0f);
  EXPECT_EQ(window.LB_X[1]->text(), QStringLiteral("X = ") + QString::number(double(stored), 'f', 3) + QStringLiteral(" m"));
  // Types as a user would: the old text is selected so that the new one replaces it, and Return
  // completes the entry.
  const auto enter = [&window](const QString& text) {
    window.FTX_X->setFocus();
    window.FTX_X->selectAll();
    QTest::keyClicks(window.FTX_X, text);
    QTest::keyClick(window.FTX_X, Qt::Key_Return);
  };

  enter(QStringLiteral("-500"));
  EXPECT_FALSE(window.BT_Run->isEnabled());
  EXPECT_TRUE(window.LB_RunState->isVisible());
  EXPECT_EQ(window.LB_RunState->text(), QStringLiteral("X is not in holds"));

  enter(QStringLiteral("100"));
  // A click on a disabled button does nothing in Qt, so the button is checked before it is
  // clicked.
  ASSERT_TRUE(window.BT_Run->isEnabled());
  EXPECT_EQ(window.LB_RunState->text(), QStringLiteral("Click Run to start Shear Stress Computation"));
  QTest::mouseClick(window.BT_Run, Qt::LeftButton);
  ASSERT_TRUE(shearResults().Data.Valid);
  EXPECT_EQ(window.LB_X[1]->text(), QStringLiteral("X = 100.000 m"));
}

// Sections are named by their item number in the database, as the hold
// editor names them, also when other kinds of item stand before them.
TEST_F(FM_ShearResultTest, TheSectionListNamesEachSectionByItsItemNumber)
{
  // The copied item is written into the database, so the test works on a scratch copy and leaves
  // the shared example as it is.
  ScratchDir scratch;
  const std::filesystem::path db = scratch / "ship.ke2";
  std::filesystem::copy_file(shearExample(), db);
  FIke2::CopyItem(db.string(), 1, ItemSection, "Frame 121", false); // item 5, after the torsion and bulkhead items
  ProgramState& state = program();
  state.DatabasePath = db.string();
  FiBSD2000::ReadBsdFromDatabase(state.DatabasePath, state.Bsd);
  ASSERT_EQ(FIke2::ReadDaririv(state.DatabasePath, 3, state.Model), 0.0f);
  SectionMap::Build(state.DatabasePath, state.Model.DatabaseSections);
  // Three sections plus the unused slot 0.
  ASSERT_EQ(state.Model.DatabaseSections.size(), 4u);
  FM_ShearResult window;
  ASSERT_EQ(window.CB_Section->count(), 3);
  for (int row = 0; row < window.CB_Section->count(); ++row) {
    const int item = window.CB_Section->itemData(row).toInt();
    EXPECT_TRUE(window.CB_Section->itemText(row).startsWith(QString::number(item) + QStringLiteral(" - "))) << window.CB_Section->itemText(row).toStdString();
  }
  // The third row holds item 5, so a label made from the row or from a running count would read 3
  // and fail here.
  EXPECT_EQ(window.CB_Section->itemText(2), QStringLiteral("5 - Frame 121"));
}

TEST_F(FM_ShearResultTest, AChangeOfTheModelForgetsTheStresses)
{
  loadExample();
  FM_ShearResult window;
  window.BulbFolder = std::string(VH_BULB_TABLE_DIR) + "/";
  window.ChooseSection(1);
  window.SetX(108.5f);
  ASSERT_TRUE(window.Run());
  // There must be stresses in the drawing first, or finding it empty after the change would say
  // nothing.
  ASSERT_FALSE(shearResults().Drawing.Shear.empty());
  TorControls::RecordChange("Edit hold");
  EXPECT_FALSE(shearResults().Data.Valid);
  EXPECT_EQ(program().Model.StressesComputed, SuiteFalse);
  EXPECT_TRUE(shearResults().Drawing.Shear.empty()) << "the drawing shows the section alone";
  window.RefreshControls();
  EXPECT_FALSE(window.PIC_Shear->isEnabled());
  // The section and the abscissa are still chosen, so the stresses can be computed again at once.
  EXPECT_TRUE(window.BT_Run->isEnabled());
}

// A closed box 10 m x 5 m, walls of 12 mm, under a torque of 1000 kN·m in
// the container case: the flow T / 2A is the same in every wall.
TEST_F(FM_ShearResultTest, AClosedBoxCarriesTheBredtStressOnEveryWall)
{
  SectionRecord box = shearBox();

  const BsdRecord bsd = exampleBulkCarrier();
  BulbTable bulbs;
  ::TorResults results;
  // The torsion results have a single station, placed at the abscissa of the run, so the torque
  // there is exactly the one given.
  results.NX = 1;
  results.Xout[1] = 50.0f;
  const float torque = 1000.0f;
  // The indices are quantity, station and load case: the first part of the internal torque, at
  // station 1, in case 3.
  results.Values[4][1][3] = torque;
  ShearResultState& s = shearResults();
  s.ShearSection = box;
  s.ShearComponent = 11;
  ASSERT_TRUE(ShearSectionRun(bsd, box, results, 50.0f, bulbs, s.Data, s.Drawing));
  // The case is chosen after the run, and the drawing is then filled for it. StressesAt takes its
  // coefficients from that drawing, so the order matters.
  s.Data.LoadCase = 3;
  FillShearDrawing(s.Data, s.Drawing);

  // The enclosed area is 10 x 5 = 50 m², so 1000 / (2 x 50 x 0.012) = 833.3 kN/m², or about 0.833
  // N/mm².
  const double bredt = torque / (2.0 * 50.0 * 0.012) * 0.001; // N/mm²
  int checked = 0;
  for (int p = 1; p <= 4; ++p) {
    const OccurrenceList& list = s.Data.Occurrences[std::size_t(p)];
    for (int c = 2; c < int(list.size()); ++c) {
      // The search returns the occurrence itself when no element comes before it. Such an
      // occurrence has zero stress by definition and would fail the comparison.
      if (CShear::PreviousShearElement(list, c) == c)
        continue;
      const ElementStresses e = StressesAt(s, p, c);
      // The sign depends on the direction in which a wall is run through, so the size alone is
      // compared, within one per cent.
      EXPECT_NEAR(std::fabs(e.Start), bredt, 0.01 * bredt) << "panel " << p << " occurrence " << c;
      EXPECT_NEAR(std::fabs(e.End), bredt, 0.01 * bredt) << "panel " << p << " occurrence " << c;
      ++checked;
    }
  }
  // Guards against a loop that skipped everything and so compared nothing.
  EXPECT_GT(checked, 0) << "each wall has at least one element";
}
