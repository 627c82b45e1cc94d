#pragma once
// The transverse stiffeners chapter of the section rule program's result
// report (its entries PrintAsBuilt and PrintCorroded are declared with the
// other chapters in ReportChapters.h): panel by panel, every transverse
// stiffening with its scantling and, span by span, its moduli, shear areas,
// governing pressures, moment, shear force and load case. The corroded
// variant prints the actual and renewal moduli and the required web and
// flange thicknesses instead.
//
// The steps below print at the target's print position on the tab columns
// of their variant (`tabs`, T1 first); they are the chapter's own, declared
// here so that its tests can print one step on a page of their own.

#include "Occur.h"
#include "ReportChapters.h"

#include <QString>
#include <cstdint>
#include <vector>

struct PanelRecord;
struct TransStiffRecord;
namespace KespRule {
struct TransResult;
struct TransSpanResult;
} // namespace KespRule

namespace PrintTransverse {

// The tab columns of the as-built chapter (sixteen) and of the corroded one
// (fourteen).
const std::vector<int>& AsBuiltColumns();
const std::vector<int>& CorrodedColumns();

// The line under the headings of a section without transverse stiffeners.
inline constexpr const char* NoTransverseText = "The section has no transverse stiffener.";

// "Nd 12", "Stiff 3", "NdCor 2"; any other kind of occurrence gives its
// number after a blank.
QString OccurrenceLabel(const OccurrenceRecord& occurrence);

void PrintHeading(PrintTarget& target, const std::vector<int>& tabs, double tableWidth);
// No title for a run kind other than 2 or 3; the kind 3 title names the
// part by the first id of `ids`.
void PrintHeadingCorroded(PrintTarget& target, const std::vector<int>& tabs, double tableWidth, std::int32_t runKind,
                          const std::vector<int>& ids);
void PrintPanelLine(PrintTarget& target, int panel, const PanelRecord& record);
void PrintStiffenerLine(PrintTarget& target, const std::vector<int>& tabs, int stiffening, const TransStiffRecord& record,
                        const BsdRecord& bsd);
void PrintStiffenerLineCorroded(PrintTarget& target, const std::vector<int>& tabs, int stiffening, const TransStiffRecord& record,
                                const BsdRecord& bsd);
// `occurrences` is the panel's occurrence list, which the span's ends index.
void PrintSpanLines(PrintTarget& target, const std::vector<int>& tabs, int span, const KespRule::TransResult& result,
                    const KespRule::TransSpanResult& spanResult, const OccurrenceList& occurrences);
void PrintSpanLinesCorroded(PrintTarget& target, const std::vector<int>& tabs, int span, const KespRule::TransResult& result,
                            const KespRule::TransSpanResult& spanResult);

// The rules and column marks around a stiffener's row (the print position
// is left on that row) and around a span's rows (left on their first row,
// or below the frame with `leaveBelow`).
void DrawStiffenerFrame(PrintTarget& target, const std::vector<int>& tabs);
void DrawSpanFrame(PrintTarget& target, const std::vector<int>& tabs, bool leaveBelow = false);
void DrawStiffenerFrameCorroded(PrintTarget& target, const std::vector<int>& tabs);
void DrawSpanFrameCorroded(PrintTarget& target, const std::vector<int>& tabs, bool leaveBelow = false);

} // namespace PrintTransverse
