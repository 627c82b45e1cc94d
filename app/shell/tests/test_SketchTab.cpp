/*
 * Drives the sketch page of a running main window with the example section loaded, and checks what
 * it draws, how it scales and what the mouse selects. The tests change views through toolbar
 * buttons and menu actions, look up a model object's items on the shown view by its path, and turn
 * scene positions into window points for the mouse events they send. Results are read back from
 * the view, the selection manager and the recorded URIs. Item look-ups depend on the view shown at
 * that moment, and window points on the current scale, so the order of steps matters.
 */
#include "ActMan_Uri.h"
#include "SK2D_Sketch.h"
#include "SK2D_View.h"
#include "SM_Tech_Compartment.h"
#include "SM_Tech_LongStiffener.h"
#include "SM_Tech_Node.h"
#include "SM_Tech_Panel.h"
#include "SM_Tech_Section.h"
#include "SM_Tech_Strake.h"
#include "SM_Tech_Tie.h"
#include "SM_Tech_TransvStiffener.h"
#include "SM_Tech_Wall.h"
#include "SelMan_Manager.h"
#include "ShellTest.h"
#include "SkObj_Item.h"
#include "TabSys_Container.h"
#include "TabSys_Tracelet.h"
#include "WSP_Toolbar.h"

#include <QMouseEvent>
#include <QTabWidget>
#include <QToolButton>

using namespace WSP_ToolbarButtons;

class SketchTab : public ShellTest
{
protected:
  // The base fixture must run first, since it provides the window. Pending Qt events are handled
  // last, so that the show and layout have taken effect before a test measures a position or a
  // scale.
  void SetUp() override
  {
    ShellTest::SetUp();
    window->show();
    loadExample();
    QApplication::processEvents();
  }
  // Asks page 0 anew on each call, so no pointer goes stale if the pages are rebuilt. The result
  // is null when that page is not a TabSys_Tracelet; the helpers below use it without a check.
  SK2D_Sketch* sketch() const
  {
    auto* tab = qobject_cast<TabSys_Tracelet*>(window->getTabContainer()->tabWidget()->widget(0));
    return tab != nullptr ? tab->sketch() : nullptr;
  }
  void showView(const char* button) { window->getToolbar()->button(button)->click(); }
  // The items registered for a model object on the shown view.
  std::size_t itemsOf(const SM_Tech_Object& object) const
  {
    return sketch()->currentView()->registeredItems(ActMan_Uri::toPath(object)).size();
  }
  // Where an object's first item lies, in the sketch's window.
  QPoint placeOf(const SM_Tech_Object& object) const
  {
    // The object needs an item on the shown view, because front() must not be called on an empty
    // vector. The point holds only for the current zoom and half or full view; take it again after
    // a change.
    const std::vector<SkObj_Item*> items = sketch()->currentView()->registeredItems(ActMan_Uri::toPath(object));
    return sketch()->mapFromScene(items.front()->sceneBoundingRect().center());
  }
  // The path of the front-most selectable item under a point of the window.
  QString frontPathAt(const QPoint& at) const
  {
    // The scene position is rounded to whole units before the look-up. An empty string means that
    // nothing was hit.
    const QStringList paths = sketch()->currentView()->pathsAt(sketch()->mapToScene(at).toPoint(), true);
    return paths.isEmpty() ? QString() : paths.front();
  }
  // Looks at the first item only, and a path with no item on the shown view counts as not
  // highlighted.
  bool highlighted(const QString& path) const
  {
    const std::vector<SkObj_Item*> items = sketch()->currentView()->registeredItems(path.toStdString());
    return !items.empty() && items.front()->isHighlighted();
  }
  static std::string selectedPath() { return ActMan_Uri::path(SelMan_Manager::self()->lastSelected()); }
  // Press and release fall on the same point with no move between them, which sets a click apart
  // from a band. They go to the viewport, where a Qt scroll area takes its mouse input.
  void click(const QPoint& at, Qt::KeyboardModifiers modifiers = {})
  {
    sendMouse(sketch()->viewport(), QEvent::MouseButtonPress, at, Qt::LeftButton, modifiers);
    sendMouse(sketch()->viewport(), QEvent::MouseButtonRelease, at, Qt::NoButton, modifiers);
  }
};

