// Daririv: the torsion program of the section suite.
//   Daririv [/V] [/KVB] [/d] [/mil] ["database.ke2" [model]]
// opens a torsion model of a database (or starts a new one), computes the
// sections of its holds, runs the global torsion calculation and saves the
// model with its results.
#include "Outils.h"
#include "TheMain.h"

#include <QApplication>

int main(int argc, char** argv)
{
  QApplication application(argc, argv);
  return Daririv::TheMain::Run(Outils::CommandLineFromArguments(argc, argv));
}
