#include "DaririvProgram.h"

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
}

void resetProgramForTest()
{
  program() = {};
  config() = {};
  services() = {};
}

} // namespace Daririv
