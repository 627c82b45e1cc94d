#pragma once
// What the bulkhead calculation program holds beside the bulkhead programs'
// shared state (BhaProgram::state(): the arrangement, the basic ship data,
// the settings, the view options): the results of the last run with its
// options, the as-built arrangement of a reassessment, the choices the
// result windows share, and the hooks through which the main window reaches
// the dialogs and windows made apart from it.

#include "BhaRecord.h"
#include "BhaResultRecord.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class BhaEditorForm;
class QWidget;

namespace Septrule {

// The program's display modes (the view options' object kind): the strake
// and ordinary stiffener results and the two ratio views.
inline constexpr std::int32_t StiffenerKind = 4;
inline constexpr std::int32_t StrakeKind = 6;
inline constexpr std::int32_t StrakeRatioKind = 8;
inline constexpr std::int32_t StiffenerRatioKind = 9;

struct ProgramState
{
  BhaResults Results; // the last run's results and the options of the next
  BhaRecord AsBuilt;  // the reassessment's reference (a copy of the arrangement otherwise)
  // The results belong to the arrangement shown: set by a run, cleared when
  // another arrangement is opened.
  bool ResultsValid = false;
  // Results shown per elementary plate panel (true) or per strake; the
  // strake and ratio windows write it, the drawing reads it.
  bool EppMode = false;
  // The bulkheads chosen for the result report, by bulkhead index (1..n);
  // empty for detailed results, which print every bulkhead.
  std::vector<bool> PrintChosen;
  // The kind of results the report was asked for: 1 summary, 2 normal,
  // 3 detailed (0 before the first choice).
  std::int32_t PrintDetail = 0;
  bool SwitchV = false; // "/V" on the command line
};

ProgramState& program();

// The windows and dialogs the main window opens, each made by its own
// module; the program's start wires them (null in a test that does not
// need them).
struct Forms
{
  std::function<BhaEditorForm*(QWidget* parent)> Strake;   // strake results
  std::function<BhaEditorForm*(QWidget* parent)> Second;   // ordinary stiffener results
  std::function<BhaEditorForm*(QWidget* parent)> Ratio;    // ratios
  std::function<BhaEditorForm*(QWidget* parent)> Renewal;  // renewal values
  std::function<void(QWidget* parent)> RunDialog;          // the run dialog, modal
  std::function<void(QWidget* parent)> PrintResults;       // the result report
};

Forms& forms();

// The program's state back to its start (a test's clean start).
void resetProgramForTest();

} // namespace Septrule
