#pragma once
// The global calculation of a torsion model: the holds and their sections
// become the thin-walled beam model of Hvr32's global analysis, the rule
// wave and container loads are put on it along the ship, the analysis runs,
// and its forces and displacements at 50 output stations become the model's
// results. The same loads give the rule curves of the loads window.
//
// Units: abscissae in metres from the aft end, forces in kN, torques in
// kN·m. Load cases 1 wave 60 deg., 2 wave 120 deg., 3 containers.

#include "CIniDataforHvr.h"
#include "CRuleKernel.h"
#include "DaririvRecord.h"
#include "Hvr32GlobalRecords.h"
#include "Hvr32Records.h"
#include "NumText.h"

#include <cstdint>
#include <string>
#include <vector>

struct BsdRecord;
namespace Daririv {
struct ProgramState;
}

namespace TorRunHvr {
// Hvr32's limits on what one run takes.
inline constexpr int MaxRunHolds = Hvr32::MaxHolds;
inline constexpr int MaxRunSections = Hvr32::MaxBeamSections;
inline constexpr int MaxBeamsOfAKind = 3;

// The output stations of a model: 50 abscissae ascending, aXout 1 on the
// last station of every hold but the last.
struct OutputStations
{
  std::int16_t NX = 0;
  OneBased<float, TorResults::Stations> Xout{};
  OneBased<std::int16_t, TorResults::Stations> aXout{};
};

// The parameters of the rule loads, worked out once per run.
struct LoadParameters
{
  float H = 0.0f;  // wave parameter
  float Cw = 0.0f; // waterplane coefficient
  // Kt (Torsional), Kh (Horizontal) and C (Container), twice the peak
  // container torque.
  CRuleKernel::TorsionLoadTerms Terms;
  float Xc = 0.0f;            // abscissa of the peak container torque
  bool UserContainer = false; // C and Xc are the user's
};

// Why the model cannot be run, naming the hold and the beam; empty when it
// can. Checks what the model and the basic ship data can tell before any
// conversion: at least one hold and at most 19, at most 19 distinct
// sections, the section of every hold found and not empty, its x limits,
// its beams (at most 3 of a kind, a transverse beam with a start node and an
// existing beam model), and the user's container abscissa within 0..L.
std::string RunRefusal(const DaririvModel& model, const BsdRecord& bsd);
std::string RunRefusal(const Daririv::ProgramState& state);

// What a run of the model computes, for the dialog that starts it: the
// model, its holds and their extent, the distinct sections, the three load
// cases.
std::string RunDescription(const DaririvModel& model);

// The station abscissae of the model's holds: two inside the ends of every
// hold, one hundredth of the first hold's length from them, the others
// shared out evenly (the remainder one each to the first holds), spaced
// evenly within each hold, all sorted. A model without holds gives none.
OutputStations PlaceOutputStations(const DaririvModel& model);

// The wave parameter, waterplane coefficient, load terms and container
// torque of the rule, or the user's where the model says so.
LoadParameters GetLoadParameters(const BsdRecord& bsd, const DaririvModel& model);

// Segments: 50 equal elements from the first to the last station.
void BuildElementTable(Hvr32::TY_BeamModel& beam);
// The distributed loads of the three cases on the segments (horizontal
// force and torque per metre) and the loads at both ends, so that each case
// is in equilibrium and the forces it builds up along the ship are the rule
// curves.
void ComputeLoads(const BsdRecord& bsd, const DaririvModel& model, Hvr32::TY_BeamModel& beam);
void ComputeEndLoads(Hvr32::TY_BeamModel& beam, const BsdRecord& bsd, const LoadParameters& parameters);

// The number of the point of the converted section at the node (panel,
// node) of the hold's section: the first point within 0.001 m of it; 0 for
// the node (0, 0), a node the section does not have, or no match.
std::int16_t NodeToSectionPoint(const SectionRecord& section, const NodeRef& node, const Hvr32::TY_ThinWallSection& record);

// Converts each distinct hold section once (holds on the same database item
// share it) into `sections`, and numbers every hold's section in
// beam.HoldSection. False when a section cannot be converted (the reason is
// in `fault`; the conversion has shown its own box where it has one).
bool ConvertSections(const DaririvModel& model, Hvr32::TY_BeamModel& beam, std::vector<Hvr32::TY_ThinWallSection>& sections,
                     const BulbTable& bulbs, const BsdRecord& bsd, std::string& fault);

// The whole input of the global analysis: the beam model with its holds,
// girders, restraints and loads, the converted sections and the output
// stations. False as ConvertSections.
bool ConvertModel(const DaririvModel& model, Hvr32::TY_BeamModel& beam, std::vector<Hvr32::TY_ThinWallSection>& sections,
                  Hvr32::HvrGlobalInput& input, const BulbTable& bulbs, const BsdRecord& bsd, std::string& fault);

// The rule curves of the loads window on stations of their own: the rule
// horizontal shear force and torque of every load case at the model's
// output stations, with their maximum and minimum per case. The model's
// results keep their own stations.
void ComputeRuleLoads(const BsdRecord& bsd, DaririvModel& model);

// The run on the program's model: refused (the reason in the message list,
// nothing run) or converted and analysed. On success the model has its
// results (HasResults, TorResults, HvrGlobalOutput), state.BeamModel holds
// what the analysis wrote into it, and ResultsUnsaved and RunOutputValid are
// set; on failure the model keeps no result and the three are cleared. The
// analysis writes its progress to `statusWindow`. The bulb table is read
// from `bulbFolder` (ending with "/"), by default beside the program. A run
// refused before the analysis (the model, its conversion or the analysis
// input) puts its whole reason, as the message list has it, in `refusal`
// when one is given.
bool RunDaririv(Daririv::ProgramState& state, NumUtil::WindowHandle statusWindow, const std::string& bulbFolder = {},
                std::string* refusal = nullptr);
} // namespace TorRunHvr
