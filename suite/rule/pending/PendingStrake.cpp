// Placeholder until the window is written.
#include "FM_Strake.h"

FM_Strake::FM_Strake(QWidget* parent) : QWidget(parent) {}
FM_Strake::~FM_Strake() = default;
void FM_Strake::RefreshStrake() {}
