// The strake and plate panel pages as a person sees them after the example's
// calculation: in the Data Viewer tab and the summary frame, and the plate
// panel's pressure tip while the pressure control panel is shown.
#include "ActMan_Uri.h"
#include "HtmlMan_Manager.h"
#include "HtmlViewer_Widget.h"
#include "SM.h"
#include "SM_Tech_Epp.h"
#include "SM_Tech_LongStiffener.h"
#include "SM_Tech_Panel.h"
#include "SM_Tech_Section.h"
#include "SM_Tech_Strake.h"
#include "ShellTest.h"
#include "TabSys_Container.h"
#include "TabSys_HtmlViewer.h"
#include "WSP_ControlPanel.h"
#include "WSP_DlgCalcOptions.h"
#include "WSP_FormsViewer.h"
#include "WSP_FormsWindow.h"
#include "WSP_Toolbar.h"

#include <QCheckBox>
#include <QDir>
#include <QRegularExpression>
#include <QImage>
#include <QTabWidget>
#include <QTextBrowser>
#include <QToolButton>

// Each test here starts on the loaded example with its calculation already run and the viewer tab
// in front. From there a test either picks an object through a select action and reads the
// viewer's plain text, or asks the page manager for a page directly. Some results are also checked
// in the forms window beside the tabs. Screenshots are saved on the way, but no expectation
// compares them.
class PlatePagesOnScreen : public ShellTest
{
protected:
  void SetUp() override
  {
    // The options dialog remembers its settings beyond one test, and a test below runs with the
    // hull-girder loads unticked. Forgetting them first keeps that choice out of the next test's
    // run.
    WSP_DlgCalcOptions::resetRemembered();
    ShellTest::SetUp();
    window->resize(1600, 1000);
    window->show();
    loadExample();
    // The answer has to be in place before the click, because the run button brings up the options
    // dialog; this accepts it as it stands.
    modal.answerDialog([](QDialog&) { return static_cast<int>(QDialog::Accepted); });
    window->getToolbar()->button(WSP_ToolbarButtons::RUNCALC_BTN)->click();
    QApplication::processEvents();
    tabs()->setCurrentIndex(1);
  }
  QTabWidget* tabs() const { return window->getTabContainer()->tabWidget(); }
  // Needs a TabSys_HtmlViewer in the tab at index 1, since the cast gives null for any other
  // widget.
  HtmlViewer_Widget* viewer() const { return qobject_cast<TabSys_HtmlViewer*>(tabs()->widget(1))->browser(); }
  // Goes through the same action path as a link to the object would; the events are processed so
  // that the pages are up to date before a caller reads them.
  void select(const SM_Tech_Object& object)
  {
    ActMan_Manager::self()->actionStart(ActMan_Action("select://WSP_MainWindow/" + ActMan_Uri::toPath(object), ActMan_Action::Statement));
    QApplication::processEvents();
  }
  // Returns the first plate panel that lies on more than one strake. If there is none it falls
  // back to the first panel's first plate panel, so the result is not proof of two strakes.
  SM_Tech_Epp& eppOnTwoStrakes()
  {
    for (SM_Tech_Panel* panel : section().getPanelList())
      for (SM_Tech_Epp* epp : panel->getEppList())
        if (epp->strakeList().size() > 1)
          return *epp;
    return *section().getPanelList().front()->getEppList().front();
  }
};

TEST_F(PlatePagesOnScreen, StrakeAndPlatePanelResultsInTheViewerAndTheSummary)
{
  const SM_Tech_Strake& strake = *section().getPanelList().front()->getStrakeList().front();
  select(strake);
  EXPECT_TRUE(viewer()->toPlainText().contains(QString("Strake  %1").arg(strake.Id())));
  EXPECT_TRUE(viewer()->toPlainText().contains("Buckling"));
  EXPECT_TRUE(window->getFormsWindow()->viewer()->toPlainText().contains("Net Scantlings"));
  window->grab().toImage().save(picturePath("kvb-rules-strake-results.png"));

  const SM_Tech_Epp& epp = eppOnTwoStrakes();
  select(epp);
  const QString text = viewer()->toPlainText();
  EXPECT_TRUE(text.contains(QString("Epp  %1").arg(epp.Id())));
  // The request names no strake, so the page is expected to open on the first one in the plate
  // panel's list.
  EXPECT_TRUE(text.contains(QString("Results for %1").arg(epp.strakeList().front()->Id()))) << text.toStdString();
  EXPECT_TRUE(text.contains("View Results for"));
  EXPECT_FALSE(text.contains("Page not available"));
  window->grab().toImage().save(picturePath("kvb-rules-epp-results.png"));
}

