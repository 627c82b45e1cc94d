// The beam model editor: a working copy written into the model only by
// "&Ok", as one undo step; nodes and plates added, edited and deleted (the
// plates following a deleted node); cells and boxes that are no number
// refused; the checks before the constants are computed; the constants of
// Hvr32, kept when it fails; the drawing.

#include "DaririvProgram.h"
#include "FM_Beam.h"
#include "OffscreenApplication.h"
#include "PictureBox.h"
#include "PictureBoxControl.h"
#include "RecordingSurface.h"
#include "SuiteProgram.h"
#include "TheMain.h"
#include "TorControls.h"
#include "TypedCells.h"
#include "WinPrompts.h"
#include "ZqInput.h"
#include "ZqToolbar.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

using namespace Daririv;

namespace {
struct BeamTestNode
{
  float y, z, area;
};
struct BeamTestPlate
{
  int start, end;
  float th;
};

BeamModel beamTestModel(const std::vector<BeamTestNode>& nodes, const std::vector<BeamTestPlate>& plates, bool notSym)
{
  BeamModel model;
  model.NotSym = notSym ? SuiteTrue : SuiteFalse;
  model.Nodes.resize(1);
  for (const BeamTestNode& n : nodes)
    model.Nodes.push_back({n.y, n.z, n.area});
  model.Plates.resize(1);
  for (const BeamTestPlate& p : plates)
    model.Plates.push_back({static_cast<std::int16_t>(p.start), static_cast<std::int16_t>(p.end), p.th});
  return model;
}

std::vector<std::pair<int, int>> beamTestPlateEnds(const BeamModel& model)
{
  std::vector<std::pair<int, int>> ends;
  for (std::size_t k = 1; k < model.Plates.size(); ++k)
    ends.emplace_back(model.Plates[k].Start, model.Plates[k].End);
  return ends;
}

// A box of 2 m by 1 m, walls of 10 mm, centred on the origin.
BeamModel beamTestTube()
{
  return beamTestModel({{-1, -0.5f, 0}, {1, -0.5f, 0}, {1, 0.5f, 0}, {-1, 0.5f, 0}}, {{1, 2, 10}, {2, 3, 10}, {3, 4, 10}, {4, 1, 10}},
                       true);
}

// Four nodes in a line of three plates, not symmetric.
BeamModel beamTestChain()
{
  return beamTestModel({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {2, 1, 0}}, {{1, 2, 12}, {2, 3, 12}, {3, 4, 12}}, true);
}

class FM_BeamTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    ensureApplication();
    resetProgramForTest();
    // The program's own wiring, as its start-up makes it.
    TheMain::Wire();
    SuiteProgram::state().Title = "Daririv";
    TorControls::SetRefreshHook([this] { ++myRefreshes; });
    BeamModel first = beamTestTube();
    first.Inr = 0.5f;
    first.Shear = 0.25f;
    first.Tors = 0.125f;
    program().Model.BeamModels = {BeamModel{}, first, beamTestChain(), beamTestModel({{0, 0, 0}, {0, 1, 0}}, {{1, 2, 8}}, false)};
  }
  void TearDown() override
  {
    TheMain::End();
    TorControls::SetRefreshHook({});
    SuiteProgram::state() = {};
    resetProgramForTest();
  }

  std::vector<std::string> boxTexts() const
  {
    std::vector<std::string> texts;
    for (const WinPrompts::Message& box : myBoxes.messages)
      texts.push_back(box.text);
    return texts;
  }
  static void clickTool(FM_Beam& editor, int grid, const char* tool)
  {
    for (QToolButton* button : editor.SS_AddDel[static_cast<std::size_t>(grid)]->findChildren<QToolButton*>())
      if (button->text() == QLatin1String(tool)) {
        button->click();
        return;
      }
    ADD_FAILURE() << "no tool " << tool;
  }
  static void enter(ZqInput& box, const QString& text)
  {
    box.setFocus();
    box.selectAll();
    QTest::keyClicks(&box, text);
    QTest::keyClick(&box, Qt::Key_Return);
  }

  WinPrompts::ScriptedPrompts myBoxes;
  int myRefreshes = 0;
};
} // namespace

