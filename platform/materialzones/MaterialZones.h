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

enum class Zone { Neutral, Deck, Bottom };

// The zone of a member spanning the heights zLow to zHigh. `depth` is the
// moulded depth the deck zone hangs from, `deckDepth` the deck zone's depth
// below it and `bottomHeight` the bottom zone's height above the base line.
// A zone of no height (0, or a negative figure) is empty. A member reaching
// into both the deck and the bottom zone (a side shell strake from the bilge
// to the deck) belongs to the bottom zone.
constexpr Zone zoneOf(double zLow, double zHigh, double depth, double deckDepth, double bottomHeight)
{
  Zone zone = Zone::Neutral;
  if (deckDepth > 0.0 && zHigh > depth - deckDepth + ReachTolerance)
    zone = Zone::Deck;
  if (bottomHeight > 0.0 && zLow < bottomHeight - ReachTolerance)
    zone = Zone::Bottom;
  return zone;
}

// The material of a zone among the three zone materials.
template <class Material> constexpr Material materialOf(Zone zone, Material neutral, Material deck, Material bottom)
{
  return zone == Zone::Deck ? deck : zone == Zone::Bottom ? bottom : neutral;
}

} // namespace MaterialZones
