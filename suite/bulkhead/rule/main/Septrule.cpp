// Septrule: the bulkhead calculation program of the section suite.
//   Septrule [/V] [/KVB] [/d] [/mil] ["database.ke2" [item]]
// calculates a bulkhead arrangement of a database against the rules and
// shows its results in windows, on the drawing, in trace files and in a
// printed report. It never writes the database.
#include "Outils.h"
#include "TheMain.h"

#include <QApplication>

int main(int argc, char** argv)
{
  QApplication application(argc, argv);
  return Septrule::TheMain::Run(Outils::CommandLineFromArguments(argc, argv));
}
