#pragma once
// The printed results of a bulkhead calculation, "Bulkhead Arrangement
// Result data": a front page, the local rule requirements of the strakes and
// those of the ordinary stiffeners with their spans, on the printer or the
// preview, for the chapters the print settings choose and the bulkheads the
// selection dialog chose (the program's PrintChosen; every bulkhead for
// detailed results).

#include "BhaRecord.h"
#include "BhaResultRecord.h"
#include "BsdRecord.h"
#include "PrintTarget.h"
#include "SettingsRecords.h"

#include <string>
#include <vector>

class QWidget;

namespace Septrule {
namespace PrintResult {

// The report's chapters, numbered as the chapter flags of the settings.
enum ReportChapter : int { ChapterFrontPage = 0, ChapterStrakes = 1, ChapterStiffeners = 2 };

// The tab columns of the two result tables (T1 first).
inline const std::vector<int> StrakeTabs = {5, 17, 23, 25, 31, 41, 50, 57, 64, 71, 78, 84, 94, 100};
inline const std::vector<int> StiffenerTabs = {2, 5, 13, 21, 23, 31, 39, 47, 55, 63, 71, 79, 90, 99, 106, 108};

// The title of chapter i; "Cancel" after the last one.
std::string GetChapters(int chapter);

// The six page-header lines of the settings from the ship record: the
// program and its version, the ship's description, the database, the ship's
// name, the description again and the section number.
void FillPageHeader(PrintSettings& settings, const BsdRecord& bsd);

// Whether bulkhead b is printed: every one for detailed results, else those
// PrintChosen marks (none beyond its end).
bool BulkheadChosen(int bulkhead);

// The whole report on the target: "Nothing to print !" and nothing printed
// when no chapter is chosen. The preview is closed at its end.
void PrintResults(PrintTarget& target, PrintSettings& settings, const BsdRecord& bsd, const BhaRecord& bha, const BhaResults& results);

// The chapters, each from the print position; each stops once the preview
// has been closed.
void PrintStrakes(PrintTarget& target, PrintSettings& settings, const BhaRecord& bha, const BhaResults& results);
void PrintStiffeners(PrintTarget& target, PrintSettings& settings, const BsdRecord& bsd, const BhaRecord& bha, const BhaResults& results);

// The text of load i of a bulkhead: its origin without trailing blanks, a
// blank and the load case's name; empty for a load the list does not hold.
std::string CaseText(const BhaBulkheadResult& bulkhead, int load);

} // namespace PrintResult

// The print command of the results: the print dialog with the report's
// chapters, the bulkheads and kind of results when a result chapter is
// chosen, then the report on the printer (or PDF file) or in the preview.
// The print settings go back to the settings file whatever the answers.
void PrintResults(QWidget* parent);

} // namespace Septrule
