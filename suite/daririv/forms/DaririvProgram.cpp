#include "DaririvProgram.h"

#include "OutilsForms.h"

#include <QDialog>

namespace Daririv {

ProgramState& program()
{
  static ProgramState state;
  return state;
}

ConfigSettings& config()
{
  static ConfigSettings settings;
  return settings;
}

bool& updating()
{
  static bool flag = false;
  return flag;
}

PrintSettings& printSettings()
{
  static PrintSettings settings;
  return settings;
}

ViewOptions& screenView()
{
  static ViewOptions view;
  return view;
}

std::int32_t& displayBits()
{
  static std::int32_t bits = 0;
  return bits;
}

Services& services()
{
  static Services s;
  return s;
}

void showModal(QDialog& dialog)
{
  if (services().ShowModal)
    services().ShowModal(dialog);
  else
    dialog.exec();
  // Without a window manager to hand them back, a closed dialog (the run's
  // among them) would leave no window active and the main window's
  // shortcuts dead until a click.
  Outils::GiveBackKeys(dialog.parentWidget());
}

void resetProgramForTest()
{
  program() = {};
  config() = {};
  services() = {};
  updating() = false;
  screenView() = {};
  printSettings() = {};
  displayBits() = 0;
}

} // namespace Daririv