TEST_F(FM_BeamTest, ShowsTheModelAsAWorkingCopy)
{
  FM_Beam editor;
  editor.setIBeam(1);
  EXPECT_EQ(editor.windowTitle(), "Beam 1");
  EXPECT_FALSE(editor.Changed());
  EXPECT_EQ(editor.FTX_m[0]->text(), "0.5");
  EXPECT_EQ(editor.FTX_m[1]->text(), "0.25");
  EXPECT_EQ(editor.FTX_m[2]->text(), "0.125");
  EXPECT_EQ(editor.LB_Unit[0]->text(), QString::fromUtf8("m⁴"));
  EXPECT_EQ(editor.LB_Unit[1]->text(), QString::fromUtf8("m²"));
  EXPECT_FALSE(editor.OP_Sym->isChecked()) << "the tube is not symmetric";
  ASSERT_EQ(editor.SS_Beam[0]->rowCount(), 4);
  ASSERT_EQ(editor.SS_Beam[1]->rowCount(), 4);
  EXPECT_EQ(editor.SS_Beam[0]->item(1, 0)->text(), "1");
  EXPECT_EQ(editor.SS_Beam[0]->item(1, 1)->text(), "-0.5");
  EXPECT_EQ(editor.SS_Beam[1]->item(3, 0)->text(), "4");
  EXPECT_EQ(editor.SS_Beam[1]->item(3, 1)->text(), "1");
  EXPECT_EQ(editor.SS_Beam[1]->item(3, 2)->text(), "10");
  EXPECT_EQ(editor.SS_Beam[1]->horizontalHeaderItem(2)->text(), "Thickness (mm)");
  EXPECT_EQ(editor.currentNode(), 1);
  EXPECT_EQ(editor.currentPlate(), 1);

  editor.setIBeam(3);
  EXPECT_EQ(editor.windowTitle(), "Beam 3");
  EXPECT_TRUE(editor.OP_Sym->isChecked());
  EXPECT_FALSE(editor.Changed()) << "loading the window changes nothing";
}

// Node 2 of 4 deleted: the plates on it lose that end, those beyond it
// follow their nodes down; then "&Auto" names the two broken plates and the
// drawing leaves them out.
TEST_F(FM_BeamTest, DeletingANodeRenumbersThePlates)
{
  FM_Beam editor;
  editor.setIBeam(2);
  editor.SS_Beam[0]->setCurrentCell(1, 0);
  EXPECT_EQ(editor.currentNode(), 2);

  myBoxes.answers = {WinPrompts::Answer::No};
  clickTool(editor, 0, "Delete");
  EXPECT_EQ(boxTexts(), std::vector<std::string>{"Are you sure to erase node 2 ?"});
  EXPECT_EQ(myBoxes.messages.back().icon, WinPrompts::Icon::Question);
  EXPECT_EQ(myBoxes.messages.back().title, "Daririv");
  EXPECT_EQ(SuiteList::upperBound(editor.workingCopy().Nodes), 4) << "No keeps the node";
  EXPECT_FALSE(editor.Changed());

  myBoxes.answers = {WinPrompts::Answer::Yes};
  clickTool(editor, 0, "Delete");
  EXPECT_EQ(SuiteList::upperBound(editor.workingCopy().Nodes), 3);
  EXPECT_EQ(beamTestPlateEnds(editor.workingCopy()), (std::vector<std::pair<int, int>>{{1, 0}, {0, 2}, {2, 3}}));
  EXPECT_EQ(editor.currentNode(), 1);
  EXPECT_TRUE(editor.Changed());
  EXPECT_EQ(editor.windowTitle(), "Beam 2 *");
  EXPECT_EQ(editor.SS_Beam[0]->rowCount(), 3);
  EXPECT_EQ(editor.SS_Beam[1]->item(0, 1)->text(), "0");
  EXPECT_EQ(program().Model.BeamModels[2], beamTestChain()) << "the model waits for Ok";

  myBoxes.messages.clear();
  editor.BT_Auto->click();
  EXPECT_EQ(boxTexts(), std::vector<std::string>{"Plate(s) 1, 2 have invalid node reference"});
  EXPECT_EQ(myBoxes.messages.back().icon, WinPrompts::Icon::Exclamation);

  Draw::RecordingSurface surface(400, 300);
  Draw::PictureBox picture;
  picture.surface = &surface;
  FM_Beam::DrawBeam(picture, editor.workingCopy(), 0, 0);
  std::vector<Draw::RecordedCall> plates;
  for (const Draw::RecordedCall& call : surface.callsOf(Draw::Call::Line))
    if (call.pen.width == 2)
      plates.push_back(call);
  ASSERT_EQ(plates.size(), 1u) << "only the plate with both its nodes";
  // From node 2 (1, 1) to node 3 (2, 1): a level line to the right.
  EXPECT_EQ(plates[0].points[0].y, plates[0].points[1].y);
  EXPECT_LT(plates[0].points[0].x, plates[0].points[1].x);
  EXPECT_EQ(surface.callsOf(Draw::Call::Polyline).size(), 3u) << "one square per node";
}

