// The transverse beam window: the library of beam models (add, edit,
// delete with the beams built on it), the beams of the current hold, their
// end nodes and the elongation points as typed or clicked on the section,
// and what it enables, hides and refuses.

#include "FM_Beam.h"
#include "FM_Main.h"
#include "FM_TransBeam.h"
#include "MCompute.h"
#include "MHyperShared.h"
#include "TorEditorWindowTest.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <algorithm>

using namespace Daririv;

namespace {
// The helpers turn what the window shows and what the model holds into plain lists and node pairs
// that can be compared. Models, holds and beams count from 1, but list rows count from 0, so row 1
// of a list stands for number 2.
class FM_TransBeamTest : public TorEditorWindowTest
{
protected:
  static std::vector<QString> lines(const QListWidget& list)
  {
    std::vector<QString> texts;
    for (int i = 0; i < list.count(); ++i)
      texts.push_back(list.item(i)->text());
    return texts;
  }
  static std::vector<int> beamModels(std::size_t h)
  {
    std::vector<int> models;
    // Slot 0 of the list carries no beam, so the loop starts at 1 and a hold with no beams gives
    // an empty result.
    for (std::size_t j = 1; j < hold(h).TransBeams.size(); ++j)
      models.push_back(hold(h).TransBeams[j].Model);
    return models;
  }
  // The node a box shows, as a (panel, node) pair of the hold's section.
  static NodeRef shownNode(const ZqInput& box, std::size_t h)
  {
    NodeRef ref;
    // RelNode writes the pair into ref. An empty box reads as 0, because toInt() gives 0 for text
    // that is no number.
    MCompute::RelNode(static_cast<std::int16_t>(box.text().toInt()), ref, hold(h).Section);
    return ref;
  }
  // The way back from shownNode: the absolute number a user would type for a given panel and node.
  // It depends on the hold's section, so it is worked out from there rather than written into the
  // tests.
  static int absolute(std::size_t h, std::int16_t panel, std::int16_t node)
  {
    return MCompute::AbsNode(MCompute::MakeNodeRef(panel, node), hold(h).Section);
  }
  static bool listed(const std::string& message)
  {
    // The whole text must match, so the beam and hold numbers in a message are checked along with
    // its wording.
    const std::vector<std::string>& messages = MHyperShared::mainWindow().Messages;
    return std::find(messages.begin(), messages.end(), message) != messages.end();
  }
};
} // namespace

TEST_F(FM_TransBeamTest, ShowsTheModelsAndTheHoldsBeamsWithTheirNodes)
{
  model().CurrentHold = 1;
  FM_TransBeam& window = show<FM_TransBeam>();
  EXPECT_EQ(window.LB_Title->text(), QStringLiteral("Transverse Beam"));
  EXPECT_FALSE(window.CanAdd());
  EXPECT_FALSE(window.CanRemove());
  // The first list shows the models of the whole program and the second the beams of the current
  // hold. A beam is listed under its model's name, which is why hold 1's single beam reads "Beam
  // 2".
  EXPECT_EQ(lines(*window.LI_Beam[0]), (std::vector<QString>{QStringLiteral("Beam 1"), QStringLiteral("Beam 2")}));
  EXPECT_EQ(lines(*window.LI_Beam[1]), (std::vector<QString>{QStringLiteral("Beam 2")}));
  EXPECT_EQ(window.SelectedBeam(), 1);
  // The start node, panel 1 node 6, by its absolute number; the elongation
  // point, panel 2 node 2; the second point is none.
  ASSERT_GT(window.FTX_Node[0]->text().toInt(), 0);
  EXPECT_EQ(shownNode(*window.FTX_Node[0], 1), MCompute::MakeNodeRef(1, 6));
  EXPECT_EQ(shownNode(*window.FTX_Point[0], 1), MCompute::MakeNodeRef(2, 2));
  EXPECT_TRUE(window.FTX_Point[1]->text().isEmpty());

  model().CurrentHold = 2;
  // Changing the current hold in the model does not by itself update an open window, so the test
  // refreshes it before reading the lists.
  window.RefreshControls();
  // Two beams of hold 2 are built on model 2, so its name stands twice. The beams are told apart
  // by their position in the list, not by name.
  EXPECT_EQ(lines(*window.LI_Beam[1]),
            (std::vector<QString>{QStringLiteral("Beam 1"), QStringLiteral("Beam 2"), QStringLiteral("Beam 2")}));
  EXPECT_EQ(window.SelectedBeam(), 1);
  EXPECT_EQ(shownNode(*window.FTX_Point[1], 2), hold(2).ElongNode2);
}

