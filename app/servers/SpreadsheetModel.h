#pragma once
// What the spreadsheet program's automation calls hold: workbooks of
// worksheets of cells, each cell a number or a text, as the spreadsheet
// program keeps them (every number a double), and the writing of a workbook
// as a real .xlsx file.

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace SpreadsheetModel {
constexpr int maxRows = 1048576;
constexpr int maxColumns = 16384;

using Cell = std::variant<double, std::wstring>;
// Cells by (row, column), both from 1.
using Cells = std::map<std::pair<int, int>, Cell>;

struct Worksheet
{
  std::wstring name;
  Cells cells;
};

struct Workbook
{
  std::wstring name; // "Book1"
  std::vector<Worksheet> sheets;
};

// The (row, column) of a cell named in A1 notation ("AD2", "$B$1"), both
// from 1 and within the sheet; nothing for any other text.
std::optional<std::pair<int, int>> parseCell(const std::wstring& name);

// Writes the workbook as an .xlsx file through a temporary file in the same
// folder; false when it cannot be written (the earlier file is kept).
bool saveXlsx(const Workbook& book, const std::string& path);
} // namespace SpreadsheetModel
