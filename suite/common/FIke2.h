#pragma once
// The text database module of the section suite: the file's head and items,
// the section and bulkhead arrangement items, backup copies, the data upgrade
// and the saving and copying of items.
//
// Every procedure opens its files, finishes them and closes them before it
// returns. No file is edited in place: a change builds the complete new
// database and replaces the old one through a temporary file in the same
// folder, so that a crash or a full disk leaves the previous database whole
// (docs/text-database.md).
//
// Readers meet a file that does not read as a database item (a number that
// is no number, a line missing, an index outside the record's lists) with a
// DatabaseError naming the file and the line; they leave the caller's record
// as it was and nothing is written.

#include <cstdint>
#include <string>
#include <vector>

class TextDbReader;
class TextDbWriter;
struct SectionRecord;
struct BhaRecord;
struct BsdRecord;
struct DaririvModel;
struct TorResults;
struct ItemReadAs;

// The kind of an item, from the word on its fourth line.
enum ItemKind : std::int32_t { ItemSection = 0, ItemBha = 1, ItemDaririv = 2 };

// The shell's list of the items of a database, in file order from 1 (element
// 0 unused): each item's name, kind, own number (0 for a cut item without
// one), whether it is cut, and its position (-1 for torsion models and cut
// items). A damaged header is left out, so a place in the list is not always
// the item's number.
struct DatabaseItemList
{
  std::vector<std::string> Names;
  std::vector<std::int32_t> Kinds;
  std::vector<std::int32_t> Numbers;
  std::vector<std::uint8_t> Cut;
  std::vector<float> Positions;
  // Why no item of the file can be read, naming the file and the line (no
  // database, a damaged item header); empty when they can.
  std::string Refusal;
  // Why the last item is cut (the file ends inside its header or before its
  // MAIN block), naming the file and the line, and the same in a few words
  // for a list's line; empty when it is whole.
  std::string CutReason;
  std::string CutSummary;
};

