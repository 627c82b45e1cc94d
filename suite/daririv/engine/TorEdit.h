#pragma once
// The one level of undo of the torsion program and what a change of the
// model makes stale. Every edit records itself first (RecordChange), then
// changes the model; Undo puts the model of before the last change back.

#include "DaririvState.h"

#include <string>

namespace TorEdit {
// Before a change of the model: the whole model kept for Undo under
// `label` ("Add Hold", "Load changes" ...); the model's results, the
// section computation and the run's output no longer the model's; the
// model marked modified.
void RecordChange(Daririv::ProgramState& state, const std::string& label);
// The model of before the last recorded change, and nothing left to undo;
// false, nothing changed, when there is nothing to undo. The model stays
// marked modified and its sections are computed anew.
bool Undo(Daririv::ProgramState& state);
// Nothing left to undo (Open, Save, a new model).
void ForgetUndo(Daririv::ProgramState& state);
} // namespace TorEdit
