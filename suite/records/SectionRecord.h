#pragma once
// The in-memory section of the suite programs: main data, panels with their
// nodes, strakes, stiffener groups, transverse stiffenings, special spans and
// deck loads, and the compartments. The section reader fills it, the data
// upgrade completes it, the geometry computes on it, the editing program
// changes it and the section writer stores it.
//
// Conventions of every record here:
// - A list is a triple: a 16-bit count, a 16-bit current index and a vector
//   whose element 0 exists and is never used, so that element i is item i
//   (1 to count). The count always equals the vector's size minus one; use
//   `SuiteList::append` and `SuiteList::resize` to change a list. The
//   exceptions (fatigue detail, corrugation, corrugation points, filling
//   levels) say so where they stand.
// - A fixed array written (1..n) in the data formats is a `OneBased<T, n>`:
//   element 0 is never used, so SdX[1] is the first value.
// - A flag is a 16-bit value, -1 for true and 0 for false.
// - Texts are UTF-8; the database edge converts them to and from Windows-1252.
// - Coordinates are in metres (Y transverse, Z vertical, S along a panel from
//   its first node); thicknesses and profile dimensions in millimetres.
// - Fields described as computed are filled by the geometry and never stored
//   in the database.

#include "AsRead.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

template <class T, std::size_t N> using OneBased = std::array<T, N + 1>;

constexpr std::int16_t SuiteTrue = -1;
constexpr std::int16_t SuiteFalse = 0;

namespace SuiteList {
// Item count of a vector whose element 0 is unused (0 when not dimensioned).
template <class T> std::int16_t upperBound(const std::vector<T>& list)
{
  return list.empty() ? 0 : static_cast<std::int16_t>(list.size() - 1);
}

// Redimensions the list to items 1..n keeping what fits, and sets its count.
template <class T> void resize(std::int16_t& count, std::vector<T>& list, std::int16_t n)
{
  list.resize(static_cast<std::size_t>(n < 0 ? 0 : n) + 1);
  count = n < 0 ? 0 : n;
}

// Appends a default item and returns it; the count grows by one.
template <class T> T& append(std::int16_t& count, std::vector<T>& list)
{
  resize(count, list, static_cast<std::int16_t>(count + 1));
  return list[static_cast<std::size_t>(count)];
}
} // namespace SuiteList

// A node addressed by its panel and its number on that panel; (0, 0) or a node
// number 0 means "no node".
struct NodeRef
{
  std::int16_t Ipan = 0;
  std::int16_t Inod = 0;

  bool operator==(const NodeRef&) const = default;
};

struct CorrugationPoint
{
  float Y = 0.0f, Z = 0.0f, S = 0.0f;

  bool operator==(const CorrugationPoint&) const = default;
};

// The corrugation of a piece as entered; `Points` is 0-based (0..Ncorr), built
// by the geometry.
struct CorrugationRecord
{
  float x0 = 0.0f, h0 = 0.0f, x1 = 0.0f, x2 = 0.0f, h1 = 0.0f;
  std::int16_t Ncorr = 0;
  std::vector<CorrugationPoint> Points;

  bool operator==(const CorrugationRecord&) const = default;
};

// How the panel runs from the previous node to this one.
struct NodeShape
{
  enum Curve : std::int32_t { FirstNode = 0, Straight = 1, NoPlating = 2, Arc = 3, TangentCircle = 4, Corrugation = 5 };

  std::int32_t Cur = FirstNode;
  float yT = 0.0f, zT = 0.0f; // the point that defines the arc
  float R = 0.0f;             // radius
  float cY = 0.0f, cZ = 0.0f; // arc centre, computed
  float a1 = 0.0f, a2 = 0.0f; // arc start and end angles, computed
  // A corrugated piece has exactly one corrugation description.
  std::optional<CorrugationRecord> Corr;

  bool operator==(const NodeShape&) const = default;
};

struct NodeRecord
{
  float y = 0.0f, z = 0.0f;
  float S = 0.0f;         // computed
  std::int32_t Inter = 0; // 0 none; 1, 2 cut with panel Ipan; 3 is node (Ipan, Inod)
  std::int16_t Ipan = 0;  // referenced panel of an intersection
  std::int16_t Inod = 0;  // referenced node of an intersection
  NodeShape Shape;
  std::int32_t PCod = 0; // position code
  std::int16_t Knuc = SuiteFalse;
  std::int32_t Err = 0;                    // computed: 0 correct, 1 cut not found, 2 shape not built
  std::int16_t Absn = 0;                   // absolute node number: as read, then computed
  std::int32_t Colour = 0, CodeColour = 0; // computed drawing colours
  float Mark = 0.0f;                       // computed drawing line width, m

