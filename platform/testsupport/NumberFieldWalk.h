#pragma once
// Every number field of a window, found by walking its widgets (the number
// boxes, and the columns of its grids), typed the table of texts an
// engineer may type, as he types them (the keys, then Return). For each
// text the field either refuses it, with a warning that names the field and
// the text, keeping what it held (and the program's data, when the test
// gives a snapshot of it), or takes it exactly as typed, as stored. A field
// whose form declared no rule fails, and so does a grid column holding
// numbers that no cell rule judges. A test that uses it links the controls
// and the prompts layer through the program it tests.

#include "GridCell.h"
#include "WinPrompts.h"
#include "ZqInput.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QAbstractSpinBox>
#include <QLineEdit>
#include <QLocale>
#include <QPointer>
#include <QTest>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace NumberFieldWalk {
// Letters inside a number, a decimal comma, what no double holds, what a
// single-precision number stores as 0, no numbers, nothing, a negative,
// zero, a fraction where a whole number belongs.
inline const std::vector<std::string>& Texts()
{
  static const std::vector<std::string> texts = {"3a5", "-1,5", "1e400", "1e-400", "1e-50", "nan", "inf", "", "-2.5", "0", "2.5", "7"};
  return texts;
}

// Texts no field takes.
inline bool NeverTaken(const std::string& text, bool single)
{
  return text == "3a5" || text == "-1,5" || text == "1e400" || text == "1e-400" || text == "nan" || text == "inf" ||
         (single && text == "1e-50");
}

struct Options
{
  // The program's data for the window (a record, a file written): a
  // refused text leaves it as it was. Empty: the field's own value only.
  std::function<std::string()> snapshot;
  // Fields skipped by name (a box the window shows for another program's
  // record); every other field is walked.
  std::vector<QString> skipped;
};

// What the walk met, for the test's own checks.
struct Walked
{
  int boxes = 0;
  int columns = 0;
  // Grids whose number columns had no row to type into.
  std::vector<std::string> withoutRows;
};

// A number as the C locale reads it, for the check only: nothing for a
// text that is no number.
inline std::optional<double> Number(const QString& text)
{
  bool ok = false;
  const double number = QLocale::c().toDouble(text.trimmed(), &ok);
  return ok && std::isfinite(number) ? std::optional<double>(number) : std::nullopt;
}

// Equal as the field stores them.
inline bool SameAsStored(double held, double typed, bool single)
{
  return single ? float(held) == float(typed) : held == typed;
}

inline void TypeIntoBox(ZqInput& box, const std::string& text)
{
  QApplication::setActiveWindow(box.window());
  box.setFocus(Qt::MouseFocusReason);
  box.selectAll();
  QTest::keyClick(&box, Qt::Key_Delete);
  if (!text.empty())
    QTest::keyClicks(&box, QString::fromStdString(text));
  QTest::keyClick(&box, Qt::Key_Return);
  QApplication::processEvents();
}

