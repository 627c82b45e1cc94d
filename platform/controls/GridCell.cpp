#include "GridCell.h"

#include "NearestRounding.h"
#include "Vbrt.h"
#include "WinPrompts.h"

#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpression>
#include <cmath>
#include <limits>

namespace {
std::string cellBound(double bound)
{
  const NearestRounding nearest;
  if (std::fabs(bound) <= std::numeric_limits<float>::max())
    return Vbrt::generalNumber(static_cast<float>(bound));
  return Vbrt::generalNumber(bound);
}

// A text written as a decimal number whose value no double holds ("1e400"):
// it is refused as too large rather than as not a number.
bool cellWrittenAsNumber(const std::string& text)
{
  static const QRegularExpression form(QStringLiteral("^\\s*[-+]?(\\d+\\.?\\d*|\\.\\d+)([eE][-+]?\\d+)?\\s*$"));
  return form.match(QString::fromStdString(text)).hasMatch();
}

std::string cellBoundsText(const CellBounds& bounds)
{
  std::string text = "the value must ";
  if (bounds.minimum && bounds.maximum && bounds.lowerExcluded)
    text.append("be greater than ").append(cellBound(*bounds.minimum)).append(" and at most ").append(cellBound(*bounds.maximum));
  else if (bounds.minimum && bounds.maximum)
    text.append("lie between ").append(cellBound(*bounds.minimum)).append(" and ").append(cellBound(*bounds.maximum));
  else if (bounds.minimum)
    text.append(bounds.lowerExcluded ? "be greater than " : "be at least ").append(cellBound(*bounds.minimum));
  else if (bounds.maximum)
    text.append("be at most ").append(cellBound(*bounds.maximum));
  return text;
}

std::string cellRefusalReason(const std::string& text, const CellBounds& bounds, std::optional<double>& number)
{
  number.reset();
  if (text.empty())
    return bounds.emptyAccepted ? std::string() : std::string("the cell is empty; it needs a number");
  std::string reason = "\"";
  reason.append(text).append("\" ");
  number = Vbrt::typedNumber(text);
  if (!number) {
    if (!cellWrittenAsNumber(text))
      return reason.append("is not a number");
    if (text.front() == '-')
      return reason.append("is smaller than the cell can hold (").append(cellBound(-bounds.capacity)).append(")");
    return reason.append("is larger than the cell can hold (").append(cellBound(bounds.capacity)).append(")");
  }
  if (bounds.whole && *number != std::trunc(*number))
    return reason.append("is not a whole number");
  const bool below = bounds.minimum && (bounds.lowerExcluded ? !(*number > *bounds.minimum) : *number < *bounds.minimum);
  if (below || (bounds.maximum && *number > *bounds.maximum))
    return reason.append("is out of bounds: ").append(cellBoundsText(bounds));
  if (*number > bounds.capacity)
    return reason.append("is larger than the cell can hold (").append(cellBound(bounds.capacity)).append(")");
  if (*number < -bounds.capacity)
    return reason.append("is smaller than the cell can hold (").append(cellBound(-bounds.capacity)).append(")");
  return {};
}
} // namespace

GridCell::Verdict GridCell::judge(const QString& typed, const CellBounds& bounds, const QString& column, int row, const QString& kept)
{
  Verdict verdict;
  const std::string text = typed.trimmed().toStdString();
  const std::string reason = cellRefusalReason(text, bounds, verdict.number);
  if (reason.empty()) {
    verdict.taken = true;
    return verdict;
  }
  verdict.number.reset();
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
  const auto* line = qobject_cast<QLineEdit*>(editor);
  if (line == nullptr)
    return;
  const QString column = model->headerData(index.column(), Qt::Horizontal).toString();
  const QString kept = model->data(index).toString();
  const CellBounds bounds = myBounds ? myBounds(index) : CellBounds{};
  const GridCell::Verdict verdict = GridCell::take(line->text(), bounds, column, index.row() + 1, kept);
  if (!verdict.taken)
    return;
  QString text;
  if (verdict.number)
    text = myShown ? myShown(*verdict.number) : line->text().trimmed();
  if (text != kept)
    model->setData(index, text, Qt::EditRole);
}
