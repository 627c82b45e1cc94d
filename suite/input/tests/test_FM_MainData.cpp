// The main section data dialog: what it shows of the section and the basic
// ship data, the defaults taken from the basic ship data, the moments and
// shear forces as magnitudes with their sign, the navigation and dredging
// rows, the parts that apply only under "/KVB" or with holds, the weld
// choice, Ok as one undo step and Cancel as nothing.
#include "DLL_GrKesp.h"
#include "FM_MainData.h"
#include "FM_Weld.h"
#include "MkespinFixture.h"
#include "ZqInput.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

using namespace KespInCore;

namespace {
// Each test writes the program state first and builds the dialog afterwards, so the constructor
// sees the prepared values. The edits go to the dialog's working copy, which a test can read
// through workingCopy(), and they show up in mainData() only after BT_Ok.
class MainDataDialog : public KespInTest
{
protected:
  // A fatal failure inside loadExample() would only return from that function. The macro passes it
  // on, so no test body runs on a half-loaded example.
  void SetUp() override { ASSERT_NO_FATAL_FAILURE(loadExample()); }

  // These accessors return references to the live state: assigning through them changes what the
  // next dialog shows. A test that needs a snapshot must store the result by value, as the
  // `before` variables do.
  static SectionRecord& section() { return Kespin::state().Section; }
  static SectionMainData& mainData() { return Kespin::state().Section.Main; }
  static BsdRecord& bsd() { return Kespin::state().Bsd; }

  // Selecting everything first makes the typed keys replace the old text instead of adding to it.
  // Key clicks alone do not make the box lose focus, so a ZqInput is committed by hand; for a
  // plain line edit the cast gives null and the text is all that counts.
  static void type(QLineEdit& box, const QString& text)
  {
    box.setFocus();
    box.selectAll();
    QTest::keyClicks(&box, text);
    if (auto* number = qobject_cast<ZqInput*>(&box))
      number->commit(); // the box left: the value is entered
  }
  // The state right after a load: no undo step, not modified.
  static void expectUntouched(const SectionRecord& before)
  {
    // The whole record is compared, so a change to the panels would fail here as well as one to
    // the main data.
    EXPECT_EQ(section(), before);
    EXPECT_FALSE(Kespin::state().UndoAvailable);
    EXPECT_FALSE(Kespin::state().SectionModified);
  }
  // Runs the real Undo, so it has to come last in a test: the edited values are gone afterwards.
  // The ASSERT leaves only this helper, not the calling test.
  static void expectUndoGivesBack(const SectionRecord& before)
  {
    ASSERT_TRUE(Kespin::state().UndoAvailable);
    EXPECT_EQ(Kespin::state().UndoText, "main section data changes");
    Mkespin::Undo();
    EXPECT_EQ(section().Main, before.Main);
  }
  // The weld dialog answered with the given class and grind option, left
  // by the button given.
  static void answerWeld(int weldClass, int grind, bool ok)
  {
    // The handler runs later, when a click on BT_Weld opens the weld dialog, so it captures its
    // arguments by value. It stays installed until the next answerWeld call replaces it. The cast
    // to a reference throws if some other dialog is opened.
    Kespin::services().ShowModal = [=](QDialog& dialog) {
      auto& weld = dynamic_cast<FM_Weld&>(dialog);
      weld.show();
      // OP_Weld is indexed by the class itself, while OP_Grind counts from 0: grind option 1
      // clicks OP_Grind[0].
      QTest::mouseClick(weld.OP_Weld[std::size_t(weldClass)], Qt::LeftButton);
      QTest::mouseClick(weld.OP_Grind[std::size_t(grind - 1)], Qt::LeftButton);
      QTest::mouseClick(ok ? weld.BT_OK : weld.BT_Cancel, Qt::LeftButton);
    };
  }
};
} // namespace

