/*
 * Carries a change of the arrangement through to the screen. A caller takes SaveUndo before it
 * alters the record and RefreshAll after it, which settles the kind, recomputes the geometry,
 * copies the kind and detail into the view options, shows the matching form and asks for a
 * repaint. Forms are made when first needed, as children of the client area, and kept in this
 * file's statics. The window callbacks are tested before each call, so a program may leave them
 * unconnected.
 */
#include "BhaProgramControls.h"

#include "BhaChecksForm.h"
#include "BhaConstantes.h"
#include "BhaEditorForm.h"
#include "BhaMethod.h"
#include "BhaProgram.h"
#include "FM_BhaCBPanel.h"
#include "FM_BhaGraph.h"
#include "FM_Display.h"
#include "FIke2.h"
#include "DatabaseError.h"
#include "DLL_GrKesp.h"
#include "MHyperShared.h"
#include "PictureBoxControl.h"
#include "ZqToolbar.h"

#include <QAction>
#include <algorithm>
#include <QApplication>
#include <QLabel>
#include <map>

namespace BhaProgramControls {
namespace {
Windows theWindows;
EditorFactory theFactory;
FormTable theTable;
// A null entry is kept as well: it records that the factory had no editor for the kind, so it is
// not asked again.
std::map<std::int32_t, BhaEditorForm*> theEditors;
BhaEditorForm* theDisplay = nullptr;
BhaEditorForm* theChecks = nullptr;

std::int16_t defaultMaterial()
{
  return BhaProgram::state().Bsd.MatIndexes[1];
}

// The kinds 0 to 7 that may have an editor of the program's own.
bool editorKind(std::int32_t kind)
{
  return kind >= 1 && kind <= 7;
}

void syncViewModes()
{
  ViewOptions& view = BhaProgram::state().View;
  view.BhaMode = BhaProgram::currentKind();
  view.BhaSubMode = BhaProgram::currentDetail();
  // What the mouse can pick: what is shown, and the objects of the kind
  // being edited.
  std::int32_t pick = view.BhaExtraFlags;
  // The kind's own objects are added to the flags already shown: with kind 6, strakes can be
  // picked even when BhaExtraFlags leaves them out. Kinds such as 1 and 5 add nothing.
  switch (BhaProgram::currentKind()) {
  case 2:
    pick |= BhaMethod::HitNodes;
    break;
  case 3:
    pick |= BhaMethod::HitMembers;
    break;
  case 4:
    pick |= BhaMethod::HitStiffeners;
    break;
  case 6:
    pick |= BhaMethod::HitStrakes;
    break;
  default:
    break;
  }
  BhaProgram::host().state.PickFilter = pick;
}
} // namespace

Windows& windows()
{
  return theWindows;
}

// Editors already made stay in use; a new factory serves only the kinds not asked for yet.
void SetEditorFactory(EditorFactory factory)
{
  theFactory = std::move(factory);
}

void SetFormTable(FormTable table)
{
  theTable = std::move(table);
}

void Wire()
{
  BhaControls& c = BhaProgram::host().controls;
  c.RefreshAll = [] { RefreshAll(); };
  c.RefreshDrawing = [] { RefreshDrawing(); };
  c.SaveUndo = [](const std::string& label) { SaveUndo(label); };
  c.SyncStiffenerKind = [] { return SyncStiffenerKind(); };
  // The form is looked up when the callback runs, not when it is wired, so it follows the current
  // kind.
  c.ShowCurrentForm = [] { RefreshCurrentForm(GetObjectForm()); };
  c.RefreshCurrentForm = [] { RefreshCurrentForm(GetObjectForm()); };
  c.RefreshMenuToolBar = [] {
    if (BhaProgram::window().RefreshMenuToolBar)
      BhaProgram::window().RefreshMenuToolBar();
  };
}

void SaveUndo(const std::string& label)
{
  // Must run before the change, since the copy takes the arrangement as it stands. Each call
  // overwrites the former copy, which leaves one level of undo.
  BhaProgram::State& state = BhaProgram::state();
  state.GeometryValid = false;
  state.UndoLabel = label;
  state.UndoBha = state.Bha;
  state.ChangedSinceSaved = true;
  RefreshCaption();
  if (BhaProgram::window().RefreshUndoMenu)
    BhaProgram::window().RefreshUndoMenu();
}

void Undo()
{
  BhaProgram::State& state = BhaProgram::state();
  // The label is what marks an undo point: it is emptied below, so a second Undo does nothing, and
  // a SaveUndo with an empty label could not be undone.
  if (state.UndoLabel.empty())
    return;
  state.Bha = state.UndoBha;
  state.UndoLabel.clear();
  state.ChangedSinceSaved = true;
  RefreshAll();
}

void RefreshAll()
{
  BhaProgram::State& state = BhaProgram::state();
  if (!state.GeometryValid)
    MHyperShared::TraceMessage(0);
  // The kind has to be settled first, because syncViewModes copies it and GetObjectForm chooses
  // the form by it.
  SyncStiffenerKind();
  BhaMethod::ComputeGeometry(state.Bha, state.GeometryValid, defaultMaterial(),
                             [](const std::string& text, const Outils::Args& arguments) { MHyperShared::TraceMessage(text, arguments); });
  syncViewModes();
  RefreshCurrentForm(GetObjectForm());
  if (BhaProgram::window().RefreshMenuToolBar)
    BhaProgram::window().RefreshMenuToolBar();
  RefreshCaption();
  RefreshDrawing();
}

void RefreshDrawing()
{
  // The busy flag is released here even when there is no drawing window; ArrangeWindows relies on
  // this to end its own busy period.
  BhaProgram::setBusy(false);
  syncViewModes();
  if (theWindows.graph)
    theWindows.graph->PIC_Section->update();
}

std::string Caption()
{
  const BhaProgram::State& state = BhaProgram::state();
  std::string caption = BhaProgram::title();
  // An unsaved change to an arrangement named "B1" adds " - B1 *" to the title; without a name, "
  // *" follows the title directly.
  if (!state.Bha.Name.empty())
    caption += " - " + state.Bha.Name;
  if (state.ChangedSinceSaved)
    caption += " *";
  return caption;
}

void RefreshCaption()
{
  if (BhaProgram::window().SetCaption)
    BhaProgram::window().SetCaption(Caption());
}

BhaEditorForm* DisplayForm()
{
  // The parent is fixed at the first call, so the client area should be set by then: a form
  // without a parent is neither placed nor does it hide the others.
  if (!theDisplay)
    theDisplay = new FM_Display(theWindows.client);
  return theDisplay;
}

BhaEditorForm* ChecksForm()
{
  if (!theChecks)
    theChecks = new BhaChecksForm(theWindows.client);
  return theChecks;
}

BhaEditorForm* GetObjectForm(std::int32_t kind)
{
  // A program's table comes before everything else, the checks and display forms included.
  if (theTable)
    return theTable(kind);
  if (kind >= 10 && kind <= 12)
    return ChecksForm();
  if (editorKind(kind)) {
    auto found = theEditors.find(kind);
    if (found == theEditors.end()) {
      BhaEditorForm* made = theFactory ? theFactory(kind, theWindows.client) : nullptr;
      found = theEditors.emplace(kind, made).first;
    }
    if (found->second)
      return found->second;
  }
  // Reached by kinds outside 1 to 7 and 10 to 12, such as 0, and by those whose editor entry is
  // null.
  return DisplayForm();
}

BhaEditorForm* GetObjectForm()
{
  return GetObjectForm(BhaProgram::currentKind());
}

void RefreshCurrentForm(BhaEditorForm* form)
{
  if (!form)
    return;
  QWidget* client = form->parentWidget();
  BhaForms::FM_CBPanel* chooser = theWindows.chooser;
  bool ok = false;
  // A Tag that is not a number fails the conversion and counts as no, like "0"; "1" asks for the
  // chooser.
  const bool wantsChooser = form->Tag.toDouble(&ok) != 0.0 && ok;
  if (chooser) {
    chooser->setVisible(wantsChooser);
    if (wantsChooser)
      chooser->RefreshControls();
  }
  if (client) {
    // The column starts at the chooser's left edge even while the chooser is hidden, so it keeps
    // its width from form to form. In a client of 1000 x 700 with a chooser at x 760 and 40 high,
    // a form that wants it gets 240 x 660 at top 40.
    const int columnLeft = chooser ? chooser->x() : client->width() - form->width();
    const int top = wantsChooser && chooser ? chooser->height() : 0;
    form->setGeometry(columnLeft, top, client->width() - columnLeft, std::max(0, client->height() - top));
  }
  SetCaptionIfChanged(form->LB_Title, QString::fromStdString(BhaConstantes::ObjectKindName(BhaProgram::currentKind())));
  form->RefreshControls();
  // One form at a time beside the drawing.
  if (client)
    for (BhaEditorForm* other : client->findChildren<BhaEditorForm*>(QString(), Qt::FindDirectChildrenOnly))
      if (other != form)
        other->hide();
  form->show();
  form->raise();
}

void SetCaptionIfChanged(QLabel* label, const QString& text)
{
  if (label && label->text() != text)
    label->setText(text);
}

void FocusControl(QWidget* form, QWidget* control)
{
  if (!form || !control || !form->isVisible() || !control->isEnabled())
    return;
  // The window is activated first, as keyboard focus takes effect only in the active window.
  form->activateWindow();
  control->setFocus();
}

bool SyncStiffenerKind()
{
  // A reference into the host: the assignment below changes the kind for the whole program. Kind 4
  // on a corrugated bulkhead becomes 5, and 5 on another type becomes 4.
  std::int32_t& kind = BhaProgram::currentKind();
  if (theTable || (kind != 4 && kind != 5))
    return false;
  const BulkheadRecord* bulkhead = BhaProgram::currentBulkhead();
  if (!bulkhead)
    return false;
  const std::int32_t wanted = bulkhead->Type == Corrugated ? 5 : 4;
  if (wanted == kind)
    return false;
  kind = wanted;
  return true;
}

void ForgetForms()
{
  // The forms themselves are not deleted, and the factory stays set; resetForTest empties it
  // separately.
  theEditors.clear();
  theTable = nullptr;
  theDisplay = nullptr;
  theChecks = nullptr;
}
void SelectToolButton(ZqToolbar& select, int index, QAction& zoomCommand)
{
  Windows& w = windows();
  if (index == 0) {
    if (select.BtnValue(0)) {
      // The display options are shown without touching the current kind, which is how releasing
      // the button can find the former form again.
      RefreshCurrentForm(DisplayForm());
      BhaProgram::mouseMode() = BhaProgram::MouseZoom;
      zoomCommand.setText(QStringLiteral("E&xit zoom"));
    } else {
      RefreshCurrentForm(GetObjectForm());
      BhaProgram::mouseMode() = BhaProgram::MouseSelect;
      zoomCommand.setText(QStringLiteral("&Zoom"));
    }
  } else if (index == 1) {
    select.setBtnValue(0, false);
    if (w.graph)
      w.graph->NoZoom();
  }
  if (w.graph)
    w.graph->ChangeCursor();
}
void ArrangeWindows(QWidget& client)
{
  // Handlers that test the busy flag see it set while the windows move. RefreshDrawing at the end
  // clears it, so an early return in between would leave the program busy.
  BhaProgram::setBusy(true);
  Windows& w = windows();
  if (w.chooser) {
    // The chooser moves first, as the drawing and the forms take their edges from its x: 240 wide
    // in a client of 1000, it leaves 760 for the drawing. Without a chooser nothing is placed.
    w.chooser->move(client.width() - w.chooser->width(), 0);
    if (w.graph)
      w.graph->setGeometry(0, 0, std::max(0, w.chooser->x()), client.height());
    for (BhaEditorForm* form : client.findChildren<BhaEditorForm*>(QString(), Qt::FindDirectChildrenOnly)) {
      bool ok = false;
      // The same Tag rule as in RefreshCurrentForm; the two must agree, or a form would jump when
      // it is next shown.
      const int top = form->Tag.toDouble(&ok) != 0.0 && ok ? w.chooser->height() : 0;
      form->setGeometry(w.chooser->x(), top, client.width() - w.chooser->x(), std::max(0, client.height() - top));
    }
  }
  RefreshDrawing();
}

bool ReadArrangementItem(int item)
{
  BhaProgram::State& state = BhaProgram::state();
  // Read into a local record, so that a failure halfway leaves the current arrangement untouched.
  // A result of zero or less counts as a failure.
  BhaRecord read;
  try {
    if (FIke2::ReadBha(state.Config.CurrentDb, item, read) <= 0.0f)
      return false;
  } catch (const DatabaseError& failure) {
    DLL_GrKesp::ShowErrorRes(std::string(failure.what()));
    return false;
  }
  state.Bha = std::move(read);
  state.Config.ItemNumber = static_cast<std::int16_t>(item);
  // The undo copy belongs to the former arrangement; with its label kept, Undo would bring that
  // one back under the new item number. Nothing is refreshed here, so the caller has to do it.
  state.UndoLabel.clear();
  state.ChangedSinceSaved = false;
  state.GeometryValid = false;
  return true;
}

} // namespace BhaProgramControls
