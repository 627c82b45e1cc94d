/*
 * Asks for the calculation options and runs the rule calculation with them, switching the result
 * views and buttons to match. The options travel as text: askOptions returns it, and run parses it
 * back from the action's query. A run clears the old state first, computes inside a compute scope,
 * and then refreshes the graphs and resets the selection whether it succeeded or was aborted by
 * one of the handled exceptions. Only a successful run starts the follow-up action that selects
 * the section's results.
 */
#include "WSP_CalculationController.h"

#include "ActMan_Action.h"
#include "ActMan_Manager.h"
#include "ActMan_Uri.h"
#include "Graph_UltimateStrength.h"
#include "KVB_CalcOptions.h"
#include "KVB_RulesOverallManager.h"
#include "ML_Tracklog.h"
#include "SM.h"
#include "SM_Tech_Section.h"
#include "SelMan_Manager.h"
#include "TabSys_Tracelet.h"
#include "TextException.h"
#include "WSP_ComputeScope.h"
#include "WSP_DlgCalcOptions.h"
#include "WSP_FormsWindow.h"
#include "WSP_MainWindowBase.h"
#include "WSP_MessageWindow.h"
#include "WSP_Modal.h"
#include "WSP_Program.h"
#include "WSP_Toolbar.h"
#include "__mlException.h"

#include <QApplication>
#include <QElapsedTimer>
#include <memory>

std::optional<std::string> WSP_CalculationController::askOptions()
{
  if (SM::SectionSet().empty()) {
    (ML::__mlException<ML::__mlError>() << "Cannot run calculation: no section loaded").log();
    return std::nullopt;
  }
  ML_Tracklog::GetInstance()->AppendInfo("Set Calculations Option...", false);
  WSP_DlgCalcOptions dialog(&myWindow, nullptr, true);
  if (WSP_Modal::exec(dialog) != QDialog::Accepted) {
    ML_Tracklog::GetInstance()->AppendWarning("Calculations aborted by user", false);
    return std::nullopt;
  }
  return dialog.getCalcOptions().toString();
}

namespace {
// The graph windows left open and the sketch show the run that just ended,
// whole or stopped: its figures, or "not computed" for what it did not
// compute.
void refreshGraphs(QWidget& window)
{
  for (Graph_UltimateStrength* graph : window.findChildren<Graph_UltimateStrength*>())
    graph->refresh();
  for (TabSys_Tracelet* sketch : window.findChildren<TabSys_Tracelet*>())
    sketch->followRun();
}
} // namespace

void WSP_CalculationController::run(const ActMan_Action& action)
{
  WSP_Toolbar* toolbar = myWindow.getToolbar();
  // Disabling through this lambda reaches the toolbar buttons only, so the views need the separate
  // disableAllResultViews call below.
  const auto enableResults = [this, toolbar](bool enabled) {
    if (toolbar != nullptr)
      toolbar->enableResultButtons(enabled);
    if (enabled)
      myWindow.enableAllResultViews();
  };
  ML_Tracklog::GetInstance()->AppendInfo("Running Calculation...", false);
  try {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Done before the calculation, so that the results of the previous run cannot be opened while
    // they are being replaced.
    myWindow.disableAllResultViews();
    enableResults(false);
    QElapsedTimer stopwatch;
    stopwatch.start();
    // Declared outside the block so that the manager outlives the compute scope and is still there
    // while the graphs are refreshed.
    std::unique_ptr<KVB_RulesOverallManager> manager;
    {
      // The scope must end before the Qt calls that follow, because its floating-point traps must
      // not be active in Qt code. An exception also ends it, before a handler below starts.
      WSP_ComputeScope computing;
      manager = std::make_unique<KVB_RulesOverallManager>(KVB_CalcOptions::fromString(action.query()), WSP_Program::currentShip(), 0u);
      manager->Start_Calc();
    }
    enableResults(true);
    refreshGraphs(myWindow);
    SelMan_Manager::self()->reset();
    // Qt stacks override cursors, so the wait cursor set at the start stays until it is taken off;
    // the handlers below do the same for an aborted run.
    QApplication::restoreOverrideCursor();
    // The timer counts milliseconds: 1500 is reported as 1.5 seconds. The time includes refreshing
    // the graphs.
    const double seconds = static_cast<double>(stopwatch.elapsed()) / 1000.0;
    (ML::__mlException<ML::__mlInfo>() << "Calculation done in " << seconds << " seconds.").log();
    if (WSP_FormsWindow* forms = myWindow.getFormsWindow())
      forms->expandWidth();
    if (WSP_MessageWindow* messages = myWindow.getMessageWindow())
      messages->expandHeight();
    // The results are announced by the toolbar, whose run action this was.
    if (toolbar != nullptr && !SM::SectionSet().empty())
      ActMan_Manager::self()->actionStart(ActMan_Action(ActMan_Uri::scheme_select, *toolbar, ActMan_Uri::toPath(**SM::SectionSet().begin()),
                                                        "", ActMan_Uri::toFragmentResults(), ActMan_Action::FollowUp));
  } catch (const KVB_LoggedFailure&) {
    // The cause is the message just above: it is not said twice.
    refreshGraphs(myWindow);
    // When the calculation itself fails, enableResults(true) was not reached, so the result views
    // and buttons stay disabled until a later run succeeds.
    SelMan_Manager::self()->reset();
    QApplication::restoreOverrideCursor();
    ML_Tracklog::GetInstance()->AppendError("--- Calculation aborted", false);
  } catch (const TextException& error) {
    refreshGraphs(myWindow);
    SelMan_Manager::self()->reset();
    QApplication::restoreOverrideCursor();
    // Unlike the handler above, this one puts the cause into the message, with the note about the
    // abort after it.
    ML_Tracklog::GetInstance()->AppendError((error.text() + " --- Calculation aborted").c_str(), false);
  }
}