// Values that differ from each other are put into the record before the dialog is built, so a box
// wired to the wrong field shows a wrong value.
TEST_F(MainDataDialog, ShowsTheSectionsMainDataWithTheBasicShipDataLists)
{
  mainData().Name = "  Fr. 129  ";
  mainData().SymFlag = 1;
  mainData().StateType = 2;
  mainData().StateIndex = 4;
  // The lists start at element 1, so CB_Mat[i] shows Mat[i + 1]: material 2 in the first list, 1
  // in the second, and 7 in the third, which the ship does not have.
  mainData().Mat = {0, 2, 1, 7};
  FM_MainData dialog;
  EXPECT_EQ(dialog.windowTitle(), "Main Section Data");
  const QStringList tabs{"Main Data", "Strength", "Fatigue", "Ship State", "Hold Data", "Damaged"};
  // Fatal, because the loop below reads one tab text for each expected title.
  ASSERT_EQ(dialog.TAB_Prop->count(), tabs.size());
  for (int i = 0; i < tabs.size(); ++i)
    EXPECT_EQ(dialog.TAB_Prop->tabText(i), tabs[i]);
  EXPECT_EQ(dialog.FTX_Ident->text(), "Fr. 129") << "shown trimmed";
  // The box returns a double while the record holds floats, so the value is narrowed before it is
  // compared.
  EXPECT_FLOAT_EQ(float(dialog.FTX_m[0]->value()), mainData().SectX);
  EXPECT_FLOAT_EQ(float(dialog.FTX_m[1]->value()), mainData().SdX[3]) << "breadth";
  EXPECT_FLOAT_EQ(float(dialog.FTX_m[2]->value()), mainData().SdX[1]) << "depth moulded";
  EXPECT_EQ(dialog.CB_Sym->currentText(), "Full section");
  EXPECT_EQ(dialog.CB_Sym->count(), 3);
  EXPECT_EQ(dialog.CB_State->currentText(), "As Built");
  EXPECT_EQ(dialog.TX_State->text(), "4");
  EXPECT_EQ(dialog.LB_Sym->text(), "Input of :");
  EXPECT_EQ(dialog.OP_UseCalcMoments->text(), "SWBM as in Basic Ship Data + Rule distribution");
  EXPECT_EQ(dialog.LB_Shear[1]->text(), "kN");
  // Entry 0 of each material list is "no material", then materials 1 to n.
  ASSERT_EQ(dialog.CB_Mat[0]->count(), bsd().SdN[9] + 1);
  EXPECT_EQ(dialog.CB_Mat[0]->currentText().toStdString(), FiBSD2000::GetMaterialName(2, bsd()));
  EXPECT_EQ(dialog.CB_Mat[1]->currentIndex(), 1);
  EXPECT_EQ(dialog.CB_Mat[2]->currentIndex(), -1) << "a material the ship lacks selects nothing";
  EXPECT_EQ(dialog.LB_Zone[0]->text().toStdString(), "in " + FiBSD2000::GetMaterialZoneText(1));
  // The dialog is never shown here, so isVisible() would be false for every widget. isHidden()
  // tells whether the widget itself was hidden, which is why these tests ask for it.
  EXPECT_TRUE(dialog.LB_Solandix->isHidden());
}

// The three inputs act independently: KvbMode governs the Damaged tab and FRM_Swbm, HostedMode
// locks the two state controls and reveals LB_Solandix, and the ship type decides on the Hold tab.
// The third row has hosted mode on with ship type 3, so the Damaged tab must stay while the Hold
// tab goes.
TEST_F(MainDataDialog, TabsAndStateControlsFollowTheSwitchesAndTheShipType)
{
  struct Case
  {
    bool kvb, hosted;
    std::int16_t shipType;
    bool damaged, hold;
  };
  const Case cases[] = {{false, false, 7, false, true}, {true, false, 7, true, true}, {true, true, 3, true, false}};
  for (const Case& c : cases) {
    Kespin::state().KvbMode = c.kvb;
    Kespin::state().HostedMode = c.hosted;
    bsd().SdN[1] = c.shipType;
    // A new dialog for each case, built after the switches and the ship type are set.
    FM_MainData dialog;
    EXPECT_EQ(dialog.TAB_Prop->isTabVisible(FM_MainData::TabDamaged), c.damaged) << c.kvb;
    EXPECT_EQ(dialog.TAB_Prop->isTabVisible(FM_MainData::TabHold), c.hold) << c.shipType;
    EXPECT_EQ(dialog.CB_State->isEnabled(), !c.hosted);
    EXPECT_EQ(dialog.TX_State->isEnabled(), !c.hosted);
    EXPECT_EQ(dialog.LB_Solandix->isHidden(), !c.hosted);
    EXPECT_EQ(dialog.FRM_Swbm->isEnabled(), c.kvb);
  }
}

