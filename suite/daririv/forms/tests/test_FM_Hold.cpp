// The hold window: adding and removing holds through the main window's
// interface, the section chosen for a hold, its limits and the model's name
// as typed, and what it refuses.

#include "FM_Hold.h"
#include "SectionMap.h"
#include "TorEdit.h"
#include "TorEditorWindowTest.h"

#include <QComboBox>
#include <QLabel>

using namespace Daririv;

namespace {
class FM_HoldTest : public TorEditorWindowTest
{
protected:
  // A model of one hold, on item 2, from 10 m to 30 m.
  static void oneHoldFrom10To30()
  {
    model().Holds.resize(2);
    hold(1).Xst = 10.0f;
    hold(1).Xend = 30.0f;
    model().CurrentHold = 1;
    recompute();
  }
  // The main window's Add through the interface it sees: the undo copy, the
  // hold, the refresh.
  static void add(TorObjectWindow& window)
  {
    TorControls::RecordChange("Add Hold");
    window.AddItem();
    TorControls::RefreshAll();
    window.RefreshControls();
  }
  static void remove(TorObjectWindow& window)
  {
    TorControls::RecordChange("Delete Hold");
    window.RemoveItem();
    TorControls::RefreshAll();
    window.RefreshControls();
  }
  // The list line of the section of that item number.
  static int sectionLine(const FM_Hold& window, int item)
  {
    for (int i = 0; i < window.CB_Section->count(); ++i)
      if (window.CB_Section->itemText(i).startsWith(QString::number(item) + QStringLiteral(" - ")))
        return i;
    return -1;
  }
  static void choose(FM_Hold& window, int line)
  {
    window.CB_Section->setCurrentIndex(line);
    emit window.CB_Section->activated(line);
  }
};
} // namespace

TEST_F(FM_HoldTest, ShowsTheCurrentHoldOfTheExample)
{
  model().CurrentHold = 2;
  FM_Hold& window = show<FM_Hold>();
  EXPECT_EQ(window.LB_Title->text(), QStringLiteral("Hold"));
  EXPECT_TRUE(window.PerHold());
  EXPECT_EQ(window.FTX_Name->text().toStdString(), model().Name);
  // The database's two sections, by item number and name.
  ASSERT_EQ(window.CB_Section->count(), 2);
  EXPECT_EQ(window.CB_Section->currentIndex(), sectionLine(window, 1));
  EXPECT_EQ(window.FTX_m[0]->text(), QStringLiteral("94.640"));
  EXPECT_EQ(window.FTX_m[1]->text(), QStringLiteral("122.360"));
  // A later hold starts where the one before it ends.
  EXPECT_FALSE(window.FTX_m[0]->isEnabled());
  EXPECT_TRUE(window.FTX_m[1]->isEnabled());

  model().CurrentHold = 1;
  window.RefreshControls();
  EXPECT_EQ(window.CB_Section->currentIndex(), sectionLine(window, 2));
  EXPECT_TRUE(window.FTX_m[0]->isEnabled());
  EXPECT_EQ(window.FTX_m[0]->text(), QStringLiteral("66.920"));
}

TEST_F(FM_HoldTest, AddAfterAHoldFrom10To30StartsAt30OnTheSameSection)
{
  oneHoldFrom10To30();
  FM_Hold& window = show<FM_Hold>();
  const std::string section = hold(1).SectionID;
  ASSERT_TRUE(window.CanAdd());
  add(window);

  ASSERT_EQ(SuiteList::upperBound(model().Holds), 2);
  EXPECT_EQ(model().CurrentHold, 2);
  EXPECT_FLOAT_EQ(hold(2).Xst, 30.0f);
  EXPECT_FLOAT_EQ(hold(2).Xend, 0.0f);
  EXPECT_EQ(hold(2).SectionID, section);
  EXPECT_TRUE(hold(2).TransBeams.empty());
  EXPECT_TRUE(hold(2).LongBeams.empty());
  // The new hold shares the first hold's section once the model is updated.
  EXPECT_EQ(hold(2).SectionLoaded, SuiteTrue);
  EXPECT_EQ(hold(2).Section.NPanels, hold(1).Section.NPanels);
  EXPECT_EQ(window.FTX_m[0]->text(), QStringLiteral("30.000"));
  EXPECT_EQ(window.FTX_m[1]->text(), QStringLiteral("0.000"));
  EXPECT_EQ(undoText(), "Add Hold");
}

TEST_F(FM_HoldTest, AddStopsAt19HoldsTheMostTheAnalysisTakes)
{
  FM_Hold& window = show<FM_Hold>();
  model().Holds.resize(19);
  for (std::size_t i = 3; i <= 18; ++i)
    hold(i) = hold(2);
  recompute();
  ASSERT_EQ(SuiteList::upperBound(model().Holds), 18);
  EXPECT_TRUE(window.CanAdd());
  add(window);
  EXPECT_EQ(SuiteList::upperBound(model().Holds), 19);
  EXPECT_EQ(model().CurrentHold, 19);
  EXPECT_FALSE(window.CanAdd());
  // Called anyway, Add changes nothing.
  window.AddItem();
  EXPECT_EQ(SuiteList::upperBound(model().Holds), 19);
}

