// KvbRulesRun DB ITEM [--ultimate] [--only STEP,...] [--off STEP,...]: KVB-Rules'
// calculation on a section item of a database, its figures printed. A test
// driver, not a program: the engineer runs the rules from KVB-Rules' windows.

#include "KvbRulesRunner.h"

#include <clocale>
#include <iostream>

int main(int argc, char** argv)
{
  // The locale of the environment, as the program takes it: the figures
  // printed do not depend on it.
  std::setlocale(LC_ALL, "");
  const std::vector<std::string> args(argv + 1, argv + argc);
  KvbRulesRunner::Arguments arguments;
  std::string error;
  if (!KvbRulesRunner::Parse(args, arguments, error)) {
    std::cerr << error << "\n" << KvbRulesRunner::Usage;
    return 1;
  }
  const int status = KvbRulesRunner::Run(arguments, std::cout, error);
  if (status == 1)
    std::cerr << error << "\n";
  return status;
}
