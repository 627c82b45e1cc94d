// The main window's commands: file, undo, the choice of the object kind,
// add and delete, holds, preferences, the calculation, the debug view of a
// converted section and the save question.
#include "DLL_GrKesp.h"
#include "DaririvProgram.h"
#include "DatabaseError.h"
#include "FIBulbData.h"
#include "FIke2.h"
#include "FM_3D.h"
#include "FM_About.h"
#include "FM_CBPanel.h"
#include "FM_Main.h"
#include "FM_Pref.h"
#include "FM_Save.h"
#include "FM_SelSec.h"
#include "FM_ShearResult.h"
#include "FM_Status.h"
#include "Hvr32Records.h"
#include "MHyperShared.h"
#include "Outils.h"
#include "OutilsForms.h"
#include "PrintUtilities.h"
#include "SuiteProgram.h"
#include "TheMain.h"
#include "ToolBarTools.h"
#include "TorControls.h"
#include "TorEdit.h"
#include "TorModelMethods.h"
#include "TorObjectWindow.h"
#include "TorRunHvr.h"
#include "ZqInput.h"
#include "ZqToolbar.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <algorithm>

namespace Daririv {

void FM_Main::SS_File_Click(int index)
{
  if (updating())
    return;
  if (index == 0)
    ME_Save_Click();
  else if (index == 1)
    ME_PrintData_Click();
  else if (index == 2)
    ME_Quit_Click();
}

void FM_Main::SS_Objects_Click(int index)
{
  if (updating())
    return;
  ProgramState& state = program();
  if (index == 0) {
    RunCalculation();
    return;
  }
  const bool kept = updating();
  updating() = true;
  if (SS_Objects->BtnValue(index)) {
    // One kind at a time: the other kinds' buttons released.
    for (int i = 1; i < SS_Objects->Btns(); ++i)
      if (i != index && SS_Objects->BtnValue(i))
        SS_Objects->setBtnValue(i, false);
    ToolBarTools::ReleaseButtons(*SS_Result);
    state.CurrentKind = index;
  } else {
    state.CurrentKind = TorControls::KindModel;
  }
  updating() = kept;
  TorControls::RefreshAll();
}

void FM_Main::SS_Result_Click(int index)
{
  if (updating())
    return;
  ProgramState& state = program();
  const bool kept = updating();
  updating() = true;
  if (SS_Result->BtnValue(index)) {
    SS_Result->setBtnValue(1 - index, false);
    ToolBarTools::ReleaseButtons(*SS_Objects);
    state.CurrentKind = index == 0 ? TorControls::KindResults : TorControls::KindStresses;
  } else {
    state.CurrentKind = TorControls::KindModel;
  }
  updating() = kept;
  TorControls::RefreshAll();
}

void FM_Main::ME_Obj_Click(int index)
{
  // The toolbar's click does the rest.
  if (index >= 0 && index <= 3)
    SS_Objects->setBtnValue(index + 1, true);
  else if (index == 5 || index == 6)
    SS_Result->setBtnValue(index - 5, true);
}

void FM_Main::SelectObject(int kind, int hold, int item)
{
  ProgramState& state = program();
  if (hold < 1 || hold > SuiteList::upperBound(state.Model.Holds))
    return;
  state.Model.CurrentHold = static_cast<std::int16_t>(hold);
  if (kind >= TorControls::KindHold && kind <= TorControls::KindLongBeam && state.CurrentKind != kind) {
    // Pressing the kind's button refreshes the program.
    SS_Objects->setBtnValue(kind, true);
  } else {
    TorControls::RefreshAll();
  }
  if (item >= 1)
    if (TorObjectWindow* window = TorControls::GetObjectForm())
      window->SelectItem(item);
}

void FM_Main::SS_AddDel_Click(int index)
{
  if (updating())
    return;
  ProgramState& state = program();
  TorObjectWindow* window = TorControls::GetObjectForm(state.CurrentKind);
  if (!window)
    return;
  const std::string name = TorControls::ObjectKindName(state.CurrentKind);
  if (index == 0 && window->CanAdd()) {
    TorControls::RecordChange("Add " + name);
    window->AddItem();
  } else if (index == 1 && window->CanRemove()) {
    TorControls::RecordChange("Delete " + name);
    window->RemoveItem();
  }
  TorControls::RefreshAll();
}

void FM_Main::ME_EditUndo_Click()
{
  if (TorEdit::Undo(program()))
    TorControls::RefreshAll();
}

void FM_Main::stepHold(int step)
{
  updating() = false;
  const int count = CBPanel->CB_Panel->count();
  if (count == 0)
    return;
  const int index = CBPanel->CB_Panel->currentIndex();
  Outils::SetListIndex(*CBPanel->CB_Panel, ((index + step) % count + count) % count);
}

void FM_Main::ME_PreviousPanel_Click()
{
  stepHold(-1);
}

void FM_Main::ME_NextPanel_Click()
{
  stepHold(1);
}

void FM_Main::ME_OptionPref_Click()
{
  PreferencesHost host;
  host.config = &config();
  host.screenView = &screenView();
  host.settingsFile = TheMain::SettingsFile;
  // OK writes the settings without redrawing; Preview redraws the ship with
  // the sizes typed, then puts the former ones back.
  host.refreshViews = [] { TorControls::RedrawShip(); };
  FM_Pref dialog(host, this);
  showModal(dialog);
}

void FM_Main::ME_RefreshSection_Click()
{
  program().SectionsComputed = false;
  TorControls::RefreshAll();
}

void FM_Main::ME_About_Click()
{
  FM_About about(this);
  about.setTitle(QString::fromStdString(SuiteProgram::state().Title + DLL_GrKesp::GetResString(114) + Outils::FormatVersion()));
  about.setIcon(windowIcon().pixmap(32, 32));
  showModal(about);
}

bool FM_Main::EnterTyped()
{
  return ZqInput::commitAll(*this);
}

void FM_Main::RunCalculation()
{
  if (!EnterTyped())
    return;
  ProgramState& state = program();
  std::string refusal;
  FM_Status dialog(
      [&state, &refusal](NumUtil::WindowHandle window) { return TorRunHvr::RunDaririv(state, window, BulbFolder(), &refusal); }, this);
  dialog.LB_Run->setText(QString::fromStdString(TorRunHvr::RunDescription(state.Model)));
  showModal(dialog);
  // The stresses rest on the torsion results a run replaces or takes away:
  // the Stresses window shows none until it is run again.
  if (dialog.started())
    ForgetShearResults();
  // A calculation that gave results shows them at once; otherwise (none
  // run, or it failed and said why in the message list) the model's own
  // window comes back.
  state.CurrentKind = dialog.succeeded() && state.Model.HasResults != SuiteFalse ? TorControls::KindResults : TorControls::KindModel;
  TorControls::RefreshAll();
  // A refused run is not only a line of the message list: the user is told
  // why, in full, before going on.
  if (!refusal.empty())
    Outils::MsgWarning(refusal);
}

void FM_Main::ME_3D_Click()
{
  if (!EnterTyped())
    return;
  FM_3D window(this);
  showModal(window);
}

void FM_Main::ME_DebugSect_Click()
{
  ProgramState& state = program();
  DaririvModel& model = state.Model;
  if (SuiteList::upperBound(model.Holds) < 1)
    return;
  Outils::MouseWait();
  // Beam model 1 lends its place to the converted section and gets it back.
  const std::vector<BeamModel> kept = model.BeamModels;
  if (SuiteList::upperBound(model.BeamModels) < 1)
    model.BeamModels.assign(2, BeamModel{});
  MHyperShared::SetStatusText("Converting section");
  Hvr32::TY_BeamModel beam;
  std::vector<Hvr32::TY_ThinWallSection> sections;
  Hvr32::HvrGlobalInput input;
  BulbTable bulbs;
  FIBulbData::LoadBulbData(bulbs, state.Bsd);
  std::string fault;
  const bool converted = TorRunHvr::ConvertModel(model, beam, sections, input, bulbs, state.Bsd, fault);
  BeamModel& shown = model.BeamModels[1];
  shown.Inr = 0.0f;
  shown.Shear = 0.0f;
  shown.Tors = 0.0f;
  const std::size_t hold = static_cast<std::size_t>(std::max<int>(model.CurrentHold, 1));
  const int number = converted && hold <= beam.HoldSection.size() ? beam.HoldSection[hold - 1] : 0;
  if (number >= 1 && static_cast<std::size_t>(number) <= sections.size()) {
    const Hvr32::TY_ThinWallSection& section = sections[static_cast<std::size_t>(number - 1)];
    shown.Plates.assign(1, BeamPlate{});
    for (const Hvr32::TY_ThinWallElement& element : section.Elements)
      shown.Plates.push_back({element.Node1, element.Node2, element.Thickness * 1000.0f});
    shown.Nodes.assign(1, BeamNode{});
    for (const Hvr32::TY_ThinWallNode& node : section.Nodes)
      shown.Nodes.push_back({node.Y, node.Z, node.Area});
    shown.NotSym = section.FullSection != 0 ? SuiteTrue : SuiteFalse;
  }
  MHyperShared::SetStatusText("");
  Outils::MouseDefault();
  if (!converted && !fault.empty())
    Outils::MsgWarning(fault);
  else if (EditBeamModel)
    EditBeamModel(1);
  model.BeamModels = kept;
}

// --- Saving ------------------------------------------------------------------

bool FM_Main::AskSave(bool showNo, bool& withResults, QString& answer, int& item)
{
  ProgramState& state = program();
  // A model not yet in the database goes after its last item.
  item = state.ItemNumber > 0 ? state.ItemNumber : FIke2::CountItems(state.DatabasePath) + 1;
  FM_Save dialog(this);
  const bool results = state.Model.HasResults != SuiteFalse;
  dialog.Load(state.Model.Name, state.DatabasePath, item, results, showNo, !results && state.SavedWithResults && item == state.ItemNumber);
  showModal(dialog);
  withResults = dialog.includeResults();
  answer = dialog.answer();
  return answer != QLatin1String("Cancel");
}

void FM_Main::markSaved()
{
  ProgramState& state = program();
  TorEdit::ForgetUndo(state);
  state.Modified = false;
  state.ResultsUnsaved = false;
}

bool FM_Main::SaveModel(int item, bool withResults)
{
  ProgramState& state = program();
  std::string saved;
  try {
    saved = FIke2::SaveDaririv(state.DatabasePath, state.Model, item, config().BakFile != 0, withResults);
  } catch (const DatabaseError& failure) {
    DLL_GrKesp::ShowErrorRes(std::string(failure.what()));
    return false;
  }
  if (saved.empty())
    return false;
  // "Save DB as..." may have chosen another file; the model lives there now.
  state.DatabasePath = saved;
  PrintUtilities::state().DatabasePath = saved;
  // The item written: another program may have moved it, or appended an
  // item before a new one was.
  state.ItemNumber = static_cast<decltype(state.ItemNumber)>(state.Model.ReadAs.Number);
  state.SavedWithResults = withResults && state.Model.HasResults != SuiteFalse;
  markSaved();
  return true;
}

void FM_Main::ME_Save_Click()
{
  bool withResults = false;
  QString answer;
  int item = 0;
  if (!EnterTyped() || !AskSave(false, withResults, answer, item))
    return;
  SaveModel(item, withResults);
  TorControls::RefreshAll();
}

bool FM_Main::QuerySave()
{
  ProgramState& state = program();
  // What is still typed is a change like any other.
  if (!EnterTyped())
    return false;
  // A change taken back by Undo is still a change of the model read.
  if (!state.Modified && !state.ResultsUnsaved)
    return true;
  bool withResults = false;
  QString answer;
  int item = 0;
  if (!AskSave(true, withResults, answer, item))
    return false;
  if (answer == QLatin1String("Ok"))
    // A save that failed keeps the model: nothing is lost by going on.
    return SaveModel(item, withResults);
  markSaved();
  return true;
}

void FM_Main::ME_New_Click()
{
  // The model replaced is offered for saving first.
  if (!QuerySave())
    return;
  ProgramState& state = program();
  state.ItemNumber = 0;
  TorMethod::NewModel(state);
  ForgetShearResults();
  markSaved();
  TorControls::RefreshAll();
}

void FM_Main::ME_Load_Click()
{
  if (!QuerySave())
    return;
  ProgramState& state = program();
  FM_SelSec chooser(state.DatabasePath, ItemDaririv, this);
  chooser.setWindowTitle(QStringLiteral("Open Daririv Model"));
  chooser.OP_Preview->setChecked(false);
  showModal(chooser);
  const QString tag = chooser.tag();
  bool number = false;
  const int item = tag.toInt(&number);
  if (tag == QLatin1String("Cancel") || !number) {
    updating() = false;
    return;
  }
  // Read aside: an item that cannot be read leaves the model and its
  // number as they were, so that Save cannot write an empty model over it.
  DaririvModel read;
  try {
    if (FIke2::ReadDaririv(state.DatabasePath, item, read) < 0.0f)
      return;
  } catch (const DatabaseError& failure) {
    DLL_GrKesp::ShowErrorRes(std::string(failure.what()));
    return;
  }
  state.Model = std::move(read);
  state.ItemNumber = item;
  state.SavedWithResults = state.Model.HasResults != SuiteFalse;
  markSaved();
  state.SectionsComputed = false;
  state.RunOutputValid = false;
  ForgetShearResults();
  updating() = false;
  QApplication::processEvents();
  TorControls::RefreshAll();
}

void FM_Main::ME_Quit_Click()
{
  close();
}

void FM_Main::closeEvent(QCloseEvent* event)
{
  if (!myClosingForTest && !QuerySave()) {
    event->ignore();
    return;
  }
  event->accept();
  if (!myClosingForTest)
    SuiteProgram::EndProgram();
}

} // namespace Daririv