TEST_F(FM_HoldTest, RemoveAsksAndRemovesTheCurrentHoldOnYesOnly)
{
  FM_Hold& window = show<FM_Hold>();
  model().Holds.resize(4);
  hold(3) = hold(2);
  hold(3).Xend = 150.0f;
  model().CurrentHold = 3;
  recompute();
  const DaririvModel before = model();

  myBoxes.answers.push_back(WinPrompts::Answer::No);
  remove(window);
  ASSERT_EQ(myBoxes.messages.size(), 1u);
  EXPECT_EQ(myBoxes.messages[0].text, "Are you sure to erase Hold 3 ?");
  EXPECT_EQ(myBoxes.messages[0].buttons, WinPrompts::Buttons::YesNo);
  EXPECT_EQ(myBoxes.messages[0].icon, WinPrompts::Icon::Question);
  EXPECT_EQ(SuiteList::upperBound(model().Holds), 3);
  EXPECT_TRUE(model().Holds == before.Holds);

  // The last of three holds, current: no current hold, shown as hold 1.
  myBoxes.answers.push_back(WinPrompts::Answer::Yes);
  TorControls::RecordChange("Delete Hold");
  window.RemoveItem();
  EXPECT_EQ(SuiteList::upperBound(model().Holds), 2);
  EXPECT_EQ(model().CurrentHold, 0);
  window.RefreshControls();
  EXPECT_EQ(model().CurrentHold, 1);
  EXPECT_EQ(window.FTX_m[0]->text(), QStringLiteral("66.920"));

  // A hold in the middle: the later one moves up.
  model().CurrentHold = 1;
  myBoxes.answers.push_back(WinPrompts::Answer::Yes);
  remove(window);
  ASSERT_EQ(SuiteList::upperBound(model().Holds), 1);
  EXPECT_FLOAT_EQ(hold(1).Xend, 122.36f);
  EXPECT_EQ(model().CurrentHold, 1);
}

TEST_F(FM_HoldTest, WithoutHoldsOnlyTheNameCanBeEdited)
{
  model().Holds.clear();
  model().CurrentHold = 0;
  recompute();
  FM_Hold& window = show<FM_Hold>();
  EXPECT_FALSE(window.CanRemove());
  EXPECT_TRUE(window.CanAdd());
  EXPECT_FALSE(window.CB_Section->isEnabled());
  EXPECT_FALSE(window.FTX_m[0]->isEnabled());
  EXPECT_FALSE(window.FTX_m[1]->isEnabled());
  EXPECT_TRUE(window.FTX_Name->isEnabled());
  // The first hold of a model has no section yet.
  add(window);
  EXPECT_EQ(model().CurrentHold, 1);
  EXPECT_TRUE(hold(1).SectionID.empty());
  EXPECT_EQ(window.CB_Section->currentIndex(), -1);
  EXPECT_TRUE(window.CB_Section->isEnabled());
}

TEST_F(FM_HoldTest, AnotherSectionIsReadAtTheNextRefreshTheSameIsKept)
{
  FM_Hold& window = show<FM_Hold>();
  ASSERT_EQ(hold(1).SectionNo, 2);
  ASSERT_EQ(hold(1).Section.Main.SymFlag, 0);

  // The same section again: nothing to read.
  choose(window, sectionLine(window, 2));
  EXPECT_EQ(undoText(), "Hold data changes");
  EXPECT_EQ(hold(1).SectionLoaded, SuiteTrue);
  EXPECT_EQ(hold(1).SectionNo, 2);

  // Item 1, the full section: the hold takes its ID and name and its
  // section is read.
  const DatabaseSection& full =
      model().DatabaseSections[static_cast<std::size_t>(SectionMap::FindSection(model().DatabaseSections, hold(2).SectionID))];
  choose(window, sectionLine(window, 1));
  EXPECT_EQ(hold(1).SectionID, full.ID);
  EXPECT_EQ(hold(1).SectionName, full.Name);
  EXPECT_EQ(hold(1).SectionNo, 1);
  EXPECT_EQ(hold(1).SectionLoaded, SuiteTrue);
  EXPECT_EQ(hold(1).Section.Main.SymFlag, 1);
  EXPECT_EQ(hold(1).Section.NPanels, hold(2).Section.NPanels);
  // Undo puts the half section back.
  ASSERT_TRUE(TorEdit::Undo(program()));
  recompute();
  EXPECT_EQ(hold(1).SectionNo, 2);
  EXPECT_EQ(hold(1).Section.Main.SymFlag, 0);
}

