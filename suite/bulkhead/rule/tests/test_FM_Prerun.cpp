// The run dialog: its panels by the arrangement's state, the reassessment
// panel with its as-built reference (read, refused, compared), the choices
// written to the run options, the bulkhead list and the run itself.
#include "FIke2.h"
#include "FM_Prerun.h"
#include "Outils.h"
#include "SeptruleFixture.h"
#include "ZqUtil32.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <fstream>
#include <sstream>

using Septrule::FM_Prerun;
using ZqUtil32::ZqUBound;

namespace {
// One text for two refusals: nothing chosen in the list, and a survey chosen as the reference.
const char* const NoAsBuilt = "You must choose an as built bulkhead arrangement for full calculation";

// Asks whether the control would show if the dialog did. The plain visible state would also depend
// on the dialog and its own parents being on the screen.
bool shown(const FM_Prerun& dialog, const QWidget* control)
{
  return control->isVisibleTo(&dialog);
}

// The dialog's bottom margin in pixels. There are 1440 twips to an inch, so at 96 dots per inch
// 500 twips give 500 * 96 / 1440 = 33. The multiplication has to come first: in whole numbers 500
// / 1440 would be 0.
int twips500(const FM_Prerun& dialog)
{
  return FM_Prerun::BottomMarginTwips * dialog.logicalDpiY() / 1440;
}

std::vector<int> selectedLines(const QListWidget& list)
{
  std::vector<int> lines;
  for (int i = 0; i < list.count(); ++i)
    if (list.item(i)->isSelected())
      lines.push_back(i);
  return lines;
}
} // namespace

// The tests work on a database in which item 4 is the as-built arrangement. Surveys and damaged
// copies are appended behind it, so item 4 can be read again at any point as the expected
// reference.
class FM_PrerunTest : public SeptruleFixture
{
protected:
  // Item 4 as the database holds it.
  BhaRecord storedExample()
  {
    BhaRecord stored;
    // A positive value means the item was read. The check is an EXPECT because an ASSERT cannot be
    // used in a function that returns a value.
    EXPECT_GT(FIke2::ReadBha(database, ExampleItem, stored), 0.0f);
    return stored;
  }

  // The arrangement appended to the database; its item number.
  int append(BhaRecord arrangement)
  {
    // The number behind the last item, so saving adds to the database and replaces nothing.
    const int item = FIke2::CountItems(database) + 1;
    arrangement.ReadAs = {}; // a new item, the one it was read from kept
    // A text that is not empty is the sign of a successful save.
    EXPECT_FALSE(FIke2::SaveBha(database, arrangement, item, false).empty());
    return item;
  }

  // A survey of item 4 with node 1 of bulkhead 1 moved 0.01 m, stored and
  // made the current arrangement.
  int openSurvey()
  {
    // Starting from the stored record keeps the survey equal to item 4 except for its state and
    // one node, so a comparison of the two finds a single difference in the geometry.
    BhaRecord survey = storedExample();
    // State 3 makes the arrangement a survey, and this is what puts the run dialog into
    // reassessment.
    survey.StateType = 3;
    survey.Bulkheads[1].Outline[1].y += 0.01f;
    const int item = append(survey);
    readArrangement(item);
    return item;
  }

  // The pending events are handled before the dialog is returned, so that its size and the places
  // of its panels are settled when a test reads them. A new dialog is built on each call and takes
  // its first choices from the run options.
  std::unique_ptr<FM_Prerun> open()
  {
    auto dialog = std::make_unique<FM_Prerun>();
    dialog->show();
    QApplication::processEvents();
    return dialog;
  }

  // Full reassessment against the item, through the OK button.
  void chooseFull(FM_Prerun& dialog, int item)
  {
    dialog.OP_Reassess[0]->click();
    // The lines carry the item number as data, so the search does not depend on their order or
    // text. A missing item gives -1. The assertion leaves just this helper, which is why callers
    // check afterwards that the compute panel is shown.
    const int line = dialog.CB_Reassess->findData(item);
    ASSERT_GE(line, 0);
    dialog.CB_Reassess->setCurrentIndex(line);
    dialog.BT_OK->click();
  }

