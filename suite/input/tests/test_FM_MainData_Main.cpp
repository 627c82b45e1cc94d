// The main data edited from the main window's Section menu: the dialog
// opens on the section shown, its Ok is one undo step of the program, and
// what is saved reaches the rules application's import.
#include "KespInMainTest.h"

#include "FIke2.h"
#include "FM_MainData.h"
#include "ImportedSection.h"
#include "Mkespin.h"
#include "Outils.h"
#include "ZqInput.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {
// These tests go through the running main window, so the menu action, the modal dialog and the
// state are exercised together. A test stores its answer in myAnswerModal before it triggers the
// action.
class MainDataFromTheMenu : public KespInMainTest
{
protected:
  // Replaces the box's text and commits a number by hand, since the key clicks do not move the
  // focus away.
  static void type(QLineEdit& box, const QString& text)
  {
    box.selectAll();
    QTest::keyClicks(&box, text);
    if (auto* number = qobject_cast<ZqInput*>(&box))
      number->commit(); // the box left: the value is entered
  }
};
} // namespace

TEST_F(MainDataFromTheMenu, SectionMainDataOpensTheDialogAndItsCancelChangesNothing)
{
  FM_Main& window = startOnItem(1);
  const QAction* item = window.findChild<QAction*>("ME_MainData");
  ASSERT_NE(item, nullptr);
  EXPECT_TRUE(item->isEnabled());
  const SectionRecord before = Kespin::state().Section;
  std::string shownName;
  // Called while trigger() is still running, so capturing the locals by reference is sound. The
  // handler must end by closing the dialog; here it types first, to give Cancel something to
  // discard.
  myAnswerModal = [&](QDialog& dialog) {
    auto& main = dynamic_cast<FM_MainData&>(dialog);
    shownName = main.FTX_Ident->text().toStdString();
    type(*main.FTX_m[0], "12");
    QTest::mouseClick(main.BT_Cancel, Qt::LeftButton);
  };
  trigger(window, "ME_MainData");
  EXPECT_EQ(myModals, std::vector<std::string>{"FM_MainData"});
  // The box shows the name without its outer blanks, so the stored name is trimmed for the
  // comparison.
  EXPECT_EQ(shownName, Outils::Trim(before.Main.Name));
  EXPECT_EQ(Kespin::state().Section, before);
  EXPECT_FALSE(Kespin::state().SectionModified);
  EXPECT_FALSE(window.ME_EditUndo->isEnabled());
}

// Follows the values through four stages: dialog, state, database file and rules import. The last
// two are read from the saved file, so they also cover the writing.
TEST_F(MainDataFromTheMenu, MomentsShearAndSymmetryEditedInTheDialogReachTheRulesImport)
{
  // The damaged moments are stored only under "/KVB". The path is quoted so that a blank in it
  // cannot split the command line.
  FM_Main& window = start(quoted(database()) + " 1 /KVB");
  ASSERT_TRUE(Kespin::state().KvbMode);
  const SectionMainData before = Kespin::state().Section.Main;
  myAnswerModal = [](QDialog& dialog) {
    auto& main = dynamic_cast<FM_MainData&>(dialog);
    // The button toggles, so it is clicked only when it is on; an unconditional click could switch
    // the calculated moments on and hide the boxes typed into next.
    if (main.OP_UseCalcMoments->isChecked())
      QTest::mouseClick(main.OP_UseCalcMoments, Qt::LeftButton);
    type(*main.FTX_m[6], "1400000");
    type(*main.FTX_m[7], "1250000");
    type(*main.FTX_Shear, "350");
    main.CB_Sign->setCurrentIndex(1);
    type(*main.DAM_m_H, "1500000");
    type(*main.DAM_m_S, "1300000");
    main.CB_Sym->setCurrentIndex(1);
    QTest::mouseClick(main.BT_Ok, Qt::LeftButton);
  };
  trigger(window, "ME_MainData");
  EXPECT_TRUE(window.ME_EditUndo->isEnabled());
  EXPECT_EQ(window.ME_EditUndo->text().toStdString(), "&Undo main section data changes");
  window.ME_Save_Click();
  // The text after << is evaluated only on failure, when the list has at least one entry, so
  // front() is never called on an empty one.
  ASSERT_TRUE(myBoxes.messages.empty()) << boxTexts().front();

  SectionRecord read;
  bool quiet = true;
  // Reads item 1 into a fresh record, independent of the section held in the program.
  FIke2::ReadSection(database().string(), 1, read, true, quiet);
  EXPECT_EQ(read.Main.ShearStrength[1], -350.0f);
  EXPECT_EQ(read.Main.SymFlag, 1);

  ImportedSection imported(database().string(), 1);
  ASSERT_NE(imported.section(), nullptr);
  const SM_Tech_SectionCalcParams& params = imported.section()->getCalcParams();
  EXPECT_FALSE(params.myBsdStillWaterBM);
  EXPECT_DOUBLE_EQ(params.myM_SW_H, 1400000.0);
  EXPECT_DOUBLE_EQ(params.myM_SW_S, 1250000.0);
  EXPECT_DOUBLE_EQ(params.myQ_SW, -350.0);
  EXPECT_DOUBLE_EQ(params.floodedHoggingMoment(), 1500000.0);
  // Typed as the magnitude 1300000, the flooded sagging moment comes back negative, whereas the
  // still water one above stays positive.
  EXPECT_DOUBLE_EQ(params.floodedSaggingMoment(), -1300000.0);
  EXPECT_EQ(imported.section()->getProperties().myFlag, 1);

  // The program's Undo gives the main data back as they were.
  trigger(window, "ME_EditUndo");
  // The save did not use up the undo step. Only the state in memory goes back.
  EXPECT_EQ(Kespin::state().Section.Main, before);
}
