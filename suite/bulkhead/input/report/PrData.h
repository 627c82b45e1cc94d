#pragma once
// The printed input data of the bulkhead arrangement being edited: a front
// page, then up to nine chapters (main data, bulkhead description, nodes,
// primary supporting members, ordinary stiffeners, strake bands,
// compartments, risk of resonance, corrugation), on the printer or the
// preview, chosen by the chapter flags of the print settings.

#include "BhaRecord.h"
#include "BsdRecord.h"
#include "PrintTarget.h"
#include "SettingsRecords.h"

#include <optional>
#include <string>

namespace PrData {
// The report's chapters, numbered as the chapter flags of the settings.
enum ReportChapter : int {
  ChapterFrontPage = 0,
  ChapterMainData = 1,
  ChapterBulkheads = 2,
  ChapterNodes = 3,
  ChapterPrimaryMembers = 4,
  ChapterStiffeners = 5,
  ChapterStrakeBands = 6,
  ChapterCompartments = 7,
  ChapterResonance = 8,
  ChapterCorrugations = 9,
};

// What every chapter reads: the page settings (chapter flags, header
// lines), the arrangement and the ship's basic data.
struct ReportContext
{
  PrintSettings& settings;
  const BhaRecord& bha;
  BsdRecord& bsd;
};

using StartHeight = std::optional<double>; // cm; the print position's when absent

// The title of chapter i; "Cancel" after the last one.
std::string GetChapters(int index);
// The whole report on the target: "Nothing to print !" and nothing printed
// when no chapter is chosen.
void PrintInputData(PrintTarget& target, ReportContext& context);
// The six page-header lines of the settings, from the ship record (whose
// identification texts are trimmed in place).
void BuildPageHeaderTexts(ReportContext& context);

// The chapters. Each prints nothing once the preview has been closed.
void PrintMainData(PrintTarget& target, ReportContext& context, StartHeight start = std::nullopt);
void PrintBulkheads(PrintTarget& target, ReportContext& context, StartHeight start = std::nullopt);
void PrintNodes(PrintTarget& target, ReportContext& context, StartHeight start = std::nullopt);
void PrintPrimaryMembers(PrintTarget& target, ReportContext& context, StartHeight start = std::nullopt);
void PrintStiffeners(PrintTarget& target, ReportContext& context, StartHeight start = std::nullopt);
void PrintStrakeBands(PrintTarget& target, ReportContext& context, StartHeight start = std::nullopt);
void PrintCompartments(PrintTarget& target, ReportContext& context, StartHeight start = std::nullopt);
// The resonance data computed, then printed.
void PrintResonanceChapter(PrintTarget& target, ReportContext& context, StartHeight start = std::nullopt);
void PrintCorrugations(PrintTarget& target, ReportContext& context, StartHeight start = std::nullopt);
} // namespace PrData
