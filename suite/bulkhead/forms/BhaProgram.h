#pragma once
// The editing state of a bulkhead program for its whole run: the
// arrangement being edited with its one-level undo copy, the basic ship
// data, the settings, the view options the drawing reads, and the host
// through which the shared bulkhead windows reach them. The current object
// kind and detail are the host's ObjectKind and CurrentCheck; the refresh
// copies them into the view options' BhaMode and BhaSubMode, which the
// drawing reads.

#include "BhaHost.h"
#include "SettingsRecords.h"

#include <cstdint>
#include <functional>
#include <string>

class QDialog;
class QWidget;

namespace BhaProgram {
inline const char* const SettingsFile = "VandrelHull.ini";

// What a mouse click on the drawing does (`MouseMode`).
enum MouseModeValue : std::int32_t { MouseSelect = 5, MouseZoom = ZoomTool };

struct State
{
  BhaRecord Bha;
  BhaRecord UndoBha;
  std::string UndoLabel; // the change Undo reverts; empty when none
  // The arrangement differs from what was last read, saved or made new: it
  // drives the caption's " *" and the question on quitting. Undo sets it
  // too (the undone state is not the saved one either).
  bool ChangedSinceSaved = false;
  bool GeometryValid = false;
  bool SolandixMode = false; // "/V": on behalf of the outside program
  ViewOptions View;          // the screen's display options (mask: BhaExtraFlags)
  ViewOptions PrintView;     // the printing display options of the plot dialog
  BsdRecord Bsd;
  ConfigSettings Config; // ItemNumber: the item being edited, 0 not yet stored
};

// What the program's main window gives the shared refresh.
struct Window
{
  std::function<void()> RefreshMenuToolBar;
  std::function<void()> RefreshUndoMenu;
  std::function<void(const std::string&)> SetCaption;
  // The caption of a menu command as the dialogs it opens take it ("&New...").
  std::function<std::string(const std::string& command)> CommandCaption;
};

struct Services
{
  // Shows a dialog modally; the default runs its own event loop.
  std::function<void(QDialog&)> ShowModal;
};

State& state();
Window& window();
Services& services();
// The host of the shared bulkhead windows, wired to the state.
BhaHost& host();

// `CurrentKind` and `CurrentDetail`.
std::int32_t& currentKind();
std::int32_t& currentDetail();
// `MouseMode`: the host's current tool.
std::int32_t& mouseMode();
// The current bulkhead of the arrangement, nullptr for none.
BulkheadRecord* currentBulkhead();

// The suite's busy flag, as the handlers test it.
bool busy();
void setBusy(bool on);

// Shows the dialog modally through the services, or by its own loop; the
// main window has the keys again afterwards (ActivateMainWindow).
void showModal(QDialog& dialog);
// The program's main window made the active window, unless another of its
// windows is: after a dialog or the splash closed, its shortcuts reach it
// without a click.
void ActivateMainWindow();

// The program title (caption of the main window and of message boxes).
std::string title();

// The whole state emptied and the windows and editors forgotten (a test's
// clean start); nothing is connected: that is the start-up's.
void resetForTest();
} // namespace BhaProgram
