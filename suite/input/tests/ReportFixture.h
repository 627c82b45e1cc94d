#pragma once
// The input-data report on a recording A4 printer or a PDF file, with the
// page settings of a printed report and the texts of each page.

#include "PainterSurface.h"
#include "MkespinFixture.h"
#include "PrintTarget.h"
#include "PrintUtilities.h"
#include "RecordingSurface.h"
#include "ReportPages.h"
#include "report/MPrintData.h"

#include <QString>
#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

class ReportTest : public KespInCore::KespInTest
{
protected:
  ReportTest()
  {
    PrintUtilities::state() = {};
    mySettings.LeftMargin = 2.2f;
    mySettings.FootMargin = 1.0f;
    mySettings.BottomMargin = 2.0f;
    mySettings.FontSize = 10;
    mySettings.FontName = "Arial";
    mySettings.StartPage = 1;
    mySettings.User = "A. Engineer";
  }

  void choose(std::initializer_list<int> chapters, int last = MPrintData::ChapterStiffBrackets)
  {
    mySettings.PrintItems.assign(static_cast<std::size_t>(last) + 1, 0);
    for (int k : chapters)
      mySettings.PrintItems[static_cast<std::size_t>(k)] = SuiteTrue;
  }

  MPrintData::ReportContext context()
  {
    const Kespin::State& s = Kespin::state();
    return {mySettings, s.Section, s.Bsd, s.KvbMode, s.MilitaryMode};
  }

  // The whole report on the recording printer.
  void printRecorded()
  {
    PrintTarget target(myPrinter, "test");
    MPrintData::ReportContext c = context();
    MPrintData::PrintInputData(target, c);
  }

  // The texts of each recorded page, in the order drawn.
  std::vector<std::vector<std::string>> pages() const { return ReportPages::Recorded(myPrinter); }
  static bool has(const std::vector<std::string>& texts, const std::string& text) { return ReportPages::Has(texts, text); }
  static long count(const std::vector<std::string>& texts, const std::string& text) { return ReportPages::Count(texts, text); }

  // The report as a PDF file, its path.
  std::string printPdf(const std::string& name = "report.pdf")
  {
    const std::string pdf = (scratch / name).string();
    Draw::PdfSurface printer(pdf);
    PrintTarget target(printer, "report");
    MPrintData::ReportContext c = context();
    MPrintData::PrintInputData(target, c);
    return pdf;
  }

  // The text of each page of the PDF file.
  static std::vector<QString> pdfPages(const std::string& pdf) { return ReportPages::Pdf(pdf); }
  static int pdfPageCount(const std::string& pdf)
  {
    for (const QString& line : ReportPages::Run("pdfinfo", {QString::fromStdString(pdf)}).split(u'\n'))
      if (line.startsWith("Pages:"))
        return line.mid(6).trimmed().toInt();
    return -1;
  }

  PrintSettings mySettings;
  Draw::RecordingSurface myPrinter{2100, 2970, 254};
};
