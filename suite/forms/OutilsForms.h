#pragma once
// The procedures every suite program uses on its lists and forms: finding,
// adding and reading items with their data, selecting all, enabling or
// clearing a form's controls, placing a form on the screen. A list is a list
// box (QListWidget) or a drop-down list (QComboBox), a form any top-level
// widget; an item's data is the whole number the program stores with it.

#include <QColor>
#include <QString>
#include <QVariant>
#include <Qt>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class QComboBox;
class QGridLayout;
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
// A row of an editor's grid: the caption (a label whose buddy is the
// control, so its mnemonic focuses it), the control, and the unit when one
// is given.
void AddGridRow(QGridLayout& grid, int row, const char* caption, QWidget* control, const char* unit = nullptr);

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
// The window `owner` belongs to gets the keys again once a dialog, box or
// splash over it has closed: without a window manager that hands them back
// no window would be active and its shortcuts lost until a click. Done once
// the events of the close have run, and not when another dialog has come
// up meanwhile (which keeps the keys).
void GiveBackKeys(QWidget* owner);
// The icon the desktop shows for the file becomes the picture's image;
// nothing changes when the file does not exist or has no icon.
void DrawFileIcon(QLabel& picture, const QString& path);
// The text of a grid's cell (row and column from 0), or the number 0 when
// the cell holds none.
QVariant GetSpreadText(const QTableWidget& grid, int row, int column);

// --- The controls of the result windows --------------------------------------

// Windows colour values (red in the low byte), and the system colours
// written 0x800000nn.
inline constexpr std::uint32_t PureRed = 255;
inline constexpr std::uint32_t PureBlue = 0xFF0000;
inline constexpr std::uint32_t SystemWindowText = 0x80000008;
inline constexpr std::uint32_t SystemActiveCaption = 0x80000002;
inline constexpr std::uint32_t SystemCaptionText = 0x80000009;
inline constexpr std::uint32_t SystemWindow = 0x80000005;
inline constexpr std::uint32_t SystemInactiveCaptionText = 0x80000013;
// The colour a value stands for, a system colour as the desktop has it.
QColor ColourOfValue(std::uint32_t value);
// The control's text colour (its ForeColor) and background colour
// (BackColor) as colour values.
void SetForeColor(QWidget& control, std::uint32_t value);
void SetBackColor(QWidget& control, std::uint32_t value);
// The control's text in pure red (blue) when the flag is set, else in the
// window-text colour; the empty text comes back, to be joined to what is
// shown.
QString SetRedIf(QWidget& control, bool flag);
QString SetBlueIf(QWidget& control, bool flag);
// The control's text (a label's, an entry's, a button's, a frame's title):
// the value, a number in its general form, when `show`, else empty.
void SetControlText(QWidget& control, const QVariant& value, bool show = true);
// The element `index` of the values through the format when the index lies
// within the array, else the empty text.
void SetControlFromArray(QWidget& control, const std::vector<float>& values, int index, const std::string& format, bool show = true);
// A label shown as the active title bar (flag set) or as plain window text.
void SetLabelHighlight(QLabel& label, bool flag);
} // namespace Outils
