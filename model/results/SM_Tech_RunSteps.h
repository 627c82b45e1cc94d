#pragma once
// Which steps of the last rule run computed the figures of a section's
// results. The steps of a run are independent, each switched by its own
// option, and a step that did not run (switched off, or stopped by a failure
// before it) leaves its figures at the values the results start with: a 0
// there is no result and must not read as one.
//
// Results made outside a rule run (by hand, by a test) count every step as
// computed; a run marks every step missing when it starts and each step
// computed when it ends well.

#include <bitset>
#include <cstdint>

class SM_Tech_RunSteps
{
public:
  enum Step {
    GeomPropGross,   // gross geometric properties and moduli
    HullGirderLoads, // design moments and shear forces
    GeomCheckGross,  // rules moduli and inertia on the gross section
    YieldCheckGross, // gross hull-girder bending stresses
    ShearCheckGross, // gross hull-girder shear stresses
    TorsionalPropGross, // gross torsional and shear properties
    GeomPropNet,     // net geometric properties and moduli
    GeomCheckNet,    // rules moduli and inertia on the net section
    YieldCheckNet,   // net hull-girder bending stresses against the permissible
    ShearCheckNet,   // net hull-girder shear stresses, permissible shear forces
    TauBucklingNet,  // net shear stresses for buckling, net torsional properties
    SigmaLocal,      // hull-girder stresses of the local checks
    MinThickness,    // minimum and grab net thicknesses (plating, longitudinals)
    MinThicknessTransverse, // minimum web thickness of the transverse stiffeners
    Accelerations,   // ship motions, compartment accelerations, highest points
    Pressures,       // static, dynamic, combined and uniform cargo pressures
    // Local yielding requirements, each kind of member on its own option.
    LocalYieldingPlating,
    LocalYieldingLongitudinals,
    LocalYieldingTransverse,
    Buckling,        // buckling checks
    Fatigue,         // fatigue checks
    UltimateStrength,    // ultimate bending capacity (the curve, M_UH, M_US)
    UltimateRequirement, // the design moments the capacity is checked against
    Count
  };

  bool computed(Step step) const { return !myMissing.test(step); }
  void markNoneComputed() { myMissing.set(); }
  void markComputed(Step step) { myMissing.reset(step); }

  bool anyLocalYielding() const
  {
    return computed(LocalYieldingPlating) || computed(LocalYieldingLongitudinals) || computed(LocalYieldingTransverse);
  }

  // Whether the local checks include the hull-girder stresses: the design
  // moments they are computed from ran before them. Without them the local
  // requirements are computed with no hull-girder stress (and say so).
  bool localChecksIncludeHullGirderStress() const { return computed(HullGirderLoads); }

  // Whether a member's local yielding requirement rests on the hull-girder
  // stress: the plating thickness and the longitudinals' modulus of a member
  // that takes part in hull-girder bending (a bend efficiency above 0) are
  // allowed less stress where the hull girder already loads the member. The
  // shear areas and the transverse stiffeners rest on the pressures alone.
  // The rule engine and every figure shown ask this one question.
  static bool restsOnHullGirderStress(Step localYielding, std::uint32_t bendEfficiency)
  {
    return localYielding != LocalYieldingTransverse && bendEfficiency > 0;
  }

  // Whether a member's local yielding requirement (for a requirement that
  // may rest on the hull-girder stress) was computed: its kind's step ran
  // and, where the requirement rests on the hull-girder stress, on the
  // stress of this run's loads. Without them the requirement found is lower
  // than the member's and is no result.
  bool localYieldingComputed(Step localYielding, std::uint32_t bendEfficiency) const
  {
    return computed(localYielding) &&
           (!restsOnHullGirderStress(localYielding, bendEfficiency) || localChecksIncludeHullGirderStress());
  }

  // Buckling rests on the hull-girder stresses: without the loads there is
  // no compression or shear to check, and a ratio of 0 is no result.
  bool bucklingComputed() const { return computed(Buckling) && computed(HullGirderLoads); }

  // Whether the check a result view of the rules application colours (by
  // its view number) was computed: the hull-girder ratios, the strake,
  // longitudinal and transverse ratios and their envelopes (which rest on
  // every check they gather), fatigue. Views that show no check are. For
  // one member (its bend efficiency given), the local yielding ratios of the
  // plating and of the longitudinals' modulus, and their envelopes, also
  // rest on the hull-girder stress where its requirement does.
  bool viewComputed(unsigned viewId, std::uint32_t bendEfficiency = 0) const;

private:
  std::bitset<Count> myMissing;
};
