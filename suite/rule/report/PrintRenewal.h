#pragma once
// The renewal thickness chapter of the section rule program's result report
// (its entries PrintStrakes, PrintLongitudinals and PrintTransverses are
// declared with the other chapters in ReportChapters.h): after an as-built
// run with the replacement-thickness step, one table per element kind that
// puts, panel by panel, the actual thickness of each plate, web or flange
// beside the thickness at which it must be renewed.
//
// The tables place their cells on character columns of the current font:
// strakes 5, 15, 25, 35, 40; stiffeners 5, 15, 25, 30, 35, 45, 50, 55, 60.
// A table's right edge is the x position of its last column.

#include "ReportChapters.h"

#include <vector>

namespace PrintRenewal {

// The tables' columns, c1 first.
const std::vector<int>& StrakeColumns();
const std::vector<int>& StiffenerColumns();

// A heading block: a rule from x = 0 to the right edge, the heading lines
// as centred cells, each ended, and a second rule.
void PrintStrakeHeadings(PrintTarget& target, const std::vector<int>& columns, double rightEdge);
void PrintStiffenerHeadings(PrintTarget& target, const std::vector<int>& columns, double rightEdge);

// Panel p's title at column 1: its number, " - " and its name, underlined
// twice over its width; the next output starts one and a half lines below
// the title's top, at x = 0.
void PrintPanelTitle(PrintTarget& target, const SectionRecord& section, int p);

} // namespace PrintRenewal
