// SuiteSampler <database.ke2> <item> [--pdf out.pdf]: prints a sample report
// of several pages (a front page from the database's basic ship data, then
// chapters made with the print primitives) into the page preview, or into
// the PDF file with --pdf. SuiteSampler <option> ...: one of the steps of
// the table below. A test driver, not a program of the suite.

#include "FIke2.h"
#include "FM_About.h"
#include "FM_PrintScreen.h"
#include "FiBSD2000.h"
#include "IniCommon.h"
#include "MPrShare.h"
#include "PainterSurface.h"
#include "PrintUtilities.h"
#include "SampleReport.h"
#include "SampleSteps.h"
#include "SuiteProgram.h"

#include <QApplication>
#include <charconv>
#include <iostream>

namespace {
const SampleStep SampleStepTable[] = {
  {"--dialogs", "[dialog] [--grab file.png]", RunDialogSteps},
  {"--kernel", "<database.ke2> <item> <view mode> <folder> [--grab mono|colour file.png]", RunKernelDrawing},
};

int usage()
{
  std::cerr << "usage: SuiteSampler <database.ke2> <item> [--pdf out.pdf]\n";
  for (const SampleStep& step : SampleStepTable)
    std::cerr << "       SuiteSampler " << step.option << " " << step.usage << "\n";
  return 2;
}
} // namespace

int main(int argc, char** argv)
{
  QApplication application(argc, argv);
  if (argc >= 2)
    for (const SampleStep& step : SampleStepTable)
      if (std::string(argv[1]) == step.option)
        return step.run(std::vector<std::string>(argv + 2, argv + argc));
  if (argc != 3 && argc != 5)
    return usage();
  const std::string database = argv[1];
  const std::string itemText = argv[2];
  int item = 0;
  const auto [end, failed] = std::from_chars(itemText.data(), itemText.data() + itemText.size(), item);
  if (failed != std::errc() || end != itemText.data() + itemText.size() || item < 1)
    return usage();
  std::string pdf;
  if (argc == 5) {
    if (std::string(argv[3]) != "--pdf")
      return usage();
    pdf = argv[4];
  }
  SuiteProgram::state().Title = "SuiteSampler";

  try {
    PrintSamples::SampleData data;
    FiBSD2000::ReadBsdFromDatabase(database, data.bsd);
    DatabaseItemList items;
    const int count = FIke2::ListItems(database, items);
    if (item > count) {
      std::cerr << database << " has no item " << item << "\n";
      return 1;
    }
    data.itemName = items.Names[static_cast<std::size_t>(item)];
    FM_About about;
    data.logo = MPrShare::AboutLogo(about);
    PrintSettings settings;
    IniCommon::ReadPrintData("VandrelHull.ini", settings);

    if (!pdf.empty()) {
      Draw::PdfSurface printer(pdf);
      PrintTarget target(printer, "Sample report");
      if (!target.documentStarted()) {
        std::cerr << "cannot write " << pdf << "\n";
        return 1;
      }
      PrintSamples::PrintSampleReport(target, settings, data);
      return 0;
    }
    const auto window = PrintUtilities::MakePreviewWindow("Sample report");
    PrintTarget target(*window);
    window->show();
    PrintSamples::PrintSampleReport(target, settings, data);
  } catch (const std::exception& error) {
    std::cerr << error.what() << "\n";
    return 1;
  }
  return 0;
}
