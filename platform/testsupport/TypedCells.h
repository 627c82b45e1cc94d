#pragma once
// The one table of texts every number cell of the suite's grids refuses,
// and the check a program's grid goes through with it, typed as the
// engineer types (F2 on the current cell, the keys, Return): nothing
// stored, a warning naming the column, the row and the text, and the cell
// showing what it held. A test that uses it links the controls and the
// prompts layer through the program it tests.

#include "WinPrompts.h"

#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace TypedCells {
struct BadText
{
  std::string typed;
  std::string said; // what the warning says of it
};

// A letter inside a number, a decimal comma, letters alone, a number no
// double holds.
inline std::vector<BadText> BadTexts()
{
  return {{"3a5", "is not a number"}, {"-1,5", "is not a number"}, {"ab", "is not a number"}, {"1e400", "is larger than the cell can hold"}};
}

// The editor open on a cell of the grid, if any.
inline QLineEdit* OpenEditor(QTableWidget& grid)
{
  for (QLineEdit* line : grid.viewport()->findChildren<QLineEdit*>())
    if (line->isVisible())
      return line;
  return nullptr;
}

// The keys of `text` typed over the cell's text (row and column from 0),
// then Return; false when no editor opened.
inline bool TypeInto(QTableWidget& grid, int row, int column, const std::string& text)
{
  QApplication::setActiveWindow(grid.window());
  grid.setFocus(Qt::MouseFocusReason);
  grid.setCurrentCell(row, column);
  QTest::keyClick(&grid, Qt::Key_F2);
  QLineEdit* editor = OpenEditor(grid);
  if (editor == nullptr)
    return false;
  editor->selectAll();
  QTest::keyClick(editor, Qt::Key_Delete);
  QTest::keyClicks(editor, QString::fromStdString(text));
  QTest::keyClick(editor, Qt::Key_Return);
  QApplication::processEvents();
  return true;
}

// Every bad text typed into the cell: refused, the warning names the column
// caption and the row (from 1), the text and what the cell keeps; `stored`
// (the program's value for the cell) and the cell's text unchanged.
inline void CheckRefusals(QTableWidget& grid, int row, int column, const std::function<double()>& stored,
                          const WinPrompts::ScriptedPrompts& prompts)
{
  const std::string caption = grid.horizontalHeaderItem(column) ? grid.horizontalHeaderItem(column)->text().trimmed().toStdString() : "";
  for (const BadText& bad : BadTexts()) {
    SCOPED_TRACE("typed \"" + bad.typed + "\" in " + caption + ", row " + std::to_string(row + 1));
    const double before = stored();
    const QString shown = grid.item(row, column) ? grid.item(row, column)->text() : QString();
    const std::size_t said = prompts.messages.size();
    ASSERT_TRUE(TypeInto(grid, row, column, bad.typed));
    EXPECT_EQ(stored(), before);
    ASSERT_EQ(prompts.messages.size(), said + 1);
    const std::string& text = prompts.messages.back().text;
    EXPECT_EQ(text.rfind(caption + ", row " + std::to_string(row + 1) + ": ", 0), 0u) << text;
    EXPECT_NE(text.find("\"" + bad.typed + "\" " + bad.said), std::string::npos) << text;
    const std::string keeps = shown.trimmed().isEmpty() ? "The cell stays empty." : "The cell keeps " + shown.trimmed().toStdString() + ".";
    EXPECT_NE(text.find(keeps), std::string::npos) << text;
    ASSERT_NE(grid.item(row, column), nullptr);
    EXPECT_EQ(grid.item(row, column)->text(), shown);
  }
}
} // namespace TypedCells
