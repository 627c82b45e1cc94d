// The main window's object commands: the kind of object edited, Add, Delete
// and Insert, panel stepping, the refresh, the zoom toolbar and the context
// hints.
#include "FM_Main.h"
#include "FM_MainData.h"

#include "CompLoad.h"
#include "CtrlPhg.h"
#include "CtrlStiff.h"
#include "DLL_GrKesp.h"
#include "FM_Node.h"
#include "FM_Panel.h"
#include "FM_Strake.h"
#include "FM_View.h"
#include "KespInState.h"
#include "MCompute.h"
#include "MHyperShared.h"
#include "MHyperSharedForms.h"
#include "McontrolsForms.h"
#include "Mgeneral.h"
#include "Minul.h"
#include "Mkespin.h"
#include "Nodes.h"
#include "Outils.h"
#include "SectionWindows.h"
#include "SuiteProgram.h"
#include "Transverse.h"
#include "WinPrompts.h"
#include "ZqToolbar.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

namespace {
// Only an explicit Yes gives true, so any other answer makes the caller leave the section as it
// is.
bool confirmed(const std::string& text)
{
  return WinPrompts::message({text, SuiteProgram::state().Title, WinPrompts::Buttons::YesNo, WinPrompts::Icon::Question}) ==
         WinPrompts::Answer::Yes;
}

// Shows the message text stored under this resource number with just an OK button. It stops
// nothing by itself; the caller must return after it.
void refused(int number)
{
  WinPrompts::message({DLL_GrKesp::GetResString(number), SuiteProgram::state().Title, WinPrompts::Buttons::OK, WinPrompts::Icon::Exclamation});
}

// The first field of a docked form takes the focus once it is filled.
void focusFirstField(QWidget* form)
{
  if (!form)
    return;
  // The search goes through nested widgets too and ends at the first enabled one that Tab can
  // reach. Labels are passed over even if they accept focus, since nothing can be typed in them.
  for (QWidget* child : form->findChildren<QWidget*>())
    if (child->isEnabled() && (child->focusPolicy() & Qt::TabFocus) && !qobject_cast<QLabel*>(child)) {
      child->setFocus();
      return;
    }
}

// Indexed by the button number that ObjectButton receives, so the order here must agree with the
// cases of its switch: button 3 gives KindStiffeners and runs case 3. The nine entries are also
// why that method accepts only 0 to 8.
constexpr std::int32_t ButtonKinds[] = {Kespin::KindPanels,      Kespin::KindNodes,        Kespin::KindStrakes,
                                        Kespin::KindStiffeners,  Kespin::KindTransverse,   Kespin::KindSpecialSpans,
                                        Kespin::KindCompartments, Kespin::KindDeckLoads,    Kespin::KindFatigue};
} // namespace

std::string FM_Main::kindName() const
{
  return Mgeneral::ObjectKindName(Kespin::state().ObjectKind);
}

// Brings the enabled and visible state of the menu entries in line with the program state. Methods
// that change the object kind or the undo state call it last, so that it reads the final values.
void FM_Main::RefreshCommands()
{
  Kespin::State& s = Kespin::state();
  CtrlPhg::RefreshObjectCommands();
  // Insert places a node by mouse, or inserts a stiffener group.
  ME_InsertObject->setEnabled(s.ObjectKind == Kespin::KindNodes || s.ObjectKind == Kespin::KindStiffeners);
  ME_EditUndo->setEnabled(s.UndoAvailable);
  ME_FilePrintRES->setVisible(s.DebugMode);
  ME_Sep5->setVisible(s.DebugMode);
}

// Switches the kind edited without choosing a panel: CurPanel becomes 0, which stands for no
// current panel. Nothing happens in a section without panels, or when EnterTyped reports that the
// pending entry could not be taken.
void FM_Main::SetObjectKind(std::int32_t kind)
{
  Kespin::State& s = Kespin::state();
  if (s.Section.NPanels < 1 || !EnterTyped())
    return;
  const std::int32_t previous = s.ObjectKind;
  s.Section.CurPanel = 0;
  s.ObjectKind = kind;
  s.ViewMode = kind;
  CtrlPhg::ShowObjectForm(kind, true);
  // Without this test, choosing the same kind again would hide the form that was shown just above.
  if (previous != kind)
    CtrlPhg::ShowObjectForm(previous, false);
  Mkespin::RefreshViews();
  CtrlPhg::RefreshObjectForm();
  RefreshCommands();
}

