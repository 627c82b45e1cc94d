// The bulkhead calculation program as an engineer meets it: started as the
// shell starts it on the example's arrangement, its run dialog answered
// with clicks, its results followed through the bulkhead chooser, quit and
// started again. It never writes the database: it has no undo and no save,
// so nothing is asked on quitting and the file is as it was.

#include "FM_BhaCBPanel.h"
#include "FM_BhaGraph.h"
#include "FM_Prerun.h"
#include "FM_Strake.h"
#include "PictureBoxControl.h"
#include "SeptruleClicks.h"
#include "SeptruleMainTest.h"
#include "ZqToolbar.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <fstream>
#include <sstream>

namespace {
constexpr int ArrangementItem = 4;

std::string fileText(const std::filesystem::path& path)
{
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}
} // namespace

// The drawing window the start wires draws the results of a run over the
// arrangement, and a click on it picks through the program: the strake
// clicked with its bulkhead, shown in the strake window.
TEST_F(SeptruleMainTest, TheProgramsDrawingShowsTheResultsAndPicksWhatIsClicked)
{
  myAnswerModal = [](QDialog& dialog) {
    if (dialog.objectName() == "FM_Prerun")
      QTest::mouseClick(static_cast<Septrule::FM_Prerun&>(dialog).BT_Cancel, Qt::LeftButton);
  };
  Septrule::FM_Main& window = startOnItem(ArrangementItem);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  BhaForms::FM_Graph* graph = BhaProgramControls::windows().graph;
  ASSERT_NE(graph, nullptr);
  QApplication::processEvents();
  const QImage before = graph->PIC_Section->grab().toImage();

  myAnswerModal = [](QDialog& dialog) {
    if (dialog.objectName() == "FM_Prerun")
      SeptruleClicks::ComputeWithClicks(dialog);
  };
  trigger(window, "ME_Compute");
  ASSERT_TRUE(Septrule::program().ResultsValid);
  ASSERT_EQ(shownForm(), "FM_Strake");
  QApplication::processEvents();
  const QImage after = graph->PIC_Section->grab().toImage();
  ASSERT_EQ(before.size(), after.size());
  EXPECT_NE(before, after) << "the results drawn over the arrangement";

  // The upper strake of the hold bulkhead (band 2, 12.5 mm), clicked.
  BhaRecord& bha = BhaProgram::state().Bha;
  bha.CurBulkhead = 2;
  QTest::mouseClick(graph->PIC_Section, Qt::LeftButton, Qt::NoModifier, SeptruleClicks::DrawnPixelOf(*graph, 3.0f, 13.0f));
  EXPECT_EQ(bha.CurBulkhead, 1);
  EXPECT_EQ(bha.Bulkheads.at(1).CurBand, 2);
  EXPECT_EQ(BhaProgram::currentKind(), 6);
  EXPECT_EQ(BhaProgramControls::windows().chooser->CB_Panel->currentIndex(), 0) << "the chooser follows the click";
  auto* strakes = BhaProgramControls::windows().client->findChild<Septrule::FM_Strake*>("FM_Strake");
  ASSERT_NE(strakes, nullptr);
  EXPECT_TRUE(strakes->TXT_Gen[0]->text().startsWith(QStringLiteral("12.5"))) << strakes->TXT_Gen[0]->text().toStdString();
}

TEST_F(SeptruleMainTest, ARunFromTheStartFollowsTheChosenBulkheadAndQuittingWritesNothing)
{
  const std::string before = fileText(database());
  myAnswerModal = [](QDialog& dialog) {
    if (dialog.objectName() == "FM_Prerun")
      SeptruleClicks::ComputeWithClicks(dialog);
  };
  Septrule::FM_Main& window = startOnItem(ArrangementItem);
  myAnswerModal = {};
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  ASSERT_EQ(runDialogs(), 1) << "the run dialog at start";
  ASSERT_TRUE(Septrule::program().ResultsValid);

  // The strakes' results, shown by the run; then the next bulkhead chosen.
  ASSERT_EQ(shownForm(), "FM_Strake");
  auto* strakes = BhaProgramControls::windows().client->findChild<Septrule::FM_Strake*>("FM_Strake");
  ASSERT_NE(strakes, nullptr);
  const QString first = strakes->TXT_Gen[0]->text();
  BhaForms::FM_CBPanel* chooser = BhaProgramControls::windows().chooser;
  chooser->CB_Panel->setFocus();
  QTest::keyClick(chooser->CB_Panel, Qt::Key_Down);
  ASSERT_EQ(BhaProgram::state().Bha.CurBulkhead, 2);
  EXPECT_EQ(shownForm(), "FM_Strake");
  EXPECT_NE(strakes->TXT_Gen[0]->text(), first) << "the window shows the chosen bulkhead's strake";
  EXPECT_TRUE(strakes->TXT_Gen[0]->text().startsWith(QStringLiteral("12"))) << strakes->TXT_Gen[0]->text().toStdString();

  trigger(window, "ME_Quit");
  EXPECT_TRUE(ended());
  for (const WinPrompts::Message& box : myBoxes.messages)
    EXPECT_NE(box.buttons, WinPrompts::Buttons::YesNoCancel) << "no save question: " << box.text;
  EXPECT_EQ(fileText(database()), before) << "the database is never written";

  myAnswerModal = [](QDialog& dialog) {
    if (dialog.objectName() == "FM_Prerun")
      QTest::mouseClick(static_cast<Septrule::FM_Prerun&>(dialog).BT_Cancel, Qt::LeftButton);
  };
  restart(quoted(database()) + " " + std::to_string(ArrangementItem));
  EXPECT_EQ(BhaProgram::state().Config.ItemNumber, ArrangementItem);
  EXPECT_EQ(BhaProgram::state().Bha.Name, "Bulkhead from Frame 129, hold No.5");
  EXPECT_FALSE(Septrule::program().ResultsValid) << "a new start has no results until a run";
}
