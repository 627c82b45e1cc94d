/*
 * Checks how a new arrangement is made, either from direct input at a location or from a section
 * stored in the database. Some tests work on the dialog alone; the others call
 * BhaMethod::NewArrangement, which opens the dialogs modally, and the onModal hook of SetUp then
 * plays the user through the onNewBha handler a test has set. Tag carries the outcome out of the
 * dialog: empty after an accepted choice, "Cancel" otherwise. After acceptance the main data
 * dialog must follow on the finished arrangement; after a refusal or a cancel the old arrangement
 * must stay as it was.
 */
#include "FM_MainData.h"
#include "FM_NewBha.h"
#include "NewArrangement.h"
#include "PictureBoxControl.h"
#include "SeptinFixture.h"
#include "ZqInput.h"

#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>

namespace {
// The picture holds something else than the white of a cleared preview.
bool hasDrawing(PictureBoxControl& picture)
{
  // The picture is fetched once and then searched, so all pixels come from the same drawing. The
  // first pixel that is not pure white decides; an image of height zero counts as no drawing.
  const QImage image = picture.image();
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixelColor(x, y) != Qt::white)
        return true;
  return false;
}

// Rows and item numbers are different things: the item number is kept as user data of the row.
// Returns -1 when the item is not listed, so callers check the result before they use it as a row.
int rowOfItem(const QListWidget& list, int item)
{
  for (int row = 0; row < list.count(); ++row)
    if (list.item(row)->data(Qt::UserRole).toInt() == item)
      return row;
  return -1;
}

// A click on the button's indicator, where an option button takes it
// however wide its row is.
void click(QAbstractButton* button)
{
  // Six pixels from the left edge, at half height, is on the round indicator. The default point,
  // the centre, may lie to the right of the label in a wide row.
  QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
}
} // namespace

class NewBhaTest : public SeptinFixture
{
protected:
  void SetUp() override
  {
    SeptinFixture::SetUp();
    // The dialog builds its title from this caption without the ampersand and the dots: "&New..."
    // becomes "New Bulkhead Arrangement".
    BhaProgram::window().CommandCaption = [](const std::string& command) {
      return command == "ME_New" ? std::string("&New...") : std::string();
    };
    BhaProgram::window().SetCaption = [this](const std::string& caption) { lastCaption = caption; };
    // Stands in for the user while a dialog is up. It tells the two dialogs apart by type, since
    // one call of NewArrangement can open both in turn.
    onModal = [this](QDialog& dialog) {
      if (auto* newBha = qobject_cast<FM_NewBha*>(&dialog)) {
        newBha->show();
        if (onNewBha)
          onNewBha(*newBha);
        // Read after the handler has finished and while the dialog still exists; NewArrangement
        // does not hand it out.
        newBhaTag = newBha->Tag;
      } else if (qobject_cast<FM_MainData*>(&dialog)) {
        ++mainDataShown;
        // A copy of the arrangement at the moment the main data dialog opens, which shows what had
        // been filled in by then.
        mainDataArrangement = bha();
      }
    };
  }

  // The section item as the database holds it.
  SectionRecord readSection(int item)
  {
    SectionRecord section;
    bool quiet = true;
    // A result above zero counts as a successful read. A failed read is reported here, and the
    // section is returned all the same.
    EXPECT_GT(FIke2::ReadSection(database, item, section, true, quiet), 0.0f);
    return section;
  }

  // What a test does in the new arrangement dialog. Left empty, the dialog is shown and ends
  // without an input.
  std::function<void(FM_NewBha&)> onNewBha;
  QString newBhaTag;
  int mainDataShown = 0;
  BhaRecord mainDataArrangement;
  std::string lastCaption;
};

