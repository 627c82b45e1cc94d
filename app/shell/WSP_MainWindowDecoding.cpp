// How the main window carries out the commands it issued: every action the
// bus signals passes here; the window's own "ui:" actions are decoded into
// the operation of their menu entry.
#include "ActMan_Action.h"
#include "ActMan_Manager.h"
#include "ActMan_Uri.h"
#include "SM.h"
#include "SM_Tech_Epp.h"
#include "SM_Tech_LongStiffener.h"
#include "SM_Tech_Panel.h"
#include "SM_Tech_Section.h"
#include "SM_Tech_Strake.h"
#include "SM_Tech_TransvStiffener.h"
#include "SelMan_Manager.h"
#include "WSP_MainWindowBase.h"
#include "WSP_Program.h"
#include "__mlException.h"

#include <QAction>
#include <QLabel>

namespace {
// The state a toggle action asks for: on only when the first item of its
// query has the value "on".
bool requestedOn(const ActMan_Action& action)
{
  const std::string query = action.query();
  if (query.empty())
    return false;
  const ActMan_Uri::QueryVector items = ActMan_Uri::queryVector(query);
  // The key of the item is not looked at, so "status" with the value "on" reads as on. An empty
  // query, or any value other than exactly "on", reads as off.
  return !items.empty() && items.front().second == "on";
}

// Compares before setting, so a toggle already in the requested state is left untouched and sends
// no toggled signal.
void bringToggleInLine(QAction* toggle, const ActMan_Action& action)
{
  const bool on = requestedOn(action);
  if (toggle->isChecked() != on)
    toggle->setChecked(on);
}
} // namespace

QAction* WSP_MainWindowBase::menuEntry(const ActMan_Action& action) const
{
  // The authority is tested before the path is resolved, so a path belonging to another sender is
  // never looked up among this window's objects.
  if (action.authority() != ActMan_Uri::toAuthority(*this))
    return nullptr;
  const std::string path = action.path();
  auto* entry = qobject_cast<QAction*>(ActMan_Uri::qObject(path, this, 0));
  if (entry == nullptr)
    throw ML::__mlException<ML::__mlFatal>() << "Unable to decode action from WSP_Toolbar: " << path;
  return entry;
}

void WSP_MainWindowBase::onActionSignalled(const ActMan_Action& action)
{
  // Follow-up actions leave the status label alone, so it keeps showing the URI of the last action
  // that was not one.
  if (action.typeId() != ActMan_Action::FollowUp)
    if (QLabel* label = WSP_Program::state().actionStatusLabel)
      label->setText(QString::fromLatin1(action.uri().c_str()));

  // Actions of the other schemes name no menu entry; here they only refresh the navigation
  // buttons.
  if (action.schemeId() != ActMan_Uri::scheme_ui) {
    UpdateNavCtrlButtons();
    return;
  }
  QAction* entry = menuEntry(action);
  if (entry == nullptr)
    return;

  // A window toggle's action carries the state it was given: replayed, the
  // toggle takes that state before its window follows the toggle. An action
  // without a state leaves the toggle as it is.
  for (QAction* windowToggle : {m_acWndMessage, m_acWndToolbar, m_acWndForms})
    if (entry == windowToggle && !action.query().empty())
      bringToggleInLine(windowToggle, action);

  using Operation = void (WSP_MainWindowBase::*)(const ActMan_Action&);
  // The members belong to this window, so the table is built anew on each call. A null operation
  // marks an entry that needs nothing done here. A member that is still null cannot match, because
  // a null entry has already returned above.
  const std::pair<QAction*, Operation> table[] = {
      {m_acFileClose, &WSP_MainWindowBase::closeShipProject},
      {m_acFileExit, &WSP_MainWindowBase::closeWindow},
      {m_acFileNew, &WSP_MainWindowBase::newShipProject},
      {m_acFileOpen, &WSP_MainWindowBase::loadData},
      {m_acFileSave, nullptr},
      {m_acFileSaveAs, nullptr}, // the data viewer saves its page
      {m_acFilePrint, nullptr},  // the tabs print
      {m_acFileExportFEMAP, &WSP_MainWindowBase::exportToFEMAP},
      {m_acFileExportExcel, &WSP_MainWindowBase::exportToExcel},
      {m_acFileOpenScript, nullptr},
      {m_acFileRecordScript, nullptr},
      {m_acEditSelectAll, &WSP_MainWindowBase::selectAll},
      {m_acWndMessage, &WSP_MainWindowBase::UpdateWndMessage},
      {m_acWndToolbar, &WSP_MainWindowBase::UpdateWndToolbar},
      {m_acWndForms, &WSP_MainWindowBase::UpdateWndForms},
      {m_acViewHalfModel, &WSP_MainWindowBase::decodeViewHalfModel},
      {m_acViewValuesInTips, &WSP_MainWindowBase::decodeViewValuesInTips},
      {m_acUltStrengthGraph, &WSP_MainWindowBase::showUltStrengthGraph},
  };
  // The first matching row ends the search. An entry without a row, such as m_acEditCopy, falls
  // through with no effect.
  for (const auto& [member, operation] : table)
    if (entry == member) {
      if (operation != nullptr)
        (this->*operation)(action);
      return;
    }
}