  bool warned(const std::string& text) const
  {
    for (const WinPrompts::Message& message : prompts.messages)
      if (message.text.find(text) != std::string::npos)
        return true;
    return false;
  }
};

TEST_F(FM_PrerunTest, OutsideReassessmentOnlyTheComputePanel)
{
  readArrangement();
  auto dialog = open();
  EXPECT_EQ(dialog->windowTitle(), "Compute Bulkhead Arrangement");
  EXPECT_FALSE(dialog->reassessMode());
  EXPECT_FALSE(shown(*dialog, dialog->Pan_Reassess));
  EXPECT_TRUE(shown(*dialog, dialog->Pan_Compute));
  EXPECT_TRUE(shown(*dialog, dialog->Pan_Misc));
  // The panel normally stands below the reassessment panel. A top edge above that panel's height
  // shows that it has been moved up into the free room.
  EXPECT_LT(dialog->Pan_Compute->y(), dialog->Pan_Reassess->height()) << "the compute panel at the top";
  // In Qt the bottom of a rectangle is its last row, y + height - 1. The added 1 gives the first
  // row below the panel, where the margin starts.
  EXPECT_EQ(dialog->height(), dialog->Pan_Compute->geometry().bottom() + 1 + twips500(*dialog));
  EXPECT_TRUE(dialog->BT_Compute->isDefault());
  EXPECT_FALSE(dialog->BT_OK->isDefault());
  // The edition in normal mode; the next test sets the military mode and expects another text in
  // the same label.
  EXPECT_EQ(dialog->LB_RuleEdition->text(), "Pelk Rules 2001");
  EXPECT_EQ(dialog->CB_Options->currentText(), "All cases");
  EXPECT_EQ(dialog->CB_Options->count(), 6);
  EXPECT_EQ(dialog->CB_Options->itemText(5), "Resonance");

  // Cancel closes at once.
  QSignalSpy finished(dialog.get(), &QDialog::finished);
  dialog->BT_Cancel->click();
  // One press is enough here, because there is no earlier panel to go back to as there is in a
  // reassessment.
  EXPECT_EQ(finished.count(), 1);
  EXPECT_FALSE(dialog->computed());
}

TEST_F(FM_PrerunTest, MilitaryRuleEditionAndHighlightByMode)
{
  // Has to be set before the dialog is built, since the label is read without any further action
  // on it.
  SuiteProgram::state().MilitaryMode = true;
  readArrangement();
  auto normal = open();
  EXPECT_EQ(normal->LB_RuleEdition->text(), "Pelk Rules 2005 for Naval ships");
  // The colours are compared with each other and not with fixed values, so the test holds under
  // another palette or style.
  const auto background = [](const QLabel* label) { return label->palette().color(label->backgroundRole()); };
  const QColor highlighted = background(normal->LB_Corroded[0]);
  const QColor plain = background(normal->LB_Corroded[1]);
  EXPECT_NE(highlighted, plain);

  // The highlight changes sides: label 0 carries it for a normal arrangement, label 1 for a
  // survey. The colours taken from the first dialog serve as the reference for the second.
  openSurvey();
  auto survey = open();
  EXPECT_EQ(background(survey->LB_Corroded[1]), highlighted) << "\"Corroded section\" applies to a survey";
  EXPECT_EQ(background(survey->LB_Corroded[0]), plain);
}

