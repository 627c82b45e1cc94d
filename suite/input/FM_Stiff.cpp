#include "FM_Stiff.h"

#include <QComboBox>
#include <QListWidget>
#include <QVBoxLayout>

FM_Stiff::FM_Stiff(QWidget* parent) : QWidget(parent)
{
  setObjectName("FM_Stiff");
  setProperty("Tag", "-1");
  auto* layout = new QVBoxLayout(this);
  CB_Tab = new QComboBox(this);
  CB_Tab->addItems({"Scantling", "Special", "Brackets"});
  layout->addWidget(CB_Tab);
  LI_Stiff = new QListWidget(this);
  LI_Stiff->setSelectionMode(QAbstractItemView::MultiSelection);
  layout->addWidget(LI_Stiff);
}

void FM_Stiff::DisplayStiffGroup() {}

void FM_Stiff::DisplayStiffScant() {}

void FM_Stiff::FillCB_typeConn() {}
