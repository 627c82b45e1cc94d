#pragma once
// What the section rule program holds for its whole life: the basic ship
// data, the section and its as-built reference, the run record, the
// ultimate strength options and results, the database path and the
// program's switches. The run managers are given its members; the windows
// read them.

#include "BsdRecord.h"
#include "Ergon2000.h"
#include "RuleRunRecord.h"
#include "SectionRecord.h"

#include <functional>
#include <string>

namespace KespRule {

// The result commands of the main window a run enables: the object
// toolbar's buttons 0..7 and the result menus.
struct ResultMenuStates
{
  std::array<bool, 8> Buttons{};
  bool ME_Geo = false, ME_Glo = false, ME_StrStd = false, ME_StiStd = false;
  bool ME_CreateFileIACSMenu = false, ME_CreateFileIACS_Plating = false, ME_CreateFileIACS_Stiff = false;
  bool ME_Tscant = false, ME_Shear = false, ME_Ratio = false, ME_TraceHGUS = false;
  bool Printing = false; // the print command, when a printer is installed
  // Button 0, when enabled, is shown pressed.

  bool operator==(const ResultMenuStates&) const = default;
};

// What a run asks of the window it runs under. Status texts, message lines
// and warning boxes go through the suite's shared modules (MHyperShared,
// Outils); a function not given does nothing.
struct RuleHost
{
  std::function<void(const ResultMenuStates&)> enableResultMenus;
  std::function<void()> focusMainWindow;
};

struct KespulGlobales
{
  BsdRecord Bsd;
  SectionRecord Section;
  SectionRecord Reference; // the as-built section a survey section is compared with
  RuleRunResults Run;
  Ergon2000::TY_UltResult UltResult;
  Ergon2000::TY_UltOptions UltOptions;
  std::string DatabasePath;
  // The "/mil" and "/d" switches are the suite program's
  // (SuiteProgram::state()), which the rule kernel reads too.
  std::string TempFolder;   // where the debug and result files go, ending with "/"
  std::string DataFolder;   // the bulb tables, ending with "/"; empty: beside the program
  RuleHost Host;
};

// The choices a run starts from unless the engineer changes them, one for
// the run dialog and the test driver alike, so that their "default"
// results are the same:
// - the design still water shear force is left out (the dialog opens with
//   its box clear): the shear flow, the admissible shear forces and the
//   shear stresses of the checks are then not computed, and say so;
// - the ultimate strength is the rule calculation (standard control, a
//   fixed horizontal/vertical curvature ratio of 0, net scantlings).
inline constexpr bool DesignShearAtOpening = false;
inline constexpr bool UltimateOnNetScantlings = true;

// The state at the program's start: an empty run record with the default
// choices (calculations 1, 2, 3 and 5, the design shear force in the
// record until the run dialog sets its own choice, the ultimate strength's
// rule calculation), the switches given made the suite program's, and the
// user's own temporary folder.
void InitialiseGlobales(KespulGlobales& globals, bool military, bool debug);

} // namespace KespRule