// Walks through the two stages of a reassessment: first the choice of full or partial, then the
// compute panel below it, then the way back. The dialog's height has to follow at each step.
TEST_F(FM_PrerunTest, ReassessmentPanelsAndTheirSizes)
{
  const int survey = openSurvey();
  auto dialog = open();
  ASSERT_TRUE(dialog->reassessMode());

  // Opens on the reassessment panel.
  EXPECT_TRUE(shown(*dialog, dialog->Pan_Reassess));
  EXPECT_TRUE(dialog->Pan_Reassess->isEnabled());
  EXPECT_FALSE(shown(*dialog, dialog->Pan_Compute));
  EXPECT_FALSE(shown(*dialog, dialog->Pan_Misc));
  // With the compute panel hidden the height comes from the reassessment panel alone, plus the
  // same margin as in the other mode.
  EXPECT_EQ(dialog->height(), dialog->Pan_Reassess->height() + twips500(*dialog));
  EXPECT_TRUE(dialog->BT_OK->isDefault());
  EXPECT_FALSE(dialog->computePanelShown());

  // The database's bulkhead arrangements, none chosen.
  ASSERT_EQ(dialog->CB_Reassess->count(), 2);
  // No line is chosen in advance, so a full reassessment cannot take a reference the user did not
  // pick.
  EXPECT_EQ(dialog->CB_Reassess->currentIndex(), -1);
  EXPECT_GE(dialog->CB_Reassess->findData(ExampleItem), 0);
  EXPECT_GE(dialog->CB_Reassess->findData(survey), 0);

  // Partial: on to the compute panel below, the reassessment panel kept but
  // disabled; nothing is read.
  dialog->OP_Reassess[1]->click();
  dialog->BT_OK->click();
  EXPECT_TRUE(prompts.messages.empty());
  EXPECT_TRUE(dialog->computePanelShown());
  EXPECT_TRUE(shown(*dialog, dialog->Pan_Compute));
  EXPECT_TRUE(shown(*dialog, dialog->Pan_Reassess));
  EXPECT_FALSE(dialog->Pan_Reassess->isEnabled());
  EXPECT_FALSE(shown(*dialog, dialog->Pan_Misc));
  EXPECT_GT(dialog->Pan_Compute->y(), dialog->Pan_Reassess->geometry().bottom());
  // 500 twips under the panel, less on a screen too low for them (the
  // offscreen screen is 600 pixels high).
  const int wanted = dialog->Pan_Compute->geometry().bottom() + 1 + twips500(*dialog);
  // Either the full margin fits and the height is exact, or the screen limits it. In the second
  // case the height must lie strictly between the foot of the panel and the wanted value, so that
  // some margin remains.
  if (wanted <= dialog->screen()->availableGeometry().height())
    EXPECT_EQ(dialog->height(), wanted);
  else
    EXPECT_TRUE(dialog->height() > dialog->Pan_Compute->geometry().bottom() + 1 && dialog->height() < wanted &&
                dialog->height() <= dialog->screen()->availableGeometry().height())
        << dialog->height() << ": some space under the panel, within the screen";
  EXPECT_TRUE(dialog->BT_Compute->isDefault());
  // Going on with a partial reassessment must not load a reference.
  EXPECT_TRUE(Septrule::program().AsBuilt.Bulkheads.empty());

  // Cancel (and Escape) go back to the reassessment panel; its own cancel
  // closes.
  QSignalSpy finished(dialog.get(), &QDialog::finished);
  dialog->BT_Cancel->click();
  EXPECT_FALSE(dialog->computePanelShown());
  EXPECT_FALSE(shown(*dialog, dialog->Pan_Compute));
  EXPECT_TRUE(dialog->Pan_Reassess->isEnabled());
  EXPECT_EQ(dialog->height(), dialog->Pan_Reassess->height() + twips500(*dialog));
  // Opens the compute panel a second time, so that Escape is tried from the same place as Cancel
  // was.
  dialog->BT_OK->click();
  // A Qt dialog closes on Escape unless it handles the key itself. The count of the finished
  // signal, still 0 afterwards, shows that it went back one stage instead.
  QTest::keyClick(dialog.get(), Qt::Key_Escape);
  EXPECT_FALSE(dialog->computePanelShown());
  EXPECT_EQ(finished.count(), 0);
  dialog->BT_CancelReassess->click();
  EXPECT_EQ(finished.count(), 1);
  EXPECT_FALSE(dialog->computed());
}