TEST_F(FM_BeamTest, AddingAndDeletingRows)
{
  FM_Beam editor;
  editor.setIBeam(3);
  clickTool(editor, 1, "Add");
  EXPECT_EQ(SuiteList::upperBound(editor.workingCopy().Plates), 2);
  EXPECT_EQ(editor.workingCopy().Plates[2], BeamPlate{});
  EXPECT_EQ(editor.currentPlate(), 2);
  EXPECT_EQ(editor.SS_Beam[1]->currentRow(), 1);
  EXPECT_EQ(editor.SS_Beam[1]->currentColumn(), 0);
  EXPECT_TRUE(editor.Changed());

  clickTool(editor, 0, "Add");
  EXPECT_EQ(SuiteList::upperBound(editor.workingCopy().Nodes), 3);
  EXPECT_EQ(editor.SS_Beam[0]->rowCount(), 3);

  // Deleting the only plate and then with no current plate: nothing asked
  // the second time, and the list is empty, not a list of nothing.
  FM_Beam single;
  single.setIBeam(3);
  myBoxes.answers = {WinPrompts::Answer::Yes};
  clickTool(single, 1, "Delete");
  EXPECT_TRUE(single.workingCopy().Plates.empty());
  EXPECT_EQ(single.currentPlate(), 0);
  myBoxes.messages.clear();
  clickTool(single, 1, "Delete");
  EXPECT_TRUE(myBoxes.messages.empty());
  EXPECT_TRUE(single.Changed());
}

