#pragma once
// The torsion model of the hull: holds with the name and ID of their midship
// section, transverse and longitudinal beams per hold, a library of beam
// models, the torsion load data and the results of the global analysis at
// the output stations along the ship. The torsion program edits and
// calculates it; the DARIRIV item of the text database stores it, and the
// section rule program reads its results block.
//
// The conventions of SectionRecord.h hold: lists are vectors whose element 0
// is unused (items 1..n; an empty vector is a list never dimensioned), fixed
// arrays are one-based, flags are -1 or 0, texts UTF-8. The model's lists
// carry no separate count. Load cases are numbered 1 wave 60 deg., 2 wave
// 120 deg., 3 containers in every array. Abscissae are in metres from the
// aft end, section coordinates in metres, thicknesses in millimetres.

#include "SectionRecord.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// A polygon in drawing units, its points numbered from 0, with the area and
// centroid its computation stores.
struct PolyShape
{
  struct Point
  {
    float x = 0.0f, y = 0.0f;

    bool operator==(const Point&) const = default;
  };
  std::vector<Point> Points;
  float CentroidX = 0.0f, CentroidY = 0.0f, Area = 0.0f;

  bool operator==(const PolyShape&) const = default;
};

// The outlines of a hold in one view, for drawing and picking.
struct HoldPickShapes
{
  PolyShape Region;
  OneBased<PolyShape, 2> HatchNodes{};
  std::vector<PolyShape> Beams; // transverse beams first, then longitudinal (1..n)

  bool operator==(const HoldPickShapes&) const = default;
};

struct TransBeam
{
  std::int16_t Model = 0; // index into the model's beam models
  NodeRef StartNode;
  NodeRef EndNode;

  bool operator==(const TransBeam&) const = default;
};

struct LongBeam
{
  float Y = 0.0f, Z = 0.0f, Area = 0.0f;
  std::int16_t Eff = 0; // efficiency code

  bool operator==(const LongBeam&) const = default;
};

struct BeamNode
{
  float Y = 0.0f, Z = 0.0f, Area = 0.0f;

  bool operator==(const BeamNode&) const = default;
};

struct BeamPlate
{
  std::int16_t Start = 0, End = 0; // node numbers of the beam model
  float Th = 0.0f;

  bool operator==(const BeamPlate&) const = default;
};

struct BeamModel
{
  float Inr = 0.0f;   // inertia
  float Shear = 0.0f; // shear area
  float Tors = 0.0f;  // torsion constant
  std::int16_t NotSym = SuiteFalse;
  std::vector<BeamNode> Nodes;   // 1..n
  std::vector<BeamPlate> Plates; // 1..n

  bool operator==(const BeamModel&) const = default;
};

struct DaririvHold
{
  std::string SectionID;   // the hold's midship section in the database
  std::string SectionName; // its name
  std::int16_t SectionNo = 0; // its item number once resolved (> 0 when found and loaded)
  SectionRecord Section;      // loaded from the database, never from the item
  std::int16_t SectionLoaded = SuiteFalse;
  NodeRef ElongNode1, ElongNode2; // the elongation nodes in the section
  float Xst = 0.0f, Xend = 0.0f;  // aft and fore ends
  std::vector<TransBeam> TransBeams; // 1..n
  std::vector<LongBeam> LongBeams;   // 1..n
  OneBased<HoldPickShapes, 3> PickShapes{}; // 1 profile, 2 plan, 3 section; computed

  bool operator==(const DaririvHold&) const = default;
};

// A section item of the database that holds may refer to.
struct DatabaseSection
{
  std::string Name;
  std::string ID;
  std::int16_t Item = 0; // its item number in the database

  bool operator==(const DatabaseSection&) const = default;
};

// The output stations and the results of the global analysis.
struct TorResults
{
  static constexpr int Stations = 50;
  static constexpr int Kinds = 8; // NRSO1
  static constexpr int Cases = 3; // NLoadCase

  std::int16_t NX = 0; // stations in use, at most 50
  OneBased<float, Stations> Xout{};
  OneBased<std::int16_t, Stations> aXout{}; // 1 on the last station of a hold
  // Values[kind][station][case]
  OneBased<OneBased<OneBased<float, Cases>, Stations>, Kinds> Values{};

  bool operator==(const TorResults&) const = default;
};

// Further output of the global analysis, filled by the calculation.
struct HvrGlobalOutput
{
  // Seven values per load case and station, the record of case j and
  // station k being the ((j - 1) * 50 + k)-th.
  OneBased<std::array<float, 7>, 150> Stations{};
  // By hold number: the elongation of the hatch diagonal in cases 1 to 3 and
  // the hatch length.
  OneBased<float, 20> Elongation1{}, Elongation2{}, Elongation3{}, HatchLength{};
  // By section number: area, Y of the centre of gravity, neutral axis, Y and
  // Z of the torsion centre and of the shear centre, the two moments of
  // inertia, the product of inertia, the warping constant and the De Saint
  // Venant constant.
  OneBased<float, 20> Area{}, YG{}, NeutralAxis{}, TorsionY{}, TorsionZ{}, ShearY{}, ShearZ{}, InertiaGz{}, InertiaGy{},
      ProductOfInertia{}, Warping{}, SaintVenant{};

  bool operator==(const HvrGlobalOutput&) const = default;
};

struct DaririvModel
{
  std::string Name;
  std::string ID; // an empty one is replaced by a new one when written
  std::vector<DaririvHold> Holds; // 1..n
  std::int16_t CurrentHold = 0;
  std::vector<BeamModel> BeamModels; // 1..n
  std::int16_t CwIsUser = SuiteFalse;
  float CwRule = 0.0f; // computed
  float CwUser = 0.0f;
  std::int16_t HIsUser = SuiteFalse;
  float HRule = 0.0f; // computed
  float HUser = 0.0f;
  std::int16_t CtnIsUser = SuiteFalse;
  float CtnUser = 0.0f; // maximum still-water torque of the containers, kNm
  float XUser = 0.0f;   // its abscissa
  std::int16_t CtnNRow = 0;  // container stacks over the breadth
  std::int16_t CtnNTier = 0; // container tiers in the hold amidships
  // Computed rule values at each station and load case, and their maximum
  // (1) and minimum (2) per load case.
  OneBased<OneBased<float, ::TorResults::Cases>, ::TorResults::Stations> RuleTorque{}, RuleShearForce{};
  OneBased<OneBased<float, 2>, ::TorResults::Cases> RuleTorqueExtremes{}, RuleShearExtremes{};
  std::vector<DatabaseSection> DatabaseSections; // 1..n; kept when the model is emptied
  std::int16_t HasResults = SuiteFalse;
  std::int16_t StressesComputed = SuiteFalse; // not stored
  ::TorResults TorResults;
  ::HvrGlobalOutput HvrGlobalOutput; // not stored
  ItemReadAs ReadAs;

  bool operator==(const DaririvModel&) const = default;
};
