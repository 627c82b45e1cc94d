/*
 * Answers a client's automation calls from workbooks held in memory. Calls go down a chain of
 * objects, from the application over workbooks and worksheets to a range, each made on request and
 * sharing ownership of the session. A value put into a range changes the cells and then saves the
 * whole workbook under the path built from the installed folder and prefix. The objects from the
 * workbook down check that their book is still open before they answer, as a client may hold them
 * after Close. The installation settings and the last session are shared by the whole process.
 */
#include "SpreadsheetServer.h"

#include "DispServer.h"

#include <list>

namespace {
using namespace SpreadsheetModel;

const CLSID spreadsheetClass{0x00020813, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};

struct Installation
{
  std::string folder;
  std::string prefix;
};

Installation& installation()
{
  static Installation settings;
  return settings;
}

struct SpreadsheetSession
{
  // A list, because BookRef keeps plain pointers to its elements: adding or removing one book
  // leaves the addresses of the others unchanged, which a vector would not.
  std::list<Workbook> books; // open workbooks; a closed one is removed
  int nextBook = 1;
  bool visible = false;
};

// Null until the first application object is created; after that it keeps the newest session alive
// even when the client has released its objects.
std::shared_ptr<SpreadsheetSession>& lastSession()
{
  static std::shared_ptr<SpreadsheetSession> session;
  return session;
}

// The place of one workbook: the session and the book, which stays valid
// while it is open.
struct BookRef
{
  std::shared_ptr<SpreadsheetSession> session;
  Workbook* book;
  bool open() const
  {
    // Only addresses are compared, so the pointer to a removed book is not dereferenced here.
    for (const Workbook& b : session->books)
      if (&b == book)
        return true;
    return false;
  }
};

// Reports the failure in the wording "Method 'Range' of object '_Worksheet' failed", carried by an
// exception that leaves the running call.
[[noreturn]] void failMember(const wchar_t* member, const wchar_t* object)
{
  throw DispServer::Fault{DISP_E_EXCEPTION,
                          std::wstring(L"Method '") + member + L"' of object '" + object + L"' failed", 0};
}

class RangeObject : public DispServer
{
public:
  RangeObject(BookRef book, std::size_t sheet, std::pair<int, int> first, std::pair<int, int> last)
      : myBook(std::move(book)), mySheet(sheet), myFirst(first), myLast(last)
  {
  }

protected:
  const std::vector<std::wstring>& memberNames() const override
  {
    static const std::vector<std::wstring> names = {L"Value"};
    return names;
  }
  // The member number is the position in memberNames; with Value as the only name it needs no
  // check here.
  void call(std::size_t, Call& c) override
  {
    if (!myBook.open())
      raise(L"Object required");
    // The sheet number was checked by WorksheetsObject when the worksheet was requested, and
    // sheets are not removed from a book, so it still fits.
    Cells& cells = myBook.book->sheets[mySheet].cells;
    if (!c.isPut()) {
      // Reading gives the top left cell only, also for a range of several cells; a cell that was
      // never written or was cleared reads as empty.
      const auto found = cells.find(myFirst);
      if (found == cells.end())
        c.returnEmpty();
      else if (std::holds_alternative<double>(found->second))
        c.returnDouble(std::get<double>(found->second));
      else
        c.returnString(std::get<std::wstring>(found->second));
      return;
    }
    c.expect(0);
    const VARIANT& v = c.newValue();
    // Stays without a value for VT_EMPTY, which makes the loop below erase the cells instead of
    // storing something in them.
    std::optional<Cell> value;
    switch (v.vt) {
    case VT_EMPTY:
      break;
    case VT_R8:
      value = v.dblVal;
      break;
    case VT_I4:
      value = static_cast<double>(v.lVal);
      break;
    case VT_INT:
      value = static_cast<double>(v.intVal);
      break;
    case VT_BOOL:
      // A true VARIANT_BOOL is -1, so it is turned into 1.0 here rather than converted as a
      // number.
      value = v.boolVal != 0 ? 1.0 : 0.0;
      break;
    case VT_BSTR:
      value = std::wstring(v.bstrVal != nullptr ? v.bstrVal : L"");
      break;
    default:
      throw Fault{DISP_E_TYPEMISMATCH, L"", 0};
    }
    // Both corners belong to the range, and WorksheetObject has put them in order: A1 to A10
    // writes rows 1 to 10 of column 1.
    for (int row = myFirst.first; row <= myLast.first; ++row)
      for (int column = myFirst.second; column <= myLast.second; ++column)
        if (value)
          cells[{row, column}] = *value;
        else
          cells.erase({row, column});
    // The path is worked out anew for each write, so a later install also moves the saves of books
    // already open. The cells have changed by now and keep their new values when the save fails.
    const std::string path = SpreadsheetServer::workbookPath(myBook.book->name);
    if (!path.empty() && !saveXlsx(*myBook.book, path))
      raise(L"Cannot save the workbook as " + std::wstring(path.begin(), path.end()));
  }

private:
  BookRef myBook;
  std::size_t mySheet;
  std::pair<int, int> myFirst;
  std::pair<int, int> myLast;
};

class WorksheetObject : public DispServer
{
public:
  WorksheetObject(BookRef book, std::size_t sheet) : myBook(std::move(book)), mySheet(sheet) {}

protected:
  const std::vector<std::wstring>& memberNames() const override
  {
    static const std::vector<std::wstring> names = {L"Range", L"Name"};
    return names;
  }
  void call(std::size_t member, Call& c) override
  {
    if (!myBook.open())
      raise(L"Object required");
    if (member == 1) {
      c.returnString(myBook.book->sheets[mySheet].name);
      return;
    }
    if (c.count() < 1 || c.count() > 2)
      throw Fault{DISP_E_BADPARAMCOUNT, L"", 0};
    // With one argument both lines read the same text, so the range is that single cell.
    const auto first = parseCell(c.asString(0));
    const auto last = parseCell(c.asString(c.count() - 1));
    if (!first || !last)
      failMember(L"Range", L"_Worksheet");
    // Rows and columns are sorted separately, so any two opposite corners will do: "B1" and "A3"
    // become (1, 1) to (3, 2).
    const std::pair<int, int> from{std::min(first->first, last->first), std::min(first->second, last->second)};
    const std::pair<int, int> to{std::max(first->first, last->first), std::max(first->second, last->second)};
    c.returnObject(new RangeObject(myBook, mySheet, from, to));
  }

private:
  BookRef myBook;
  std::size_t mySheet;
};

class WorksheetsObject : public DispServer
{
public:
  explicit WorksheetsObject(BookRef book) : myBook(std::move(book)) {}

protected:
  const std::vector<std::wstring>& memberNames() const override
  {
    static const std::vector<std::wstring> names = {L"Item", L"Count"};
    return names;
  }
  void call(std::size_t member, Call& c) override
  {
    if (!myBook.open())
      raise(L"Object required");
    const long count = static_cast<long>(myBook.book->sheets.size());
    if (member == 1) {
      c.returnLong(count);
      return;
    }
    c.expect(1);
    const long index = c.asLong(0);
    // Clients count sheets from 1, the vector from 0; the check must come before the subtraction
    // below, which would turn index 0 into a huge unsigned number.
    if (index < 1 || index > count)
      throw Fault{DISP_E_BADINDEX, L"", 0};
    c.returnObject(new WorksheetObject(myBook, static_cast<std::size_t>(index - 1)));
  }

private:
  BookRef myBook;
};

class WorkbookObject : public DispServer
{
public:
  explicit WorkbookObject(BookRef book) : myBook(std::move(book)) {}

protected:
  const std::vector<std::wstring>& memberNames() const override
  {
    static const std::vector<std::wstring> names = {L"Worksheets", L"Close", L"Name"};
    return names;
  }
  void call(std::size_t member, Call& c) override
  {
    if (!myBook.open())
      raise(L"Object required");
    switch (member) {
    case 0:
      c.returnObject(new WorksheetsObject(myBook));
      return;
    case 1:
      // Finds the book by address, not by name. From here on the objects still referring to it
      // fail their open() check; the file already saved stays on disk.
      myBook.session->books.remove_if([this](const Workbook& b) { return &b == myBook.book; });
      return;
    default:
      c.returnString(myBook.book->name);
    }
  }

private:
  BookRef myBook;
};

class WorkbooksObject : public DispServer
{
public:
  explicit WorkbooksObject(std::shared_ptr<SpreadsheetSession> session) : mySession(std::move(session)) {}

protected:
  const std::vector<std::wstring>& memberNames() const override
  {
    static const std::vector<std::wstring> names = {L"Add", L"Count"};
    return names;
  }
  void call(std::size_t member, Call& c) override
  {
    if (member == 1) {
      c.returnLong(static_cast<LONG>(mySession->books.size()));
      return;
    }
    c.expect(0);
    Workbook book;
    // The number goes up with each Add and is not given back by Close, so after closing Book1 the
    // next book is Book2 and does not replace the first one's file.
    book.name = L"Book" + std::to_wstring(mySession->nextBook++);
    book.sheets.push_back(Worksheet{L"Sheet1", {}});
    mySession->books.push_back(std::move(book));
    // The address must be that of the element in the list; the local book has been moved from and
    // ends with this call. Nothing is saved until a value is written.
    c.returnObject(new WorkbookObject(BookRef{mySession, &mySession->books.back()}));
  }

private:
  std::shared_ptr<SpreadsheetSession> mySession;
};

class SpreadsheetApplicationObject : public DispServer
{
public:
  explicit SpreadsheetApplicationObject(std::shared_ptr<SpreadsheetSession> session) : mySession(std::move(session)) {}

protected:
  const std::vector<std::wstring>& memberNames() const override
  {
    static const std::vector<std::wstring> names = {L"Visible", L"Workbooks"};
    return names;
  }
  void call(std::size_t member, Call& c) override
  {
    if (member == 1) {
      c.returnObject(new WorkbooksObject(mySession));
      return;
    }
    if (c.isPut()) {
      const VARIANT& v = c.newValue();
      if (v.vt != VT_BOOL)
        throw Fault{DISP_E_TYPEMISMATCH, L"", 0};
      // Only remembered, to be read back as 1 or 0; no window is shown or hidden.
      mySession->visible = v.boolVal != 0;
    } else {
      c.returnLong(mySession->visible ? 1 : 0);
    }
  }

private:
  std::shared_ptr<SpreadsheetSession> mySession;
};
} // namespace

