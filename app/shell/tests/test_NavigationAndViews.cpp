/*
 * These tests drive the main window through its actions, keys and menus, then read the effect from
 * the recorded action URIs, the selection history, the log and the state of the widgets. Most load
 * the example project first, which itself starts actions and selects the section, so tests that
 * compare exact URIs clear the history right before the step they examine. The helpers at the top
 * start selections, send key events and measure the application's override cursor stack.
 */
#include "ActMan_Uri.h"
#include "GuiTextException.h"
#include "SK2D_ColorMapLegend.h"
#include "SelMan_Manager.h"
#include "ShellTest.h"
#include "TabSys_Container.h"
#include "TabSys_Tab.h"
#include "TabSys_Tracelet.h"
#include "WSP_ActionGroup.h"
#include "HtmlViewer_Widget.h"
#include "WSP_FormsWindow.h"
#include "WSP_Toolbar.h"

#include <QKeyEvent>
#include <QMenu>
#include <QTabWidget>
#include <QTextBrowser>
#include <QToolButton>

namespace {
bool enabled(WSP_MainWindow* window, const char* name)
{
  // The name has to be that of an existing action, since the lookup result is used directly.
  return window->findChild<QAction*>(name)->isEnabled();
}

// Starts a selection the way a click would, so it passes through the action manager and enters the
// selection history; the path is an object type and number, such as SM_Tech_Panel/2.
void select(const QObject& sender, const std::string& path)
{
  ActMan_Manager::self()->actionStart(ActMan_Action(ActMan_Uri::scheme_select, sender, path, "", "", ActMan_Action::Statement));
}

// Qt offers only the top override cursor, so the stack is emptied to count it and then rebuilt.
int overrideDepth()
{
  int depth = 0;
  std::vector<QCursor> popped;
  while (QApplication::overrideCursor() != nullptr) {
    // The cursor is copied because the pointer is no longer valid once the override is restored.
    popped.push_back(*QApplication::overrideCursor());
    QApplication::restoreOverrideCursor();
    ++depth;
  }
  // The last cursor popped was the bottom one, so pushing in reverse order gives back the original
  // stack.
  for (auto cursor = popped.rbegin(); cursor != popped.rend(); ++cursor)
    QApplication::setOverrideCursor(*cursor);
  return depth;
}

// The event is sent directly and handled before the call returns, so the caller can check the
// effect at once.
void press(QWidget* target, int key, bool autoRepeat = false)
{
  QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier, QString(), autoRepeat);
  QApplication::sendEvent(target, &event);
}
void release(QWidget* target, int key, bool autoRepeat = false)
{
  QKeyEvent event(QEvent::KeyRelease, key, Qt::NoModifier, QString(), autoRepeat);
  QApplication::sendEvent(target, &event);
}
} // namespace

class NavigationAndViews : public ShellTest
{
};

TEST_F(NavigationAndViews, ButtonsFollowTheSelectionHistoryAndHomeWhileItHoldsAnything)
{
  for (const char* name :
       {"navctrl_tools_Back", "navctrl_tools_Forward", "navctrl_tools_Home", "navctrl_tools_PrevItem", "navctrl_tools_NextItem"})
    EXPECT_FALSE(enabled(window, name)) << name;
  loadExample();
  // The open selected the section: one page, home can empty it.
  EXPECT_FALSE(enabled(window, "navctrl_tools_Back"));
  EXPECT_TRUE(enabled(window, "navctrl_tools_Home"));
  select(*window, "SM_Tech_Panel/2");
  select(*window, "SM_Tech_Panel/3");
  // The history now holds the section, panel 2 and panel 3, with the last one current: there is a
  // way back but none forward.
  EXPECT_TRUE(enabled(window, "navctrl_tools_Back"));
  EXPECT_FALSE(enabled(window, "navctrl_tools_Forward"));
  EXPECT_TRUE(enabled(window, "navctrl_tools_NextItem"));
  EXPECT_TRUE(enabled(window, "navctrl_tools_PrevItem"));

  window->findChild<QAction*>("navctrl_tools_Back")->trigger();
  EXPECT_EQ(SelMan_Manager::self()->lastSelected(), "select://WSP_MainWindow/SM_Tech_Panel/2");
  EXPECT_TRUE(enabled(window, "navctrl_tools_Forward"));
  window->findChild<QAction*>("navctrl_tools_Forward")->trigger();
  EXPECT_EQ(SelMan_Manager::self()->lastSelected(), "select://WSP_MainWindow/SM_Tech_Panel/3");
  window->findChild<QAction*>("navctrl_tools_PrevItem")->trigger();
  // The previous item of panel 3 is panel 2. Only the path is compared, so the sender in the URI
  // does not matter here.
  EXPECT_EQ(ActMan_Uri::path(SelMan_Manager::self()->lastSelected()), "SM_Tech_Panel/2");

  window->findChild<QAction*>("navctrl_tools_Home")->trigger();
  // Home empties the history, which leaves nothing for itself or for Back to act on.
  EXPECT_FALSE(enabled(window, "navctrl_tools_Home"));
  EXPECT_FALSE(enabled(window, "navctrl_tools_Back"));
}

