#pragma once
// The torsion program's one state (the model, the ship, what is computed and
// saved), its settings, and what its windows ask of the program: the modal
// dialogs, which tests answer.

#include "DaririvState.h"
#include "DrawingRecords.h"
#include "SettingsRecords.h"

#include <cstdint>
#include <functional>

class QDialog;

namespace Daririv {

ProgramState& program();
// The settings of the [Config] section as read at start ("BAKFile", the work
// folder); the database path and item number are the state's.
ConfigSettings& config();

// Set while the program fills its windows from the model: the handlers of
// the toolbars, lists and boxes then change nothing.
bool& updating();

// The print settings of the report, read from the settings file before the
// print dialog and written back after it.
PrintSettings& printSettings();

// The screen's drawing sizes (the preferences' "Screen Sizes").
ViewOptions& screenView();

// The display options of the ship drawing that the model's window ticks.
std::int32_t& displayBits();

struct Services
{
  // Shows a dialog modally; the default runs its own event loop.
  std::function<void(QDialog&)> ShowModal;
};
Services& services();

// The dialog shown modally through the services, or by its own loop; the
// window it stands over has the keys again afterwards.
void showModal(QDialog& dialog);

// A fresh state, settings and services (a test's start).
void resetProgramForTest();

} // namespace Daririv