TEST_F(FM_TransBeamTest, OnlyAQuasiSymmetricSectionShowsTheSecondNodes)
{
  model().CurrentHold = 1;
  FM_TransBeam& window = show<FM_TransBeam>();
  struct Case
  {
    std::int32_t flag;
    bool shown;
  };
  // The second boxes and their labels depend on flag 1 alone: 0 and 2 both hide them, so a test
  // for "not zero" in the window would fail on the last case. The first boxes stay in all three.
  for (const Case c : {Case{0, false}, Case{1, true}, Case{2, false}}) {
    hold(1).Section.Main.SymFlag = c.flag;
    window.RefreshControls();
    EXPECT_EQ(!window.FTX_Node[1]->isHidden(), c.shown) << c.flag;
    EXPECT_EQ(!window.LB_Node[1]->isHidden(), c.shown) << c.flag;
    EXPECT_EQ(!window.FTX_Point[1]->isHidden(), c.shown) << c.flag;
    EXPECT_EQ(!window.LB_Point[1]->isHidden(), c.shown) << c.flag;
    EXPECT_FALSE(window.FTX_Node[0]->isHidden());
    EXPECT_FALSE(window.FTX_Point[0]->isHidden());
  }
}

TEST_F(FM_TransBeamTest, AHoldWithoutSectionDataOffersNoBeamOrNode)
{
  model().CurrentHold = 1;
  hold(1).Section = SectionRecord{};
  FM_TransBeam& window = show<FM_TransBeam>();
  // With a model selected, the button that puts a beam in the hold is off because the section is
  // empty, not because nothing is chosen. Editing the model needs no section and stays possible.
  window.LI_Beam[0]->setCurrentRow(0);
  EXPECT_TRUE(window.BT_Model[1]->isEnabled());
  EXPECT_FALSE(window.BT_Set[0]->isEnabled());
  EXPECT_FALSE(window.BT_Set[1]->isEnabled());
  EXPECT_FALSE(window.FTX_Node[0]->isEnabled());
  EXPECT_FALSE(window.FTX_Node[1]->isEnabled());
  EXPECT_FALSE(window.FTX_Point[0]->isEnabled());
  EXPECT_TRUE(window.FTX_Node[1]->isHidden());
  EXPECT_TRUE(window.FTX_Point[1]->isHidden());
  EXPECT_TRUE(window.FTX_Node[0]->text().isEmpty());
}

