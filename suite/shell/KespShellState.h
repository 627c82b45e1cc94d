#pragma once
// What the shell keeps for its whole run: its settings, the current item,
// the switches it hands to the programs it starts, the basic ship data of
// the current database and the section of the preview. The title, the
// debug and the military switch are the suite's own (SuiteProgram::state()).

#include "BsdRecord.h"
#include "SectionRecord.h"
#include "SettingsRecords.h"
#include "ShellDialogs.h"

#include <cstdint>
#include <functional>
#include <string>

namespace KespShell {
// The title of the shell before a switch is appended to it.
inline const std::string ProgramTitle = "VANDREL HULL";
// The settings file of the suite, a bare name: the settings folder holds it.
inline const std::string SettingsFile = "VandrelHull.ini";

struct State
{
  // Kesp_Path, Work_Path, Kesp_Dos_DB_Path, Current_DB (the database path;
  // empty for none) and BAKFile, read at start and written back at the end.
  ConfigSettings Config;
  // The settings as read at start: at the end only what differs from them
  // is written back, so that a change a started program made to another
  // key survives.
  ConfigSettings ConfigRead;
  // 1..n item n of the database; 0 a new section, -1 a new bulkhead
  // arrangement, -2 a new torsion model.
  std::int16_t CurrentItem = 0;
  // The current item as it was when selected (its kind, ID and name): Copy
  // and Remove act on that item wherever another program has moved it.
  ItemReadAs CurrentItemAs;
  // The user cleared the selection of a list of items: refreshing the
  // window does not make item 1 current again.
  bool SelectionCleared = false;
  bool Kvb = false;      // "/KVB" or the "CSR for BC" rule option
  BsdRecord Bsd;         // basic ship data of the current database
  SectionRecord Preview; // the section the preview shows
  std::string StartupFolder;
  // Set while an item list is being filled: its click does nothing then.
  bool ListRefreshing = false;
  // Brings the main window up to date with this state; set by the window.
  std::function<void()> RefreshMainWindow;
  // The old-database side and the libraries, wired by the start-up.
  ShellDialogs Dialogs;
};

State& state();
} // namespace KespShell
