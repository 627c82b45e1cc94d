// The wheel-load dialog: the current deck load's wheel data in its
// controls, the rows that depend on the axle case and the configuration,
// Ok as one undo step and Cancel as nothing, the configuration chooser, and
// the deck-load form's button that opens the dialog.
#include "CtrlPhg.h"
#include "FM_DeckL.h"
#include "FM_HelpPicture.h"
#include "FM_Wheel.h"
#include "MkespinFixture.h"
#include "ZqInput.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <functional>
#include <memory>

using namespace KespInCore;

namespace {
// A wheel deck load, current on panel 1 of the small section: axle case
// double, triple wheels.
class WheelDialog : public KespInTest
{
protected:
  // The state is filled before a test builds its dialog, because FM_Wheel loads its controls from
  // the current deck load on construction.
  WheelDialog()
  {
    Kespin::state().ObjectKind = Kespin::KindDeckLoads;
    section() = smallSection();
    PanelRecord& bottom = section().Panels[1];
    DeckLoadRecord& load = SuiteList::append(bottom.NDeckL, bottom.DeckLoads);
    // Assigning the whole record comes first. Done after the lines below, it would reset the wheel
    // fields, which this initializer doesn't list.
    load = DeckLoadRecord{{1, 1, 1, 3, 0, 0, 0, 0}, DeckLoadRecord::WheelLoad, 10.0f, 2};
    load.TyrArea = 0.125f;
    load.nWhEpp = 3;
    load.AxleCase = 1;
    load.dAxle = 1.8f;
    load.WhConfig = 2;
    load.dWhGroup = 0.45f;
    // Deck loads count from 1, so this selects the record just appended, the same one load()
    // returns.
    bottom.CurDeckL = 1;
  }

  static SectionRecord& section() { return Kespin::state().Section; }
  static DeckLoadRecord& load() { return section().Panels[1].DeckLoads[1]; }
  static void type(ZqInput& box, const QString& text)
  {
    // Selecting the old text first makes the typed keys replace it rather than add to it.
    box.selectAll();
    QTest::keyClicks(&box, text);
    box.commit(); // the box left: the value is entered
  }
  // The label, box and unit of the row of `box`, as the dialog shows them.
  static std::vector<bool> rowShown(const FM_Wheel& dialog, const ZqInput* box)
  {
    // isHidden() reads the widget's own flag. isVisible() would be false for every control here,
    // since these tests don't show the dialog itself.
    std::vector<bool> shown{!box->isHidden()};
    // Labels belong to a row through their buddy, so the name and the unit are found without
    // knowing their object names. The box's own state stays first in the result.
    for (const QLabel* label : dialog.findChildren<QLabel*>())
      if (label->buddy() == box)
        shown.push_back(!label->isHidden());
    return shown;
  }
  static bool axleRowShown(const FM_Wheel& dialog)
  {
    const std::vector<bool> shown = rowShown(dialog, dialog.FTX_dAxle);
    // Compares the row with a copy filled with the box's state: {true, true, false} differs from
    // {true, true, true}, so a label left behind fails the test.
    EXPECT_EQ(shown, std::vector<bool>(shown.size(), shown[0])) << "the row shows or hides as one";
    return shown[0];
  }
  static bool groupRowShown(const FM_Wheel& dialog)
  {
    const std::vector<bool> shown = rowShown(dialog, dialog.FTX_dWhGroup);
    EXPECT_EQ(shown, std::vector<bool>(shown.size(), shown[0])) << "the row shows or hides as one";
    return shown[0];
  }
};
} // namespace

TEST_F(WheelDialog, ShowsTheCurrentDeckLoadsWheelData)
{
  FM_Wheel dialog;
  EXPECT_EQ(dialog.windowTitle(), "Wheel load data");
  EXPECT_EQ(dialog.FTX_TyrArea->text(), "0.125");
  EXPECT_EQ(dialog.FTX_nWhEpp->text(), "3");
  EXPECT_EQ(dialog.FTX_dAxle->text(), "1.800");
  EXPECT_EQ(dialog.FTX_dWhGroup->text(), "0.450");
  EXPECT_FALSE(dialog.OP_Stiff[0]->isChecked());
  EXPECT_TRUE(dialog.OP_Stiff[1]->isChecked());
  // The list index equals the stored configuration, while the item texts count from 1: index 0
  // reads "1 - Single wheel configuration".
  EXPECT_EQ(dialog.CB_WhConfig->currentIndex(), 2);
  EXPECT_EQ(dialog.CB_WhConfig->itemText(0), "1 - Single wheel configuration");
  EXPECT_TRUE(axleRowShown(dialog));
  EXPECT_TRUE(groupRowShown(dialog));
}

