// Septin: the bulkhead arrangement input program of the section suite.
//   Septin [/V] [/KVB] [/d] [/mil] [database.ke2 [item]]
// creates and edits the bulkhead arrangements of a database: bulkheads with
// their contour nodes and primary supporting members, drawn, plotted and
// saved as arrangement items.
#include "Outils.h"
#include "TheMain.h"

#include <QApplication>

int main(int argc, char** argv)
{
  QApplication application(argc, argv);
  return TheMain::Run(Outils::CommandLineFromArguments(argc, argv));
}
