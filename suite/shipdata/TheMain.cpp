#include "TheMain.h"

#include "BsdKesp.h"
#include "DatabaseChoice.h"
#include "FM_Bsd.h"
#include "FiBSD2000.h"
#include "Outils.h"
#include "PrintUtilities.h"
#include "ProgramWindow.h"
#include "SuiteProgram.h"
#include "SuiteStart.h"
#include "Vbrt.h"
#include "Yarb.h"
#include "YarbState.h"

#include <QApplication>
#include <QLineEdit>
#include <QTabWidget>

namespace {
ProgramWindow<FM_Bsd>& theWindow()
{
  static ProgramWindow<FM_Bsd> window;
  return window;
}
} // namespace

SuiteStart::Identity TheMain::Identity()
{
  // A failed shared check ends the program with status 1, as a start that
  // cannot go on does.
  return {"Yarb2000", 6, 1, 207, 1};
}

void TheMain::Wire()
{
  // The main window has closed (its question answered): every other window
  // closes with it and the program ends.
  Yarb::services().EndProgram = [] {
    QApplication::closeAllWindows();
    SuiteStart::RequestEnd(0);
  };
}

bool TheMain::Start(const std::string& commandLine)
{
  SuiteStart::Begin(Identity(), []() -> QWidget* { return mainWindow(); });
  Wire();
  return Main(commandLine);
}

void TheMain::End()
{
  CloseWindows();
  Yarb::services().EndProgram = {};
  SuiteStart::Finish();
}

int TheMain::Run(const std::string& commandLine)
{
  const int status = Start(commandLine) ? SuiteStart::Exec() : 1;
  End();
  return status;
}

FM_Bsd* TheMain::mainWindow()
{
  return theWindow().get();
}

void TheMain::CloseWindows()
{
  if (!theWindow())
    return;
  FM_Bsd* window = theWindow().release();
  window->hide();
  delete window;
}

bool TheMain::CheckVersions()
{
  if (SuiteProgram::state().DebugMode)
    Outils::ChangeToDirectory(Outils::GetIniString("Config", "Kesp_Path", SuiteProgram::ProgramFolder(), Yarb::SettingsFile));
  const float expected = 5.0f;
  const float found = BsdKesp::GetBsdKespVersion();
  if (found >= expected)
    return true;
  std::string text = "Program extension BsdKesp.dll version is ";
  text += Vbrt::format(found, "#0.00##");
  text += " instead of ";
  text += Vbrt::format(expected, "#0.00##");
  text += "\rMust end !";
  Outils::MsgWarning(text);
  return false;
}

bool TheMain::Main(const std::string& commandLine)
{
  Yarb::State& s = Yarb::state();
  SuiteProgram::State& program = SuiteProgram::state();
  if (Outils::CheckSingleInstance())
    return false;
  Outils::MouseWait();

  std::string line = commandLine;
  s.BrowseMode = Outils::ExtractSwitch(line, "/b");
  program.KvbMode = Outils::ExtractSwitch(line, "/KVB");
  if (program.KvbMode)
    program.Title += " KVB";
  bool debug = false;
  bool military = false;
  std::vector<std::string> others;
  // Taken from the folder the program was started in, before any change of
  // folder.
  s.BsdPath = DatabaseChoice::ArgumentPath(Outils::SplitCommandLine(line, debug, military, others));
  program.DebugMode = debug;
  program.MilitaryMode = military;
  if (military)
    program.Title += " MIL";

  if (!CheckVersions()) {
    Outils::MouseDefault();
    return false;
  }
  s.BsdModified = false;
  if (!Outils::FileExist(s.BsdPath))
    s.BsdPath = Outils::GetIniString("Config", "Current_DB", s.BsdPath, Yarb::SettingsFile);
  if (!Outils::FileExist(s.BsdPath)) {
    Outils::MsgWarning("Please specify a BSD or KEW file on the command line");
    return false;
  }
  s.BsdPath = Outils::AbsolutePath(s.BsdPath);
  // A report printed to a file is proposed beside the database or the
  // basic ship data file.
  PrintUtilities::state().DatabasePath = s.BsdPath;
  const std::string extension = Outils::GetExtension(s.BsdPath);
  try {
    if (extension == "kew" || extension == "ke2") {
      // A database every other program refuses at start (no database, a
      // damaged item header, no basic ship data) is refused here too, by
      // the same verdict, rather than read and then never saved.
      if (const std::optional<std::string> refusal = DatabaseChoice::Refusal(s.BsdPath)) {
        Outils::MsgWarning(*refusal);
        return false;
      }
      FiBSD2000::ReadBsdFromDatabase(s.BsdPath, s.Bsd);
    } else if (extension == "bsd") {
      FiBSD2000::LoadBsdFile(s.BsdPath, s.Bsd);
    } else {
      std::string text = "I can't read ";
      text += extension;
      text += " files";
      Outils::MsgWarning(text);
      return false;
    }
  } catch (const std::exception& failure) {
    // Basic ship data that do not read are shown and nothing is opened,
    // so nothing can be written over the file.
    Outils::MsgWarning(failure.what());
    return false;
  }

  theWindow().make();
  FM_Bsd& window = *theWindow();
  Yarb::SetCaption(window);
  QApplication::processEvents();
  window.show();
  QApplication::processEvents();
  Yarb::FillForm(window, s.Bsd);
  if (s.BrowseMode)
    Yarb::LockForBrowsing(window, window.palette().color(QPalette::Button));
  if (!FiBSD2000::IsDredger(s.Bsd))
    window.TAB_Bsd->setTabVisible(FM_Bsd::HopperWells, false);
  window.TX_Name[0]->setFocus();
  if (program.KvbMode)
    window.TAB_Bsd->setTabVisible(FM_Bsd::CalculationPrint, false);
  Outils::MouseDefault();
  return true;
}