TEST_F(NavigationAndViews, NavigationButtonsStartHistoryActions)
{
  loadExample();
  select(*window, "SM_Tech_Panel/2");
  // After this, the first recorded URI is the one the button starts, not one from the load or the
  // selection.
  ActMan_Manager::self()->clearHistory();
  window->findChild<QAction*>("navctrl_tools_Back")->trigger();
  EXPECT_EQ(recordedUris().front(), "history://WSP_MainWindow/Back");
}

TEST_F(NavigationAndViews, HeldCtrlKeepsTheCursorStackBalanced)
{
  EXPECT_EQ(overrideDepth(), 0);
  press(window, Qt::Key_Control);
  EXPECT_TRUE(window->isCtrlKeyDown());
  EXPECT_EQ(overrideDepth(), 1);
  // The keyboard repeats a held key.
  for (int i = 0; i < 5; ++i) {
    // Auto-repeat arrives as release and press pairs; if these were counted as real ones, the
    // cursor would be pushed or popped again for each pair.
    release(window, Qt::Key_Control, true);
    press(window, Qt::Key_Control, true);
  }
  press(window, Qt::Key_Control);
  // Setting the flag when it is already set must not push a second cursor, or one would remain
  // after the single release.
  window->setCtrlKeyDown(true);
  EXPECT_EQ(overrideDepth(), 1);
  // Another key clears the flag, and the cursor goes with it.
  press(window, Qt::Key_Shift);
  EXPECT_FALSE(window->isCtrlKeyDown());
  EXPECT_EQ(overrideDepth(), 0);
  release(window, Qt::Key_Shift);
  // Clearing a flag that is already clear must not pop either, since that could remove an override
  // set by other code.
  window->setCtrlKeyDown(false);
  EXPECT_EQ(overrideDepth(), 0);
  press(window, Qt::Key_Control);
  // Once focus is lost, the release of Ctrl may go to another window, so losing focus has to clear
  // the flag and the cursor itself.
  QFocusEvent focusOut(QEvent::FocusOut);
  QApplication::sendEvent(window, &focusOut);
  EXPECT_FALSE(window->isCtrlKeyDown());
  EXPECT_EQ(overrideDepth(), 0);
}

