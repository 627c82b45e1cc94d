// The torsion program as an engineer meets it: started as the shell starts
// it on the example's torsion model, worked through its widgets alone (a
// toolbar button, a click on the ship profile, a number typed and Enter),
// quit with the save question answered, and started again on the same item.

#include "DaririvMainTest.h"
#include "EndedInsideModal.h"
#include "FIke2.h"
#include "FM_Draw.h"
#include "FM_Hold.h"
#include "FM_Save.h"
#include "Outils.h"
#include "PictureBoxControl.h"
#include "ZqInput.h"
#include "ZqToolbar.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <fstream>
#include <optional>

using namespace Daririv;

namespace {
// The toolbar button of that caption.
QToolButton* toolButton(const ZqToolbar& bar, const QString& caption)
{
  for (QToolButton* button : bar.findChildren<QToolButton*>())
    if (button->text() == caption)
      return button;
  return nullptr;
}

// A point of the profile picture whose first object is hold `hold`.
std::optional<QPoint> pointOnHold(const FM_Draw& draw, int hold)
{
  const QWidget& picture = *draw.PIC_View;
  for (int y = 2; y < picture.height(); y += 3)
    for (int x = 2; x < picture.width(); x += 3) {
      const auto hits = FM_Draw::FindObjectsAt(program().Model, 1, draw.UnitX(x), draw.UnitY(y));
      if (!hits.empty() && hits.front().Kind == TorControls::KindHold && hits.front().Hold == hold)
        return QPoint(x, y);
    }
  return std::nullopt;
}

class DaririvAsStarted : public DaririvMainTest
{
protected:
  // The program started with the line the shell writes for a torsion model
  // (the arguments after the program's name, one by one).
  FM_Main& startAsTheShellDoes()
  {
    const std::string path = database().string();
    const char* const argv[] = {"Daririv", path.c_str(), "3"};
    FM_Main& window = start(Outils::CommandLineFromArguments(3, argv));
    window.show();
    QApplication::setActiveWindow(&window);
    return window;
  }
};
} // namespace

TEST_F(DaririvAsStarted, AHoldEndTypedIsMarkedUndoableAskedForAtQuitSavedAndThereAtTheNextStart)
{
  FM_Main& window = startAsTheShellDoes();
  ASSERT_EQ(program().ItemNumber, 3);
  ASSERT_FALSE(window.windowTitle().endsWith(" *"));
  ASSERT_FALSE(window.ME_EditUndo->isEnabled());

  // The holds, by their toolbar button.
  QToolButton* holdsButton = toolButton(*window.SS_Objects, window.SS_Objects->BtnCaption(TorControls::KindHold));
  ASSERT_NE(holdsButton, nullptr);
  QTest::mouseClick(holdsButton, Qt::LeftButton);
  auto* holds = objectWindow<FM_Hold>(TorControls::KindHold);
  ASSERT_NE(holds, nullptr);
  ASSERT_TRUE(holds->isVisible());
  ASSERT_EQ(program().Model.CurrentHold, 1);

  // Hold 2, by a click on it in the ship profile.
  auto* draw = dynamic_cast<FM_Draw*>(window.DrawWindow());
  ASSERT_NE(draw, nullptr);
  const std::optional<QPoint> onHold2 = pointOnHold(*draw, 2);
  ASSERT_TRUE(onHold2.has_value()) << "hold 2 is drawn in the profile";
  QTest::mouseClick(draw->PIC_View, Qt::LeftButton, {}, *onHold2);
  EXPECT_EQ(program().Model.CurrentHold, 2);
  EXPECT_EQ(program().CurrentKind, TorControls::KindHold) << "a hold keeps its window";
  EXPECT_TRUE(holds->isVisible());
  ASSERT_EQ(holds->FTX_m[1]->text(), QStringLiteral("122.360")) << "the window shows hold 2";

  // Its end typed, and Enter.
  ZqInput& end = *holds->FTX_m[1];
  end.setFocus();
  end.selectAll();
  QTest::keyClicks(&end, QStringLiteral("125.5"));
  QTest::keyClick(&end, Qt::Key_Return);
  EXPECT_FLOAT_EQ(program().Model.Holds[2].Xend, 125.5f);
  EXPECT_TRUE(window.windowTitle().endsWith(" *")) << window.windowTitle().toStdString();
  EXPECT_TRUE(window.ME_EditUndo->isEnabled());
  EXPECT_EQ(window.ME_EditUndo->text(), "Undo Hold data changes");

  // Quit asks; the answer saves.
  int asked = 0;
  std::string question;
  bool noOffered = false;
  myAnswerModal = [&](QDialog& dialog) {
    auto* save = qobject_cast<FM_Save*>(&dialog);
    ASSERT_NE(save, nullptr) << dialog.objectName().toStdString();
    ++asked;
    question = save->LB_Save->text().toStdString();
    noOffered = !save->BT_No->isHidden();
    QTest::mouseClick(save->BT_Ok, Qt::LeftButton);
  };
  QTest::keyClick(&window, Qt::Key_Q, Qt::ControlModifier);
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(question, "Save 'Torsion model, holds No.4 and No.5' in 'bulk_carrier.ke2' at ID = 3");
  EXPECT_TRUE(noOffered) << "leaving may say No";
  EXPECT_TRUE(ended());
  EXPECT_FALSE(window.isVisible());

  // Started again on the same item: the end typed is there.
  restart();
  FM_Main& again = startAsTheShellDoes();
  ASSERT_EQ(program().ItemNumber, 3);
  EXPECT_FLOAT_EQ(program().Model.Holds[2].Xend, 125.5f);
  EXPECT_FALSE(again.windowTitle().endsWith(" *"));
  EXPECT_FALSE(again.ME_EditUndo->isEnabled());
  program().Model.CurrentHold = 2;
  again.ME_Obj[0]->trigger();
  auto* shown = objectWindow<FM_Hold>(TorControls::KindHold);
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->FTX_m[1]->text(), QStringLiteral("125.500"));
  DaririvModel read;
  ASSERT_EQ(FIke2::ReadDaririv(database().string(), 3, read), 0.0f);
  EXPECT_FLOAT_EQ(read.Holds[2].Xend, 125.5f);
}

