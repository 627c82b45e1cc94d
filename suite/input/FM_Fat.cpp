#include "FM_Fat.h"

#include <QListWidget>
#include <QVBoxLayout>

FM_Fat::FM_Fat(QWidget* parent) : QWidget(parent)
{
  setObjectName("FM_Fat");
  setProperty("Tag", "-1");
  auto* layout = new QVBoxLayout(this);
  LI_Stiff = new QListWidget(this);
  LI_Stiff->setSelectionMode(QAbstractItemView::MultiSelection);
  layout->addWidget(LI_Stiff);
}

void FM_Fat::DisplayStiffFat() {}

void FM_Fat::AbleFat(bool) {}
