#pragma once
// The state of the basic ship data program for its whole run: the record
// being edited and the file it came from, the program's modes and flags,
// the last results, and the services a test replaces: modal dialogs, the
// reports' printer or window, the end of the program.

#include "BsdRecord.h"
#include "BsdRuleResults.h"
#include "HullGirderCurves.h"

#include <functional>
#include <string>
#include <vector>

class PrintTarget;
class QDialog;

namespace Yarb {
// The settings file of the suite.
inline const char* const SettingsFile = "VandrelHull.ini";

struct State
{
  BsdRecord Bsd;
  std::string BsdPath;
  bool BrowseMode = false;
  bool BsdModified = false;
  bool FormLoading = false;
  int CurrentCondition = 0; // 1 scantling, 2 ballast, 3 dredging, 4 heavy ballast
  std::vector<bool> ComputeOptions;
  int SwbmOption = 0;
  // The results of the last computation.
  BsdRuleResults Results;
  HullGirderCurves Curves;
};

struct Services
{
  // Shows a dialog modally; the default runs its own event loop.
  std::function<void(QDialog&)> ShowModal;
  // Runs a report on the printer or in the results window; the default
  // opens the chosen printer, or shows the window and prints into it.
  std::function<void(const std::string& name, bool preview, const std::function<void(PrintTarget&)>& print)> RunReport;
  // The program ends (the main window has closed).
  std::function<void()> EndProgram;
};

State& state();
Services& services();
// Shows the dialog modally through the services, or by its own loop.
void showModal(QDialog& dialog);
} // namespace Yarb
