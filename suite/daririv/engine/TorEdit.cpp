#include "TorEdit.h"

#include "DaririvRecord.h"

void TorEdit::RecordChange(Daririv::ProgramState& state, const std::string& label)
{
  state.ResultsHeld.reset();
  state.UndoModel = state.Model;
  state.UndoText = label;
  state.Model.HasResults = SuiteFalse;
  state.Model.StressesComputed = SuiteFalse;
  state.ResultsUnsaved = false;
  state.RunOutputValid = false;
  state.SectionsComputed = false;
  state.Modified = true;
}

void TorEdit::RecordNameChange(Daririv::ProgramState& state, const std::string& label)
{
  // Results held aside by a change of the loads stay aside: the name
  // changes nothing of what they wait for.
  state.UndoModel = state.Model;
  state.UndoText = label;
  state.Modified = true;
}

bool TorEdit::Undo(Daririv::ProgramState& state)
{
  if (state.UndoText.empty())
    return false;
  // Undoing a change of the name alone gives back a model the results, the
  // sections and the run's output still belong to.
  DaririvModel renamed = state.UndoModel;
  renamed.Name = state.Model.Name;
  if (renamed == state.Model) {
    state.Model.Name = state.UndoModel.Name;
    state.UndoText.clear();
    state.UndoModel = DaririvModel();
    state.Modified = true;
    return true;
  }
  state.Model = state.UndoModel;
  state.Model.StressesComputed = SuiteFalse;
  ForgetUndo(state);
  // The holds' sections are read anew: the copy may hold sections the
  // change replaced.
  state.SectionsComputed = false;
  state.RunOutputValid = false;
  state.Modified = true;
  return true;
}

void TorEdit::ForgetUndo(Daririv::ProgramState& state)
{
  state.UndoText.clear();
  state.UndoModel = DaririvModel();
  state.ResultsHeld.reset();
}

bool TorEdit::SameLoads(const DaririvModel& a, const DaririvModel& b)
{
  return a.HIsUser == b.HIsUser && a.HUser == b.HUser && a.CwIsUser == b.CwIsUser && a.CwUser == b.CwUser &&
         a.CtnIsUser == b.CtnIsUser && a.CtnNRow == b.CtnNRow && a.CtnNTier == b.CtnNTier && a.XUser == b.XUser &&
         a.CtnUser == b.CtnUser;
}

std::string TorEdit::LoadsOutcomeText(LoadsOutcome outcome)
{
  switch (outcome) {
  case LoadsOutcome::Cleared:
    return "results cleared: loads changed";
  case LoadsOutcome::Restored:
    return "results restored: loads as calculated";
  default:
    return {};
  }
}

void TorEdit::RecordLoadChange(Daririv::ProgramState& state, const std::string& label)
{
  std::optional<Daririv::ProgramState::HeldResults> held = std::move(state.ResultsHeld);
  if (!held && state.Model.HasResults != SuiteFalse)
    held = Daririv::ProgramState::HeldResults{state.Model, state.ResultsUnsaved, state.RunOutputValid};
  RecordChange(state, label);
  state.ResultsHeld = std::move(held);
}

TorEdit::LoadsOutcome TorEdit::SettleLoadChange(Daririv::ProgramState& state)
{
  if (!state.ResultsHeld)
    return LoadsOutcome::NoResults;
  const Daririv::ProgramState::HeldResults& held = *state.ResultsHeld;
  if (!SameLoads(state.Model, held.Model))
    // Told once, when the results first go.
    return state.UndoModel.HasResults != SuiteFalse ? LoadsOutcome::Cleared : LoadsOutcome::StillStale;
  // Nothing but the loads changed since, and they are back: the results
  // belong to the model again.
  DaririvModel& model = state.Model;
  model.TorResults = held.Model.TorResults;
  model.HvrGlobalOutput = held.Model.HvrGlobalOutput;
  model.HasResults = held.Model.HasResults;
  state.ResultsUnsaved = held.ResultsUnsaved;
  state.RunOutputValid = held.RunOutputValid;
  state.ResultsHeld.reset();
  return LoadsOutcome::Restored;
}
