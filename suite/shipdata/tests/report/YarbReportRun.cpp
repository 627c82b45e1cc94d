/*
 * Loads a ship, computes its results and prints two reports, each to a PDF of its own. Both
 * reports go through printPdf, which owns the surface and the target and returns the page count.
 * ComputeAll may change the record, so it has to run before PrintDataPdf if that report is to show
 * the values it stores.
 */
#include "YarbReportRun.h"

#include "CManagerGeneral.h"
#include "FiBSD2000.h"
#include "MPrintData.h"
#include "MPrintResults.h"
#include "PainterSurface.h"
#include "PrintTarget.h"

#include <QColor>
#include <QImage>

#include <cctype>
#include <filesystem>

namespace {
QImage logo()
{
  QImage image(400, 400, QImage::Format_RGB32);
  // A new QImage of a given size holds uninitialised pixels until it is filled.
  image.fill(QColor(20, 40, 110));
  return image;
}

template <class Print> int printPdf(const std::string& pdfPath, const char* name, Print print)
{
  Draw::PdfSurface printer(pdfPath);
  {
    // The inner block ends the target before the pages are counted, while the surface it draws on
    // still exists.
    PrintTarget target(printer, name);
    print(target);
  }
  return printer.pagesStarted();
}
} // namespace

BsdRecord YarbReportRun::LoadShip(const std::string& path)
{
  BsdRecord bsd;
  std::string extension = std::filesystem::path(path).extension().string();
  // Lower case makes ".BSD" count as ".bsd"; any other extension, or none, is read as a database.
  // The cast is needed because tolower is undefined for negative char values.
  for (char& c : extension)
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (extension == ".bsd")
    FiBSD2000::LoadBsdFile(path, bsd);
  else
    FiBSD2000::ReadBsdFromDatabase(path, bsd);
  return bsd;
}

PrintSettings YarbReportRun::AllChapters(int lastChapter)
{
  PrintSettings settings;
  settings.LeftMargin = 2.2f;
  settings.FootMargin = 1.0f;
  settings.BottomMargin = 2.0f;
  settings.FontSize = 10;
  settings.FontName = "Arial";
  settings.SymbolFontName = "Symbol";
  settings.StartPage = 1;
  // Chapters index the list directly, so a last chapter of 7 needs eight entries; entry 0 is set
  // as well.
  settings.PrintItems.assign(static_cast<std::size_t>(lastChapter) + 1, 1);
  return settings;
}

YarbReportRun::Computed YarbReportRun::ComputeAll(BsdRecord& bsd, std::int16_t swbmChoice)
{
  Computed computed;
  // Kept with the results so that PrintResultsPdf prints with the same choice they were computed
  // for.
  computed.swbmChoice = swbmChoice;
  CManagerGeneral::ComputeHullGirder(bsd, computed.results, swbmChoice, {true, true, true, true, true}, computed.curves);
  return computed;
}

int YarbReportRun::PrintDataPdf(const BsdRecord& bsd, const std::string& shipPath, const std::string& pdfPath)
{
  PrintSettings settings = AllChapters(7);
  MPrintData::ReportContext context{settings, shipPath, logo()};
  return printPdf(pdfPath, "Basic ship data", [&](PrintTarget& target) { MPrintData::PrintBasicShipData(target, context, bsd); });
}

int YarbReportRun::PrintResultsPdf(const BsdRecord& bsd, const Computed& computed, const std::string& shipPath, const std::string& pdfPath)
{
  PrintSettings settings = AllChapters(5);
  MPrintData::ReportContext context{settings, shipPath, logo()};
  return printPdf(pdfPath, "Results", [&](PrintTarget& target) {
    MPrintResults::PrintResults(target, context, bsd, computed.swbmChoice, computed.results, computed.curves);
  });
}
