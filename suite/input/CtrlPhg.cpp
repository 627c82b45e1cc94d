// The controller of the docked object forms: the form of the current object
// kind shown (with the panel chooser above it or not) and filled, and the
// main window's object, add/delete and file commands kept in step with the
// kind and the section.
#include "CtrlPhg.h"

#include "CtrlPhgKinds.h"
#include "DLL_GrKesp.h"
#include "CtrlStiff.h"
#include "FM_Compload.h"
#include "FM_DeckL.h"
#include "FM_Fat.h"
#include "FM_Main.h"
#include "FM_Mat.h"
#include "FM_Node.h"
#include "FM_Panel.h"
#include "FM_SSPan.h"
#include "FM_Stiff.h"
#include "FM_Strake.h"
#include "FM_Trans.h"
#include "FM_View.h"
#include "KespInState.h"
#include "MHyperSharedForms.h"
#include "Mgeneral.h"
#include "Minul.h"
#include "Outils.h"
#include "OutilsForms.h"
#include "PrintUtilities.h"
#include "SectionWindows.h"
#include "ToolBarTools.h"
#include "TypedText.h"
#include "Vbrt.h"
#include "ZqInput.h"
#include "ZqToolbar.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <exception>

namespace {
using CtrlPhg::ObjectForm;

// The window of a form; null where the program has not made it (or has
// no such form yet).
QWidget* objectFormWindow(ObjectForm form)
{
  const Kespin::Windows& w = Kespin::windows();
  switch (form) {
  case ObjectForm::Panel:
    return w.panel;
  case ObjectForm::Node:
    return w.node;
  case ObjectForm::Strake:
    return w.strake;
  case ObjectForm::View:
    return w.view;
  case ObjectForm::Checks:
    return w.checks;
  case ObjectForm::SpecialSpan:
    return KespInSpans::form();
  case ObjectForm::Stiffener:
    return w.stiff;
  case ObjectForm::Transverse:
    return w.trans;
  case ObjectForm::DeckLoad:
    return w.deckLoad;
  case ObjectForm::Fatigue:
    return w.fatigue;
  case ObjectForm::Compartment:
    return w.compartment;
  default:
    return nullptr;
  }
}

// The busy flag cleared when the filling ends, however it ends.
struct FillingEndScope
{
  ~FillingEndScope() { Kespin::setFilling(false); }
};

// "Press": the button's pressed state set when it is not set already.
void pressObjectButton(ZqToolbar& toolbar, int index)
{
  if (index >= 0 && index < toolbar.Btns() && !toolbar.BtnValue(index))
    toolbar.setBtnValue(index, true);
}

// The suite's printer list always ends with the PDF file, so a machine
// without an installed printer still prints.
bool anyPrinterListed()
{
  QComboBox printers;
  PrintUtilities::FillPrinterCombo(printers);
  return printers.count() > 0;
}

// The current element of a panel list becomes 1 when the list has
// elements and none is current.
void firstListElementCurrent(std::int16_t count, std::int16_t& current)
{
  if (count >= 1 && current == 0)
    current = 1;
}
} // namespace