// What the cells take, typed as the engineer types: a number within what
// the column means is stored and shown as the model holds it; anything else
// is refused with a warning naming the column and the row, and the cell
// shows the stored value.
TEST_F(FM_BeamTest, CellsTakeOnlyANumberWithinTheColumnsBounds)
{
  struct Case
  {
    int grid, row, column;
    const char* typed;
    const char* shown; // the cell afterwards
    const char* said;  // in the warning; empty when taken
  };
  const Case cases[] = {
      {0, 0, 0, "-1.5", "-1.5", ""},
      {0, 0, 0, "", "-1", "X (m), row 1: the cell is empty"},
      {0, 0, 2, "2.5E-3", "0.0025", ""},
      {0, 0, 2, "-0.01", "0", "\"-0.01\" is out of bounds: the value must be at least 0"},
      {1, 0, 0, "2.5", "1", "\"2.5\" is not a whole number"},
      {1, 0, 1, "-3", "2", "\"-3\" is out of bounds"},
      {1, 0, 1, "40000", "2", "larger than the cell can hold (32767)"},
      {1, 0, 1, "3", "3", ""},
      {1, 0, 2, "11", "11", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    FM_Beam editor;
    editor.setIBeam(1);
    editor.show();
    myBoxes.messages.clear();
    QTableWidget& grid = *editor.SS_Beam[static_cast<std::size_t>(c.grid)];
    ASSERT_TRUE(TypedCells::TypeInto(grid, c.row, c.column, c.typed));
    EXPECT_EQ(grid.item(c.row, c.column)->text().toStdString(), c.shown);
    const bool taken = *c.said == '\0';
    EXPECT_EQ(editor.Changed(), taken);
    if (taken) {
      EXPECT_TRUE(myBoxes.messages.empty()) << myBoxes.messages.front().text;
    } else {
      ASSERT_EQ(myBoxes.messages.size(), 1u);
      EXPECT_NE(myBoxes.messages[0].text.find(c.said), std::string::npos) << myBoxes.messages[0].text;
    }
  }
  FM_Beam editor;
  editor.setIBeam(1);
  editor.show();
  ASSERT_TRUE(TypedCells::TypeInto(*editor.SS_Beam[0], 0, 1, "-1.5e0"));
  EXPECT_FLOAT_EQ(editor.workingCopy().Nodes[1].Z, -1.5f);
  ASSERT_TRUE(TypedCells::TypeInto(*editor.SS_Beam[1], 0, 1, "3"));
  EXPECT_EQ(editor.workingCopy().Plates[1].End, 3);
}

// The texts a validator once cut down ("3a5" to 35, "-1,5" to -15) and the
// number no float holds: refused in each column of both grids, the working
// copy unchanged, nothing drawn anew.
TEST_F(FM_BeamTest, EveryBadTextIsRefusedAndTheStoredValueKept)
{
  FM_Beam editor;
  editor.setIBeam(1);
  editor.show();
  const BeamModel& copy = editor.workingCopy();
  TypedCells::CheckRefusals(*editor.SS_Beam[0], 1, 0, [&] { return double(copy.Nodes[2].Y); }, myBoxes);
  TypedCells::CheckRefusals(*editor.SS_Beam[0], 2, 1, [&] { return double(copy.Nodes[3].Z); }, myBoxes);
  TypedCells::CheckRefusals(*editor.SS_Beam[0], 0, 2, [&] { return double(copy.Nodes[1].Area); }, myBoxes);
  TypedCells::CheckRefusals(*editor.SS_Beam[1], 1, 0, [&] { return double(copy.Plates[2].Start); }, myBoxes);
  TypedCells::CheckRefusals(*editor.SS_Beam[1], 3, 2, [&] { return double(copy.Plates[4].Th); }, myBoxes);
  EXPECT_FALSE(editor.Changed());
  EXPECT_EQ(copy, program().Model.BeamModels[1]);
}

TEST_F(FM_BeamTest, ConstantsAreTakenWhenEnteredAndRefusedWhenNoNumber)
{
  FM_Beam editor;
  editor.setIBeam(1);
  editor.show();
  QApplication::setActiveWindow(&editor);
  enter(*editor.FTX_m[0], QStringLiteral("abc"));
  EXPECT_EQ(editor.FTX_m[0]->text(), "0.5") << "nothing typed gets in, the stored value stays";
  EXPECT_FLOAT_EQ(editor.workingCopy().Inr, 0.5f);
  EXPECT_FALSE(editor.Changed());

  enter(*editor.FTX_m[1], QStringLiteral("0.0362"));
  EXPECT_FLOAT_EQ(editor.workingCopy().Shear, 0.0362f);
  EXPECT_FLOAT_EQ(editor.workingCopy().Inr, 0.5f);
  EXPECT_TRUE(editor.Changed());

  // Emptied and left: the stored value comes back, not 0.
  editor.FTX_m[2]->setFocus();
  editor.FTX_m[2]->selectAll();
  QTest::keyClick(editor.FTX_m[2], Qt::Key_Delete);
  editor.FTX_m[0]->setFocus();
  EXPECT_FLOAT_EQ(editor.workingCopy().Tors, 0.125f);
  EXPECT_EQ(editor.FTX_m[2]->text(), "0.125");
}

TEST_F(FM_BeamTest, OkRecordsOneUndoStepCancelAsksFirst)
{
  {
    FM_Beam editor;
    editor.setIBeam(3);
    editor.OP_Sym->click();
    EXPECT_EQ(editor.workingCopy().NotSym, SuiteTrue);
    editor.BT_Cancel->click();
    ASSERT_EQ(boxTexts(), std::vector<std::string>{"Cancel changes ?"});
    EXPECT_EQ(myBoxes.messages.back().buttons, WinPrompts::Buttons::YesNo);
    EXPECT_EQ(program().Model.BeamModels[3].NotSym, SuiteFalse);
    EXPECT_TRUE(program().UndoText.empty());
  }
  {
    // No keeps the window and its changes.
    myBoxes.messages.clear();
    myBoxes.answers = {WinPrompts::Answer::No};
    FM_Beam editor;
    editor.setIBeam(3);
    editor.show();
    editor.OP_Sym->click();
    editor.BT_Cancel->click();
    EXPECT_TRUE(editor.isVisible());
    EXPECT_TRUE(editor.Changed());
    // Ok without a question.
    myBoxes.messages.clear();
    program().Model.HasResults = SuiteTrue;
    editor.BT_OK->click();
    EXPECT_TRUE(myBoxes.messages.empty());
    EXPECT_FALSE(editor.isVisible());
    EXPECT_EQ(editor.result(), QDialog::Accepted);
    EXPECT_EQ(program().Model.BeamModels[3].NotSym, SuiteTrue);
    EXPECT_EQ(program().UndoText, "Beam model changes");
    EXPECT_EQ(program().UndoModel.BeamModels[3].NotSym, SuiteFalse);
    EXPECT_EQ(program().Model.HasResults, SuiteFalse);
    EXPECT_EQ(myRefreshes, 1);
  }
  {
    // Ok with nothing changed records nothing; Cancel then asks nothing.
    program().UndoText.clear();
    FM_Beam editor;
    editor.setIBeam(1);
    editor.BT_OK->click();
    EXPECT_TRUE(program().UndoText.empty());
    myBoxes.messages.clear();
    FM_Beam other;
    other.setIBeam(1);
    other.BT_Cancel->click();
    EXPECT_TRUE(myBoxes.messages.empty());
  }
}

// The editor as the transverse beam editor opens it: modal, through the
// program's dialog service.
TEST_F(FM_BeamTest, EditOpensTheModelModally)
{
  int shown = 0;
  services().ShowModal = [&](QDialog& dialog) {
    ++shown;
    auto* editor = qobject_cast<FM_Beam*>(&dialog);
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->iBeam(), 2);
    editor->SS_Beam[1]->item(2, 2)->setText(QStringLiteral("14"));
    editor->BT_OK->click();
  };
  FM_Beam::Edit(2, nullptr);
  EXPECT_EQ(shown, 1);
  EXPECT_FLOAT_EQ(program().Model.BeamModels[2].Plates[3].Th, 14.0f);
  EXPECT_EQ(program().UndoText, "Beam model changes");
}

