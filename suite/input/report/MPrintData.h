#pragma once
// The printed input data of the section being edited: a front page, then
// chapters of tables and labelled lists (main data, panels, nodes, strakes,
// stiffeners, compartments, risk of resonance, transverse stiffenings,
// special span zones, deck and wheel loads, fatigue) and the section
// drawing, on the printer or the preview, chosen by the chapter flags of the
// print settings.

#include "BsdRecord.h"
#include "PrintTarget.h"
#include "SectionRecord.h"
#include "SettingsRecords.h"

#include <string>

namespace MPrintData {
// The report's chapters, numbered as the chapter flags of the settings.
enum ReportChapter : int {
  ChapterFrontPage = 0,
  ChapterMainData = 1,
  ChapterPanels = 2,
  ChapterNodes = 3,
  ChapterStrakes = 4,
  ChapterStiffLocation = 5,
  ChapterStiffScantling = 6,
  ChapterCompartments = 7,
  ChapterResonance = 8,
  ChapterTransverse = 9,
  ChapterSpecialSpans = 10,
  ChapterDeckLoads = 11,
  ChapterFatigue = 12,
  ChapterSectionDrawing = 13,
  ChapterStiffBrackets = 14,
};

// What every chapter reads: the page settings (header lines, fonts, the
// running page number), the section and the ship's basic data, and the
// program's switches ("/KVB", "/mil").
struct ReportContext
{
  PrintSettings& settings;
  const SectionRecord& section;
  const BsdRecord& bsd;
  bool kvb = false;
  bool military = false;
  // An empty chapter printed its one line: the next chapter goes on on the
  // same sheet rather than beginning a page of its own.
  bool shareSheet = false;
};

// A chapter begins a page of its own (never leaving one empty or holding its
// header alone), unless an empty chapter just before it left room.
void StartChapter(PrintTarget& target, ReportContext& context);
// A chapter with nothing to list: its title and one line ("none: ...") on
// the sheet in hand, which the next chapter shares.
void PrintEmptyChapter(PrintTarget& target, ReportContext& context, const QString& title, const QString& line, double width);

// The whole report on the target: "Nothing to print !" and nothing printed
// when no chapter is chosen.
void PrintInputData(PrintTarget& target, ReportContext& context);
// The title of chapter i; "Cancel" after the last one.
std::string ChapterTitle(int i);
// Chapter i's title printed as a chapter starts, over the table's width.
void PrintChapterTitle(PrintTarget& target, int chapter, double width);

// The chapters. Each prints nothing once the preview has been closed.
void PrintMainData(PrintTarget& target, ReportContext& context);
void PrintPanels(PrintTarget& target, ReportContext& context);
void PrintNodes(PrintTarget& target, ReportContext& context);
void PrintStrakes(PrintTarget& target, ReportContext& context);
void PrintStiffLocation(PrintTarget& target, ReportContext& context);
void PrintStiffScantling(PrintTarget& target, ReportContext& context);
void PrintStiffBrackets(PrintTarget& target, ReportContext& context);
void PrintCompartments(PrintTarget& target, ReportContext& context);
void PrintResonance(PrintTarget& target, ReportContext& context);
void PrintTransStiffenings(PrintTarget& target, ReportContext& context);
void PrintSpecialSpans(PrintTarget& target, ReportContext& context);
void PrintDeckLoads(PrintTarget& target, ReportContext& context);
void PrintFatigue(PrintTarget& target, ReportContext& context);
// The section drawing on a page of its own (printer only).
void PrintSectionDrawing(PrintTarget& target, ReportContext& context);
} // namespace MPrintData
