#include "GridCell.h"

#include "WinPrompts.h"

#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>

GridCell::Verdict GridCell::judge(const QString& typed, const CellBounds& bounds, const QString& column, int row, const QString& kept)
{
  Verdict verdict;
  const std::string text = typed.trimmed().toStdString();
  const NumberRules::Judgement judgement = NumberRules::judge(text, bounds);
  if (judgement.verdict == NumberRules::Verdict::Taken) {
    verdict.taken = true;
    verdict.number = judgement.number;
    return verdict;
  }
  const std::string reason = NumberRules::reason(judgement.verdict, text, bounds, "cell");
  std::string message = column.trimmed().toStdString();
  message.append(", row ").append(std::to_string(row)).append(": ").append(reason).append(".");
  const QString held = kept.trimmed();
  if (held.isEmpty())
    message.append("\rThe cell stays empty.");
  else
    message.append("\rThe cell keeps ").append(held.toStdString()).append(".");
  verdict.refusal = message;
  return verdict;
}

GridCell::Verdict GridCell::take(const QString& typed, const CellBounds& bounds, const QString& column, int row, const QString& kept)
{
  Verdict verdict = judge(typed, bounds, column, row, kept);
  if (!verdict.taken)
    WinPrompts::message({verdict.refusal, "", WinPrompts::Buttons::OK, WinPrompts::Icon::Exclamation});
  return verdict;
}

GridCellDelegate::GridCellDelegate(BoundsOf bounds, QObject* parent, Shown shown)
    : QStyledItemDelegate(parent), myBounds(std::move(bounds)), myShown(std::move(shown))
{
  if (auto* view = qobject_cast<QAbstractItemView*>(parent))
    view->installEventFilter(this);
}

bool GridCellDelegate::eventFilter(QObject* watched, QEvent* event)
{
  auto* view = qobject_cast<QAbstractItemView*>(watched);
  if (view != nullptr && view == parent() && event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    if (enter) {
      // Return ending a cell's edit comes on from the editor, which has the
      // keys; it ends there. Pressed on the grid itself, it opens the
      // current cell.
      const QModelIndex current = view->currentIndex();
      if (QApplication::focusWidget() == view && current.isValid() && (current.flags() & Qt::ItemIsEditable))
        view->edit(current);
      return true;
    }
  }
  return QStyledItemDelegate::eventFilter(watched, event);
}

QWidget* GridCellDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const
{
  auto* editor = new QLineEdit(parent);
  editor->setObjectName(myEditorName);
  return editor;
}

void GridCellDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
  auto* line = qobject_cast<QLineEdit*>(editor);
  if (line == nullptr || myJudging)
    return;
  const QString column = model->headerData(index.column(), Qt::Horizontal).toString();
  const QString kept = model->data(index).toString();
  const CellBounds bounds = rule(index);
  const QString typed = line->text();
  GridCell::Verdict verdict = GridCell::judge(typed, bounds, column, index.row() + 1, kept);
  myRefused = !verdict.taken;
  if (!verdict.taken) {
    // The editor shows the kept value while the warning is up: the edit
    // ended again by the focus leaving for it changes nothing.
    myJudging = true;
    line->setText(kept);
    WinPrompts::message({verdict.refusal, "", WinPrompts::Buttons::OK, WinPrompts::Icon::Exclamation});
    myJudging = false;
    return;
  }
  QString text;
  if (verdict.number)
    text = myShown ? myShown(*verdict.number) : typed.trimmed();
  if (text != kept)
    model->setData(index, text, Qt::EditRole);
}

CellBounds GridCellDelegate::rule(const QModelIndex& index) const
{
  return myBounds ? myBounds(index) : CellBounds{};
}

bool GridCellDelegate::ruleDeclared(const QModelIndex& index) const
{
  return myBounds && myBounds(index).declared;
}

namespace {
// Whether a grid is editing a cell, which it says only to its own kind.
struct EditState : QAbstractItemView
{
  static bool editing(const QAbstractItemView& view)
  {
    const auto state = &EditState::state;
    return (view.*state)() == QAbstractItemView::EditingState;
  }
};
} // namespace

bool GridCell::enterEditing(const QWidget& form)
{
  QList<QAbstractItemView*> views = form.findChildren<QAbstractItemView*>();
  if (auto* self = qobject_cast<QAbstractItemView*>(const_cast<QWidget*>(&form)))
    views.prepend(self);
  for (const QPointer<QAbstractItemView> view : views) {
    if (!view)
      continue;
    // The cell being edited is the current one; a widget the grid keeps in
    // a cell (a list of types) is no edit under way.
    if (!EditState::editing(*view))
      continue;
    const QModelIndex index = view->currentIndex();
    QWidget* editor = index.isValid() ? view->indexWidget(index) : nullptr;
    QAbstractItemDelegate* delegate = index.isValid() ? view->itemDelegate(index) : nullptr;
    if (editor == nullptr || delegate == nullptr)
      continue;
    // What the end of the edit does: the delegate's text to the model, then
    // the editor closed, the cell showing what it holds.
    const auto* cells = qobject_cast<GridCellDelegate*>(delegate);
    emit delegate->commitData(editor);
    const bool refused = cells != nullptr && cells->lastRefused();
    emit delegate->closeEditor(editor, QAbstractItemDelegate::NoHint);
    if (refused)
      return false;
  }
  return true;
}
