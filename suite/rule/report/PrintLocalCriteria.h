#pragma once
// The local rule requirements of the strakes and the longitudinals in the
// result report: for every chosen panel its title, then one framed block
// per strake or stiffener under a title and heading block repeated on
// every page. The chapter entries are declared in ReportChapters.h; these
// are the pieces they are built of.

#include "ReportChapters.h"

#include <QString>
#include <array>
#include <cstdint>

class PrintTarget;
struct SectionRecord;
namespace KespRule {
struct StrakeResult;
}

namespace PrintLocalCriteria {
// The four layouts: the as-built one of strakes and of longitudinals, and
// the reassessment ones of a corroded section.
enum class Layout { AsBuiltStrakes, AsBuiltLongitudinals, CorrodedStrakes, CorrodedLongitudinals };

// The fourteen tab columns c1..c14 of a layout (element 0 unused).
using Columns = std::array<int, 15>;
Columns ColumnsOf(Layout layout);
// The column midway between two columns, a half going to the even one.
int Midway(int a, int b);
// A value's ratio marks it when it is above 1; exactly 1 does not.
bool RatioExceeds(float ratio);

// The panel's number, " - " and its trimmed name, underlined twice,
// starting at `column`.
QString PanelTitleText(const SectionRecord& section, int panel);
void PrintPanelTitle(PrintTarget& target, const SectionRecord& section, int panel, int column = 0);
// The minimum flag of the first plate panel whose applied compression
// stress of its governing case kind equals `value`; 0 when none does.
std::int16_t BucklingMinimumFlag(const KespRule::StrakeResult& result, float value);
} // namespace PrintLocalCriteria
