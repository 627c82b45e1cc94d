// The report's driver: its chapter list, the page header and the frame
// around the chapters (front page, report title, end of document).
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

// The identification text trimmed, and kept so in the ship record.
const std::string& trimIdent(BsdRecord& bsd, std::size_t k)
{
  std::string& text = bsd.Ident[k];
  text = Outils::Trim(text);
  return text;
}

// A header line as the header printing reads it: the user's texts (names,
// paths) printed as they are, cut at the closing zero character.
std::string headerLine(const std::string& text)
{
  std::string line = ReportText::Plain(text).toStdString();
  line += '\0';
  return line;
}

std::string lowerCase(std::string text)
{
  return QString::fromStdString(text).toLower().toStdString();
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
  PrintSettings& settings = context.settings;
  BsdRecord& bsd = context.bsd;
  const std::string shipName = PrDataDriver::trimIdent(bsd, 1);
  const std::string description = PrDataDriver::trimIdent(bsd, 4);
  const std::string sectionNumber = PrDataDriver::trimIdent(bsd, 5);
  // The program line is the suite's own text: its markers stay markers.
  settings.HeaderLeft1 = BhaProgram::title() + DLL_GrKesp::GetResString(114) + Outils::FormatVersion() + '\0';
  settings.HeaderLeft2 = PrDataDriver::headerLine(description);
  settings.HeaderLeft3 = PrDataDriver::headerLine("File : " + PrDataDriver::lowerCase(BhaProgram::state().Config.CurrentDb));
  settings.HeaderRight1 = PrDataDriver::headerLine("Ship : " + shipName);
  settings.HeaderRight2 = PrDataDriver::headerLine(description);
  settings.HeaderRight3 = PrDataDriver::headerLine(sectionNumber);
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

  // No footer closes the last page: footers come with the page breaks only.
  EndReport(target, settings, false);
}
} // namespace PrData