// A name counts as missing when it is empty or equals "untitled" after trimming and ignoring case;
// "Untitled section" is kept because the whole name has to match. A location counts as missing
// when it is negative or practically zero: 0.0005 is replaced, 0.001 is kept. The default location
// is half the scantling length, 217 / 2 = 108.5.
TEST_F(MainDataDialog, DefaultFromTheBasicShipDataFillsOnlyWhatIsMissing)
{
  struct Case
  {
    const char* name;
    float location;
    const char* expectedName;
    float expectedLocation;
  };
  // The example's scantling length is 217 m.
  const Case cases[] = {
      {"Untitled", 0.0f, "Midship section", 108.5f},   {"UNTITLED", -12.0f, "Midship section", 108.5f},
      {"  untitled ", 0.0005f, "Midship section", 108.5f}, {"", 0.0f, "Midship section", 108.5f},
      {"Fr. 129", 95.0f, "Fr. 129", 95.0f},             {"Untitled section", 0.001f, "Untitled section", 0.001f},
  };
  for (const Case& c : cases) {
    mainData().Name = c.name;
    mainData().SectX = c.location;
    // One zero, one usable and one negative dimension: the first and last must be filled and 21.5
    // must survive. Element 0 plays no part in the checks.
    mainData().SdX = {0.0f, 0.0f, 21.5f, -1.0f};
    mainData().Mat = {0, 0, 3, 0};
    FM_MainData dialog;
    QTest::mouseClick(dialog.Command1, Qt::LeftButton);
    // The click changes the working copy, so the results are read there and not from mainData().
    const SectionMainData& work = dialog.workingCopy().Main;
    EXPECT_EQ(work.Name, c.expectedName) << c.name;
    EXPECT_FLOAT_EQ(work.SectX, c.expectedLocation) << c.location;
    EXPECT_EQ(dialog.FTX_Ident->text().toStdString(), c.expectedName);
    // The two records number their dimensions differently: SdX[1] is filled from Sd[3], and SdX[3]
    // from Sd[2].
    EXPECT_FLOAT_EQ(work.SdX[1], bsd().Sd[3]) << "depth at strength deck";
    EXPECT_FLOAT_EQ(work.SdX[2], 21.5f) << "kept";
    EXPECT_FLOAT_EQ(work.SdX[3], bsd().Sd[2]) << "breadth moulded, for a negative one";
    EXPECT_EQ(work.Mat[1], bsd().MatIndexes[1]);
    EXPECT_EQ(work.Mat[2], 3);
    EXPECT_EQ(work.Mat[3], bsd().MatIndexes[3]);
  }
  EXPECT_FALSE(Kespin::state().UndoAvailable) << "the defaults reach the section only by Ok";
}

// Element 1 of ShearStrength is the intact force and element 2 the damaged one. Each is split into
// a magnitude box and a sign list, and Ok joins them again. For example, -350 shows as "350" with
// "-", the damaged +350 as "350" with "+", and both must come back unchanged.
TEST_F(MainDataDialog, ShearForcesShowAsMagnitudeAndSignAndAreStoredSignedAgain)
{
  // The damaged force is written back only in this mode, so the round trip of element 2 depends on
  // it.
  Kespin::state().KvbMode = true;
  struct Case
  {
    float shear;
    const char* magnitude;
    const char* sign;
  };
  const Case cases[] = {{-350.0f, "350", "-"}, {0.0f, "0", "+"}, {1250.5f, "1250.5", "+"}};
  for (const Case& c : cases) {
    mainData().ShearStrength = {0.0f, c.shear, -c.shear};
    FM_MainData dialog;
    EXPECT_EQ(dialog.FTX_Shear->text(), c.magnitude) << c.shear;
    EXPECT_EQ(dialog.CB_Sign->currentText(), c.sign) << c.shear;
    EXPECT_EQ(dialog.DAM_Shear->text(), c.magnitude) << c.shear;
    // Zero has no opposite sign, so the two lists need not differ in that case.
    if (c.shear != 0.0f) {
      EXPECT_NE(dialog.DAM_Sign->currentText(), c.sign) << "the damaged force has the other sign";
    }
    QTest::mouseClick(dialog.BT_Ok, Qt::LeftButton);
    EXPECT_EQ(mainData().ShearStrength[1], c.shear);
    EXPECT_EQ(mainData().ShearStrength[2], -c.shear);
  }
  // The sign chosen applies to the magnitude typed.
  FM_MainData dialog;
  type(*dialog.FTX_Shear, "420");
  // Index 1 of the sign list is "-", which turns the typed 420 into -420.
  dialog.CB_Sign->setCurrentIndex(1);
  QTest::mouseClick(dialog.BT_Ok, Qt::LeftButton);
  EXPECT_EQ(mainData().ShearStrength[1], -420.0f);
}

