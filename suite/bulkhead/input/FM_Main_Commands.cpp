// The main window's commands on the database (open, save, save as), on the
// arrangement (undo, add, delete, insert) and on the view (kinds, zoom, the
// bulkhead steps, the refresh).
#include "BhaConstantes.h"
#include "BhaEditorForm.h"
#include "BhaProgram.h"
#include "BhaProgramControls.h"
#include "DLL_GrKesp.h"
#include "DatabaseError.h"
#include "FIke2.h"
#include "FM_About.h"
#include "FM_BhaCBPanel.h"
#include "FM_BhaGraph.h"
#include "FM_Main.h"
#include "FM_SaveAs.h"
#include "FM_SelSec.h"
#include "Outils.h"
#include "OutilsForms.h"
#include "PrintUtilities.h"
#include "SuiteProgram.h"
#include "ZqToolbar.h"
#include "ZqUtil32.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>

bool FM_Main::save(std::int16_t item)
{
  BhaProgram::State& state = BhaProgram::state();
  try {
    const std::string saved = FIke2::SaveBha(state.Config.CurrentDb, state.Bha, item, state.Config.BakFile != 0);
    if (saved.empty())
      return false;
    // A read-only database may have been saved under another name.
    state.Config.CurrentDb = saved;
    PrintUtilities::state().DatabasePath = saved;
  } catch (const DatabaseError& failure) {
    DLL_GrKesp::ShowErrorRes(std::string(failure.what()));
    return false;
  }
  // The item written: another program may have moved it, or appended an
  // item before a new one was.
  state.Config.ItemNumber = static_cast<std::int16_t>(state.Bha.ReadAs.Number);
  state.UndoLabel.clear();
  state.ChangedSinceSaved = false;
  return true;
}

bool FM_Main::ME_Save_Click()
{
  if (!EnterTyped())
    return false;
  BhaProgram::State& state = BhaProgram::state();
  std::int16_t item = state.Config.ItemNumber;
  // An arrangement without a name (none could be read) is written only once
  // it is given one.
  if (item == 0 && Outils::Trim(state.Bha.Name).empty()) {
    SaveAs();
    BhaProgramControls::RefreshAll();
    return state.Config.ItemNumber != 0;
  }
  if (item == 0) {
    try {
      item = static_cast<std::int16_t>(FIke2::CountItems(state.Config.CurrentDb) + 1);
    } catch (const DatabaseError& failure) {
      DLL_GrKesp::ShowErrorRes(std::string(failure.what()));
      return false;
    }
  }
  const bool saved = save(item);
  BhaProgramControls::RefreshAll();
  return saved;
}

void FM_Main::Open()
{
  if (!EnterTyped())
    return;
  if (ConfirmSaveChanges())
    return;
  BhaProgram::State& state = BhaProgram::state();
  FM_SelSec chooser(state.Config.CurrentDb, ItemBha, this);
  chooser.setWindowTitle(QString::fromStdString(Outils::CaptionToTitle(ME_Load->text().toStdString())));
  BhaProgram::showModal(chooser);
  if (chooser.tag() == QStringLiteral("Cancel") || chooser.tag().isEmpty())
    return;
  QApplication::processEvents();
  const int item = chooser.tag().toInt();
  // The item and the arrangement change together, only when it reads: a
  // later Save must not write the old arrangement over the chosen item.
  if (!BhaProgramControls::ReadArrangementItem(item))
    return;
  BhaProgramControls::RefreshAll();
}

