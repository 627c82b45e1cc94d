#pragma once
// The procedures of the shared rule-kernel modules that work on lists and
// forms: the list of a database's items, the place of a child window.

#include <QString>

class QComboBox;
class QListWidget;
class QWidget;

namespace MHyperShared {
// The list cleared and filled with the database's items of the kind (every
// kind for -1, bulkhead arrangements then marked " (bulkhead)" and torsion
// models " (torsion)"), in file order, each with its item number as data;
// the status line tells of the reading and is cleared after it.
void FillModelList(QListWidget& list, const std::string& databasePath, int kindFilter);
void FillModelList(QComboBox& list, const std::string& databasePath, int kindFilter);
// A child window just loaded placed against the right edge of its parent's
// client area, under the windows already there.
void PositionForm(QWidget& form);
// A result or option window docked in its parent's client area: against its
// right side when atRight, otherwise at the program's panel chooser; at the
// top when its "Tag" property reads as 0, otherwise under the chooser; down
// to the bottom of the client area.
void PositionForm(QWidget& form, bool atRight);
// A window shown in front of the docked column (the view options): from
// the program's panel chooser to the right side of the client area, under
// the chooser while it is shown, otherwise from the top, down to the
// bottom; raised over the window the column held.
void DockInFront(QWidget& form);
} // namespace MHyperShared