// Edits fields of different kinds (name, location, moment, symmetry, toe angle) and expects a
// single Undo to take all of them back. The type helper commits each number before Ok is clicked.
TEST_F(MainDataDialog, OkIsOneUndoStepThatUndoGivesBack)
{
  // A copy by value. A reference would follow the edits and make the comparisons below
  // meaningless.
  const SectionRecord before = section();
  FM_MainData dialog;
  type(*dialog.FTX_Ident, "Frame 130");
  type(*dialog.FTX_m[0], "110.25");
  // Boxes 6 and 7 hold the hogging and sagging still water moments, stored in BS[1] and BS[2]. The
  // second index selects the row, 1 being the one shown at first.
  type(*dialog.FTX_m[6], "1400000");
  dialog.CB_Sym->setCurrentIndex(2);
  type(*dialog.FTX_m[15], "35");
  QTest::mouseClick(dialog.BT_Ok, Qt::LeftButton);
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(mainData().Name, "Frame 130");
  EXPECT_FLOAT_EQ(mainData().SectX, 110.25f);
  // An exact comparison is sound here, as whole numbers of this size have an exact float value.
  EXPECT_EQ(mainData().BS[1][1], 1400000.0f);
  EXPECT_EQ(mainData().SymFlag, 2);
  EXPECT_EQ(mainData().ToeAngle[1], 35.0f);
  EXPECT_TRUE(Kespin::state().SectionModified);
  EXPECT_EQ(section().Panels, before.Panels) << "only the main data change";
  expectUndoGivesBack(before);
}

// Goes through each way of changing the working copy (typing, a list, an option, the weld dialog,
// the defaults button) before cancelling, since any of them could write straight to the section by
// mistake.
TEST_F(MainDataDialog, CancelAfterEditsWeldChoiceAndDefaultsChangesNothing)
{
  // Set before the snapshot is taken, so that the defaults button has a name to replace without
  // the snapshot differing from the section.
  mainData().Name = "Untitled";
  const SectionRecord before = section();
  FM_MainData dialog;
  type(*dialog.FTX_m[0], "55");
  type(*dialog.FTX_m[7], "999");
  dialog.CB_Sym->setCurrentIndex(1);
  QTest::mouseClick(dialog.OP_UseCalcWaveMoments, Qt::LeftButton);
  // The answer has to be in place before the click, because the weld dialog opens and closes
  // within it.
  answerWeld(4, 1, true);
  QTest::mouseClick(dialog.BT_Weld, Qt::LeftButton);
  QTest::mouseClick(dialog.Command1, Qt::LeftButton);
  // Without this check the test would also pass if none of the edits had arrived.
  ASSERT_NE(dialog.workingCopy().Main, before.Main) << "the dialog holds changes";
  QTest::mouseClick(dialog.BT_Cancel, Qt::LeftButton);
  EXPECT_EQ(dialog.result(), QDialog::Rejected);
  expectUntouched(before);
}

// Checks the three outcomes in order: Cancel with nothing chosen, OK, and Cancel after a choice.
// The last must fall back to the choice taken by OK and not to the empty one.
TEST_F(MainDataDialog, TheWeldChoiceIsTakenOnlyWhenTheWeldDialogIsLeftWithOk)
{
  // Both options start at 0, so the choice of class 4 and grind option 1 differs from the start in
  // both fields.
  mainData().OptFull = 0;
  mainData().OptGrind = 0;
  FM_MainData dialog;
  EXPECT_EQ(dialog.FTX_Lambda->text(), "0.00") << "no class, no coefficient";
  // Cancel leaves the working copy and the labels.
  answerWeld(4, 1, false);
  QTest::mouseClick(dialog.BT_Weld, Qt::LeftButton);
  EXPECT_EQ(dialog.workingCopy().Main.OptFull, 0);
  EXPECT_EQ(dialog.workingCopy().Main.OptGrind, 0);
  // OK hands the choice back; the labels and lambda follow it.
  answerWeld(4, 1, true);
  QTest::mouseClick(dialog.BT_Weld, Qt::LeftButton);
  EXPECT_EQ(dialog.workingCopy().Main.OptFull, 4);
  EXPECT_EQ(dialog.workingCopy().Main.OptGrind, 1);
  EXPECT_EQ(dialog.LB_Weld[1]->text(), "Butt joints");
  EXPECT_EQ(dialog.LB_Weld[2]->text(), "Stresses perpendicular to weld axis");
  EXPECT_EQ(dialog.LB_Weld[3]->text(), "partial penetration");
  EXPECT_EQ(dialog.LB_Weld[4]->text(), "Grind welds");
  EXPECT_EQ(dialog.FTX_Lambda->text(), "3.95");
  // A later Cancel keeps the choice made.
  answerWeld(8, 2, false);
  QTest::mouseClick(dialog.BT_Weld, Qt::LeftButton);
  EXPECT_EQ(dialog.workingCopy().Main.OptFull, 4);
  EXPECT_EQ(dialog.FTX_Lambda->text(), "3.95");
  QTest::mouseClick(dialog.BT_Ok, Qt::LeftButton);
  EXPECT_EQ(mainData().OptFull, 4);
  EXPECT_EQ(mainData().OptGrind, 1);
}

