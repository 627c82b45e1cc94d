// Scaffolding until the main window lands.
#include "FM_Main.h"

FM_Main::FM_Main(QWidget* parent) : QMainWindow(parent) {}
