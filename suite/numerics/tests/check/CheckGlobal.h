#pragma once
// The global check: a ship-beam model read from text (stations, restraint
// codes, sections, holds with their girders, loads per load case, output
// abscissae), analysed by Hvr32's hvr32glo, its results printed as tables.

#include "CheckInput.h"
#include "Hvr32GlobalRecords.h"
#include "Hvr32Records.h"

#include <iosfwd>
#include <vector>

namespace HullNumCheck {
// A model as the torsion program hands it over.
struct GlobalModel
{
  Hvr32::TY_BeamModel model;
  std::vector<Hvr32::TY_ThinWallSection> sections;
  Hvr32::HvrGlobalInput input;
};

// Reads a model (docs/hull-numerics.md). A fault names the file and line
// (InputError); the counts and positions themselves are the library's to
// refuse.
GlobalModel readGlobalModel(const std::string& path);

// The tables of the global check: per load case the internal forces and
// the displacements at the output abscissae, the hatch diagonals, the
// transverse girder forces, and the properties of every section.
void printGlobalResults(const GlobalModel& model, const Hvr32::HvrGlobalOutput& output, std::ostream& out);
} // namespace HullNumCheck