// The checks before the constants, in their order: the first failure is
// the one shown.
TEST(FM_BeamValidation, NamesTheFirstFault)
{
  const std::vector<std::pair<BeamModel, std::string>> cases = {
      {beamTestModel({{0.5f, 0, 0}, {1, 1, 0}}, {{1, 2, 10}}, false), "A symmetric beam must have at least one node at y=0"},
      {beamTestModel({{0.5f, 0, 0}, {1, 1, 0}}, {{1, 2, 10}}, true), ""},
      {beamTestModel({{0.0005f, 0, 0}, {1, 1, 0}}, {{1, 2, 10}}, false), ""},
      {beamTestModel({{0, 0, 0}, {1, 0, 0}}, {{1, 3, 10}, {0, 2, 10}, {1, 2, 10}}, false), "Plate(s) 1, 2 have invalid node reference"},
      {beamTestModel({{0, 0, 0}, {1, 0, 0}, {1, 0.0005f, 0}}, {{1, 2, 10}, {2, 3, 10}}, false), "Plate(s) 2 have no size"},
      {beamTestModel({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}}, {{1, 2, 0}, {2, 3, 0.0005f}}, false), "Plate(s) 1, 2 have no thickness"},
      {beamTestModel({{0, 0, 0}, {1, 0, 0}, {5, 5, 0}, {6, 6, 0}}, {{1, 2, 10}}, false), "Node(s) 3, 4 not used in plates"},
      // Joined end to end at node 2: no overlap.
      {beamTestModel({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}, {{1, 2, 10}, {2, 3, 10}}, false), ""},
      // 1 to 3 with 1 to 2 lying on it: plates 1 and 2, in that order.
      {beamTestModel({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}, {{1, 3, 10}, {1, 2, 10}}, false), "Plates 1, 2 are overlaping"},
      {beamTestModel({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {0, 1, 0}}, {{1, 4, 10}, {2, 3, 10}, {1, 3, 10}}, false),
       "Plates 2, 3 are overlaping"},
  };
  for (const auto& [model, expected] : cases)
    EXPECT_EQ(FM_Beam::ValidateBeam(model), expected) << expected;
}

