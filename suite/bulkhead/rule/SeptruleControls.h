#pragma once
// The calculation program's reach into the shared bulkhead refresh: the
// window of each object kind (result windows instead of editors), the
// result commands a run enables, and the engine's host that asks for them.

#include "BhaResultRecord.h"

#include <cstdint>

class BhaEditorForm;
class QAction;
class ZqToolbar;

namespace Septrule::SeptruleControls {

// The window of a display mode (the current object kind) and object kind
// (the current check kind): 6 strakes, 4 ordinary stiffeners, each the
// renewal window with kind 7; 8 and 9 the ratios; 10 to 12 the checks;
// anything else, or a window the program was built without, the display
// options. Each window is made on first use and kept.
BhaEditorForm* GetObjectForm(std::int32_t mode, std::int32_t kind);
// The same for the current display mode and object kind.
BhaEditorForm* GetObjectForm();

// The commands that show results, as the main window holds them: the
// objects toolbar (0 strakes, 1 ordinary stiffeners, 2 renewal, 3 ratio)
// and the menu items of the same windows.
struct ResultCommands
{
  ZqToolbar* objects = nullptr;
  QAction* strakes = nullptr;
  QAction* stiffeners = nullptr;
  QAction* renewal = nullptr;
  QAction* ratio = nullptr;
};
ResultCommands& commands();

// After a run: the result commands its options allow enabled, and the
// first result window opened by pressing its button (the toolbar's click
// does the opening).
void EnableResults(const BhaRunOptions& run);
// No results to show (another arrangement opened): every result command
// disabled and released, a result window replaced by the display options.
void DisableResults();

// The table above given to the shared refresh and the engine's host set.
void Install();
// The windows made so far forgotten, the table and host taken back (a
// test's clean-up).
void Uninstall();

} // namespace Septrule::SeptruleControls

namespace Septrule {
// The result windows and dialogs of the program given to forms(): called
// once at start-up.
void WireForms();
} // namespace Septrule
