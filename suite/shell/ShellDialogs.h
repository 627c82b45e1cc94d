#pragma once
// What the shell's commands need of the old-database side of the shell (the
// database dialog, the conversion of an old database, the basic ship data
// of an old database) and of its libraries, as functions the start-up
// wires (TheMain::Wire). An empty function is a part that is not there: its
// command shows text 1012 "Not implemented".

#include <cstdint>
#include <functional>
#include <string>

class QDialog;
struct BsdRecord;

namespace KespShell {
struct ShellDialogs
{
  // The database dialog for opening: every item listed, caption "Open
  // database", files "*.ke2;*.kew" of `folder`, `currentFile` (the current
  // database's file name) selected, no section needing to be chosen.
  // While it is being prepared the shell's ListRefreshing is set, and
  // cleared before it is shown. Answers the dialog's tag: "Cancel" or ""
  // for nothing chosen, otherwise the chosen path. The dialog is closed
  // before it returns.
  std::function<std::string(const std::string& folder, const std::string& currentFile)> OpenDatabase;
  // The conversion of an old fixed-record database (".kes") given on the
  // command line into a new text database; it refreshes the main window
  // when it has run. True when the new database became the shell's; false
  // when the conversion was cancelled or refused.
  std::function<bool(const std::string& path)> ConvertOldDatabase;
  // The basic ship data of an old database read into the record, its texts
  // turned from the OEM code page. Answers the library's error word: 0 when
  // read, otherwise the record is left as it was.
  std::function<std::int16_t(const std::string& path, BsdRecord& bsd)> ImportOldBsd;
  // The version of the old-database library; throws when it cannot be
  // reached.
  std::function<float()> ZqKesp32Version;
  // Shows a dialog modally (the about box); a test records it instead.
  // Empty: the dialog's own exec().
  std::function<void(QDialog& dialog)> ShowModal;
};
} // namespace KespShell