TEST_F(FM_BeamTest, AutoComputesTheConstantsOfTheNodesAndPlates)
{
  FM_Beam editor;
  editor.setIBeam(1);
  editor.BT_Auto->click();
  EXPECT_TRUE(myBoxes.messages.empty()) << (myBoxes.messages.empty() ? "" : myBoxes.messages[0].text);
  // The 2 m by 1 m tube of 10 mm: I = 2 (0.01 * 1 * 1²) + 2 * 0.01 * 2³ / 12
  // about the vertical axis; the shear area I² / ∫Q²/t ds; Bredt's
  // 4 A² / ∮ ds / t.
  const double inertia = 0.02 + 2.0 * 0.01 * 8.0 / 12.0;
  const double flow = 4.0 * 0.01 * (0.125 / 3.0) + 2.0 * 100.0 * 2.5e-5 * (2.0 + 8.0 + 16.0 / 3.0 - 16.0 + 32.0 / 5.0);
  const double bredt = 4.0 * 4.0 / (6.0 / 0.01);
  EXPECT_NEAR(editor.workingCopy().Inr, inertia, 0.001 * inertia);
  EXPECT_NEAR(editor.workingCopy().Shear, inertia * inertia / flow, 0.01 * inertia * inertia / flow);
  EXPECT_NEAR(editor.workingCopy().Tors, bredt, 0.01 * bredt);
  EXPECT_TRUE(editor.Changed());
  EXPECT_FLOAT_EQ(editor.FTX_m[0]->text().toFloat(), editor.workingCopy().Inr);

  // The same tube as its symmetric half gives the same constants.
  program().Model.BeamModels[3] =
      beamTestModel({{0, -0.5f, 0}, {1, -0.5f, 0}, {1, 0.5f, 0}, {0, 0.5f, 0}}, {{1, 2, 10}, {2, 3, 10}, {3, 4, 10}}, false);
  FM_Beam half;
  half.setIBeam(3);
  half.BT_Auto->click();
  EXPECT_NEAR(half.workingCopy().Inr, editor.workingCopy().Inr, 1e-4 * inertia);
  EXPECT_NEAR(half.workingCopy().Tors, editor.workingCopy().Tors, 1e-3 * bredt);
}

TEST_F(FM_BeamTest, AutoRefusesAModelWithoutNodesOrPlates)
{
  program().Model.BeamModels[3] = beamTestModel({{0, 0, 0}, {0, 1, 0}}, {}, false);
  FM_Beam editor;
  editor.setIBeam(3);
  editor.BT_Auto->click();
  EXPECT_EQ(boxTexts(), std::vector<std::string>{"Daririv needs nodes and plates to compute beam properties"});
  EXPECT_FALSE(editor.Changed());
}

// Two plates that do not meet pass the checks, but the analysis cannot
// take them: its message is shown and the constants stay as they were.
TEST_F(FM_BeamTest, AFailedComputationKeepsTheConstants)
{
  BeamModel apart = beamTestModel({{0, 0, 0}, {1, 0, 0}, {0, 2, 0}, {1, 2, 0}}, {{1, 2, 10}, {3, 4, 10}}, true);
  apart.Inr = 0.0214f;
  apart.Shear = 0.0362f;
  apart.Tors = 0.0437f;
  program().Model.BeamModels[3] = apart;
  ASSERT_EQ(FM_Beam::ValidateBeam(apart), "");
  FM_Beam editor;
  editor.setIBeam(3);
  editor.BT_Auto->click();
  ASSERT_EQ(myBoxes.messages.size(), 1u);
  EXPECT_EQ(myBoxes.messages[0].text.rfind("HVR32.DLL", 0), 0u) << myBoxes.messages[0].text;
  EXPECT_FLOAT_EQ(editor.workingCopy().Inr, 0.0214f);
  EXPECT_FLOAT_EQ(editor.workingCopy().Shear, 0.0362f);
  EXPECT_FLOAT_EQ(editor.workingCopy().Tors, 0.0437f);
  EXPECT_EQ(editor.FTX_m[0]->text(), "0.0214");
  EXPECT_FALSE(editor.Changed());
}

