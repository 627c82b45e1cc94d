// The bulkhead input program as an engineer meets it: started as the shell
// starts it on the example's arrangement, driven through its widgets
// alone (the bulkhead chooser, the objects toolbar, the compartment editor
// and its dialogs, the drawing), quit with its question, saved and started
// again.

#include "BhaMethod.h"
#include "FM_BhaCBPanel.h"
#include "FM_BhaGraph.h"
#include "FM_Bh.h"
#include "FM_Comp.h"
#include "PictureBoxControl.h"
#include "SeptinMainTest.h"
#include "ZqInput.h"
#include "ZqToolbar.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <optional>

namespace {
constexpr int ArrangementItem = 4; // "Bulkhead from Frame 129, hold No.5"
constexpr int CompartmentKindButton = 6;

QToolButton* toolButton(ZqToolbar& toolbar, int index)
{
  return toolbar.findChild<QToolButton*>(QStringLiteral("Btn_%1").arg(index));
}

// The widget of the shown editor, as the engineer finds it beside the
// drawing.
template <class Form> Form* shownEditor()
{
  QWidget* client = BhaProgramControls::windows().client;
  for (Form* form : client->findChildren<Form*>(QString(), Qt::FindDirectChildrenOnly))
    if (form->isVisible())
      return form;
  return nullptr;
}

// A number typed into a box as a person types it, over what it shows.
void typeInto(QLineEdit& box, const char* text)
{
  box.setFocus();
  QTest::keyClick(&box, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(&box, text);
  QTest::keyClick(&box, Qt::Key_Tab);
}

// A pixel of the drawing where a click picks the bulkhead itself (its
// outline or a node), found as the engineer finds it: by looking.
std::optional<QPoint> pixelOfBulkhead(BhaForms::FM_Graph& graph, int bulkhead)
{
  const BhaHost& host = BhaProgram::host();
  const QSize size = graph.PIC_Section->size();
  for (int py = 0; py < size.height(); py += 3)
    for (int px = 0; px < size.width(); px += 3) {
      const QPointF at = graph.DrawingPoint({px, py});
      const BhaHit hit = host.method.HitTest(BhaProgram::state().Bha, static_cast<float>(at.x()), static_cast<float>(at.y()),
                                             graph.PickTolerance, host.state.PickFilter);
      if ((hit.kind == 1 || hit.kind == 2) && hit.bulkhead == bulkhead)
        return QPoint(px, py);
    }
  return std::nullopt;
}

bool marked(const FM_Main& window)
{
  return window.windowTitle().endsWith(QStringLiteral(" *"));
}
} // namespace

// The second bulkhead chosen in the chooser, the compartments shown from
// the toolbar, the length of its forward compartment typed into the
// dimensions dialog: the change is marked, can be undone, is asked about
// on quitting, is saved and is there when the program starts again.
TEST_F(SeptinMainTest, ACompartmentEditAfterChoosingABulkheadIsKeptAsTheEngineerMadeIt)
{
  FM_Main& window = startOnItem(ArrangementItem);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  ASSERT_FALSE(marked(window));
  ASSERT_FALSE(window.ME_EditUndo->isEnabled());

  BhaForms::FM_CBPanel* chooser = BhaProgramControls::windows().chooser;
  ASSERT_NE(chooser, nullptr);
  ASSERT_GE(chooser->CB_Panel->count(), 2);
  chooser->CB_Panel->setFocus();
  QTest::keyClick(chooser->CB_Panel, Qt::Key_Down);
  ASSERT_EQ(BhaProgram::state().Bha.CurBulkhead, 2);
  // The editor shows the bulkhead the chooser shows.
  FM_Bh* bulkheadEditor = shownEditor<FM_Bh>();
  ASSERT_NE(bulkheadEditor, nullptr);
  EXPECT_EQ(bulkheadEditor->FTX_Name->text().toStdString(), "No.5 DB ballast tank");

  QToolButton* compartments = toolButton(*window.SS_Objects, CompartmentKindButton);
  ASSERT_NE(compartments, nullptr);
  QTest::mouseClick(compartments, Qt::LeftButton);
  FM_Comp* editor = shownEditor<FM_Comp>();
  ASSERT_NE(editor, nullptr);
  ASSERT_TRUE(editor->BT_Lem->isEnabled());

  myAnswerModal = [&](QDialog& dialog) {
    ASSERT_EQ(dialog.objectName(), "FM_LemKesp");
    dialog.show();
    auto* length = dialog.findChild<ZqInput*>("FTX_vcog_1");
    ASSERT_NE(length, nullptr);
    typeInto(*length, "31.5");
    QTest::mouseClick(dialog.findChild<QPushButton*>("BT_ok"), Qt::LeftButton);
  };
  QTest::mouseClick(editor->BT_Lem, Qt::LeftButton);
  myAnswerModal = {};

  const auto forward = [] { return BhaProgram::state().Bha.Bulkheads.at(2).Compartments.at(1).VcoG[1]; };
  EXPECT_FLOAT_EQ(forward(), 31.5f);
  EXPECT_NE(BhaProgram::state().Bha.Bulkheads.at(1).Compartments.at(1).VcoG[1], 31.5f)
      << "the first bulkhead keeps its own compartment";
  EXPECT_TRUE(marked(window)) << window.windowTitle().toStdString();
  EXPECT_TRUE(window.ME_EditUndo->isEnabled());

  // Quit asks; Cancel keeps the program and the change.
  myBoxes.answers = {WinPrompts::Answer::Cancel};
  trigger(window, "ME_Quit");
  ASSERT_FALSE(myBoxes.messages.empty());
  EXPECT_EQ(myBoxes.messages.back().buttons, WinPrompts::Buttons::YesNoCancel);
  EXPECT_FALSE(ended());
  EXPECT_TRUE(window.isVisible());

  // Quit again, Yes: saved, and the program ends.
  myBoxes.answers = {WinPrompts::Answer::Yes};
  trigger(window, "ME_Quit");
  EXPECT_TRUE(ended());

  restartOnItem(ArrangementItem);
  const BhaRecord& read = BhaProgram::state().Bha;
  ASSERT_GE(read.Bulkheads.size(), 3u);
  EXPECT_FLOAT_EQ(read.Bulkheads[2].Compartments.at(1).VcoG[1], 31.5f);
  EXPECT_FALSE(marked(*TheMain::mainWindow()));
}

// A name typed after a click on another bulkhead in the drawing goes to the
// bulkhead clicked, which the editor shows.
TEST_F(SeptinMainTest, ANameTypedAfterAClickOnTheDrawingGoesToTheBulkheadClicked)
{
  FM_Main& window = startOnItem(ArrangementItem);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  BhaForms::FM_Graph* graph = BhaProgramControls::windows().graph;
  ASSERT_NE(graph, nullptr);
  ASSERT_EQ(BhaProgram::state().Bha.CurBulkhead, 1);

  // The topside tank's bulkhead (4), clicked where the drawing shows it.
  const BulkheadRecord& topside = BhaProgram::state().Bha.Bulkheads.at(4);
  const std::optional<QPoint> pixel = pixelOfBulkhead(*graph, 4);
  ASSERT_TRUE(pixel.has_value());
  QTest::mouseClick(graph->PIC_Section, Qt::LeftButton, Qt::NoModifier, *pixel);
  ASSERT_EQ(BhaProgram::state().Bha.CurBulkhead, 4);
  EXPECT_EQ(BhaProgramControls::windows().chooser->CB_Panel->currentIndex(), 3);

  FM_Bh* editor = shownEditor<FM_Bh>();
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(editor->FTX_Name->text().toStdString(), topside.Name);
  editor->FTX_Name->setFocus();
  QTest::keyClick(editor->FTX_Name, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(editor->FTX_Name, "Topside tank bulkhead");
  QTest::keyClick(editor->FTX_Name, Qt::Key_Return);
  EXPECT_EQ(BhaProgram::state().Bha.Bulkheads.at(4).Name, "Topside tank bulkhead");
  EXPECT_EQ(BhaProgram::state().Bha.Bulkheads.at(1).Name, "No.5 Cargo hold");
  EXPECT_TRUE(marked(window));
}
