// The File menu's exports as the main window decodes them: the section to
// the finite-element pre-processor and the sample cells to the spreadsheet
// program, through the local automation servers, which write their files
// beside the project's section input file.
#include "ActMan_Action.h"
#include "ActMan_Uri.h"
#include "Filter_Excel.h"
#include "Filter_FEMAP.h"
#include "PreProcessorServer.h"
#include "SM.h"
#include "SpreadsheetServer.h"
#include "TextException.h"
#include "WSP_MainWindowBase.h"
#include "WSP_Program.h"
#include "__mlException.h"

#include <QApplication>

#include <filesystem>

namespace {
using Error = ML::__mlException<ML::__mlError>;

using WSP_Program::info;

// Where the servers put their files: the project file's folder and name
// without extension; nothing for an empty project.
struct ExportPlace
{
  std::string folder;
  std::string stem;
};

ExportPlace exportPlace()
{
  const std::string& file = WSP_Program::state().projectFile;
  if (file.empty())
    return {};
  const std::filesystem::path path(file);
  const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
  return {folder.string(), path.stem().string()};
}

class WaitCursor
{
public:
  WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~WaitCursor() { QApplication::restoreOverrideCursor(); }
  WaitCursor(const WaitCursor&) = delete;
  WaitCursor& operator=(const WaitCursor&) = delete;
};
} // namespace

void WSP_MainWindowBase::exportToFEMAP(const ActMan_Action& action)
{
  try {
    if (SM::SectionSet().empty())
      throw Error() << "Cannot export to FEMAP: there is no model";
    info("Starting export of section to FEMAP...");
    const std::string computer = ActMan_Uri::unescapeArg(action.query());
    const ExportPlace place = exportPlace();
    const std::string bulkData = place.stem.empty() ? std::string() : place.folder + "/" + place.stem + ".bdf";
    PreProcessorServer::install(bulkData);
    Filter_FEMAP filter("", WSP_Program::currentShip());
    bool complete = filter.activate(computer);
    {
      WaitCursor waiting;
      complete = filter.exportModel(25, 0.78) && complete;
    }
    // Only a model that got through whole is reported as exported.
    if (complete) {
      info("Export to FEMAP completed.");
      if (!bulkData.empty())
        info("The FEMAP model is in " + bulkData);
    }
  } catch (const TextException& error) {
    (Error() << error.text()).log();
  } catch (const Error& error) {
    (Error() << error.text()).log();
  }
}

void WSP_MainWindowBase::exportToExcel(const ActMan_Action&)
{
  if (SM::SectionSet().empty())
    throw Error() << "Cannot export to MS Excel: there is no model";
  info("Starting export of data to MS Excel...");
  try {
    const ExportPlace place = exportPlace();
    SpreadsheetServer::install(place.folder, place.stem.empty() ? std::string() : place.stem + "_");
    Filter_Excel filter("", WSP_Program::currentShip());
    filter.activate("");
    filter.newWorkbook();
    filter.setRange(1, L"A1", L"A10", 10.0);
    filter.setRange(1, L"B1", L"B1", std::wstring(L"Hello World"));
    filter.setCell(1, 2, 3, 20.0);
    filter.setCell(1, 2, 30, -5);
    filter.getCellDouble(1, L"A1");
    filter.getCellString(1, L"B1");
    filter.getCellDouble(1, 2, 30);
    // The accessors log their own failures; the export is complete only
    // when none failed.
    if (!filter.failed()) {
      info("Export of data to MS Excel completed.");
      const auto books = SpreadsheetServer::lastWorkbooks();
      if (!place.folder.empty() && !books.empty())
        info("The workbook is in " + SpreadsheetServer::workbookPath(books.front().name));
    }
  } catch (const TextException& error) {
    (Error() << error.text()).log();
  } catch (const Error& error) {
    (Error() << error.text()).log();
  }
}
