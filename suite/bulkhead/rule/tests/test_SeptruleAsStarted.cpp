// The bulkhead calculation program as an engineer meets it: started as the
// shell starts it on the example's arrangement, its run dialog answered
// with clicks, its results followed through the bulkhead chooser, quit and
// started again. It never writes the database: it has no undo and no save,
// so nothing is asked on quitting and the file is as it was.

#include "FM_BhaCBPanel.h"
#include "FM_Prerun.h"
#include "FM_Strake.h"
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

// Plating and stiffeners ticked with the mouse, then Compute.
void computeWithClicks(QDialog& dialog)
{
  auto* run = dynamic_cast<Septrule::FM_Prerun*>(&dialog);
  ASSERT_NE(run, nullptr);
  dialog.show();
  for (QCheckBox* box : run->OP_Calc)
    if (!box->isChecked())
      QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(4, box->height() / 2));
  ASSERT_TRUE(run->OP_Calc[0]->isChecked());
  QTest::mouseClick(run->BT_Compute, Qt::LeftButton);
}
} // namespace

TEST_F(SeptruleMainTest, ARunFromTheStartFollowsTheChosenBulkheadAndQuittingWritesNothing)
{
  const std::string before = fileText(database());
  myAnswerModal = [](QDialog& dialog) {
    if (dialog.objectName() == "FM_Prerun")
      computeWithClicks(dialog);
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