// BS is indexed by kind of moment and then by row: kinds 1, 2 and 3 are hogging, sagging and
// minimum hogging, rows 1 and 2 are navigation and dredging. One set of boxes serves both rows, so
// a switch must keep what was typed for the row it leaves before it shows the other.
TEST_F(MainDataDialog, NavigationAndDredgingRowsAreBothKept)
{
  bsd().SdN[1] = 12; // a dredger
  // A behaviour code of 1 would blank the minimum hogging box, and the expected "20" below would
  // not appear.
  bsd().ShipBehaviours[1] = 0;
  mainData().UseCalcMoments = SuiteFalse;
  mainData().BS[1] = {0.0f, 100.0f, 200.0f, 0.0f};
  mainData().BS[2] = {0.0f, 110.0f, 210.0f, 0.0f};
  mainData().BS[3] = {0.0f, 10.0f, 20.0f, 0.0f};
  FM_MainData dialog;
  ASSERT_FALSE(dialog.OP_NavDred[1]->isHidden()) << "shown for a dredger";
  EXPECT_EQ(dialog.FTX_m[6]->text(), "100");
  // Typed into the navigation row. It must still be there after the trip to the dredging row and
  // back, although box 6 shows 200 in between.
  type(*dialog.FTX_m[6], "150");
  QTest::mouseClick(dialog.OP_NavDred[1], Qt::LeftButton);
  EXPECT_EQ(dialog.navDredRow(), 2);
  EXPECT_EQ(dialog.FTX_m[6]->text(), "200");
  EXPECT_EQ(dialog.FTX_m[8]->text(), "20");
  type(*dialog.FTX_m[7], "260");
  QTest::mouseClick(dialog.OP_NavDred[0], Qt::LeftButton);
  EXPECT_EQ(dialog.FTX_m[6]->text(), "150");
  QTest::mouseClick(dialog.BT_Ok, Qt::LeftButton);
  // Only the two typed values differ from the start: hogging in row 1 became 150 and sagging in
  // row 2 became 260. The others prove that no value slipped into the neighbouring row.
  EXPECT_EQ(mainData().BS[1][1], 150.0f);
  EXPECT_EQ(mainData().BS[2][1], 110.0f);
  EXPECT_EQ(mainData().BS[1][2], 200.0f);
  EXPECT_EQ(mainData().BS[2][2], 260.0f);
  EXPECT_EQ(mainData().BS[3][2], 20.0f);
}

// Hidden boxes still hold text. If a switch to row 2 left them with row 1's figures and Ok read
// them, BS[1][2] would end up as 100 instead of 200.
TEST_F(MainDataDialog, CalculatedMomentsHideTheBoxesButKeepEachRowsValues)
{
  bsd().SdN[1] = 12;
  mainData().UseCalcMoments = SuiteFalse;
  mainData().BS[1] = {0.0f, 100.0f, 200.0f, 0.0f};
  mainData().BS[2] = {0.0f, 110.0f, 210.0f, 0.0f};
  FM_MainData dialog;
  // The option starts unchecked because the flag was set to SuiteFalse, so one click turns it on.
  QTest::mouseClick(dialog.OP_UseCalcMoments, Qt::LeftButton);
  EXPECT_EQ(dialog.workingCopy().Main.UseCalcMoments, SuiteTrue);
  EXPECT_TRUE(dialog.FTX_m[6]->isHidden());
  EXPECT_TRUE(dialog.FTX_m[7]->isHidden());
  // Switching rows while the boxes are hidden must not carry one row's
  // moments into the other.
  QTest::mouseClick(dialog.OP_NavDred[1], Qt::LeftButton);
  QTest::mouseClick(dialog.BT_Ok, Qt::LeftButton);
  EXPECT_EQ(mainData().UseCalcMoments, SuiteTrue);
  EXPECT_EQ(mainData().BS[1][1], 100.0f);
  EXPECT_EQ(mainData().BS[1][2], 200.0f);
  EXPECT_EQ(mainData().BS[2][2], 210.0f);
}

