// The program's windows joined: each object kind shows its own window, the
// drawings sit in the client area, a pick on a drawing selects in the
// object window and a click on a node fills the node box being edited.

#include "DaririvMainTest.h"
#include "DaririvProgram.h"
#include "FM_Display.h"
#include "FM_Draw.h"
#include "FM_Graph.h"
#include "FM_Hold.h"
#include "FM_Loads.h"
#include "FM_LongBeam.h"
#include "FM_Main.h"
#include "FM_TransBeam.h"
#include "TheMain.h"
#include "TorControls.h"
#include "TorPoly.h"
#include "ZqInput.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QListWidget>

using namespace Daririv;

namespace {
// The captions of a window that do not show whole where its layout put
// them: a line wider than its label, or wrapped lines taller than it, or a
// caption its box stands over.
std::vector<std::string> cutCaptions(const QWidget& form)
{
  std::vector<std::string> cut;
  for (const QLabel* label : form.findChildren<QLabel*>()) {
    if (!label->isVisibleTo(&form) || label->text().isEmpty())
      continue;
    QString text = label->text();
    text.remove(QLatin1Char('&'));
    const QRect room = label->contentsRect();
    bool fits = label->wordWrap() ? label->heightForWidth(label->width()) <= label->height()
                                  : label->fontMetrics().horizontalAdvance(text) <= room.width();
    // Nor may the label run out of the widgets it stands in.
    for (const QWidget* inside = label->parentWidget(); fits && inside; inside = inside->parentWidget()) {
      const QPoint corner = label->mapTo(inside, QPoint(label->width(), label->height()));
      fits = inside->rect().contains(corner - QPoint(1, 1));
      if (inside == &form)
        break;
    }
    const QWidget* box = label->buddy();
    const bool covered = box && box->isVisibleTo(&form) &&
                         QRect(label->mapTo(&form, QPoint(0, 0)), label->size())
                             .intersects(QRect(box->mapTo(&form, QPoint(0, 0)), box->size()));
    if (!fits || covered)
      cut.push_back(text.toStdString());
  }
  return cut;
}

// The windows as the start-up joins them.
class DaririvWindows : public DaririvMainTest
{
protected:
  FM_Main& startJoined(int item) { return startOnItem(item); }
};
} // namespace

TEST_F(DaririvWindows, EachKindShowsItsOwnWindowBesideTheDrawings)
{
  FM_Main& window = startJoined(3);
  ASSERT_NE(dynamic_cast<FM_Draw*>(window.DrawWindow()), nullptr);
  ASSERT_NE(dynamic_cast<FM_Graph*>(window.GraphWindow()), nullptr);
  struct Case
  {
    int kind;
    const char* window;
  };
  const Case cases[] = {{TorControls::KindHold, "FM_Hold"},
                        {TorControls::KindTransBeam, "FM_TransBeam"},
                        {TorControls::KindLongBeam, "FM_LongBeam"},
                        {TorControls::KindModel, "FM_Display"}};
  for (const Case& c : cases) {
    TorObjectWindow* shown = TorControls::GetObjectForm(c.kind);
    ASSERT_NE(shown, nullptr) << c.kind;
    EXPECT_STREQ(shown->metaObject()->className(), (std::string("Daririv::") + c.window).c_str()) << c.kind;
    EXPECT_EQ(TorControls::GetObjectForm(c.kind), shown) << "made once";
  }
}

TEST_F(DaririvWindows, APickOnTheDrawingSelectsTheBeamInItsWindow)
{
  FM_Main& window = startJoined(3);
  window.SelectObject(TorControls::KindTransBeam, 2, 2);
  auto* beams = dynamic_cast<FM_TransBeam*>(TorControls::GetObjectForm(TorControls::KindTransBeam));
  ASSERT_NE(beams, nullptr);
  EXPECT_EQ(program().Model.CurrentHold, 2);
  EXPECT_EQ(beams->SelectedBeam(), 2);
  window.SelectObject(TorControls::KindLongBeam, 2, 1);
  auto* longBeams = dynamic_cast<FM_LongBeam*>(TorControls::GetObjectForm(TorControls::KindLongBeam));
  ASSERT_NE(longBeams, nullptr);
  EXPECT_EQ(longBeams->SelectedBeam(), 1);
}