TEST_F(DaririvAsStarted, ASaveIntoADatabaseDamagedMeanwhileIsRefusedAndTheFileKept)
{
  FM_Main& window = startAsTheShellDoes();
  ASSERT_EQ(program().ItemNumber, 3);
  program().Model.CurrentHold = 2;
  window.ME_Obj[0]->trigger();
  auto* holds = objectWindow<FM_Hold>(TorControls::KindHold);
  ASSERT_NE(holds, nullptr);
  ZqInput& end = *holds->FTX_m[1];
  end.setFocus();
  end.selectAll();
  QTest::keyClicks(&end, QStringLiteral("125.5"));
  QTest::keyClick(&end, Qt::Key_Return);
  ASSERT_TRUE(window.windowTitle().endsWith(" *"));

  // Meanwhile another program leaves a stray number line after the header of
  // the section before the model: the model can no longer be told from it.
  const std::string original = ScratchDir::read(database());
  const std::string header = "------------------ SECTION ------------------\r\n*\r\n";
  std::string damaged = original;
  const std::size_t second = damaged.find(header + " 2 \r\nSECTION\r\n");
  ASSERT_NE(second, std::string::npos);
  damaged.insert(second + header.size(), " 3 \r\n");
  std::ofstream(database(), std::ios::binary) << damaged;
  const std::string refusal =
      "File \"" + database().string() + "\", line 500: this item header is followed by \"2\" where its kind (SECTION, BHA or DARIRIV) belongs";

  int asked = 0;
  myAnswerModal = [&](QDialog& dialog) {
    auto* save = qobject_cast<FM_Save*>(&dialog);
    ASSERT_NE(save, nullptr) << dialog.objectName().toStdString();
    ++asked;
    QTest::mouseClick(save->BT_Ok, Qt::LeftButton);
  };
  QTest::keyClick(&window, Qt::Key_S, Qt::ControlModifier);
  EXPECT_EQ(asked, 1);
  ASSERT_FALSE(myBoxes.messages.empty());
  EXPECT_EQ(myBoxes.messages.back().text.rfind(refusal, 0), 0u) << myBoxes.messages.back().text;
  EXPECT_TRUE(ScratchDir::read(database()) == damaged) << "the file was written";
  EXPECT_TRUE(window.windowTitle().endsWith(" *")) << "the model is still unsaved";

  // Quit asks again; the refused save keeps the program and its model.
  myBoxes.messages.clear();
  QTest::keyClick(&window, Qt::Key_Q, Qt::ControlModifier);
  EXPECT_EQ(asked, 2);
  ASSERT_FALSE(myBoxes.messages.empty());
  EXPECT_EQ(myBoxes.messages.back().text.rfind(refusal, 0), 0u) << myBoxes.messages.back().text;
  EXPECT_FALSE(ended());
  EXPECT_FLOAT_EQ(program().Model.Holds[2].Xend, 125.5f);
  EXPECT_TRUE(ScratchDir::read(database()) == damaged);
  EXPECT_FALSE(std::filesystem::exists(work() / "bulk_carrier.bak"));
}