// Unlike the window toggles in onActionSignalled, this one has no test for an empty query: an
// action without a state switches the toggle off.
void WSP_MainWindowBase::decodeViewHalfModel(const ActMan_Action& action)
{
  bringToggleInLine(m_acViewHalfModel, action);
}

void WSP_MainWindowBase::decodeViewValuesInTips(const ActMan_Action& action)
{
  bringToggleInLine(m_acViewValuesInTips, action);
}

// Selects the parts of the first section by sending the bus one action per part, between a start
// and a stop action, after clearing the old selection.
void WSP_MainWindowBase::selectAll(const ActMan_Action&)
{
  // This must come before the clearing and before begin() is dereferenced: with no section, the
  // present selection stays as it is.
  if (SM::SectionSet().empty())
    return;
  ActMan_Manager* bus = ActMan_Manager::self();
  bus->actionStart(SelMan_Manager::action_clearSel(*this));
  bus->actionStart(SelMan_Manager::action_startSel(*this));
  // The object travels only as its path, sent under the select scheme with this window as the
  // sender.
  auto select = [this, bus](const SM_Tech_Object& object) {
    bus->actionStart(ActMan_Action(ActMan_Uri::scheme_select, *this, ActMan_Uri::toPath(object), "", "", ActMan_Action::Statement));
  };
  SM_Tech_Section* section = *SM::SectionSet().begin();
  for (SM_Tech_Panel* panel : section->getPanelList()) {
    if (panel == nullptr)
      continue;
    // A group serves only as the way to its stiffeners; no select action is sent for the group
    // itself. Null entries are skipped at every level of the walk.
    for (SM_Tech_LongStiffGroup* group : panel->getLongStiffGroupList())
      if (group != nullptr)
        for (SM_Tech_LongStiffener* stiffener : group->getLongStiffList())
          if (stiffener != nullptr)
            select(*stiffener);
    for (SM_Tech_Epp* epp : panel->getEppList())
      if (epp != nullptr)
        select(*epp);
    for (SM_Tech_Strake* strake : panel->getStrakeList())
      if (strake != nullptr)
        select(*strake);
    for (SM_Tech_TransvStiffener* stiffener : panel->getTransvStiffList()) {
      if (stiffener == nullptr)
        continue;
      // The stiffener is sent before its spans, and each span counts as an object of its own: a
      // stiffener with three spans gives four select actions.
      select(*stiffener);
      for (SM_Tech_TransvSpan* span : stiffener->spanList())
        if (span != nullptr)
          select(*span);
    }
  }
  // Pairs with the start action above. A new early return between the two would leave the sequence
  // on the bus without its end.
  bus->actionStart(SelMan_Manager::action_stopSel(*this));
}