// OK on the reassessment panel puts the compute panel under it and the
// dialog grows downward: the dialog, frame included, stays wholly on the
// screen's available area.
TEST_F(FM_PrerunTest, TheGrownDialogStaysOnTheScreen)
{
  // The survey brings up the reassessment panel, the one from which the dialog grows. Partial is
  // chosen below because it needs no reference item.
  openSurvey();
  auto dialog = open();
  const QRect area = dialog->screen()->availableGeometry();
  // A dialog already too tall for the screen could not be put to its foot, and the rest would say
  // nothing about the growth.
  ASSERT_LE(dialog->frameGeometry().height(), area.height());
  // As low on the screen as the centred reassessment panel may stand.
  dialog->move(dialog->x(), area.bottom() + 1 - dialog->frameGeometry().height());
  dialog->OP_Reassess[1]->click();
  QTest::mouseClick(dialog->BT_OK, Qt::LeftButton);
  QApplication::processEvents();
  ASSERT_TRUE(dialog->computePanelShown());
  EXPECT_TRUE(area.contains(dialog->frameGeometry())) << "dialog " << dialog->frameGeometry().top() << ".."
                                                      << dialog->frameGeometry().bottom() << ", screen " << area.top() << ".."
                                                      << area.bottom();
  // The point lies one row under the button, so the whole button has to be within reach. This
  // would also catch a dialog that fits only by cutting off its lower part.
  EXPECT_TRUE(area.contains(dialog->BT_Compute->mapToGlobal(QPoint(0, dialog->BT_Compute->height()))));
  // The list may give up height to make the dialog fit, but not below two lines of text.
  EXPECT_GE(dialog->LI_Bhead->height(), 2 * dialog->LI_Bhead->fontMetrics().height()) << "two bulkheads in sight at least";
  // Back on the reassessment panel the list has its room again as soon as
  // the screen allows it.
  QTest::mouseClick(dialog->BT_Cancel, Qt::LeftButton);
  EXPECT_TRUE(area.contains(dialog->frameGeometry()));
}

// The placement itself, on the engineer's screen of 1600 x 1000 pixels
// with a task bar of 40 at its foot.
TEST(FM_PrerunPlacement, AFrameIsMovedOntoTheAvailableArea)
{
  // The height is 1000 - 40 = 960, the screen without the task bar.
  const QRect area(0, 0, 1600, 960);
  // Traced for the second frame: its foot would be at 450 + 640 = 1090, beyond 960, so the top
  // goes to 960 - 640 = 320. The third ends at 1200 + 700 = 1900 and moves left to 1600 - 700 =
  // 900. For the last one 960 - 1100 would be -140; the top edge wins and stays at 0.
  const struct
  {
    QRect frame;
    QPoint at;
  } cases[] = {
      {{450, 250, 700, 640}, {450, 250}},   // on the area: left where it is
      {{450, 450, 700, 640}, {450, 320}},   // grown below the task bar: moved up
      {{1200, -30, 700, 640}, {900, 0}},    // beyond the right and the top
      {{450, 100, 700, 1100}, {450, 0}},    // taller than the area: its top on it
  };
  for (const auto& c : cases)
    EXPECT_EQ(FM_Prerun::OnScreen(c.frame, area), c.at) << c.frame.x() << "," << c.frame.y();
}

TEST_F(FM_PrerunTest, FullReassessmentWarnsOfTheDifferenceAndComputes)
{
  openSurvey();
  auto dialog = open();
  chooseFull(*dialog, ExampleItem);

  // Exactly one message, since the survey differs from item 4 by one moved node. A second one
  // would mean that the comparison reports something that was not changed.
  ASSERT_EQ(prompts.messages.size(), 1u);
  EXPECT_NE(prompts.messages[0].text.find("Position of node 1 in bulkhead 1"), std::string::npos) << prompts.messages[0].text;
  EXPECT_EQ(prompts.messages[0].icon, WinPrompts::Icon::Exclamation);
  // The reference is compared with a fresh reading of the database and not with the current
  // arrangement, which is the survey.
  EXPECT_EQ(Septrule::program().AsBuilt, storedExample());
  ASSERT_TRUE(dialog->computePanelShown()) << "the user may go on";

  dialog->BT_Compute->click();
  EXPECT_TRUE(dialog->computed());
  const BhaRunOptions& run = results().Run;
  EXPECT_TRUE(run.FullReassess);
  EXPECT_EQ(run.CalcMode, 2);
  // The renewal is computed although nobody ticked it: a reassessment brings it along.
  EXPECT_TRUE(run.Compute[3]);
  ASSERT_EQ(results().Bulkheads.size(), bha().Bulkheads.size());
  // Checked again after the run because outside a reassessment the same button stores a copy of
  // the current arrangement as the reference. Doing so here would compare the survey with itself.
  EXPECT_EQ(Septrule::program().AsBuilt, storedExample()) << "the reference, not a copy of the survey";
}