TEST_F(FM_TransBeamTest, AddStopsAt20ModelsAndOpensTheEditorOnTheNewOne)
{
  model().BeamModels.resize(20); // 19 models
  FM_TransBeam& window = show<FM_TransBeam>();
  // The program's beam model editor, opened modally and closed unchanged.
  std::vector<int> opened;
  // The editor opens inside the click on Add or Edit, so this answer must be in place before it.
  // It notes which model the editor was opened on and cancels, which leaves the added model in the
  // list with its default values.
  myAnswerModal = [&opened](QDialog& dialog) {
    auto* editor = qobject_cast<FM_Beam*>(&dialog);
    ASSERT_NE(editor, nullptr) << dialog.objectName().toStdString();
    opened.push_back(editor->iBeam());
    editor->BT_Cancel->click();
  };
  ASSERT_TRUE(window.BT_Model[0]->isEnabled());
  window.BT_Model[0]->click();
  EXPECT_EQ(SuiteList::upperBound(model().BeamModels), 20);
  EXPECT_EQ(model().BeamModels[20], BeamModel{});
  EXPECT_EQ(undoText(), "Beam Model creation");
  EXPECT_EQ(opened, std::vector<int>{20});
  EXPECT_EQ(window.SelectedModel(), 20);
  // 19 models and the new one make 20, the limit, so Add goes off while Edit stays on for the
  // model now selected.
  EXPECT_FALSE(window.BT_Model[0]->isEnabled());
  EXPECT_TRUE(window.BT_Model[1]->isEnabled());

  // Edit opens the selected model.
  clickRow(*window.LI_Beam[0], 1);
  window.BT_Model[1]->click();
  EXPECT_EQ(opened, (std::vector<int>{20, 2}));
}

TEST_F(FM_TransBeamTest, DeletingModel2Of3TakesItsBeamsAndRenumbersTheLaterOnes)
{
  model().BeamModels.push_back(model().BeamModels[1]); // model 3
  model().CurrentHold = 2;
  // Models 1, 2 and 3 in one hold show all three outcomes of deleting model 2: a beam before it
  // that stays, one that goes and one that needs a new number.
  hold(2).TransBeams[3].Model = 3; // hold 2: models 1, 2, 3; hold 1: model 2
  FM_TransBeam& window = show<FM_TransBeam>();
  clickRow(*window.LI_Beam[0], 1);
  ASSERT_EQ(window.SelectedModel(), 2);

  // The answer is queued before the click, since the question is asked within it. After No the
  // models, the beams and the undo text must all be untouched.
  myBoxes.answers.push_back(WinPrompts::Answer::No);
  window.BT_Model[2]->click();
  ASSERT_EQ(myBoxes.messages.size(), 1u);
  EXPECT_EQ(myBoxes.messages[0].text, "Are you sure to erase Beam 2 ?");
  EXPECT_EQ(myBoxes.messages[0].icon, WinPrompts::Icon::Question);
  EXPECT_EQ(SuiteList::upperBound(model().BeamModels), 3);
  EXPECT_EQ(beamModels(2), (std::vector<int>{1, 2, 3}));
  EXPECT_TRUE(undoText().empty());

  // The copy is taken before the deletion, as model 3 moves down into slot 2 and slot 3 is gone
  // afterwards.
  const BeamModel third = model().BeamModels[3];
  myBoxes.answers.push_back(WinPrompts::Answer::Yes);
  clickRow(*window.LI_Beam[0], 1);
  window.BT_Model[2]->click();
  EXPECT_EQ(undoText(), "Beam Model deletion");
  ASSERT_EQ(SuiteList::upperBound(model().BeamModels), 2);
  EXPECT_EQ(model().BeamModels[2], third);
  // Of the beams on models 1, 2, 3 the second goes and the 3 becomes 2, which leaves 1, 2. Without
  // the renumbering the last beam would point past the two models left. Hold 1 is cleaned too,
  // though it is not the current one, and its single beam goes.
  EXPECT_EQ(beamModels(2), (std::vector<int>{1, 2}));
  EXPECT_TRUE(beamModels(1).empty());
  EXPECT_EQ(lines(*window.LI_Beam[1]), (std::vector<QString>{QStringLiteral("Beam 1"), QStringLiteral("Beam 2")}));
  // The model before the deleted one is selected.
  EXPECT_EQ(window.SelectedModel(), 1);
}

