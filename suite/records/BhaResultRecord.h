#pragma once
// The results of a bulkhead calculation and the options of its run: the cell
// grid of every bulkhead, per bulkhead its strakes with their elementary
// plate panels (EPPs), its ordinary stiffeners with their spans, the load
// cases behind the loads of its elements and its compartments' accelerations,
// and the rule parameters, ship motions and partial safety factors of the
// run. The calculation program holds one for its life; the library draws the
// current bulkhead's results from it. Nothing of it is stored.
//
// Lists follow SectionRecord.h: element 0 unused, items 1..n (an empty
// vector is a list never dimensioned). Units: m, mm for thicknesses and
// corrosion additions, kN/m2, cm3, cm2, kN.m, kN.

#include "RuleResultRecord.h"
#include "SectionRecord.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

// --- Cells -------------------------------------------------------------------

// The plating of one rectangle of a bulkhead's grid.
struct BhaCell
{
  bool Exists = false;                   // the rectangle holds plating
  std::vector<CorrugationPoint> Contour; // 1..n, the plating in the rectangle
  float RefY = 0.0f;                     // |y| of the load point
  float RefZ = 0.0f;                     // z of the load point, the cell's lowest point
  float Breadth = 0.0f;                  // largest extent of the plating along y
  float Height = 0.0f;                   // largest extent along z

  bool operator==(const BhaCell&) const = default;
};

// The grid of a bulkhead: cell (i, j) lies between LevelsY(i - 1), LevelsY(i),
// LevelsZ(j - 1) and LevelsZ(j), for i 1..upper(LevelsY), j 1..upper(LevelsZ).
struct BhaCellGrid
{
  std::vector<float> LevelsY; // 0..n, ascending (an empty vector: none)
  std::vector<float> LevelsZ; // 0..n, ascending
  std::vector<BhaCell> Cells; // column-major, see cell()

  // Upper indices of the level lists (-1 when a list is empty).
  int upperY() const { return static_cast<int>(LevelsY.size()) - 1; }
  int upperZ() const { return static_cast<int>(LevelsZ.size()) - 1; }
  // Redimensions the cells to (1..upperY(), 1..upperZ()), all empty.
  void dimensionCells() { Cells.assign(static_cast<std::size_t>(std::max(upperY(), 0) * std::max(upperZ(), 0)), BhaCell{}); }
  bool hasCell(int i, int j) const
  {
    return i >= 1 && j >= 1 && i <= upperY() && j <= upperZ() && Cells.size() == static_cast<std::size_t>(upperY() * upperZ());
  }
  BhaCell& cell(int i, int j) { return Cells[static_cast<std::size_t>((j - 1) * upperY() + (i - 1))]; }
  const BhaCell& cell(int i, int j) const { return Cells[static_cast<std::size_t>((j - 1) * upperY() + (i - 1))]; }

  bool operator==(const BhaCellGrid&) const = default;
};

// --- Strakes and their plate panels ----------------------------------------------

// One load of an EPP.
struct BhaEppLoad
{
  float Unused = 0.0f;
  float TReq = 0.0f; // required net thickness under this load, mm
  float Ps = 0.0f;   // static pressure, kN/m2
  float Pw = 0.0f;   // dynamic pressure, kN/m2

  bool operator==(const BhaEppLoad&) const = default;
};

struct BhaEppResult
{
  float CorrFore = 0.0f;             // corrosion addition of the side in the fore compartment
  float CorrAft = 0.0f;              // of the side in the aft compartment
  std::int16_t CellY = 0, CellZ = 0; // the EPP's cell (i, j)
  float Unused = 0.0f;
  float TReq = 0.0f;       // larger of TLoad and TMini
  float TMiniGross = 0.0f; // TMini + the strake's CorrMax
  float TMiniRound = 0.0f; // TMini rounded with the corrosion addition
  float TMini = 0.0f;      // rule minimum net thickness
  float TMiniRatio = 0.0f; // TMiniRound over the strake's net thickness
  float TLoadGross = 0.0f;
  float TLoadRound = 0.0f;
  float TLoad = 0.0f; // largest required net thickness over the loads
  float TLoadRatio = 0.0f;
  std::int16_t GovLoad = 0; // load giving TLoad, 0 for none
  std::int16_t NbLoads = 0;
  std::vector<BhaEppLoad> Loads; // 1..NbLoads
  float Ratio = 0.0f;            // the ratio the ratio window colours the EPP by
  bool RatioNotComputed = false; // the run did not compute that ratio

  bool operator==(const BhaEppResult&) const = default;
};

struct BhaStrakeResult
{
  bool Done = false; // the strake has been checked
  std::int16_t Band = 0;
  std::int16_t StrakeNo = 0; // its index in the band
  float CorrMax = 0.0f;      // largest sum of both sides' additions over its EPPs
  float Unused = 0.0f;
  float TReqGross = 0.0f;
  float TReqRound = 0.0f; // rounded gross thickness required
  float TReq = 0.0f;
  float TReqRatio = 0.0f; // TReq over the net thickness
  float TMiniGross = 0.0f;
  float TMiniRound = 0.0f;
  float TMini = 0.0f;
  float TMiniRatio = 0.0f;
  float TLoadGross = 0.0f;
  float TLoadRound = 0.0f;
  float TLoad = 0.0f;
  float TLoadRatio = 0.0f;
  std::int16_t GovEpp = 0; // EPP giving TLoad, 0 when all are 0
  std::int16_t NbEpp = 0;
  std::int16_t CurEpp = 0;       // shown in the result windows and the drawing
  std::vector<BhaEppResult> Epp; // 1..NbEpp
  float TRenMini = 0.0f;
  float TRenLoad = 0.0f;
  float TRen = 0.0f;
  float TRenGross = 0.0f;

