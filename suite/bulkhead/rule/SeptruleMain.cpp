#include "SeptruleMain.h"

#include "BhaManagerGeneral.h"
#include "BhaMethod.h"
#include "BhaResultSummary.h"
#include "DLL_GrKesp.h"
#include "DatabaseChoice.h"
#include "DatabaseError.h"
#include "FIke2.h"
#include "FiBSD2000.h"
#include "FiBhaResult.h"
#include "GrKesp.h"
#include "KespIni.h"
#include "MHyperShared.h"
#include "Outils.h"
#include "SuiteProgram.h"
#include "Vbrt.h"
#include "WinPrompts.h"
#include "ZqBeam.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStringList>
#include <cmath>
#include <fstream>
#include <locale>

namespace Septrule {
namespace {

bool startDetached(const std::string& program, const std::vector<std::string>& arguments)
{
  const QFileInfo viewer(QString::fromStdString(program));
  QStringList list;
  for (const std::string& argument : arguments)
    list << QString::fromStdString(argument);
  return viewer.isFile() && viewer.isExecutable() && QProcess::startDetached(viewer.absoluteFilePath(), list);
}

// The arrangement of the item; a missing or unreadable item has said so
// (the reader's own message, or the file's fault in a box) and leaves none.
bool readArrangement(TheMain::Program& p)
{
  if (p.Config.ItemNumber <= 0)
    return false;
  BhaRecord read;
  try {
    if (FIke2::ReadBha(p.Config.CurrentDb, p.Config.ItemNumber, read) > 0.0f) {
      p.Bha = std::move(read);
      return true;
    }
  } catch (const DatabaseError& failure) {
    DLL_GrKesp::ShowErrorRes(std::string(failure.what()));
  }
  p.Config.ItemNumber = 0;
  return false;
}

// The arrangement the user opens when the command line named none: one of
// the database's bulkhead arrangements, or none when cancelled.
bool openArrangement(TheMain::Program& p)
{
  const std::vector<MHyperShared::ModelListEntry> items = MHyperShared::FillModelList(p.Config.CurrentDb, 1);
  if (items.empty()) {
    DLL_GrKesp::ShowErrorRes("The database '\u00A4' holds no bulkhead arrangement", {p.Config.CurrentDb});
    return false;
  }
  WinPrompts::Choice choice;
  choice.title = SuiteProgram::state().Title;
  choice.label = "Bulkhead arrangement to calculate";
  for (const MHyperShared::ModelListEntry& entry : items)
    choice.items.push_back(entry.Text);
  const std::optional<int> chosen = WinPrompts::choose(choice);
  if (!chosen)
    return false;
  p.Config.ItemNumber = static_cast<std::int16_t>(items[static_cast<std::size_t>(*chosen)].Item);
  return readArrangement(p);
}
} // namespace

TheMain::CommandLine TheMain::ParseCommandLine(const std::string& line)
{
  CommandLine parsed;
  std::string rest = line;
  parsed.SwitchV = Outils::ExtractSwitch(rest, "/V");
  parsed.Kvb = Outils::ExtractSwitch(rest, "/KVB");
  std::vector<std::string> more(1);
  parsed.Database = Outils::SplitCommandLine(rest, parsed.Debug, parsed.Military, more);
  parsed.ItemText = more[0];
  return parsed;
}

std::int16_t TheMain::ItemNumber(const std::string& text)
{
  double value = 0.0;
  try {
    value = Vbrt::val(text);
  } catch (const std::exception&) {
    return 0;
  }
  const double rounded = std::nearbyint(value);
  if (!(rounded >= 1.0 && rounded <= 32767.0))
    return 0;
  return static_cast<std::int16_t>(rounded);
}

std::vector<Mgeneral::VersionCheck> TheMain::VersionChecks()
{
  // The bulkhead programs' libraries, with the result record this program
  // hands to the drawing as third and the beam library last.
  std::vector<Mgeneral::VersionCheck> checks = Mgeneral::BulkheadProgramChecks();
  checks.insert(checks.begin() + std::min<std::ptrdiff_t>(2, static_cast<std::ptrdiff_t>(checks.size())),
                Mgeneral::VersionCheck{"GrKesp Bulkhead Result", GrKesp::GetGrKespBhaResultVersion, 0.006f, false});
  // The continuous beam of the stiffeners of several spans, last.
  checks.push_back(Mgeneral::VersionCheck{"Beam", GetBeamVersion, 0.4f, true});
  return checks;
}

TheMain::Program& TheMain::program()
{
  static Program p;
  return p;
}

void TheMain::SetDefaults(BhaResults& results)
{
  results.Run.Compute[1] = true;
  results.Run.Compute[2] = true;
}

void TheMain::RunAll(Program& p)
{
  BhaRunOptions& run = p.Results.Run;
  const std::size_t count = p.Bha.Bulkheads.empty() ? 0 : p.Bha.Bulkheads.size() - 1;
  run.Chosen.assign(count + 1, true);
  run.Chosen[0] = false;
  run.Compute[1] = true;
  run.Compute[2] = true;
  run.LoadCase = 0;
  if (p.Bha.StateType == 3) {
    // A survey: the partial reassessment, which needs no as-built
    // reference; the reference keeps what it held.
    run.CalcMode = 2;
    run.Compute[3] = true;
    run.FullReassess = false;
  } else {
    run.CalcMode = 1;
    run.Compute[3] = false;
    run.FullReassess = false;
    p.AsBuilt = p.Bha;
  }
  MessageRecorder recorder;
  CManagerGeneral::Compute(p.Bsd, p.Bha, p.Results, p.AsBuilt);
  p.Messages = recorder.messages();
}

std::string TheMain::WriteSummary(const Program& p)
{
  const std::string path = FiBhaResult::TraceFolder() + BhaResultSummary::SummaryName;
  if (!FiBhaResult::EnsureTraceFolder()) {
    DLL_GrKesp::ShowErrorRes("Can not write the file '\u00A4'", {path});
    return {};
  }
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.imbue(std::locale::classic());
  BhaResultSummary::Print(out, p.Bha, p.Results, p.Messages);
  out.close();
  if (!out) {
    DLL_GrKesp::ShowErrorRes("Can not write the file '\u00A4'", {path});
    return {};
  }
  return path;
}

TheMain::ProgramStarter& TheMain::viewerStarter()
{
  static ProgramStarter starter = startDetached;
  return starter;
}

std::string TheMain::ViewerProgram()
{
  return QDir(QString::fromStdString(SuiteProgram::ProgramFolder())).absoluteFilePath(QStringLiteral("KVB-ReportViewer")).toStdString();
}

void TheMain::OpenReports(const Program& p)
{
  const std::string folder = FiBhaResult::TraceFolder();
  std::vector<std::string> files;
  if (!p.SummaryPath.empty())
    files.push_back(p.SummaryPath);
  // The viewer skips a trace file the run did not write.
  files.push_back(folder + FiBhaResult::EppTraceName);
  files.push_back(folder + FiBhaResult::StiffenerTraceName);
  const std::string viewer = ViewerProgram();
  if (!viewerStarter()(viewer, files))
    DLL_GrKesp::ShowErrorRes("The report viewer \u00A4 is missing.", {viewer});
}

int TheMain::Main(const std::string& commandLine)
{
  Program& p = program();
  SuiteProgram::State& state = SuiteProgram::state();
  // "/KVB" is refused before anything is shown or read.
  Outils::MouseWait();
  const CommandLine line = ParseCommandLine(commandLine);
  if (line.Kvb) {
    Outils::MouseDefault();
    WinPrompts::message({"Execution Error : \rThis program cannot perform KVB calculation \r", "Error", WinPrompts::Buttons::OKCancel,
                         WinPrompts::Icon::Exclamation});
    return 1;
  }
  state.DebugMode = line.Debug;
  // The shared modules' versions of this program (connection names, the
  // stiffener check's profiles).
  state.BulkheadCalculation = true;
  state.MilitaryMode = line.Military;
  if (line.Military)
    state.Title += " MIL";

  // The libraries.
  ConfigSettings beforeSettings;
  KespIni::ReadKespIniConfig(SettingsFile, beforeSettings);
  if (!Mgeneral::CheckExtensionVersions(beforeSettings, VersionChecks())) {
    Outils::MouseDefault();
    return 1;
  }

  // The settings, then the database and item of the command line.
  KespIni::ReadKespIniConfig(SettingsFile, p.Config);
  p.Config.ItemNumber = 0;
  p.Config.SwitchV = line.SwitchV ? -1 : 0;
  SetDefaults(p.Results);
  Outils::ChangeToDirectory(Outils::GetFolder(p.Config.WorkPath));
  if (!line.Database.empty()) {
    p.Config.ItemNumber = ItemNumber(line.ItemText);
    p.Config.CurrentDb = Outils::AbsolutePath(line.Database);
  }

  // A database, asked for when the line and the settings give none.
  if (!DatabaseChoice::IsUsableDatabase(p.Config.CurrentDb)) {
    const std::string chosen = DatabaseChoice::PromptForDatabase(p.Config.CurrentDb);
    if (chosen.empty()) {
      Outils::MouseDefault();
      return 1;
    }
    p.Config.CurrentDb = chosen;
  }

  // The copy made at start; a failed copy is told and the start goes on.
  if (p.Config.BakFile != 0) {
    try {
      FIke2::BackupFile(p.Config.CurrentDb, ".old");
    } catch (const std::exception& failure) {
      DLL_GrKesp::ShowErrorRes(std::string(failure.what()));
    }
  }

  // The ship.
  try {
    FiBSD2000::ReadBsdFromDatabase(p.Config.CurrentDb, p.Bsd);
  } catch (const DatabaseError& failure) {
    DLL_GrKesp::ShowErrorRes(std::string(failure.what()));
  }

  // The arrangement: the item of the command line, else one the
  // user opens.
  const bool named = p.Config.ItemNumber > 0;
  if (!(named ? readArrangement(p) : openArrangement(p))) {
    Outils::MouseDefault();
    return 1;
  }

  // The run, its summary and the files shown.
  RunAll(p);
  p.SummaryPath = WriteSummary(p);
  OpenReports(p);
  Outils::MouseDefault();
  return 0;
}

} // namespace Septrule
