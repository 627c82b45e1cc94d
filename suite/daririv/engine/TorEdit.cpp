#include "TorEdit.h"

#include "DaririvRecord.h"

void TorEdit::RecordChange(Daririv::ProgramState& state, const std::string& label)
{
  state.UndoModel = state.Model;
  state.UndoText = label;
  state.Model.HasResults = SuiteFalse;
  state.Model.StressesComputed = SuiteFalse;
  state.ResultsUnsaved = false;
  state.RunOutputValid = false;
  state.SectionsComputed = false;
  state.Modified = true;
}

bool TorEdit::Undo(Daririv::ProgramState& state)
{
  if (state.UndoText.empty())
    return false;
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
}
