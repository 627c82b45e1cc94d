#pragma once
// The torsion program's editing cycle: every change of the model records
// itself first (the undo copy, the results made stale) and ends with
// RefreshAll, which brings the sections, the current object window, the
// main window's menus and caption and the drawings up to date.

#include <functional>
#include <string>

namespace Daririv {
class FM_Main;
class TorObjectWindow;
struct ProgramState;
} // namespace Daririv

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

// Before a change of the model: the undo copy (TorEdit::RecordChange on the
// program's state), then the caption, the undo menu and the result toolbar.
void RecordChange(const std::string& label);
// The same before a change of the loads: results the change makes stale
// are held aside (TorEdit::RecordLoadChange), not lost.
void RecordLoadChange(const std::string& label);
// The same before a change of the model's name, which the calculation does
// not read: the results and the stresses stay (TorEdit::RecordNameChange).
void RecordNameChange(const std::string& label);
// The program brought up to date after a change: the message list emptied
// and the sections computed when they are not, the window of the current
// kind shown and filled, the menus and toolbars, the caption, the drawings.
// Without a main window only the sections are computed.
void RefreshAll();
// The ship drawings painted anew (the refresh guard cleared first).
void RedrawShip();
// Told once each time the program is refreshed or the ship redrawn (a
// test's observer; empty to stop).
void SetRefreshHook(std::function<void()> hook);

// The main window's menus and toolbars, when there is one.
void RefreshMenuToolBar();

// The main window's caption: the title, " - " and the model's name when it
// has one, " - " and the ship's name when the ship has one, and " *" while
// the model holds changes not saved.
std::string MainCaption(const ProgramState& state, const std::string& title);
void UpdateMainCaption();

// Places, titles, fills and shows an object window in the main window's
// client area (hiding the one shown before), and shows the hold selector for
// a window of the current hold's objects, hiding it for the others.
void ShowObjectForm(TorObjectWindow* window);

// The main window the cycle refreshes; FM_Main sets and clears itself.
void SetMainWindow(FM_Main* window);
FM_Main* MainWindow();

// The window of an object kind, from the table the program sets; null when
// none is set. GetObjectForm() is the current kind's.
TorObjectWindow* GetObjectForm(int kind);
TorObjectWindow* GetObjectForm();
void SetObjectFormTable(std::function<TorObjectWindow*(int kind)> table);

} // namespace Daririv::TorControls