void SpreadsheetServer::install(const std::string& folder, const std::string& prefix)
{
  installation() = Installation{folder, prefix};
  ComClasses::add(L"Excel.Application", spreadsheetClass, [] {
    // Each new application object starts an empty session with its numbering at Book1. Earlier
    // objects keep working on their own session, which lastWorkbooks no longer sees.
    lastSession() = std::make_shared<SpreadsheetSession>();
    return static_cast<IUnknown*>(static_cast<IDispatch*>(new SpreadsheetApplicationObject(lastSession())));
  });
}

void SpreadsheetServer::uninstall()
{
  // Only the class registration goes; the settings and the last session remain, so lastWorkbooks
  // still answers.
  ComClasses::remove(spreadsheetClass);
}

std::vector<SpreadsheetModel::Workbook> SpreadsheetServer::lastWorkbooks()
{
  if (!lastSession())
    return {};
  // Returns copies, which later calls of the client do not change.
  return {lastSession()->books.begin(), lastSession()->books.end()};
}

std::string SpreadsheetServer::workbookPath(const std::wstring& bookName)
{
  std::string name(bookName.begin(), bookName.end());
  const Installation& settings = installation();
  if (settings.folder.empty())
    return std::string();
  // Folder "out", prefix "ship_" and book "Book1" give "out/ship_Book1.xlsx".
  return settings.folder + "/" + settings.prefix + name + ".xlsx";
}