namespace FIke2 {
// The current data versions of section and bulkhead arrangement items.
constexpr float SectionDataVersion = 2.002f;
constexpr float BhaDataVersion = 0.443f;

// ---- The file and its items ----

// True when the first data line of the file, trimmed and in capitals, is the
// KESPWIN marker (a UTF-8 byte-order mark before it makes no database); false
// on any failure. The item locator decides it for every program.
bool IsDatabaseFile(const std::string& path);
ItemKind GetItemKind(const std::string& kindWord);

// Writes a new database holding only the head, whose BSD block holds the
// basic ship data record (a freeboard depth of 0 becomes the strength deck
// depth in `bsd` too). Shows text 1086 and writes nothing when the file is
// read-only.
void CreateDatabase(const std::string& path, BsdRecord& bsd);
// Number of items: item headers followed by their number and kind, and a cut
// last item (a damaged header is not counted, nor is anything read or saved
// in such a file); 0 when the file cannot be read or is no database.
int CountItems(const std::string& path);
// From the reader's position: true with the reader on the header of item n
// (of the given kind unless the kind is empty) and the kind word returned in
// `kind`; false when there is none. A damaged file (an item header not
// followed by one whole number and a kind word, items not numbered 1, 2, 3
// ... in file order) is refused first with a DatabaseError naming the line of
// the header at fault: every reader and every save finds its item here.
bool FindItem(TextDbReader& source, int n, std::string& kind);
// Number of items; the arrays (from 1) hold their names and kinds, and with
// positions also their positions.
int ListItems(const std::string& path, DatabaseItemList& items);
int ListItemsWithPosition(const std::string& path, DatabaseItemList& items);
// Position of item n; -1 when it does not exist.
float GetItemPosition(const std::string& path, int n);

// Copies every line before the first item header, byte for byte; the reader
// is left on it.
void CopyHeaderLines(TextDbReader& source, TextDbWriter& target);
// Copies items first to last (last -1: to the end) byte for byte, adding
// offset to their numbers when it is not 0 (then only the number lines
// change). A damaged file is refused as FindItem refuses it.
void CopyItems(TextDbReader& source, TextDbWriter& target, int first, int last, int offset);
// Rewrites the database without item n, renumbering the items after it; a
// missing item n leaves the file as it is.
// With `listed`, the item removed is the one a list showed as number n,
// wherever another program has moved it; refused with DatabaseError when
// the file no longer holds it.
void RemoveItem(const std::string& path, int n, bool backup, const ItemReadAs* listed = nullptr);
// Copies the file to the same path with `extension` (".bak") in place of its
// own. Throws DatabaseError when the copy cannot be made.
void BackupFile(const std::string& path, const std::string& extension);

// Appends the version lines, each beginning with the prefix.
void WriteVersionLines(TextDbWriter& target, const std::string& prefix, float dataVersion);
// The user's name and organisation from the settings file, and the login name.
void GetUserInfo(const std::string& settingsFile, std::string& user, std::string& organisation, std::string& login);

// ---- Section items ----

// Reads item n into the section record and returns its data version (0 when
// it has none). Shows text 1083 when the file is not a database, text 1011
// when the item is missing and "Can not read BulkHead Arrangement" for a
// bulkhead arrangement when `refuseBha` is set; in those cases, and for a
// torsion model, the record is left as it was and 0 is returned. `quiet` is
// handed to the data upgrade.
float ReadSection(const std::string& path, int n, SectionRecord& section, bool refuseBha, bool& quiet);
// Writes the whole section item numbered n. Gives the record an ID when it
// has none. Throws DatabaseError, having written nothing, when the file
// format cannot hold the record as it stands (docs/text-database.md).
void WriteSection(TextDbWriter& target, SectionRecord& section, int n);
// Brings a section read with an older data version up to the current one.
void UpgradeSection(SectionRecord& section, float dataVersion, bool& quiet);
// Destination code of an old load type code: 1, 2, 3 stay, 4 and 5 give 4,
// any other 7.
std::int32_t MapOldTypeCode(std::int32_t code);

// ---- Bulkhead arrangement items ----

// Reads item n into the record (which must be empty) and returns its data
// version; -1 when the item is missing, 0 when the file is not a database.
float ReadBha(const std::string& path, int n, BhaRecord& bha);
// Writes the whole bulkhead arrangement item numbered n; gives the record an
// ID when it has none. Throws DatabaseError, having written nothing, when the
// file format cannot hold the record.
void WriteBha(TextDbWriter& target, BhaRecord& bha, int n);

// ---- Torsion model items ----

// The data version of torsion model items.
constexpr float DaririvDataVersion = 0.2f;

// Writes the whole torsion model item numbered n, with the TOR RESULTS block
// when `withResults` is set; gives the model an ID when it has none. Throws
// DatabaseError, having written nothing, when the file format cannot hold the
// model as it stands.
void WriteDaririv(TextDbWriter& target, DaririvModel& model, int n, bool withResults);
// Reads item n into the model (emptied first, its list of the database's
// sections rebuilt) and returns 0; -1 when the item is missing (the model is
// then empty), 0 when the file is not a database (the model untouched). A
// file that does not read as the item throws DatabaseError naming file and
// line and leaves the model as it was.
float ReadDaririv(const std::string& path, int n, DaririvModel& model);
// Reads the lines of a TOR RESULTS block that follow its marker. True with
// the results read whole; false, the record untouched, when the block holds
// other than 8 result kinds and 3 load cases (the caller skips it). A block
// that ends early or a line that does not read throws DatabaseError.
bool ReadTorResults(TextDbReader& source, TorResults& results);
// The TOR RESULTS block of torsion model item `model`, read into `results`
// (emptied first); true when a block was read whole. Shows text 1083 when
// the file is not a database (the record untouched), "Can not find Daririv
// ... in file ..." when the model is missing; a model without a readable
// block gives false without a message: the block is read by ReadTorResults,
// as the torsion program reads it, so a block that program would refuse
// (other counts, a line without a value for each output station, more than
// 50 stations) gives false and leaves the record empty.
bool LoadTorResults(const std::string& path, int model, TorResults& results);
// Whether torsion model `model` has results that LoadTorResults reads; the
// same messages.
bool HasTorResults(const std::string& path, int model);

// ---- Section comparison ----

// Compares a survey section with its as-built reference at the same indices,
// level by level (panels, spans, nodes, longitudinal stiffeners, strakes,
// transverse stiffening, special spans); a level runs only when the ones
// before found no difference. `text` receives the header line and one line
// per element found different, each ended by a carriage return; true when
// none was found.
bool CompareSections(const SectionRecord& section, const SectionRecord& reference, std::string& text);

// ---- Saving and copying ----

// Rewrites the database with item n written anew from the record (appended
// when n is the item count + 1; any other missing n is refused); every byte
// before and after the item is carried across as it stands, and the new
// lines take the file's line end. A read-only database shows text 1086 and
// offers "Save DB as..."; the path saved to is returned ("" when nothing was
// saved). A damaged file, an item n of another kind or any other failure
// leaves the database as it was, writes no backup and throws DatabaseError;
// so does a file that is no whole database (no database header, a damaged
// header, a cut last item), naming the file and the line.
//
// The item replaced is the one the record was read as (its ReadAs: the ID
// the file held, or for an item read without one its kind and name), found
// by that wherever other programs have moved it, n being only where it is
// looked for first. When the file no longer holds it (another program
// removed it meanwhile) nothing is written and DatabaseError says so. A
// record never read is a new item: it is appended as the last item (or
// replaces item n only when that is the record's own ID saved before), and
// never written over another item. On success the record's ReadAs names the
// item written, its number included. The database's lock is held from the
// reading of the file to its replacement: a save that another program's
// save holds up waits, then reads the file anew; one held up too long is
// refused with DatabaseError.
std::string SaveSection(const std::string& path, SectionRecord& section, int n, bool backup);
std::string SaveBha(const std::string& path, BhaRecord& bha, int n, bool backup);
std::string SaveDaririv(const std::string& path, DaririvModel& model, int n, bool backup, bool withResults);
// Appends a copy of item n of the given kind as the last item, under a new
// name and a new ID (a torsion model keeps both). Nothing is copied into a
// file that is no whole database, nor from an item that is missing (text
// 1011) or that its reader refuses (the reader's DatabaseError).
// With `listed` (the item as a list showed it under number n), the item
// copied is that one wherever another program has moved it; the file no
// longer holding it is refused with DatabaseError.
std::string CopyItem(const std::string& path, int n, ItemKind kind, const std::string& newName, bool backup,
                     const ItemReadAs* listed = nullptr);
// What item n of the file is, as a record read from it would know it (its
// kind, the ID the file holds or none, its name and number); not Known when
// there is no such item. Throws DatabaseError where the item's reader
// refuses it.
ItemReadAs ReadItemAs(const std::string& path, int n);
} // namespace FIke2
