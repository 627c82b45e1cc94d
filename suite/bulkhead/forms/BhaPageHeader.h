#pragma once
// The page header of a bulkhead program's printed reports: the program and
// its version, the ship's description and the database on the left; the
// ship's name, description and section number on the right.

struct BsdRecord;
struct PrintSettings;

namespace BhaPageHeader {
// The six header texts into the print settings; the ship's identification
// texts are trimmed, and kept so in the ship record.
void Fill(PrintSettings& settings, BsdRecord& bsd);
} // namespace BhaPageHeader
