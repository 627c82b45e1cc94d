// The report's driver: its chapter list, the page header and the frame
// around the chapters (front page, report title, end of document).
#include "BhaPageHeader.h"
#include "BhaProgram.h"
#include "DLL_GrKesp.h"
#include "FM_About.h"
#include "MPrShare.h"
#include "Outils.h"
#include "PrintUtilities.h"
#include "ReportText.h"
#include "report/PrData.h"

#include <QCoreApplication>
#include <QString>
#include <algorithm>
#include <array>
#include <cctype>

using namespace PrintUtilities;

// The driver's own names, apart from those of the chapters' files (the
// files of a library are compiled together).
namespace PrDataDriver {
// A chapter flag; flags past the end of the array count as not chosen.
bool chapterChosen(const std::vector<std::int16_t>& flags, int chapter)
{
  return chapter >= 0 && chapter < static_cast<int>(flags.size()) && flags[static_cast<std::size_t>(chapter)] != 0;
}

} // namespace PrDataDriver

namespace PrData {
std::string GetChapters(int index)
{
  static const std::array<const char*, 10> titles = {
      "Front page",
      "Main Bulkhead Arrangement Data",
      "Bulkhead Description",
      "Nodes - Geometry",
      "Primary supporting members",
      "Ordinary stiffeners",
      "Strake Bands",
      "Compartment",
      "Risk of resonance",
      "Corrugation",
  };
  if (index < 0 || index >= static_cast<int>(titles.size()))
    return "Cancel";
  return titles[static_cast<std::size_t>(index)];
}

void BuildPageHeaderTexts(ReportContext& context)
{
  BhaPageHeader::Fill(context.settings, context.bsd);
}

void PrintInputData(PrintTarget& target, ReportContext& context)
{
  PrintSettings& settings = context.settings;
  const std::vector<std::int16_t>& flags = settings.PrintItems;
  if (NothingSelected(flags)) {
    DLL_GrKesp::ShowErrorRes(1075);
    return;
  }
  Outils::MouseWait();
  QCoreApplication::processEvents();
  InitPage(target, settings);
  BuildPageHeaderTexts(context);

  bool others = false;
  for (int k = ChapterMainData; k <= ChapterCorrugations; ++k)
    others = others || PrDataDriver::chapterChosen(flags, k);

  if (PrDataDriver::chapterChosen(flags, ChapterFrontPage)) {
    const FM_About about;
    MPrShare::PrintFrontPage(target, context.bsd, about, settings);
    // The front page stands alone on its page, without a footer.
    if (others)
      CheckPageBreak(target, settings, ForcedBreak, true);
  }
  if (others) {
    PrintPageHeader(target, settings);
    if (target.isPrinter()) {
      PrintTitle(target, QStringLiteral("Bulkhead Arrangement Input data"));
      NewLine(target);
    }
  }

  using Chapter = void (*)(PrintTarget&, ReportContext&, StartHeight);
  struct Step
  {
    int flag;
    Chapter print;
  };
  static const Step steps[] = {
      {ChapterMainData, PrintMainData},
      {ChapterBulkheads, PrintBulkheads},
      {ChapterNodes, PrintNodes},
      {ChapterPrimaryMembers, PrintPrimaryMembers},
      {ChapterStiffeners, PrintStiffeners},
      {ChapterStrakeBands, PrintStrakeBands},
      {ChapterCompartments, PrintCompartments},
      {ChapterResonance, PrintResonanceChapter},
      {ChapterCorrugations, PrintCorrugations},
  };
  for (const Step& step : steps)
    if (PrDataDriver::chapterChosen(flags, step.flag))
      step.print(target, context, std::nullopt);

  // The last sheet carries its footer like every other after the front page.
  EndReport(target, settings, others);
}
} // namespace PrData
