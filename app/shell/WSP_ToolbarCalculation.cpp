// The run of the rule calculation from the main toolbar, in two halves that
// meet on the action bus: the run button asks for the options and starts an
// action carrying them as text; decoding that action runs the calculation.
// A replayed or navigated run action therefore runs again with the recorded
// options and no dialog.
#include "ActMan_Manager.h"
#include "ActMan_Uri.h"
#include "KVB_CalcOptions.h"
#include "KVB_RulesOverallManager.h"
#include "ML_Tracklog.h"
#include "SM.h"
#include "SM_Tech_Section.h"
#include "SelMan_Manager.h"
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
#include <QToolButton>
#include <memory>

// Ends by starting the run action and never calls runCalculation itself. Each early return comes
// before actionStart, so a missing section, a cancelled dialog or a missing button starts no
// action.
void WSP_Toolbar::go_pressed()
{
  if (SM::SectionSet().empty()) {
    (ML::__mlException<ML::__mlError>() << "Cannot run calculation: no section loaded").log();
    return;
  }
  ML_Tracklog::GetInstance()->AppendInfo("Set Calculations Option...", false);
  WSP_DlgCalcOptions dialog(myMainWindow, nullptr, true);
  if (WSP_Modal::exec(dialog) != QDialog::Accepted) {
    ML_Tracklog::GetInstance()->AppendWarning("Calculations aborted by user", false);
    return;
  }
  QToolButton* run = button(WSP_ToolbarButtons::RUNCALC_BTN);
  if (run == nullptr)
    return;
  // The text form must be one that KVB_CalcOptions::fromString can read back, since runCalculation
  // rebuilds the options from the action's query alone.
  const std::string options = dialog.getCalcOptions().toString();
  ActMan_Manager::self()->actionStart(
      ActMan_Action(ActMan_Uri::scheme_ui, *this, ActMan_Uri::toPath(*run), options, "", ActMan_Action::Statement));
}

void WSP_Toolbar::runCalculation(const ActMan_Action& action)
{
  ML_Tracklog::GetInstance()->AppendInfo("Running Calculation...", false);
  try {
    // Qt stacks override cursors, so this one has to be popped again: after the selection reset on
    // success, in the handler on a TextException.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    if (myMainWindow != nullptr)
      myMainWindow->disableAllResultViews();
    // Results go off before the calculation starts. The handler does not switch them on again, so
    // after a failed run they stay off.
    enableResultButtons(false);
    QElapsedTimer stopwatch;
    stopwatch.start();
    std::unique_ptr<KVB_RulesOverallManager> manager;
    {
      // The inner block ends this scope before the result views come back. The manager is declared
      // outside the block and so outlives it.
      WSP_ComputeScope computing;
      manager = std::make_unique<KVB_RulesOverallManager>(KVB_CalcOptions::fromString(action.query()), WSP_Program::currentShip(), 0u);
      manager->Start_Calc();
    }
    enableResultButtons(true);
    if (myMainWindow != nullptr)
      myMainWindow->enableAllResultViews();
    SelMan_Manager::self()->reset();
    QApplication::restoreOverrideCursor();
    // elapsed() gives milliseconds, so 2500 is logged as 2.5 seconds.
    const double seconds = static_cast<double>(stopwatch.elapsed()) / 1000.0;
    (ML::__mlException<ML::__mlInfo>() << "Calculation done in " << seconds << " seconds.").log();
    if (myMainWindow != nullptr) {
      if (WSP_FormsWindow* forms = myMainWindow->getFormsWindow())
        forms->expandWidth();
      if (WSP_MessageWindow* messages = myMainWindow->getMessageWindow())
        messages->expandHeight();
    }
    // Comes after the selection reset, which would otherwise drop this new selection. The first
    // section is selected with the results fragment, and the set is tested again because begin()
    // of an empty set must not be dereferenced.
    if (!SM::SectionSet().empty())
      ActMan_Manager::self()->actionStart(ActMan_Action(ActMan_Uri::scheme_select, *this, ActMan_Uri::toPath(**SM::SectionSet().begin()),
                                                        "", ActMan_Uri::toFragmentResults(), ActMan_Action::FollowUp));
  } catch (const TextException& error) {
    SelMan_Manager::self()->reset();
    QApplication::restoreOverrideCursor();
    ML_Tracklog::GetInstance()->AppendError((error.text() + " --- Calculation aborted").c_str(), false);
  }
}
