#pragma once
// The global ship-beam analysis of the torsion program: the hull as one
// thin-walled beam along the ship, a node at every station (hold limit) with
// seven degrees of freedom, one element per hold taking the thin-walled
// constants of the hold's section stiffened by its girders. The loads of up
// to three load cases are solved at once; internal forces and displacements
// come out at the output abscissae, with the hatch-diagonal elongations, the
// transverse girder forces and the fifteen properties of every section.
//
// Everything is held in memory for the length of a call and freed with it:
// no file is written, and the folder argument is only the caller's text.

#include "Hvr32GlobalRecords.h"
#include "Hvr32Records.h"
#include "NumText.h"

#include <span>
#include <string>
#include <string_view>

namespace Hvr32 {
// Runs the analysis of `model` with its sections (section k at index k - 1)
// and the output abscissae of `input`. Returns -1 when every step
// succeeded: the forces are then written into `input`, the displacements,
// diagonals and section properties into `output`, the corner displacements
// and girder forces into the model's hold records. Returns 0 when the input
// was refused or a step failed, after a message box; nothing is written
// then. Each step's progress text goes to `window` through MESSAGESTATUS.
int hvr32glo(TY_BeamModel& model, std::span<const TY_ThinWallSection> sections, HvrGlobalOutput& output,
             HvrGlobalInput& input, std::string_view folder, NumUtil::WindowHandle window);

// What is wrong with the arguments before any work (counts beyond their
// limits, lists shorter than their counts, positions and node numbers
// outside their lists, abscissae out of order, a section record that cannot
// be analysed); empty when they can be analysed. The text names the field
// and its index ("Holds(3).NTrans = 4 is outside 0..3").
std::string globalInputFault(const TY_BeamModel& model, std::span<const TY_ThinWallSection> sections,
                             const HvrGlobalInput& input);
} // namespace Hvr32