TEST_F(FM_PrerunTest, FullReassessmentRefusesNoChoiceAndASurvey)
{
  const int survey = openSurvey();
  // A record that can be recognised by its name, so that a refusal can be told from a reference
  // that was emptied or replaced.
  BhaRecord previous;
  previous.Name = "previous reference";
  // Item 0 stands for no choice and leaves the list as it opened. The survey is offered in the
  // list like any other item, so it has to be refused when OK is pressed.
  for (int item : {0, survey}) {
    SCOPED_TRACE(item);
    // Messages and reference are set afresh in each round, otherwise the second item would be
    // judged by what the first one left.
    prompts.messages.clear();
    Septrule::program().AsBuilt = previous;
    auto dialog = open();
    dialog->OP_Reassess[0]->click();
    if (item != 0)
      dialog->CB_Reassess->setCurrentIndex(dialog->CB_Reassess->findData(item));
    dialog->BT_OK->click();
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.messages[0].text, NoAsBuilt);
    EXPECT_EQ(prompts.messages[0].icon, WinPrompts::Icon::Exclamation);
    EXPECT_EQ(prompts.messages[0].title, "VANDREL HULL Bulkhead Rule");
    EXPECT_FALSE(dialog->computePanelShown());
    EXPECT_TRUE(dialog->Pan_Reassess->isEnabled());
    EXPECT_EQ(Septrule::program().AsBuilt, previous) << "a survey is no reference";
  }
}

