#pragma once
// The page header of a bulkhead program's printed reports: the program and
// its version, the arrangement and the database on the left; the ship's
// name with its section number, the arrangement's abscissa and the ship's
// description on the right, each labelled.

struct BsdRecord;
struct PrintSettings;

namespace BhaPageHeader {
// The six header texts into the print settings; the ship's identification
// texts are trimmed, and kept so in the ship record.
void Fill(PrintSettings& settings, BsdRecord& bsd);
} // namespace BhaPageHeader
