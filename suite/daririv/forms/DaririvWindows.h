#pragma once
// The torsion program's windows joined together once its main window
// exists: the window of each object kind, the ship and section drawings in
// the client area, and what a click in one window does in another.

namespace Daririv {

class FM_Main;

// Makes the drawing windows and installs the table of object windows on
// `window` (each made the first time its kind is shown).
void WireWindows(FM_Main& window);

} // namespace Daririv