TEST_F(FM_PrerunTest, RefusedAsBuiltLeavesTheReferenceAndStays)
{
  // A copy of item 4 whose main data line is no number.
  const int broken = append(storedExample());
  {
    // The database is read and written in binary, so line ends and all other bytes stay as they
    // are and the damage is limited to one number.
    std::ifstream in(database, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    std::string content = text.str();
    // The last match belongs to the copy just appended. The survey is added after this block for
    // that reason: had it been stored before, the last match would be in its data.
    const std::size_t at = content.rfind(" 108.5 \t");
    ASSERT_NE(at, std::string::npos);
    // Six characters are replaced by six, so the file keeps its length and the lines around the
    // number do not move.
    content.replace(at, 6, " 1x8.5");
    // The file is released before it is opened again for writing.
    in.close();
    // The unnamed stream is closed at the end of this statement, so the whole text is on disk
    // before the survey is read from the same file.
    std::ofstream(database, std::ios::binary | std::ios::trunc) << content;
  }
  // The survey is the last item in the database, which makes survey + 1 a number that no item has.
  const int survey = openSurvey();
  struct Case
  {
    const char* what;
    int item;
    bool onlyInTheList; // the list offers an item the database does not hold
    const char* message;
  };
  // Both failures come after an item has been chosen, one while reading its data and one while
  // looking for it. The expected messages are parts of the full texts, as the rest may contain a
  // path or number.
  const Case cases[] = {
      {"a line that is no number", broken, false, "File \""},
      {"an item gone since the list was filled", survey + 1, true, "Can not find BHA"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    prompts.messages.clear();
    BhaRecord previous;
    previous.Name = "previous reference";
    Septrule::program().AsBuilt = previous;
    auto dialog = open();
    dialog->OP_Reassess[0]->click();
    // Puts a line into the list without an item behind it, as if the item had been removed while
    // the dialog was open.
    if (c.onlyInTheList)
      dialog->CB_Reassess->addItem("gone", c.item);
    dialog->CB_Reassess->setCurrentIndex(dialog->CB_Reassess->findData(c.item));
    ASSERT_GE(dialog->CB_Reassess->currentIndex(), 0);
    dialog->BT_OK->click();
    // The last message is the one compared, so a reading error may be preceded by others.
    ASSERT_FALSE(prompts.messages.empty());
    EXPECT_NE(prompts.messages.back().text.find(c.message), std::string::npos) << prompts.messages.back().text;
    EXPECT_FALSE(dialog->computePanelShown());
    EXPECT_EQ(Septrule::program().AsBuilt, previous) << "nothing half-read kept";
    EXPECT_FALSE(dialog->computed());
  }
}

TEST_F(FM_PrerunTest, ReplacementThicknessTicksPlateAndStiffeners)
{
  readArrangement();
  // The dialog takes its ticks from these flags, so clearing them makes it open with both boxes
  // empty.
  results().Run.Compute = {};
  auto dialog = open();
  ASSERT_FALSE(dialog->OP_Calc[0]->isChecked());
  ASSERT_FALSE(dialog->OP_Calc[1]->isChecked());
  // A check box reacts on its mark and its text, not on its whole width. The point is near the
  // left edge at half height, on the mark, because the middle of a wide box may be beside the
  // text.
  QTest::mouseClick(dialog->OP_Misc[0], Qt::LeftButton, {}, QPoint(5, dialog->OP_Misc[0]->height() / 2));
  ASSERT_TRUE(dialog->OP_Misc[0]->isChecked());
  EXPECT_TRUE(dialog->OP_Calc[0]->isChecked());
  EXPECT_TRUE(dialog->OP_Calc[1]->isChecked());
  // The link works in one direction: ticking the box sets the other two, clearing it leaves them
  // to the user.
  dialog->OP_Misc[0]->click();
  EXPECT_FALSE(dialog->OP_Misc[0]->isChecked());
  EXPECT_TRUE(dialog->OP_Calc[0]->isChecked()) << "clearing it changes nothing else";
  EXPECT_TRUE(dialog->OP_Calc[1]->isChecked());
}

TEST_F(FM_PrerunTest, ComputeWritesTheRunOptions)
{
  // The first group is what the user does, the second what the run options must hold. Compute
  // flags count from 1: plating, stiffeners, renewal.
  struct Case
  {
    const char* what;
    bool survey;
    bool plate, stiffeners, renewal; // what is ticked (renewal ticks the others)
    int loadCase;
    bool vodu, partial;
    // Expected.
    bool compute1, compute2, compute3;
    int calcMode;
    bool full;
  };
  // Mode 1 is a normal calculation, 2 a reassessment and 3 a reassessment with the Vodu class. In
  // "partial reassessment" plating alone is ticked, yet flag 3 is expected as well. In
  // "replacement thickness" nothing but the renewal is ticked, and it brings flags 1 and 2 with
  // it.
  const Case cases[] = {
      {"plating, case b", false, true, false, false, 2, false, false, true, false, false, 1, false},
      {"ordinary stiffeners, resonance", false, false, true, false, 5, false, false, false, true, false, 1, false},
      {"replacement thickness", false, false, false, true, 0, false, false, true, true, true, 1, false},
      {"nothing", false, false, false, false, 4, false, false, false, false, false, 1, false},
      {"partial reassessment", true, true, false, false, 1, false, true, true, false, true, 2, false},
      {"partial, Vodu class", true, false, true, false, 0, true, true, false, true, true, 3, false},
      {"full, Vodu class", true, true, true, false, 3, true, false, true, true, true, 3, true},
  };
  readArrangement();
  // Copied before the survey is opened, since that makes the survey the current arrangement. Both
  // records then serve the loop without further reading.
  const BhaRecord normal = bha();
  openSurvey();
  const BhaRecord surveyed = bha();
  BhaRecord previous;
  previous.Name = "previous reference";

  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The arrangement has to be in place before the dialog is built, as its state decides between
    // the two modes.
    bha() = c.survey ? surveyed : normal;
    Septrule::program().AsBuilt = previous;
    // Without this the ticks of the case before would come back in the new dialog, and "nothing"
    // would not start from nothing.
    results().Run.Compute = {};
    auto dialog = open();
    ASSERT_EQ(dialog->reassessMode(), c.survey);
    if (c.survey) {
      // "Vodu class" is on the reassessment panel, ticked before OK.
      if (c.vodu)
        dialog->OP_Options4->click();
      if (c.partial) {
        dialog->OP_Reassess[1]->click();
        dialog->BT_OK->click();
      } else {
        chooseFull(*dialog, ExampleItem);
      }
      // Also catches a failed assertion inside the helper, which by itself does not end the test.
      ASSERT_TRUE(dialog->computePanelShown());
    }
    // These two come before the renewal. Its click ticks both, and setting them to false
    // afterwards would undo what the third case checks.
    dialog->OP_Calc[0]->setChecked(c.plate);
    dialog->OP_Calc[1]->setChecked(c.stiffeners);
    if (c.renewal)
      dialog->OP_Misc[0]->click();
    // The line number is stored as the load case unchanged: 0 is all cases, 2 is case b and 5 is
    // resonance.
    dialog->CB_Options->setCurrentIndex(c.loadCase);
    dialog->BT_Compute->click();

    ASSERT_TRUE(dialog->computed());
    const BhaRunOptions& run = results().Run;
    EXPECT_EQ(run.Compute[1], c.compute1);
    EXPECT_EQ(run.Compute[2], c.compute2);
    EXPECT_EQ(run.Compute[3], c.compute3);
    // No choice in this table sets the fourth flag.
    EXPECT_FALSE(run.Compute[4]);
    EXPECT_EQ(run.LoadCase, c.loadCase);
    EXPECT_EQ(run.CalcMode, c.calcMode);
    EXPECT_EQ(run.FullReassess, c.full);
    // Three outcomes for the reference: a normal run stores the arrangement itself, a partial one
    // leaves what was there, a full one holds item 4. The starting value set at the top of the
    // loop makes them distinguishable.
    if (!c.survey)
      EXPECT_EQ(Septrule::program().AsBuilt, normal) << "a copy of the arrangement as it was";
    else if (c.partial)
      EXPECT_EQ(Septrule::program().AsBuilt, previous) << "a partial calculation reads no reference";
    else
      EXPECT_EQ(Septrule::program().AsBuilt, storedExample());
    EXPECT_EQ(results().Bulkheads.size(), bha().Bulkheads.size()) << "the calculation ran";
  }
}

TEST_F(FM_PrerunTest, BulkheadListAllNoneAndTheNextOpening)
{
  readArrangement();
  // The highest index is also the number of bulkheads, because element 0 is not used.
  const int count = ZqUBound(bha().Bulkheads);
  ASSERT_GE(count, 2);
  auto dialog = open();

  // First opening: every bulkhead chosen, "i - name", no current line.
  ASSERT_EQ(dialog->LI_Bhead->count(), count);
  EXPECT_EQ(dialog->LI_Bhead->item(0)->text().toStdString(), "1 - " + Outils::Trim(bha().Bulkheads[1].Name));
  EXPECT_EQ(dialog->LI_Bhead->item(1)->text().toStdString(), "2 - " + Outils::Trim(bha().Bulkheads[2].Name));
  EXPECT_EQ(selectedLines(*dialog->LI_Bhead).size(), static_cast<std::size_t>(count));
  // Selected and current are separate in a Qt list. All lines are selected while no line is
  // current, and the same must hold after "none".
  EXPECT_EQ(dialog->LI_Bhead->currentRow(), -1);
  // The choices are already sized for the arrangement when the dialog opens, before anything is
  // computed.
  EXPECT_EQ(ZqUBound(results().Run.Chosen), count);

  // Button 1 clears the selection and button 0 sets it. They are pressed in this order so that
  // each has something to change.
  dialog->BT_All[1]->click();
  EXPECT_TRUE(selectedLines(*dialog->LI_Bhead).empty());
  EXPECT_EQ(dialog->LI_Bhead->currentRow(), -1);
  dialog->BT_All[0]->click();
  EXPECT_EQ(selectedLines(*dialog->LI_Bhead).size(), static_cast<std::size_t>(count));

  // The user clears line 2 with the mouse, keeps plating only, runs case c.
  QListWidget& list = *dialog->LI_Bhead;
  QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(list.item(1)).center());
  ASSERT_FALSE(list.item(1)->isSelected());
  dialog->OP_Calc[0]->setChecked(true);
  dialog->OP_Calc[1]->setChecked(false);
  dialog->CB_Options->setCurrentIndex(3);
  dialog->BT_Compute->click();
  const std::vector<bool>& chosen = results().Run.Chosen;
  ASSERT_EQ(ZqUBound(chosen), count);
  EXPECT_TRUE(chosen[1]);
  EXPECT_FALSE(chosen[2]);

  // The next opening starts from those choices, the load cases from "All
  // cases".
  auto again = open();
  std::vector<int> expected;
  for (int i = 0; i < count; ++i)
    if (i != 1)
      expected.push_back(i);
  EXPECT_EQ(selectedLines(*again->LI_Bhead), expected);
  EXPECT_TRUE(again->OP_Calc[0]->isChecked());
  EXPECT_FALSE(again->OP_Calc[1]->isChecked());
  EXPECT_EQ(again->CB_Options->currentIndex(), 0);
}

