#pragma once
// FiBSD2000, the basic ship data module: the record's text form in the BSD
// block of a text database and in a standalone .bsd file, the reading
// conventions of the text database, and the words of the record's codes.
//
// The record text is read line by line, each line holding its fixed set of
// values. A text that does not read as basic ship data (a line short of
// values, a word that is no number, a count larger than its list, a line
// missing) fails with one DatabaseError naming the file and the line; the
// caller's record is then left as it was. Writers build the whole new file
// in memory and put it in place through a temporary file, so that a failed
// save leaves the previous file whole.

#include <string>

struct BsdRecord;
class TextDbReader;
class TextDbWriter;

namespace FiBSD2000 {
// The header line of the BSD block, matched exactly.
extern const char* const BsdBlockHeader;

// ---- Reading conventions of the text database ----

// The line's first six characters are "------" (a marker line).
bool IsBlockEnd(const std::string& line);
// The line's first character is "*".
bool IsCommentLine(const std::string& line);
// The next line that is not a comment; fails at the end of the file.
const std::string& ReadDataLine(TextDbReader& in);

// ---- The record text ----

// Appends the 71 lines of the record text (always format 5). A freeboard
// depth Sd(4) of zero becomes the strength deck depth Sd(3), in the caller's
// record too. Fails with a DatabaseError, before anything is appended, on a
// text that cannot be written or a number that is not finite.
void WriteBsdRecord(TextDbWriter& out, BsdRecord& bsd);
// Reads the record text from the reader's position; older formats (1 to 3)
// are converted. On failure the record is left as it was.
void ReadBsdRecord(TextDbReader& in, BsdRecord& bsd);

// Reads the BSD block of a database. Nothing is done when the file does not
// exist; a file without the block shows a warning and leaves the record. A
// blank ship name becomes text 101.
void ReadBsdFromDatabase(const std::string& path, BsdRecord& bsd);
// The same for a program that goes on without ship data when they do not
// read: the reader's error (file and line) and `withoutShipData`, what the
// program does without them, are shown in one message, and the record is
// left as it was. False then.
bool ReadBsdOrGoOnWithout(const std::string& path, BsdRecord& bsd, const std::string& withoutShipData);
// Rewrites the BSD block of a database, every other line kept; true when it
// was written. Nothing is done for an empty path; a read-only file is
// refused with a warning (false); a database that no longer exists (moved
// or deleted since it was opened), or one without the block, fails with
// DatabaseError, left as it was.
bool WriteBsdToDatabase(const std::string& path, BsdRecord& bsd);
// The standalone file: the record text and nothing else. Loading a missing
// file does nothing; saving a read-only file is refused with a warning
// (false). Failures begin with text 1001 (loading) or 1000 (saving).
void LoadBsdFile(const std::string& path, BsdRecord& bsd);
bool SaveBsdFile(const std::string& path, BsdRecord& bsd);

// The basic ship data of a new database: every number 0 and every text
// blank but the section-number text (the first 8 characters of `name`), the
// ship name (text 102 of the library) and the notation codes a new ship
// starts with. The same name always gives the same record; it is not
// complete (IsBsdComplete) until the user has entered the main data.
BsdRecord NewBsdRecord(const std::string& name);

// ---- The record's state ----

// Values 1, 2, 3 and 9 of the main data are all greater than 0.
bool IsBsdComplete(const BsdRecord& bsd);
// The ship type code (SdN(1)) is one of the hold ship types 1, 7, 20, 21.
bool IsHoldShipType(const BsdRecord& bsd);
// Scantling length below 65 m.
bool IsShortShip(const BsdRecord& bsd);
// Service 12 or 13; service 13 is the split hopper dredger.
bool IsDredger(const BsdRecord& bsd);
bool IsSplitHopperDredger(const BsdRecord& bsd);

// ---- Words of the codes ----

// Text n of the basic ship data text library; "Bsd #" and the number when it
// has none.
std::string GetBsdText(int n);
std::string GetRuleEditionText();
// In military mode only services 5 and 19 have a name; others are empty.
std::string GetServiceText(int code);
std::string GetNavigationText(int code);
std::string GetOperatingAreaText(int code);
std::string GetBulbStandardText(int code);
std::string GetHullMaterialText(int code);
std::string GetMaterialTypeText(int code);
std::string GetBehaviourCodeText(int code);
// The behaviour of condition 1 (navigation) or 2 (dredging).
std::string GetBehaviourText(int condition, const BsdRecord& bsd);
// Text 650 + zone for zones 1 to 3, text 650 otherwise.
std::string GetMaterialZoneText(int zone);
std::string GetBulkNotationText(int code);
std::string GetWellTypeText(int code);
std::string GetWellRowText(int row);
// The name of material n: its kind and its yield stress ("Steel 235").
std::string GetMaterialName(int n, const BsdRecord& bsd);
} // namespace FiBSD2000