TEST_F(FM_HoldTest, TypedLimitsAreStoredAndTheNextHoldFollows)
{
  FM_Hold& window = show<FM_Hold>();
  model().CurrentHold = 1;
  window.RefreshControls();
  enter(*window.FTX_m[1], QStringLiteral("90.5"));
  EXPECT_FLOAT_EQ(hold(1).Xend, 90.5f);
  EXPECT_EQ(undoText(), "Hold data changes");
  EXPECT_TRUE(program().Modified);
  // The start of hold 2 follows the end of hold 1.
  EXPECT_FLOAT_EQ(hold(2).Xst, 90.5f);
  // The start stays as stored to the last digit while its box is untouched.
  EXPECT_FLOAT_EQ(hold(1).Xst, 66.92f);

  // A negative start, aft of the aft perpendicular.
  enter(*window.FTX_m[0], QStringLiteral("-12.25"));
  EXPECT_FLOAT_EQ(hold(1).Xst, -12.25f);
  EXPECT_EQ(window.FTX_m[0]->text(), QStringLiteral("-12.250"));
}

// A limit more than fifty metres beyond the ship is refused with a word,
// never held at the bound and stored.
TEST_F(FM_HoldTest, LimitsBeyondFiftyMetresOfTheShipAreRefused)
{
  FM_Hold& window = show<FM_Hold>();
  model().CurrentHold = 1;
  window.RefreshControls();
  const DaririvModel before = model();
  myBoxes.messages.clear();
  enter(*window.FTX_m[1], QStringLiteral("5000"));
  enter(*window.FTX_m[0], QStringLiteral("-80"));
  EXPECT_TRUE(model().Holds == before.Holds);
  EXPECT_TRUE(undoText().empty());
  ASSERT_EQ(myBoxes.messages.size(), 2u);
  EXPECT_EQ(myBoxes.messages[0].text, "X end: \"5000\" is out of bounds: the value must lie between -50 and 267.\rThe box keeps 94.640.");
  EXPECT_EQ(myBoxes.messages[1].text, "X start: \"-80\" is out of bounds: the value must lie between -50 and 267.\rThe box keeps 66.920.");
  EXPECT_TRUE(window.FTX_m[0]->hasFocus());
  enter(*window.FTX_m[0], QStringLiteral("-50"));
  EXPECT_FLOAT_EQ(hold(1).Xst, -50.0f);
}

// What is not wholly a number is refused when entered (Enter or leaving
// the box): nothing is stored, the warning names the box and the text, and
// the stored value comes back.
TEST_F(FM_HoldTest, TextThatIsNoNumberIsRefusedNeverStoredAsZero)
{
  FM_Hold& window = show<FM_Hold>();
  model().CurrentHold = 1;
  window.RefreshControls();
  const DaririvModel before = model();
  myBoxes.messages.clear();
  bool byEnter = true;
  for (const char* typed : {"abc", "1x2", "--3", "7,5", "nan", "", "-", "."}) {
    type(*window.FTX_m[1], QString::fromLatin1(typed));
    if (*typed == '\0')
      QTest::keyClick(window.FTX_m[1], Qt::Key_Delete);
    if (byEnter)
      QTest::keyClick(window.FTX_m[1], Qt::Key_Return);
    else
      leave(*window.FTX_Name);
    byEnter = !byEnter;
    EXPECT_TRUE(model().Holds == before.Holds) << typed;
    EXPECT_EQ(window.FTX_m[1]->text(), QStringLiteral("94.640")) << typed;
    EXPECT_TRUE(window.FTX_m[1]->hasFocus()) << typed;
    ASSERT_FALSE(myBoxes.messages.empty()) << typed;
    EXPECT_EQ(myBoxes.messages.back().text.rfind("X end: ", 0), 0u) << myBoxes.messages.back().text;
  }
  EXPECT_EQ(myBoxes.messages.size(), 8u);
  EXPECT_TRUE(undoText().empty());
  // "1e5" is a number, and beyond the ship.
  enter(*window.FTX_m[1], QStringLiteral("1e5"));
  EXPECT_TRUE(model().Holds == before.Holds);
  EXPECT_EQ(myBoxes.messages.size(), 9u);
}

TEST_F(FM_HoldTest, TheNameIsStoredWhenEntered)
{
  FM_Hold& window = show<FM_Hold>();
  enter(*window.FTX_Name, QStringLiteral("Model A"));
  EXPECT_EQ(model().Name, "Model A");
  EXPECT_EQ(undoText(), "Model name change");
  // Leaving the box without a change records nothing more.
  TorEdit::ForgetUndo(program());
  window.FTX_Name->setFocus();
  leave(*window.FTX_m[1]);
  EXPECT_TRUE(undoText().empty());
}
