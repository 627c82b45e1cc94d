#pragma once
// What the procedures of the database module share among their files: the
// catalogue texts they write and compare, and the ways they speak to the user.

#include "ItemLocator.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class TextDbReader;
class TextDbWriter;
struct SectionRecord;
struct DaririvModel;
struct BhaRecord;
struct ItemReadAs;

namespace FIke2::Detail {
// Catalogue text `number`, UTF-8.
std::string text(int number);
// The "Save DB as..." prompt; "" when cancelled.
std::string promptSaveAs(const std::string& proposedPath);

// Catalogue numbers of the marker lines.
enum Marker : int {
  KESPWIN = 3016,
  BSD = 3017,
  SECTION = 3002,
  VERSION = 3003,
  MAIN = 3004,
  PANELS = 3005,
  NODES = 3006,
  STRAKES = 3007,
  STIFF_LOC = 3008,
  STIFF_SCANT = 3009,
  COMPARTMENTS = 3010,
  COMPLINES = 3011,
  TRANS_STIFF = 3012,
  SPECIAL_SPAN = 3013,
  DECK_LOAD = 3014,
  FATIGUE = 3015,
  TRANS_2000 = 3021
};
bool isMarker(const std::string& line, Marker marker);

// VB's Trim: blanks (not tabs) off both ends.
std::string trim(const std::string& text);
// A text of the file (Windows-1252) as UTF-8, trimmed.
std::string fileText(const std::string& line);
// True when the file is read-only: no write permission bit set, or none
// that lets this user write it.
bool isReadOnly(const std::string& path);
// The folder that a save of the database at `path` must write and this user
// may not: the real file's folder (its temporary file), and with `backup`
// the folder of the path given (its backup copy); empty when both may be
// written.
std::string unwritableFolder(const std::string& path, bool backup);
// The refusal of a save into a read-only folder, naming the folder.
std::string folderRefusal(const std::string& folder, const std::string& path);
} // namespace FIke2::Detail

namespace FIke2::Detail {
// A new unique identifier for an item, as the utility library makes it.
std::string newId();
} // namespace FIke2::Detail

namespace FIke2::Detail {
// Width of the name field of a panel or bulkhead line.
constexpr std::size_t NameFieldWidth = 40;

// The item header: the SECTION marker, "*", the number and the kind word.
void itemHeader(TextDbWriter& out, int n, const std::string& kindWord);
// "*" and the block's marker line.
void blockHead(TextDbWriter& out, Marker marker);
// "*" and a catalogue text whose "§" marks are written as tabs.
void commentLine(TextDbWriter& out, const std::string& title);
// The text with its "§" marks made tabs.
std::string tabbed(const std::string& text);
// The values, each followed by a tab.
std::string tabbedEach(const std::vector<std::string>& values);
// The text left-justified in a field of `width` characters.
std::string padded(const std::string& text, std::size_t width);
// An item's index in print form.
std::string str(std::size_t i);

// What the item readers share: the walk over a block of lists, which leaves
// the line that ended it (its marker line, or null at the end of the file) in
// `next`.
class BlockWalker
{
protected:
  explicit BlockWalker(TextDbReader& in) : in(in) {}
  // The next line of a block of lists, or null at its end.
  const std::string* listLine(bool keepBlank = false);
  // Passes over the rest of a block.
  void skipBlock();

  TextDbReader& in;
  const std::string* next = nullptr;
};
} // namespace FIke2::Detail

namespace FIke2::Detail {
// The settings file whose "Print Data" section names the user.
inline const char* SettingsFile = "VandrelHull.ini";
} // namespace FIke2::Detail

