#pragma once
// The records the torsion program hands to Hvr32 for the global ship-beam
// analysis, and the records the analysis fills. The fields, their units
// (m, kN, kN·m, kN·m²) and their limits are those the torsion program fills;
// fixed arrays are std::array, the program's dynamic lists std::vector,
// item k of a list (hold k, station k, load case c, output abscissa p) at
// index k - 1.

#include <array>
#include <cstdint>
#include <vector>

namespace Hvr32 {
constexpr int MaxHolds = 19;
constexpr int MaxStations = MaxHolds + 1;
constexpr int MaxBeamSections = 19;
constexpr int MaxLoadPoints = 2;
constexpr int MaxSegments = 50;
constexpr int MaxLoadCases = 3;
constexpr int MaxOutputAbscissae = 50;
constexpr int MaxLongGirders = 3;
constexpr int MaxTransGirders = 3;
constexpr int NodeDofs = 7;          // u, v, w, twist, two rotations, warping
constexpr int SegmentComponents = 4; // axial, horizontal, vertical, torque per metre
constexpr int SectionPropertyCount = 15;

// The loads of one load case.
struct TY_BeamLoadCase
{
  // Concentrated load at PointX(i): its seven components in the order of a
  // node's degrees of freedom (axial force, horizontal force, vertical force,
  // torque, moment about the horizontal axis, moment about the vertical
  // axis, bimoment).
  std::array<std::array<float, NodeDofs>, MaxLoadPoints> PointLoads{};
  // Distributed load of segment j at its start and at its end abscissa, per
  // metre: axial, horizontal, vertical, torque.
  std::array<std::array<float, SegmentComponents>, MaxSegments> SegmentStart{};
  std::array<std::array<float, SegmentComponents>, MaxSegments> SegmentEnd{};
};

// A longitudinal girder of a hold, added as a bar along the hold.
struct TY_BeamLongGirder
{
  float Y = 0.0f;
  float Z = 0.0f;
  float Area = 0.0f;
  float Efficiency = 1.0f; // a fraction: 1.0 fully effective
};

// A transverse girder at the hold's fore station, between two section nodes.
struct TY_BeamTransGirder
{
  std::int16_t Node1 = 0;     // section node numbers of its two ends
  std::int16_t Node2 = 0;
  std::int16_t PropsIndex = 0; // position of its model in GirderProps, 1-based
  float Coefficient = 0.7f;
  // Written: girder forces 1 to 3, for load cases 1 to 3.
  std::array<float, MaxLoadCases> Force1{};
  std::array<float, MaxLoadCases> Force2{};
  std::array<float, MaxLoadCases> Force3{};
};

// Displacements u, v, w of a hatch-diagonal corner for up to ten
// sub-elements of a hold; the analysis writes the first.
using CornerDisplacements = std::array<std::array<float, 3>, 10>;

// One hold of the beam model. The reserved members are the torsion
// program's own data: the analysis neither reads nor writes them.
struct TY_BeamHold
{
  std::array<std::int16_t, 2> Reserved1{};
  std::int16_t DiagNode1 = 0; // hatch-diagonal corner taken at the aft station
  std::array<std::int16_t, 9> Reserved2{};
  std::int16_t DiagNode2 = 0; // corner taken at the fore station
  std::array<std::int16_t, 9> Reserved3{};
  // Written, per load case: displacements of DiagNode1 at the aft station
  // and of DiagNode2 at the fore station.
  std::array<CornerDisplacements, MaxLoadCases> AftCorner{};
  std::array<CornerDisplacements, MaxLoadCases> ForeCorner{};
  std::int16_t NLong = 0;
  std::int16_t NTrans = 0;
  std::array<TY_BeamLongGirder, MaxLongGirders> LongGirders{};
  std::array<TY_BeamTransGirder, MaxTransGirders> TransGirders{};
};

// Constants of a transverse girder model, as hvr32tgir gives them.
struct TY_GirderProps
{
  float Inertia = 0.0f;
  float ShearArea = 0.0f;
  float TorsionConstant = 0.0f;
};

// The beam model: one node per station (hold limit), one element per hold.
struct TY_BeamModel
{
  std::vector<float> Stations; // X(1 .. NHolds + 1), ascending
  // Restraint code of the seven degrees of freedom at the first and the
  // last station: 0 free, any other value restrained.
  std::array<std::int16_t, NodeDofs> AftCodes{};
  std::array<std::int16_t, NodeDofs> ForeCodes{};
  std::int16_t NSect = 0;
  std::int16_t NHolds = 0;
  std::vector<TY_BeamHold> Holds;
  std::vector<TY_GirderProps> GirderProps;
  std::vector<std::int16_t> HoldSection; // position of each hold's section in the list, 1-based
  std::int16_t LocalSection = 0;         // section of the local stresses, 0 none
  float LocalX = 0.0f;
  std::int16_t NPoint = 0;
  std::array<float, MaxLoadPoints> PointX{};
  std::int16_t NSegment = 0;
  std::array<std::array<float, 2>, MaxSegments> SegmentX{}; // start and end abscissa
  std::int16_t NLoadCase = 0;
  std::array<TY_BeamLoadCase, MaxLoadCases> LoadCases{};
};

// The output abscissae, and the internal forces written at them: axial
// force, horizontal and vertical shear force, pure torque, warping torque,
// vertical and horizontal bending moment, bimoment.
struct HvrGlobalInput
{
  std::int16_t NOut = 0;
  std::array<float, MaxOutputAbscissae> XOut{}; // ascending
  std::array<char, 100> Reserved{};              // the caller's, not touched
  std::array<std::array<std::array<float, 8>, MaxOutputAbscissae>, MaxLoadCases> Forces{};
};

// Written only: the displacements at the output abscissae (axial,
// horizontal, vertical, twist, the two rotations, warping), the hatch
// diagonals and the fifteen properties of every section (area, centroid y
// and z, torsion centre y and z, shear centre y and z, the second moments
// ∫y² dA and ∫z² dA and the product moment about the centroid, corrected
// warping constant, St-Venant torsion constant, warping constant about the
// shear centre, refined warping constant, their ratio κ).
struct HvrGlobalOutput
{
  std::array<std::array<std::array<float, NodeDofs>, MaxOutputAbscissae>, MaxLoadCases> Displacements{};
  std::array<std::array<float, MaxStations>, MaxLoadCases> DiagonalElongation{};
  std::array<float, MaxStations> DiagonalLength{};
  std::array<std::array<float, MaxStations>, SectionPropertyCount> SectionProperties{}; // [q][k]
};
} // namespace Hvr32
