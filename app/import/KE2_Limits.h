#pragma once
// What a ship's transverse section can hold: the bounds of the values that
// the import takes from a database into the model. They are generous (the
// section lies within 1000 m of its origin, a plate is at most 500 mm thick),
// well beyond any ship, so a database that describes one never meets them;
// a value beyond them (a node 7,000 km away, a plate 4,294 km thick) is a
// fault of the file, which would make the section preparation and the rule
// run allocate without bound, overflow or give absurd results in silence.
// Values the suite writes as 0 for "none" (a flange, a hole, a bracket) may
// be 0.

struct KE2_Limit
{
  double low;
  double high;
  bool lowIncluded; // false: the value must be above `low`
  const char* unit;
};

namespace KE2_Limits
{
// Positions and heights in the section plane or along the ship: node Y and Z,
// centres of gravity, zone limits, the section's place along the ship.
inline constexpr KE2_Limit coordinate{-1000.0, 1000.0, true, "m"};
// Main dimensions and sizes: L, B, depths, draughts, radii of gyration,
// compartment length, breadth and height, hopper breadth and height.
inline constexpr KE2_Limit dimension{0.0, 1000.0, true, "m"};
// Distances measured along a panel from a reference: strake widths,
// stiffener start and spacing (signed: they may run backwards).
inline constexpr KE2_Limit offset{-10000.0, 10000.0, true, "m"};
// Lengths along a panel: hole start and breadth.
inline constexpr KE2_Limit length{0.0, 10000.0, true, "m"};
// Spans, span deductions, frame spacings, bracket lengths, the fatigue
// hot-spot distance.
inline constexpr KE2_Limit span{0.0, 100.0, true, "m"};
// Radius of an arc wall, signed by the side of its centre.
inline constexpr KE2_Limit radius{-10000.0, 10000.0, true, "m"};
// Gross thickness of a strake's plating.
inline constexpr KE2_Limit plateThickness{0.0, 500.0, false, "mm"};
// Thickness of a profile's web or flange, or of a strake the import discards:
// 0 where there is none.
inline constexpr KE2_Limit thickness{0.0, 500.0, true, "mm"};
// Web heights and flange breadths of profiles and brackets, the fatigue b.
inline constexpr KE2_Limit profileSize{0.0, 5000.0, true, "mm"};
// Hull-girder bending moments.
inline constexpr KE2_Limit moment{-1e9, 1e9, true, "kN.m"};
inline constexpr KE2_Limit yieldStress{0.0, 2000.0, true, "N/mm2"};
inline constexpr KE2_Limit youngModulus{0.0, 1e6, true, "N/mm2"};
inline constexpr KE2_Limit blockCoefficient{0.0, 1.0, true, ""};
inline constexpr KE2_Limit speed{0.0, 100.0, true, "kn"};
inline constexpr KE2_Limit grabMass{0.0, 1000.0, true, "t"};
inline constexpr KE2_Limit weldToeAngle{0.0, 180.0, true, "deg"};
inline constexpr KE2_Limit volume{0.0, 1e6, true, "m3"};
inline constexpr KE2_Limit density{0.0, 30.0, true, "t/m3"};
inline constexpr KE2_Limit pressure{0.0, 100.0, true, "bar"};
inline constexpr KE2_Limit cargoMass{0.0, 1e6, true, "t"};
inline constexpr KE2_Limit frictionAngle{0.0, 90.0, true, "deg"};
inline constexpr KE2_Limit deckLoad{0.0, 1000.0, true, "t/m2"};
inline constexpr KE2_Limit stressFactor{0.0, 100.0, true, ""};
// Stiffeners in one group.
inline constexpr KE2_Limit stiffenerCount{0.0, 10000.0, true, ""};

// Fails with "_e_invalidField in <reader>::<parser> (<field> <value> <unit>,
// allowed <low> to <high> <unit>)", or "allowed above <low> up to <high>"
// when the lower bound is excluded.
void require(double value, const KE2_Limit& limit, const char* reader, const char* parser, const char* field);
} // namespace KE2_Limits