  bool operator==(const BhaStrakeResult&) const = default;
};

// --- Ordinary stiffeners and their spans ------------------------------------------

// What one point of a span carries under one load.
struct BhaSpanPointLoad
{
  float Moment = 0.0f; // kN.m
  float Shear = 0.0f;  // kN (never set at point 3)
  float Ps = 0.0f;     // kN/m2
  float Pw = 0.0f;     // kN/m2

  bool operator==(const BhaSpanPointLoad&) const = default;
};

// One load of a span: points 1 span start (a single span: its middle), 2
// span end, 3 the largest span moment.
struct BhaSpanLoad
{
  OneBased<BhaSpanPointLoad, 3> Point{};
  float WNetMid = 0.0f;      // actual net modulus at point 3, cm3
  float MidPos = 0.0f;       // point 3 from the span start, fraction of Span
  std::int16_t GovW = 0;     // point of the largest modulus ratio
  OneBased<float, 3> WReq{}; // required net modulus at points 1..3, cm3
  std::int16_t GovA = 0;     // end of the larger required shear area
  OneBased<float, 2> AReq{}; // required net shear area at both ends, cm2

  bool operator==(const BhaSpanLoad&) const = default;
};

struct BhaSpanResult
{
  float Span = 0.0f;                   // length less the span reduction, m
  float Spacing = 0.0f;                // load breadth, m
  std::int16_t Band = 0, StrakeNo = 0; // governing strake
  float Corr = 0.0f;                   // corrosion addition of the profile, mm
  float Unused1 = 0.0f, Unused2 = 0.0f;
  float SStart = 0.0f, SEnd = 0.0f; // along the stiffener from its first limit, m
  float WGross = 0.0f;
  OneBased<float, 3> WNet{}; // at the start (or of the single span), the end, point 3
  float AGross = 0.0f;
  float ANet = 0.0f;
  std::int16_t GovWLoad = 0, GovWPoint = 0;
  float WLimit = 0.0f; // required gross modulus of the governing point
  float WReq = 0.0f;   // governing required net modulus
  float WRatio = 0.0f;
  std::int16_t GovALoad = 0, GovAPoint = 0;
  float AReq = 0.0f;
  float ARatio = 0.0f;
  std::vector<BhaSpanLoad> Loads; // 1..n
  float TwRenAsBuilt = 0.0f, TwRenRule = 0.0f, TwRen = 0.0f;
  float TfRenAsBuilt = 0.0f, TfRenRule = 0.0f, TfRen = 0.0f;
  float WRen = 0.0f;
  float WRenGross = 0.0f;
  float TwRenRatio = 0.0f;
  float TfRenRatio = 0.0f;

  bool operator==(const BhaSpanResult&) const = default;
};

struct BhaStiffenerResult
{
  std::int16_t CurSpan = 0;
  std::int16_t NotCalc = 0; // 1: the stiffener cannot be calculated
  bool MultiSpan = false;
  std::int16_t NbSpan = 0;
  std::int16_t NbLoads = 0;         // loads of each span
  std::vector<BhaSpanResult> Spans; // 1..NbSpan

  bool operator==(const BhaStiffenerResult&) const = default;
};

// --- Per bulkhead ------------------------------------------------------------

// What load i of every element of a bulkhead is.
struct BhaLoadCase
{
  std::int16_t Case = 0;    // 1..4, load cases a..d
  std::int16_t Variant = 0; // 0..2
  std::string Label;        // the pressure's origin: "LIQ 1", "FLOOD 2", ...

  bool operator==(const BhaLoadCase&) const = default;
};

struct BhaBulkheadResult
{
  std::vector<BhaStrakeResult> Strakes;            // 1..n, by strake number
  std::vector<BhaStiffenerResult> Stiffeners;      // 1..n, one per ordinary stiffener
  std::vector<BhaLoadCase> LoadCases;              // 1..n
  std::vector<CompartmentAccelerations> CompAccel; // 1 fore, 2 aft

  bool operator==(const BhaBulkheadResult&) const = default;
};

// --- The run -------------------------------------------------------------------

struct BhaRunOptions
{
  // 1 plating, 2 ordinary stiffeners, 3 replacement thicknesses; 4 and 5
  // are never set.
  OneBased<bool, 5> Compute{};
  std::vector<bool> Chosen;  // 1..n by bulkhead
  std::int32_t PsfKind = 1;  // 1 a long ship, 2 a short one
  std::int16_t LoadCase = 0; // 0 all cases, 1..4 a..d, 5 resonance
  std::int32_t CalcMode = 1; // 1 normal, 2 or 3 reassessment
  bool FullReassess = false;

  bool chosen(int bulkhead) const
  {
    return bulkhead >= 1 && static_cast<std::size_t>(bulkhead) < Chosen.size() && Chosen[static_cast<std::size_t>(bulkhead)];
  }

  bool operator==(const BhaRunOptions&) const = default;
};

struct BhaResults
{
  std::vector<BhaCellGrid> Cells;           // 1..n, one per bulkhead
  std::vector<BhaBulkheadResult> Bulkheads; // 1..n, one per bulkhead
  RuleParameters RuleParams;
  ShipMotions Motions;
  PartialSafetyFactors Psf;
  BhaRunOptions Run;

  bool operator==(const BhaResults&) const = default;
};