TEST_F(FM_TransBeamTest, ABeamWithoutModelIsListedAsDeleted)
{
  model().CurrentHold = 1;
  // The example has two models, so 9 refers to none. The beam keeps its row, so that the rows
  // still match the hold's beams.
  hold(1).TransBeams[1].Model = 9;
  FM_TransBeam& window = show<FM_TransBeam>();
  EXPECT_EQ(lines(*window.LI_Beam[1]), std::vector<QString>{QStringLiteral("Deleted")});
}

TEST_F(FM_TransBeamTest, AFullHoldTakesNoMoreBeamsUntilOneIsRemoved)
{
  model().CurrentHold = 2;
  FM_TransBeam& window = show<FM_TransBeam>();
  // A model is selected first, so the disabled button can be blamed on the hold, which already has
  // its three beams.
  clickRow(*window.LI_Beam[0], 0);
  EXPECT_FALSE(window.BT_Set[0]->isEnabled());
  EXPECT_TRUE(window.BT_Set[1]->isEnabled());

  // "<<" on the second beam: the third moves up.
  const TransBeam third = hold(2).TransBeams[3];
  clickRow(*window.LI_Beam[1], 1);
  window.BT_Set[1]->click();
  EXPECT_EQ(undoText(), "Removing Beam in Hold");
  ASSERT_EQ(SuiteList::upperBound(hold(2).TransBeams), 2);
  EXPECT_EQ(hold(2).TransBeams[2], third);
  // After a removal the beam before it is selected: beam 2 went, so beam 1 is current. The model
  // chosen in the other list stays chosen, which lets the next click add model 1 again.
  EXPECT_EQ(window.SelectedBeam(), 1);
  ASSERT_TRUE(window.BT_Set[0]->isEnabled());

  // ">>" puts model 1 at the end, selected, without nodes.
  window.BT_Set[0]->click();
  EXPECT_EQ(undoText(), "Set Beam in hold");
  ASSERT_EQ(SuiteList::upperBound(hold(2).TransBeams), 3);
  EXPECT_EQ(hold(2).TransBeams[3].Model, 1);
  EXPECT_EQ(hold(2).TransBeams[3].StartNode, NodeRef{});
  EXPECT_EQ(hold(2).TransBeams[3].EndNode, NodeRef{});
  EXPECT_EQ(window.SelectedBeam(), 3);
  EXPECT_TRUE(window.FTX_Node[0]->text().isEmpty());
  EXPECT_TRUE(window.FTX_Node[1]->text().isEmpty());
  EXPECT_TRUE(window.FTX_Node[0]->isEnabled());
  EXPECT_TRUE(listed("No start node for Beam 3 in Hold 2"));
  EXPECT_FALSE(window.BT_Set[0]->isEnabled());
}

TEST_F(FM_TransBeamTest, TypedNodesAreStoredZeroClearsAndAnUnknownNumberChangesNothing)
{
  model().CurrentHold = 2;
  FM_TransBeam& window = show<FM_TransBeam>();
  const int node42 = absolute(2, 4, 2);
  ASSERT_GT(node42, 0);

  // Beam 1 is selected when the window opens, so the typed nodes go to it without a click on the
  // list.
  enter(*window.FTX_Node[1], QString::number(node42));
  EXPECT_EQ(hold(2).TransBeams[1].EndNode, MCompute::MakeNodeRef(4, 2));
  EXPECT_EQ(undoText(), "Hold Transverse Beam changes");

  // A number no node of the section bears.
  const NodeRef start = hold(2).TransBeams[1].StartNode;
  enter(*window.FTX_Node[0], QStringLiteral("9999"));
  EXPECT_EQ(hold(2).TransBeams[1].StartNode, start);

  // 0 clears the start node, which the check then reports.
  enter(*window.FTX_Node[0], QStringLiteral("0"));
  EXPECT_EQ(hold(2).TransBeams[1].StartNode, NodeRef{});
  EXPECT_TRUE(window.FTX_Node[0]->text().isEmpty());
  EXPECT_TRUE(listed("No start node for Beam 1 in Hold 2"));

  // The elongation points belong to the hold.
  enter(*window.FTX_Point[1], QStringLiteral("0"));
  EXPECT_EQ(hold(2).ElongNode2, NodeRef{});
  enter(*window.FTX_Point[1], QString::number(node42));
  EXPECT_EQ(hold(2).ElongNode2, MCompute::MakeNodeRef(4, 2));
}