inline void WalkBox(ZqInput& field, const WinPrompts::ScriptedPrompts& prompts, const Options& options, Walked& walked)
{
  const QPointer<ZqInput> box(&field);
  const std::string name = box->fieldName().toStdString();
  SCOPED_TRACE("number box \"" + name + "\" (" + box->objectName().toStdString() + ")");
  // A box only showing a figure takes no typing; every other declares its rule.
  if (box->isReadOnly())
    return;
  EXPECT_TRUE(box->ruleDeclared()) << "the box \"" << name << "\" declares no rule";
  if (!box->isEnabled() || !box->isVisible())
    return;
  ++walked.boxes;
  const NumberRule rule = box->rule();
  const QString original = box->text();
  // The program's data after one text is its data before the next.
  std::optional<std::string> known;
  for (const std::string& text : Texts()) {
    SCOPED_TRACE("typed \"" + text + "\"");
    if (!box)
      return;
    const bool had = box->hasValue();
    const double value = box->value();
    const QString shown = box->text();
    // Nothing typed over nothing is no entry.
    if (text.empty() && shown.trimmed().isEmpty())
      continue;
    const std::string before = !options.snapshot ? std::string() : known ? *known : options.snapshot();
    const std::size_t said = prompts.messages.size();
    TypeIntoBox(*box, text);
    known.reset();
    if (options.snapshot)
      known = options.snapshot();
    // What was taken may take the box away (an option it depends on).
    if (!box || !box->isEnabled() || !box->isVisible())
      return;
    const bool refused = prompts.messages.size() > said && prompts.messages[said].text.rfind(name + ": ", 0) == 0;
    if (refused) {
      const std::string& warning = prompts.messages[said].text;
      EXPECT_NE(warning.find(text.empty() ? std::string("empty") : "\"" + text + "\""), std::string::npos) << warning;
      EXPECT_EQ(box->hasValue(), had);
      EXPECT_EQ(box->value(), value);
      EXPECT_EQ(box->text(), shown);
      if (known) {
        EXPECT_EQ(*known, before) << "a refused text changed the program's data";
      }
      continue;
    }
    EXPECT_FALSE(NeverTaken(text, rule.single)) << "taken without a word";
    if (text.empty()) {
      EXPECT_TRUE(rule.emptyAccepted) << "an empty text taken where it has no meaning";
      continue;
    }
    const std::optional<double> typed = Number(QString::fromStdString(text));
    ASSERT_TRUE(typed);
    // A field whose 0 names nothing (no node) shows nothing for it.
    if (*typed == 0.0 && !box->hasValue())
      continue;
    EXPECT_TRUE(box->hasValue());
    EXPECT_TRUE(SameAsStored(box->value(), *typed, rule.single)) << "taken as " << box->value();
  }
  // What the box showed goes back, as the engineer would type it back.
  if (box && !original.trimmed().isEmpty() && box->text() != original)
    TypeIntoBox(*box, original.toStdString());
}

inline QString CellText(const QAbstractItemView& view, const QModelIndex& index)
{
  return view.model()->data(index, Qt::EditRole).toString();
}

inline bool TypeIntoCell(QAbstractItemView& view, const QModelIndex& index, const std::string& text)
{
  QApplication::setActiveWindow(view.window());
  view.setFocus(Qt::MouseFocusReason);
  view.setCurrentIndex(index);
  view.edit(index);
  auto* editor = qobject_cast<QLineEdit*>(view.indexWidget(index));
  if (editor == nullptr)
    return false;
  editor->selectAll();
  QTest::keyClick(editor, Qt::Key_Delete);
  if (!text.empty())
    QTest::keyClicks(editor, QString::fromStdString(text));
  QTest::keyClick(editor, Qt::Key_Return);
  QApplication::processEvents();
  return true;
}

