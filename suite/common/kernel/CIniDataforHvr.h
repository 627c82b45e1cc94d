#pragma once
// The shear check's way into Hvr32: the section, as its occurrence lists
// describe it, becomes the thin-walled record `hvr32local` analyses, with a
// map from every wall element back to the occurrences at its ends; after the
// analysis the five unit values of every element end go into the result
// blocks of those occurrences.
//
// - A node: every occurrence that is a point of its panel line (HdlOcc 0),
//   points of any panel within 0.0001 m of each other being one node, so
//   that the panels connect there. Its area (m²) is the sum of the areas of
//   the stiffeners standing on it.
// - An element: the stretch between two successive points of a panel that
//   are different nodes, of the thickness (m) the occurrence at its end
//   carries.
// - Every value is weighted by the panel's bending efficiency and by the
//   ratio of its material's Young's modulus to the hull's (Sd(24) of the
//   basic ship data). A panel of efficiency 0 takes part with full
//   efficiency when one of its nodes after the first has position code 23,
//   otherwise not at all.
// - In a half section (symmetry code 0) a wall lying on the centre line and
//   a stiffener standing on it count half.
//
// The gross run takes the occurrences' own thicknesses and the profiles'
// gross dimensions. The section record carries one set of scantlings, so
// the net run takes the thickness of each occurrence's strake and the
// profile dimensions from the section it is given: its caller hands it the
// section in net scantlings.

#include "FIBulbData.h"
#include "Hvr32Local.h"
#include "Occur.h"

#include <array>
#include <vector>

struct BsdRecord;
struct SectionRecord;

// The wall element e of the thin-walled record: the panel that holds it and
// the indexes, in that panel's occurrence list, of the occurrences at its
// first and second node.
struct ShearElementEnds
{
  int Panel = 0;
  int FirstOccurrence = 0;
  int SecondOccurrence = 0;

  bool operator==(const ShearElementEnds&) const = default;
};

// Entries 0..NE, entry 0 empty.
using ShearElementMap = std::vector<ShearElementEnds>;

namespace CIniDataforHvr {
// Shown, and false returned, when the section would need more nodes or
// elements than Hvr32 takes.
inline constexpr const char* TooManyObjectsText = "Too many objects to calculate shear";

// Whether any panel of the section takes part in the shear input (two nodes
// and a bending efficiency, or a node of position code 23): a section with
// none has no effective area, and no shear flow to compute.
bool AnyPanelInShearInput(const SectionRecord& section);

// Fills the nodes, elements and their counts of `record` (whose FullSection
// the caller has set) and the element map, for the gross run (net false) or
// the net run. False, after the warning box, when a 701st node or element
// would be needed; the record and the map are then not to be used. Throws
// TextException for a material outside 1 to 6 or a hull without Young's
// modulus.
bool BuildShearInput(bool net, const BsdRecord& bsd, const SectionRecord& section, const std::vector<OccurrenceList>& lists,
                     const BulbTable& bulbs, Hvr32::TY_ThinWallSection& record, ShearElementMap& map);

// Copies the results of elements 1..elementCount into the net (net true) or
// gross result blocks of the occurrences at their ends.
void StoreShearResults(bool net, std::vector<OccurrenceList>& lists, const ShearElementMap& map, const Hvr32::UnitShearFlows& results,
                       int elementCount);

// End j of element e into the block: end 1 (where the element starts) into
// slot 2, end 2 (where it ends) into slot 1.
void StoreEndValues(int e, int j, UnitShearBlock& block, const Hvr32::UnitShearFlows& results);

// Two (y, z) points within the tolerance of each other.
using PlanePoint = std::array<float, 2>;
bool IsSamePoint(const PlanePoint& point1, const PlanePoint& point2, float tolerance);

// The whole shear calculation of a section: the record (a half section when
// the symmetry code is 0), `hvr32local`, and the storing of its results.
// True when the results were stored. False when the input could not be
// built or the analysis refused or failed (each has shown its message);
// the occurrences then keep their earlier results, so that the caller
// leaves its done marker unset.
bool ComputeUnitShear(bool net, const BsdRecord& bsd, const SectionRecord& section, std::vector<OccurrenceList>& lists,
                      const BulbTable& bulbs);
} // namespace CIniDataforHvr
