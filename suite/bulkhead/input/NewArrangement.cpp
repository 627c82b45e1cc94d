#include "NewArrangement.h"

#include "BhaProgram.h"
#include "BhaProgramControls.h"
#include "FM_MainData.h"
#include "FM_NewBha.h"
#include "ZqUtil32.h"

#include <QCoreApplication>

namespace {
QWidget* newArrangementParent()
{
  QWidget* client = BhaProgramControls::windows().client;
  return client ? client->window() : nullptr;
}
} // namespace

void BhaMethod::NewArrangement()
{
  FM_NewBha dialog(newArrangementParent());
  BhaProgram::showModal(dialog);
  if (dialog.Tag == QStringLiteral("Cancel"))
    return;

  BhaProgram::State& state = BhaProgram::state();
  BhaRecord& bha = state.Bha;
  state.UndoLabel = "basicaly";
  if (bha.Name.empty())
    bha.Name = "New Bulkhead Arrangement";
  bha.ID = ZqUtil32::GenerateID();
  bha.ReadAs = {}; // no item of the database yet
  bha.CurBulkhead = 0;
  state.GeometryValid = false;
  // The new arrangement is not in the database yet: saving it appends a new
  // item instead of overwriting the one that was being edited.
  state.Config.ItemNumber = 0;
  // Nothing of it can be lost yet; the caption shows no change mark.
  state.ChangedSinceSaved = false;
  BhaProgramControls::RefreshAll();
  // Undo goes back to the arrangement as it was made (computed), never to a
  // copy taken from the arrangement it replaced.
  state.UndoBha = bha;
  if (BhaProgram::window().RefreshUndoMenu)
    BhaProgram::window().RefreshUndoMenu();
  QCoreApplication::processEvents();

  FM_MainData mainData(newArrangementParent());
  BhaProgram::showModal(mainData);
}
