// The list, entry and focus tools of the suite's forms: selection by index
// or item data, enabling or clearing an entry, the focus order.
#include "OutilsForms.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPalette>
#include <QTableWidget>
#include <type_traits>

namespace {
template <class List> int findItemData(const List& list, int value, int count)
{
  for (int i = 0; i < count; ++i) {
    // An item without data converts to 0 with ok false, so a search for 0 does not stop at it.
    bool ok = false;
    const int data = [&] {
      // The two list classes read item data differently, and only the matching branch is compiled.
      if constexpr (std::is_same_v<List, QComboBox>)
        return list.itemData(i).toInt(&ok);
      else
        return list.item(i)->data(Qt::UserRole).toInt(&ok);
    }();
    if (ok && data == value)
      return i;
  }
  return -1;
}
} // namespace

void Outils::SetListIndex(QComboBox& list, int n)
{
  list.setCurrentIndex(n >= -1 && n < list.count() ? n : -1);
}

void Outils::SetListIndex(QListWidget& list, int n)
{
  if (n >= 0 && n < list.count()) {
    list.setCurrentRow(n);
  } else {
    // The current row and the selection are separate in a list widget, so both are cleared.
    list.setCurrentRow(-1);
    list.clearSelection();
  }
}

int Outils::FindItemData(const QComboBox& list, int value)
{
  return findItemData(list, value, list.count());
}

int Outils::FindItemData(const QListWidget& list, int value)
{
  return findItemData(list, value, list.count());
}

void Outils::SelectItemData(QComboBox& list, int value)
{
  // A value not found gives -1, which clears the selection.
  SetListIndex(list, FindItemData(list, value));
}

void Outils::SelectItemData(QListWidget& list, int value)
{
  SetListIndex(list, FindItemData(list, value));
}

void Outils::EnableCombo(QWidget& control, bool enable)
{
  QPalette palette = control.palette();
  if (enable) {
    control.setEnabled(true);
    // The colour comes from the application's palette because the control's own may still hold the
    // disabled colour.
    palette.setColor(QPalette::Base, QApplication::palette().color(QPalette::Base));
  } else {
    if (auto* combo = qobject_cast<QComboBox*>(&control)) {
      if (combo->isEditable())
        combo->clearEditText();
      // Clearing the edit text alone would leave an entry current.
      combo->setCurrentIndex(-1);
    } else if (auto* edit = qobject_cast<QLineEdit*>(&control)) {
      edit->clear();
    } else if (auto* edit = control.findChild<QLineEdit*>()) {
      // A numeric entry box holds its text in an inner line edit.
      edit->clear();
    }
    control.setEnabled(false);
    palette.setColor(QPalette::Base, QApplication::palette().color(QPalette::Button));
  }
  control.setPalette(palette);
}

bool Outils::CanTakeFocus(const QWidget& control)
{
  // The & binds tighter than &&, so the last term tests the Tab bit of the policy: StrongFocus
  // passes, ClickFocus does not.
  return control.isEnabled() && control.isVisible() && control.x() >= 0 && control.focusPolicy() & Qt::TabFocus;
}

void Outils::FocusNextControl(QWidget& form)
{
  QWidget* start = form.focusWidget();
  if (!start)
    return;
  // Qt's focus chain is a ring through the whole window, so widgets outside the form are passed
  // over. Back at the start the loop ends and the focus stays where it was.
  for (QWidget* next = start->nextInFocusChain(); next && next != start; next = next->nextInFocusChain()) {
    if (form.isAncestorOf(next) && CanTakeFocus(*next)) {
      next->setFocus(Qt::TabFocusReason);
      return;
    }
  }
}

QVariant Outils::GetSpreadText(const QTableWidget& grid, int row, int column)
{
  // A cell that was never given an item returns null here.
  const QTableWidgetItem* item = grid.item(row, column);
  if (item == nullptr || item->text().isEmpty())
    return QVariant(0);
  return QVariant(item->text());
}

void Outils::AddGridRow(QGridLayout& grid, int row, const char* caption, QWidget* control, const char* unit)
{
  // The labels share the control's parent, so the control must not be null.
  QWidget* parent = control->parentWidget();
  auto* label = new QLabel(QString::fromLatin1(caption), parent);
  label->setBuddy(control);
  grid.addWidget(label, row, 0);
  grid.addWidget(control, row, 1);
  // Without a unit, column 2 of the row stays empty.
  if (unit)
    grid.addWidget(new QLabel(QString::fromLatin1(unit), parent), row, 2);
}
