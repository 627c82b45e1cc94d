#pragma once
// The chapters of the section rule program's result report, each printed
// on a print target (the printer's surface or the preview's page) by the
// print manager in the order of the report's parts, and the panels the
// local chapters print.
//
// Each chapter is the business of its own module; the print manager only
// calls these entries.

#include <cstdint>
#include <vector>

class PrintTarget;
struct BsdRecord;
struct PrintSettings;
struct SectionRecord;
namespace KespRule {
struct RuleRunResults;
}
namespace Ergon2000 {
struct TY_UltResult;
struct TY_UltOptions;
} // namespace Ergon2000

// The panel selection dialog's choice (`PrintPanelSelection`,
// `PrintDetailLevel`): the level 1 summary, 2 normal, 3 detailed; the
// flags of the panels chosen, from index 1 (empty when none was chosen or
// the level is detailed: the local chapters then print every panel).
struct ReportPanelChoice
{
  std::int16_t DetailLevel = 1;
  std::vector<std::int16_t> Selection;
};

namespace PrintGeoResult {
// Geometric properties of the gross section, or of the net one.
void PrintCrossSection(PrintTarget& target, PrintSettings& settings, bool net, const SectionRecord& section, const BsdRecord& bsd,
                       const KespRule::RuleRunResults& results);
} // namespace PrintGeoResult

namespace PrintGloStrengthCrit {
void PrintGlobalStrength(PrintTarget& target, PrintSettings& settings, const SectionRecord& section, const BsdRecord& bsd,
                         const KespRule::RuleRunResults& results);
} // namespace PrintGloStrengthCrit

namespace PrintMotionAccell {
void PrintMotions(PrintTarget& target, PrintSettings& settings, const SectionRecord& section, const BsdRecord& bsd,
                  const KespRule::RuleRunResults& results);
} // namespace PrintMotionAccell

namespace PrintLocalCriteria {
// As-built run: kind 0 strakes, 1 longitudinals; the rule-text ids of the
// part's headings.
void PrintAsBuilt(PrintTarget& target, PrintSettings& settings, const SectionRecord& section, const BsdRecord& bsd,
                  const KespRule::RuleRunResults& results, int kind, const std::vector<int>& ids, const ReportPanelChoice& panels);
// Reassessment of a corroded section.
void PrintStrakesCorroded(PrintTarget& target, PrintSettings& settings, const SectionRecord& section, const BsdRecord& bsd,
                          const KespRule::RuleRunResults& results, const std::vector<int>& ids, const ReportPanelChoice& panels);
void PrintLongitudinalsCorroded(PrintTarget& target, PrintSettings& settings, const SectionRecord& section, const BsdRecord& bsd,
                                const KespRule::RuleRunResults& results, const std::vector<int>& ids, const ReportPanelChoice& panels);
} // namespace PrintLocalCriteria

namespace PrintTransverse {
void PrintAsBuilt(PrintTarget& target, PrintSettings& settings, const SectionRecord& section, const BsdRecord& bsd,
                  const KespRule::RuleRunResults& results);
void PrintCorroded(PrintTarget& target, PrintSettings& settings, const SectionRecord& section, const BsdRecord& bsd,
                   const KespRule::RuleRunResults& results, const std::vector<int>& ids);
} // namespace PrintTransverse

namespace PrintUltimateStrengthCheck {
// The chapter: title, options, check table and the plot.
void PrintChapter(PrintTarget& target, PrintSettings& settings, const BsdRecord& bsd, const KespRule::RuleRunResults& results,
                  const Ergon2000::TY_UltResult& ultimate, const Ergon2000::TY_UltOptions& options);
} // namespace PrintUltimateStrengthCheck

namespace PrintRenewal {
void PrintStrakes(PrintTarget& target, PrintSettings& settings, const SectionRecord& section, const KespRule::RuleRunResults& results,
                  const ReportPanelChoice& panels);
void PrintLongitudinals(PrintTarget& target, PrintSettings& settings, const SectionRecord& section,
                        const KespRule::RuleRunResults& results, const ReportPanelChoice& panels);
void PrintTransverses(PrintTarget& target, PrintSettings& settings, const SectionRecord& section, const KespRule::RuleRunResults& results);
} // namespace PrintRenewal
