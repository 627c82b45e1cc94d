#pragma once
// The editing cycle of a bulkhead program: an undo point before each change
// of the arrangement, the refresh after it (geometry, the editor of the
// current kind, menus, caption, drawing), the editor forms of each kind and
// their place in the main window. Wire() gives these to the shared windows
// as the host's BhaControls.

#include <QString>
#include <cstdint>
#include <functional>
#include <string>

class BhaEditorForm;
class QAction;
class ZqToolbar;
class QLabel;
class QWidget;
namespace BhaForms {
class FM_Graph;
class FM_CBPanel;
} // namespace BhaForms

namespace BhaProgramControls {
// The program's windows the refresh works on; null until start-up makes
// them.
struct Windows
{
  QWidget* client = nullptr; // the main window's client area, parent of the forms
  BhaForms::FM_Graph* graph = nullptr;
  BhaForms::FM_CBPanel* chooser = nullptr;
};
Windows& windows();

// The program's own editor of a kind (1 bulkheads, 2 nodes, ...), made on
// first use; null for a kind the program has no editor of, which then
// shows the display options.
using EditorFactory = std::function<BhaEditorForm*(std::int32_t kind, QWidget* parent)>;
void SetEditorFactory(EditorFactory factory);

// A program whose windows of the current object are not editors (the
// calculation program's result windows) gives its own table: the window of
// a kind, never null. While a table is set, the refresh leaves the kind as
// it is (stiffeners stay kind 4 on a corrugated bulkhead).
using FormTable = std::function<BhaEditorForm*(std::int32_t kind)>;
void SetFormTable(FormTable table);

// The host's BhaControls filled with the procedures below.
void Wire();

// The undo point: the geometry out of date, the label kept, the whole
// arrangement copied, the change marked, caption and Undo entry refreshed.
void SaveUndo(const std::string& label);
// Undo: the copy back (with its computed fields), the label emptied, the
// whole refresh. Nothing without a label.
void Undo();
void RefreshAll();
void RefreshDrawing();
void RefreshCaption();
// The caption: the program title, " - " and the name when there is one,
// " *" when the arrangement changed since it was read, saved or made.
std::string Caption();
// The form of a kind (missing: the current kind): the program's editor of
// kinds 1 to 7 when it has one, the checks window for kinds 10 to 12,
// otherwise the display options; made on first use and kept.
BhaEditorForm* GetObjectForm(std::int32_t kind);
BhaEditorForm* GetObjectForm();
// The display options form (made on first use).
BhaEditorForm* DisplayForm();
// The checks window (made on first use).
BhaEditorForm* ChecksForm();
// The form placed beside the drawing, the bulkhead chooser shown above it
// when its Tag asks for it, its title set, refreshed and shown; the other
// forms hidden.
void RefreshCurrentForm(BhaEditorForm* form);
void SetCaptionIfChanged(QLabel* label, const QString& text);
// Gives the control the focus when its form is visible and it is enabled.
void FocusControl(QWidget* form, QWidget* control);
// Kind 4 and 5 follow the current bulkhead's type (5 corrugated); true when
// the kind changed. Never while a program's form table is set.
bool SyncStiffenerKind();
// The drawing at the left of the client area, the bulkhead chooser at its
// top right and every form under the chooser (when its Tag asks for it) or
// beside the drawing; then the drawing repainted.
void ArrangeWindows(QWidget& client);
// Arrangement `item` of the database made the current one with its item
// number, undo and geometry reset; false, the current arrangement kept,
// when the item does not read (the reader has told why).
bool ReadArrangementItem(int item);
// The main window's select toolbar: button 0 pressed takes the zoom tool
// (the display options shown, the Zoom command reading "E&xit zoom"),
// released gives back the select tool and the current object's form;
// button 1 shows the whole drawing and releases the zoom tool.
void SelectToolButton(ZqToolbar& select, int index, QAction& zoomCommand);
// The editors made so far and the program's table are dropped (a test's
// clean start).
void ForgetForms();
} // namespace BhaProgramControls
