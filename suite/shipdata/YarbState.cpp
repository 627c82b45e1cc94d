#include "YarbState.h"

#include <QDialog>

Yarb::State& Yarb::state()
{
  static State s;
  return s;
}

Yarb::Services& Yarb::services()
{
  static Services s;
  return s;
}

void Yarb::showModal(QDialog& dialog)
{
  if (services().ShowModal)
    services().ShowModal(dialog);
  else
    dialog.exec();
}
