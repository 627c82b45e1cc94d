// Placeholder definitions of the global strength and ratio windows until
// they are written; removed by the change that writes them.
#include "FM_Glo.h"
#include "FM_Ratio.h"

FM_Glo::FM_Glo(QWidget* parent) : QDialog(parent) {}
FM_Glo::~FM_Glo() = default;
FM_Ratio::FM_Ratio(QWidget* parent) : QWidget(parent) {}
FM_Ratio::~FM_Ratio() = default;
std::string FM_Ratio::EasyRatioString(int, int, bool) { return {}; }
void FM_Ratio::RefreshLBStrake() {}
void FM_Ratio::AffectBools() {}
