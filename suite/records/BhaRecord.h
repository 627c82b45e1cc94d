#pragma once
// A bulkhead arrangement: the transverse bulkheads of a hold with their
// outlines, stools, primary members, ordinary stiffeners with their brackets
// and spans, strake bands, compartments and corrugation data. The bulkhead
// programs edit and calculate it, the library draws it and the database item
// stores it.
//
// The conventions of SectionRecord.h hold: lists are vectors whose element 0
// is unused (items 1..n; an empty vector is a list never dimensioned), flags
// are -1 or 0, texts UTF-8. The arrangement's lists carry no separate count.

#include "SectionRecord.h"

#include <cstdint>
#include <string>
#include <vector>

enum BulkheadType : std::int32_t { SingleSkin = 0, DoubleSkin = 1, Corrugated = 2 };

struct BhaBracketRecord
{
  std::int16_t Fixed = SuiteFalse;
  std::int16_t Enabled = SuiteFalse;
  float Length = 0.0f;
  ScantlingRecord Scant;
  float Result = 0.0f; // filled by the calculation
  // The ratio view: the run did not compute the ratio Result would hold.
  bool RatioNotComputed = false;

  bool operator==(const BhaBracketRecord&) const = default;
};

// A span of an ordinary stiffener, between two of its extremities.
struct BhaSpanRecord
{
  std::int16_t Level = 0;             // computed: the bay that holds the span's middle
  std::int16_t OwnScant = SuiteFalse; // the span has its own scantling
  std::int16_t Material = 0;
  ScantlingRecord Scant;
  float LowerBrackLen = 0.0f, UpperBrackLen = 0.0f;
  float Result = 0.0f; // filled by the calculation
  // The ratio view: the run did not compute the ratio Result would hold.
  bool RatioNotComputed = false;

  bool operator==(const BhaSpanRecord&) const = default;
};

struct PrimaryMemberRecord
{
  float Pos = 0.0f;        // the member's Y or Z
  std::vector<float> Ends; // its extremities, Z or Y (1..n)
  std::int32_t HV = 0;     // 1: along Z at Y = Pos; otherwise along Y at Z = Pos

  bool operator==(const PrimaryMemberRecord&) const = default;
};

struct SecondaryStiffRecord
{
  float Pos = 0.0f;
  std::vector<float> Ends; // positions that split it into spans (1..n)
  std::int16_t ResultSwitch = 0;
  std::int16_t Material = 0;
  ScantlingRecord Scant;
  OneBased<BhaBracketRecord, 2> Brackets{}; // 1 lower, 2 upper
  std::vector<BhaSpanRecord> Spans;
  std::vector<std::int16_t> SpanOfBay; // computed: by bay (1..n), its span, 0 none
  float SpanRed = 0.0f;
  std::int32_t TypeConn = 0;

  bool operator==(const SecondaryStiffRecord&) const = default;
};

struct BhaStrakeRecord
{
  float y = 0.0f, Th = 0.0f;
  std::int16_t Material = 0;
  std::int16_t Number = 0;               // computed
  std::vector<CorrugationPoint> Contour; // computed plate contour
  float Result = 0.0f;                   // filled by the calculation
  bool RatioNotComputed = false;         // the ratio view: the run did not compute the ratio
  float NetThickness = 0.0f;             // computed by the calculation, mm; never stored

  bool operator==(const BhaStrakeRecord&) const = default;
};

struct StrakeBandRecord
{
  float z = 0.0f;
  std::vector<BhaStrakeRecord> Strakes;
  std::int16_t CurStrake = 0;

  bool operator==(const StrakeBandRecord&) const = default;
};

// A bay of a bulkhead (computed): the stretch along the ordinary stiffeners
// between two primary members that cross them, from Lower to Upper; Value2
// and Value4 hold the index of the member at each end, 0 for a bulkhead limit.
struct BhaLevelRecord
{
  float Lower = 0.0f, Value2 = 0.0f, Upper = 0.0f, Value4 = 0.0f;

  bool operator==(const BhaLevelRecord&) const = default;
};

struct BhaCorrugationRecord
{
  float Y = 0.0f;
  std::vector<float> Values; // the last is the depth of the projection line

  bool operator==(const BhaCorrugationRecord&) const = default;
};

struct BulkheadRecord
{
  std::string Name;
  std::int32_t Type = SingleSkin;
  std::int16_t Material = 0;
  std::int32_t Side = 0;
  std::int32_t HV = 0; // 1: vertical members, stiffeners along Z at a given Y
  // Computed: the contour is closed (its ends meet, or, for a half section,
  // both lie on the centre line; the cuts then count the centre line), and
  // its first and last nodes are the same point.
  std::int16_t ClosedOnCL = SuiteFalse;
  std::int16_t EndsCoincide = SuiteFalse;
  std::int16_t Stool1On = SuiteFalse;
  float Stool1Z = 0.0f;
  OneBased<float, 2> Stool1Cut{};
  std::int16_t Stool2On = SuiteFalse;
  float Stool2Z = 0.0f;
  OneBased<float, 2> Stool2Cut{};
  std::int16_t Flag3 = 0;   // the ninth value of the item's PANELS line
  std::int16_t CurNode = 0; // cleared when the nodes are read
  std::vector<NodeRecord> Outline;
  std::int16_t CurMember = 0; // cleared when the members are read
  std::vector<PrimaryMemberRecord> Members;
  std::int32_t CurLevel = 0;
  std::vector<BhaLevelRecord> Levels;
  std::vector<SecondaryStiffRecord> Stiffeners;
  std::int32_t CurBand = 0;
  std::vector<StrakeBandRecord> Bands;
  OneBased<CompartmentRecord, 2> Compartments{};
  float CorrStart = 0.0f, CorrS1 = 0.0f, CorrA = 0.0f, CorrD = 0.0f;
  std::int16_t FixedUpper = SuiteFalse, FixedLower = SuiteFalse;
  float CorrHeight = 0.0f;
  std::vector<BhaCorrugationRecord> Corrugations;
  // Computed: Y min, Z min, Z low (the lower stool's Z when enabled, else Z
  // min), Y max, Z max; ZHigh the upper stool's Z when enabled, else Z max.
  OneBased<float, 5> Box{};
  float ZHigh = 0.0f;

  bool operator==(const BulkheadRecord&) const = default;
};

struct BhaRecord
{
  std::string Name;
  std::string ID;
  float X = 0.0f;
  std::int32_t SymFlag = 0; // 1: frames both sides of the centre line
  float StoolVol = 0.0f;
  float ForeHopBreadth = 0.0f, ForeHopTop = 0.0f;
  float AftHopBreadth = 0.0f, AftHopTop = 0.0f;
  std::int32_t StateType = 0;
  std::int16_t StateIndex = 0;
  AsRead<std::int32_t> StateTypeRead;
  AsRead<std::int16_t> StateIndexRead;
  std::int16_t CurBulkhead = 0; // 0 none; cleared when the bulkheads are read
  std::vector<BulkheadRecord> Bulkheads;
  float FrameBreadth = 0.0f, FrameDepth = 0.0f; // computed
  ItemReadAs ReadAs;

  bool operator==(const BhaRecord&) const = default;
};
