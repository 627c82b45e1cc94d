// Yarb2000: the basic ship data program of the section suite.
//   Yarb2000 [/b] [/KVB] [/d] [/mil] ship.ke2|ship.bsd
// shows, edits, checks, prints and saves the basic ship data of one ship.
#include "Outils.h"
#include "TheMain.h"

#include <QApplication>

int main(int argc, char** argv)
{
  QApplication application(argc, argv);
  return TheMain::Run(Outils::CommandLineFromArguments(argc, argv));
}
