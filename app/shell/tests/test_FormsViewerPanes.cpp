// The panes below the summary page: the pressure control panel and the
// stiffener's ultimate-strength plot come and go with the toolbar's and the
// menus' commands, at most one of each; the plot follows a stiffener
// clicked on the sketch.

#include "ActMan_Uri.h"
#include "Graph_UltLongStiff.h"
#include "SK2D_Sketch.h"
#include "SK2D_View.h"
#include "SM_Tech_LongStiffResults.h"
#include "SM_Tech_LongStiffener.h"
#include "SM_Tech_Panel.h"
#include "SM_Tech_Section.h"
#include "SelMan_Manager.h"
#include "ShellTest.h"
#include "SkObj_Arrow.h"
#include "SkObj_Item.h"
#include "TabSys_Container.h"
#include "TabSys_Tracelet.h"
#include "WSP_ControlPanel.h"
#include "WSP_DlgCalcOptions.h"
#include "WSP_FormsViewer.h"
#include "WSP_FormsWindow.h"
#include "WSP_Toolbar.h"

#include <QCheckBox>
#include <QDialog>
#include <QMouseEvent>
#include <QSlider>
#include <QTabWidget>
#include <QToolButton>

using namespace WSP_ToolbarButtons;

// Each test starts with a shown main window and keeps a pointer to its forms viewer. Commands go
// in through the toolbar buttons and menu actions, and panes() reads back which panes they left.
class FormsViewerPanes : public ShellTest
{
protected:
  void SetUp() override
  {
    // The dialog's remembered options are static and outlive a fixture, so they are reset before
    // the window is built; otherwise the ultimate-strength box ticked by one test could show up in
    // the run another test accepts unchanged.
    WSP_DlgCalcOptions::resetRemembered();
    ShellTest::SetUp();
    // Qt reports a child as visible only when its parents are shown too, so the isVisible() check
    // on the plot needs the window itself on screen.
    window->show();
    viewer = window->getFormsWindow()->getFormsViewer();
  }
  void press(const char* name) { window->getToolbar()->button(name)->click(); }
  // The run as the dialog proposes it, or with the ultimate strength.
  void runCalculation(bool ultimateStrength = false)
  {
    // The answer is set up before the button is pressed, because click() calls its slots directly
    // and the dialog comes up inside that call. The flag is captured by value, since the lambda
    // runs only later.
    modal.answerDialog([ultimateStrength](QDialog& dialog) {
      if (ultimateStrength)
        dialog.findChild<QCheckBox*>("ckb_CalcUltStren")->setChecked(true);
      return static_cast<int>(QDialog::Accepted);
    });
    press(RUNCALC_BTN);
  }
  SK2D_Sketch* sketch() const
  {
    // Needs a tracelet in the first tab, so call it after loadExample().
    return qobject_cast<TabSys_Tracelet*>(window->getTabContainer()->tabWidget()->widget(0))->sketch();
  }
  // Which panes the viewer holds: the control panel, the plot.
  std::pair<bool, bool> panes() const { return {viewer->hasControlPanel(), viewer->hasGraphUltLongStiff()}; }

  WSP_FormsViewer* viewer = nullptr;
};

TEST_F(FormsViewerPanes, AskedTwiceThePaneIsTheSameAndANewOneStartsAfresh)
{
  loadExample();
  // The first call makes the panel; later calls must hand back the same pointer until
  // deleteControlPanel().
  WSP_ControlPanel* panel = viewer->getControlPanel();
  EXPECT_EQ(viewer->getControlPanel(), panel);
  EXPECT_EQ(panel->parentWidget(), viewer);
  // 30 differs from the start value 0, so the panel made after the deletion can be told from one
  // that was merely hidden and shown again.
  panel->findChild<QSlider*>("ARROW_SLIDER")->setValue(30);
  viewer->deleteControlPanel();
  EXPECT_FALSE(viewer->hasControlPanel());
  // No event loop turn lies between the deletion and this search, so the panel must leave the
  // viewer's children at once; deleteLater() alone would still let it be found.
  EXPECT_EQ(viewer->findChild<WSP_ControlPanel*>(), nullptr);
  EXPECT_EQ(viewer->getControlPanel()->findChild<QSlider*>("ARROW_SLIDER")->value(), 0);

  Graph_UltLongStiff* graph = viewer->getGraphUltLongStiff();
  EXPECT_EQ(viewer->getGraphUltLongStiff(), graph);
  EXPECT_EQ(graph->parentWidget(), viewer);
  viewer->deleteGraphUltLongStiff();
  EXPECT_FALSE(viewer->hasGraphUltLongStiff());
  EXPECT_EQ(viewer->findChild<Graph_UltLongStiff*>(), nullptr);
}

