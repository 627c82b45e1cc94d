// KernelReport <database> <item> [--bsd out.bsd]: runs the rule kernel on a
// section item of a database with the database's basic ship data and prints
// the rule parameters, motions, safety factors, hull girder loads and
// compartment centres. With --bsd, the basic ship data as read are also
// written as a .bsd file. A test driver, not a program of the suite.

#include "FIke2.h"
#include "FiBSD2000.h"
#include "KernelRun.h"
#include "SuiteProgram.h"
#include "WinPrompts.h"

#include <charconv>
#include <exception>
#include <algorithm>
#include <iostream>

namespace {
int usage()
{
  std::cerr << "usage: KernelReport <database> <item> [--bsd out.bsd]\n";
  return 2;
}
} // namespace

int main(int argc, char** argv)
{
  if (argc != 3 && argc != 5)
    return usage();
  const std::string database = argv[1];
  const std::string itemText = argv[2];
  int item = 0;
  const auto [end, failed] = std::from_chars(itemText.data(), itemText.data() + itemText.size(), item);
  if (failed != std::errc() || end != itemText.data() + itemText.size() || item < 1)
    return usage();
  std::string bsdOut;
  if (argc == 5)
  {
    if (std::string(argv[3]) != "--bsd")
      return usage();
    bsdOut = argv[4];
  }

  SuiteProgram::state().Title = "KernelReport";
  // Boxes the kernel or the readers show go to the error stream.
  WinPrompts::ConsolePrompts prompts;
  try
  {
    BsdRecord bsd;
    FiBSD2000::ReadBsdFromDatabase(database, bsd);
    if (!bsdOut.empty())
      FiBSD2000::SaveBsdFile(bsdOut, bsd);
    SectionRecord section;
    bool quiet = true;
    FIke2::ReadSection(database, item, section, true, quiet);
    if (section.Main.Name.empty() && section.NPanels == 0)
    {
      std::cerr << "Item " << item << " of " << database << " is no section.\n";
      return 1;
    }
    const RuleRunResults run = KernelRun::Run(bsd, section, SuiteProgram::ProgramFolder());
    std::cout << "Section " << section.Main.Name << "\n" << KernelRun::Report(bsd, section, run);
  }
  catch (const std::exception& e)
  {
    std::cerr << e.what() << "\n";
    return 1;
  }
  return 0;
}