namespace FIke2::Detail {
using ItemPlace = DbItemPlace;
// Copies one item found by the item locator, adding offset to its number
// when it is not 0; every other byte of it goes as it stands.
void copyItem(const TextDbReader& source, TextDbWriter& target, const ItemPlace& item, int offset);
// Opens the file and finds the whole item n in it, of the kind word given
// unless it is empty, returning its kind word; the reader is left on the
// first line of its blocks, limited to its span, so that the item's reader
// ends with the item. A file no item of which may be read, and a cut item n,
// are refused with a DatabaseError (the status line cleared first).
bool openAndFindItem(TextDbReader& in, const std::string& path, int n, std::string& kind, ItemPlace* found = nullptr);
// Whether a section of this data version has its ID line in MAIN: sections
// written before IDs existed are known by their name. The section reader and
// the torsion program's section map decide it here alike.
bool sectionHasIdLine(float dataVersion);
// Reads the section item found at `item` of the open file into the record
// (emptied first) with the section reader itself, without the status line or
// the data upgrade, and returns its data version: whoever needs to know what
// a section holds, or whether it was written before IDs, gets the reader's
// own verdict. Throws DatabaseError where the reader refuses the item.
float readSectionItem(TextDbReader& in, const ItemPlace& item, SectionRecord& section);
// Reads the torsion model item numbered n found at `item` of the open file
// into the model with the torsion model's reader, without its list of the
// database's sections; throws DatabaseError where the reader refuses it.
void readDaririvItem(TextDbReader& in, const ItemPlace& item, DaririvModel& model);
// The same for a bulkhead arrangement item.
float readBhaItem(TextDbReader& in, const ItemPlace& item, BhaRecord& bha);
// The kind a kind word asks for; nothing for an empty word (any kind).
std::optional<int> kindAsked(const std::string& kind);

// Copies a file whole, the copy written safely; throws DatabaseError when the
// file cannot be read or the copy written.
void copyFile(const std::string& source, const std::string& target);
} // namespace FIke2::Detail

enum ItemKind : std::int32_t;

namespace FIke2::Detail {
// The rewrite of the database with the item a record was read as (`readAs`,
// looked for first at number n), of the given kind, produced by `writeItem`
// under the number it is given, as every item's save does it: the path
// saved to, "" when nothing was saved. A record never read is a new item,
// appended, unless an item of the file carries the record's own `id`. On
// success `readAs` names the item written (`id` and `name` are the record's
// own fields, as the writer leaves them).
std::string saveItem(const std::string& path, int n, ItemKind kind, bool backup, ItemReadAs& readAs, const std::string& id,
                     const std::string& name, const std::function<void(TextDbWriter&, int number)>& writeItem);
// What a reader of the item at `item` finds it to be: its kind, the ID its
// file holds (empty for an item without one), its name and number. Throws
// DatabaseError where its reader refuses it.
ItemReadAs readAsOf(TextDbReader& in, const ItemPlace& item);
class ItemLocator;
// The item of the file that `readAs` names (its ID, or none and its kind
// and name), looked for at number n first, then where it was read, then
// anywhere; null when the file holds none.
const ItemPlace* findItemReadAs(TextDbReader& in, const ItemLocator& located, int n, const ItemReadAs& readAs);
// The number that item `listed` (the item a list showed as number n) has
// now; n itself when nothing is known of it. Throws DatabaseError, the text
// ending with `nothingDone`, when the file no longer holds it.
int numberNow(TextDbReader& in, const ItemLocator& located, const std::string& path, int n, const ItemReadAs* listed,
              const std::string& nothingDone);

// The lock of a database held by this object's life: taken before the file
// is read for a change, let go after it is replaced, so that two programs
// never build their changes on the same old file. Throws DatabaseError, the
// text ending with `nothingDone`, when another program holds it for longer
// than a save takes.
class DatabaseLock
{
public:
  explicit DatabaseLock(const std::string& path, const std::string& nothingDone = "nothing was saved");
  ~DatabaseLock();
  DatabaseLock(const DatabaseLock&) = delete;
  DatabaseLock& operator=(const DatabaseLock&) = delete;

private:
  struct Held;
  Held* myHeld;
};
} // namespace FIke2::Detail
