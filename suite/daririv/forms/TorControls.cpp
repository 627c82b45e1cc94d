/*
 * Keeps the torsion program's windows in step with its model. An edit calls one of the Record
 * functions before it touches the model and RefreshAll after it, which computes stale sections,
 * refills the current kind's window and ends in RedrawShip. The main window pointer, the window
 * table and the refresh observer are function-local statics shared by these functions. While no
 * main window is set, the window work is skipped and the recording and computing still run.
 */
#include "TorControls.h"

#include "DaririvProgram.h"
#include "FM_CBPanel.h"
#include "FM_Main.h"
#include "FM_ShearResult.h"
#include "MHyperShared.h"
#include "Outils.h"
#include "SuiteProgram.h"
#include "TorEdit.h"
#include "TorModelMethods.h"
#include "TorObjectWindow.h"

#include <QLabel>

namespace {
Daririv::FM_Main*& torMainWindow()
{
  static Daririv::FM_Main* window = nullptr;
  return window;
}

std::function<Daririv::TorObjectWindow*(int)>& objectFormTable()
{
  static std::function<Daririv::TorObjectWindow*(int)> table;
  return table;
}
} // namespace

namespace Daririv::TorControls {

std::string ObjectKindName(int kind)
{
  switch (kind) {
  case KindModel: return "Daririv Model";
  case KindHold: return "Hold";
  case KindTransBeam: return "Transverse Beam";
  case KindLongBeam: return "Longitudinal Beam";
  case KindLoads: return "Loads";
  case KindResults: return "Daririv Results";
  case KindStresses: return "Stresses";
  default: return {};
  }
}

namespace {
// Runs after the TorEdit call, so the caption, undo menu and result toolbar are refreshed from the
// state with the change already recorded.
void changeRecorded()
{
  ForgetShearResults();
  UpdateMainCaption();
  if (FM_Main* main = torMainWindow()) {
    main->RefreshUndoMenu();
    main->RefreshResultToolBar();
  }
}
} // namespace

void RecordLoadChange(const std::string& label)
{
  TorEdit::RecordLoadChange(program(), label);
  changeRecorded();
}

void RecordChange(const std::string& label)
{
  TorEdit::RecordChange(program(), label);
  changeRecorded();
}

// Does not go through changeRecorded, which would also forget the shear results that a new name
// leaves valid.
void RecordNameChange(const std::string& label)
{
  TorEdit::RecordNameChange(program(), label);
  UpdateMainCaption();
  if (FM_Main* main = torMainWindow())
    main->RefreshUndoMenu();
}

namespace {
std::function<void()>& refreshObserver()
{
  static std::function<void()> observer;
  return observer;
}

void notifyRefreshed()
{
  if (refreshObserver())
    refreshObserver()();
}
} // namespace

void RefreshAll()
{
  ProgramState& state = program();
  if (!state.SectionsComputed) {
    // The list shows the messages of the last computation only.
    if (torMainWindow())
      MHyperShared::TraceMessage(0);
    TorMethod::ComputeSections(state);
  }
  // RedrawShip notifies the observer itself, so this early return must do it too; either path
  // notifies once.
  if (!torMainWindow()) {
    notifyRefreshed();
    return;
  }
  ShowObjectForm(GetObjectForm());
  torMainWindow()->RefreshMenuToolBar();
  UpdateMainCaption();
  RedrawShip();
}

void RedrawShip()
{
  // Cleared even without a main window, and before the pictures are redrawn.
  updating() = false;
  if (FM_Main* main = torMainWindow())
    main->RedrawShipPictures();
  notifyRefreshed();
}

void SetRefreshHook(std::function<void()> hook)
{
  refreshObserver() = std::move(hook);
}

void RefreshMenuToolBar()
{
  if (FM_Main* main = torMainWindow())
    main->RefreshMenuToolBar();
}

// With title "T", model "M", ship "S" and unsaved changes this gives "T - M - S *"; a blank ship
// name adds no separator.
std::string MainCaption(const ProgramState& state, const std::string& title)
{
  std::string caption = title;
  if (!state.Model.Name.empty())
    caption += " - " + state.Model.Name;
  const std::string ship = Outils::Trim(state.Bsd.Ident[1].substr(0, 30));
  if (!ship.empty())
    caption += " - " + ship;
  // The mark stays after an Undo: the model is still not the one saved.
  if (state.Modified)
    caption += " *";
  return caption;
}

void UpdateMainCaption()
{
  FM_Main* main = torMainWindow();
  if (!main)
    return;
  const QString caption = QString::fromStdString(MainCaption(program(), SuiteProgram::state().Title));
  if (main->windowTitle() != caption)
    main->setWindowTitle(caption);
}

void ShowObjectForm(TorObjectWindow* window)
{
  FM_Main* main = torMainWindow();
  if (!window || !main)
    return;
  // Remembers whether the window was already up, so that show() below runs only for a newly placed
  // one.
  const bool wasShown = main->PlaceObjectWindow(*window);
  if (window->PerHold()) {
    main->CBPanel->show();
    main->CBPanel->RefreshControls();
  } else {
    main->CBPanel->hide();
  }
  // A window without a title label is passed over.
  if (auto* title = window->findChild<QLabel*>(QStringLiteral("LB_Title"))) {
    const QString text = QString::fromStdString(ObjectKindName(program().CurrentKind));
    if (title->text() != text)
      title->setText(text);
  }
  // The earlier guard value is put back rather than false, so a call made while the guard is set
  // leaves it set.
  const bool kept = updating();
  updating() = true;
  window->RefreshControls();
  updating() = kept;
  if (!wasShown)
    window->show();
  window->raise();
}

void SetMainWindow(FM_Main* window)
{
  torMainWindow() = window;
}

FM_Main* MainWindow()
{
  return torMainWindow();
}

// The table is tested first because calling an empty std::function throws; ShowObjectForm accepts
// the null returned instead.
TorObjectWindow* GetObjectForm(int kind) { return objectFormTable() ? objectFormTable()(kind) : nullptr; }

TorObjectWindow* GetObjectForm()
{
  return GetObjectForm(program().CurrentKind);
}

void SetObjectFormTable(std::function<TorObjectWindow*(int kind)> table) { objectFormTable() = std::move(table); }

} // namespace Daririv::TorControls
