#pragma once
// The state of the basic ship data program for its whole run: the record
// being edited and the file it came from, the program's modes and flags,
// the last results, and its services: how a modal dialog is shown (a test
// answers it instead) and the end of the program (the start-up wires it).

#include "BsdRecord.h"
#include "BsdRuleResults.h"
#include "HullGirderCurves.h"

#include <functional>
#include <string>
#include <vector>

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
  // The program ends (the main window has closed).
  std::function<void()> EndProgram;
};

State& state();
Services& services();
// Shows the dialog modally through the services, or by its own loop.
void showModal(QDialog& dialog);
} // namespace Yarb
