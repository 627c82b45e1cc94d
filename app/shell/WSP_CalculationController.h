#pragma once
// The rule calculation of the open project, in the two halves that meet on
// the action bus: asking for the options, which become the query of the
// recorded run action, and running the calculation when that action is
// decoded. Whatever reaches a run (the run button, a replayed history or
// script) comes here, so the run, its messages and the states of the result
// menus and buttons are kept in one place.
//
// User-interface thread only.
#include <optional>
#include <string>

class ActMan_Action;
class WSP_MainWindowBase;

class WSP_CalculationController
{
public:
  explicit WSP_CalculationController(WSP_MainWindowBase& window) : myWindow(window) {}
  WSP_CalculationController(const WSP_CalculationController&) = delete;
  WSP_CalculationController& operator=(const WSP_CalculationController&) = delete;
  virtual ~WSP_CalculationController() = default;

  // Asks for the calculation options in the options dialog; their text, or
  // nothing when no section is loaded (an error is posted) or the user
  // cancelled (a warning is posted).
  virtual std::optional<std::string> askOptions();

  // Runs the whole rule check on the project's ship and its first section
  // with the options the action's query carries. The result menus and the
  // toolbar's result buttons are disabled during the run and enabled after a
  // successful one, which then announces the section's results. A text
  // exception of the rules or the model aborts the run with an error.
  virtual void run(const ActMan_Action& action);

private:
  WSP_MainWindowBase& myWindow;
};