TEST_F(FM_PrerunTest, ChosenFollowsTheBulkheadCount)
{
  // The flags before and after, with the number of bulkheads between them. Index 0 is unused and
  // stays false, so three bulkheads need four flags.
  struct Case
  {
    std::vector<bool> before;
    int count;
    std::vector<bool> after;
  };
  // Traced for the second case: two flags mean one known bulkhead, not chosen. For three bulkheads
  // its false stays at index 1, while 2 and 3 are new and become true. With no bulkheads the
  // result is empty, without even the unused element.
  const Case cases[] = {
      {{}, 3, {false, true, true, true}},                          // first run: every bulkhead
      {{false, false}, 3, {false, false, true, true}},             // new bulkheads chosen
      {{false, true, false, true, true}, 2, {false, true, false}}, // the surplus dropped
      {{false, true, false}, 2, {false, true, false}},
      {{false, true}, 0, {}},
  };
  for (const Case& c : cases) {
    std::vector<bool> chosen = c.before;
    FM_Prerun::FitChosen(chosen, c.count);
    EXPECT_EQ(chosen, c.after) << c.before.size() << " for " << c.count;
  }

  // An arrangement with more bulkheads than the last run's choices.
  readArrangement();
  const int count = ZqUBound(bha().Bulkheads);
  ASSERT_GE(count, 2);
  // One known bulkhead, not chosen, against an example with at least two. The same rule is now
  // checked through the dialog that applies it.
  results().Run.Chosen = {false, false};
  auto dialog = open();
  const std::vector<int> lines = selectedLines(*dialog->LI_Bhead);
  // Has to come before front(), which may not be called on an empty vector.
  ASSERT_FALSE(lines.empty());
  EXPECT_NE(lines.front(), 0) << "bulkhead 1 keeps its choice";
  // All but bulkhead 1 are selected, so the new ones have been added as chosen.
  EXPECT_EQ(lines.size(), static_cast<std::size_t>(count - 1));
}

