// Test driver: prints the basic ship data report and the results report of
// a database or basic ship data file to PDF files, every chapter, so that
// they can be looked at.
//
//   YarbReport <database.ke2|file.bsd> [--pdf data.pdf] [--results results.pdf] [--swbm 1|2|3]

#include "OffscreenApplication.h"
#include "SuiteProgram.h"
#include "TextException.h"
#include "YarbReportRun.h"

#include <cstring>
#include <iostream>
#include <string>

int main(int argc, char** argv)
{
  if (argc < 2) {
    std::cerr << "usage: YarbReport <database.ke2|file.bsd> [--pdf data.pdf] [--results results.pdf] [--swbm 1|2|3]\n";
    return 2;
  }
  ensureOffscreenApplication<QApplication>("YarbReport");
  SuiteProgram::state().Title = "Yarb2000";
  const std::string ship = argv[1];
  std::string dataPdf = "yarb-data.pdf", resultsPdf = "yarb-results.pdf";
  std::int16_t swbm = 1;
  for (int k = 2; k + 1 < argc; k += 2) {
    if (std::strcmp(argv[k], "--pdf") == 0)
      dataPdf = argv[k + 1];
    else if (std::strcmp(argv[k], "--results") == 0)
      resultsPdf = argv[k + 1];
    else if (std::strcmp(argv[k], "--swbm") == 0)
      swbm = static_cast<std::int16_t>(std::atoi(argv[k + 1]));
  }
  try {
    BsdRecord bsd = YarbReportRun::LoadShip(ship);
    const YarbReportRun::Computed computed = YarbReportRun::ComputeAll(bsd, swbm);
    const int dataPages = YarbReportRun::PrintDataPdf(bsd, ship, dataPdf);
    const int resultPages = YarbReportRun::PrintResultsPdf(bsd, computed, ship, resultsPdf);
    std::cout << dataPdf << ": " << dataPages << " pages\n" << resultsPdf << ": " << resultPages << " pages\n";
  } catch (const TextException& failure) {
    std::cerr << failure.what() << "\n";
    return 1;
  }
  return 0;
}
