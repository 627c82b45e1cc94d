#pragma once
// The state of the section input program for its whole run: the section
// being edited and its one-level undo copy, the basic ship data, the
// database and item, the program's modes and flags, its windows, and the
// services a test replaces (modal dialogs, the end of the program).
//
// The section, basic ship data, view options, database path and item number
// live in the `KernelProgram` part, which the shared drawing and plotting
// code reads through the program's `KernelFormsHost`.

#include "KernelFormsHost.h"
#include "SettingsRecords.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class FM_Main;
class FM_Graph;
class FM_CBPanel;
class FM_Menu;
class FM_Panel;
class FM_Node;
class FM_Strake;
class FM_View;
class FM_Mat;
class FM_Stiff;
class FM_Trans;
class FM_DeckL;
class FM_Fat;
class FM_Compload;
class QDialog;
class QWidget;

namespace Kespin {
inline const char* const SettingsFile = "VandrelHull.ini";

// The kinds of object the program edits or shows (`ObjectKind`).
enum ObjectKindValue : std::int32_t {
  KindGeometry = 0,
  KindPanels = 1,
  KindNodes = 2,
  KindStrakes = 3,
  KindStiffeners = 4,
  KindCompartments = 5,
  KindTransverse = 6,
  KindSpecialSpans = 9,
  KindDeckLoads = 11,
  KindFatigue = 13,
  KindSpecialStiffenerTypes = 24,
};

// What a click on the section view does (`MouseMode`).
enum MouseModeValue : std::int32_t {
  MouseIntersectY = 1, // pick the plate the current node lies on, Y entered
  MouseIntersectZ = 2, // the same, Z entered
  MousePickNode = 3,   // pick the node the current node takes the place of
  MouseSelect = 5,     // ordinary selection
  MouseInsertNode = 7, // insert a node on the clicked plate
  MousePlaceNode = 8,  // place the current node
  MouseZoom = 12,
  MouseWeldOnNode = 13, // click a node for the current strake's welding joint
};

struct State : KernelProgram
{
  // Switches of the command line.
  bool HostedMode = false; // "/V": ship state from "ship.ini"
  bool KvbMode = false;    // "/KVB"
  bool DebugMode = false;  // "/d"
  bool MilitaryMode = false; // "/mil"

  ConfigSettings Config;   // [Config] of the settings file; ItemNumber settled at start
  DisplaySizes Sizes;      // screen label sizes
  ColorScheme Colors;      // screen colours

  SectionRecord UndoSection;  // one level of undo: the whole section before the last edit
  std::string UndoText;       // the change text of that edit ("" when none)
  bool UndoAvailable = false; // the Undo command is enabled
  bool SectionModified = false;
  bool EmptySection = false;  // no drawing extent: message 1066 instead of the drawing
  std::int32_t ObjectKind = KindPanels;
  std::int32_t MouseMode = MouseSelect;
  std::int32_t SavedMouseMode = MouseSelect; // while the zoom button is down

};

// The windows of the running program; null until start-up creates them.
struct Windows
{
  FM_Main* main = nullptr;
  FM_Graph* graph = nullptr;          // the section view
  FM_CBPanel* panelChooser = nullptr; // the docked panel chooser
  FM_Menu* menu = nullptr;            // the pop-up menus and the pointers
  FM_Panel* panel = nullptr;
  FM_Node* node = nullptr;
  FM_Strake* strake = nullptr;
  FM_View* view = nullptr; // view options form
  FM_Mat* checks = nullptr; // checks window (the legend)
  FM_Stiff* stiff = nullptr;     // longitudinal stiffeners
  FM_Trans* trans = nullptr;     // transverse stiffenings
  FM_DeckL* deckLoad = nullptr;  // deck loads
  FM_Fat* fatigue = nullptr;     // fatigue data of the stiffeners
  FM_Compload* compartment = nullptr; // compartments
};

struct Services
{
  // Shows a dialog modally; the default runs its own event loop.
  std::function<void(QDialog&)> ShowModal;
  // The program ends (the main window has closed).
  std::function<void()> EndProgram;
};

State& state();
Windows& windows();
Services& services();
// The program's host for the shared drawing, caption and plot code.
KernelFormsHost& host();

// Shows the dialog modally through the services, or by its own loop.
void showModal(QDialog& dialog);

// `FillingControls`: set while code fills controls or recomputes; the
// forms' change handlers do nothing while it is set. It is the suite's busy
// flag, so that the shared view code clears it after a redraw.
bool filling();
void setFilling(bool on);

// The current panel, or null when none is current.
PanelRecord* currentPanel();

// Resets the whole state and forgets the windows (a test's clean start).
void resetForTest();
} // namespace Kespin
