#pragma once
// The spreadsheet program as a local automation server
// ("Excel.Application"): the application, its workbooks, their worksheets
// and ranges answer the calls of the export. Numbers are kept as doubles,
// as the spreadsheet program keeps them. Every written value saves the
// workbook as <folder>/<prefix><workbook name>.xlsx (Book1, Book2, ...), so
// the file always shows what the workbook shows; a save that fails fails the
// write. A closed workbook is no longer saved.

#include "SpreadsheetModel.h"

#include <memory>
#include <string>
#include <vector>

namespace SpreadsheetServer {
void install(const std::string& folder, const std::string& prefix);
void uninstall();
// The workbooks of the last application object, open ones only.
std::vector<SpreadsheetModel::Workbook> lastWorkbooks();
// The file a workbook of that name is saved to; empty (nothing saved) when
// the server was installed without a folder.
std::string workbookPath(const std::wstring& bookName);
} // namespace SpreadsheetServer
