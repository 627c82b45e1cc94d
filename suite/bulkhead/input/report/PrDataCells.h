#pragma once
// What every chapter of the arrangement's input data report shares: its
// column set, the texts and number forms of its cells, and the steps of a
// chapter (start height and room, title, column heading between rules, rows
// with the heading repeated on a new page, rows grouped by bulkhead,
// closing rule).

#include "BhaRecord.h"
#include "DLL_GrKesp.h"
#include "PrintTarget.h"
#include "PrintUtilities.h"
#include "ReportText.h"
#include "SectionRecord.h"
#include "SettingsRecords.h"
#include "report/PrData.h"

#include <QString>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

namespace PrDataCells {
// A table's tab columns (character columns of the target, 1 the left
// margin). column(k) is the k-th of the list, from 1.
class ColumnSet
{
public:
  ColumnSet(std::initializer_list<int> columns) : myColumns(columns) {}

  int column(int k) const { return myColumns.at(static_cast<std::size_t>(k - 1)); }
  int operator()(int k) const { return column(k); }
  const std::vector<int>& columns() const { return myColumns; }
  // The table width: the position of the last column.
  double width(PrintTarget& target) const { return PrintUtilities::LastTabX(target, myColumns); }

private:
  std::vector<int> myColumns;
};

// A text of the catalogue.
inline QString Res(int number)
{
  return QString::fromStdString(DLL_GrKesp::GetResString(number));
}

// A text of the program's own (a list or catalogue name): its markers stay
// markers.
inline QString Text(const std::string& text)
{
  return QString::fromStdString(text);
}

// A text of the user's (a name): printed as typed, markers included.
inline QString UserText(const std::string& text)
{
  return ReportText::Plain(text);
}

// A number in its general form (the shortest text of the value).
inline QString General(double value)
{
  return PrintUtilities::Value(value).text();
}
inline QString General(float value)
{
  return PrintUtilities::Value(value).text();
}
inline QString General(int value)
{
  return PrintUtilities::Value(value).text();
}

// A number through a format pattern ("#0.000").
inline QString Formatted(const PrintUtilities::Value& value, const std::string& format)
{
  return value.formatted(format);
}

// A length through "###0.000" followed by " m".
inline QString Metres(double value)
{
  return PrintUtilities::FormatNumber(value) + Res(117);
}

// The number of items of a list whose element 0 is unused.
template <class T> int Count(const std::vector<T>& list)
{
  return SuiteList::upperBound(list);
}

// Item k (from 1) of a list whose element 0 is unused.
template <class T> const T& Item(const std::vector<T>& list, int k)
{
  return list[static_cast<std::size_t>(k)];
}

// "Yes" for a value that is not 0, else "No".
inline std::string YesNo(std::int16_t value)
{
  return value != 0 ? "Yes" : "No";
}

// The title of chapter i as the chapter list gives it.
inline QString ChapterName(int chapter)
{
  return QString::fromStdString(PrData::GetChapters(chapter));
}

// Ends the printed line: the print position goes to the left margin one
// line lower.
inline void EndLine(PrintTarget& target)
{
  PrintUtilities::NewLine(target);
}

enum class TitleKind {
  Centred, // bold, two points larger, centred over the table
  Left,    // bold, same size, at the left margin
};

// The print position at the start height when one is given, then room
// reserved for `reserve` lines (none when 0 or less).
inline void StartChapter(PrintTarget& target, PrintSettings& settings, int reserve, PrData::StartHeight start)
{
  if (start)
    target.CurrentY = *start;
  if (reserve > 0)
    PrintUtilities::CheckPageBreak(target, settings, reserve);
}

// The start of a chapter or table: the print position at the start height
// when one is given, room reserved for `reserve` lines, the title.
inline void OpenChapter(PrintTarget& target, PrintSettings& settings, const QString& title, double width, int reserve,
                        PrData::StartHeight start, TitleKind kind = TitleKind::Centred)
{
  StartChapter(target, settings, reserve, start);
  PrintUtilities::PrintTitle(target, title, width, kind == TitleKind::Centred ? 2.0 : 0.0);
}

// The start of a table: the chapter's start, then the column heading.
inline void OpenTable(PrintTarget& target, PrintSettings& settings, const QString& title, double width, int reserve,
                      PrData::StartHeight start, const std::function<void()>& heading, TitleKind kind = TitleKind::Centred)
{
  OpenChapter(target, settings, title, width, reserve, start, kind);
  heading();
}

// A chapter about the bulkheads has nothing to print once the preview has
// been closed, nor for an arrangement without bulkheads.
inline bool NothingToPrint(PrintTarget& target, const BhaRecord& bha)
{
  return PrintUtilities::PrintCancelled(target) || Count(bha.Bulkheads) < 1;
}

// A column heading: its lines between two rules across the table.
inline void PrintHeading(PrintTarget& target, double width, const std::function<void()>& lines)
{
  PrintUtilities::PrintRule(target, width);
  lines();
  PrintUtilities::PrintRule(target, width);
}

// The page-break check before a row or a group of `lines` rows: the heading
// printed again when it started a new page. True when it did.
inline bool BreakBeforeRows(PrintTarget& target, PrintSettings& settings, int lines, const std::function<void()>& heading)
{
  if (!PrintUtilities::CheckPageBreak(target, settings, lines))
    return false;
  if (heading)
    heading();
  return true;
}

// A table of rows grouped by bulkhead: each group kept together on a page
// (the heading printed again when it starts a new one), the bulkhead's
// number on its first row, the page-break check after every row (a group
// runs on over a page break without a new heading), an empty line after
// each group and after the last. A bulkhead without rows has no group
// unless `emptyGroups`, where it still takes the check and the empty line.
template <class CountRows, class Row>
void PrintBulkheadGroups(PrintTarget& target, PrintSettings& settings, const BhaRecord& bha, int numberColumn,
                         const std::function<void()>& heading, CountRows countRows, Row row, bool emptyGroups = false)
{
  for (int b = 1; b <= Count(bha.Bulkheads); ++b) {
    const BulkheadRecord& bulkhead = Item(bha.Bulkheads, b);
    const int rows = countRows(bulkhead);
    if (rows < 1 && !emptyGroups)
      continue;
    BreakBeforeRows(target, settings, rows, heading);
    for (int k = 1; k <= rows; ++k) {
      if (k == 1)
        PrintUtilities::PrintCellRight(target, numberColumn, b);
      row(bulkhead, k);
      PrintUtilities::CheckPageBreak(target, settings);
    }
    PrintUtilities::SkipLine(target);
  }
  PrintUtilities::SkipLine(target);
}

// The end of a table: a rule across it and, unless told not to, an empty line.
inline void CloseTable(PrintTarget& target, double width, bool emptyLine = true)
{
  PrintUtilities::PrintRule(target, width);
  if (emptyLine)
    EndLine(target);
}
} // namespace PrDataCells