TEST_F(SketchTab, EveryPanelStrakeLongitudinalTransverseSpanAndCompartmentIsDrawn)
{
  ASSERT_NE(sketch(), nullptr);
  EXPECT_EQ(sketch()->currentViewId(), 0); // the nodes view, after the open

  showView(PANELS_BTN);
  // Exactly one item is wanted, so both a missing and a doubled drawing fail. A failure prints the
  // path and the loop goes on to the next object.
  for (SM_Tech_Panel* panel : section().getPanelList())
    EXPECT_EQ(itemsOf(*panel), 1u) << ActMan_Uri::toPath(*panel);

  showView(STRAKES_BTN);
  // The counters prove that the nested loops met something: with empty lists the checks inside
  // would not run at all.
  std::size_t strakes = 0;
  for (SM_Tech_Panel* panel : section().getPanelList())
    for (SM_Tech_Strake* strake : panel->getStrakeList()) {
      EXPECT_EQ(itemsOf(*strake), 1u) << ActMan_Uri::toPath(*strake);
      ++strakes;
    }
  EXPECT_GT(strakes, 17u);

  showView(LONGSTIFFS_BTN);
  std::size_t longitudinals = 0;
  for (SM_Tech_Panel* panel : section().getPanelList())
    for (SM_Tech_LongStiffGroup* group : panel->getLongStiffGroupList())
      for (SM_Tech_LongStiffener* stiffener : group->getLongStiffList()) {
        EXPECT_EQ(itemsOf(*stiffener), 1u) << ActMan_Uri::toPath(*stiffener);
        ++longitudinals;
      }
  EXPECT_EQ(longitudinals, 144u); // the example's longitudinals

  showView(TRANSVSTIFFS_BTN);
  std::size_t spans = 0;
  for (SM_Tech_Panel* panel : section().getPanelList())
    for (SM_Tech_TransvStiffener* stiffener : panel->getTransvStiffList())
      for (SM_Tech_TransvSpan* span : stiffener->spanList()) {
        // Unlike the other objects, a span may be drawn with several items, so only a lower bound
        // is checked.
        EXPECT_GE(itemsOf(*span), 1u) << ActMan_Uri::toPath(*span);
        ++spans;
      }
  EXPECT_GT(spans, 0u);

  showView(COMPARTMENTS_BTN);
  EXPECT_EQ(section().getCompartmentList().size(), 7u);
  for (SM_Tech_Compartment* compartment : section().getCompartmentList())
    EXPECT_EQ(itemsOf(*compartment), 1u) << ActMan_Uri::toPath(*compartment);
}

TEST_F(SketchTab, ZoomStepsAndNoZoomThroughTheBus)
{
  const double fitted = SK2D_Sketch::getScale();
  ASSERT_GT(fitted, 0.0);
  // Loading the example came before this; with the history emptied, the list compared at the end
  // holds this test's steps alone.
  ActMan_Manager::self()->clearHistory();
  window->getToolbar()->button(ZOOMIN_BTN)->click();
  EXPECT_TRUE(sketch()->isZoomMode());
  // In zoom mode a click enlarges the drawing instead of selecting, and the recorded list below
  // has no entry for it.
  click(sketch()->viewport()->rect().center());
  EXPECT_DOUBLE_EQ(sketch()->getZoomFactor(), 1.2);
  // The scale runs against the zoom factor: the factor rises from 1.0 to 1.2 while the scale falls
  // below its fitted value.
  EXPECT_LT(SK2D_Sketch::getScale(), fitted);
  window->getToolbar()->button(NOZOOM_BTN)->click();
  EXPECT_FALSE(sketch()->isZoomMode());
  EXPECT_DOUBLE_EQ(sketch()->getZoomFactor(), 1.0);
  EXPECT_DOUBLE_EQ(SK2D_Sketch::getScale(), fitted);
  // Two button clicks give three entries, because NOZOOM also switches the zoom-in button off, and
  // that change is recorded after it.
  EXPECT_EQ(recordedUris(),
            (std::vector<std::string>{"ui://WSP_Toolbar/QToolButton/ZOOMIN_BTN?status&eq;on", "ui://WSP_Toolbar/QToolButton/NOZOOM_BTN",
                                      "ui://WSP_Toolbar/QToolButton/ZOOMIN_BTN?status&eq;off"}));
}

