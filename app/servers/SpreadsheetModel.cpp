/*
 * Reads cell names in A1 notation and writes an in-memory workbook as an .xlsx file through
 * libxlsxwriter. saveXlsx hands SafeFile a callback that builds the whole file under a temporary
 * name, and the result of writeBook tells whether every sheet and cell got through. Names and
 * texts pass through utf8 on the way, since the library takes UTF-8 strings.
 */
#include "SpreadsheetModel.h"

#include "SafeFile.h"

#include <xlsxwriter.h>

#include <cwctype>

std::optional<std::pair<int, int>> SpreadsheetModel::parseCell(const std::wstring& name)
{
  std::size_t at = 0;
  auto skipDollar = [&] {
    if (at < name.size() && name[at] == L'$')
      ++at;
  };
  skipDollar();
  long column = 0;
  const std::size_t lettersFrom = at;
  for (; at < name.size() && std::iswalpha(name[at]) && name[at] < 128; ++at) {
    // Letters count as base-26 digits from A = 1 to Z = 26, with no zero: "AD" gives 1, then 1 *
    // 26 + 4 = 30.
    column = column * 26 + (std::towupper(name[at]) - L'A' + 1);
    // Checked after every letter, so that a long text cannot overflow the number: "XFD" is 16384
    // and passes, "XFE" is refused.
    if (column > maxColumns)
      return std::nullopt;
  }
  if (at == lettersFrom)
    return std::nullopt;
  skipDollar();
  long row = 0;
  const std::size_t digitsFrom = at;
  for (; at < name.size() && name[at] >= L'0' && name[at] <= L'9'; ++at) {
    row = row * 10 + (name[at] - L'0');
    if (row > maxRows)
      return std::nullopt;
  }
  // Refuses a name without digits, one with text after them such as "A1:B2", and row 0.
  if (at == digitsFrom || at != name.size() || row < 1)
    return std::nullopt;
  return std::make_pair(static_cast<int>(row), static_cast<int>(column));
}

namespace {
std::string utf8(const std::wstring& text)
{
  std::string bytes;
  for (wchar_t w : text) {
    auto c = static_cast<std::uint32_t>(w);
    // Surrogate halves and values above 0x10FFFF have no valid UTF-8 form.
    if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
      c = '?';
    if (c < 0x80) {
      bytes += static_cast<char>(c);
    } else if (c < 0x800) {
      bytes += static_cast<char>(0xC0 | (c >> 6));
      bytes += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
      bytes += static_cast<char>(0xE0 | (c >> 12));
      bytes += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      bytes += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      bytes += static_cast<char>(0xF0 | (c >> 18));
      bytes += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
      bytes += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      bytes += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return bytes;
}

bool writeBook(const SpreadsheetModel::Workbook& book, const std::string& path)
{
  lxw_workbook* workbook = workbook_new(path.c_str());
  if (workbook == nullptr)
    return false;
  bool ok = true;
  for (const SpreadsheetModel::Worksheet& sheet : book.sheets) {
    lxw_worksheet* worksheet = workbook_add_worksheet(workbook, utf8(sheet.name).c_str());
    if (worksheet == nullptr) {
      ok = false;
      continue;
    }
    for (const auto& [place, cell] : sheet.cells) {
      // The model counts from 1 and the library from 0: A1, kept as (1, 1), is written at (0, 0).
      const auto row = static_cast<lxw_row_t>(place.first - 1);
      const auto column = static_cast<lxw_col_t>(place.second - 1);
      const lxw_error written =
          std::holds_alternative<double>(cell)
              ? worksheet_write_number(worksheet, row, column, std::get<double>(cell), nullptr)
              : worksheet_write_string(worksheet, row, column, utf8(std::get<std::wstring>(cell)).c_str(), nullptr);
      ok = ok && written == LXW_NO_ERROR;
    }
  }
  // The close stands before ok in the expression because it must run even after a failed cell: it
  // writes the file and frees the workbook.
  return workbook_close(workbook) == LXW_NO_ERROR && ok;
}
} // namespace

bool SpreadsheetModel::saveXlsx(const Workbook& book, const std::string& path)
{
  return SafeFile::replaceBy(path, [&book](const std::string& temporary) { return writeBook(book, temporary); });
}
