// Placeholder until the window is written.
#include "FM_Renewal.h"

FM_Renewal::FM_Renewal(QWidget* parent) : QWidget(parent) {}
FM_Renewal::~FM_Renewal() = default;
void FM_Renewal::RefreshForm(std::int32_t&) {}
void FM_Renewal::RefreshControls() {}