TEST_F(FM_TransBeamTest, NodeBoxesRefuseWhatIsNoWholeNumber)
{
  model().CurrentHold = 2;
  FM_TransBeam& window = show<FM_TransBeam>();
  const QString shown = window.FTX_Node[0]->text();
  const NodeRef start = hold(2).TransBeams[1].StartNode;
  // Messages from opening the window must not count, because the five refused texts are expected
  // to give exactly five boxes, with ".5" as the fourth at index 3.
  myBoxes.messages.clear();
  for (const char* typed : {"x", "-", "-5", ".5", "2.5"}) {
    enter(*window.FTX_Node[0], QString::fromLatin1(typed));
    EXPECT_EQ(window.FTX_Node[0]->text(), shown) << typed;
    EXPECT_EQ(hold(2).TransBeams[1].StartNode, start) << typed;
  }
  ASSERT_EQ(myBoxes.messages.size(), 5u);
  // rfind with start 0 can match at the beginning alone, so this checks how the message starts and
  // leaves the rest of its text open.
  EXPECT_EQ(myBoxes.messages[3].text.rfind("Start Node: \".5\" is not a whole number.", 0), 0u) << myBoxes.messages[3].text;
  // Emptied and left: nothing stored, the node shown again.
  type(*window.FTX_Node[0], QString());
  QTest::keyClick(window.FTX_Node[0], Qt::Key_Backspace);
  QTest::keyClick(window.FTX_Node[0], Qt::Key_Return);
  leave(*window.LI_Beam[1]);
  EXPECT_EQ(hold(2).TransBeams[1].StartNode, start);
  EXPECT_EQ(window.FTX_Node[0]->text(), shown);
  EXPECT_TRUE(undoText().empty());
}

TEST_F(FM_TransBeamTest, AClickOnANodeFillsTheLastFocusedBox)
{
  model().CurrentHold = 2;
  FM_TransBeam& window = show<FM_TransBeam>();
  // The section drawing shows the finger while a node box waits for a click.
  const QWidget& section = *TheMain::mainWindow()->GraphWindow();
  const int node52 = absolute(2, 5, 2);
  ASSERT_GT(node52, 0);

  // No node box had the focus: the click changes nothing.
  window.ChangedNodeByClick(node52);
  EXPECT_TRUE(undoText().empty());

  clickRow(*window.LI_Beam[1], 1);
  // Focusing the box makes it the target of the next click on the drawing. The window has to
  // remember it after the focus is gone, because a real click on the section takes the focus
  // first.
  window.FTX_Node[0]->setFocus();
  EXPECT_EQ(section.cursor().shape(), Qt::PointingHandCursor);
  // The click on the section takes the focus away from the box.
  leave(*window.LI_Beam[1]);
  EXPECT_EQ(section.cursor().shape(), Qt::ArrowCursor);
  window.ChangedNodeByClick(node52);
  // The node goes to beam 2, the one selected by the click on row 1, and to its start node, since
  // that box had the focus last. The box then shows the new number and gets the focus back.
  EXPECT_EQ(hold(2).TransBeams[2].StartNode, MCompute::MakeNodeRef(5, 2));
  EXPECT_EQ(undoText(), "Hold Transverse Beam changes");
  EXPECT_EQ(window.FTX_Node[0]->text(), QString::number(node52));
  EXPECT_TRUE(window.FTX_Node[0]->hasFocus());
  // The other beams keep their nodes.
  EXPECT_NE(hold(2).TransBeams[1].StartNode, MCompute::MakeNodeRef(5, 2));
}
