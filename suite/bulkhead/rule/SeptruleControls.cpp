#include "SeptruleControls.h"

#include "BhaEditorForm.h"
#include "BhaProgram.h"
#include "BhaProgramControls.h"
#include "BusyFlagScope.h"
#include "SeptruleHost.h"
#include "SeptruleState.h"
#include "ZqToolbar.h"

#include <QAction>
#include <QPointer>
#include <array>
#include <functional>

namespace Septrule::SeptruleControls {
namespace {
enum ResultWindow { StrakeWindow, SecondWindow, RatioWindow, RenewalWindow, ResultWindows };

// Kept as guarded pointers: the client area that owns the windows may go
// before the program forgets them (a test's clean-up).
std::array<QPointer<BhaEditorForm>, ResultWindows> theWindows;
ResultCommands theCommands;

// The result window, made by its factory on first use; null when the
// program has none of that window.
BhaEditorForm* resultWindow(ResultWindow which)
{
  QPointer<BhaEditorForm>& window = theWindows[static_cast<std::size_t>(which)];
  if (!window) {
    const Forms& f = forms();
    const std::function<BhaEditorForm*(QWidget*)>* factory = nullptr;
    switch (which) {
    case StrakeWindow:
      factory = &f.Strake;
      break;
    case SecondWindow:
      factory = &f.Second;
      break;
    case RatioWindow:
      factory = &f.Ratio;
      break;
    default:
      factory = &f.Renewal;
      break;
    }
    if (*factory)
      window = (*factory)(BhaProgramControls::windows().client);
  }
  return window.data();
}

class ProgramHost : public SeptruleHost
{
public:
  void EnableResults(const BhaRunOptions& run) override { SeptruleControls::EnableResults(run); }
  void RefreshAll() override { BhaProgramControls::RefreshAll(); }
};
ProgramHost theHost;

void enable(int button, QAction* item, bool on)
{
  if (theCommands.objects)
    theCommands.objects->setBtnEnabled(button, on);
  if (item)
    item->setEnabled(on);
}
} // namespace

BhaEditorForm* GetObjectForm(std::int32_t mode, std::int32_t kind)
{
  BhaEditorForm* form = nullptr;
  if (mode == 6 || mode == 4) {
    if (kind == 7)
      form = resultWindow(RenewalWindow);
    else
      form = resultWindow(mode == 6 ? StrakeWindow : SecondWindow);
  } else if (mode == 8 || mode == 9) {
    form = resultWindow(RatioWindow);
  } else if (mode >= 10 && mode <= 12) {
    form = BhaProgramControls::ChecksForm();
  }
  return form ? form : BhaProgramControls::DisplayForm();
}

BhaEditorForm* GetObjectForm()
{
  return GetObjectForm(BhaProgram::currentKind(), BhaProgram::currentDetail());
}

ResultCommands& commands()
{
  return theCommands;
}

void EnableResults(const BhaRunOptions& run)
{
  program().ResultsValid = true;
  enable(0, theCommands.strakes, run.Compute[1]);
  enable(1, theCommands.stiffeners, run.Compute[2]);
  enable(2, theCommands.renewal, run.CalcMode == 1 && run.Compute[3]);
  bool any = false;
  for (int i = 1; i <= 5; ++i)
    any = any || run.Compute[i];
  // A run that computed nothing leaves the ratio command as it was.
  if (any)
    enable(3, theCommands.ratio, true);
  if (!theCommands.objects)
    return;
  // The press raises the toolbar's click, which opens the window.
  if (run.Compute[1])
    theCommands.objects->setBtnValue(0, true);
  else if (run.Compute[2])
    theCommands.objects->setBtnValue(1, true);
}

void DisableResults()
{
  {
    // Released without acting as the user's clicks.
    BusyFlagScope busy;
    if (theCommands.objects)
      for (int i = 0; i < theCommands.objects->Btns(); ++i)
        theCommands.objects->setBtnValue(i, false);
  }
  enable(0, theCommands.strakes, false);
  enable(1, theCommands.stiffeners, false);
  enable(2, theCommands.renewal, false);
  enable(3, theCommands.ratio, false);
  std::int32_t& kind = BhaProgram::currentKind();
  if (kind == 4 || kind == 6 || kind == 8 || kind == 9)
    kind = 0;
}

void Install()
{
  theWindows = {};
  BhaProgramControls::SetFormTable([](std::int32_t kind) { return GetObjectForm(kind, BhaProgram::currentDetail()); });
  SetHost(&theHost);
}

void Uninstall()
{
  SetHost(nullptr);
  BhaProgramControls::SetFormTable(nullptr);
  theWindows = {};
  theCommands = {};
}

} // namespace Septrule::SeptruleControls