// Asks for the same tip twice, first without a control panel and then with one, so that a
// difference between the two pages comes from the panel alone.
TEST_F(PlatePagesOnScreen, PressureTipShowsTheControlPanelsChoice)
{
  SM_Tech_Epp& epp = eppOnTwoStrakes();
  SM_Tech_Strake& strake = *epp.strakeList().front();
  const std::string tip =
      "select://noAuth/" + ActMan_Uri::toPath(epp) + "?viewId&eq;7;strake&eq;" + ActMan_Uri::toPath(strake) + "#Tip";
  WSP_FormsWindow* forms = window->getFormsWindow();
  forms->getFormsViewer()->deleteControlPanel();
  EXPECT_FALSE(HtmlMan_Manager::self()->queryPage(tip).contains("Pressure for Epp"));
  WSP_ControlPanel* panel = forms->getFormsViewer()->getControlPanel();
  const WSP_CP_PressureData choice = panel->getPressureData();
  // The panel's choice may give no pressure for this plate panel and strake. Both outcomes are
  // accepted, as long as the page agrees: a value must appear with two decimals (8.5 as "8.50"),
  // and no value means no pressure heading.
  const std::optional<double> expected = WSP_ControlPanel::chosenPressure(epp, strake, choice);
  const QString page = HtmlMan_Manager::self()->queryPage(tip);
  if (expected) {
    EXPECT_TRUE(page.contains(QString("Pressure for Epp %1").arg(epp.Id()))) << page.toStdString();
    EXPECT_TRUE(page.contains(QString::number(*expected, 'f', 2)));
  } else
    EXPECT_FALSE(page.contains("Pressure for Epp"));
  // An unset choice is no pressure, not a read outside the records.
  WSP_CP_PressureData unset = choice;
  unset.loadCase = -1;
  EXPECT_FALSE(WSP_ControlPanel::chosenPressure(epp, strake, unset).has_value());
}

// After a run without the hull-girder loads, the strake's page as a person
// sees it: its local yielding thickness, which rests on the hull-girder
// stress, "not computed" under the note that gives the cause; and a
// longitudinal's load-case page with its hull-girder σ "not computed".
TEST_F(PlatePagesOnScreen, ARunWithoutTheHullGirderLoadsShowsWhatItDidNotCompute)
{
  // SetUp has already run the calculation with the hull-girder loads left as they were. This
  // answer unticks them while the dialog is open, and the second run replaces the first one's
  // results.
  modal.answerDialog([](QDialog& dialog) {
    dialog.findChild<QCheckBox*>("ckb_GrossHullGirdLoads")->setChecked(false);
    return static_cast<int>(QDialog::Accepted);
  });
  window->getToolbar()->button(WSP_ToolbarButtons::RUNCALC_BTN)->click();
  QApplication::processEvents();
  const SM_Tech_Strake& strake = *section().getPanelList().front()->getStrakeList().front();
  // A premise about the example, not a result: the test stops here if the strake has no bending
  // efficiency.
  ASSERT_GT(strake.myBendEfficiency, 0u);
  select(strake);
  const QString text = viewer()->toPlainText();
  EXPECT_TRUE(text.contains("Local checks computed without hull-girder stress")) << text.toStdString();
  // The whitespace in the pattern also covers the tabs and line ends between table cells. "Local
  // Yielding t [mm] 14.5 not computed" would match, while a second number in place of the words
  // would not.
  EXPECT_TRUE(QRegularExpression("Local Yielding t\\s+\\[mm\\]\\s+[0-9.]+\\s+not computed").match(text).hasMatch()) << text.toStdString();
  window->grab().toImage().save(picturePath("kvb-rules-strake-without-loads.png"));

  const SM_Tech_LongStiffener& longitudinal = **SM::LongStiffenerSet().begin();
  ActMan_Manager::self()->actionStart(ActMan_Action(
      "select://WSP_MainWindow/" + ActMan_Uri::toPath(longitudinal) + "?lco&eq;__lco_NB_REF__#Results", ActMan_Action::Statement));
  QApplication::processEvents();
  const QString loads = viewer()->toPlainText();
  EXPECT_TRUE(loads.contains("Yielding Checks - Rules Pressures and Results")) << loads.toStdString();
  // Two neighbouring cells of zero read as "0.00", a tab and "0.00" in plain text; finding them
  // would mean that stresses left out of the run were printed as numbers.
  EXPECT_FALSE(loads.contains("0.00\t0.00")) << loads.toStdString();
  EXPECT_TRUE(loads.contains("not computed"));
  window->grab().toImage().save(picturePath("kvb-rules-longitudinal-loads-without-loads.png"));
}