// Handles the object toolbar: takes the pending entry, makes sure a panel is current, picks a
// sensible current node, strake or group for the new kind, then refreshes the views and the form.
// Unlike SetObjectKind it keeps the current panel, except for compartments.
void FM_Main::ObjectButton(int index)
{
  Kespin::State& s = Kespin::state();
  // The index is tested before EnterTyped, so a button outside the table does not cause a typed
  // value to be entered.
  if (Kespin::filling() || index < 0 || index > 8 || !EnterTyped())
    return;
  SectionRecord& section = s.Section;
  if (section.NPanels < 1) {
    // Only panels can be made in a section without any.
    if (!SS_Objects->BtnValue(0))
      SS_Objects->setBtnValue(0, true);
    return;
  }
  // CurPanel may be 0 after compartments were edited or after SetObjectKind. Panel 1 exists here
  // because an empty section has already returned.
  if (section.CurPanel == 0)
    section.CurPanel = 1;
  Mcontrols::DefaultPointer();
  s.MouseMode = Kespin::MouseSelect;
  // Insert stays off while the kind changes; RefreshCommands at the end turns it on again for
  // nodes and stiffeners.
  ME_InsertObject->setEnabled(false);
  PanelRecord* panel = Kespin::currentPanel();
  const std::int32_t previous = s.ObjectKind;
  s.ObjectKind = ButtonKinds[index];
  s.ViewMode = s.ObjectKind;
  switch (index) {
  case 0:
    if (panel)
      panel->CurNode = 0;
    break;
  case 1:
    // A node already chosen stays current; only a selection of 0 moves to the first node, and only
    // if the panel has one.
    if (panel && panel->Nnode > 0 && panel->CurNode == 0)
      panel->CurNode = 1;
    ME_InsertObject->setText(QString::fromStdString(Outils::Capitalize(DLL_GrKesp::GetResString(971))));
    break;
  case 2:
    if (panel)
      panel->CurStrake = 1;
    break;
  case 3:
    if (panel && panel->Nstigr > 0 && panel->CurGroup == 0)
      panel->CurGroup = 1;
    // Called after the default group is set, so the section passed in already carries the group
    // that is now current.
    Minul::MarkGroupStiffeners(section);
    if (panel)
      panel->CurNode = 0;
    ME_InsertObject->setText(QString::fromStdString(Outils::Capitalize(DLL_GrKesp::GetResString(981))));
    break;
  case 6:
    // Clears the panel set further up, because compartments belong to the whole section. The
    // pointer fetched before this is not used in this case.
    section.CurPanel = 0;
    break;
  case 8:
    // Goes back to the first group even if another was current, unlike the stiffener button, which
    // keeps the choice.
    if (panel && panel->Nstigr > 0)
      panel->CurGroup = 1;
    if (panel)
      panel->CurNode = 0;
    break;
  default:
    break;
  }
  Mkespin::RefreshViews();
  CtrlPhg::RefreshObjectForm();
  // Pressing the button of the kind already shown must not hide its own form.
  if (previous != s.ObjectKind)
    CtrlPhg::ShowObjectForm(previous, false);
  if (Kespin::windows().view && s.ObjectKind != previous)
    Kespin::windows().view->hide();
  RefreshCommands();
}

// Index 0 adds and 1 deletes. The commands are refreshed even when the user declined, as the two
// helpers report no result.
void FM_Main::AddDelete(int index)
{
  if (Kespin::filling() || !EnterTyped())
    return;
  if (index == 0)
    addObject();
  else if (index == 1)
    deleteObject();
  RefreshCommands();
}

