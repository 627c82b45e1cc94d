// Placeholder until the window is written.
#include "FM_Stiff.h"

FM_Stiff::FM_Stiff(QWidget* parent) : QWidget(parent) {}
FM_Stiff::~FM_Stiff() = default;
void FM_Stiff::RefreshStiff() {}
