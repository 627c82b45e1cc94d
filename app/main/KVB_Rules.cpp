// KVB-Rules: the bulk-carrier rules application.
//   KVB-Rules /KVB <section input file> <section id>
// opens that section of a text database; without these arguments the
// program starts with an empty project.
#include "WSP_StartUp.h"

int main(int argc, char** argv)
{
  return WSP_StartUp::run(argc, argv);
}
