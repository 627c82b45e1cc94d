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
// Vandrel Hull"; an old database its library cannot read lists a single
// line saying the import from that file failed (the reason as its tip),
// and no box: the conversion refuses it once. The list box is then
// disabled.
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
// chosen there are read whole, then become the items of a new text
// database beside the old file, named after it, which becomes the shell's
// database with the old database's basic ship data. An existing file of
// that name, or a folder that cannot be written, is never written unasked:
// the save prompt asks where, and no answer converts nothing. The database
// is written whole or not at all: when no section can be read, or the file
// cannot be written, no file is left and the shell's database stays. Each
// refusal, the sections left out and what the old records could not carry
// over are said once, in one box naming the file. The main window is
// refreshed unless the dialog was cancelled. True when the new database
// became the shell's.
bool ConvertOldDatabase(const std::string& path = "");
} // namespace MKespShell