// Adds one object of the current kind. Each case makes its checks and asks its question before
// SaveUndo, so a refused Add leaves no undo step, and saves before changing the section. The undo
// text is the word from resource 950, a space and the kind name.
void FM_Main::addObject()
{
  Kespin::State& s = Kespin::state();
  SectionRecord& section = s.Section;
  std::string change = DLL_GrKesp::GetResString(950);
  change += ' ';
  change += kindName();
  PanelRecord* panel = Kespin::currentPanel();
  switch (s.ObjectKind) {
  case Kespin::KindPanels: {
    // Asks first when the current panel still has a single node.
    if (section.NPanels > 0 && panel && panel->Nnode == 1 && !confirmed(DLL_GrKesp::GetResString(900)))
      return;
    NodeRecord first;
    if (section.NPanels > 0) {
      // Places the first node at negative y, a fortieth of the drawing width out: a width of 40
      // gives y = -1. In an empty section the node keeps the defaults of NodeRecord instead.
      first.y = -Outils::RoundTo(section.DrawWidth / 40.0f, 1);
      first.z = 1.0f;
      int p = 0, n = 0, k = 0;
      float value = 0.0f;
      // Moves the start point up in steps of 1 while FindObject answers 2 for it. If z = 1 and z =
      // 2 both give 2, the panel starts at z = 3.
      while (Minul::FindObject(first.y, first.z, p, n, k, value, section.Tolerance) == 2)
        first.z += 1.0f;
    }
    Mkespin::SaveUndo(change);
    Nodes::AddPanel(section, first);
    Mkespin::RecomputeAndRefresh();
    focusFirstField(Kespin::windows().panel);
    break;
  }
  case Kespin::KindNodes: {
    if (!panel)
      return;
    NodeRecord node;
    // The place is looked for before the undo copy and the append, so the search sees the section
    // without the new node.
    Nodes::FindPlaceForNode(node.y, node.z);
    Mkespin::SaveUndo(change);
    Nodes::AppendNode(section, node);
    Mkespin::RecomputeAndRefresh();
    focusFirstField(Kespin::windows().node);
    break;
  }
  case Kespin::KindStrakes:
    if (!panel)
      return;
    Mkespin::SaveUndo(change);
    Mkespin::InsertStrake(section, false);
    Mkespin::RecomputeAndRefresh();
    focusFirstField(Kespin::windows().strake);
    break;
  case Kespin::KindStiffeners:
    if (!panel)
      return;
    Mkespin::SaveUndo(change);
    CtrlStiff::AddStiffGroup();
    Mkespin::RecomputeAndRefresh();
    break;
  case Kespin::KindTransverse:
    if (!panel)
      return;
    Mkespin::SaveUndo(change);
    Transverse::AddTransStiffening(*panel, section);
    break;
  case Kespin::KindSpecialSpans:
    if (!panel)
      return;
    Mkespin::SaveUndo(change);
    Transverse::AddSpecialSpan(*panel);
    break;
  case Kespin::KindDeckLoads:
    if (!panel)
      return;
    Mkespin::SaveUndo(change);
    Transverse::AddDeckLoad(*panel);
    break;
  // No panel is needed here, so this case has no panel test.
  case Kespin::KindCompartments:
    Mkespin::SaveUndo(change);
    CompLoad::AddCompartment();
    Mkespin::RecomputeAndRefresh();
    break;
  default:
    break;
  }
}