TEST_F(FormsViewerPanes, CommandsBringAndDropThePanes)
{
  loadExample();
  runCalculation();
  struct Step
  {
    const char* what;
    std::function<void()> command;
    std::pair<bool, bool> panes;
  };
  // The steps run in one sequence on one viewer, so each starts from the panes its predecessor
  // left, and moving a row changes what it tests. For instance "pressures over the plot" starts at
  // {false, true} and must end at {true, false}: the panel comes and the plot goes.
  const Step steps[] = {
      {"pressures", [&] { press(PRESSURES_BTN); }, {true, false}},
      {"pressures again", [&] { press(PRESSURES_BTN); }, {true, false}},
      {"stiffener plot", [&] { action("m_acUltLongStiffGraphs")->trigger(); }, {false, true}},
      {"stiffener plot again", [&] { action("m_acUltLongStiffGraphs")->trigger(); }, {false, true}},
      {"zoom in", [&] { press(ZOOMIN_BTN); }, {false, true}},
      {"pressures over the plot", [&] { press(PRESSURES_BTN); }, {true, false}},
      {"moduli", [&] { press(SECTMODULI_BTN); }, {true, false}},
      {"a view button", [&] { press(STRAKES_BTN); }, {false, false}},
      {"stiffener plot", [&] { action("m_acUltLongStiffGraphs")->trigger(); }, {false, true}},
      {"a result view", [&] { action("m_acYield")->trigger(); }, {false, false}},
      {"pressures", [&] { press(PRESSURES_BTN); }, {true, false}},
      {"a check view", [&] { action("m_acThickness")->trigger(); }, {false, false}},
      {"pressures", [&] { press(PRESSURES_BTN); }, {true, false}},
      {"closing", [&] { action("m_acFileClose")->trigger(); }, {false, false}},
  };
  for (const Step& step : steps) {
    step.command();
    EXPECT_EQ(panes(), step.panes) << step.what;
    // hasControlPanel() cannot tell one panel from two, so the children are counted as well; the
    // count may be 0.
    EXPECT_LE(viewer->findChildren<WSP_ControlPanel*>().size(), 1) << step.what;
    EXPECT_LE(viewer->findChildren<Graph_UltLongStiff*>().size(), 1) << step.what;
  }
}

TEST_F(FormsViewerPanes, AStiffenerClickedOnTheSketchShowsItsCurves)
{
  loadExample();
  // The ultimate-strength box is ticked because the search below accepts only stiffeners with
  // entries in UltResults().
  runCalculation(true);
  action("m_acUltLongStiffGraphs")->trigger();
  ASSERT_TRUE(viewer->hasGraphUltLongStiff());
  Graph_UltLongStiff* graph = viewer->getGraphUltLongStiff();
  EXPECT_TRUE(graph->isVisible());
  // Opening the pane can resize the sketch; pending layout events are handled first, so that the
  // click position computed below still holds when the mouse events are sent.
  QApplication::processEvents();

  // A longitudinal modelled as an element of its own in the run (not one
  // of a hard corner), where nothing else lies over it on the sketch.
  const SM_Tech_Section& section = **SM::SectionSet().begin();
  SM_Tech_LongStiffener* chosen = nullptr;
  QPoint place;
  for (SM_Tech_Panel* panel : section.getPanelList())
    for (SM_Tech_LongStiffGroup* group : panel->getLongStiffGroupList())
      for (SM_Tech_LongStiffener* stiffener : group->getLongStiffList()) {
        // The loops have no break; once a stiffener is chosen the rest are passed over, so the
        // first match stays.
        if (chosen != nullptr || stiffener->results()->UltResults().empty())
          continue;
        const std::vector<SkObj_Item*> items = sketch()->currentView()->registeredItems(ActMan_Uri::toPath(*stiffener));
        if (items.empty())
          continue;
        // The centre goes from scene to whole viewport pixels and back again for the lookup, so
        // the point tested is the one the click will hit, rounding included.
        const QPoint at = sketch()->mapFromScene(items.front()->sceneBoundingRect().center());
        const QStringList paths = sketch()->currentView()->pathsAt(sketch()->mapToScene(at).toPoint(), true);
        // The stiffener must come first among the paths at its own centre; otherwise the click
        // could select whatever else is drawn there.
        if (!paths.isEmpty() && paths.front().toStdString() == ActMan_Uri::toPath(*stiffener)) {
          chosen = stiffener;
          place = at;
        }
      }
  ASSERT_NE(chosen, nullptr);
  // A click is a press followed by a release. Both name the left button as their cause, but on
  // release it no longer counts as held, hence NoButton. They go to the viewport, which is where a
  // scroll area receives its mouse input.
  for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
    QMouseEvent event(type, place, sketch()->viewport()->mapToGlobal(place), Qt::LeftButton,
                      type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(sketch()->viewport(), &event);
  }
  ASSERT_EQ(ActMan_Uri::path(SelMan_Manager::self()->lastSelected()), ActMan_Uri::toPath(*chosen));

  // The curves are the element's results, step by step.
  const auto& steps = chosen->results()->UltResults();
  // Guards the loop below: with an empty or very short result the point comparison would prove
  // little.
  ASSERT_GT(steps.size(), 10u);
  const std::vector<QPointF> stress = graph->stressPoints(), strain = graph->strainPoints();
  ASSERT_EQ(stress.size(), steps.size());
  ASSERT_EQ(strain.size(), steps.size());
  std::size_t i = 0;
  // Both curves share chi as abscissa and follow the iteration order of the results, so entry i
  // belongs to point i of each.
  for (const auto& [chi, step] : steps) {
    EXPECT_EQ(stress[i], QPointF(chi, step.sigma)) << i;
    EXPECT_EQ(strain[i], QPointF(chi, step.epsilon)) << i;
    ++i;
  }
  // The "<" closing the number keeps a longer one from matching: for Id 1 the text "LS 1<" is not
  // found in "LS 12<".
  EXPECT_TRUE(graph->titleText().contains(QString("for LS %1<").arg(chosen->Id())));

  if (const QByteArray dir = qgetenv("TRACELET_VIEWS_PNG_DIR"); !dir.isEmpty())
    window->grab().save(QString::fromLocal8Bit(dir) + "/stiffener-pane.png");
}

