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
// Before a change of what the calculation does not read (the model's
// name): the undo copy under `label` and the modified mark; the results,
// the computed sections and the run's output stay the model's.
void RecordNameChange(Daririv::ProgramState& state, const std::string& label);
// The model of before the last recorded change, and nothing left to undo;
// false, nothing changed, when there is nothing to undo. The model stays
// marked modified and its sections are computed anew.
bool Undo(Daririv::ProgramState& state);
// Nothing left to undo (Open, Save, a new model); results held aside by a
// change of the loads are let go.
void ForgetUndo(Daririv::ProgramState& state);

// The loads of the model that the calculation reads (the wave parameter,
// the waterplane coefficient, the container torque, each by rule or the
// user's): the same in both models.
bool SameLoads(const DaririvModel& a, const DaririvModel& b);

// What a change of the loads did to the model's results.
enum class LoadsOutcome
{
  NoResults, // there were none to lose
  Cleared,   // the loads differ from those the results were computed for
  StillStale, // they differ still; the results stay aside
  Restored,  // the loads are back to those of the results: they are back
};
// The message list's line for an outcome; empty when there is nothing to
// tell.
std::string LoadsOutcomeText(LoadsOutcome outcome);

// Before a change of the loads: RecordChange, the model's results (if any)
// held aside with the loads they belong to rather than lost.
void RecordLoadChange(Daririv::ProgramState& state, const std::string& label);
// After the new loads are stored: the results held come back when the
// loads are those they were computed for.
LoadsOutcome SettleLoadChange(Daririv::ProgramState& state);
} // namespace TorEdit
