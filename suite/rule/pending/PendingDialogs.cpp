// Placeholder definition of the run dialog until it is written; removed by
// the change that writes it.
#include "FM_Prerun.h"

FM_Prerun::FM_Prerun(QWidget* parent) : QDialog(parent) {}
FM_Prerun::~FM_Prerun() = default;