TEST_F(FormsViewerPanes, ThePressurePictureHoldsEveryArrow)
{
  // A fixed size set before loading keeps the result independent of the default window size.
  window->resize(1600, 1000);
  loadExample();
  runCalculation();
  press(PRESSURES_BTN);
  QApplication::processEvents();
  ASSERT_EQ(sketch()->currentViewId(), 7);
  // Every arrow lies within the part of the picture the window shows.
  const QRect shown(sketch()->mapToScene(QPoint(0, 0)).toPoint(), sketch()->viewport()->size());
  int arrows = 0;
  for (QGraphicsItem* item : sketch()->currentView()->items())
    if (auto* arrow = dynamic_cast<SkObj_PressArrow*>(item)) {
      const QRect covered = arrow->canvasPolygon().boundingRect();
      EXPECT_TRUE(shown.contains(covered)) << covered.x() << "," << covered.y() << " " << covered.width() << "x" << covered.height()
                                           << " outside " << shown.x() << "," << shown.y() << " " << shown.width() << "x"
                                           << shown.height();
      ++arrows;
    }
  // Without a lower bound the loop would also pass on a picture with no arrows at all.
  EXPECT_GT(arrows, 50);
  if (const QByteArray dir = qgetenv("TRACELET_VIEWS_PNG_DIR"); !dir.isEmpty())
    window->grab().save(QString::fromLocal8Bit(dir) + "/pressure-window.png");
}

TEST_F(FormsViewerPanes, ALinkWithCtrlHeldAddsToTheSelection)
{
  loadExample();
  const auto& panels = (*SM::SectionSet().begin())->getPanelList();
  const std::string first = ActMan_Uri::toPath(*panels[0]), second = ActMan_Uri::toPath(*panels[1]);
  viewer->onFormsViewerLinkClicked(QString::fromStdString(first));
  viewer->onFormsViewerLinkClicked(QString::fromStdString(second));
  // The second link, without Ctrl, replaced the first: one entry remains.
  EXPECT_EQ(SelMan_Manager::self()->selection.size(), 1u);
  EXPECT_EQ(ActMan_Uri::path(SelMan_Manager::self()->lastSelected()), second);
  // The window's own flag is set in place of a key event, and cleared right after the link so that
  // it covers this one call.
  window->setCtrlKeyDown(true);
  viewer->onFormsViewerLinkClicked(QString::fromStdString(first));
  window->setCtrlKeyDown(false);
  EXPECT_EQ(SelMan_Manager::self()->selection.size(), 2u);
  // The link added last counts as last selected, though its panel was also the first one clicked.
  EXPECT_EQ(ActMan_Uri::path(SelMan_Manager::self()->lastSelected()), first);
}