namespace CtrlPhg {
void RefreshObjectForm()
{
  const FillingEndScope end;
  Kespin::setFilling(true);
  const std::int32_t kind = Kespin::state().ObjectKind;
  switch (FillOfKind(kind)) {
  case ObjectFill::Panel:
    RefreshPanelForm();
    break;
  case ObjectFill::Node:
    RefreshNodeForm();
    break;
  case ObjectFill::Strake:
    RefreshStrakeForm();
    break;
  case ObjectFill::Compartment:
    RefreshCompartmentForm();
    break;
  case ObjectFill::Transverse:
    RefreshTransverseForm();
    break;
  case ObjectFill::SpanZone:
    RefreshSpanZoneForm();
    break;
  case ObjectFill::DeckLoad:
    RefreshDeckLoadForm();
    break;
  case ObjectFill::Stiffener:
    CtrlStiff::ShowStiffForm(true);
    break;
  case ObjectFill::Fatigue:
    CtrlStiff::ShowFatigueForm();
    break;
  case ObjectFill::Legend:
    Minul::ShowLegend(Mgeneral::ObjectKindName(kind));
    break;
  }

  const SectionRecord& section = Kespin::state().Section;
  if (FM_CBPanel* chooser = Kespin::windows().panelChooser; chooser && chooser->CB_Panel->count() >= section.CurPanel) {
    Kespin::setFilling(true);
    Outils::SetListIndex(*chooser->CB_Panel, section.CurPanel - 1);
  }
  RefreshObjectCommands();
  // The commands clear the flag when done; the events the filling raised are
  // handled while it is set again.
  Kespin::setFilling(true);
  ShowObjectForm(kind, true);
  QCoreApplication::processEvents();
}

void ShowObjectForm(std::int32_t kind, bool show)
{
  try {
    const ObjectForm shown = FormOfKind(kind);
    QWidget* form = objectFormWindow(shown);
    if (!form)
      return;
    if (!form->property("Tag").isValid())
      form->setProperty("Tag", DockTag(shown));
    if (!show) {
      // Kinds may share a form: the form of the current kind stays up when
      // the previous kind's form is put away.
      if (kind == Kespin::state().ObjectKind || shown != FormOfKind(Kespin::state().ObjectKind))
        form->hide();
      return;
    }
    const bool underChooser = Vbrt::val(form->property("Tag").toString().toStdString()) != 0.0;
    if (FM_CBPanel* chooser = Kespin::windows().panelChooser) {
      if (underChooser && chooser->isHidden())
        chooser->show();
      else if (!underChooser && !chooser->isHidden())
        chooser->hide();
    }
    // Docked in the client area once that is laid out, as wide as the
    // chooser above it; without a chooser a form never sized takes its
    // natural size.
    if (const QWidget* client = form->parentWidget(); client && client->isVisible()) {
      if (const FM_CBPanel* chooser = Kespin::windows().panelChooser)
        form->resize(chooser->width(), form->height()); // the docked forms share the chooser's column
      else if (!form->testAttribute(Qt::WA_Resized))
        form->adjustSize();
      MHyperShared::PositionForm(*form, false);
    }
    form->raise();
    form->show();
  } catch (const std::exception& failure) {
    if (Kespin::state().DebugMode)
      DLL_GrKesp::ShowErrorRes(1027, {failure.what(), "ShowObjectForm"});
  }
}

void RefreshObjectCommands()
{
  const FillingEndScope end;
  Kespin::setFilling(true);
  Kespin::State& state = Kespin::state();
  FM_Main* main = Kespin::windows().main;
  ZqToolbar* objects = main ? main->SS_Objects : nullptr;
  ZqToolbar* addDelete = main ? main->SS_AddDel : nullptr;
  if (state.EmptySection) {
    if (objects)
      ToolBarTools::EnableButtons(*objects, false);
    if (addDelete)
      ToolBarTools::EnableButtons(*addDelete, false);
    return;
  }

  const SectionRecord& section = state.Section;
  const bool hasPanels = section.NPanels >= 1;
  if (objects)
    ToolBarTools::EnableButtons(*objects, hasPanels);
  // The printer list is asked only where there are commands to set.
  const bool canPrint = main && hasPanels && anyPrinterListed();
  if (main && main->ME_PrintData)
    main->ME_PrintData->setEnabled(canPrint);
  if (main && main->ME_FileViewData) {
    main->ME_FileViewData->setEnabled(true);
    main->ME_FileViewData->setText(QString::fromStdString(Mgeneral::ObjectKindName(state.ObjectKind)) + " &List");
  }
  if (main && main->SS_File && main->SS_File->Btns() > 1)
    main->SS_File->setBtnEnabled(1, canPrint);
  if (FM_CBPanel* chooser = Kespin::windows().panelChooser)
    Outils::EnableControls(*chooser, hasPanels);
  if (!hasPanels && objects && objects->Btns() > 0) {
    pressObjectButton(*objects, 0);
    objects->setBtnEnabled(0, true);
  }
  if (addDelete)
    addDelete->setEnabled(true);

  const AddDeleteCommands commands = AddDeleteCommandsOf(state.ObjectKind, section);
  if (!commands.known) {
    if (main && main->ME_FileViewData)
      main->ME_FileViewData->setEnabled(false);
    if (objects)
      ToolBarTools::ReleaseButtons(*objects);
  } else if (objects) {
    pressObjectButton(*objects, commands.press);
  }
  bool addEnabled = commands.add, deleteEnabled = commands.remove;
  if (addDelete && addDelete->Btns() >= 2) {
    if (commands.captions) {
      addDelete->setBtnCaption(0, QString::fromStdString(commands.addCaption));
      addDelete->setBtnToolTip(0, QString::fromStdString(commands.addTip));
      addDelete->setBtnCaption(1, QString::fromStdString(commands.deleteCaption));
      addDelete->setBtnToolTip(1, QString::fromStdString(commands.deleteTip));
    }
    if (!addEnabled && !deleteEnabled) {
      ToolBarTools::EnableButtons(*addDelete, false);
    } else {
      addDelete->setBtnEnabled(0, addEnabled);
      addDelete->setBtnEnabled(1, deleteEnabled);
    }
    addEnabled = addDelete->BtnEnabled(0);
    deleteEnabled = addDelete->BtnEnabled(1);
  }
  if (main && main->ME_Add)
    main->ME_Add->setEnabled(addEnabled);
  if (main && main->ME_Delete)
    main->ME_Delete->setEnabled(deleteEnabled);
}

void RefreshPanelForm()
{
  if (Kespin::state().ObjectKind != Kespin::KindPanels)
    return;
  Kespin::setFilling(true);
  FM_Panel* form = Kespin::windows().panel;
  const bool hasPanels = Kespin::state().Section.NPanels >= 1;
  if (form)
    Outils::EnableControls(*form, hasPanels);
  if (!hasPanels)
    return;
  if (form) {
    if (const PanelRecord* panel = Kespin::currentPanel()) {
      form->FTX_PanelName->setText(QString::fromStdString(panel->Name).trimmed());
      form->FTX_Panel[FM_Panel::Bending]->setValue(panel->Bending);
      form->FTX_Panel[FM_Panel::Spacing]->setValue(panel->SpanS);
      form->FTX_Panel[FM_Panel::SpanL]->setValue(panel->SpanL);
    } else {
      // No panel is current: nothing to show.
      form->FTX_PanelName->clear();
      for (ZqInput* box : form->FTX_Panel)
        box->clear();
    }
    form->FTX_Panel[FM_Panel::SpanL]->setEnabled(false);
  }
  Kespin::setFilling(false);
}

void RefreshSpanZoneForm()
{
  Kespin::setFilling(true);
  if (PanelRecord* panel = Kespin::currentPanel())
    firstListElementCurrent(panel->NSpan, panel->CurSpan);
  if (FM_SSPan* form = KespInSpans::form()) {
    form->AbleSSPan();
    form->DisplaySSPan();
  }
  Kespin::setFilling(false);
}

void RefreshTransverseForm()
{
  Kespin::setFilling(true);
  if (PanelRecord* panel = Kespin::currentPanel())
    firstListElementCurrent(panel->NTrans, panel->CurTrans);
  if (FM_Trans* form = Kespin::windows().trans; form) {
    form->AbleTrans();
    form->DisplayTrans();
  }
  Kespin::setFilling(false);
}

void RefreshDeckLoadForm()
{
  PanelRecord* panel = Kespin::currentPanel();
  if (Kespin::state().ObjectKind != Kespin::KindDeckLoads || !panel)
    return;
  firstListElementCurrent(panel->NDeckL, panel->CurDeckL);
  if (FM_DeckL* form = Kespin::windows().deckLoad; form) {
    form->AbleDeckL();
    form->DisplayDeckL();
  }
  Outils::MouseDefault();
}

void RefreshCompartmentForm()
{
  Kespin::setFilling(true);
  const SectionRecord& section = Kespin::state().Section;
  FM_Compload* form = Kespin::windows().compartment;
  if (form)
    form->AbleComp();
  // Without a current compartment the flag stays set: the caller's refresh
  // clears it.
  if (section.NComp < 1 || section.CurComp < 1 || section.CurComp > section.NComp)
    return;
  if (form) {
    form->ListCompartments();
    form->DisplayComp(section.CurComp);
  }
  Kespin::setFilling(false);
}
} // namespace CtrlPhg
