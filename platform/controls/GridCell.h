#pragma once
// The number cells of the suite's grids. A cell takes what the user typed
// only when the edit ends, and only a text that is wholly a number within
// the cell's bounds: "3a5", "-1,5" in a cell that must not be negative, "ab"
// or "1e400" are refused with a warning that names the column and the row,
// the text typed and the value the cell keeps; the cell keeps it. The
// editor takes every character as it is typed (a validator that drops a
// letter or a comma silently turns "3a5" into 35), so the whole text is
// judged once, here, for every grid of every program.

#include "NumberRule.h"

#include <QStyledItemDelegate>
#include <QString>
#include <functional>
#include <optional>
#include <string>

// What a cell accepts is its column's `NumberRule` (`CellBounds`): by
// default any number a single-precision field can store, which a grid of
// the suite never leaves its columns to; `minimum` and `maximum` are the
// engineer's bounds, named in the warning; `capacity` is what the stored
// number holds, either sign.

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

// Enters the text of every cell still being edited in the grids of `form`
// (the form itself when it is a grid), as the end of the edit would: true
// when every one was taken (or none was being edited); false at the first
// refusal, which was warned of and left the cell's value as it was. A
// command that reads the window (save, compute, print, OK, closing) enters
// them first; `ZqInput::commitAll` does it with the boxes.
bool enterEditing(const QWidget& form);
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

  // The rule of the cell at `index`, and whether its column declared one: a
  // number column of the suite always does.
  CellBounds rule(const QModelIndex& index) const;
  bool ruleDeclared(const QModelIndex& index) const;
  // The last text judged was refused.
  bool lastRefused() const { return myRefused; }

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  BoundsOf myBounds;
  Shown myShown;
  QString myEditorName = QStringLiteral("GridCellEditor");
  // A cell's text is being judged (its warning may take the editor's focus,
  // which ends the edit again), and the verdict of the last one.
  mutable bool myJudging = false;
  mutable bool myRefused = false;
};
