// Placeholder definitions of the main window and start-up until they are
// written; removed by the change that writes them.
#include "FM_Main.h"
#include "TheMain.h"

FM_Main::FM_Main(QWidget* parent) : QMainWindow(parent) {}
FM_Main::~FM_Main() = default;
void FM_Main::EnableResultMenus(const KespRule::ResultMenuStates&) {}

bool TheMain::Main(const std::string&) { return false; }
void TheMain::EndProgram() {}
FM_Main* TheMain::mainWindow() { return nullptr; }
void TheMain::CloseWindows() {}
