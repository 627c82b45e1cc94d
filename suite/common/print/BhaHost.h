#pragma once
// What the shared bulkhead windows and dialogs need of the bulkhead program
// that hosts them: its editing state (the arrangement, the display options,
// the current bulkhead, kind, check and tool) and the procedures they call
// back (refresh, undo point, picking, the checks). The programs fill it;
// tests give a host of their own.

#include "BhaRecord.h"
#include "BsdRecord.h"
#include "DrawingRecords.h"
#include "SettingsRecords.h"

#include <functional>
#include <string>
#include <vector>

// The editing state of the bulkhead program that the shared forms read and
// write. The current bulkhead index is the arrangement's CurBulkhead.
struct BhaEditingState
{
  BhaRecord* bha = nullptr;
  ViewOptions* view = nullptr;      // the display options; their bits are BhaExtraFlags
  ViewOptions* printView = nullptr; // the printing display settings
  const BsdRecord* bsd = nullptr;
  const ConfigSettings* config = nullptr;
  std::string settingsFile;
  int ObjectKind = 0;   // BhaObjectKind 0 to 7, and the modes 8 to 11
  int CurrentCheck = 0;
  int CurrentTool = 5;  // 12 zoom, 5 select
  bool BandPicking = false;
  int PickFilter = 0;
};

// The tool of the zoom pointer.
inline constexpr int ZoomTool = 12;

// What the program does after a change of the arrangement or of the view.
struct BhaControls
{
  std::function<void()> RefreshAll;     // recompute, refresh the editor, menus and drawing
  std::function<void()> RefreshDrawing; // clear the busy flag, repaint the drawing
  std::function<void(const std::string&)> SaveUndo;
  std::function<bool()> SyncStiffenerKind; // true when the kind changed to match the bulkhead
  std::function<void()> ShowCurrentForm;   // GetObjectForm and RefreshCurrentForm of the current kind
  std::function<void()> RefreshCurrentForm;
  std::function<void()> RefreshMenuToolBar;
  std::function<void(const std::string&)> ShowCoordinates; // the main window's coordinate display
  // The ordinary-stiffener editor's connection frame and span-bracket picture.
  std::function<void(bool)> ShowConnectionFrame;
  std::function<void(bool)> ShowSpanBracket;
  // The compartment editor: its current compartment (0 none) and making
  // compartment 1 current.
  std::function<int()> CurrentCompartment;
  std::function<void()> MakeFirstCompartmentCurrent;
  // The program's own recomputation of a compartment's computed values from
  // its bulkhead (MCCComp.ComputeCentroid).
  std::function<void(const BulkheadRecord&, CompartmentRecord&)> ComputeCentroid;
  std::function<bool(const BsdRecord&)> IsHoldShipType;
};

// The display-option bit of check box 0 to 7 of the plot dialog; 0 for
// another index.
int DisplayOptionBit(int box);

// What a pick at a drawing point found.
struct BhaHit
{
  int kind = 0; // 0 none, 1 bulkhead, 2 node, 3 strake of a band, 5 span of an ordinary stiffener, 7 primary member
  int bulkhead = 0, item = 0, subItem = 0, fourth = 0;
};

// The model's picking and selection as the drawing window calls them.
struct BhaMethodHooks
{
  std::function<BhaHit(const BhaRecord&, float x, float y, float tolerance, int filter)> HitTest;
  // Sets (1), clears (0) or toggles (-1) the selection of ordinary stiffener
  // `index` of bulkhead `bulkhead`, the others cleared when asked.
  std::function<void(int bulkhead, int index, bool clearOthers, int flag)> ToggleSelection;
  // The selected ordinary stiffeners of a bulkhead.
  std::function<std::vector<int>(int bulkhead)> SelectedStiffeners;
};

// The checks: each collects the distinct values of its property into the
// display options' legend and colours the arrangement by them.
using BhaCheck = std::function<void(BhaRecord&, ViewOptions&)>;
struct BhaChecks
{
  BhaCheck CheckOrdinaryStiffeners, CheckMaterial, CheckThickness, CheckSpanReduction, CheckBracketScantling,
      CheckBracketLength, CheckTypeConnection;
};

struct BhaHost
{
  BhaEditingState state;
  BhaControls controls;
  BhaMethodHooks method;
  BhaChecks checks;
};

// The current bulkhead of the arrangement, nullptr for none.
BulkheadRecord* CurrentBulkhead(BhaRecord& bha);
