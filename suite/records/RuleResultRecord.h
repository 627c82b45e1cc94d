#pragma once
// The results of the section rule run that the library draws over a
// section (the torsion program fills records of the same shape): per panel
// its shear elements and its strake, stiffener and transverse results, and
// the hull girder's neutral axes and shear coefficients. The library reads
// them and never writes them.
//
// Every list follows SectionRecord.h: element 0 exists and is unused, items
// 1..n. The per-panel lists are indexed by panel number, the strake results
// by strake number, the transverse results by the number of the transverse
// stiffening; shear elements and result items address elements by index.

#include "SectionRecord.h"

#include <array>
#include <cstdint>
#include <vector>

struct ShearElement
{
  std::int32_t Kind = 0; // 11: not part of the shear-flow diagram
  std::int16_t Group = 0, Stiffener = 0, StiffNumber = 0;
  float Y = 0.0f, Z = 0.0f;
  // The directions in which the diagram displaces the element's ends: the
  // second end by (value x D[3], -value x D[1]), the first by
  // (-value x D[2], value x D[0]).
  std::array<float, 4> D{};
  std::int32_t Skip = 0; // nonzero: not drawn
  // Two values per component, first end then second end, in the order
  // ShearValue reads them.
  std::array<float, 20> E{};
  std::int16_t Node = 0;   // the panel node that ends the piece holding the element
  std::int16_t Strake = 0; // index into the panel's strake results

  bool operator==(const ShearElement&) const = default;
};

struct PanelShear
{
  std::int16_t CurElement = 0;
  std::vector<ShearElement> Elements; // 1..n

  bool operator==(const PanelShear&) const = default;
};

// A stretch of a panel from one shear element's point to another's.
struct ResultItem
{
  std::int16_t From = 0, To = 0;
  std::uint32_t Colour = 0;

  bool operator==(const ResultItem&) const = default;
};

struct StrakeResult
{
  float Thickness = 0.0f; // mm
  std::int16_t Count = 0, CurItem = 0;
  std::vector<ResultItem> Items; // 1..n

  bool operator==(const StrakeResult&) const = default;
};

struct StiffenerResult
{
  std::int32_t Kind = 0; // 1: addressed by group and stiffener through its element
  std::int16_t Element = 0;
  float Value = 0.0f;

  bool operator==(const StiffenerResult&) const = default;
};

struct TransverseResult
{
  std::int16_t Count = 0;
  std::vector<ResultItem> Items; // 1..n

  bool operator==(const TransverseResult&) const = default;
};

struct PanelResults
{
  std::vector<StrakeResult> Strakes;        // 1..n
  std::vector<StiffenerResult> Stiffeners;  // 1..n
  std::vector<TransverseResult> Transverse; // 1..n, one per transverse stiffening

  bool operator==(const PanelResults&) const = default;
};

struct NeutralAxisRecord
{
  float Y = 0.0f, Z = 0.0f;
  float Angle = 0.0f; // degrees

  bool operator==(const NeutralAxisRecord&) const = default;
};

struct HullGirderResults
{
  NeutralAxisRecord Horizontal; // the axis of vertical bending
  NeutralAxisRecord Inclined;
  OneBased<OneBased<float, 8>, 3> Coefficients{}; // rows 1..3 of coefficients 1..8
  std::int16_t TypeCode = 1;                      // the row used, 1 to 3

  bool operator==(const HullGirderResults&) const = default;
};

struct RuleRunResults
{
  std::vector<PanelShear> Shear;    // by panel number
  std::vector<PanelResults> Panels; // by panel number
  HullGirderResults HullGirder;

  bool operator==(const RuleRunResults&) const = default;
};
