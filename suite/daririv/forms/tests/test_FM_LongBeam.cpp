// The longitudinal beam window: beams added and removed through the main
// window's interface, the selected beam's values as typed, and what it
// refuses.

#include "FM_LongBeam.h"
#include "TorEditorWindowTest.h"
#include "Vbrt.h"

#include <QLabel>

using namespace Daririv;

namespace {
// Fixture for the longitudinal beam window. Beams sit in a hold's LongBeams from index 1, so
// SuiteList::upperBound gives both their number and the index of the last one. The list rows count
// from 0: row 0 shows beam 1.
class FM_LongBeamTest : public TorEditorWindowTest
{
protected:
  // Through the interface the main window sees.
  static void add(TorObjectWindow& window)
  {
    // The change is recorded before the beam goes in, so that undo returns to the model without
    // it. The refreshes come last because the list and boxes are filled from the changed model.
    TorControls::RecordChange("Add Longitudinal Beam");
    window.AddItem();
    TorControls::RefreshAll();
    window.RefreshControls();
  }
  // The question is asked during the removal, so a test queues its answer in myBoxes.answers
  // before calling this.
  static void remove(TorObjectWindow& window)
  {
    TorControls::RecordChange("Delete Longitudinal Beam");
    window.RemoveItem();
    TorControls::RefreshAll();
    window.RefreshControls();
  }
  // The text of each row in order: the beam's number, then its area with four decimals, as in "1 -
  // 0.0320".
  static std::vector<QString> lines(const FM_LongBeam& window)
  {
    std::vector<QString> texts;
    for (int i = 0; i < window.LI_Beam->count(); ++i)
      texts.push_back(window.LI_Beam->item(i)->text());
    return texts;
  }
  // Both conditions count: a disabled box could still show the values of a beam that is gone.
  static bool allBoxesDisabledAndEmpty(const FM_LongBeam& window)
  {
    for (const ZqInput* box : window.FTX_m)
      if (box->isEnabled() || !box->text().isEmpty())
        return false;
    return true;
  }
};
} // namespace

TEST_F(FM_LongBeamTest, ListsTheHoldsBeamsAndShowsTheSelectedOne)
{
  model().CurrentHold = 2;
  FM_LongBeam& window = show<FM_LongBeam>();
  EXPECT_EQ(window.LB_Title->text(), QStringLiteral("Longitudinal Beam"));
  EXPECT_EQ(lines(window), (std::vector<QString>{QStringLiteral("1 - 0.0320"), QStringLiteral("2 - 0.0320")}));
  EXPECT_EQ(window.SelectedBeam(), 1);
  const LongBeam& first = hold(2).LongBeams[1];
  // The stored Y may have more digits than the box shows, so it is rounded to three decimals
  // before comparing: 5.2504 becomes 5250.4, then 5250, then 5.25.
  EXPECT_EQ(window.FTX_m[0]->text().toDouble(), Vbrt::roundHalfEven(first.Y * 1000.0) / 1000.0);
  EXPECT_EQ(window.FTX_m[1]->text(), QStringLiteral("21.600"));
  EXPECT_EQ(window.FTX_m[2]->text(), QStringLiteral("0.0320"));
  EXPECT_EQ(window.FTX_m[3]->text(), QString::number(first.Eff));

  clickRow(*window.LI_Beam, 1);
  EXPECT_EQ(window.SelectedBeam(), 2);
  EXPECT_EQ(window.FTX_m[0]->text().toDouble(), Vbrt::roundHalfEven(hold(2).LongBeams[2].Y * 1000.0) / 1000.0);
  // The selection is the window's, not the model's: nothing is recorded.
  EXPECT_TRUE(undoText().empty());

  // Another hold's beams.
  model().CurrentHold = 1;
  // The current hold was set directly in the model, so the window learns of it only here. Beam 2
  // was selected and hold 1 has a single beam, so the selection must return to 1.
  window.RefreshControls();
  EXPECT_EQ(lines(window), (std::vector<QString>{QStringLiteral("1 - 0.0320")}));
  EXPECT_EQ(window.SelectedBeam(), 1);
}

