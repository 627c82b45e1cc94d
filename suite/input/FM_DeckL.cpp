#include "FM_DeckL.h"

FM_DeckL::FM_DeckL(QWidget* parent) : QWidget(parent)
{
  setObjectName("FM_DeckL");
  setProperty("Tag", "-1");
}

void FM_DeckL::AbleDeckL() {}

void FM_DeckL::DisplayDeckL() {}