  bool operator==(const NodeRecord&) const = default;
};

struct StrakeRecord
{
  float Wid = 0.0f;
  float Th = 0.0f;
  std::int32_t Cot = 0;      // positioned by 1 Y, 2 Z, 4 S
  float HLoc = 0.0f;         // opening location
  float HBr = 0.0f;          // opening breadth
  std::int16_t Material = 0; // 0: the section's material zone
  // Computed.
  float Yend = 0.0f, Zend = 0.0f, Send = 0.0f;
  float YHole1 = 0.0f, ZHole1 = 0.0f, YHole2 = 0.0f, ZHole2 = 0.0f;
  std::int16_t AbsNo = 0;
  // Set by the programs for the section drawing; never stored.
  std::uint32_t Colour = 0;
  float LineWidth = 0.0f; // m

  bool operator==(const StrakeRecord&) const = default;
};

struct ScantlingRecord
{
  std::int32_t Type = 0; // 0 none, 1 flat, 2 bulb, 3 angle, 4 T bar, 5 no scantling of its own
  float hweb = 0.0f, tweb = 0.0f;
  float hflan = 0.0f, tflan = 0.0f;

  bool operator==(const ScantlingRecord&) const = default;
};

struct FatigueDataRecord
{
  float b = 0.0f;
  std::int16_t CoTyp = 0; // fatigue detail type
  std::int32_t OptFull = 0;
  std::int32_t OptGrind = 0;
  float Km = 0.0f;
  OneBased<float, 4> DeflFL{};
  OneBased<float, 4> DeflBa{};
  std::int16_t Watertight = SuiteFalse;
  float FatExtra = 0.0f;

  bool operator==(const FatigueDataRecord&) const = default;
};

// The placed geometry of a stiffener, computed.
struct StiffenerCalc
{
  float Y = 0.0f, Z = 0.0f, S = 0.0f; // foot on the plating and its abscissa
  float YTop = 0.0f, ZTop = 0.0f;     // top of the web
  OneBased<float, 2> YFl{}, ZFl{};    // ends of the flange line
  std::uint32_t Colour = 0;           // drawing colour set by the programs
  float LineWidth = 0.0f;             // drawing line width, m

  bool operator==(const StiffenerCalc&) const = default;
};

struct StiffenerRecord
{
  ScantlingRecord Scant;
  std::int16_t Mater = 0; // 0: the material of its strake or zone
  std::int16_t Beff = 0;
  ScantlingRecord BrScant;
  std::int32_t Bracket = 0; // 0 no bracket
  float BrLen = 0.0f;
  float SpanR = 0.0f;
  StiffenerCalc Calc;
  std::optional<FatigueDataRecord> Fatigue; // absent when the stiffener has none
  std::int16_t Selected = SuiteFalse;
  std::int16_t AbsNo = 0;   // computed
  std::int32_t CalcErr = 0; // computed placing status
  std::int32_t TypeConn = 0;

  bool operator==(const StiffenerRecord&) const = default;
};

struct StiffGroupRecord
{
  std::int16_t Ipan = 0, Inod = 0; // node the group is positioned from
  float Start = 0.0f;
  float Spac = 0.0f;
  std::int32_t Cot = 0;    // 1 Y, 2 Z, 3 and 4 S
  std::int32_t Dir = 0;    // 0 normal to the plating, 1 parallel to Y, 2 parallel to Z
  std::int32_t Side = 0;   // 1 left, 2 right
  std::int32_t Flange = 0; // 1 or -1
  std::int16_t Nstiff = 0, CurStiff = 0;
  std::vector<StiffenerRecord> Stiffeners;

  bool operator==(const StiffGroupRecord&) const = default;
};

// The limits of a zone on a panel: two nodes, or a stiffener group and
// stiffener at each end. Every zone record starts with them.
struct ZoneLimits
{
  std::int16_t Ipan1 = 0, Inod1 = 0, Ipan2 = 0, Inod2 = 0;
  std::int16_t Igrp1 = 0, Igrp2 = 0, Istf1 = 0, Istf2 = 0;

  bool operator==(const ZoneLimits&) const = default;
};