TEST_F(NavigationAndViews, CompartmentEntriesHaveNamesOfTheirOwnAndReachTheirView)
{
  window->fillCompartmBoundariesActionGrp({{3u, "Hold 1"}, {7u, "Hold 2"}});
  EXPECT_EQ(window->compartmentCheckTexts(), (QStringList{"3-Hold 1", "7-Hold 2"}));
  const QList<QAction*> entries = window->group("m_dagCompartmBoundaries")->actions();
  // Two compartments give three entries, because the NULL-Compartment is appended after them.
  ASSERT_EQ(entries.size(), 3);
  EXPECT_EQ(entries[0]->text(), "3-Hold 1");
  // Shortcuts count by position, not by compartment number: compartment 3 comes first and gets
  // Ctrl+0, compartment 7 gets Ctrl+1.
  EXPECT_EQ(entries[0]->shortcut(), QKeySequence("Ctrl+0"));
  EXPECT_EQ(entries[1]->shortcut(), QKeySequence("Ctrl+1"));
  EXPECT_EQ(entries[2]->text(), "NULL-Compartment");
  EXPECT_TRUE(entries[2]->shortcut().isEmpty());
  // Every entry, and the group's own submenu entry, is found by its name.
  for (QAction* entry : entries)
    EXPECT_EQ(window->findChildren<QAction*>(entry->objectName()).size(), 1) << entry->objectName().toStdString();
  EXPECT_EQ(window->findChildren<QAction*>("m_dagCompartmBoundaries").size(), 1);
  // The submenu stays hidden.
  EXPECT_FALSE(window->group("m_dagCompartmBoundaries")->menuAction()->isVisible());

  loadExample();
  window->fillCompartmBoundariesActionGrp({{3u, "Hold 1"}, {7u, "Hold 2"}});
  // The load has filled both histories; clearing them lets the exact URI list and the empty error
  // list below speak for the trigger alone.
  ActMan_Manager::self()->clearHistory();
  ML_Tracklog::GetInstance()->ClearHistory();
  auto* tab = window->getTabContainer()->findChild<TabSys_Tracelet*>();
  ASSERT_NE(tab, nullptr);
  const int shown = tab->currentViewId();
  // Index 1 is "7-Hold 2", and its URI ends in the compartment number 7, not in the index.
  window->group("m_dagCompartmBoundaries")->actions()[1]->trigger();
  // Decoded by every window without failure: the selection of the opened
  // section is cleared for the colour view, whose colour map paints
  // nothing and leaves the view shown.
  EXPECT_EQ(recordedUris(), (std::vector<std::string>{"ui://WSP_MainWindow/QAction/m_dagCompartmBoundaries/7",
                                                      "command://TabSys_Tracelet/SelMan_Manager/ClearSel"}));
  EXPECT_EQ(tab->currentViewId(), shown);
  EXPECT_TRUE(logged(ML_MSG_ERROR).empty());
}

TEST_F(NavigationAndViews, CompartmentTextsWithoutIdOrWithoutParts)
{
  window->fillCompartmBoundariesActionGrp({});
  // With no compartments the group stays empty: even the NULL-Compartment entry is left out.
  EXPECT_TRUE(window->group("m_dagCompartmBoundaries")->actions().isEmpty());
  window->fillCompartmBoundariesActionGrp({{1u, ""}});
  ActMan_Manager::self()->clearHistory();
  // The NULL-Compartment is the last entry, so back() finds it. In place of a compartment number
  // its URI carries 4294967295, the largest 32-bit unsigned value.
  window->group("m_dagCompartmBoundaries")->actions().back()->trigger(); // NULL-Compartment
  EXPECT_EQ(recordedUris(), std::vector<std::string>{"ui://WSP_MainWindow/QAction/m_dagCompartmBoundaries/4294967295"});

  window->clearCompartmBoundariesActionGrp();
  EXPECT_TRUE(window->compartmentCheckTexts().isEmpty());
  EXPECT_TRUE(window->group("m_dagCompartmBoundaries")->actions().isEmpty());

  // An entry whose text is only a dash cannot be read.
  window->fillCompartmBoundariesActionGrp({{5u, "x"}});
  QAction* entry = window->group("m_dagCompartmBoundaries")->actions().front();
  entry->setText("-");
  // The entry is checked so that its unreadable text is the one the slot meets.
  entry->setChecked(true);
  QString thrown;
  try {
    // A direct connection runs the slot inside this call, so its exception reaches the catch below
    // instead of surfacing later in the event loop.
    QMetaObject::invokeMethod(window, "getToggledCompartmCheck", Qt::DirectConnection);
  } catch (const GuiTextException& text) {
    thrown = text.qtext();
  }
  EXPECT_EQ(thrown, "Compartment check menu item text bad format");
}

TEST_F(NavigationAndViews, CheckAndResultMenusFollowTheProject)
{
  loadExample();
  EXPECT_TRUE(action("m_acThickness")->isEnabled());
  EXPECT_TRUE(window->group("m_dagLongStiffeners")->menuAction()->isEnabled());
  EXPECT_FALSE(action("m_acYield")->isEnabled());
  EXPECT_FALSE(window->group("m_dagStrakeRatios")->menuAction()->isEnabled());
  // The result entries are enabled by hand here, without a calculation, to show that the switch
  // alone decides.
  window->enableAllResultViews();
  EXPECT_TRUE(action("m_acYield")->isEnabled());
  window->disableAllCheckViews();
  EXPECT_FALSE(action("m_acFatDetailType")->isEnabled());
}