// The sign of a moment is not kept by the dialog. A stored -1180000 is shown as 1180000, and Ok
// writes the positive figure back even though nobody typed in the box.
TEST_F(MainDataDialog, MomentsShowAsMagnitudesAndTheRuleWaveFlagHidesTheWaveFrame)
{
  mainData().UseCalcMoments = SuiteFalse;
  mainData().UseCalcWaveMoments = SuiteFalse;
  mainData().BS[2][1] = -1180000.0f;
  FM_MainData dialog;
  EXPECT_EQ(dialog.FTX_m[7]->text(), "1180000");
  EXPECT_FALSE(dialog.PAN_Wave->isHidden());
  QTest::mouseClick(dialog.OP_UseCalcWaveMoments, Qt::LeftButton);
  EXPECT_TRUE(dialog.PAN_Wave->isHidden());
  EXPECT_EQ(dialog.workingCopy().Main.UseCalcWaveMoments, SuiteTrue);
  // The record keeps what the user typed: a magnitude.
  QTest::mouseClick(dialog.BT_Ok, Qt::LeftButton);
  EXPECT_EQ(mainData().BS[2][1], 1180000.0f);
}

// With code 1 the box is blank and disabled, yet Ok must not store that blank as 0. The value is
// set only once, before the loop, so a loss in the first pass would also show in the second, where
// the box must read 5000.
TEST_F(MainDataDialog, ABehaviourOfOneClearsAndDisablesTheMinimumHoggingAndKeepsItsValue)
{
  mainData().BS[3][1] = 5000.0f;
  for (const std::int16_t code : {std::int16_t(1), std::int16_t(2)}) {
    bsd().ShipBehaviours[1] = code;
    FM_MainData dialog;
    EXPECT_EQ(dialog.FTX_m[8]->isEnabled(), code != 1);
    EXPECT_EQ(dialog.LB_MinHogging->isEnabled(), code != 1);
    EXPECT_EQ(dialog.FTX_m[8]->text(), code == 1 ? "" : "5000");
    EXPECT_EQ(dialog.LB_Behavior->text().toStdString(), FiBSD2000::GetBehaviourText(1, bsd()));
    QTest::mouseClick(dialog.BT_Ok, Qt::LeftButton);
    EXPECT_EQ(mainData().BS[3][1], 5000.0f) << code;
  }
}

// Sets values that belong to the "/KVB" parts and then presses Ok without touching anything.
// Column 3 of BS holds the damaged moments, and ShearStrength[2] the damaged shear force.
TEST_F(MainDataDialog, WithoutKvbTheDamagedAndFatigueValuesAreLeftAlone)
{
  mainData().BS[1][3] = 777.0f;
  mainData().BS[2][3] = 888.0f;
  mainData().ShearStrength[2] = -99.0f;
  mainData().FatSwbmUseRule = SuiteFalse;
  mainData().FatSwbmVal = {0.0f, 1.0f, 2.0f, 3.0f, 4.0f};
  // The last row has kind 0, which neither of its two buttons stands for. Reading the buttons back
  // would turn it into 1 or 2, so it reveals whether Ok touches these rows.
  mainData().FatSwbmOpt = {0, 1, 2, 1, 0};
  const SectionMainData before = mainData();
  FM_MainData dialog;
  EXPECT_FALSE(dialog.FRM_Swbm->isEnabled());
  EXPECT_FALSE(dialog.FAT_Swbm_UseRule->isEnabled());
  for (ZqInput* box : dialog.FAT_Swbm_Val)
    EXPECT_FALSE(box->isEnabled());
  QTest::mouseClick(dialog.BT_Ok, Qt::LeftButton);
  EXPECT_EQ(mainData().BS[1][3], 777.0f);
  EXPECT_EQ(mainData().BS[2][3], 888.0f);
  EXPECT_EQ(mainData().ShearStrength[2], -99.0f);
  EXPECT_EQ(mainData().FatSwbmVal, before.FatSwbmVal);
  EXPECT_EQ(mainData().FatSwbmOpt, before.FatSwbmOpt) << "a kind of 0 is not read as sagging";
}

