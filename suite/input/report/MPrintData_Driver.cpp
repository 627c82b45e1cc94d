// The report's driver: which chapters print, in which order, and the frame
// around them (front page, header, report title, footer, end of document).
#include "report/MPrintData.h"

#include "DLL_GrKesp.h"
#include "FM_About.h"
#include "FM_PrintScreen.h"
#include "MPrShare.h"
#include "Minul.h"
#include "Outils.h"
#include "PrintUtilities.h"
#include "ReportText.h"
#include "report/ReportCells.h"

#include <QCoreApplication>

using namespace PrintUtilities;

namespace {
// A chapter flag; flags past the end of the array (the view-data command
// fills 0 to 12 only) count as not chosen.
bool chosen(const std::vector<std::int16_t>& flags, int chapter)
{
  return chapter >= 0 && chapter < static_cast<int>(flags.size()) && flags[static_cast<std::size_t>(chapter)] != 0;
}

void setHeaderLines(PrintSettings& settings, const SectionRecord& section, const BsdRecord& bsd)
{
  Minul::BuildReportTitles(section, bsd);
  const Minul::ReportTitles& titles = Minul::reportTitles();
  const auto plain = [](const std::string& text) { return ReportText::Plain(text).toStdString(); };
  settings.HeaderLeft1 = plain(titles[0]);
  settings.HeaderLeft2 = plain(titles[1]);
  settings.HeaderLeft3 = plain(titles[2]);
  settings.HeaderRight1 = plain(titles[3]);
  settings.HeaderRight2 = plain(titles[4]);
  settings.HeaderRight3 = plain(titles[5]);
}
} // namespace

namespace MPrintData {
std::string ChapterTitle(int i)
{
  if (i >= ChapterFrontPage && i <= ChapterCompartments)
    return DLL_GrKesp::GetResString(3500 + i);
  if (i == ChapterResonance)
    return "Risk of resonance";
  // The titles after the risk of resonance follow on from 3508: the
  // catalogue has no number for that chapter.
  if (i >= ChapterTransverse && i <= ChapterStiffBrackets)
    return DLL_GrKesp::GetResString(3508 + i - ChapterTransverse);
  return "Cancel";
}

void StartChapter(PrintTarget& target, ReportContext& context)
{
  if (context.shareSheet) {
    context.shareSheet = false;
    ReportCells::EndLine(target);
    return;
  }
  ReportCells::StartChapterPage(target, context.settings);
}

void PrintEmptyChapter(PrintTarget& target, ReportContext& context, const QString& title, const QString& line, double width)
{
  // The title never stands alone at the foot of a sheet.
  if (context.shareSheet)
    ReportCells::EndLine(target);
  context.shareSheet = false;
  CheckPageBreak(target, context.settings, 4);
  PrintTitle(target, title, width);
  PrintCellLeft(target, 1, line);
  ReportCells::EndLine(target);
  context.shareSheet = true;
}

void PrintChapterTitle(PrintTarget& target, int chapter, double width)
{
  PrintTitle(target, QString::fromStdString(ChapterTitle(chapter)), width);
}

void PrintInputData(PrintTarget& target, ReportContext& context)
{
  PrintSettings& settings = context.settings;
  const std::vector<std::int16_t>& flags = settings.PrintItems;
  if (NothingSelected(flags, 0)) {
    DLL_GrKesp::ShowErrorRes(1075);
    return;
  }
  Outils::MouseWait();
  QCoreApplication::processEvents();

  InitPage(target, settings);
  setHeaderLines(settings, context.section, context.bsd);

  bool further = false;
  for (int k = ChapterMainData; k <= ChapterStiffBrackets; ++k)
    further = further || chosen(flags, k);

  if (chosen(flags, ChapterFrontPage)) {
    const FM_About about;
    MPrShare::PrintFrontPage(target, context.bsd, about, settings);
    if (further)
      CheckPageBreak(target, settings, ForcedBreak, true);
  }
  if (further) {
    PrintPageHeader(target, settings);
    if (target.isPrinter()) {
      PrintTitle(target, QString::fromStdString(DLL_GrKesp::GetResString(3603)));
      target.Print(QString(), true);
    }
  }

  using Chapter = void (*)(PrintTarget&, ReportContext&);
  struct Step
  {
    int flag;
    Chapter print;
  };
  static const Step steps[] = {
      {ChapterMainData, PrintMainData},          {ChapterPanels, PrintPanels},
      {ChapterNodes, PrintNodes},                {ChapterStrakes, PrintStrakes},
      {ChapterStiffLocation, PrintStiffLocation}, {ChapterStiffScantling, PrintStiffScantling},
      {ChapterCompartments, PrintCompartments},  {ChapterResonance, PrintResonance},
      {ChapterTransverse, PrintTransStiffenings}, {ChapterSpecialSpans, PrintSpecialSpans},
      {ChapterDeckLoads, PrintDeckLoads},        {ChapterFatigue, PrintFatigue},
  };
  for (const Step& step : steps) {
    if (chosen(flags, step.flag))
      step.print(target, context);
    // The bracket table follows the scantling table, or stands alone when
    // only "Stiffener Brackets" is ticked; either way it prints once.
    if (step.flag == ChapterStiffScantling && (chosen(flags, ChapterStiffScantling) || chosen(flags, ChapterStiffBrackets)))
      PrintStiffBrackets(target, context);
  }
  // One drawing page, whether "Fatigue" or "Section Drawing" asked for it.
  if (target.isPrinter() && (chosen(flags, ChapterFatigue) || chosen(flags, ChapterSectionDrawing)))
    PrintSectionDrawing(target, context);

  EndReport(target, settings, further);
}
} // namespace MPrintData