TEST_F(NewBhaTest, OpensOnDirectInputAtHalfTheScantlingLength)
{
  FM_NewBha dialog;
  EXPECT_EQ(dialog.windowTitle(), "New Bulkhead Arrangement");
  EXPECT_TRUE(dialog.OP_BasedOn[FM_NewBha::DirectInput]->isChecked());
  EXPECT_FALSE(dialog.OP_BasedOn[FM_NewBha::BasedOnSection]->isChecked());
  // Guards the number used throughout this suite: half of the ship's scantling length of 217 m is
  // 108.5 m.
  EXPECT_FLOAT_EQ(BhaProgram::state().Bsd.Sd[1] / 2.0f, 108.5f);
  EXPECT_DOUBLE_EQ(dialog.FTX_m->value(), 108.5);
  EXPECT_EQ(dialog.LI_Sections->currentRow(), -1);
  // The sections of the database, each with its item number.
  ASSERT_GE(dialog.LI_Sections->count(), 2);
  EXPECT_GE(rowOfItem(*dialog.LI_Sections, 1), 0);
  EXPECT_GE(rowOfItem(*dialog.LI_Sections, 2), 0);
  // The tag says "Cancel" from the start, so closing the window without pressing a button counts
  // as a cancel.
  EXPECT_EQ(dialog.Tag, "Cancel");
}

TEST_F(NewBhaTest, TitleFollowsTheNewCommandsCaption)
{
  BhaProgram::window().CommandCaption = [](const std::string&) { return std::string("&Nouveau..."); };
  FM_NewBha dialog;
  EXPECT_EQ(dialog.windowTitle(), "Nouveau Bulkhead Arrangement");
}

TEST_F(NewBhaTest, DirectInputGivesAnEmptyNamedArrangementAtTheLocation)
{
  importSection(1);
  // Pretends that the old arrangement is stored as item 3 and has unsaved changes, so that the
  // reset of both can be seen afterwards.
  BhaProgram::state().Config.ItemNumber = 3;
  BhaProgram::state().ChangedSinceSaved = true;
  onNewBha = [](FM_NewBha& dialog) { click(dialog.BT_ok); };

  BhaMethod::NewArrangement();

  const BhaProgram::State& state = BhaProgram::state();
  EXPECT_EQ(newBhaTag, "");
  EXPECT_TRUE(bha().Bulkheads.empty());
  EXPECT_EQ(bha().Name, "New Bulkhead Arrangement");
  EXPECT_FLOAT_EQ(bha().X, 108.5f);
  EXPECT_EQ(bha().SymFlag, 0);
  EXPECT_EQ(bha().StateType, 0);
  // The identifier is a GUID in braces: groups of 8, 4, 4, 4 and 12 hexadecimal digits. Its value
  // differs from run to run, so only the form can be checked.
  EXPECT_TRUE(
      QRegularExpression("^\\{[0-9A-Fa-f]{8}(-[0-9A-Fa-f]{4}){3}-[0-9A-Fa-f]{12}\\}$").match(QString::fromStdString(bha().ID)).hasMatch())
      << bha().ID;
  EXPECT_EQ(state.UndoLabel, "basicaly");
  EXPECT_TRUE(state.GeometryValid);
  // Zero means that no bulkhead is current, as there is none yet.
  EXPECT_EQ(bha().CurBulkhead, 0);
  // Not stored yet: a save appends it instead of overwriting item 3.
  EXPECT_EQ(state.Config.ItemNumber, 0);
  EXPECT_FALSE(state.ChangedSinceSaved);
  EXPECT_EQ(lastCaption, "VANDREL HULL Bha Input - New Bulkhead Arrangement");
  // The main data dialog follows, on the named arrangement.
  EXPECT_EQ(mainDataShown, 1);
  EXPECT_EQ(mainDataArrangement.Name, "New Bulkhead Arrangement");
  // The identifier has to be set before the main data dialog opens, not after it.
  EXPECT_EQ(mainDataArrangement.ID, bha().ID);
}

TEST_F(NewBhaTest, EachNewArrangementHasItsOwnIdentifier)
{
  onNewBha = [](FM_NewBha& dialog) { click(dialog.BT_ok); };
  BhaMethod::NewArrangement();
  const std::string first = bha().ID;
  BhaMethod::NewArrangement();
  // Without this check, a first arrangement with no identifier at all would also differ from the
  // second.
  EXPECT_FALSE(first.empty());
  EXPECT_NE(bha().ID, first);
}

