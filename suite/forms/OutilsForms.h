#pragma once
// The procedures every suite program uses on its lists and forms: finding,
// adding and reading items with their data, selecting all, enabling or
// clearing a form's controls, placing a form on the screen. A list is a list
// box (QListWidget) or a drop-down list (QComboBox), a form any top-level
// widget; an item's data is the whole number the program stores with it.

#include <QString>
#include <QVariant>
#include <Qt>
#include <optional>

class QComboBox;
class QLabel;
class QListWidget;
class QTableWidget;
class QWidget;

namespace Outils {
// The first item (from 0) whose text equals `text`, -1 when none.
int FindListItem(const QListWidget& list, const QString& text, Qt::CaseSensitivity compare = Qt::CaseSensitive);
int FindListItem(const QComboBox& list, const QString& text, Qt::CaseSensitivity compare = Qt::CaseSensitive);
void AddListItem(QListWidget& list, const QString& text, long value);
void AddListItem(QComboBox& list, const QString& text, long value);
// The data of the selected item (the current one of a drop-down list);
// nothing when no item is selected.
std::optional<long> GetSelectedItemData(const QListWidget& list);
std::optional<long> GetSelectedItemData(const QComboBox& list);
// On an enabled list: every item selected (or unselected), no current item,
// then the pending events run.
void SelectAllItems(QListWidget& list, bool selected = true);

// Every control of the form that is not a menu enabled or disabled; with
// `clear`, the text of every text control and the picture of every picture
// emptied as well.
void EnableControls(QWidget& form, bool enabled = true, bool clear = false);
// Every entry of the form's menus, at every level, enabled or disabled.
void EnableMenus(QWidget& form, bool enabled = true);
// The form centred on its screen; a splash form centred across and within
// the upper three quarters of it.
void CenterForm(QWidget& form);
void CenterSplash(QWidget& form);
// Selects item n when -1 <= n < count, otherwise clears the selection.
void SetListIndex(QComboBox& list, int n);
void SetListIndex(QListWidget& list, int n);
// The first item (from 0) whose item data equals the value; -1 when none
// does.
int FindItemData(const QComboBox& list, int value);
int FindItemData(const QListWidget& list, int value);
void SelectItemData(QComboBox& list, int value);
void SelectItemData(QListWidget& list, int value);
// Enabled with the window colour, or disabled with its text and selection
// cleared and the button-face colour; any kind of control.
void EnableCombo(QWidget& control, bool enable = true);
// Enabled, visible, not placed left of the form and a tab stop.
bool CanTakeFocus(const QWidget& control);
// From the form's focused control to the next one in tab order that can
// take the focus, wrapping around; nothing when none can.
void FocusNextControl(QWidget& form);
// The form kept above every other window, where and as large as it is.
void SetTopMost(QWidget& form);
// The icon the desktop shows for the file becomes the picture's image;
// nothing changes when the file does not exist or has no icon.
void DrawFileIcon(QLabel& picture, const QString& path);
// The text of a grid's cell (row and column from 0), or the number 0 when
// the cell holds none.
QVariant GetSpreadText(const QTableWidget& grid, int row, int column);
} // namespace Outils
