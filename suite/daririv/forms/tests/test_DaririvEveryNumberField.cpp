// Every number field of the torsion program, started as the shell starts it
// on the example's torsion model: the main window and the window of every
// object kind, the beam editor, the 3D view, the preferences and the print
// dialog, their boxes and grid columns found by walking the widgets, each
// typed the table of texts an engineer may type.

#include "DaririvMainTest.h"
#include "DaririvProgram.h"
#include "FM_Beam.h"
#include "FM_LongBeam.h"
#include "FM_Main.h"
#include "NumberFieldWalk.h"
#include "TorControls.h"
#include "TorObjectWindow.h"
#include "TypedCells.h"

#include <QAction>
#include <QTableWidget>

using namespace Daririv;

TEST_F(DaririvMainTest, EveryNumberFieldOfEveryWindowTakesWhatIsTypedOrRefusesIt)
{
  FM_Main& window = startOnItem(3);
  window.show();
  QApplication::processEvents();
  int boxes = 0;
  int columns = 0;
  std::vector<std::string> walkedDialogs;
  myAnswerModal = [&](QDialog& shown) {
    SCOPED_TRACE("dialog " + shown.objectName().toStdString());
    shown.show();
    QApplication::processEvents();
    const NumberFieldWalk::Walked walked = NumberFieldWalk::Walk(shown, myBoxes);
    boxes += walked.boxes;
    columns += walked.columns;
    walkedDialogs.push_back(shown.objectName().toStdString());
    shown.reject();
  };
  // The window of every object kind, and the main window around them.
  for (int kind = TorControls::KindModel; kind <= TorControls::KindStresses; ++kind) {
    SCOPED_TRACE("object kind " + std::to_string(kind));
    program().Model.CurrentHold = 1;
    window.SelectObject(kind, 1, 1);
    QApplication::processEvents();
    if (TorObjectWindow* form = TorControls::GetObjectForm(kind)) {
      form->show();
      QApplication::processEvents();
      const NumberFieldWalk::Walked walked = NumberFieldWalk::Walk(*form, myBoxes);
      boxes += walked.boxes;
      columns += walked.columns;
    }
  }
  boxes += NumberFieldWalk::Walk(window, myBoxes).boxes;
  // The dialogs: the beam editor with its two grids, the 3D view, the
  // preferences, the print dialog.
  FM_Beam::Edit(1, &window);
  window.ME_3D_Click();
  window.ME_OptionPref_Click();
  window.ME_PrintData_Click();
  EXPECT_EQ(walkedDialogs.size(), 4u);
  EXPECT_GT(boxes, 10);
  EXPECT_GE(columns, 6) << "the beam editor's grids";
}

// A cell of the beam editor still being edited when a command reads the
// window: a plate thickness of 1e-50 is refused, never stored as 0.
TEST_F(DaririvMainTest, ABeamCellStillBeingEditedIsJudgedAsStored)
{
  FM_Main& window = startOnItem(3);
  myAnswerModal = [&](QDialog& shown) {
    shown.show();
    auto& editor = dynamic_cast<FM_Beam&>(shown);
    QTableWidget& plates = *editor.SS_Beam[1];
    ASSERT_GT(plates.rowCount(), 0);
    const QString kept = plates.item(0, 2)->text();
    QApplication::setActiveWindow(&shown);
    plates.setFocus();
    plates.setCurrentCell(0, 2);
    QTest::keyClick(&plates, Qt::Key_F2);
    QLineEdit* cell = TypedCells::OpenEditor(plates);
    ASSERT_NE(cell, nullptr);
    cell->selectAll();
    QTest::keyClicks(cell, "1e-50");
    myBoxes.messages.clear();
    EXPECT_FALSE(GridCell::enterEditing(shown));
    ASSERT_EQ(myBoxes.messages.size(), 1u);
    EXPECT_EQ(myBoxes.messages[0].text.rfind("Thickness (mm), row 1: \"1e-50\" is too small", 0), 0u) << myBoxes.messages[0].text;
    EXPECT_EQ(plates.item(0, 2)->text(), kept);
    shown.reject();
  };
  FM_Beam::Edit(1, &window);
  EXPECT_EQ(myModals, std::vector<std::string>{"FM_Beam"});
}

// A number typed in an object window and not yet entered when the program
// is quit: it is entered, so the save question is asked about it; a text
// the box refuses keeps the program open without the question.
TEST_F(DaririvMainTest, QuittingWithATypedNumberAsksAboutIt)
{
  FM_Main& window = startOnItem(3);
  window.show();
  program().Model.CurrentHold = 1;
  window.SelectObject(TorControls::KindLongBeam, 1, 1);
  auto* beams = objectWindow<FM_LongBeam>(TorControls::KindLongBeam);
  ASSERT_NE(beams, nullptr);
  beams->show();
  QApplication::processEvents();
  const auto typeWithoutEntering = [beams](const char* text) {
    ZqInput& area = *beams->FTX_m[2];
    QApplication::setActiveWindow(area.window());
    area.setFocus();
    area.selectAll();
    QTest::keyClicks(&area, text);
  };
  program().Modified = false;
  typeWithoutEntering("1e-50");
  myBoxes.messages.clear();
  window.ME_Quit_Click();
  EXPECT_TRUE(myModals.empty()) << "no save question after a refusal";
  ASSERT_EQ(myBoxes.messages.size(), 1u);
  EXPECT_EQ(myBoxes.messages[0].text.rfind("Area: \"1e-50\" is too small", 0), 0u) << myBoxes.messages[0].text;
  EXPECT_FALSE(ended());

  typeWithoutEntering("0.07");
  window.ME_Quit_Click(); // the save question, cancelled
  EXPECT_EQ(myModals, std::vector<std::string>{"FM_Save"});
  EXPECT_FLOAT_EQ(program().Model.Holds[1].LongBeams[1].Area, 0.07f);
  EXPECT_FALSE(ended());
}
