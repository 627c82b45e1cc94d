#pragma once
// The block pattern the printed data and results share: a page-break check
// for the lines a block needs, its title centred over its width and a rule,
// then label lines with leader dots up to the value column.

#include "MPrintResults.h"
#include "PrintTarget.h"
#include "PrintUtilities.h"
#include "SettingsRecords.h"

#include <QString>

#include <string>
#include <vector>

namespace YarbPrint {

// Ends the current line: the position goes to the left edge one line lower.
inline void EndLine(PrintTarget& target)
{
  target.Print(QString(), true);
}

// A block's column list, 1-based as the primitives and the report number
// their columns (element 0 unused).
class Columns
{
public:
  Columns(std::initializer_list<int> columns) : myColumns(columns) {}
  int operator()(int k) const { return myColumns[static_cast<std::size_t>(k - 1)]; }
  const std::vector<int>& list() const { return myColumns; }
  double width(PrintTarget& target) const { return PrintUtilities::LastTabX(target, myColumns); }

private:
  std::vector<int> myColumns;
};

// Reserve, title (enlargement 2 when `enlarged`, else bold at the left) over
// the width, rule over the width.
inline void BlockTitle(PrintTarget& target, PrintSettings& settings, int reserve, const QString& title, double width, double enlargement = 2.0)
{
  PrintUtilities::CheckPageBreak(target, settings, reserve);
  PrintUtilities::PrintTitle(target, title, width, enlargement);
  PrintUtilities::PrintRule(target, width);
}

// The label at `labelColumn`, leader dots and the value ending at `valueColumn`.
inline void LabelLine(PrintTarget& target, int labelColumn, int valueColumn, const QString& label, const QString& value,
                      bool italic = false)
{
  PrintUtilities::PrintCellLeft(target, labelColumn, label, italic);
  PrintUtilities::PrintDotsRight(target, valueColumn, value);
  EndLine(target);
}

inline QString Text(const std::string& text)
{
  return QString::fromStdString(text);
}

// Label n of the basic ship data texts.
inline QString Label(int n)
{
  return QString::fromStdString(MPrintResults::BsdLabel(n));
}

} // namespace YarbPrint
