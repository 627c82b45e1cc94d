#pragma once
// The torsion program's one state (the model, the ship, what is computed and
// saved), its settings, and what its windows ask of the program: the modal
// dialogs, which tests answer.

#include "DaririvState.h"
#include "SettingsRecords.h"

#include <functional>

class QDialog;

namespace Daririv {

ProgramState& program();
// The settings of the [Config] section as read at start ("BAKFile", the work
// folder); the database path and item number are the state's.
ConfigSettings& config();

struct Services
{
  // Shows a dialog modally; the default runs its own event loop.
  std::function<void(QDialog&)> ShowModal;
};
Services& services();

// The dialog shown modally through the services, or by its own loop.
void showModal(QDialog& dialog);

// A fresh state, settings and services (a test's start).
void resetProgramForTest();

} // namespace Daririv
