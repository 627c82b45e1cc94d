#pragma once
// The frame of the section rule program's result report: which parts the
// print dialog offers after a run, which of them were really computed, the
// panel choice that keeps or drops the local parts, the page header, and
// the report itself: the chosen parts in their fixed order with the page
// breaks between them, on the printer or on the preview's page.

#include "ReportChapters.h"

#include <QImage>
#include <cstdint>
#include <string>
#include <vector>

class PrintTarget;
struct BsdRecord;
struct PrintSettings;
struct SectionRecord;
namespace KespRule {
struct RunOptions;
struct RuleRunResults;
} // namespace KespRule

namespace PrintManagerResult {
// The report parts (`ReportPart`), in printing order; the index of a part's
// flag in the print settings' chapter flags.
enum ReportPart : std::int16_t {
  PartFrontPage = 0,
  PartGeoGross = 1,
  PartGeoNet = 2,
  PartGlobalStrength = 3,
  PartStrakes = 4,
  PartLongitudinals = 5,
  PartTransverse = 6,
  PartBuckling = 7,
  PartFatigue = 8,
  PartMotions = 9,
  PartUltimate = 10,
  PartRenewalStrakes = 11,
  PartRenewalLongitudinals = 12,
  PartRenewalTransverse = 13,
  PartCount = 14,
};

// One entry of the print dialog's list: its text and its part.
struct OfferedPart
{
  std::int16_t Part = 0;
  std::string Text;

  bool operator==(const OfferedPart&) const = default;
};

// The parts the print dialog lists after a run of the kind (1 as built, 2
// and 3 reassessments of a corroded section), in part order.
std::vector<OfferedPart> OfferedParts(std::int32_t runKind);
// The name of a part in its "not computed" message.
std::string PartName(std::int16_t part);

// Whether the results the part prints exist. The geometric, global strength
// and ultimate strength parts look at what the run really finished, not at
// what was chosen: a step that failed leaves its marker clear.
bool IsPartComputed(std::int16_t part, const KespRule::RunOptions& options);
// The parts' names and that they were not computed and are left out ("A,
// B not computed: left out of the report"); empty for no part.
std::string PartsNotComputedText(const std::vector<std::int16_t>& parts);

// The ticked parts from part 1 on that were not computed dropped, and told
// once: one line in the message list and one box naming them all.
void DropPartsNotComputed(std::vector<std::int16_t>& chapters, const KespRule::RunOptions& options);
// Whether the panel selection dialog must be asked: a local part (strakes,
// longitudinals, and after an as-built run the renewal of strakes or of
// longitudinals) is ticked.
bool NeedsPanelChoice(const std::vector<std::int16_t>& chapters, std::int32_t runKind);
// The panel selection dialog's answer (panels numbered from 1, detail 0
// summary, 1 normal, 2 detailed) as the report reads it.
ReportPanelChoice PanelChoiceOf(const std::vector<int>& panels, int detail, int panelCount);
// The local parts kept only when panels were chosen or the level is
// detailed (then every panel prints).
void ApplyPanelChoice(std::vector<std::int16_t>& chapters, const ReportPanelChoice& choice, std::int32_t runKind);

// What ends the page of a finished part when a later part follows.
enum class PartBreak { None, NewPage, NewPageNoFooter };
PartBreak BreakAfter(std::int16_t part);

// The parts the report prints after a run of the kind: the ticked ones,
// less the renewal parts after a reassessment.
std::vector<std::int16_t> PartsToPrint(const std::vector<std::int16_t>& chapters, std::int32_t runKind);
// Whether nothing is left to print; then "Nothing to print !" is reported
// as an error (message list and box). Checked before a printer document is
// started, so that no empty document is made.
bool NothingToPrint(const std::vector<std::int16_t>& chapters, std::int32_t runKind);

// The six header lines of every page after the front page, each ended by
// a NUL character.
void SetPageHeader(PrintSettings& settings, const SectionRecord& section, const BsdRecord& bsd, const std::string& databasePath);

// What the report needs beside the run's records.
struct ReportInputs
{
  const Ergon2000::TY_UltOptions& UltOptions;
  ReportPanelChoice Panels; // the panels of the local parts
  QImage Logo;              // the front page's logo (the about form's)
  std::string DatabasePath; // the page header's file line
};

// Prints the parts flagged in the settings' chapter flags on the target.
// On the preview it returns once the user has left the last page (or closed
// the preview); on the printer once the document is ended.
void PrintReport(PrintTarget& target, PrintSettings& settings, const SectionRecord& section, const BsdRecord& bsd,
                 const KespRule::RuleRunResults& results, const Ergon2000::TY_UltResult& ultimate, const ReportInputs& inputs);
} // namespace PrintManagerResult
