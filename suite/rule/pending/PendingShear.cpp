// Placeholder until the window is written.
#include "FM_Shear.h"

FM_Shear::FM_Shear(QWidget* parent) : QWidget(parent) {}
FM_Shear::~FM_Shear() = default;
void FM_Shear::RefreshControls() {}
