#pragma once
// What the whole rules application shares: its identity, the one main
// window, the project's ship, the two labels of the status bar and the
// automatic open that the command line asks for. Plain pointers to objects
// owned elsewhere; the start-up, the main window and the project life cycle
// set them, every window reads them.
//
// User-interface thread only.
#include "ML_Tracklog.h"

#include <cstdint>
#include <string>

class QLabel;
class SM_Tech_Ship;
class WSP_MainWindowBase;

namespace WSP_Program {
// The identity shown in the caption, the About box and the start-up log.
inline constexpr const char* ProductName = "Pelk KVB";
inline constexpr const char* AppName = "KVB-RULES";
inline constexpr const char* Version = "1.8.0";

// A section to open at start-up, read from the command line.
struct AutoOpenRequest
{
  bool flag = false;
  std::string fileName;
  std::uint32_t sectionId = 1;
};

struct State
{
  // Set right after the main window is made, cleared before it is deleted.
  WSP_MainWindowBase* mainWindow = nullptr;
  // The ship of the open project; only the project life cycle writes it.
  SM_Tech_Ship* currentShip = nullptr;
  // The section input file the project was read from; empty for an empty
  // project. The exports write their files beside it.
  std::string projectFile;
  // The labels of the main window's status bar: the URI of the last command,
  // and the sketch's mouse position.
  QLabel* actionStatusLabel = nullptr;
  QLabel* sketchStatusLabel = nullptr;
  AutoOpenRequest autoOpen;
};

State& state();
inline WSP_MainWindowBase* mainWindow()
{
  return state().mainWindow;
}
inline SM_Tech_Ship* currentShip()
{
  return state().currentShip;
}

// Posts a line of information to the message log.
inline void info(const std::string& text)
{
  ML_Tracklog::GetInstance()->AppendInfo(text.c_str(), false);
}
} // namespace WSP_Program
