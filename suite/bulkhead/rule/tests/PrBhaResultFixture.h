#pragma once
// The result report's tests: item 4 read and computed, a recording printer
// of A4 pages that tells which texts each page holds, and the report
// printed on it with chosen chapters.

#include "PrintTarget.h"
#include "PrintUtilities.h"
#include "RecordingSurface.h"
#include "ReportPages.h"
#include "SeptruleFixture.h"
#include "SettingsRecords.h"
#include "report/PrBhaResult.h"

#include <memory>
#include <string>
#include <vector>

class PrBhaResultFixture : public SeptruleFixture
{
protected:
  void SetUp() override
  {
    SeptruleFixture::SetUp();
    PrintUtilities::state() = {};
    readArrangement();
    compute();
    settings.LeftMargin = 2.2f;
    settings.FootMargin = 1.0f;
    settings.BottomMargin = 2.0f;
    settings.FontSize = 10;
    settings.FontName = "Arial";
    settings.StartPage = 1;
    // Every bulkhead chosen, with normal results.
    Septrule::program().PrintDetail = 2;
    Septrule::program().PrintChosen.assign(bha().Bulkheads.size(), true);
    Septrule::program().PrintChosen[0] = false;
  }
  void TearDown() override
  {
    PrintUtilities::state() = {};
    SeptruleFixture::TearDown();
  }

  // The report with the chapters on a fresh printer; the texts of each page.
  std::vector<std::vector<std::string>> print(const std::vector<int>& chapters)
  {
    settings.PrintItems.assign(3, 0);
    for (const int chapter : chapters)
      settings.PrintItems[static_cast<std::size_t>(chapter)] = -1;
    printer = std::make_unique<Draw::RecordingSurface>(2100, 2970, 254);
    PrintTarget target(*printer, "results");
    Septrule::PrintResult::PrintResults(target, settings, BhaProgram::state().Bsd, bha(), results());
    return ReportPages::Recorded(*printer);
  }

  static std::vector<std::string> all(const std::vector<std::vector<std::string>>& pages)
  {
    std::vector<std::string> texts;
    for (const auto& page : pages)
      texts.insert(texts.end(), page.begin(), page.end());
    return texts;
  }

  // The first page (from 0) that holds the text, -1 for none.
  static int pageOf(const std::vector<std::vector<std::string>>& pages, const std::string& text)
  {
    for (std::size_t p = 0; p < pages.size(); ++p)
      if (ReportPages::Has(pages[p], text))
        return static_cast<int>(p);
    return -1;
  }

  std::string title(int b) const { return std::to_string(b) + " - " + BhaProgram::state().Bha.Bulkheads[static_cast<std::size_t>(b)].Name; }

  PrintSettings settings;
  std::unique_ptr<Draw::RecordingSurface> printer;
};
