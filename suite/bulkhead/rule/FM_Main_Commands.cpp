// The main window's commands: open an arrangement, the checks, zoom, the
// bulkhead steps, the refresh, print, the trace files, the preferences and
// the about box.
#include "BhaPlot.h"
#include "BhaPreferences.h"
#include "BhaProgram.h"
#include "BhaProgramControls.h"
#include "DLL_GrKesp.h"
#include "DatabaseError.h"
#include "FIke2.h"
#include "FM_About.h"
#include "FM_BhaCBPanel.h"
#include "FM_BhaGraph.h"
#include "FM_Main.h"
#include "FM_SelSec.h"
#include "FiBhaResult.h"
#include "Outils.h"
#include "OutilsForms.h"
#include "SeptruleControls.h"
#include "SeptruleState.h"
#include "SuiteProgram.h"
#include "ZqToolbar.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStringList>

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
} // namespace

FM_Main::ProgramStarter& FM_Main::viewerStarter()
{
  static ProgramStarter starter = startDetached;
  return starter;
}

std::string FM_Main::viewerProgram()
{
  return QDir(QString::fromStdString(SuiteProgram::ProgramFolder())).absoluteFilePath(QStringLiteral("KVB-ReportViewer")).toStdString();
}

void FM_Main::ME_Load_Click()
{
  BhaProgram::State& state = BhaProgram::state();
  FM_SelSec chooser(state.Config.CurrentDb, ItemBha, this);
  chooser.setWindowTitle(QString::fromStdString(DLL_GrKesp::GetResString(709)));
  BhaProgram::showModal(chooser);
  if (chooser.tag() == QStringLiteral("Cancel") || chooser.tag().isEmpty())
    return;
  QApplication::processEvents();
  const int item = chooser.tag().toInt();
  // The arrangement changes only when the item reads (the reader has told
  // why not): the one shown keeps its results.
  if (!BhaProgramControls::ReadArrangementItem(item))
    return;
  // The results of an earlier run belong to another arrangement: they go,
  // with the commands that show them, until the next run; the run options
  // stay for the next run dialog.
  ProgramState& p = program();
  const BhaRunOptions run = p.Results.Run;
  p.Results = BhaResults{};
  p.Results.Run = run;
  p.ResultsValid = false;
  SeptruleControls::DisableResults();
  BhaProgramControls::RefreshAll();
}

void FM_Main::ME_Check_Click(std::int32_t kind, std::int32_t check)
{
  BhaProgram::currentKind() = kind;
  BhaProgram::currentDetail() = check;
  BhaProgramControls::RefreshAll();
}

void FM_Main::SS_Select_Click(int index)
{
  BhaProgramControls::SelectToolButton(*SS_Select, index, *ME_Zoom);
}

void FM_Main::ME_PreviousPanel_Click()
{
  BhaProgram::setBusy(false);
  BhaForms::FM_CBPanel* chooser = BhaProgramControls::windows().chooser;
  if (!chooser || chooser->CB_Panel->count() == 0)
    return;
  const int count = chooser->CB_Panel->count();
  const int index = chooser->CB_Panel->currentIndex();
  Outils::SetListIndex(*chooser->CB_Panel, index <= 0 ? count - 1 : index - 1);
}

void FM_Main::ME_NextPanel_Click()
{
  BhaProgram::setBusy(false);
  BhaForms::FM_CBPanel* chooser = BhaProgramControls::windows().chooser;
  if (!chooser || chooser->CB_Panel->count() == 0)
    return;
  const int count = chooser->CB_Panel->count();
  const int index = chooser->CB_Panel->currentIndex();
  Outils::SetListIndex(*chooser->CB_Panel, (index + 1) % count);
}

void FM_Main::ME_RefreshSection_Click()
{
  // The geometry warnings are shown again.
  BhaProgram::state().GeometryValid = false;
  // The drawing is fitted anew to the whole arrangement.
  if (BhaForms::FM_Graph* graph = BhaProgramControls::windows().graph)
    graph->NoZoom();
  BhaProgramControls::RefreshAll();
}

void FM_Main::ME_PrintData_Click()
{
  if (forms().PrintResults)
    forms().PrintResults(this);
}

void FM_Main::ME_Plot_Click()
{
  BhaPlot::PlotBulkheads(Outils::CaptionToTitle(ME_Plot->text().toStdString()));
}

void FM_Main::ME_FileView_Click(const char* fileName)
{
  const std::string path = FiBhaResult::TraceFolder() + fileName;
  if (!QFileInfo::exists(QString::fromStdString(path))) {
    DLL_GrKesp::ShowErrorRes("The file '\u00A4' has not been written yet: compute the bulkhead arrangement first.", {path});
    return;
  }
  const std::string viewer = viewerProgram();
  if (!viewerStarter()(viewer, {path}))
    DLL_GrKesp::ShowErrorRes("The report viewer \u00A4 is missing.", {viewer});
}

void FM_Main::ME_OptionPref_Click()
{
  BhaPreferences::ShowPreferences(this);
}

void FM_Main::ME_About_Click()
{
  FM_About about(this);
  about.setTitle(QString::fromStdString(BhaProgram::title() + DLL_GrKesp::GetResString(114) + Outils::FormatVersion()));
  about.setIcon(windowIcon().pixmap(32, 32));
  BhaProgram::showModal(about);
}

} // namespace Septrule
