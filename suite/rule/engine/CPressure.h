#pragma once
// The pressures at a calculation point of the section: the sea (hydrostatic
// and wave pressures of the upright and inclined ship), the contents of a
// compartment (liquid, bulk, flooding, sloshing and impact), the loads of a
// deck; the compartments' highest points; the pressure lists of the
// longitudinal stiffeners.
//
// kN/m², m, m/s²; heights from the base line, y from the centre line.

#include "BsdRecord.h"
#include "RuleRunRecord.h"
#include "SectionRecord.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace KespRule::CPressure {
// Element 0 the static pressure, 1..8 the load-case slots.
using PressureSet = std::array<float, 9>;
// What a compartment procedure writes: records 1..2 (element 0 unused).
using PressureRecords = std::array<PressureValues, 3>;

inline constexpr double RhoG = 10.05525; // sea water, 1.025 t/m³ × 9.81

// Draught index 1 the scantling draught, any other the heavy ballast one.
void SeaPressures(int draught, float y, float z, bool deck, PressureSet& set1, PressureSet& set2, const BsdRecord& bsd,
                  const SectionRecord& section, RuleRunResults& run);
// The hydrostatic pressure at z for the draught T; phi the deck tier
// coefficient.
float StaticSeaPressure(float T, float z, bool deck, float phi);
// Upright-ship wave pressure of load case kind 1..4 (a..d). With set2 the
// pressure of the second set, drawn to the draught ratio r.
float UprightWavePressure(int kind, bool deck, float T, float z, float h1, float x, float n, float L, float CB, float V, float phi,
                          bool set2, float r);
// Inclined-ship wave pressure; factor 1 for load case c, 2 for d.
float InclinedWavePressure(int draught, bool deck, float y, float z, int factor, float T, const ShipMotions& motions, float L, float phi,
                           bool set2, float r);
// The deck tier coefficient of a height z above the freeboard deck depth.
float DeckTierCoefficient(float z, float freeboardDepth);

// The compartment's pressures at (y, z) with the panel's tangent (uY, uZ):
// liquid, bulk, flooding as the switches and the load type ask; returns how
// many records it wrote (the records are cleared first).
int CompartmentPressures(const RuleRunResults& run, PressureRecords& records, bool liquid, bool bulk, bool flooding, const BsdRecord& bsd,
                         const SectionRecord& section, int compartment, int draught, int loadType, float y, float z, float uY, float uZ);

// Always two records: sloshing, and impact (or an empty record " ").
int SloshingAndImpact(PressureRecords& records, const BsdRecord& bsd, const SectionRecord& section, int compartment,
                      const ShipMotions& motions, int draught, float z, float y, float yMax, float yMin, bool negativeSide, bool reduction,
                      float reductionDistance);

void DeckLoadPressures(float y, float z, const BsdRecord& bsd, PressureValues& record, const SectionRecord& section,
                       const DeckLoadRecord& load, const RuleRunResults& run);
bool IsCargoDeckLoad(const DeckLoadRecord& load);
// The upright-ship (load case b) vertical acceleration of the scantling
// draught at (x, 0, 0).
float VerticalAccelerationAt(const BsdRecord& bsd, const ShipMotions& motions, float x);

// The parts of the compartment pressures, for the procedures above and the
// tests. d is the draught index, acc the compartment's accelerations.
void LiquidPressures(PressureValues& record, const BsdRecord& bsd, const CompartmentRecord& compartment, const CompartmentAccelerations& acc,
                     int d, float y, float z);
void BulkPressures(PressureValues& record, const CompartmentRecord& compartment, const SectionMainData& hold,
                   const CompartmentAccelerations& acc, int d, float z, float uY, float uZ, float centreLineDepth);
// The height of the bulk cargo's surface; 0 when it cannot be told.
float BulkLevel(const CompartmentRecord& compartment, const SectionMainData& hold, float centreLineDepth);
float BulkPressureAt(float a, float level, float density, float repose, float z, float uY, float uZ);
void FloodingPressures(PressureValues& record, const BsdRecord& bsd, const CompartmentAccelerations& acc, int d, float z);
// Base values of the sloshing and impact pressures of kind 1 (roll) or 2.
float SloshingBase(int kind, const BsdRecord& bsd, const CompartmentRecord& compartment, const ShipMotions& motions, int d);
float ImpactBase(int kind, const BsdRecord& bsd, const CompartmentRecord& compartment, const ShipMotions& motions, int d);
// A compartment origin: the word, one blank, the number ("LIQ 3").
std::string CompartmentOrigin(const char* word, int compartment);

// The governing draught, the four angles of total acceleration and the
// highest points of every compartment (into the section's compartments).
void CompartmentHighestPoints(const BsdRecord& bsd, SectionRecord& section, const ShipMotions& motions,
                              std::vector<CompartmentAccelerations>& accelerations);

// The "Pressures" step: every longitudinal stiffener's pressure list.
void StiffenerPressureLists(const BsdRecord& bsd, const SectionRecord& section, RuleRunResults& run);
std::int32_t PressureTypeNumber(const std::string& origin);
} // namespace KespRule::CPressure
