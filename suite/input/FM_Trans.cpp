#include "FM_Trans.h"

FM_Trans::FM_Trans(QWidget* parent) : QWidget(parent)
{
  setObjectName("FM_Trans");
  setProperty("Tag", "-1");
}

void FM_Trans::AbleTrans() {}

void FM_Trans::DisplayTrans() {}
