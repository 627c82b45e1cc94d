// The program's result windows and dialogs, each made in its own module,
// handed to the main window through forms().
#include "SeptruleControls.h"
#include "SeptruleState.h"

void Septrule::WireForms() {}