TEST_F(DaririvWindows, ANodeClickedOnTheSectionGoesToTheTransverseBeamWindow)
{
  FM_Main& window = startJoined(3);
  window.SelectObject(TorControls::KindTransBeam, 2, 1);
  auto* graph = dynamic_cast<FM_Graph*>(window.GraphWindow());
  ASSERT_NE(graph, nullptr);
  ASSERT_TRUE(static_cast<bool>(graph->OnNodeClicked)) << "the transverse beam window listens to the section's clicks";
  const TransBeam before = program().Model.Holds[2].TransBeams[1];
  auto* beams = dynamic_cast<FM_TransBeam*>(TorControls::GetObjectForm(TorControls::KindTransBeam));
  ASSERT_NE(beams, nullptr);
  beams->FTX_Node[1]->setFocus();
  QApplication::processEvents();
  ASSERT_TRUE(beams->FTX_Node[1]->hasFocus());
  EXPECT_EQ(graph->cursor().shape(), Qt::PointingHandCursor) << "the section asks for a click on a node";
  // The start node of beam 1 moved to the section's first node.
  graph->OnNodeClicked(1);
  const TransBeam after = program().Model.Holds[2].TransBeams[1];
  EXPECT_NE(after.EndNode, before.EndNode) << "the end node box had the focus";
  EXPECT_EQ(after.StartNode, before.StartNode);
  EXPECT_EQ(program().UndoText.empty(), false) << "the change was recorded";
}

TEST_F(DaririvWindows, AClickOnAHatchNodeOfTheSectionPutsTheFocusInItsPointBox)
{
  FM_Main& window = startJoined(3);
  program().Model.CurrentHold = 1;
  window.ME_Obj[0]->trigger(); // the holds
  ASSERT_EQ(program().CurrentKind, TorControls::KindHold);
  QApplication::setActiveWindow(&window);
  auto* graph = dynamic_cast<FM_Graph*>(window.GraphWindow());
  ASSERT_NE(graph, nullptr);
  graph->PIC_Section_Paint();
  PolyShape hatch = program().Model.Holds[1].PickShapes[3].HatchNodes[1];
  ASSERT_FALSE(hatch.Points.empty()) << "hold 1 has its first elongation point";
  poly::ComputeCentroid(hatch);
  ASSERT_EQ(FM_Graph::HitTest(program().Model, graph->View, hatch.CentroidX, hatch.CentroidY, graph->PickTolerance).Kind,
            GraphHit::HitHatchNode);

  graph->MouseDownAt(hatch.CentroidX, hatch.CentroidY);
  EXPECT_EQ(program().CurrentKind, TorControls::KindTransBeam);
  auto* beams = dynamic_cast<FM_TransBeam*>(TorControls::GetObjectForm(TorControls::KindTransBeam));
  ASSERT_NE(beams, nullptr);
  EXPECT_TRUE(beams->isVisible());
  QApplication::processEvents();
  EXPECT_TRUE(beams->FTX_Point[0]->hasFocus()) << "the box of the point clicked";
  EXPECT_TRUE(program().UndoText.empty()) << "a click that only chooses changes nothing";
}

// In the window's column beside the drawings, the long captions of the
// transverse beams and of the loads show whole: wrapped on lines of their
// own rather than cut.
TEST_F(DaririvWindows, TheCaptionsOfTheTransverseBeamAndLoadsWindowsShowWhole)
{
  FM_Main& window = startJoined(3);
  window.resize(1200, 800);
  window.show();
  for (const int kind : {TorControls::KindTransBeam, TorControls::KindLoads}) {
    window.ME_Obj[static_cast<std::size_t>(kind - 1)]->trigger();
    QApplication::processEvents();
    TorObjectWindow* shown = TorControls::GetObjectForm(kind);
    ASSERT_NE(shown, nullptr);
    ASSERT_TRUE(shown->isVisible());
    EXPECT_LE(shown->width(), 400) << "the window's column";
    EXPECT_EQ(cutCaptions(*shown), std::vector<std::string>{}) << kind;
  }
  auto* beams = dynamic_cast<FM_TransBeam*>(TorControls::GetObjectForm(TorControls::KindTransBeam));
  ASSERT_NE(beams, nullptr);
  EXPECT_EQ(beams->LB_Point[0]->text(), QStringLiteral("&Point to calculate the elongation of the hatchway diagonal :"));
}
