#pragma once
// The torsion model as plates in space for the three-dimensional view, and
// the hull girder deformed under one load case of the last run.
//
// Each hold is a prism: its converted thin-walled section, with a small
// closed square hanging below each longitudinal beam, extruded from the
// hold's start to its end in 8 equal bays. Each transverse beam is a prism
// of its beam model's section laid across the ship at the hold's end, from
// its start node to the centre plane (to the other side with both sides).
//
// Coordinates in millimetres: x along the ship, 0 at the first hold's
// start; y vertical (the section's z); z transverse (the section's y).

#include "DaririvRecord.h"
#include "Hvr32GlobalRecords.h"
#include "Hvr32Records.h"
#include "ModulePlates.h"

#include <functional>
#include <string>
#include <vector>

namespace Tor3D {

// Converts the model and its holds' sections into the input of the global
// analysis (the run's conversion): the beam model's per-hold list names each
// hold's section in the list of sections. False when it could not.
using SectionConverter = std::function<bool(const DaririvModel&, Hvr32::TY_BeamModel&, std::vector<Hvr32::TY_ThinWallSection>&)>;
// Where the builder's progress texts go.
using StatusText = std::function<void(const std::string&)>;

struct Hull3DOptions
{
  float AngleFactor = 0.0f;       // magnifies the twist of the sections
  float TranslationFactor = 0.0f; // magnifies their displacements
  bool BothSides = true;          // a half section drawn on both sides
  int LoadCase = 1;               // 1 to 3
};

enum class Hull3DOutcome {
  NoHolds,      // nothing built, the plates left as they were
  NotConverted, // the conversion failed: nothing built
  Built,        // undeformed: no deformation was asked
  NoResults,    // deformation asked without a valid run: built undeformed, after the warning
  Deformed      // built and deformed by the run's results
};

// Replaces `plates` by the model's plates. A deformation is asked when
// either factor reaches 0.001 in magnitude; it is applied only when
// `runOutputValid` says the model's results and displacements belong to
// the model as it is, otherwise the warning "No result for deformation.
// Please run calculation or set 0 in fields" is shown and the model is
// built as it stands. The displacements of the analysis (m) are taken to
// millimetres, the horizontal one across the ship and the vertical one up.
Hull3DOutcome BuildDaririv3D(const DaririvModel& model, const SectionConverter& convert, const Hull3DOptions& options, bool runOutputValid,
                             std::vector<FiMae::ViewPlate>& plates, const StatusText& status = {});

// Adds four nodes and four walls of thickness 0 per longitudinal beam of
// the hold: a square of side √Area hanging below the beam's position.
void AddLongBeamSquares(Hvr32::TY_ThinWallSection& section, const DaririvHold& hold);

// The section of the beam model of the hold's transverse beam t (from 1)
// and its highest z; a model without nodes or plates is replaced by a box
// of half-width 16 × its shear area. False when the beam or its model is
// not there.
bool BeamModelSection(Hvr32::TY_ThinWallSection& section, const DaririvHold& hold, int t, const DaririvModel& model, float& top);

// The module of the section extruded over n bays of the bay length (mm),
// mirrored about the centre plane when the section is a half one
// (FullSection 0). Walls naming a node the section does not have are left
// out. Nothing when n is below 1.
void SectionToModule(const Hvr32::TY_ThinWallSection& section, int n, float bayLength, FiMae::MaeModule& module);

// Position of the endpoint equal to the candidate at both ends (within
// 0.001 in y and z); -1 when none.
int FindEndpointByEnds(const std::vector<FiMae::MaeEndpoint>& endpoints, const FiMae::MaeEndpoint& candidate);

// The output station of the results nearest to x (m), the first of equal
// distances; the search ends at a station of magnitude below 0.001; 0 when
// none is found.
int NearestStation(const TorResults& results, float x);

} // namespace Tor3D