// The model renamed in the hold window keeps its results: the calculation
// does not read the name, and the section rule program reads the saved
// results for its torque stresses. Undo gives the old name back, results
// still there.
TEST_F(DaririvAsStarted, ANewNameKeepsTheResultsSavedForTheRuleProgram)
{
  FM_Main& window = startAsTheShellDoes();
  ASSERT_NE(program().Model.HasResults, SuiteFalse);
  const TorResults results = program().Model.TorResults;
  const bool outputValid = program().RunOutputValid;
  QToolButton* holdsButton = toolButton(*window.SS_Objects, window.SS_Objects->BtnCaption(TorControls::KindHold));
  ASSERT_NE(holdsButton, nullptr);
  QTest::mouseClick(holdsButton, Qt::LeftButton);
  auto* holds = objectWindow<FM_Hold>(TorControls::KindHold);
  ASSERT_NE(holds, nullptr);

  QLineEdit& name = *holds->FTX_Name;
  QTest::mouseClick(&name, Qt::LeftButton);
  name.selectAll();
  QTest::keyClicks(&name, QStringLiteral("Holds 4 and 5, renamed"));
  QTest::keyClick(&name, Qt::Key_Return);
  EXPECT_EQ(program().Model.Name, "Holds 4 and 5, renamed");
  EXPECT_NE(program().Model.HasResults, SuiteFalse);
  EXPECT_EQ(program().RunOutputValid, outputValid) << "the section properties stay printable";
  EXPECT_TRUE(window.windowTitle().endsWith(" *"));
  EXPECT_EQ(window.ME_EditUndo->text(), "Undo Model name change");
  EXPECT_TRUE(window.SS_Result->BtnEnabled(0)) << "the results are still shown";

  // Undo: the old name, the results kept; the name again, then Ctrl+S.
  window.ME_EditUndo->trigger();
  EXPECT_EQ(program().Model.Name, "Torsion model, holds No.4 and No.5");
  EXPECT_NE(program().Model.HasResults, SuiteFalse);
  EXPECT_EQ(program().RunOutputValid, outputValid);
  holds = objectWindow<FM_Hold>(TorControls::KindHold);
  ASSERT_NE(holds, nullptr);
  QTest::mouseClick(holds->FTX_Name, Qt::LeftButton);
  holds->FTX_Name->selectAll();
  QTest::keyClicks(holds->FTX_Name, QStringLiteral("Holds 4 and 5, renamed"));
  QTest::keyClick(holds->FTX_Name, Qt::Key_Return);
  bool resultsOffered = false;
  myAnswerModal = [&](QDialog& dialog) {
    auto* save = qobject_cast<FM_Save*>(&dialog);
    ASSERT_NE(save, nullptr);
    resultsOffered = !save->OP_Result->isHidden() && save->OP_Result->isChecked();
    QTest::mouseClick(save->BT_Ok, Qt::LeftButton);
  };
  QTest::keyClick(&window, Qt::Key_S, Qt::ControlModifier);
  EXPECT_TRUE(resultsOffered);
  DaririvModel read;
  ASSERT_EQ(FIke2::ReadDaririv(database().string(), 3, read), 0.0f);
  EXPECT_EQ(read.Name, "Holds 4 and 5, renamed");
  EXPECT_NE(read.HasResults, SuiteFalse);
  EXPECT_EQ(read.TorResults, results);
}

namespace {
// The lines of a file without those naming who saved it, with which
// program and when.
std::vector<std::string> linesBesidesTheSave(const std::filesystem::path& path)
{
  std::ifstream in(path, std::ios::binary);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);)
    if (line.rfind("* User :", 0) != 0 && line.rfind("* Login :", 0) != 0 && line.rfind("* Software version :", 0) != 0)
      lines.push_back(line);
  return lines;
}
} // namespace

// The example's torsion model opened and saved without an edit, its results
// with it: the database is the same, byte for byte, but for the lines that
// name the save.
TEST_F(DaririvAsStarted, APlainOpenAndSaveChangesNothingInTheFile)
{
  const std::vector<std::string> before = linesBesidesTheSave(database());
  FM_Main& window = startAsTheShellDoes();
  ASSERT_EQ(program().ItemNumber, 3);
  int asked = 0;
  myAnswerModal = [&](QDialog& dialog) {
    auto* save = qobject_cast<FM_Save*>(&dialog);
    ASSERT_NE(save, nullptr) << dialog.objectName().toStdString();
    ++asked;
    QTest::mouseClick(save->BT_Ok, Qt::LeftButton);
  };
  QTest::keyClick(&window, Qt::Key_S, Qt::ControlModifier);
  EXPECT_EQ(asked, 1);
  EXPECT_TRUE(boxTexts().empty()) << boxTexts().front();
  const std::vector<std::string> after = linesBesidesTheSave(database());
  ASSERT_EQ(after.size(), before.size());
  for (std::size_t i = 0; i < before.size(); ++i)
    EXPECT_EQ(after[i], before[i]) << "line " << i + 1 << " besides the save's own";
}

// The display gone while the model chooser of Open is up: the toolkit ends
// the program with exit() inside the chooser's loop. It ends with that
// status; no static deletes the main window, nor with it the chooser that
// lives on the stack of Open.
TEST_F(DaririvAsStarted, EndedWhileOpensChooserIsUpNothingIsFreedOnTheWayOut)
{
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        FM_Main& window = startAsTheShellDoes();
        services().ShowModal = {}; // the real modal loop
        EndedInsideModal::EndWhileOpen(window, [&window] { window.ME_Load->trigger(); });
      },
      ::testing::ExitedWithCode(EndedInsideModal::Ended), "");
}