TEST_F(FM_LongBeamTest, AddGivesFullEfficiencyAtTheTopOfTheContinuousMemberThenOneMetreOut)
{
  // The vector is emptied completely, element 0 included; the first beam added must still land at
  // index 1.
  hold(1).LongBeams.clear();
  model().CurrentHold = 1;
  FM_LongBeam& window = show<FM_LongBeam>();
  const float top = program().Bsd.Sd[5];
  // With a top of 0 the check on Z below would also pass for a beam whose Z was never set.
  ASSERT_GT(top, 0.0f);
  EXPECT_TRUE(window.CanAdd());
  EXPECT_FALSE(window.CanRemove());

  add(window);
  ASSERT_EQ(SuiteList::upperBound(hold(1).LongBeams), 1);
  const LongBeam& first = hold(1).LongBeams[1];
  EXPECT_EQ(first.Eff, 100);
  EXPECT_FLOAT_EQ(first.Y, 0.0f);
  EXPECT_FLOAT_EQ(first.Area, 0.0f);
  EXPECT_FLOAT_EQ(first.Z, top);
  EXPECT_EQ(window.SelectedBeam(), 1);
  EXPECT_EQ(undoText(), "Add Longitudinal Beam");

  // Values unlike the defaults show what the next beam takes over: Y becomes 4.25 + 1 = 5.25 and
  // the area is copied, while Z and the efficiency are set as for the first. The reference first
  // is not used after the next add, which may reallocate the vector.
  hold(1).LongBeams[1].Y = 4.25f;
  hold(1).LongBeams[1].Area = 0.045f;
  add(window);
  ASSERT_EQ(SuiteList::upperBound(hold(1).LongBeams), 2);
  const LongBeam& second = hold(1).LongBeams[2];
  EXPECT_FLOAT_EQ(second.Y, 5.25f);
  EXPECT_FLOAT_EQ(second.Area, 0.045f);
  EXPECT_FLOAT_EQ(second.Z, top);
  EXPECT_EQ(second.Eff, 100);
  EXPECT_EQ(window.SelectedBeam(), 2);
  EXPECT_EQ(window.FTX_m[0]->text(), QStringLiteral("5.250"));

  // Three beams are the most a hold takes. AddItem is then called without asking CanAdd, and must
  // refuse by itself.
  add(window);
  EXPECT_EQ(SuiteList::upperBound(hold(1).LongBeams), 3);
  EXPECT_FALSE(window.CanAdd());
  window.AddItem();
  EXPECT_EQ(SuiteList::upperBound(hold(1).LongBeams), 3);
}

TEST_F(FM_LongBeamTest, WithoutAHoldNothingCanBeAddedAndTheBoxesAreEmpty)
{
  model().Holds.clear();
  model().CurrentHold = 0;
  recompute();
  FM_LongBeam& window = show<FM_LongBeam>();
  EXPECT_FALSE(window.CanAdd());
  EXPECT_FALSE(window.CanRemove());
  EXPECT_EQ(window.LI_Beam->count(), 0);
  EXPECT_TRUE(allBoxesDisabledAndEmpty(window));
  // Called although CanAdd is false: it must neither create a hold nor index into the empty list.
  window.AddItem();
  EXPECT_TRUE(model().Holds.empty());
}

TEST_F(FM_LongBeamTest, RemoveAsksThenTakesTheCurrentBeam)
{
  model().CurrentHold = 2;
  FM_LongBeam& window = show<FM_LongBeam>();
  clickRow(*window.LI_Beam, 1);
  // A copy, not a reference, since the removals below change the vector.
  const std::vector<LongBeam> before = hold(2).LongBeams;

  myBoxes.answers.push_back(WinPrompts::Answer::No);
  remove(window);
  ASSERT_EQ(myBoxes.messages.size(), 1u);
  EXPECT_EQ(myBoxes.messages[0].text, "Are you sure to erase Longitudinal Beam 2 ?");
  EXPECT_EQ(myBoxes.messages[0].buttons, WinPrompts::Buttons::YesNo);
  EXPECT_EQ(hold(2).LongBeams, before);

  // The last of two, current: beam 1 is current at the next refresh.
  myBoxes.answers.push_back(WinPrompts::Answer::Yes);
  remove(window);
  ASSERT_EQ(SuiteList::upperBound(hold(2).LongBeams), 1);
  // The beam left is compared whole, to show that the right one went and the other was not
  // altered.
  EXPECT_EQ(hold(2).LongBeams[1], before[1]);
  EXPECT_EQ(window.SelectedBeam(), 1);
  EXPECT_FALSE(window.FTX_m[0]->text().isEmpty());

  // The only beam: no current beam, every box disabled and empty.
  myBoxes.answers.push_back(WinPrompts::Answer::Yes);
  remove(window);
  EXPECT_EQ(SuiteList::upperBound(hold(2).LongBeams), 0);
  EXPECT_EQ(window.SelectedBeam(), 0);
  EXPECT_FALSE(window.CanRemove());
  EXPECT_TRUE(allBoxesDisabledAndEmpty(window));
}

TEST_F(FM_LongBeamTest, NoSelectionNoRemove)
{
  model().CurrentHold = 2;
  FM_LongBeam& window = show<FM_LongBeam>();
  EXPECT_TRUE(window.CanRemove());
  // Qt's clearSelection leaves the list's current item in place, so CanRemove has to depend on the
  // selection itself.
  window.LI_Beam->clearSelection();
  EXPECT_FALSE(window.CanRemove());
}

