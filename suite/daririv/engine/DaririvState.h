#pragma once
// The torsion program's state that outlives one command: the basic ship
// data, the current model and its one-level undo copy, what is computed and
// what is saved, and the input record of the global analysis that the
// drawings of the deformed hull read after a run. The engine's procedures
// take it as an argument; the program holds one (Daririv::program()).

#include "BsdRecord.h"
#include "DaririvRecord.h"
#include "Hvr32GlobalRecords.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Daririv {

struct ProgramState
{
  // Where the model comes from and goes to.
  std::string DatabasePath;
  int ItemNumber = 0; // the model's DARIRIV item, 0 for a model not yet saved

  // The switches of the command line are SuiteProgram::state()'s.

  BsdRecord Bsd; // with Young's modulus of the hull material set

  DaririvModel Model;
  DaririvModel UndoModel;
  std::string UndoText; // the change Undo takes back; empty when there is none
  // The model differs from the one read or last saved. Undo leaves it set:
  // after two changes and one Undo the first change is still unsaved.
  bool Modified = false;

  // The kind of object the object window shows: 0 the model, 1 holds,
  // 2 transverse beams, 3 longitudinal beams, 4 loads, 5 results,
  // 6 stresses.
  int CurrentKind = 0;

  // The model's sections are read and computed, its rule values and the
  // drawing shapes up to date; cleared by every change, Open and New.
  bool SectionsComputed = false;
  // The last run's results are in the model and not yet saved.
  bool ResultsUnsaved = false;
  // The last run's whole output (the results, the displacements of the
  // analysis and the hold records of BeamModel) belongs to the model as it
  // is now: set by a successful run; cleared by a change, Open, New and a
  // failed run. Saving leaves it as it is.
  bool RunOutputValid = false;

  // The input of the global analysis as the last run built it, with what the
  // analysis wrote into its hold records (corner displacements, girder
  // forces).
  Hvr32::TY_BeamModel BeamModel;

  // Results that a change of the loads made stale, kept while nothing but
  // the loads changes: the model as its results were computed (its loads
  // and its results), with what was saved and valid then. They come back
  // when the loads are those again; any other change, a run, Undo, Open,
  // New and Save let them go.
  struct HeldResults
  {
    DaririvModel Model;
    bool ResultsUnsaved = false;
    bool RunOutputValid = false;
  };
  std::optional<HeldResults> ResultsHeld;

  // The model's item as read or last saved holds calculation results.
  bool SavedWithResults = false;
};

} // namespace Daririv