// Rows are numbered from 1 in the record and from 0 in the boxes, with two buttons to a row: kind
// k of row r is FAT_Swbm_Opt[2 * (r - 1) + k - 1]. Row 1 with kind 1 is button 0, and row 2 with
// kind 2 is button 3.
TEST_F(MainDataDialog, UnderKvbTheFatigueRowsFollowTheRuleFlagAndTheBulkNotation)
{
  Kespin::state().KvbMode = true;
  mainData().FatSwbmUseRule = SuiteFalse;
  mainData().FatSwbmVal = {0.0f, 1.0f, 2.0f, 3.0f, 4.0f};
  mainData().FatSwbmOpt = {0, 1, 2, 1, 2};
  struct Case
  {
    std::int16_t notation;
    bool row4;
  };
  for (const Case c : {Case{0, true}, Case{1, false}, Case{2, false}}) {
    bsd().SdN[10] = c.notation;
    FM_MainData dialog;
    EXPECT_TRUE(dialog.FAT_Swbm_Val[0]->isEnabled());
    // The last row is open only when the notation is 0; with 1 or 2 its value box and its buttons
    // are disabled.
    EXPECT_EQ(dialog.FAT_Swbm_Val[3]->isEnabled(), c.row4) << c.notation;
    EXPECT_EQ(dialog.FAT_Swbm_Opt[7]->isEnabled(), c.row4) << c.notation;
    EXPECT_TRUE(dialog.FAT_Swbm_Opt[0]->isChecked());
    EXPECT_TRUE(dialog.FAT_Swbm_Opt[3]->isChecked());
    // The rule flag disables every row and keeps what the boxes hold.
    QTest::mouseClick(dialog.FAT_Swbm_UseRule, Qt::LeftButton);
    for (ZqInput* box : dialog.FAT_Swbm_Val)
      EXPECT_FALSE(box->isEnabled());
    EXPECT_EQ(dialog.workingCopy().Main.FatSwbmUseRule, SuiteTrue);
  }
  bsd().SdN[10] = 0;
  FM_MainData dialog;
  // Unlike the bending moments, a fatigue value keeps its sign: -250 is stored as typed.
  type(*dialog.FAT_Swbm_Val[1], "-250");
  // Button 2 is the first of row 2, so that row's kind changes from 2 to 1.
  QTest::mouseClick(dialog.FAT_Swbm_Opt[2], Qt::LeftButton);
  type(*dialog.DAM_m_H, "3300");
  type(*dialog.DAM_m_S, "3400");
  QTest::mouseClick(dialog.BT_Ok, Qt::LeftButton);
  EXPECT_EQ(mainData().FatSwbmVal[2], -250.0f);
  EXPECT_EQ(mainData().FatSwbmOpt[2], 1);
  EXPECT_EQ(mainData().BS[1][3], 3300.0f);
  EXPECT_EQ(mainData().BS[2][3], 3400.0f);
  EXPECT_EQ(mainData().BS[3][3], 0.0f);
}

// The same input is given for a type with holds and one without. The key events go directly to the
// box, so the typing works even where the tab is hidden, and it is Ok that has to ignore it.
TEST_F(MainDataDialog, HoldValuesAreReadOnlyForAShipTypeWithHolds)
{
  mainData().StoolVol = 12.0f;
  mainData().HopperBreadth = 3.0f;
  for (const std::int16_t shipType : {std::int16_t(7), std::int16_t(3)}) {
    bsd().SdN[1] = shipType;
    FM_MainData dialog;
    type(*dialog.FTX_Hold[0], "40");
    QTest::mouseClick(dialog.BT_Ok, Qt::LeftButton);
    EXPECT_EQ(mainData().StoolVol, shipType == 7 ? 40.0f : 12.0f) << shipType;
    EXPECT_EQ(mainData().HopperBreadth, 3.0f);
    // Puts the start value back, since the pass for type 7 stored 40 and the next one expects 12.
    mainData().StoolVol = 12.0f;
  }
}

// The list ends at "Survey", so a larger type selects that entry, and Ok stores the entry's own
// number: 7 becomes 3 without any edit.
TEST_F(MainDataDialog, AStateTypeAboveThreeShowsSurveyAndIsSavedAsThree)
{
  mainData().StateType = 7;
  FM_MainData dialog;
  EXPECT_EQ(dialog.CB_State->currentText(), "Survey");
  QTest::mouseClick(dialog.BT_Ok, Qt::LeftButton);
  EXPECT_EQ(mainData().StateType, 3);
}

// The state index is rounded to a whole number; one beyond 16 bits is
// refused by its box, which keeps the stored index.
TEST_F(MainDataDialog, TheStateIndexTakesOnlyAWholeNumberOfSixteenBits)
{
  WinPrompts::ScriptedPrompts prompts;
  const std::int16_t before = mainData().StateIndex;
  // A fraction and a number beyond 16 bits are refused, never rounded or
  // held at a bound: Ok stores nothing.
  for (const char* typed : {"4.6", "70000"}) {
    FM_MainData dialog;
    // Counted before typing, so the message is found whether it comes when the value is committed
    // or when Ok is clicked.
    const std::size_t said = prompts.messages.size();
    type(*dialog.TX_State, typed);
    QTest::mouseClick(dialog.BT_Ok, Qt::LeftButton);
    EXPECT_EQ(mainData().StateIndex, before) << typed;
    // Fatal, because the next line reads the message at index `said`, which exists only if one was
    // added.
    ASSERT_GT(prompts.messages.size(), said) << typed;
    // rfind with position 0 matches only at the start of the text, so the message must begin with
    // the field's name and the refused input in quotes.
    EXPECT_EQ(prompts.messages[said].text.rfind("State index: \"" + std::string(typed) + "\"", 0), 0u) << prompts.messages[said].text;
  }
  FM_MainData dialog;
  // A negative whole number within the range is accepted.
  type(*dialog.TX_State, "-2");
  QTest::mouseClick(dialog.BT_Ok, Qt::LeftButton);
  EXPECT_EQ(mainData().StateIndex, -2);
}

