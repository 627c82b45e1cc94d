#pragma once
// The material zones of a section by height: the deck zone from the moulded
// depth down by its depth, the bottom zone from the base line up by its
// height, the neutral zone between them. A strake or stiffener whose material
// is not given takes the material of the zone it lies in.
//
// Every program that reads a section decides the zone with this one rule, so
// that a strake has one material, and one required thickness, whichever
// program reads the file.

namespace MaterialZones {

// How far a member must pass a zone's limit to reach into the zone, in metres.
// Heights typed, rounded to the file's digits or computed along an arc carry
// a noise well under a millimetre; a strake that ends at the limit, or within
// this much of it, stays in the zone it lies in. It is a fixed figure and not
// a program's drawing or picking tolerance, which differ from one program to
// another.
inline constexpr double ReachTolerance = 0.001;

// Heights are compared in whole tenths of a millimetre: a height typed
// 14.001 is 14.001 whether a program holds it in single or in double
// precision (in single precision it is 14.0010004, which passed a limit of
// 14.000 by "more than" a millimetre), so a member exactly at the tolerance
// stays out of the zone in every program.
inline constexpr double HeightStep = 0.0001;

// A height in whole steps, rounded to the nearest; a height beyond any hull
// (the "none found" of a search, an infinity) is held at a far bound, and
// one that is not a number at 0.
constexpr long long heightSteps(double z)
{
  constexpr double far = 1e15;
  const double steps = !(z == z) ? 0.0 : z / HeightStep > far ? far : z / HeightStep < -far ? -far : z / HeightStep;
  return steps >= 0.0 ? static_cast<long long>(steps + 0.5) : -static_cast<long long>(-steps + 0.5);
}

enum class Zone { Neutral, Deck, Bottom };

// The zone of a member spanning the heights zLow to zHigh. `depth` is the
// moulded depth the deck zone hangs from, `deckDepth` the deck zone's depth
// below it and `bottomHeight` the bottom zone's height above the base line.
// A zone of no height (0, or a negative figure) is empty. A member reaching
// into both the deck and the bottom zone (a side shell strake from the bilge
// to the deck) belongs to the bottom zone.
constexpr Zone zoneOf(double zLow, double zHigh, double depth, double deckDepth, double bottomHeight)
{
  const long long reach = heightSteps(ReachTolerance);
  Zone zone = Zone::Neutral;
  if (heightSteps(deckDepth) > 0 && heightSteps(zHigh) > heightSteps(depth) - heightSteps(deckDepth) + reach)
    zone = Zone::Deck;
  if (heightSteps(bottomHeight) > 0 && heightSteps(zLow) < heightSteps(bottomHeight) - reach)
    zone = Zone::Bottom;
  return zone;
}

// The material of a zone among the three zone materials.
template <class Material> constexpr Material materialOf(Zone zone, Material neutral, Material deck, Material bottom)
{
  return zone == Zone::Deck ? deck : zone == Zone::Bottom ? bottom : neutral;
}

} // namespace MaterialZones
