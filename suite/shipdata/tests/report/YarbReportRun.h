#pragma once
// The basic ship data program's two reports printed to PDF files from a
// database or a basic ship data file, as the test driver YarbReport, the
// report tests and the benchmark run them: every chapter, all results
// computed first.

#include "BsdRecord.h"
#include "BsdRuleResults.h"
#include "HullGirderCurves.h"
#include "SettingsRecords.h"

#include <cstdint>
#include <string>

namespace YarbReportRun {

// The basic ship data of a ".bsd" file or of a database's BSD block.
BsdRecord LoadShip(const std::string& path);
// Page settings of an A4 printer: margins, Arial 10, every chapter chosen
// up to `lastChapter`.
PrintSettings AllChapters(int lastChapter);

struct Computed
{
  BsdRuleResults results;
  HullGirderCurves curves;
  std::int16_t swbmChoice = 1;
};
// Every result option, computed on the record (which keeps the ballast
// draught and Young's modulus the rule parameters store).
Computed ComputeAll(BsdRecord& bsd, std::int16_t swbmChoice);

// The reports into PDF files; each answers the number of pages.
int PrintDataPdf(const BsdRecord& bsd, const std::string& shipPath, const std::string& pdfPath);
int PrintResultsPdf(const BsdRecord& bsd, const Computed& computed, const std::string& shipPath, const std::string& pdfPath);

} // namespace YarbReportRun
