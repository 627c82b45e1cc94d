/*
 * Keeps the single editing state of the program and ties the shared bulkhead windows' host to it.
 * The first call of host() does the wiring: its pointers then lead into theState, and its
 * callbacks read theState or pass the call on to the check and geometry functions. The current
 * kind, detail and mouse mode live in the host, so asking for one of them wires it too. A reset
 * empties the host, and the next use wires it again.
 */
#include "BhaProgram.h"

#include "BhaChecks.h"
#include "BhaConstantes.h"
#include "BhaEditorForm.h"
#include "BhaMethod.h"
#include "BhaProgramControls.h"
#include "FiBSD2000.h"
#include "OutilsForms.h"
#include "SuiteProgram.h"

#include <QDialog>
#include <QMetaObject>

namespace BhaProgram {
namespace {
State theState;
Window theWindow;
Services theServices;
BhaHost theHost;

// The compartment the compartment dialogs edit is the compartment editor's
// own (its CurrentCompartment property); the editor is made on first use,
// as when it is first shown. Null when the program has no such editor.
QObject* compartmentEditor()
{
  QObject* form = BhaProgramControls::GetObjectForm(BhaConstantes::KindCompartment);
  // GetObjectForm gives the display options form for a kind without an editor, so a non-null form
  // proves nothing; the declared property is what tells the compartment editor apart.
  return form && form->metaObject()->indexOfProperty("CurrentCompartment") >= 0 ? form : nullptr;
}

void wireChecks()
{
  BhaChecks& checks = theHost.checks;
  // The host's checks take the arrangement and the view only; the two that also need the ship data
  // get it here from theState.
  checks.CheckOrdinaryStiffeners = [](BhaRecord& bha, ViewOptions& view) {
    BhaArrangementChecks::CheckOrdinaryStiffeners(bha, view, theState.Bsd);
  };
  checks.CheckMaterial = [](BhaRecord& bha, ViewOptions& view) { BhaArrangementChecks::CheckMaterial(bha, view, theState.Bsd); };
  checks.CheckThickness = [](BhaRecord& bha, ViewOptions& view) { BhaArrangementChecks::CheckThickness(bha, view); };
  checks.CheckSpanReduction = [](BhaRecord& bha, ViewOptions& view) { BhaArrangementChecks::CheckSpanReduction(bha, view); };
  checks.CheckBracketScantling = [](BhaRecord& bha, ViewOptions& view) { BhaArrangementChecks::CheckBracketScantling(bha, view); };
  checks.CheckBracketLength = [](BhaRecord& bha, ViewOptions& view) { BhaArrangementChecks::CheckBracketLength(bha, view); };
  checks.CheckTypeConnection = [](BhaRecord& bha, ViewOptions& view) { BhaArrangementChecks::CheckTypeConnection(bha, view); };
}

void wireCompartments()
{
  BhaControls& c = theHost.controls;
  c.CurrentCompartment = [] {
    // Even this read can create the editor; 0 is the answer when there is none.
    const QObject* editor = compartmentEditor();
    return editor ? editor->property("CurrentCompartment").toInt() : 0;
  };
  c.MakeFirstCompartmentCurrent = [] {
    if (QObject* editor = compartmentEditor())
      editor->setProperty("CurrentCompartment", 1);
  };
  c.ComputeCentroid = [](const BulkheadRecord& bulkhead, CompartmentRecord& compartment) {
    BhaMethod::BulkheadCompartmentArea(bulkhead, compartment);
  };
  c.IsHoldShipType = [](const BsdRecord& bsd) { return FiBSD2000::IsHoldShipType(bsd); };
}

void wireHost()
{
  // These addresses stay good for the whole run, since resetForTest assigns into the same theState
  // object. The bha pointer is also the mark by which host() knows the wiring is done.
  theHost.state.bha = &theState.Bha;
  theHost.state.view = &theState.View;
  theHost.state.printView = &theState.PrintView;
  theHost.state.bsd = &theState.Bsd;
  theHost.state.config = &theState.Config;
  theHost.state.settingsFile = SettingsFile;
  // The drawing shows or hides these parts of the ordinary stiffener editor
  // on a pick of a stiffener; nothing before the program has made the editor.
  static const auto showStiffenerEditorPart = [](const QString& name, bool shown) {
    // Looked up afresh at each call, because the client area and the editor may appear after the
    // wiring. The helper is static so that the stored callbacks can use it without capturing a
    // local.
    QWidget* client = BhaProgramControls::windows().client;
    QWidget* editor = client ? client->findChild<QWidget*>(QStringLiteral("FM_Second"), Qt::FindDirectChildrenOnly) : nullptr;
    if (QWidget* part = editor ? editor->findChild<QWidget*>(name) : nullptr)
      part->setVisible(shown);
  };
  theHost.controls.ShowConnectionFrame = [](bool shown) { showStiffenerEditorPart(QStringLiteral("fr_conn"), shown); };
  theHost.controls.ShowSpanBracket = [](bool shown) { showStiffenerEditorPart(QStringLiteral("PIC_SpanBrack1"), shown); };
  theHost.method.HitTest = [](const BhaRecord& bha, float y, float z, float tolerance, int filter) {
    std::int16_t bulkhead = 0, index1 = 0, index2 = 0;
    BhaHit hit;
    hit.kind = BhaMethod::HitTest(bha, y, z, bulkhead, index1, index2, tolerance, filter, theState.View.BhaMode);
    hit.bulkhead = bulkhead;
    hit.item = index1;
    hit.subItem = index2;
    return hit;
  };
  theHost.method.ToggleSelection = [](int b, int index, bool clearOthers, int flag) {
    BhaRecord& bha = theState.Bha;
    // Slot 0 is not an item, for bulkheads and stiffeners alike: with a size of 4 the valid
    // numbers are 1 to 3, and others are ignored.
    if (b < 1 || b >= static_cast<int>(bha.Bulkheads.size()))
      return;
    auto& stiffeners = bha.Bulkheads[static_cast<std::size_t>(b)].Stiffeners;
    if (index < 1 || index >= static_cast<int>(stiffeners.size()))
      return;
    // Flag -1 inverts the present state, 1 selects and other values deselect. The value is taken
    // before either branch writes, so a stiffener with ResultSwitch 0 and flag -1 ends up
    // selected.
    const bool value = flag == -1 ? stiffeners[static_cast<std::size_t>(index)].ResultSwitch == 0 : flag == 1;
    if (clearOthers)
      BhaMethod::ToggleSelection(stiffeners, index, value, false);
    else
      stiffeners[static_cast<std::size_t>(index)].ResultSwitch = value ? SuiteTrue : SuiteFalse;
  };
  theHost.method.SelectedStiffeners = [](int b) {
    std::vector<int> selected;
    const BhaRecord& bha = theState.Bha;
    if (b < 1 || b >= static_cast<int>(bha.Bulkheads.size()))
      return selected;
    const auto& stiffeners = bha.Bulkheads[static_cast<std::size_t>(b)].Stiffeners;
    for (std::size_t i = 1; i < stiffeners.size(); ++i)
      if (stiffeners[i].ResultSwitch != 0)
        selected.push_back(static_cast<int>(i));
    return selected;
  };
  wireChecks();
  wireCompartments();
}
} // namespace

State& state()
{
  return theState;
}

Window& window()
{
  return theWindow;
}

Services& services()
{
  return theServices;
}

BhaHost& host()
{
  // A null bha pointer means not yet wired. The editing callbacks that BhaProgramControls::Wire
  // fills in are not set here, so a reset loses them until Wire runs again.
  if (!theHost.state.bha)
    wireHost();
  return theHost;
}

std::int32_t& currentKind()
{
  return host().state.ObjectKind;
}

std::int32_t& currentDetail()
{
  return host().state.CurrentCheck;
}

std::int32_t& mouseMode()
{
  return host().state.CurrentTool;
}

BulkheadRecord* currentBulkhead()
{
  return CurrentBulkhead(theState.Bha);
}

bool busy()
{
  return SuiteProgram::state().Busy != 0;
}

void setBusy(bool on)
{
  // On is stored as -1, but busy() accepts a nonzero value of either sign.
  SuiteProgram::state().Busy = on ? -1 : 0;
}

void showModal(QDialog& dialog)
{
  if (theServices.ShowModal)
    theServices.ShowModal(dialog);
  else
    dialog.exec();
  ActivateMainWindow();
}

void ActivateMainWindow()
{
  Outils::GiveBackKeys(BhaProgramControls::windows().client);
}

std::string title()
{
  return SuiteProgram::state().Title;
}

void resetForTest()
{
  // theServices is left alone, so a ShowModal function set earlier stays in use.
  theState = State{};
  theWindow = Window{};
  // Emptied: the host ties itself to the state again on its next use; what
  // a program connects to it is its start-up's work.
  theHost = BhaHost{};
  // Only pointers are dropped here; no widget is deleted.
  BhaProgramControls::ForgetForms();
  BhaProgramControls::SetEditorFactory({});
  BhaProgramControls::windows() = {};
}
} // namespace BhaProgram
