#pragma once
// The arrangement's input data report on a recording A4 printer, a PDF file
// or a preview window: the example's arrangement (item 4) read into the
// program, the page settings of a printed report and the texts of each page.

#include "BhaMethod.h"
#include "FIke2.h"
#include "FM_PrintScreen.h"
#include "PainterSurface.h"
#include "PrDataTestSupport.h"
#include "PrintTarget.h"
#include "PrintUtilities.h"
#include "RecordingSurface.h"
#include "ReportPages.h"
#include "SeptinFixture.h"
#include "report/PrData.h"

#include <QString>
#include <initializer_list>
#include <string>
#include <vector>

class PrDataFixture : public SeptinFixture
{
protected:
  void SetUp() override
  {
    SeptinFixture::SetUp();
    PrintUtilities::state() = {};
    settings = PrDataTest::PageSettings();
    settings.User = "A. Engineer";
  }
  void TearDown() override
  {
    PrintUtilities::state() = {};
    SeptinFixture::TearDown();
  }

  // The example's arrangement, computed as the program holds it.
  void readExample()
  {
    BhaProgram::State& state = BhaProgram::state();
    ASSERT_GT(FIke2::ReadBha(database, 4, state.Bha), 0.0f);
    state.GeometryValid = false;
    BhaMethod::ComputeGeometry(state.Bha, state.GeometryValid, state.Bsd.MatIndexes[1]);
  }

  void choose(std::initializer_list<int> chapters)
  {
    settings.PrintItems.assign(PrData::ChapterCorrugations + 1, 0);
    for (int k : chapters)
      settings.PrintItems[static_cast<std::size_t>(k)] = SuiteTrue;
  }

  PrData::ReportContext context()
  {
    BhaProgram::State& state = BhaProgram::state();
    return {settings, state.Bha, state.Bsd};
  }

  // The whole report on the recording printer; the texts drawn, in order.
  std::vector<std::string> printRecorded()
  {
    PrintTarget target(printer, "test");
    PrData::ReportContext c = context();
    PrData::PrintInputData(target, c);
    return printer.texts();
  }

  // One chapter (or any part of the report) on the recording printer, on a
  // page set up as the report sets it up.
  template <class Print> std::vector<std::string> recordChapter(Print print)
  {
    PrintTarget target(printer, "test");
    PrintUtilities::InitPage(target, settings);
    PrData::ReportContext c = context();
    print(target, c);
    target.EndDoc();
    return printer.texts();
  }

  // The report as a PDF file; the text of each of its pages.
  std::vector<QString> printPdf(const std::string& name = "report.pdf")
  {
    const std::string pdf = (scratch / name).string();
    {
      Draw::PdfSurface surface(pdf);
      PrintTarget target(surface, "report");
      PrData::ReportContext c = context();
      PrData::PrintInputData(target, c);
    }
    return ReportPages::Pdf(pdf);
  }

  static bool has(const std::vector<std::string>& texts, const std::string& text) { return ReportPages::Has(texts, text); }
  static long count(const std::vector<std::string>& texts, const std::string& text) { return ReportPages::Count(texts, text); }
  // Where the text is first drawn in the list, -1 when never.
  static long indexOf(const std::vector<std::string>& texts, const std::string& text)
  {
    const auto at = std::find(texts.begin(), texts.end(), text);
    return at == texts.end() ? -1 : static_cast<long>(at - texts.begin());
  }

  PrintSettings settings;
  Draw::RecordingSurface printer{2100, 2970, 254};
};
