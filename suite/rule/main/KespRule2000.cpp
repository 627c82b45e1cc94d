// KespRule2000: the section rule program of the section suite.
//   KespRule2000 [/V] [/d] [/mil] [database.ke2 [item]]
// calculates one section item of a database against the rules and shows
// its results on the section drawing and in the result windows.
#include "Outils.h"
#include "TheMain.h"

#include <QApplication>

int main(int argc, char** argv)
{
  QApplication application(argc, argv);
  return TheMain::Run(Outils::CommandLineFromArguments(argc, argv));
}
