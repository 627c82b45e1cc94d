/*
 * Drives the spreadsheet program through automation objects to write and read cells. activate()
 * must come first; the workbook is then opened on demand by the first write or read. Each access
 * walks from the workbook through its worksheets and one sheet to a range, and the intermediate
 * wrappers live only for that call. Errors caught on the way go to logError(), whose flag stays
 * set for the life of the object.
 */
#include "Filter_Excel.h"

#include "CppCOM_DispObject.h"
#include "__mlException.h"

namespace {
using Error = ML::__mlException<ML::__mlError>;
using CppCOM::ArgList;
using CppCOM::DispObject;
using CppCOM::makeVariant;
using CppCOM::wide;

constexpr const char* excelClass = "00020813-0000-0000-C000-000000000046";
} // namespace

Filter_Excel::Filter_Excel(const std::string& fileName, SM_Tech_Ship* ship) : Filter(fileName, ship)
{
}

// The workbook goes first: it belongs to the application.
Filter_Excel::~Filter_Excel()
{
  myWorkbook.reset();
  myApplication.reset();
}

void Filter_Excel::logError(const std::string& text)
{
  myFailed = true;
  (Error() << text).log();
}

void Filter_Excel::activate(const std::string& computer)
{
  try {
    // A second activation is logged as an error and leaves the running application in place.
    if (myApplication)
      throw Error() << "Excel already activated";
    if (computer.empty())
      myApplication = std::make_unique<DispObject>(L"Excel.Application");
    else
      myApplication = std::make_unique<DispObject>(CppCOM::guidFromString(excelClass), wide(computer).c_str());
    myApplication->putProperty(L"Visible", makeVariant(true));
  } catch (const Error& error) {
    logError(error.text());
  }
}

CppCOM::DispObject& Filter_Excel::application() const
{
  if (!myApplication)
    throw Error() << "Excel is not running";
  return *myApplication;
}

void Filter_Excel::newWorkbook()
{
  try {
    if (myWorkbook) {
      // Moving the workbook out first leaves myWorkbook empty even when Close throws. In that case
      // the error is logged and no new workbook is opened.
      std::unique_ptr<DispObject> closing = std::move(myWorkbook);
      VARIANT closed = closing->callMethod(CppCOM::DispCall(L"Close"));
      VariantClear(&closed);
    }
    std::unique_ptr<DispObject> workbooks(application().getObject(L"Workbooks"));
    VARIANT added = workbooks->callMethod(CppCOM::DispCall(L"Add"));
    IDispatch* book = nullptr;
    try {
      // variantToDispatch only lends the pointer. On success the result is not cleared, because
      // the wrapper takes over its single reference; when the type is wrong it is cleared here
      // before the error moves on.
      book = CppCOM::variantToDispatch(added);
    } catch (...) {
      VariantClear(&added);
      throw;
    }
    myWorkbook = std::make_unique<DispObject>(book); // takes the result's reference
  } catch (const Error& error) {
    logError(error.text());
  }
}

std::wstring Filter_Excel::cellName(int row, int column)
{
  if (row < 1)
    throw Error() << "Invalid row " << row;
  if (column < 1)
    throw Error() << "Invalid col " << column;
  // Columns are numbered in bijective base 26: A to Z, AA to ZZ, AAA on.
  std::wstring letters;
  // Letters come out last first. Taking 1 off before dividing makes Z a digit of its own: 28 gives
  // B, then (28 - 1) / 26 = 1 gives A, so "AB"; 702 gives "ZZ" and 703 "AAA".
  for (long rest = column; rest > 0; rest = (rest - 1) / 26)
    letters.insert(letters.begin(), static_cast<wchar_t>(L'A' + (rest - 1) % 26));
  return letters + std::to_wstring(row);
}

template <class T>
void Filter_Excel::writeRange(unsigned sheet, const wchar_t* start, const wchar_t* end, const T& value)
{
  try {
    if (start == nullptr)
      throw Error() << "Invalid range start reference";
    if (end == nullptr)
      throw Error() << "Invalid range end reference";
    if (!myWorkbook)
      newWorkbook();
    // newWorkbook() logs its failures instead of throwing them, so success shows only in the
    // pointer.
    if (!myWorkbook)
      throw Error() << "Invalid workbook";
    std::unique_ptr<DispObject> sheets(myWorkbook->getObject(L"Worksheets"));
    std::unique_ptr<DispObject> worksheet(sheets->getObject(L"Item", ArgList().add(static_cast<int>(sheet))));
    std::unique_ptr<DispObject> range(worksheet->getObject(L"Range", ArgList().add(start).add(end)));
    range->putProperty(L"Value", makeVariant(value));
  } catch (const Error& error) {
    logError(error.text());
  }
}

void Filter_Excel::setRange(unsigned sheet, const wchar_t* start, const wchar_t* end, const double& value)
{
  writeRange(sheet, start, end, value);
}

void Filter_Excel::setRange(unsigned sheet, const wchar_t* start, const wchar_t* end, const std::wstring& value)
{
  writeRange(sheet, start, end, value);
}

void Filter_Excel::setRange(unsigned sheet, const wchar_t* start, const wchar_t* end, const int& value)
{
  writeRange(sheet, start, end, value);
}

void Filter_Excel::setCell(unsigned sheet, int row, int column, const double& value)
{
  // The name is built outside the try block of writeRange, so a row or column below 1 reaches the
  // caller as an exception and does not set failed().
  const std::wstring name = cellName(row, column);
  setRange(sheet, name.c_str(), name.c_str(), value);
}

void Filter_Excel::setCell(unsigned sheet, int row, int column, const int& value)
{
  const std::wstring name = cellName(row, column);
  setRange(sheet, name.c_str(), name.c_str(), value);
}

// Reads one cell by passing it as both corners of a range, then applies the converter. On failure
// the result is 0.0 or an empty text, which looks like real content; only failed() tells them
// apart. An empty cell arrives as VT_EMPTY, which neither converter accepts, so it counts as a
// failure.
template <class T>
T Filter_Excel::readCell(unsigned sheet, const wchar_t* cell, T (*convert)(const VARIANT&))
{
  try {
    if (cell == nullptr)
      throw Error() << "Invalid cell reference";
    if (!myWorkbook)
      newWorkbook();
    if (!myWorkbook)
      throw Error() << "Invalid workbook";
    std::unique_ptr<DispObject> sheets(myWorkbook->getObject(L"Worksheets"));
    std::unique_ptr<DispObject> worksheet(sheets->getObject(L"Item", ArgList().add(static_cast<int>(sheet))));
    std::unique_ptr<DispObject> range(worksheet->getObject(L"Range", ArgList().add(cell).add(cell)));
    VARIANT value = range->getProperty(L"Value");
    try {
      T converted = convert(value);
      VariantClear(&value);
      return converted;
    } catch (...) {
      // The value may own a string, so it is freed on the failing path as well before the outer
      // handler logs the error.
      VariantClear(&value);
      throw;
    }
  } catch (const Error& error) {
    logError(error.text());
  }
  return T();
}

double Filter_Excel::getCellDouble(unsigned sheet, const wchar_t* cell)
{
  return readCell<double>(sheet, cell, &CppCOM::variantToDouble);
}

double Filter_Excel::getCellDouble(unsigned sheet, int row, int column)
{
  const std::wstring name = cellName(row, column);
  return getCellDouble(sheet, name.c_str());
}

std::string Filter_Excel::getCellString(unsigned sheet, const wchar_t* cell)
{
  return readCell<std::string>(sheet, cell, &CppCOM::variantToString);
}