void FM_Main::SaveAs()
{
  if (!EnterTyped())
    return;
  BhaProgram::State& state = BhaProgram::state();
  // Only bulkhead arrangements can be replaced: a section or a torsion
  // model is no place for an arrangement.
  FM_SaveAs dialog(state.Config.CurrentDb, this, ItemBha);
  const std::string name = Outils::Trim(state.Bha.Name);
  if (QString::fromStdString(name).compare(QStringLiteral("New Bulkhead Arrangement"), Qt::CaseInsensitive) != 0)
    dialog.ProposeName(DLL_GrKesp::FormatRes(243, {name}));
  else
    dialog.ProposeName(name);
  BhaProgram::showModal(dialog);
  if (dialog.tag() == QStringLiteral("Cancel"))
    return;
  std::int16_t item = 0;
  const ItemReadAs keptReadAs = state.Bha.ReadAs;
  if (dialog.choice() == FM_SaveAs::ReplaceItem) {
    const std::optional<long> chosen = dialog.chosenItem();
    if (!chosen)
      return;
    item = static_cast<std::int16_t>(*chosen);
    // The item chosen, as it stands now: the save replaces that one.
    try {
      state.Bha.ReadAs = FIke2::ReadItemAs(state.Config.CurrentDb, item);
    } catch (const DatabaseError& failure) {
      DLL_GrKesp::ShowErrorRes(std::string(failure.what()));
      return;
    }
  } else {
    const std::string newName = dialog.newName();
    if (newName.empty())
      return;
    try {
      item = static_cast<std::int16_t>(FIke2::CountItems(state.Config.CurrentDb) + 1);
    } catch (const DatabaseError& failure) {
      DLL_GrKesp::ShowErrorRes(std::string(failure.what()));
      return;
    }
    state.Bha.Name = newName;
    state.Bha.ReadAs = {}; // a new item
  }
  BhaProgramControls::RefreshCaption();
  state.Bha.ID = ZqUtil32::GenerateID();
  if (!save(item))
    state.Bha.ReadAs = keptReadAs;
  BhaProgramControls::RefreshCaption();
  RefreshUndoMenu();
}

void FM_Main::Undo()
{
  if (!EnterTyped())
    return;
  BhaProgramControls::Undo();
}

void FM_Main::AddDelete(int index)
{
  if (!EnterTyped())
    return;
  if (index != 0 && index != 1) {
    BhaProgramControls::RefreshAll();
    return;
  }
  BhaEditorForm* form = BhaProgramControls::GetObjectForm();
  if (!form || !(index == 0 ? form->CanAdd() : form->CanRemove()))
    return;
  const std::string name = BhaConstantes::ObjectKindName(BhaProgram::currentKind());
  BhaProgramControls::SaveUndo((index == 0 ? "Add " : "Delete ") + name);
  if (index == 0)
    form->AddItem();
  else
    form->RemoveItem();
  BhaProgramControls::RefreshAll();
}

void FM_Main::Insert()
{
  if (!EnterTyped())
    return;
  BhaEditorForm* form = BhaProgramControls::GetObjectForm();
  if (!form || !form->CanInsert())
    return;
  BhaProgramControls::SaveUndo("Insert " + BhaConstantes::ObjectKindName(BhaProgram::currentKind()));
  form->InsertItem();
  BhaProgramControls::RefreshAll();
}

void FM_Main::Check(std::int32_t kind, std::int32_t detail)
{
  if (!EnterTyped())
    return;
  BhaProgram::currentKind() = kind;
  BhaProgram::currentDetail() = detail;
  BhaProgramControls::RefreshAll();
}

void FM_Main::SelectButton(int index)
{
  BhaProgramControls::SelectToolButton(*SS_Select, index, *ME_Zoom);
}

void FM_Main::StepBulkhead(int step)
{
  if (!EnterTyped())
    return;
  BhaForms::FM_CBPanel* chooser = BhaProgramControls::windows().chooser;
  if (!chooser || chooser->CB_Panel->count() == 0)
    return;
  BhaProgram::setBusy(false);
  const int count = chooser->CB_Panel->count();
  const int index = chooser->CB_Panel->currentIndex();
  Outils::SetListIndex(*chooser->CB_Panel, ((index + step) % count + count) % count);
}

void FM_Main::RefreshSection()
{
  if (!EnterTyped())
    return;
  BhaProgram::state().GeometryValid = false;
  // The drawing is fitted anew to the whole arrangement.
  if (BhaForms::FM_Graph* graph = BhaProgramControls::windows().graph)
    graph->NoZoom();
  BhaProgramControls::RefreshAll();
}

void FM_Main::About()
{
  FM_About about(this);
  about.setTitle(QString::fromStdString(BhaProgram::title() + DLL_GrKesp::GetResString(114) + Outils::FormatVersion()));
  about.setIcon(windowIcon().pixmap(32, 32));
  BhaProgram::showModal(about);
}
