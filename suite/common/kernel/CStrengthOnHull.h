#pragma once
// CStrengthOnHull: the hull girder loads acting on a section: still water
// and wave bending moments, the horizontal wave moment and the vertical
// shear forces, at midship and at the section, and their combinations for
// the rule load cases with the partial safety factors of the run.
//
// Moments in kN.m (sagging negative), forces in kN, lengths in m.

#include "BsdRecord.h"
#include "RuleResultRecord.h"
#include "SectionRecord.h"

#include <cstdint>
#include <vector>

namespace CStrengthOnHull {

// Every load field of `results` from the ship, the section, the run's rule
// parameters and safety factors (already in `results`) and the run flags
// (flag 22: the section's own wave moments replace the rule ones).
void ComputeHullGirderStrength(const BsdRecord& bsd, const SectionRecord& section, HullGirderResults& results,
                               const OneBased<std::int16_t, 40>& runFlags);

void ComputeWaveMomentsAt(float x, const BsdRecord& bsd, const RuleParameters& rp, LoadPair& moments);
float HorizontalWaveMomentAt(float x, const BsdRecord& bsd, const RuleParameters& rp);
void RuleStillWaterMomentsAt(float x, const BsdRecord& bsd, const RuleParameters& rp, LoadPair& moments);
void DesignStillWaterMomentsAt(const BsdRecord& bsd, const SectionRecord& section, const LoadPair& ruleMoments, float x, LoadPair& moments,
                               float& minimumHogging);
void RuleWaveShearForce(const BsdRecord& bsd, const RuleParameters& rp, float& base);
void RuleShearForcesAt(float x, const BsdRecord& bsd, const RuleParameters& rp, float base, LoadPair& forces);

// Factors of distribution kind 1 (wave moments, one value), 2 (still water
// moments, one value) or 3 (shear forces, positive and negative), 1-based.
void DistributionFactorAt(int kind, float x, float L, float CB, OneBased<double, 2>& factors, int shipType);
// The breakpoints of a distribution kind, as fractions of L, 1-based.
void SetDistributionPoints(int kind, std::vector<float>& points, int shipType);
double ShearDistributionCoefficient(float CB);

bool HasBowFlareEffect(const BsdRecord& bsd, const RuleParameters& rp, double& area);
float BowFlareFactor(const BsdRecord& bsd, float x, const RuleParameters& rp, double area);

// Allowable shear stress of a yield stress, N/mm2.
double AllowableShearStress(float yield);

} // namespace CStrengthOnHull