TEST_F(NewBhaTest, SectionGivesOneBulkheadPerCompartmentAtTheSectionsX)
{
  const SectionRecord section = readSection(2);
  // upperBound gives the last index in use. Element 0 of these lists is a placeholder, so the four
  // compartments stand at 1 to 4, and so do the bulkheads made from them.
  ASSERT_EQ(SuiteList::upperBound(section.Compartments), 4);
  onNewBha = [](FM_NewBha& dialog) {
    const int row = rowOfItem(*dialog.LI_Sections, 2);
    // A failed assertion inside the lambda only leaves the lambda. The dialog then ends without
    // Ok, and the checks after NewArrangement fail as well.
    ASSERT_GE(row, 0);
    QListWidget& list = *dialog.LI_Sections;
    // The viewport of a list receives the mouse events of its items, and the item's rectangle is
    // given in viewport coordinates too.
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(list.item(row)).center());
    EXPECT_TRUE(dialog.OP_BasedOn[FM_NewBha::BasedOnSection]->isChecked());
    click(dialog.BT_ok);
  };

  BhaMethod::NewArrangement();

  ASSERT_EQ(SuiteList::upperBound(bha().Bulkheads), 4);
  for (std::size_t i = 1; i <= 4; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(bha().Bulkheads[i].Name, section.Compartments[i].Name);
    // More than two points, the least that can enclose an area.
    EXPECT_GT(SuiteList::upperBound(bha().Bulkheads[i].Outline), 2);
  }
  EXPECT_EQ(bha().Name, "Bulkhead from " + section.Main.Name);
  EXPECT_FLOAT_EQ(bha().X, section.Main.SectX);
  EXPECT_EQ(BhaProgram::state().UndoLabel, "basicaly");
  // Computed on the way: the largest bulkhead became current.
  EXPECT_GT(bha().CurBulkhead, 0);
  EXPECT_EQ(mainDataShown, 1);
}

TEST_F(NewBhaTest, ChoosingASectionShowsItsLocationAndPreview)
{
  const SectionRecord section = readSection(2);
  FM_NewBha dialog;
  dialog.show();
  dialog.LI_Sections->setCurrentRow(rowOfItem(*dialog.LI_Sections, 2));
  EXPECT_TRUE(dialog.OP_BasedOn[FM_NewBha::BasedOnSection]->isChecked());
  // The tolerance is half a unit of the third decimal, which allows for a box that rounds the
  // location to millimetres.
  EXPECT_NEAR(dialog.FTX_m->value(), section.Main.SectX, 0.0005);
  EXPECT_EQ(dialog.section().Main.Name, section.Main.Name);
  EXPECT_EQ(dialog.section().CurPanel, 0);
  EXPECT_TRUE(hasDrawing(*dialog.PIC_Section));

  // Direct input clears the preview and the selection, and puts back the
  // ship's half length.
  click(dialog.OP_BasedOn[FM_NewBha::DirectInput]);
  // Row and selection are checked separately, because in a QListWidget a current row and a
  // selected item are two different states.
  EXPECT_EQ(dialog.LI_Sections->currentRow(), -1);
  EXPECT_TRUE(dialog.LI_Sections->selectedItems().isEmpty());
  EXPECT_FALSE(hasDrawing(*dialog.PIC_Section));
  EXPECT_DOUBLE_EQ(dialog.FTX_m->value(), 108.5);

  // Back to a section with nothing selected: the first one is chosen.
  click(dialog.OP_BasedOn[FM_NewBha::BasedOnSection]);
  ASSERT_EQ(dialog.LI_Sections->currentRow(), 0);
  // The first row need not hold item 1, so its item number is read from the row before the section
  // is fetched for comparison.
  const int first = dialog.LI_Sections->item(0)->data(Qt::UserRole).toInt();
  EXPECT_NEAR(dialog.FTX_m->value(), readSection(first).Main.SectX, 0.0005);
  EXPECT_TRUE(hasDrawing(*dialog.PIC_Section));
}

