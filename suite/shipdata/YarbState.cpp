#include "YarbState.h"

#include "OutilsForms.h"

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
  // The window the dialog stood over has the keys again: without a window
  // manager to hand them back its shortcuts would be dead until a click.
  Outils::GiveBackKeys(dialog.parentWidget());
}
