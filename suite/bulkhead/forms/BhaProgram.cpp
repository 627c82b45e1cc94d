#include "BhaProgram.h"

#include "BhaProgramControls.h"
#include "SuiteProgram.h"

#include <QDialog>

namespace BhaProgram {
namespace {
State theState;
Window theWindow;
Services theServices;
BhaHost theHost;

void wireHost()
{
  theHost.state.bha = &theState.Bha;
  theHost.state.view = &theState.View;
  theHost.state.printView = &theState.PrintView;
  theHost.state.bsd = &theState.Bsd;
  theHost.state.config = &theState.Config;
  theHost.state.settingsFile = SettingsFile;
}
} // namespace

State& state()
{
  return theState;
}

Window& window()
{
  return theWindow;
}

Services& services()
{
  return theServices;
}

BhaHost& host()
{
  if (!theHost.state.bha)
    wireHost();
  return theHost;
}

std::int32_t& currentKind()
{
  return host().state.ObjectKind;
}

std::int32_t& currentDetail()
{
  return host().state.CurrentCheck;
}

std::int32_t& mouseMode()
{
  return host().state.CurrentTool;
}

BulkheadRecord* currentBulkhead()
{
  return CurrentBulkhead(theState.Bha);
}

bool busy()
{
  return SuiteProgram::state().Busy != 0;
}

void setBusy(bool on)
{
  SuiteProgram::state().Busy = on ? -1 : 0;
}

void showModal(QDialog& dialog)
{
  if (theServices.ShowModal)
    theServices.ShowModal(dialog);
  else
    dialog.exec();
}

std::string title()
{
  return SuiteProgram::state().Title;
}

void resetForTest()
{
  theState = State{};
  theWindow = Window{};
  theHost = BhaHost{};
  wireHost();
  theHost.state.CurrentTool = MouseSelect;
  BhaProgramControls::ForgetForms();
  BhaProgramControls::windows() = {};
  BhaProgramControls::Wire();
}
} // namespace BhaProgram
