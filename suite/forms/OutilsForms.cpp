#include "OutilsForms.h"

#include "QtPrompts.h"
#include "Outils.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QGuiApplication>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTextEdit>
#include <QTimer>
#include <algorithm>

namespace {
// The item data the suite stores is a whole number; anything else (an item
// added without data) reads as no data.
std::optional<long> itemData(const QVariant& data)
{
  bool ok = false;
  const long value = data.toLongLong(&ok);
  if (!data.isValid() || !ok)
    return std::nullopt;
  return value;
}

bool isMenu(const QWidget& widget)
{
  return qobject_cast<const QMenu*>(&widget) != nullptr || qobject_cast<const QMenuBar*>(&widget) != nullptr;
}

void clearContent(QWidget& control)
{
  if (auto* edit = qobject_cast<QLineEdit*>(&control))
    edit->clear();
  else if (auto* text = qobject_cast<QTextEdit*>(&control))
    text->clear();
  else if (auto* plain = qobject_cast<QPlainTextEdit*>(&control))
    plain->clear();
  else if (auto* combo = qobject_cast<QComboBox*>(&control); combo && combo->isEditable())
    combo->clearEditText();
  else if (auto* label = qobject_cast<QLabel*>(&control); label && !label->pixmap(Qt::ReturnByValue).isNull())
    label->setPixmap(QPixmap());
}

void enableMenuActions(QMenu& menu, bool enabled)
{
  for (QAction* action : menu.actions())
  {
    action->setEnabled(enabled);
    if (QMenu* sub = action->menu())
      enableMenuActions(*sub, enabled);
  }
}

// The part of the form's screen a window may take (without the panels of
// the desktop).
QRect screenOf(const QWidget& form)
{
  const QScreen* screen = form.screen() ? form.screen() : QGuiApplication::primaryScreen();
  return screen ? screen->availableGeometry() : QRect();
}
} // namespace

int Outils::FindListItem(const QListWidget& list, const QString& text, Qt::CaseSensitivity compare)
{
  for (int i = 0; i < list.count(); ++i)
    if (QString::compare(list.item(i)->text(), text, compare) == 0)
      return i;
  return -1;
}

int Outils::FindListItem(const QComboBox& list, const QString& text, Qt::CaseSensitivity compare)
{
  for (int i = 0; i < list.count(); ++i)
    if (QString::compare(list.itemText(i), text, compare) == 0)
      return i;
  return -1;
}

void Outils::AddListItem(QListWidget& list, const QString& text, long value)
{
  auto* item = new QListWidgetItem(text, &list);
  item->setData(Qt::UserRole, static_cast<qlonglong>(value));
}

void Outils::AddListItem(QComboBox& list, const QString& text, long value)
{
  list.addItem(text, static_cast<qlonglong>(value));
}

std::optional<long> Outils::GetSelectedItemData(const QListWidget& list)
{
  // A multi-selection list answers for its current item when that one is
  // selected, else for the first selected one.
  const QListWidgetItem* current = list.currentItem();
  if (current && current->isSelected())
    return itemData(current->data(Qt::UserRole));
  const QList<QListWidgetItem*> selected = list.selectedItems();
  if (selected.isEmpty())
    return std::nullopt;
  return itemData(selected.front()->data(Qt::UserRole));
}

std::optional<long> Outils::GetSelectedItemData(const QComboBox& list)
{
  if (list.currentIndex() < 0)
    return std::nullopt;
  return itemData(list.currentData());
}

void Outils::SelectAllItems(QListWidget& list, bool selected)
{
  if (!list.isEnabled())
    return;
  for (int i = 0; i < list.count(); ++i)
    list.item(i)->setSelected(selected);
  // Clearing the current index must not touch the selection just made.
  list.selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
  QCoreApplication::processEvents();
}

void Outils::EnableControls(QWidget& form, bool enabled, bool clear)
{
  for (QWidget* control : form.findChildren<QWidget*>())
  {
    if (isMenu(*control) || control->isWindow())
      continue;
    // A menu's own widgets (a tear-off, the bar's corner) belong to the menus.
    if (control->parentWidget() && isMenu(*control->parentWidget()))
      continue;
    control->setEnabled(enabled);
    if (clear)
      clearContent(*control);
  }
}

void Outils::EnableMenus(QWidget& form, bool enabled)
{
  for (QMenuBar* bar : form.findChildren<QMenuBar*>())
    for (QAction* action : bar->actions())
    {
      action->setEnabled(enabled);
      if (QMenu* menu = action->menu())
        enableMenuActions(*menu, enabled);
    }
}

void Outils::CenterForm(QWidget& form)
{
  // A form centred while it loads, before it was first shown, has not its
  // size yet: it takes the size its layout asks for now, as showing it
  // would, or it is centred at a size it does not have and runs off the
  // screen's right and lower edges.
  if (!form.isVisible() && !form.testAttribute(Qt::WA_Resized)) {
    form.adjustSize();
    // Showing it still sizes it to what it holds then.
    form.setAttribute(Qt::WA_Resized, false);
  }
  const QRect screen = screenOf(form);
  const QSize size = form.frameGeometry().size();
  // A form larger than the screen keeps its upper left corner on it.
  form.move(screen.left() + std::max(0, (screen.width() - size.width()) / 2), screen.top() + std::max(0, (screen.height() - size.height()) / 2));
}

void Outils::CenterSplash(QWidget& form)
{
  const QRect screen = screenOf(form);
  const QSize size = form.frameGeometry().size();
  const Position at = CenterSplash(screen.width(), screen.height(), size.width(), size.height());
  form.move(screen.left() + at.left, screen.top() + at.top);
}

void Outils::GiveBackKeys(QWidget* owner)
{
  QtPrompts::GiveBackKeys(owner);
}

void Outils::SetTopMost(QWidget& form)
{
  // Changing the window flags hides a shown window and may let the window
  // system place it anew: its place, size and visibility are put back.
  const QRect geometry = form.geometry();
  const bool visible = form.isVisible();
  form.setWindowFlag(Qt::WindowStaysOnTopHint, true);
  form.setGeometry(geometry);
  if (visible)
    form.show();
}

void Outils::DrawFileIcon(QLabel& picture, const QString& path)
{
  const QFileInfo file(path);
  if (!file.exists())
    return;
  const QIcon icon = QFileIconProvider().icon(file);
  const QPixmap image = icon.pixmap(32, 32);
  if (!image.isNull())
    picture.setPixmap(image);
}