// Three kinds of refused name: one starting with an asterisk, one that starts with a run of
// dashes, and one with a character outside ASCII.
TEST_F(MainDataDialog, ANameTheDatabaseCannotHoldIsRefusedAtOk)
{
  const SectionRecord before = section();
  for (const char* name : {"*comment", "------ SECTION", "Frame \xE2\x9C\x93"}) {
    FM_MainData dialog;
    // The dialog has to be shown for the isVisible() check further down to mean anything.
    dialog.show();
    // Pasted: the test's keyboard types only plain ASCII.
    dialog.FTX_Ident->selectAll();
    // insert() replaces the selected text, so the box holds just the new name.
    dialog.FTX_Ident->insert(QString::fromUtf8(name));
    QTest::mouseClick(dialog.BT_Ok, Qt::LeftButton);
    ASSERT_EQ(prompts.messages.size(), 1u) << name;
    EXPECT_NE(prompts.messages.back().text.find("section name"), std::string::npos) << prompts.messages.back().text;
    // Emptied so that the next name again has to produce exactly one message.
    prompts.messages.clear();
    EXPECT_TRUE(dialog.isVisible()) << "the dialog stays open for another name";
    // 0 is also the value of QDialog::Rejected, so it proves only that the dialog was not
    // accepted. That it is still open is shown by its visibility.
    EXPECT_EQ(dialog.result(), 0);
    expectUntouched(before);
  }
}

// A segment's code is kept at the node where it ends, and both ends of a segment with the wanted
// code count. The result is the largest z among them, or 0 when no segment has the code.
TEST_F(MainDataDialog, ComputeShowsTheHighestNodeEndingASegmentOfTheCode)
{
  SectionRecord& s = section();
  s = smallSection();
  // Panel 1 runs along Z = 0, panel 2 up to (8, 4).
  s.Panels[2].Nodes[2].PCod = 1;
  s.Panels[1].Nodes[3].PCod = 1;
  EXPECT_DOUBLE_EQ(FM_MainData::HighestNodeOfCode(s, 1), 4.0);
  EXPECT_DOUBLE_EQ(FM_MainData::HighestNodeOfCode(s, 2), 0.0) << "none: the start value";
  // A first node counts through its second node's code.
  s.Panels[2].Nodes[2].PCod = 0;
  // Raises the start of the segment above its end: z runs from 1.5 down to 1.0, so the answer 1.5
  // can only come from the first node, which is reached through the code of the second.
  s.Panels[2].Nodes[1].z = 1.5f;
  s.Panels[2].Nodes[2].PCod = 1;
  s.Panels[2].Nodes[2].z = 1.0f;
  EXPECT_DOUBLE_EQ(FM_MainData::HighestNodeOfCode(s, 1), 1.5);
  FM_MainData dialog;
  QTest::mouseClick(dialog.BT_compute, Qt::LeftButton);
  EXPECT_EQ(dialog.FTX_Data[2]->value(), 1.5);
}

// In a QDialog, Enter normally presses the default button, which would close the dialog in the
// middle of the input. The hold boxes must use the key to move to the next box instead.
TEST_F(MainDataDialog, EnterInAHoldBoxMovesOnAndLeavesTheDialogOpen)
{
  FM_MainData dialog;
  dialog.show();
  // A widget reports focus only in the active window and on a visible page, so the window is
  // activated and the Hold tab selected before the focus is set.
  QApplication::setActiveWindow(&dialog);
  dialog.TAB_Prop->setCurrentIndex(FM_MainData::TabHold);
  dialog.FTX_Hold[0]->setFocus();
  ASSERT_TRUE(dialog.FTX_Hold[0]->hasFocus());
  QTest::keyClick(dialog.FTX_Hold[0], Qt::Key_Return);
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_EQ(dialog.result(), 0);
  EXPECT_TRUE(dialog.FTX_Hold[1]->hasFocus());
}
