#pragma once
// The torsion program's editing cycle: every change of the model records
// itself first (the undo copy, the results made stale) and ends with
// RefreshAll, which brings the sections, the current object window, the
// main window's menus and caption and the drawings up to date.

#include <functional>
#include <string>

namespace Daririv {
class TorObjectWindow;
}

namespace Daririv::TorControls {

enum ObjectKind
{
  KindModel = 0,
  KindHold = 1,
  KindTransBeam = 2,
  KindLongBeam = 3,
  KindLoads = 4,
  KindResults = 5,
  KindStresses = 6,
};

// "Daririv Model", "Hold", "Transverse Beam", "Longitudinal Beam", "Loads",
// "Daririv Results", "Stresses"; empty for another kind.
std::string ObjectKindName(int kind);

// Before a change of the model (TorEdit::RecordChange on the program's
// state), then the hook the main window set (caption, undo menu, result
// toolbar).
void RecordChange(const std::string& label);
// The program brought up to date after a change: the refresh the main window
// set, or, without a main window, the model's sections computed.
void RefreshAll();

// Set by the main window.
void SetChangeRecordedHook(std::function<void()> hook);
void SetRefreshHook(std::function<void()> hook);

// The window of an object kind (kind 0 and unknown kinds: the model's
// display window), from the table the program sets; null when none is set.
TorObjectWindow* GetObjectForm(int kind);
void SetObjectFormTable(std::function<TorObjectWindow*(int kind)> table);

} // namespace Daririv::TorControls
