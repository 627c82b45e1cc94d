#pragma once
// The number cells of the suite's grids. A cell takes what the user typed
// only when the edit ends, and only a text that is wholly a number within
// the cell's bounds: "3a5", "-1,5" in a cell that must not be negative, "ab"
// or "1e400" are refused with a warning that names the column and the row,
// the text typed and the value the cell keeps; the cell keeps it. The
// editor takes every character as it is typed (a validator that drops a
// letter or a comma silently turns "3a5" into 35), so the whole text is
// judged once, here, for every grid of every program.

#include <QStyledItemDelegate>
#include <QString>
#include <functional>
#include <optional>
#include <string>

// What a cell accepts. By default any number a single-precision field can
// store; `minimum` and `maximum` are the engineer's bounds, named in the
// warning; `capacity` is what the stored number holds, either sign.
struct CellBounds
{
  std::optional<double> minimum;
  std::optional<double> maximum;
  double capacity = 3.4028234663852886e38; // the largest single-precision number
  bool whole = false;
  bool emptyAccepted = false;
  // The minimum itself is refused too (a yield stress, a modulus).
  bool lowerExcluded = false;

  static CellBounds anySign() { return {}; }
  static CellBounds notNegative()
  {
    CellBounds bounds;
    bounds.minimum = 0.0;
    return bounds;
  }
  static CellBounds positive()
  {
    CellBounds bounds = notNegative();
    bounds.lowerExcluded = true;
    return bounds;
  }
  // A count or a number of a node: whole, from `first`, at most `last`.
  static CellBounds wholeNumber(double first, double last)
  {
    CellBounds bounds;
    bounds.minimum = first;
    bounds.capacity = last;
    bounds.whole = true;
    return bounds;
  }
  CellBounds& orEmpty()
  {
    emptyAccepted = true;
    return *this;
  }
};

namespace GridCell {
// What became of a typed text: `taken` with the number (none for an empty
// cell that may stay empty), or not taken with the warning's text.
struct Verdict
{
  bool taken = false;
  std::optional<double> number;
  std::string refusal;
};

// Judges `typed` for the cell of `column` (its caption) and `row` (from 1)
// that shows `kept`; nothing is shown.
Verdict judge(const QString& typed, const CellBounds& bounds, const QString& column, int row, const QString& kept);
// Judges, and warns of a refusal through the prompts layer.
Verdict take(const QString& typed, const CellBounds& bounds, const QString& column, int row, const QString& kept);
} // namespace GridCell

// The delegate of a grid whose cells hold numbers: a plain line editor, and
// the cell rule when the edit ends. A refused text leaves the model as it
// was; a taken one is written as `shown` writes the number (by default the
// text typed, trimmed), an empty one as an empty text. Return on the grid
// of the delegate, no cell being edited, opens the current cell: it never
// reaches the dialog's default button.
class GridCellDelegate : public QStyledItemDelegate
{
  Q_OBJECT

public:
  using BoundsOf = std::function<CellBounds(const QModelIndex&)>;
  using Shown = std::function<QString(double)>;

  GridCellDelegate(BoundsOf bounds, QObject* parent, Shown shown = {});
  // The editors' object name, so tests find the editor that is open.
  void setEditorName(const QString& name) { myEditorName = name; }

  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  BoundsOf myBounds;
  Shown myShown;
  QString myEditorName = QStringLiteral("GridCellEditor");
};
