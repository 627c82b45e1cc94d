// KespIn2000: the section input program of the section suite.
//   KespIn2000 [/V] [/KVB] [/d] [/mil] [database.ke2 [item]]
// edits one section item of a database: its panels, nodes and strakes on
// the section drawing, saved back into the database.
#include "Outils.h"
#include "TheMain.h"

#include <QApplication>

int main(int argc, char** argv)
{
  QApplication application(argc, argv);
  return TheMain::Run(Outils::CommandLineFromArguments(argc, argv));
}
