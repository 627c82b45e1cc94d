/*
 * Builds a dialog's Ok and Cancel pair and settles, by the Enter choice, whether Ok answers that
 * key.
 */
#include "DialogButtons.h"

#include "ZqInput.h"

#include <QHBoxLayout>
#include <QPushButton>

QHBoxLayout* DialogButtons::OkCancelRow(QWidget& dialog, QPushButton*& ok, QPushButton*& cancel, Enter enter, const char* cancelName)
{
  ok = new QPushButton("&Ok", &dialog);
  ok->setObjectName("BT_Ok");
  cancel = new QPushButton("&Cancel", &dialog);
  cancel->setObjectName(cancelName);
  if (enter == Enter::Ok) {
    // Enter in a box, once its number is taken, presses Ok.
    ok->setDefault(true);
    ZqInput::setEnterPressesDefault(dialog);
  } else {
    // Qt makes push buttons in a QDialog auto-default, so without this Enter could still press
    // one.
    ok->setAutoDefault(false);
    cancel->setAutoDefault(false);
  }
  auto* row = new QHBoxLayout;
  row->addStretch();
  row->addWidget(ok);
  row->addWidget(cancel);
  return row;
}