TEST_F(SketchTab, HalfSectionFromTheViewMenu)
{
  // A node of the port side (Y < 0) is in sight in the full view only.
  SM_Tech_Node* portNode = nullptr;
  // The loops do not stop at a match, so the last wall that starts beyond Y = -5.0 supplies the
  // node. A start at Y = -3 would be passed over as too near the middle.
  for (SM_Tech_Panel* panel : section().getPanelList())
    for (SM_Tech_Wall* wall : panel->getWallList())
      if (wall->n1()->tie().point().Y() < -5.0)
        portNode = wall->n1();
  ASSERT_NE(portNode, nullptr);
  EXPECT_FALSE(SK2D_Sketch::isHalfView());
  const double full = SK2D_Sketch::getScale();
  // placeOf is called again for each check, since every switch between full and half view moves
  // the node in the window.
  EXPECT_TRUE(sketch()->viewport()->rect().contains(placeOf(*portNode)));
  EXPECT_FALSE(frontPathAt(placeOf(*portNode)).isEmpty());

  action("m_acViewHalfModel")->trigger();
  EXPECT_TRUE(SK2D_Sketch::isHalfView());
  EXPECT_LT(SK2D_Sketch::getScale(), full); // half the breadth: drawn larger
  // The port side lies left of the window: out of sight and out of reach.
  EXPECT_LT(placeOf(*portNode).x(), 0);

  action("m_acViewHalfModel")->trigger();
  EXPECT_FALSE(SK2D_Sketch::isHalfView());
  // The second trigger must bring back the same scale as before, not merely a larger one than in
  // the half view.
  EXPECT_DOUBLE_EQ(SK2D_Sketch::getScale(), full);
  EXPECT_FALSE(frontPathAt(placeOf(*portNode)).isEmpty());
}

TEST_F(SketchTab, ResizingTheWindowFitsTheSectionAgain)
{
  const double before = SK2D_Sketch::getScale();
  window->resize(window->width() / 2, window->height());
  // The new size has to reach the sketch through the event queue; without this the old scale would
  // be read.
  QApplication::processEvents();
  EXPECT_GT(SK2D_Sketch::getScale(), before);
}

TEST_F(SketchTab, ClickAndRubberBandSelectThroughTheBusAndBackAndForwardReturn)
{
  // Two nodes of the first panel, and what lies front-most at their places.
  const std::vector<SM_Tech_Wall*>& walls = section().getPanelList().front()->getWallList();
  // Both points stay valid to the end, as nothing in this test changes the zoom or the window
  // size.
  const QPoint firstPlace = placeOf(*walls.front()->n1());
  const QPoint secondPlace = placeOf(*walls.front()->n2());
  const QString first = frontPathAt(firstPlace);
  const QString second = frontPathAt(secondPlace);
  ASSERT_FALSE(first.isEmpty());
  // With the same object in front at both places, the second click could not show that the
  // selection moves.
  ASSERT_NE(first, second);

  ActMan_Manager::self()->clearHistory();
  click(firstPlace);
  EXPECT_EQ(selectedPath(), first.toStdString());
  // A plain click is two commands, clear and then select, so it replaces the selection rather than
  // adding to it.
  EXPECT_EQ(recordedUris(),
            (std::vector<std::string>{"command://SK2D_Sketch/SelMan_Manager/ClearSel", "select://SK2D_Sketch/" + first.toStdString()}));
  EXPECT_TRUE(highlighted(first));
  click(secondPlace);
  EXPECT_EQ(selectedPath(), second.toStdString());
  EXPECT_FALSE(highlighted(first));
  EXPECT_TRUE(highlighted(second));

  // Back and Forward walk the selection history.
  window->findChild<QAction*>("navctrl_tools_Back")->trigger();
  // One step goes from the second object straight to the first; the cleared selection between the
  // two clicks is no stop of its own.
  EXPECT_EQ(selectedPath(), first.toStdString());
  EXPECT_TRUE(highlighted(first));
  window->findChild<QAction*>("navctrl_tools_Forward")->trigger();
  EXPECT_EQ(selectedPath(), second.toStdString());

  // Ctrl adds to the selection.
  click(firstPlace, Qt::ControlModifier);
  // Forward left the second object selected, so adding the first makes two.
  EXPECT_EQ(SelMan_Manager::self()->selection.size(), 2u);

  // A band over the whole view selects every object it touches.
  QWidget* viewport = sketch()->viewport();
  // Keeps the band just inside the viewport: at 800 by 600 it runs from (2, 2) to (797, 597).
  const QPoint farCorner(viewport->width() - 3, viewport->height() - 3);
  // A band needs a move with the button held between press and release, which the click helper
  // does not send.
  sendMouse(viewport, QEvent::MouseButtonPress, QPoint(2, 2), Qt::LeftButton);
  sendMouse(viewport, QEvent::MouseMove, farCorner, Qt::LeftButton);
  sendMouse(viewport, QEvent::MouseButtonRelease, farCorner, Qt::NoButton);
  const std::set<std::string>& selection = SelMan_Manager::self()->selection;
  EXPECT_GT(selection.size(), 40u);
  // The selection holds whole URIs while first is a bare path, so each entry is cut down to its
  // path before comparing.
  EXPECT_TRUE(std::any_of(selection.begin(), selection.end(),
                          [&first](const std::string& uri) { return ActMan_Uri::path(uri) == first.toStdString(); }));
  EXPECT_EQ(recordedUris().back(), "command://SK2D_Sketch/SelMan_Manager/StopSel");
}