TEST_F(FM_LongBeamTest, TypedValuesAreStoredWithTheirChangeRecorded)
{
  model().CurrentHold = 1;
  FM_LongBeam& window = show<FM_LongBeam>();
  struct Case
  {
    int box;
    const char* typed;
    // The efficiency is not a float, so no pointer to a float member can name it; null sends the
    // check to Eff instead.
    float LongBeam::*field; // null for the efficiency
    float stored;
    bool taken;
  };
  // The efficiency is a whole percentage: a fraction is refused, never
  // rounded, and the percentage kept.
  const Case cases[] = {
      {0, "-3.5", &LongBeam::Y, -3.5f, true}, {1, "19.875", &LongBeam::Z, 19.875f, true}, {2, "0.045", &LongBeam::Area, 0.045f, true},
      {3, "80", nullptr, 80.0f, true},        {3, "50.5", nullptr, 80.0f, false},         {3, "51.5", nullptr, 80.0f, false},
  };
  // The cases run in order on the same beam: the two refused fractions expect 80 because the case
  // before them stored it.
  for (const Case& c : cases) {
    // Cleared for each case, so that a refused entry cannot pass on the text left by an earlier
    // one.
    Daririv::program().UndoText.clear();
    enter(*window.FTX_m[c.box], QString::fromLatin1(c.typed));
    const LongBeam& beam = hold(1).LongBeams[1];
    const float stored = c.field ? beam.*c.field : static_cast<float>(beam.Eff);
    EXPECT_FLOAT_EQ(stored, c.stored) << c.typed;
    EXPECT_EQ(undoText(), c.taken ? "Beam data changes" : "") << c.typed;
  }
  // The list shows the new area.
  EXPECT_EQ(window.LI_Beam->item(0)->text(), QStringLiteral("1 - 0.0450"));
  // The other values as they were stored, not as their boxes round them.
  hold(1).LongBeams[1].Y = 1.23456f;
  window.RefreshControls();
  // The Y box shows 1.23456 rounded to three decimals. Entering an area must not write that
  // rounded text back into Y.
  enter(*window.FTX_m[2], QStringLiteral("0.05"));
  EXPECT_FLOAT_EQ(hold(1).LongBeams[1].Y, 1.23456f);
}

TEST_F(FM_LongBeamTest, TextThatIsNoNumberIsRefusedNeverStoredAsZero)
{
  model().CurrentHold = 1;
  FM_LongBeam& window = show<FM_LongBeam>();
  const LongBeam before = hold(1).LongBeams[1];
  myBoxes.messages.clear();
  // Emptied and left: refused, nothing stored, the value shown again.
  for (int k = 0; k < 4; ++k) {
    const QString shown = window.FTX_m[k]->text();
    type(*window.FTX_m[k], QString());
    // An empty string types no characters, so this key is what empties the box; moving the focus
    // to the list then enters the empty text.
    QTest::keyClick(window.FTX_m[k], Qt::Key_Backspace);
    leave(*window.LI_Beam);
    EXPECT_EQ(window.FTX_m[k]->text(), shown) << k;
  }
  EXPECT_EQ(myBoxes.messages.size(), 4u);
  EXPECT_EQ(hold(1).LongBeams[1], before);
  EXPECT_TRUE(undoText().empty());
  // Letters are refused; an area and an efficiency take no sign.
  enter(*window.FTX_m[2], QStringLiteral("-x"));
  EXPECT_EQ(window.FTX_m[2]->text(), QStringLiteral("0.0320"));
  enter(*window.FTX_m[2], QStringLiteral("-1"));
  EXPECT_EQ(window.FTX_m[2]->text(), QStringLiteral("0.0320"));
  // Four warnings from the emptied boxes and two from the area entries, so index 5 is the one for
  // "-1".
  ASSERT_EQ(myBoxes.messages.size(), 6u);
  EXPECT_EQ(myBoxes.messages[5].text.rfind("Area: \"-1\" is out of bounds: the value must be at least 0.", 0), 0u)
      << myBoxes.messages[5].text;
  // Refused as a whole, not read as 9 up to the letter or as 99 without it.
  enter(*window.FTX_m[3], QStringLiteral("9a9"));
  EXPECT_EQ(hold(1).LongBeams[1], before);
  EXPECT_TRUE(undoText().empty());
  enter(*window.FTX_m[3], QStringLiteral("99"));
  EXPECT_EQ(hold(1).LongBeams[1].Eff, 99);
  // An efficiency beyond what the record holds is refused, not held at it.
  enter(*window.FTX_m[3], QStringLiteral("99999"));
  EXPECT_EQ(hold(1).LongBeams[1].Eff, 99);
  EXPECT_EQ(myBoxes.messages.back().text,
            "Bending efficiency: \"99999\" is out of bounds: the value must lie between 0 and 32767.\rThe box keeps 99.");
}