TEST_F(WheelDialog, TheDistanceRowsFollowTheAxleCaseAndTheConfiguration)
{
  struct Case
  {
    std::int32_t axleCase, config;
    bool single, doubled; // the options ticked
    int item;
    bool axleRow, groupRow;
  };
  // The axle row needs axle case 1, and the group row needs configuration 1 or 2. Values without a
  // matching option, such as 7 and 3, tick no button, leave the list at -1 and hide both rows.
  const Case cases[] = {
      {0, 0, true, false, 0, false, false}, {1, 1, false, true, 1, true, true},  {0, 2, true, false, 2, false, true},
      {7, 3, false, false, -1, false, false}, {-1, -1, false, false, -1, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.axleCase << " " << c.config);
    load().AxleCase = c.axleCase;
    load().WhConfig = c.config;
    // Built inside the loop, since the stored values are read when the dialog is constructed.
    FM_Wheel dialog;
    EXPECT_EQ(dialog.OP_Stiff[0]->isChecked(), c.single);
    EXPECT_EQ(dialog.OP_Stiff[1]->isChecked(), c.doubled);
    EXPECT_EQ(dialog.CB_WhConfig->currentIndex(), c.item);
    EXPECT_EQ(axleRowShown(dialog), c.axleRow);
    EXPECT_EQ(groupRowShown(dialog), c.groupRow);
  }
  // The user's clicks change the rows at once.
  load().AxleCase = 1;
  load().WhConfig = 1;
  FM_Wheel dialog;
  dialog.OP_Stiff[0]->click();
  EXPECT_FALSE(axleRowShown(dialog));
  dialog.OP_Stiff[1]->click();
  EXPECT_TRUE(axleRowShown(dialog));
  // Setting the index from code emits the same change signal as a user's pick, so the row follows
  // at once.
  dialog.CB_WhConfig->setCurrentIndex(0);
  EXPECT_FALSE(groupRowShown(dialog));
}

TEST_F(WheelDialog, OkSavesEveryBoxHiddenRowsIncludedAsOneUndoStep)
{
  // Recomputing before the snapshot puts the calculated values into it, so the section that Undo
  // brings back can be compared as a whole.
  Mkespin::RecomputeAndRefresh();
  const SectionRecord before = section();
  FM_Wheel dialog;
  type(*dialog.FTX_TyrArea, "0.2");
  type(*dialog.FTX_nWhEpp, "4");
  type(*dialog.FTX_dAxle, "2.5");
  dialog.OP_Stiff[0]->click(); // the axle distance row goes, its value is saved
  dialog.CB_WhConfig->setCurrentIndex(0);
  // Configuration 0 has just hidden this row. The box still takes the text, and Ok must save 0.6
  // all the same.
  type(*dialog.FTX_dWhGroup, "0.6");
  EXPECT_EQ(section(), before) << "the dialog holds its values until Ok";
  QTest::mouseClick(dialog.BT_Ok, Qt::LeftButton);
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_FLOAT_EQ(load().TyrArea, 0.2f);
  EXPECT_EQ(load().nWhEpp, 4);
  EXPECT_EQ(load().AxleCase, 0);
  EXPECT_FLOAT_EQ(load().dAxle, 2.5f);
  EXPECT_EQ(load().WhConfig, 0);
  EXPECT_FLOAT_EQ(load().dWhGroup, 0.6f);
  EXPECT_EQ(Kespin::state().UndoText, "wheel load data");
  // One Undo has to take back all six fields together.
  Mkespin::Undo();
  EXPECT_EQ(section(), before);
}

TEST_F(WheelDialog, OkWithoutAChoiceKeepsTheStoredConfigurationAndAxleCase)
{
  // Neither 4 nor 5 has an option, so no button is ticked and the list has no selection. Ok must
  // then keep the stored numbers instead of writing the -1 of an empty selection.
  load().AxleCase = 4;
  load().WhConfig = 5;
  FM_Wheel dialog;
  QTest::mouseClick(dialog.BT_Ok, Qt::LeftButton);
  EXPECT_EQ(load().AxleCase, 4);
  EXPECT_EQ(load().WhConfig, 5);
  EXPECT_TRUE(Kespin::state().UndoAvailable) << "Ok always records its step";
}

TEST_F(WheelDialog, CancelChangesNothing)
{
  const SectionRecord before = section();
  // Runs the same checks for the button and for a direct reject(). The lambdas are wrapped
  // explicitly because each has its own type, and a braced list needs one common type.
  for (const std::function<void(FM_Wheel&)>& leave :
       {std::function<void(FM_Wheel&)>([](FM_Wheel& d) { QTest::mouseClick(d.BT_cancel, Qt::LeftButton); }),
        std::function<void(FM_Wheel&)>([](FM_Wheel& d) { d.reject(); })}) {
    FM_Wheel dialog;
    type(*dialog.FTX_TyrArea, "9");
    dialog.OP_Stiff[0]->click();
    dialog.CB_WhConfig->setCurrentIndex(0);
    leave(dialog);
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_EQ(section(), before);
    EXPECT_FALSE(Kespin::state().UndoAvailable);
    EXPECT_FALSE(Kespin::state().SectionModified);
  }
}

