// Kesp2000: the shell of the section suite.
//   Kesp2000 [/KVB] [/d] [/mil] [database]
// opens the database (or the one of the settings) and starts the suite
// programs on its items.
#include "Outils.h"
#include "TheMain.h"

#include <QApplication>

int main(int argc, char** argv)
{
  QApplication application(argc, argv);
  return TheMain::Run(Outils::CommandLineFromArguments(argc, argv));
}