TEST_F(NewBhaTest, ALocationTypedAfterChoosingTheSectionIsKept)
{
  onNewBha = [](FM_NewBha& dialog) {
    dialog.LI_Sections->setCurrentRow(rowOfItem(*dialog.LI_Sections, 2));
    dialog.FTX_m->selectAll();
    // The order matters: choosing a section writes its own location into the box, so the user's
    // value has to come after it.
    QTest::keyClicks(dialog.FTX_m, "96.25");
    // A repaint of the preview must not read the section again.
    dialog.PIC_Section->repaint();
    click(dialog.BT_ok);
  };
  BhaMethod::NewArrangement();
  EXPECT_EQ(SuiteList::upperBound(bha().Bulkheads), 4);
  EXPECT_FLOAT_EQ(bha().X, 96.25f);
}

TEST_F(NewBhaTest, DoubleClickOnASectionMakesTheArrangement)
{
  onNewBha = [](FM_NewBha& dialog) {
    QListWidget& list = *dialog.LI_Sections;
    const int row = rowOfItem(list, 2);
    const QPoint at = list.visualItemRect(list.item(row)).center();
    // The first click makes the section the chosen one; the double click then takes the place of
    // the Ok button.
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, at);
  };
  BhaMethod::NewArrangement();
  EXPECT_EQ(newBhaTag, "");
  EXPECT_EQ(SuiteList::upperBound(bha().Bulkheads), 4);
}

TEST_F(NewBhaTest, SectionBasisWithoutAValidSectionWarnsAndStays)
{
  // A database without sections: nothing to choose from.
  BhaProgram::state().Config.CurrentDb = (scratch / "none.ke2").string();
  importSection(1);
  const BhaRecord before = bha();
  bool stayed = false;
  onNewBha = [&stayed](FM_NewBha& dialog) {
    ASSERT_EQ(dialog.LI_Sections->count(), 0);
    click(dialog.OP_BasedOn[FM_NewBha::BasedOnSection]);
    // The option stays on although the list has nothing to select, and the refusal only comes with
    // Ok.
    EXPECT_TRUE(dialog.OP_BasedOn[FM_NewBha::BasedOnSection]->isChecked());
    click(dialog.BT_ok);
    // Whether the dialog stayed open has to be noted here, because it is gone once NewArrangement
    // returns.
    stayed = dialog.isVisible();
  };

  BhaMethod::NewArrangement();

  EXPECT_TRUE(stayed);
  ASSERT_EQ(prompts.messages.size(), 1u);
  EXPECT_EQ(prompts.messages[0].text, "Please select a valid section");
  EXPECT_EQ(newBhaTag, "Cancel");
  EXPECT_EQ(bha(), before);
  EXPECT_EQ(mainDataShown, 0);
}

TEST_F(NewBhaTest, CancelOrCloseLeavesTheArrangementUntouched)
{
  for (const bool byButton : {true, false}) {
    SCOPED_TRACE(byButton ? "Cancel" : "closed");
    importSection(1);
    BhaProgram::State& state = BhaProgram::state();
    // The label and the item number are markers: a cancel that ran any part of the set-up for a
    // new arrangement would replace them.
    state.UndoLabel = "Node data changes";
    state.Config.ItemNumber = 3;
    const BhaRecord before = bha();
    onNewBha = [byButton](FM_NewBha& dialog) {
      // A section is chosen and read before the cancel, so the test also covers that nothing of it
      // reaches the arrangement.
      dialog.LI_Sections->setCurrentRow(rowOfItem(*dialog.LI_Sections, 2));
      if (byButton)
        click(dialog.BT_cancel);
      else
        dialog.close();
    };
    mainDataShown = 0;
    BhaMethod::NewArrangement();
    EXPECT_EQ(newBhaTag, "Cancel");
    EXPECT_EQ(bha(), before);
    EXPECT_EQ(state.UndoLabel, "Node data changes");
    EXPECT_EQ(state.Config.ItemNumber, 3);
    EXPECT_EQ(mainDataShown, 0);
  }
}

TEST_F(NewBhaTest, ALocationThatIsNoNumberIsRefused)
{
  const BhaRecord before = bha();
  bool stayed = false;
  QString shownAgain;
  onNewBha = [&](FM_NewBha& dialog) {
    dialog.FTX_m->selectAll();
    QTest::keyClicks(dialog.FTX_m, "abc");
    click(dialog.BT_ok);
    stayed = dialog.isVisible();
    // After the refusal the box shows the last valid location again, here the half length of the
    // ship.
    shownAgain = dialog.FTX_m->text();
  };
  BhaMethod::NewArrangement();
  EXPECT_TRUE(stayed);
  EXPECT_EQ(shownAgain, "108.5");
  EXPECT_EQ(newBhaTag, "Cancel");
  EXPECT_EQ(bha(), before);
}

