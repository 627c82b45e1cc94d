#pragma once
// The export to the spreadsheet program, driven as an automation server:
// start it (or reach it on a named computer) and show it, open a fresh
// workbook, write values into ranges and cells of a worksheet and read
// cells back. Failures are logged as errors, not thrown (cell naming aside);
// failed() tells whether any was logged, so that the caller reports a
// complete export only when there was none.

#include "Com.h"
#include "Filter.h"

#include <memory>
#include <string>

namespace CppCOM {
class DispObject;
}

class Filter_Excel : public Filter
{
public:
  Filter_Excel(const std::string& fileName, SM_Tech_Ship* ship);
  ~Filter_Excel() override;

  void Load() override {}
  void Save() override {}

  // An empty name means the local computer.
  void activate(const std::string& computer);
  // Fails with "Excel is not running" when there is no application.
  CppCOM::DispObject& application() const;
  void newWorkbook();

  // The A1 name of a cell, rows and columns from 1; fails with "Invalid row "
  // or "Invalid col " and the number.
  static std::wstring cellName(int row, int column);

  void setRange(unsigned sheet, const wchar_t* start, const wchar_t* end, const double& value);
  void setRange(unsigned sheet, const wchar_t* start, const wchar_t* end, const std::wstring& value);
  void setRange(unsigned sheet, const wchar_t* start, const wchar_t* end, const int& value);
  void setCell(unsigned sheet, int row, int column, const double& value);
  void setCell(unsigned sheet, int row, int column, const int& value);
  double getCellDouble(unsigned sheet, const wchar_t* cell);
  double getCellDouble(unsigned sheet, int row, int column);
  std::string getCellString(unsigned sheet, const wchar_t* cell);

  bool failed() const { return myFailed; }

private:
  template <class T>
  void writeRange(unsigned sheet, const wchar_t* start, const wchar_t* end, const T& value);
  template <class T>
  T readCell(unsigned sheet, const wchar_t* cell, T (*convert)(const VARIANT&));
  void logError(const std::string& text);

  std::unique_ptr<CppCOM::DispObject> myApplication;
  std::unique_ptr<CppCOM::DispObject> myWorkbook;
  bool myFailed = false;
};