TEST_F(NavigationAndViews, CheckAndResultEntriesShowTheirColourMaps)
{
  loadExample();
  // Enabled without a calculation, the result entries can be triggered while there are no results,
  // which is the case the second half needs.
  window->enableAllResultViews();
  ML_Tracklog::GetInstance()->ClearHistory();
  // An input check needs no results: the view is shown with its legend.
  action("m_acThickness")->trigger();
  auto* tab = window->getTabContainer()->findChild<TabSys_Tracelet*>();
  ASSERT_NE(tab, nullptr);
  EXPECT_EQ(tab->currentViewId(), 9);
  EXPECT_EQ(SK2D_ColorMapLegend::current().title(), "Strake Gross Thickness Check");
  EXPECT_FALSE(SK2D_ColorMapLegend::current().rows().isEmpty());
  // A result view before the calculation says why it cannot be coloured,
  // and keeps the legend shown.
  action("m_acYield")->trigger();
  EXPECT_TRUE(wasLogged("En error has occured during color scale computation: No results found in SM_Tech_Strake::results"));
  EXPECT_EQ(SK2D_ColorMapLegend::current().title(), "Strake Gross Thickness Check");
  action("m_acUltStrengthGraph")->trigger();
  EXPECT_TRUE(wasLogged("The ultimate strength graph cannot be shown: No results found in SM_Tech_Section::results"));
}

TEST_F(NavigationAndViews, WindowTogglesShowAndHideTheirWindows)
{
  // A child of a hidden window never counts as visible, so without this the hide checks would pass
  // for the wrong reason and the show check would fail.
  window->show();
  action("m_acWndForms")->trigger();
  EXPECT_FALSE(window->getFormsWindow()->isVisible());
  action("m_acWndForms")->trigger();
  EXPECT_TRUE(window->getFormsWindow()->isVisible());
  action("m_acWndToolbar")->trigger();
  EXPECT_FALSE(window->getToolbar()->isVisible());
}

TEST_F(NavigationAndViews, ViewsMenuButtonPopsTheCheckMenuBeforeTheCalculation)
{
  loadExample();
  // The answer has to be queued before the click, because the menu opens and is answered within
  // it.
  modal.answerMenu("m_acThickness");
  window->getToolbar()->button("VIEWRESULTS_BTN")->click();
  const std::vector<WSP_Modal::Shown>& menus = modal.menus();
  ASSERT_EQ(menus.size(), 1u);
  EXPECT_EQ(menus[0].name, "Check");
  // The entry's command, then the clearing of the selection for its view.
  const std::vector<std::string> uris = recordedUris();
  // The load may have recorded URIs too, so only the last two are compared; the size check keeps
  // the index size() - 2 in range.
  ASSERT_GE(uris.size(), 2u);
  EXPECT_EQ(uris[uris.size() - 2], "ui://WSP_MainWindow/QAction/m_acThickness");
  EXPECT_EQ(uris.back(), "command://TabSys_Tracelet/SelMan_Manager/ClearSel");
}

TEST_F(NavigationAndViews, CanCloseAsksTheModifiedTabsAndTheSummary)
{
  EXPECT_TRUE(window->canCloseProject());
  // A modified data page that refuses to close is brought to the front.
  QTabWidget* tabs = window->getTabContainer()->tabWidget();
  auto* dataViewer = qobject_cast<TabSys_Tab*>(tabs->widget(1));
  ASSERT_NE(dataViewer, nullptr);
  // Marking the page as modified is enough to make the tab refuse, without editing any text.
  dataViewer->findChild<HtmlViewer_Widget*>()->setModified(true);
  EXPECT_FALSE(window->canCloseProject());
  EXPECT_EQ(tabs->currentIndex(), 1);
  // Nothing closes then.
  loadExample();
  // The refusal also stops a load: the section set stays empty because the open ends before
  // anything is read into it.
  EXPECT_TRUE(SM::SectionSet().empty());
  // The window is shown first so that its visibility after close() tells whether the close was
  // refused.
  window->show();
  EXPECT_FALSE(window->close());
  EXPECT_TRUE(window->isVisible());
}
