#pragma once
// The pressures on a point of a bulkhead from one of the two compartments it
// separates (side 1 the forward one, side 2 the aftward one): liquid, bulk
// cargo and flooding, and the sloshing and impact pressures of a partly
// filled tank; and the preparation of each bulkhead's compartments (loading
// condition, inclination angles, highest points of the contour) that the
// dynamic pressures rely on.
//
// kN/m2, m, t/m3; g = 9.81.

#include "BhaElement.h"
#include "BhaRecord.h"
#include "BsdRecord.h"
#include "RuleResultRecord.h"

#include <string>
#include <vector>

namespace Septrule::CPressure {

// What the pressures take of the arrangement for one side: its stool volume
// and that side's hopper breadth and top level.
struct HopperData
{
  float StoolVolume = 0.0f;
  float HopperBreadth = 0.0f;
  float HopperTop = 0.0f;
};

// The liquid, bulk and flooding blocks the switches ask for, from element 1
// in that order (the blocks are cleared first); returns how many (0..3).
// lc is the compartment's loading condition (1, 2), cargoType its load type;
// s, c and z0 the wall coefficients and base level of the bulk cargo.
int ComputeTankPressures(bool liquid, bool bulk, bool flooding, const BsdRecord& bsd, const CompartmentRecord& compartment,
                         const HopperData& hopper, const CompartmentAccelerations& accelerations, int side, int lc, int cargoType, float y,
                         float z, float s, float c, float z0, PressureBlocks& blocks);

// The sloshing block (element 1) and the impact block (element 2); returns 2.
// zRef is the level the sloshing distribution is measured from, reduction
// and d the impact reduction's switch and height.
int ComputeSloshingPressures(const BsdRecord& bsd, const CompartmentRecord& compartment, int side, const ShipMotions& motions, int lc,
                             float z, float zRef, bool reduction, float d, PressureBlocks& blocks);

// The steps of the two routines above, each for one block or one value.
// lc is the loading condition (1, 2) whose accelerations and pitch apply.

// The block's Origin: the source word, then the side as the legacy number
// text writes a positive number (a blank before it): "LIQ 1".
std::string OriginText(const char* word, int side);

// Liquid: the largest of the air pipe head, the relief valve setting and the
// length term rho g 0.8 L1 / (420 - L1), L1 = min(L, 200).
float LiquidStaticPressure(const BsdRecord& bsd, const CompartmentRecord& compartment, float z);
// Case b: sigma +1 for Pw(3), -1 for Pw(4).
float LiquidPressureCaseB(const CompartmentRecord& compartment, const CompartmentAccelerations& accelerations, int lc, float z,
                          float sigma);
// Cases c and d: variant 1 the + combination, 2 the - one, each with its own
// highest point of the compartment.
float LiquidPressureCaseC(const CompartmentRecord& compartment, const CompartmentAccelerations& accelerations, int lc, float y, float z,
                          int variant);
float LiquidPressureCaseD(const CompartmentRecord& compartment, const CompartmentAccelerations& accelerations, int lc, float y, float z,
                          int variant);
void ComputeLiquidPressures(const BsdRecord& bsd, const CompartmentRecord& compartment, const CompartmentAccelerations& accelerations,
                            int lc, float y, float z, PressureBlock& block);

// Bulk: the level of the cargo surface (0 without a density, a length or a
// breadth) and the pressure under it for the acceleration a.
float BulkCargoHeight(const CompartmentRecord& compartment, const HopperData& hopper, float z0);
float BulkPressure(const CompartmentRecord& compartment, float cargoHeight, float a, float z, float s, float c);
void ComputeBulkPressures(const CompartmentRecord& compartment, const HopperData& hopper, const CompartmentAccelerations& accelerations,
                          int lc, float z, float s, float c, float z0, PressureBlock& block);

// Flooding up to the freeboard deck (the strength deck when that depth is
// 0), never below pmin.
void ComputeFloodingPressures(const BsdRecord& bsd, const CompartmentAccelerations& accelerations, int lc, float z, PressureBlock& block);

// Sloshing: the tank's sloshing pressure, its distribution over the height
// from zRef, and the impact pressure near the top.
float SloshingPressure(const BsdRecord& bsd, const CompartmentRecord& compartment, const ShipMotions& motions, int lc);
float SloshingPressureAt(const BsdRecord& bsd, const CompartmentRecord& compartment, const ShipMotions& motions, int lc, float z,
                         float zRef);
float ImpactPressure(const BsdRecord& bsd, const CompartmentRecord& compartment, const ShipMotions& motions, int lc);

// For each compartment of the bulkhead: its loading condition, the four
// inclination angles (c+, c-, d+, d-) and the highest points of the contour
// in their directions (VcoG 11..18).
void PrepareBulkheadCompartments(std::int32_t symmetry, BulkheadRecord& bulkhead, std::vector<CompartmentAccelerations>& accelerations);

} // namespace Septrule::CPressure