TEST_F(FM_PrerunTest, ArrangementWithoutBulkheadsComputesNothingHarmful)
{
  readArrangement();
  // Not even the unused element 0 is left, so code that counts by size - 1 meets an empty list
  // here.
  bha().Bulkheads.clear();
  // Left-over choices for two bulkheads that are gone. Used as they stand they would point to
  // elements which no longer exist.
  results().Run.Chosen = {false, true, true};
  auto dialog = open();
  EXPECT_EQ(dialog->LI_Bhead->count(), 0);
  // The list of references is filled for a reassessment and stays empty here.
  EXPECT_EQ(dialog->CB_Reassess->count(), 0);
  EXPECT_FALSE(dialog->reassessMode());
  EXPECT_TRUE(shown(*dialog, dialog->Pan_Compute));
  dialog->BT_Compute->click();
  EXPECT_TRUE(dialog->computed());
  EXPECT_TRUE(results().Run.Chosen.empty());
  // Nothing, or just the unused element 0: either way there is no result for a bulkhead.
  EXPECT_TRUE(results().Bulkheads.size() <= 1u);
}

TEST_F(FM_PrerunTest, ShowRunDialogMarksTheResultsAfterACompute)
{
  readArrangement();
  // Cancel comes first and compute second, so that the mark is seen to stay off before it is seen
  // to go on.
  for (bool computeIt : {false, true}) {
    SCOPED_TRACE(computeIt);
    // Cleared before each round, so that a true value afterwards can come from nothing but the
    // dialog just answered.
    Septrule::program().ResultsValid = false;
    int opened = 0;
    // The call below returns once the dialog is closed, so the answer has to be ready beforehand.
    // The counter shows that exactly one dialog was opened, and the cast to a reference throws if
    // it is of another type.
    onModal = [&](QDialog& shownDialog) {
      ++opened;
      auto& dialog = dynamic_cast<FM_Prerun&>(shownDialog);
      (computeIt ? dialog.BT_Compute : dialog.BT_Cancel)->click();
    };
    Septrule::ShowRunDialog(client.get());
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(Septrule::program().ResultsValid, computeIt);
  }
}
