// Writes the old fixed-record database of the examples through the
// old-database library: WriteOldExample FILE.kes
#include "OldExampleDatabase.h"

#include <iostream>

int main(int argc, char** argv)
{
  if (argc != 2) {
    std::cerr << "usage: WriteOldExample FILE.kes\n";
    return 2;
  }
  const std::string failure = OldExample::Write(argv[1]);
  if (!failure.empty()) {
    std::cerr << argv[1] << ": " << failure << '\n';
    return 1;
  }
  return 0;
}
