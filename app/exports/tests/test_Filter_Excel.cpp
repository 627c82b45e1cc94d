// The spreadsheet export: cell names, writing ranges and cells into the
// spreadsheet server, reading them back, and the failures that are logged.

#include "Filter_Excel.h"
#include "LogCapture.h"
#include "ScratchDir.h"
#include "SpreadsheetServer.h"
#include "__mlException.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {
// The tests drive Filter_Excel against a SpreadsheetServer that saves into a scratch directory,
// and check writes from two sides: through the filter's own getters and through the workbooks and
// files the server leaves. Steps that fail do not throw; they log a text and failed() turns true,
// whereas cellName and application() throw. The application has to be activated first, and a write
// without an open workbook opens one.
std::string narrow(const std::wstring& text)
{
  // Each wide character is cut to one char, which is enough for cell names of plain letters and
  // digits.
  return std::string(text.begin(), text.end());
}

TEST(FilterExcelCellName, LettersThenRow)
{
  // Column letters count in base 26 without a zero: 26 is Z, 27 is AA, 702 = 26 * 26 + 26 is ZZ
  // and 703 starts AAA. The pair 728 and 729 checks the carry from AAZ to ABA; 16384 and 1048576
  // are the spreadsheet's last column and row.
  struct Case
  {
    int row, column;
    const char* name;
  } cases[] = {{1, 1, "A1"},       {3, 26, "Z3"},      {3, 27, "AA3"},     {2, 30, "AD2"},  {9, 702, "ZZ9"},
               {4, 703, "AAA4"},   {1, 728, "AAZ1"},   {1, 729, "ABA1"},   {5, 16384, "XFD5"},
               {1048576, 52, "AZ1048576"}};
  for (const Case& c : cases)
    EXPECT_EQ(narrow(Filter_Excel::cellName(c.row, c.column)), c.name) << c.row << "," << c.column;
}

TEST(FilterExcelCellName, RowsAndColumnsBelowOneAreRefused)
{
  EXPECT_EQ(errorOf([] { Filter_Excel::cellName(0, 1); }), "Invalid row 0");
  EXPECT_EQ(errorOf([] { Filter_Excel::cellName(1, -3); }), "Invalid col -3");
}

class FilterExcelTest : public ::testing::Test
{
protected:
  // The prefix goes in front of the workbook's name, so Book1 is saved as test_Book1.xlsx.
  void SetUp() override { SpreadsheetServer::install(myDir.path().string(), "test_"); }
  void TearDown() override { SpreadsheetServer::uninstall(); }

  const SpreadsheetModel::Cells& sheet1()
  {
    // The list is kept in the fixture so that the returned reference outlives the call. The next
    // call replaces it, and at() throws when no workbook or sheet exists.
    myBooks = SpreadsheetServer::lastWorkbooks();
    return myBooks.at(0).sheets.at(0).cells;
  }

  ScratchDir myDir;
  // Its constructor clears the logger's history, so messages of earlier tests are not counted.
  LogCapture myLog;
  std::vector<SpreadsheetModel::Workbook> myBooks;
};

TEST_F(FilterExcelTest, WritesRangesAndCellsAndReadsThemBack)
{
  Filter_Excel excel("", nullptr);
  excel.activate("");
  excel.newWorkbook();
  // One value fills the whole range, here ten cells.
  excel.setRange(1, L"A1", L"A10", 10.0);
  excel.setRange(1, L"B1", L"B1", std::wstring(L"Hello World"));
  excel.setCell(1, 2, 3, 20.0);
  // Column 30 is AD, so this also takes the two-letter names through a real write.
  excel.setCell(1, 2, 30, -5);
  EXPECT_DOUBLE_EQ(excel.getCellDouble(1, L"A1"), 10.0);
  EXPECT_EQ(excel.getCellString(1, L"B1"), "Hello World");
  // The spreadsheet keeps every number as a double, so the integer reads
  // back as one.
  EXPECT_DOUBLE_EQ(excel.getCellDouble(1, 2, 30), -5.0);
  EXPECT_FALSE(excel.failed());
  EXPECT_TRUE(myLog.errors().empty());

  const SpreadsheetModel::Cells& cells = sheet1();
  for (int row = 1; row <= 10; ++row)
    EXPECT_EQ(cells.at({row, 1}), SpreadsheetModel::Cell(10.0)) << row;
  EXPECT_EQ(cells.at({1, 2}), SpreadsheetModel::Cell(std::wstring(L"Hello World")));
  EXPECT_EQ(cells.at({2, 3}), SpreadsheetModel::Cell(20.0));
  EXPECT_EQ(cells.at({2, 30}), SpreadsheetModel::Cell(-5.0));
  // Ten cells of column A, B1, C2 and AD2 make 13; a larger count would mean that a write touched
  // other cells.
  EXPECT_EQ(cells.size(), 13u);
  EXPECT_TRUE(std::filesystem::exists(myDir / "test_Book1.xlsx"));
  EXPECT_EQ(myDir.entries(), 1u); // no temporary file left behind
}

