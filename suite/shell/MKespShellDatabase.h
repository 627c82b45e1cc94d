#pragma once
// The item lists of the shell's database dialog, for a text database or an
// old fixed-record database (.kes), and the conversion of an old database
// into a new text database.

#include <string>

class QListWidget;
struct DatabaseItemList;

namespace MKespShell {
// The names and kind codes of the database's items, indexed from 1. An old
// database (extension "kes") lists its sections, of kind 0, whatever its
// library answers besides; any other file is read as a text database.
// Returns the count.
int ListDatabaseItems(const std::string& path, DatabaseItemList& items);

// The list box emptied and filled with the database's items, each with its
// item number as data, the first selected. A database without items gives
// the single line "No Section neither bulkead", a missing file "No DB
// Vandrel Hull"; the list box is then disabled.
void FillItemListBox(const std::string& path, QListWidget& list);

// The database dialog in its conversion mode, on the old database at
// `path` (or, without one, in the folder of old databases); the sections
// chosen there become the items of a new text database in the working
// folder, named after the old file, which becomes the shell's database
// with the old database's basic ship data. An existing file of that name
// is never replaced unasked: another name is asked for, and none converts
// nothing. The main window is refreshed unless the dialog was cancelled.
void ConvertOldDatabase(const std::string& path = "");
} // namespace MKespShell
