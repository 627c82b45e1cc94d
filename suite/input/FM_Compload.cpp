#include "FM_Compload.h"

FM_Compload::FM_Compload(QWidget* parent) : QWidget(parent)
{
  setObjectName("FM_Compload");
  setProperty("Tag", "0");
}

void FM_Compload::AbleComp() {}

void FM_Compload::DisplayComp(std::int16_t) {}
