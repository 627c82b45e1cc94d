#pragma once
// The state of the section rule program KespRule2000 for its whole run: the
// section and ship it calculates, the rule engine's globals (the run record,
// the as-built reference, the ultimate strength options), the settings, the
// view kind and mouse mode, the ratio window's choices, its windows, and the
// services a test replaces (modal dialogs, the end of the program).
//
// The section, basic ship data, view options, database path and item number
// live once, in the `KernelProgram` part, which the shared drawing and
// plotting code reads through the program's `KernelFormsHost`. A rule run
// borrows the section and ship data into the engine's globals and gives
// them back (`RunScope`), so that there is one section, never two copies.
// The drawing's result record and ratios (`KernelProgram::Results`,
// `Ratios`) are filled from the engine's run record at every refresh.

#include "GetRatio.h"
#include "KernelFormsHost.h"
#include "KespulGlobales.h"
#include "SettingsRecords.h"

#include <cstdint>
#include <functional>
#include <string>

class FM_Main;
class FM_Graph;
class FM_CBPanel;
class FM_View;
class FM_Mat;
class FM_Ratio;
class QDialog;
class QWidget;

namespace Kespul {
inline const char* const SettingsFile = "VandrelHull.ini";
// The program's title; " MIL" is added with "/mil".
inline const char* const ProgramTitle = "VANDREL HULL Rule";

// The result and check views of the main window (`ViewKind`, the
// `ObjectKind` of the program).
enum ViewKindValue : std::int32_t {
  KindNone = 0,
  KindCheckMaterials = 7,
  KindCheckBending = 8,
  KindCheckSpacing = 10,
  KindCheckThickness = 12,
  KindCheckStiffScantling = 14,
  KindCheckPositionCodes = 15,
  KindGeometry = 16,
  KindGlobalStrength = 17,
  KindStrakes = 18,
  KindStiffeners = 19,
  KindTransverse = 20,
  KindBuckling = 21,
  KindRatio = 22,
  KindCheckTransSpacing = 23,
  KindCheckSpecialTypes = 25,
  KindStresses = 26,
  KindCheckBrackScantling = 27,
  KindCheckBrackLength = 28,
  KindCheckEffSpan = 29,
  KindCheckTransScantling = 30,
  KindCheckSpanReduction = 31,
  KindRenewalStrakes = 32,
  KindRenewalStiffeners = 33,
  KindRenewalTransverse = 34,
  KindCheckStiffConnection = 35,
  KindCheckTransConnection = 36,
};

// What a click on the section picture does (`MouseMode`).
enum MouseModeValue : std::int32_t {
  MousePick = 5,    // picks the element under the pointer
  MouseZoom = 12,   // zooms about the clicked point
  MouseNormal = 20, // nothing
};

struct State : KernelProgram
{
  // Switches of the command line ("/mil" and "/d" are also the suite
  // program's, which the rule kernel reads).
  bool HostMode = false; // "/V": the section state from the host's ship.ini
  bool KvbMode = false;  // "/KVB": refused
  bool DebugMode = false;
  bool MilitaryMode = false;
  std::string Title = ProgramTitle; // with " MIL" under "/mil"

  ConfigSettings Config; // [Config]; Config.CurrentDb is the database in use
  PrintSettings Print;   // [Print Data]
  DisplaySizes Sizes;    // screen label sizes
  ColorScheme Colors;    // screen colours

  // The rule engine's globals: the run record, the as-built reference,
  // the ultimate strength options and result, the folders. Its Section and
  // Bsd are empty outside a run (see RunScope).
  KespRule::KespulGlobales Engine;

  std::int16_t ZoomMargin = 200;
  // `ViewKind` is the KernelProgram's ViewMode: the view mode the shared
  // drawing, titles and plots read.
  std::int32_t MouseMode = MouseNormal;
  std::int32_t SavedMouseMode = MouseNormal; // while the zoom button is down
  bool DrawingEmpty = false; // the section has no drawing extent

  // The ratio window's choices (FM_Ratio): family, criteria, legend; the
  // detailed (per plate panel) flag is KernelProgram::Ratio.Detailed
  // (`RatioEppMode`).
  RatioWindow RatioChoice;
  bool RatioTransverseMode = false;
  bool RatioFatigueLifeMode = false;

  // The geometric properties window shows the modelled half of the section
  // (`ShowHalfSection`); the picture sets it for a split hopper dredger.
  bool ShowHalfSection = false;
  // Runs ended since start-up: a result window that outlives a run reads the
  // run's options again when this has moved on since it read them.
  std::uint32_t RunsDone = 0;
  // A run holds the section (see RunScope): the picture keeps its fit
  // until the section is back.
  bool SectionLent = false;
  bool PictureFitPending = false; // a fit asked for while the section was lent
};

// The windows of the running program; null until start-up creates them.
struct Windows
{
  FM_Main* main = nullptr;
  FM_Graph* graph = nullptr;          // the section picture
  FM_CBPanel* panelChooser = nullptr; // the docked panel chooser
  FM_View* view = nullptr;            // the view options window
  FM_Mat* legend = nullptr;           // the colour legend of the check views
  FM_Ratio* ratio = nullptr;          // the ratio window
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

// `BusyFlag` (also `ViewLocked`): set while code fills controls, runs a
// multi-step command or refreshes the result windows; the windows' event
// handlers and the picture's paint do nothing while it is set. It is the
// suite's busy flag, so that the shared view code clears it after a redraw.
bool busy();
void setBusy(bool on);

// The current panel, or null when none is current.
PanelRecord* currentPanel();

// The view kind shown (`ViewKind`).
std::int32_t viewKind();
void setViewKind(std::int32_t kind);

// The run's flags as the main window and the ratio window number them:
// 0..9 the calculations chosen (the engine's RunFlags(k + 1)), 14 the
// design shear force, 15 the torsion results, 27/28 the gross/net
// geometric properties stored, 29/30 the net/gross shear flow stored, 34
// the hull girder criteria computed, 35 the ultimate strength computed.
bool runFlag(const KespRule::RunOptions& options, int k);

// For the length of a run, the engine's globals hold the program's section
// and ship data; they are given back when the scope ends, also when the run
// throws.
class RunScope
{
public:
  explicit RunScope(State& s);
  ~RunScope();
  RunScope(const RunScope&) = delete;
  RunScope& operator=(const RunScope&) = delete;

private:
  State& myState;
};

// Resets the whole state and forgets the windows (a test's clean start).
void resetForTest();
} // namespace Kespul
