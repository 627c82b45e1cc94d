// The main window's commands: the run, the enabling after a run, the result
// views and checks, zoom, panel stepping, the result files and IACS tables,
// the debugging files, and the settings, copy, export and plot commands.
#include "FM_Main.h"

#include "CIniEPP.h"
#include "FIResult.h"
#include "FM_About.h"
#include "FM_Glo.h"
#include "FM_Pref.h"
#include "FM_Prerun.h"
#include "FM_View.h"
#include "KespulState.h"
#include "MHyperSharedForms.h"
#include "MHyperSharedKernel.h"
#include "Maffect.h"
#include "McontrolsForms.h"
#include "Minul.h"
#include "Mkespul.h"
#include "NumberRule.h"
#include "Occur.h"
#include "Outils.h"
#include "PelkMaestra.h"
#include "Pelkcoll.h"
#include "TextException.h"
#include "PictureBoxControl.h"
#include "SafeFile.h"
#include "SectionWindows.h"
#include "SuiteProgram.h"
#include "ToolBarTools.h"
#include "Tracing.h"
#include "WinPrompts.h"
#include "ZqToolbar.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QProcess>

#include <algorithm>
#include <cmath>

namespace {
void box(const std::string& text)
{
  WinPrompts::message({text, SuiteProgram::state().Title, WinPrompts::Buttons::OK, WinPrompts::Icon::None});
}

bool startDetached(const QString& program, const QStringList& arguments)
{
  const QFileInfo viewer(program);
  return viewer.isFile() && viewer.isExecutable() && QProcess::startDetached(program, arguments);
}

// The view options window shown in the panel chooser's column, beside the
// section picture rather than over it, in front of the result window
// there, which a result command shows again.
void showViewOptions()
{
  FM_View* view = Kespul::windows().view;
  if (!view)
    return;
  view->show();
  MHyperShared::DockInFront(*view);
}

// The panel typed in the debugging prompt: a whole number of a panel of
// the section; any other text is refused, naming the rule, and asked for
// again. Empty or cancelled gives 0.
int typedPanel(const WinPrompts::TextPrompt& prompt, int panels)
{
  NumberRule rule = NumberRule::between(1, std::max(panels, 1));
  rule.whole = true;
  rule.emptyAccepted = true;
  const std::optional<double> panel = NumberRules::ask(prompt, rule, "Panel");
  return panel ? static_cast<int>(*panel) : 0;
}
} // namespace

FM_Main::ProgramStarter& FM_Main::viewerStarter()
{
  static ProgramStarter starter = startDetached;
  return starter;
}

QString FM_Main::viewerProgram()
{
  return QDir(QString::fromStdString(SuiteProgram::ProgramFolder())).absoluteFilePath(QStringLiteral("KVB-ReportViewer"));
}

void FM_Main::SS_Run_Click(const std::string&, int index, std::int16_t, bool)
{
  if (Kespul::busy())
    return;
  Kespul::setBusy(true);
  for (int i = 0; i < SS_Run->Btns(); ++i)
    if (i != index && SS_Run->BtnValue(i))
      SS_Run->setBtnValue(i, false);
  if (index >= 0 && index < SS_Run->Btns() && !SS_Run->BtnValue(index))
    SS_Run->setBtnValue(index, true);
  Kespul::setBusy(false);
  // The geometric properties of an earlier run stay in view behind the
  // run dialog.
  const KespRule::RunOptions& options = Kespul::state().Engine.Run.Options;
  if (Kespul::runFlag(options, 27) || Kespul::runFlag(options, 28))
    SS_Objects->setBtnValue(0, true);
  // The strake and stiffener windows show elements of the run about to be
  // replaced.
  Mkespul::UnloadResultForm(Kespul::KindStiffeners);
  Mkespul::UnloadResultForm(Kespul::KindStrakes);
  FM_Prerun dialog(this);
  Kespul::showModal(dialog);
  update();
}

void FM_Main::EnableResultMenus(const KespRule::ResultMenuStates& states)
{
  // A run only ever adds commands: what an earlier run allowed stays.
  for (int position = 0; position < static_cast<int>(states.Buttons.size()); ++position)
    if (states.Buttons[static_cast<std::size_t>(position)])
      SS_Objects->setBtnEnabled(position, true);
  const std::pair<bool, QAction*> menus[] = {
      {states.ME_Geo, ME_Geo},
      {states.ME_Glo, ME_Glo},
      {states.ME_StrStd, ME_StrStd},
      {states.ME_StiStd, ME_StiStd},
      {states.ME_Tscant, ME_Tscant},
      {states.ME_Shear, ME_Shear},
      {states.ME_Ratio, ME_Ratio},
      {states.ME_TraceHGUS, ME_TraceHGUS},
      {states.ME_CreateFileIACSMenu, ME_CreateFileIACS->menuAction()},
      {states.ME_CreateFileIACS_Plating, ME_CreateFileIACS_Plating},
      {states.ME_CreateFileIACS_Stiff, ME_CreateFileIACS_Stiff},
  };
  for (const auto& [on, action] : menus)
    if (on)
      action->setEnabled(true);
  if (states.Printing)
    AblePrinter(true);
  if (states.Buttons[0])
    SS_Objects->setBtnValue(0, true);
}

