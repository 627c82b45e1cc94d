// Placeholder definitions of the global strength window until it is
// written; removed by the change that writes it.
#include "FM_Glo.h"

FM_Glo::FM_Glo(QWidget* parent) : QDialog(parent) {}
FM_Glo::~FM_Glo() = default;