TEST_F(NewBhaTest, UndoAfterANewArrangementReturnsToItAsMade)
{
  importSection(1);
  // An undo copy left from editing the arrangement being replaced.
  BhaProgramControls::SaveUndo("Node data changes");
  // Makes the old arrangement differ from its undo copy, so an Undo that brought back either of
  // them would be noticed.
  bha().X = 1.0f;
  onNewBha = [](FM_NewBha& dialog) { click(dialog.BT_ok); };
  BhaMethod::NewArrangement();
  const BhaRecord made = bha();

  BhaProgramControls::Undo();

  EXPECT_EQ(bha(), made);
  // Undo uses up the step: with the label empty there is nothing further to take back.
  EXPECT_TRUE(BhaProgram::state().UndoLabel.empty());
}

TEST_F(NewBhaTest, ASectionWithoutCompartmentWarnsAndStays)
{
  // Section 2 stored again without its compartments, as the last item.
  SectionRecord section = readSection(2);
  section.Main.Name = "Bare frame";
  section.ReadAs = {}; // a new item, not section 2 again
  section.Main.ID.clear();
  section.Compartments.clear();
  // The count is kept beside the list and has to be cleared with it, or the stored section would
  // contradict itself.
  section.NComp = 0;
  // One past the last item, so the section is appended and the items the other tests use keep
  // their numbers.
  const int item = FIke2::CountItems(database) + 1;
  FIke2::SaveSection(database, section, item, false);
  // Gives the program an arrangement to lose; the comparison at the end shows that the refused
  // section did not replace it.
  importSection(1);
  const BhaRecord before = bha();
  bool stayed = false;
  onNewBha = [&](FM_NewBha& dialog) {
    const int row = rowOfItem(*dialog.LI_Sections, item);
    ASSERT_GE(row, 0);
    dialog.LI_Sections->setCurrentRow(row);
    click(dialog.BT_ok);
    stayed = dialog.isVisible();
  };

  BhaMethod::NewArrangement();

  EXPECT_TRUE(stayed);
  ASSERT_EQ(prompts.messages.size(), 1u);
  EXPECT_NE(prompts.messages[0].text.find("Bare frame has no compartment"), std::string::npos) << prompts.messages[0].text;
  EXPECT_EQ(newBhaTag, "Cancel");
  EXPECT_EQ(bha(), before);
  EXPECT_EQ(mainDataShown, 0);
}

// The preview of a section in a picture wider than the section: its height
// sets the fit, where the hatch coaming stands 1.6 m above the deck. The
// whole section is drawn, nothing on the picture's upper or lower edge.
TEST_F(NewBhaTest, ThePreviewHoldsTheWholeSectionWithItsCoaming)
{
  FM_NewBha dialog;
  dialog.resize(1100, 380);
  dialog.show();
  // Lets the layout apply the new size first. Otherwise the preview could be drawn into a picture
  // that still has its old shape.
  QApplication::processEvents();
  dialog.LI_Sections->setCurrentRow(rowOfItem(*dialog.LI_Sections, 1));
  const QImage image = dialog.PIC_Section->image();
  // The conversion to double keeps the fraction: as integers, 700 / 400 would give 1. In a
  // narrower picture the width would set the fit and the coaming would not be put to the test.
  ASSERT_GT(double(image.width()) / image.height(), 1.6) << "a picture wider than the section";
  ASSERT_TRUE(hasDrawing(*dialog.PIC_Section));
  const auto blankRow = [&image](int y) {
    for (int x = 0; x < image.width(); ++x)
      if (image.pixelColor(x, y) != Qt::white)
        return false;
    return true;
  };
  // Three rows at either edge are searched, so that a line drawn right on the border or one pixel
  // inside it is caught.
  for (int y : {0, 1, 2, image.height() - 3, image.height() - 2, image.height() - 1})
    EXPECT_TRUE(blankRow(y)) << "row " << y;
}
