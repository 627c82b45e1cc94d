#pragma once
// The parts of the fatigue chapter: the relative deflection table and the
// legend of the connection types, and which types each legend row shows.

#include "report/MPrintData.h"

namespace MPrintData {
// The relative deflection ranges of the stiffeners with fatigue data.
void PrintRelativeDeflections(PrintTarget& target, ReportContext& context);
// The connection types with their pictures and stress concentration
// factors: the 13 types, or the 21 types under "/KVB".
void PrintConnectionTypes(PrintTarget& target, ReportContext& context);
// The types legend row 0 to 6 of the 13 types shows: (1, none), (2, 3) …
// (12, 13); `second` is 0 for none.
void ConnectionTypePair(int row, int& first, int& second);
// The same for rows 0 to 13 of the 21 types: (1, none), (2, 3) … (14, 15),
// then 16 to 21 alone.
void ConnectionTypePair21(int row, int& first, int& second);
} // namespace MPrintData