void FM_Main::AblePrinter(bool enable)
{
  // "PDF file" is always among the printers, so one is always installed.
  SS_Print->setBtnEnabled(0, enable);
  ME_Print->setEnabled(SS_Print->BtnEnabled(0));
}

void FM_Main::SS_Objects_Click(int definitionIndex, bool pressed)
{
  Kespul::State& s = Kespul::state();
  if (definitionIndex == 1) {
    if (Kespul::busy())
      return;
    // The global strength results are a dialog, not a view: the button
    // comes up again once it is closed, so that the next click opens it.
    Outils::MouseWait();
    {
      FM_Glo dialog(this);
      Kespul::showModal(dialog);
    }
    Outils::MouseDefault();
    const int position = PlacedPosition(1);
    if (SS_Objects->BtnValue(position)) {
      const bool wasBusy = Kespul::busy();
      Kespul::setBusy(true);
      SS_Objects->setBtnValue(position, false);
      Kespul::setBusy(wasBusy);
    }
    return;
  }
  if (!pressed || Kespul::busy())
    return;
  const bool reassessment = s.Engine.Run.Options.RunKind == 2 || s.Engine.Run.Options.RunKind == 3;
  std::int32_t kind = Kespul::viewKind();
  switch (definitionIndex) {
  case 0: kind = Kespul::KindGeometry; break;
  case 2: kind = reassessment ? Kespul::KindRenewalStrakes : Kespul::KindStrakes; break;
  case 3: kind = reassessment ? Kespul::KindRenewalStiffeners : Kespul::KindStiffeners; break;
  case 4: kind = reassessment ? Kespul::KindRenewalTransverse : Kespul::KindTransverse; break;
  case 5: kind = Kespul::KindRatio; break;
  case 8: kind = Kespul::KindStresses; break;
  case 9: kind = Kespul::KindRenewalStrakes; break;
  default: break; // Buckling and Fatigue are not placed
  }
  if (kind != Kespul::KindRatio)
    s.View.Legend.clear();
  if (s.RatioFatigueLifeMode)
    s.RatioFatigueLifeMode = kind == Kespul::KindRatio;
  Kespul::setViewKind(kind);
  Mkespul::ShowResultForm(kind);
}

void FM_Main::ShowCheck(std::int32_t kind)
{
  SectionRecord& section = Kespul::state().Section;
  if (section.NPanels < 1)
    return;
  section.CurPanel = 0;
  Kespul::setViewKind(kind);
  Mkespul::ShowResultForm(kind);
  ToolBarTools::ReleaseButtons(*SS_Objects);
  Mkespul::RefreshResultForm();
}

void FM_Main::SS_Select_Click(int index, bool pressed)
{
  if (Kespul::busy())
    return;
  Kespul::State& s = Kespul::state();
  if (index == 0) {
    if (pressed) {
      showViewOptions();
      s.SavedMouseMode = s.MouseMode;
      s.MouseMode = Kespul::MouseZoom;
      Mcontrols::SelectPointer();
    } else {
      s.MouseMode = s.SavedMouseMode;
      Mcontrols::DefaultPointer();
      Mkespul::ShowResultForm(Kespul::viewKind());
    }
    return;
  }
  if (index == 1) {
    if (FM_Graph* graph = Kespul::windows().graph)
      Minul::ResetZoom(*graph);
    if (s.MouseMode == Kespul::MouseZoom)
      SS_Select->setBtnValue(0, false);
    Mkespul::RefreshViews();
  }
}

void FM_Main::StepPanel(int step)
{
  Kespul::setBusy(false);
  FM_CBPanel* chooser = Kespul::windows().panelChooser;
  if (!chooser || chooser->CB_Panel->count() == 0)
    return; // nothing to step through
  QComboBox& list = *chooser->CB_Panel;
  const int count = list.count();
  int index = list.currentIndex();
  if (step > 0)
    index = index < 0 || index >= count - 1 ? 0 : index + 1;
  else
    index = index <= 0 ? count - 1 : index - 1;
  list.setCurrentIndex(index);
  // As a choice in the list does: the chooser's handler makes the panel
  // current and refreshes the views.
  emit list.activated(index);
}

void FM_Main::ViewResultFile(const std::string& fileName)
{
  std::string folder = Kespul::state().Engine.TempFolder;
  if (folder.empty())
    folder = SafeFile::processTempFolder();
  // The viewer reports a missing file itself.
  viewerStarter()(viewerProgram(), {QString::fromStdString(folder + fileName)});
}