inline void WalkColumn(QAbstractItemView& grid, int column, const WinPrompts::ScriptedPrompts& prompts, const Options& options,
                       Walked& walked)
{
  const QPointer<QAbstractItemView> view(&grid);
  QAbstractItemModel& model = *view->model();
  const std::string caption = model.headerData(column, Qt::Horizontal).toString().trimmed().toStdString();
  SCOPED_TRACE("grid " + view->objectName().toStdString() + ", column \"" + caption + "\"");
  const QModelIndex first = model.index(0, column);
  auto* cells = qobject_cast<GridCellDelegate*>(view->itemDelegate(first));
  if (cells == nullptr) {
    // A column of another delegate is a text column: it holds no number.
    for (int row = 0; row < model.rowCount(); ++row) {
      const QString text = CellText(*view, model.index(row, column)).trimmed();
      const bool editable = model.index(row, column).flags() & Qt::ItemIsEditable;
      EXPECT_FALSE(editable && !text.isEmpty() && Number(text))
          << "the column holds the number " << text.toStdString() << " and no cell rule judges it";
    }
    return;
  }
  // A column of widgets (a list of types) holds no typed number.
  if (view->indexWidget(first) != nullptr)
    return;
  EXPECT_TRUE(cells->ruleDeclared(first)) << "the column \"" << caption << "\" declares no rule";
  if (!(first.flags() & Qt::ItemIsEditable) || !view->isEnabled() || !view->isVisible())
    return;
  ++walked.columns;
  const NumberRule rule = cells->rule(first);
  const QString original = CellText(*view, first);
  const std::string prefix = caption + ", row 1: ";
  std::optional<std::string> known;
  for (const std::string& text : Texts()) {
    SCOPED_TRACE("typed \"" + text + "\"");
    if (!view)
      return;
    const QModelIndex index = view->model()->index(0, column);
    const QString shown = CellText(*view, index);
    const std::string before = !options.snapshot ? std::string() : known ? *known : options.snapshot();
    const std::size_t said = prompts.messages.size();
    ASSERT_TRUE(TypeIntoCell(*view, index, text));
    known.reset();
    if (options.snapshot)
      known = options.snapshot();
    if (!view)
      return;
    const bool refused = prompts.messages.size() > said && prompts.messages[said].text.rfind(prefix, 0) == 0;
    const QString now = CellText(*view, view->model()->index(0, column));
    if (refused) {
      const std::string& warning = prompts.messages[said].text;
      EXPECT_NE(warning.find(text.empty() ? std::string("empty") : "\"" + text + "\""), std::string::npos) << warning;
      EXPECT_EQ(now, shown);
      if (known) {
        EXPECT_EQ(*known, before) << "a refused text changed the program's data";
      }
      continue;
    }
    EXPECT_FALSE(NeverTaken(text, rule.single)) << "taken without a word";
    if (text.empty()) {
      EXPECT_TRUE(rule.emptyAccepted) << "an empty text taken where it has no meaning";
      EXPECT_TRUE(now.trimmed().isEmpty()) << now.toStdString();
      continue;
    }
    const std::optional<double> typed = Number(QString::fromStdString(text));
    const std::optional<double> held = Number(now);
    ASSERT_TRUE(typed);
    ASSERT_TRUE(held) << "the cell shows " << now.toStdString();
    EXPECT_TRUE(SameAsStored(*held, *typed, rule.single)) << "taken as " << now.toStdString();
  }
  if (view && !original.trimmed().isEmpty())
    TypeIntoCell(*view, view->model()->index(0, column), original.toStdString());
}

// Walks every number box and every grid column of `window`.
inline Walked Walk(QWidget& window, const WinPrompts::ScriptedPrompts& prompts, const Options& options = {})
{
  Walked walked;
  // A spin box takes numbers by a rule of its own, not the suite's.
  for (const QAbstractSpinBox* spin : window.findChildren<QAbstractSpinBox*>())
    ADD_FAILURE() << "the spin box " << spin->objectName().toStdString() << " takes numbers without the suite's rule";
  const auto skipped = [&options](const QString& name) {
    for (const QString& skip : options.skipped)
      if (skip == name)
        return true;
    return false;
  };
  for (const QPointer<ZqInput> box : window.findChildren<ZqInput*>())
    if (box && !skipped(box->fieldName()))
      WalkBox(*box, prompts, options, walked);
  for (const QPointer<QAbstractItemView> view : window.findChildren<QAbstractItemView*>()) {
    if (!view || view->model() == nullptr)
      continue;
    // Lists and trees of choices are not grids of numbers.
    if (view->model()->columnCount() < 1 || !view->inherits("QTableView"))
      continue;
    for (int column = 0; view && column < view->model()->columnCount(); ++column) {
      if (skipped(view->model()->headerData(column, Qt::Horizontal).toString().trimmed()))
        continue;
      if (view->model()->rowCount() == 0) {
        if (qobject_cast<GridCellDelegate*>(view->itemDelegate()) || qobject_cast<GridCellDelegate*>(view->itemDelegateForColumn(column)))
          walked.withoutRows.push_back(view->objectName().toStdString());
        continue;
      }
      WalkColumn(*view, column, prompts, options, walked);
    }
  }
  return walked;
}
} // namespace NumberFieldWalk