TEST_F(FilterExcelTest, ReadingAsTheWrongKindLogsTheConversionError)
{
  Filter_Excel excel("", nullptr);
  excel.activate("");
  excel.setRange(1, L"A1", L"A1", 10.0); // opens a workbook of its own
  excel.setRange(1, L"B1", L"B1", std::wstring(L"Hello World"));
  EXPECT_FALSE(excel.failed());
  // A failed read returns an empty text or 0.0, which a caller cannot tell from a real value
  // without looking at failed().
  EXPECT_EQ(excel.getCellString(1, L"A1"), "");
  EXPECT_DOUBLE_EQ(excel.getCellDouble(1, L"B1"), 0.0);
  EXPECT_DOUBLE_EQ(excel.getCellDouble(1, L"C7"), 0.0); // an empty cell
  EXPECT_EQ(myLog.errors(), std::vector<std::string>(3, "Conversion from/to Variant failed (invalid variant type)"));
  EXPECT_TRUE(excel.failed());
}

TEST_F(FilterExcelTest, NullRangeEndsAndCellsAreLoggedAndNothingIsWritten)
{
  Filter_Excel excel("", nullptr);
  excel.activate("");
  excel.setRange(1, L"A1", nullptr, 1.0);
  excel.setRange(1, nullptr, L"A1", 1.0);
  EXPECT_DOUBLE_EQ(excel.getCellDouble(1, nullptr), 0.0);
  EXPECT_EQ(myLog.errors(), (std::vector<std::string>{"Invalid range end reference",
                                                      "Invalid range start reference",
                                                      "Invalid cell reference"}));
  // The references are refused before a workbook is opened, so the server has none and the
  // directory stays empty.
  EXPECT_TRUE(SpreadsheetServer::lastWorkbooks().empty());
  EXPECT_EQ(myDir.entries(), 0u);
}

TEST_F(FilterExcelTest, WithoutTheApplicationEveryStepLogsAndNothingIsWritten)
{
  Filter_Excel excel("", nullptr);
  excel.newWorkbook();
  excel.setRange(1, L"A1", L"A1", 1.0);
  // Two calls leave three messages, because setRange without a workbook first tries to open one
  // and then reports that it still has none.
  EXPECT_EQ(myLog.errors(), (std::vector<std::string>{"Excel is not running", "Excel is not running",
                                                      "Invalid workbook"}));
  EXPECT_TRUE(excel.failed());
}

TEST_F(FilterExcelTest, SecondActivationAndRemoteComputersAreRefused)
{
  Filter_Excel excel("", nullptr);
  excel.activate("");
  excel.activate("");
  EXPECT_EQ(myLog.errors(), std::vector<std::string>{"Excel already activated"});

  // A new capture clears the shared history, so it must come after the check of the first filter's
  // error.
  LogCapture remoteLog;
  Filter_Excel remote("", nullptr);
  remote.activate("ws12");
  ASSERT_EQ(remoteLog.errors().size(), 1u);
  EXPECT_NE(remoteLog.errors()[0].find("The RPC server is unavailable."), std::string::npos);
  // A failed activation leaves the filter without an application, as if it had never been called.
  EXPECT_EQ(errorOf([&] { remote.application(); }), "Excel is not running");
}

TEST_F(FilterExcelTest, ANewWorkbookClosesThePreviousOne)
{
  Filter_Excel excel("", nullptr);
  excel.activate("");
  excel.newWorkbook();
  excel.setRange(1, L"A1", L"A1", 1.0);
  excel.newWorkbook();
  excel.setRange(1, L"A1", L"A1", 2.0);
  const auto books = SpreadsheetServer::lastWorkbooks();
  ASSERT_EQ(books.size(), 1u);
  // The numbering goes on although the first workbook is closed: the one left is Book2 and holds
  // only the second value.
  EXPECT_EQ(books[0].name, L"Book2");
  EXPECT_EQ(books[0].sheets[0].cells.at({1, 1}), SpreadsheetModel::Cell(2.0));
}

TEST_F(FilterExcelTest, AnUnknownSheetOrBadRangeIsLogged)
{
  Filter_Excel excel("", nullptr);
  excel.activate("");
  // A new workbook has no second sheet, and rows start at 1, so A0 is no cell. Both refusals come
  // from the server, and the filter goes on after the first.
  excel.setRange(2, L"A1", L"A1", 1.0);
  excel.setRange(1, L"A0", L"A1", 1.0);
  const auto errors = myLog.errors();
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_NE(errors[0].find("Invalid index."), std::string::npos) << errors[0];
  EXPECT_EQ(errors[1], "An exception has been raised by Invoke: Method 'Range' of object '_Worksheet' failed(argErr=0)");
}

TEST_F(FilterExcelTest, AWorkbookThatCannotBeSavedFailsTheWrite)
{
  // This replaces the fixture's installation by one whose directory does not exist. The write then
  // fails at saving, and the message is compared only up to the path.
  SpreadsheetServer::install((myDir / "missing").string(), "test_");
  Filter_Excel excel("", nullptr);
  excel.activate("");
  excel.setRange(1, L"A1", L"A1", 1.0);
  ASSERT_EQ(myLog.errors().size(), 1u);
  EXPECT_EQ(myLog.errors()[0].rfind("An exception has been raised by Invoke: Cannot save the workbook as ", 0), 0u);
  EXPECT_TRUE(excel.failed());
}
} // namespace
