/*
 * Keeps the program's one state, window list, services and host, each built on first use and
 * shared by reference. The busy flag lives in the suite's state instead, and a run borrows the
 * section and ship data by swapping.
 */
#include "KespulState.h"

#include "FM_Preview.h"
#include "KespulHost.h"
#include "OutilsForms.h"
#include "SuiteProgram.h"

#include <QDialog>
#include <utility>

namespace Kespul {
namespace {
State& mutableState()
{
  static State instance;
  return instance;
}
} // namespace

State& state()
{
  return mutableState();
}

Windows& windows()
{
  static Windows instance;
  return instance;
}

Services& services()
{
  static Services instance;
  return instance;
}

KernelFormsHost& host()
{
  static RuleProgramHost instance;
  return instance;
}

void showModal(QDialog& dialog)
{
  if (services().ShowModal)
    services().ShowModal(dialog);
  else
    dialog.exec();
  // The window the dialog stood over has the keys again: without a window
  // manager to hand them back its shortcuts would be dead until a click.
  Outils::GiveBackKeys(dialog.parentWidget());
}

bool busy()
{
  return SuiteProgram::state().Busy != 0;
}

void setBusy(bool on)
{
  // A plain flag, not a counter: an inner `setBusy(false)` also ends the busy time of an outer
  // caller.
  SuiteProgram::state().Busy = on ? static_cast<std::int16_t>(-1) : static_cast<std::int16_t>(0);
}

PanelRecord* currentPanel()
{
  SectionRecord& section = state().Section;
  // Panels count from 1, so panel 3 needs a list of at least four entries, whatever `NPanels`
  // says.
  if (section.CurPanel < 1 || section.CurPanel > section.NPanels || static_cast<std::size_t>(section.CurPanel) >= section.Panels.size())
    return nullptr;
  return &section.Panels[static_cast<std::size_t>(section.CurPanel)];
}

std::int32_t viewKind()
{
  return state().ViewMode;
}

void setViewKind(std::int32_t kind)
{
  state().ViewMode = kind;
}

bool runFlag(const KespRule::RunOptions& options, int k)
{
  // The engine's flags start at 1: k = 0 reads `RunFlags[1]`, k = 9 reads `RunFlags[10]`.
  if (k >= 0 && k <= 9)
    return options.RunFlags[k + 1];
  // Mind the order: gross comes before net for 27/28, net before gross for 29/30.
  switch (k) {
  case 14: return options.UseDesignShear;
  case 15: return options.UseDaririvResults;
  case 27: return options.GrossGeometryDone;
  case 28: return options.NetGeometryDone;
  case 29: return options.NetShearDone;
  case 30: return options.GrossShearDone;
  case 34: return options.HullGirderDone;
  case 35: return options.UltimateStrengthDone;
  default: return false;
  }
}

RunScope::RunScope(State& s) : myState(s)
{
  // Scopes must not nest: a second swap would take the section back from the engine in mid-run.
  std::swap(myState.Section, myState.Engine.Section);
  std::swap(myState.Bsd, myState.Engine.Bsd);
  myState.Engine.DatabasePath = myState.DatabasePath;
  myState.SectionLent = true;
}

RunScope::~RunScope()
{
  // The same swaps again undo the first, bringing back whatever the run wrote into the section.
  std::swap(myState.Section, myState.Engine.Section);
  std::swap(myState.Bsd, myState.Engine.Bsd);
  ++myState.RunsDone;
  myState.SectionLent = false;
}

void resetForTest()
{
  // This also drops the engine's callbacks, so `ConnectEngineHost` must be called again where they
  // are needed.
  mutableState() = State{};
  windows() = Windows{};
  services() = Services{};
  setBusy(false);
}
} // namespace Kespul