TEST(FM_BeamDrawing, NodesPlatesAndTheCurrentOnesOnTop)
{
  ensureApplication();
  Draw::RecordingSurface surface(400, 300);
  Draw::PictureBox picture;
  picture.surface = &surface;
  const BeamModel model = beamTestTube();
  FM_Beam::DrawBeam(picture, model, 3, 2);
  // The whole tube lies inside the picture, centred on y = 0.
  EXPECT_NEAR(picture.ScaleLeft, -picture.ScaleWidth / 2.0f, 1e-5f);
  EXPECT_LT(picture.ScaleHeight, 0.0f) << "z grows upward";
  std::vector<Draw::RecordedCall> plates, squares;
  for (const Draw::RecordedCall& call : surface.callsOf(Draw::Call::Line))
    if (call.pen.width == 2)
      plates.push_back(call);
  squares = surface.callsOf(Draw::Call::Polyline);
  ASSERT_EQ(plates.size(), 4u);
  ASSERT_EQ(squares.size(), 4u);
  for (const auto& call : plates)
    for (const Draw::Point& p : call.points) {
      EXPECT_GT(p.x, 0);
      EXPECT_LT(p.x, 400);
      EXPECT_GT(p.y, 0);
      EXPECT_LT(p.y, 300);
    }
  // Plate 2 (node 2 to node 3, the right wall) and node 3 drawn last, in
  // another colour.
  EXPECT_EQ(plates.back().points[0].x, plates.back().points[1].x);
  EXPECT_GT(plates.back().points[0].x, 200);
  EXPECT_NE(plates.back().pen.colour, plates.front().pen.colour);
  EXPECT_NE(squares.back().pen.colour, squares.front().pen.colour);
  // The current node's square is centred on the upper end of the plate.
  const Draw::RecordedCall& last = squares.back();
  EXPECT_NEAR((last.points[0].x + last.points[1].x) / 2.0, plates.back().points[1].x, 1.0);
  EXPECT_NEAR((last.points[0].y + last.points[2].y) / 2.0, plates.back().points[1].y, 1.0);
  const std::vector<std::string> texts = surface.texts();
  for (const char* expected : {"1", "2", "3", "4", "X", "Z"})
    EXPECT_NE(std::find(texts.begin(), texts.end(), expected), texts.end()) << expected;

  // A symmetric model shows its half y >= 0 only, in the middle.
  Draw::RecordingSurface halfSurface(400, 300);
  picture.surface = &halfSurface;
  FM_Beam::DrawBeam(picture, beamTestModel({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}}, {{1, 2, 10}, {2, 3, 10}}, false), 0, 0);
  EXPECT_NEAR(picture.ScaleLeft + picture.ScaleWidth / 2.0f, 0.5f, 1e-5f) << "the span 0 to 1 in the middle";

  // No node: the picture is cleared and nothing drawn.
  Draw::RecordingSurface empty(400, 300);
  picture.surface = &empty;
  FM_Beam::DrawBeam(picture, BeamModel{}, 1, 1);
  ASSERT_EQ(empty.calls().size(), 1u);
  EXPECT_EQ(empty.calls()[0].call, Draw::Call::Clear);
}

// The cursor over the picture, in the model's metres.
TEST_F(FM_BeamTest, TheCursorPositionIsShownInMetres)
{
  FM_Beam editor;
  editor.setIBeam(1);
  editor.show();
  const Draw::PictureBox& picture = editor.PIC_Beam->picture();
  // The pixel of the picture where node 3 (1, 0.5) stands.
  const int x = static_cast<int>((1.0 - picture.ScaleLeft) * picture.pixelWidth() / picture.ScaleWidth);
  const int y = static_cast<int>((0.5 - picture.ScaleTop) * picture.pixelHeight() / picture.ScaleHeight);
  QMouseEvent move(QEvent::MouseMove, QPointF(x, y), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(editor.PIC_Beam, &move);
  const QStringList parts = editor.LB_XY->text().split(QStringLiteral(", "));
  ASSERT_EQ(parts.size(), 2) << editor.LB_XY->text().toStdString();
  EXPECT_NEAR(parts[0].toDouble(), 1.0, 0.02);
  EXPECT_NEAR(parts[1].toDouble(), 0.5, 0.02);
}