// Deletes the current object of the current kind. Each case checks that the selection is valid,
// asks, saves the undo copy and only then deletes, so answering No changes nothing.
void FM_Main::deleteObject()
{
  Kespin::State& s = Kespin::state();
  SectionRecord& section = s.Section;
  std::string change = DLL_GrKesp::GetResString(951);
  change += ' ';
  change += kindName();
  if (s.ObjectKind == Kespin::KindCompartments) { // compartments belong to no panel
    // The range test comes first, so the question is not asked about a compartment that does not
    // exist.
    if (section.CurComp < 1 || section.CurComp > section.NComp || !confirmed(DLL_GrKesp::FormatRes(903, {static_cast<int>(section.CurComp)})))
      return;
    Mkespin::SaveUndo(change);
    CompLoad::DeleteCompartment();
    Mkespin::RecomputeAndRefresh();
    return;
  }
  PanelRecord* panel = Kespin::currentPanel();
  if (!panel)
    return;
  const int p = section.CurPanel;
  switch (s.ObjectKind) {
  case Kespin::KindPanels:
    if (!confirmed(DLL_GrKesp::FormatRes(901, {panel->Name})))
      return;
    Mkespin::SaveUndo(change);
    Mkespin::DeletePanel(section.Panels, p, section.NPanels, section.Compartments, section.NComp);
    // NPanels is read after the delete, so the last panel becomes current, or 0, no panel, when
    // none is left.
    section.CurPanel = section.NPanels;
    break;
  case Kespin::KindNodes: {
    // A panel keeps at least one node; with Nnode at 1 the user gets message 1014 and no question.
    if (panel->Nnode <= 1) {
      refused(1014);
      return;
    }
    const int n = panel->CurNode;
    if (n < 1 || n > panel->Nnode)
      return;
    // The question names the node by its absolute number, while the delete uses its index in the
    // panel. Node 2 of a panel may be asked about as node 15.
    if (!confirmed(DLL_GrKesp::FormatRes(902, {static_cast<int>(panel->Nodes[static_cast<std::size_t>(n)].Absn)})))
      return;
    Mkespin::SaveUndo(change);
    Nodes::DeleteNode(section.Panels, section.NPanels, p, n);
    break;
  }
  case Kespin::KindStrakes: {
    // The same rule as for nodes: the last strake of a panel cannot be deleted.
    if (panel->NStrake <= 1) {
      refused(1015);
      return;
    }
    const int k = panel->CurStrake;
    if (k < 1 || k > panel->NStrake)
      return;
    if (!confirmed(DLL_GrKesp::FormatRes(907, {static_cast<int>(panel->Strakes[static_cast<std::size_t>(k)].AbsNo)})))
      return;
    Mkespin::SaveUndo(change);
    Mkespin::RemoveStrake(section.Panels, p, k);
    break;
  }
  case Kespin::KindStiffeners:
    if (panel->CurGroup < 1 || panel->CurGroup > panel->Nstigr || !confirmed(DLL_GrKesp::FormatRes(908, {int(panel->CurGroup)})))
      return;
    Mkespin::SaveUndo(change);
    CtrlStiff::DeleteStiffGroup();
    break;
  case Kespin::KindTransverse:
    if (!confirmed(DLL_GrKesp::FormatRes(904, {static_cast<int>(panel->CurTrans)})))
      return;
    Mkespin::SaveUndo(change);
    Transverse::DeleteTransStiffening(*panel);
    break;
  case Kespin::KindSpecialSpans:
    if (!confirmed(DLL_GrKesp::FormatRes(905, {static_cast<int>(panel->CurSpan)})))
      return;
    Mkespin::SaveUndo(change);
    Transverse::DeleteSpecialSpan(*panel);
    break;
  case Kespin::KindDeckLoads:
    if (!confirmed(DLL_GrKesp::FormatRes(906, {static_cast<int>(panel->CurDeckL)})))
      return;
    Mkespin::SaveUndo(change);
    Transverse::DeleteDeckLoad(*panel);
    break;
  // Kinds without a delete of their own, such as fatigue, leave before the recompute.
  default:
    return;
  }
  Mkespin::RecomputeAndRefresh();
}

// For nodes this only starts the mouse mode in which a click places the node, so the undo copy is
// taken now, before the section changes. A stiffener group is inserted at once, and needs a
// current group.
void FM_Main::InsertObject()
{
  if (!EnterTyped())
    return;
  Kespin::State& s = Kespin::state();
  std::string change = DLL_GrKesp::GetResString(954);
  change += ' ';
  change += kindName();
  if (s.ObjectKind == Kespin::KindNodes) {
    Mkespin::SaveUndo(change);
    Mcontrols::IBeamPointer();
    s.MouseMode = Kespin::MouseInsertNode;
  } else if (s.ObjectKind == Kespin::KindStiffeners) {
    PanelRecord* panel = Kespin::currentPanel();
    if (!panel || panel->CurGroup < 1)
      return;
    Mkespin::SaveUndo(change);
    MCompute::InsertStiffGroup(s.Section, s.Section.CurPanel, panel->CurGroup);
    Mkespin::RecomputeAndRefresh();
  }
}

// Moves the panel chooser by one step and wraps at both ends. The panel itself is not changed here
// but through the chooser's own index change.
void FM_Main::StepPanel(int step)
{
  // A name typed for the panel shown goes to that panel, not the next.
  if (!EnterTyped())
    return;
  // Handlers that test the filling flag return while it is set, so it is cleared before the index
  // moves.
  Kespin::setFilling(false);
  FM_CBPanel* chooser = Kespin::windows().panelChooser;
  if (!chooser || chooser->CB_Panel->count() == 0)
    return; // nothing to step through
  QComboBox& list = *chooser->CB_Panel;
  int index = list.currentIndex() + step;
  // With four panels, a step of 1 from index 3 gives 4 % 4 = 0, and a step of -1 from index 0
  // gives -1, which becomes 3.
  if (step > 0)
    index %= list.count();
  else if (index < 0)
    index = list.count() - 1;
  list.setCurrentIndex(index);
}