struct TransStiffRecord : ZoneLimits
{
  float Spac = 0.0f;
  std::int32_t Side = 0; // 1 left, 2 right
  std::int16_t Mater = 0;
  AsRead<std::int16_t> MaterRead;
  OneBased<ScantlingRecord, 3> Scant{}; // the stiffener, the bracket at the start, at the end
  OneBased<float, 3> BrackLen{};        // elements 2 and 3: start and end brackets
  std::uint32_t Colour = 0;             // drawing colour set by the programs; never stored
  std::int32_t TypeConn = 0;

  bool operator==(const TransStiffRecord&) const = default;
};

struct SpecialSpanRecord : ZoneLimits
{
  float SpanS = 0.0f, SpanL = 0.0f;
  // Set by the programs for the section drawing; never stored.
  std::uint32_t Colour = 0;
  float LineWidth = 0.0f; // m

  bool operator==(const SpecialSpanRecord&) const = default;
};

// A deck load has node limits only: its group and stiffener limits stay 0.
struct DeckLoadRecord : ZoneLimits
{
  enum LoadType : std::int32_t { WheelLoad = 5 };

  std::int32_t Type = 0;
  float Load = 0.0f; // t/m², or the axle load in t for a wheel load
  std::int16_t Wheel = 0;
  std::int16_t LiftTruck = SuiteFalse;
  std::int32_t TyreDir = 0; // 0 parallel to the plate, 1 perpendicular, 2 both
  float TyrArea = 0.0f;     // m²
  std::int16_t nWhEpp = 0;
  std::int32_t AxleCase = 0; // 0 single, 1 double axle
  float dAxle = 0.0f;
  std::int32_t WhConfig = 0; // 0 single, 1 double, 2 triple wheel
  float dWhGroup = 0.0f;
  std::uint32_t Colour = 0; // drawing colour set by the programs; never stored

  bool operator==(const DeckLoadRecord&) const = default;
};

// A zone of one of the panel's work lists, drawn like the other zones and
// never stored.
struct WorkZoneRecord : ZoneLimits
{
  std::uint32_t Colour = 0;
  float LineWidth = 0.0f; // m; drawn only for the second work list

  bool operator==(const WorkZoneRecord&) const = default;
};

struct PanelRecord
{
  std::string Name; // at most 40 characters survive a save
  float Bending = 0.0f;
  float SpanS = 0.0f, SpanL = 0.0f;
  std::int16_t Nnode = 0, CurNode = 0;
  std::vector<NodeRecord> Nodes;
  std::int16_t Nstigr = 0, CurGroup = 0;
  std::vector<StiffGroupRecord> Groups;
  std::int16_t NStrake = 0, CurStrake = 0;
  std::vector<StrakeRecord> Strakes;
  std::int16_t NTrans = 0, CurTrans = 0;
  std::vector<TransStiffRecord> Trans;
  std::int16_t NSpan = 0, CurSpan = 0;
  std::vector<SpecialSpanRecord> Spans;
  std::int16_t NDeckL = 0, CurDeckL = 0;
  std::vector<DeckLoadRecord> DeckLoads;
  // The three work lists; never stored.
  std::int16_t NWork1 = 0, CurWork1 = 0;
  std::vector<WorkZoneRecord> Work1;
  std::int16_t NWork2 = 0, CurWork2 = 0;
  std::vector<WorkZoneRecord> Work2;
  std::int16_t NWork3 = 0, CurWork3 = 0;
  std::vector<WorkZoneRecord> Work3;
  // Stiffener records whose selection the editing program sets; never stored.
  std::int16_t NPanStiff = 0, CurPanStiff = 0;
  std::vector<StiffenerRecord> PanStiffeners;

  bool operator==(const PanelRecord&) const = default;
};

struct FillingLevelRecord
{
  float Level = 0.0f, FreeLength = 0.0f, FreeBreadth = 0.0f;

  bool operator==(const FillingLevelRecord&) const = default;
};

// A stretch of a compartment's contour: from a node to a node along a panel.
struct CompartmentStretch
{
  std::int16_t Ipan1 = 0, Inod1 = 0, Ipan2 = 0, Inod2 = 0;
  std::int16_t Ipan = 0; // the panel the stretch runs along

  bool operator==(const CompartmentStretch&) const = default;
};