void FM_Main::CreateIacsFile(bool stiffeners)
{
  const Kespul::State& s = Kespul::state();
  const std::string file = s.Config.WorkPath + (stiffeners ? "FileIACSFormatStiff.txt" : "FileIACSFormatStr.txt");
  std::int16_t code = 0;
  try {
    if (stiffeners)
      KespRule::FIResult::WriteIacsStiffenerFile(file, s.Bsd, s.Section, s.Engine.Run, code);
    else
      KespRule::FIResult::WriteIacsPlatingFile(file, s.Bsd, s.Section, s.Engine.Run, code);
  } catch (const TextException& failure) {
    // A folder that cannot take the table, or a read-only table: said, and
    // the program goes on with its results.
    box(failure.what());
    return;
  }
  const std::string failed = "Error creating file: " + file + " !\r";
  if (code == 0)
    box("File " + file + " created!");
  else if (stiffeners && code == 2)
    box(failed + "No stiffner results!");
  else if (stiffeners && code == 1)
    box(failed + "No local rule scantling computation! Your last file wasn't changed!");
  else
    box(failed + "No local rule scantling computation!");
}

void FM_Main::DebugPanelFile(bool occurrences)
{
  Kespul::State& s = Kespul::state();
  const QAction* command = occurrences ? ME_DebugOccur : ME_DebugEPP;
  const std::string offered = occurrences ? std::to_string(s.Section.CurPanel) : "1";
  const int panel = typedPanel({Outils::CaptionToTitle(command->text().toStdString()), "On panel...", "", offered}, s.Section.NPanels);
  if (occurrences)
    Occur::WriteOccurrenceReport(s.Section, s.Engine.Run.Occurrences, panel);
  else
    KespRule::CIniEPP::WriteEppDebugFile(s.Bsd, s.Section, panel);
}

void FM_Main::ExportPelk(bool collapse)
{
  const Kespul::State& s = Kespul::state();
  const QAction* command = collapse ? ME_PelkColl : ME_PelkMae;
  // Proposed beside the database, named after it: "<database>coll.dat" or
  // "<database>.dat".
  const std::string proposed = WinPrompts::fileBeside(Outils::AbsolutePath(s.Config.CurrentDb), "dat", collapse ? "coll" : "");
  const std::string filter = collapse ? "Pelk Coll Dat File (*.dat)|*.dat" : "Pelk MAESTRA Dat File (*.dat)|*.dat";
  const std::string path =
      Outils::PromptForFileName("dat", proposed, Outils::CaptionToTitle(command->text().toStdString()), filter, WinPrompts::PromptToSave);
  if (path.empty())
    return;
  try {
    if (collapse)
      Pelkcoll::ExportCollapseData(path, s.Section, s.Bsd);
    else
      PelkMaestra::ExportMaestra(path, s.Section, s.Bsd, s.Config.CurrentDb, Minul::PanelTypeName);
  } catch (const TextException& e) {
    box(e.what());
    return;
  }
  viewerStarter()(viewerProgram(), {QString::fromStdString(path)});
}

void FM_Main::About()
{
  FM_About about(this);
  about.setTitle(QString::fromStdString(Kespul::state().Title + " v" + Outils::FormatVersion()));
  about.setIcon(windowIcon().pixmap(32, 32));
  Kespul::showModal(about);
}

void FM_Main::DisplayAlways()
{
  ToolBarTools::ReleaseButtons(*SS_Objects);
  showViewOptions();
}

void FM_Main::Preferences()
{
  Kespul::State& s = Kespul::state();
  PreferencesHost host;
  host.config = &s.Config;
  host.screenView = &s.View;
  host.settingsFile = s.SettingsFile;
  host.rescaleSectionPicture = [] {
    if (FM_Graph* graph = Kespul::windows().graph)
      Minul::InitSectionView(*graph, Kespul::state().Bsd);
  };
  host.refreshViews = [] { Mkespul::RefreshViews(); };
  FM_Pref dialog(host, this);
  Kespul::showModal(dialog);
  if (dialog.result() != QDialog::Accepted)
    return;
  // The screen's sizes as the dialog left them, for every later redraw.
  s.Sizes = s.View.Sizes;
  Mkespul::RefreshViews();
}

void FM_Main::ExportDrawing()
{
  const FM_Graph* graph = Kespul::windows().graph;
  const QSize size = graph ? graph->PIC_Section->size() : QSize(800, 600);
  MHyperShared::ExportBitmap(Kespul::host(), size.width(), size.height());
}

void FM_Main::PrintDrawing()
{
  Tracing::PlotSection(Kespul::host(), Outils::CaptionToTitle(ME_Plot->text().toStdString()));
}