// Recomputes the section and redraws it, dropping any mouse mode in progress. The view options are
// read before the views are refreshed, so the redraw can use them.
void FM_Main::RefreshSection()
{
  if (!EnterTyped())
    return;
  Kespin::State& s = Kespin::state();
  s.MouseMode = Kespin::MouseSelect;
  Outils::MouseWait();
  MHyperShared::TraceMessage(0);
  MCompute::ComputeSection(s.Section, s.Bsd, MCompute::UnknownMaterials::Keep);
  if (Kespin::windows().view)
    Mcontrols::GetViewOptions(Kespin::windows().view->OP_View, s.Always, s.ObjectKind);
  Mkespin::RefreshViews();
  Outils::MouseDefault();
}

// Button 0 switches zooming on and off, button 1 resets the zoom. While zooming, the view options
// stand where the object form was.
void FM_Main::SelectButton(int index, bool pressed)
{
  Kespin::State& s = Kespin::state();
  if (Kespin::filling())
    return;
  FM_View* view = Kespin::windows().view;
  if (index == 0) {
    if (pressed) {
      // Kept for the release of the button: if a node insertion was under way, MouseInsertNode is
      // the mode again afterwards.
      s.SavedMouseMode = s.MouseMode;
      s.MouseMode = Kespin::MouseZoom;
      CtrlPhg::ShowObjectForm(s.ObjectKind, false);
      // The view options in the docked column, in place of the form.
      if (view) {
        view->show();
        MHyperShared::DockInFront(*view);
      }
      Mcontrols::SelectPointer();
    } else {
      CtrlPhg::ShowObjectForm(s.ObjectKind, true);
      if (view)
        view->hide();
      Mcontrols::DefaultPointer();
      s.MouseMode = s.SavedMouseMode;
    }
    return;
  }
  if (index == 1) {
    if (FM_Graph* graph = Kespin::windows().graph)
      Minul::ResetZoom(*graph);
    if (s.MouseMode == Kespin::MouseZoom)
      SS_Select->setBtnValue(0, false);
    Mkespin::RefreshViews();
  }
}

// Chooses a hint from the mouse mode and, in select mode, from the list that has the focus. When
// nothing fits, the number stays 0 and the hint shown before is left alone.
void FM_Main::ShowContextHint()
{
  try {
    const Kespin::State& s = Kespin::state();
    int text = 0;
    switch (s.MouseMode) {
    case Kespin::MouseIntersectY:
    case Kespin::MouseIntersectZ:
      text = 703;
      break;
    case Kespin::MousePickNode:
      text = 704;
      break;
    case Kespin::MouseInsertNode:
      text = 701;
      break;
    case Kespin::MousePlaceNode:
      text = 702;
      break;
    case Kespin::MouseZoom: {
      const FM_View* view = Kespin::windows().view;
      // This hint is a plain text and not a numbered resource, so it is shown here and the common
      // call below is skipped.
      if (view && view->BT_Save && view->BT_Save->hasFocus()) {
        Minul::ShowHelpText(std::string("Display Always settings saved"));
        return;
      }
      text = 700;
      break;
    }
    case Kespin::MouseWeldOnNode:
      text = 705;
      break;
    case Kespin::MouseSelect: {
      const FM_CBPanel* chooser = Kespin::windows().panelChooser;
      if (CB_Error->hasFocus())
        text = 714;
      else if (chooser && chooser->CB_Panel->hasFocus())
        text = 715;
      break;
    }
    default:
      break;
    }
    if (text != 0)
      Minul::ShowHelpText(text);
  } catch (const std::exception&) {
    // A hint is never worth an error.
  }
}

void FM_Main::MainData()
{
  if (!EnterTyped())
    return;
  Outils::MouseWait();
  // The dialog lives on the stack and is destroyed on return, so showModal must have finished with
  // it by then.
  FM_MainData dialog(this);
  Kespin::showModal(dialog);
  Outils::MouseDefault();
}