TEST_F(WheelDialog, TheChooserBrowsesTheWheelConfigurations)
{
  FM_Wheel dialog;
  std::vector<QString> seen;
  // The ShowModal service is replaced by a function that plays the user, so the click on Command1
  // returns instead of waiting in a modal loop. ASSERT_NE leaves only this lambda, not the test.
  Kespin::services().ShowModal = [&](QDialog& shown) {
    auto* chooser = qobject_cast<FM_HelpPicture*>(&shown);
    ASSERT_NE(chooser, nullptr);
    // Opened on configuration 2: the third picture, "&>>" disabled.
    seen = {chooser->LB_Vrim->text(), chooser->LB_K->text()};
    EXPECT_FALSE(chooser->BT_Vrim[1]->isEnabled());
    EXPECT_TRUE(chooser->BT_Vrim[0]->isEnabled());
    QTest::mouseClick(chooser->BT_Vrim[0], Qt::LeftButton);
    EXPECT_EQ(chooser->LB_K->text(), "Double wheel");
    QTest::mouseClick(chooser->BT_Ok, Qt::LeftButton);
  };
  // The chooser starts from the list's present choice, so index 2 must be set before the click.
  // One step back then gives index 1, "Double wheel".
  dialog.CB_WhConfig->setCurrentIndex(2);
  QTest::mouseClick(dialog.Command1, Qt::LeftButton);
  EXPECT_EQ(seen, (std::vector<QString>{"3", "Triple wheel"}));
  EXPECT_EQ(dialog.CB_WhConfig->currentIndex(), 1);
  EXPECT_TRUE(groupRowShown(dialog));
  EXPECT_FALSE(Kespin::filling());
  EXPECT_EQ(load().WhConfig, 2) << "the choice waits for Ok";

  // Single, then Cancel in the chooser: the list keeps its choice.
  Kespin::services().ShowModal = [&](QDialog& shown) {
    auto* chooser = qobject_cast<FM_HelpPicture*>(&shown);
    ASSERT_NE(chooser, nullptr);
    // The chooser steps from index 1 to 0, but Cancel must drop that step and leave the list at 1.
    QTest::mouseClick(chooser->BT_Vrim[0], Qt::LeftButton);
    QTest::mouseClick(chooser->BT_cancel, Qt::LeftButton);
  };
  QTest::mouseClick(dialog.Command1, Qt::LeftButton);
  EXPECT_EQ(dialog.CB_WhConfig->currentIndex(), 1);

  Kespin::services().ShowModal = [&](QDialog& shown) {
    auto* chooser = qobject_cast<FM_HelpPicture*>(&shown);
    ASSERT_NE(chooser, nullptr);
    // From index 1 one step back reaches the first picture, numbered "1", where stepping back
    // further is disabled.
    QTest::mouseClick(chooser->BT_Vrim[0], Qt::LeftButton);
    EXPECT_EQ(chooser->LB_Vrim->text(), "1");
    EXPECT_FALSE(chooser->BT_Vrim[0]->isEnabled());
    QTest::mouseClick(chooser->BT_Ok, Qt::LeftButton);
  };
  QTest::mouseClick(dialog.Command1, Qt::LeftButton);
  EXPECT_EQ(dialog.CB_WhConfig->currentIndex(), 0);
  EXPECT_FALSE(groupRowShown(dialog));
  QTest::mouseClick(dialog.BT_Ok, Qt::LeftButton);
  EXPECT_EQ(load().WhConfig, 0);
}

TEST_F(WheelDialog, TheDeckLoadFormOpensItForTheCurrentDeckLoad)
{
  auto form = std::make_unique<FM_DeckL>();
  // The form has to be registered before the refresh, which finds it through this pointer and
  // decides whether the wheel button shows.
  Kespin::windows().deckLoad = form.get();
  CtrlPhg::RefreshDeckLoadForm();
  EXPECT_FALSE(form->BT_Wheel->isHidden());
  int shownCount = 0;
  Kespin::services().ShowModal = [&](QDialog& shown) {
    ++shownCount;
    auto* dialog = qobject_cast<FM_Wheel*>(&shown);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->FTX_TyrArea->text(), "0.125");
    type(*dialog->FTX_nWhEpp, "6");
    QTest::mouseClick(dialog->BT_Ok, Qt::LeftButton);
  };
  QTest::mouseClick(form->BT_Wheel, Qt::LeftButton);
  // Counts the openings, because the checks inside the lambda would pass silently if the button
  // never opened a dialog.
  EXPECT_EQ(shownCount, 1);
  EXPECT_EQ(load().nWhEpp, 6);
  // The registered pointer doesn't own the form. It is cleared before the unique_ptr deletes the
  // form at the end of the test, so no dangling pointer stays in the shared windows.
  Kespin::windows().deckLoad = nullptr;
}
