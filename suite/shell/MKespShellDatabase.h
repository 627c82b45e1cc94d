#pragma once
// The item lists of the shell's database dialog, for a text database or an
// old fixed-record database (.kes), and the conversion of an old database
// into a new text database.

#include <string>

class QListWidget;
struct BsdRecord;
struct DatabaseItemList;

namespace MKespShell {
// The names and kind codes of the database's items, indexed from 1. An old
// database (extension "kes") lists its sections, of kind 0; one its library
// cannot read lists none, and `refusal` (when given) receives why
// (KespDos::OldDatabaseRefusal). Any other file is read as a text database.
// Returns the count.
int ListDatabaseItems(const std::string& path, DatabaseItemList& items, std::string* refusal = nullptr);

// The list box emptied and filled with the database's items, each with its
// item number as data, the first selected. A database without items gives
// the single line "No Section neither bulkead", a missing file "No DB
// Vandrel Hull"; an old database its library cannot read is refused in a
// warning naming the file, and its single line says the import failed. The
// list box is then disabled.
void FillItemListBox(const std::string& path, QListWidget& list);

// The database dialog for opening a text database: every item listed,
// caption "Open database", the ".ke2" and ".kew" files of the folder, the
// current database's file (any letter case) chosen, no item needing to be
// chosen. Answers the dialog's tag: "Cancel", or the chosen path.
std::string OpenDatabaseDialog(const std::string& folder, const std::string& currentFile);

// The basic ship data of an old database read into the record, its texts
// made program texts. Answers the library's error word: on a failure the
// record is left as it was, and the caller says so (the library shows no
// box of its own).
std::int16_t ImportOldBsd(const std::string& path, BsdRecord& bsd);

// The database dialog in its conversion mode, on the old database at
// `path` (or, without one, in the folder of old databases); the sections
// chosen there become the items of a new text database in the working
// folder, named after the old file, which becomes the shell's database
// with the old database's basic ship data. An existing file of that name
// is never replaced unasked: another name is asked for, and none converts
// nothing. The main window is refreshed unless the dialog was cancelled.
// True when the new database became the shell's.
bool ConvertOldDatabase(const std::string& path = "");
} // namespace MKespShell
