#pragma once
// The bulb flat tables: one text file per national standard of bulb
// profiles, chosen in the basic ship data, loaded into a table in memory that
// the profile geometry looks bulbs up in.
//
// File format, one line at a time: a line whose first character is "*" is a
// comment; a line holding "Bulb number" (in any case) is a column heading;
// blank lines are passed over; every other line is one row of six numbers
// separated by commas or blanks: the bulb number, then H, T, Area, Value4 and
// Value5. A row that is not six numbers fails the whole file.

#include <cstdint>
#include <string>
#include <vector>

struct BsdRecord;

struct BulbRecord
{
  std::int16_t Number = 0; // bulb number, as written in the file
  float H = 0.0f;          // profile height, mm
  float T = 0.0f;          // web thickness, mm
  float Area = 0.0f;       // cross-section area, cm2
  float Value4 = 0.0f;     // height of the centre of gravity above the heel, cm
  float Value5 = 0.0f;     // moment of inertia about that centre, cm4

  bool operator==(const BulbRecord&) const = default;
};

// Rows 1..n; element 0 exists and is unused. Empty (not dimensioned) when no
// file was read, which means that no bulb standard was chosen.
using BulbTable = std::vector<BulbRecord>;

namespace FIBulbData {
// The file of a bulb standard code (1 DIN, 2 AFNOR, 3 BS, 4 JIS); empty for
// 5 (no table) and any other code.
std::string BulbFileName(int code);

// Appends the rows of the file to the table. A missing file is a warning and
// leaves the table as it was; a malformed one throws a DatabaseError naming
// the file and the line, and leaves the table as it was too.
void ReadBulbFile(const std::string& path, BulbTable& table);

// Fills the table for the standard of the basic ship data (SdN(7)) from the
// folder holding the tables (ending with "/"). Standard 5 leaves the table
// as it was; a code outside 1 to 5 warns and leaves it too.
void LoadBulbData(BulbTable& table, const BsdRecord& bsd, const std::string& folder);
// The same from the data folder beside the running program, where the build
// and the installation put the tables.
void LoadBulbData(BulbTable& table, const BsdRecord& bsd);
} // namespace FIBulbData