struct CompartmentRecord
{
  std::string Name;
  // The node circuit bounding the compartment, entries 1..n; an entry whose
  // node number is 0 ends it.
  std::vector<NodeRef> Np;
  std::int32_t Type = 0;     // 1 to 8
  std::int32_t MainDest = 0; // 1 to 7
  OneBased<float, 20> VcoG{};
  std::int32_t VloaT = 0;
  OneBased<float, 10> Vload{};
  OneBased<float, 10> Vload2{};
  // Levels 1..n; empty when not dimensioned.
  std::vector<FillingLevelRecord> Levels;
  OneBased<std::int16_t, 3> LoadFlag{};
  std::int16_t LoadFlag4 = SuiteFalse, LoadFlag5 = SuiteFalse, LoadFlag6 = SuiteFalse;
  std::int16_t UseCalcYZ = SuiteFalse;
  std::int16_t UseCalcRoll = SuiteFalse;
  // Computed and never stored: the stretches of panels that bound the
  // compartment, entries 1..n, and its drawing colour.
  std::vector<CompartmentStretch> Contour;
  std::uint32_t Colour = 0;

  bool operator==(const CompartmentRecord&) const = default;
};

// The database item a record was read from, or last saved as: how a save
// finds that item again when other programs have removed, added or moved
// items meanwhile (docs/shared-database.md). It is no part of what the
// record holds: records compare equal whatever item they came from.
struct ItemReadAs
{
  bool Known = false;      // false for a record never read nor saved: a new item
  std::int32_t Kind = 0;   // the item's kind (ItemKind)
  std::string ID;          // its ID as the file holds it; empty for an item without one
  std::string Name;        // its name as read: how an item without an ID is known
  std::int32_t Number = 0; // its number then: where a save looks first

  bool operator==(const ItemReadAs&) const { return true; }
};

struct SectionMainData
{
  std::string Name;
  std::string ID;
  float SectX = 0.0f;
  OneBased<float, 3> SdX{};
  OneBased<std::int16_t, 3> Mat{};
  OneBased<float, 2> Mext{};
  std::int16_t UseCalcMoments = SuiteFalse;
  // BS[i][j]: value i (1 hogging, 2 sagging, 3 minimum hogging) of case j
  // (1 navigation, 2 dredging, 3 damaged condition).
  OneBased<OneBased<float, 3>, 3> BS{};
  std::int16_t UseCalcWaveMoments = SuiteFalse;
  float BWav1 = 0.0f, BWav2 = 0.0f;
  std::int16_t FatSwbmUseRule = SuiteFalse;
  OneBased<float, 4> FatSwbmVal{};
  OneBased<std::int16_t, 4> FatSwbmOpt{};
  // The fatigue line of data older than 1.9984, held as read, never written.
  float OldFat1 = 0.0f, OldFat2 = 0.0f, OldFat3 = 0.0f;
  std::int16_t OldFat4 = 0, OldFat5 = 0;
  float OldFat6 = 0.0f, OldFat7 = 0.0f;
  OneBased<float, 2> ToeAngle{};
  std::int32_t OptFull = 0;
  std::int32_t OptGrind = 0;
  std::int32_t StateType = 0;
  std::int16_t StateIndex = 0;
  AsRead<std::int32_t> StateTypeRead;
  AsRead<std::int16_t> StateIndexRead;
  float StoolVol = 0.0f, HopperBreadth = 0.0f, HopperHeight = 0.0f;
  std::int32_t SymFlag = 0; // 0 totally symmetrical, 1 quasi, 2 not symmetrical
  OneBased<float, 2> ShearStrength{};

  bool operator==(const SectionMainData&) const = default;
};

struct SectionRecord
{
  SectionMainData Main;
  std::int16_t NPanels = 0, CurPanel = 0;
  std::vector<PanelRecord> Panels;
  std::int16_t NComp = 0, CurComp = 0;
  std::vector<CompartmentRecord> Compartments;
  float DrawWidth = 0.0f, DrawHeight = 0.0f; // computed drawing extent
  float Tolerance = 0.001f;
  ItemReadAs ReadAs;

  bool operator==(const SectionRecord&) const = default;
};

namespace FIke2 {
// Empties the panels and compartments and resets the tolerance; the main
// data and the drawing extent stay.
void ClearSection(SectionRecord& section);

// A copy of node Inod of panel Ipan; a zeroed node when either is out of range.
NodeRecord GetNode(const SectionRecord& section, const NodeRef& ref);

// Sums over every panel that decide which optional blocks a section item has.
int CountStiffeners(const SectionRecord& section);
int CountTransStiffenings(const SectionRecord& section);
int CountSpecialSpans(const SectionRecord& section);
int CountDeckLoads(const SectionRecord& section);
int CountFatigueStiffeners(const SectionRecord& section);
} // namespace FIke2
