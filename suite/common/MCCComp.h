#pragma once
// MCCComp: the compartments of a section as contours of panel stretches.
// Each compartment's boundary points (node references) become a list of
// stretches along the panels that join them; the list is checked for being
// sound and closed, and, for compartments that use computed values, gives
// the centre and height range of the polygon it bounds. The pressure step
// asks for the contour's highest points in the directions of the total
// accelerations.
//
// Coordinates are those of the section: y transverse, z vertical, s along a
// panel, in metres.

#include "SectionRecord.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace MCCComp {

// How far from a panel a compartment's boundary point, or another panel's
// node along a stretch, may lie and still be taken on it, in metres: one
// fixed figure, the one that closes a contour, and never a program's drawing
// or picking tolerance, so that every program follows the same outline
// (with a drawing tolerance of 5 cm, a girder's top 3 cm below the inner
// bottom became a corner of the tank above it).
inline constexpr float OutlineTolerance = 0.001f;

// What CheckCompartment answers.
enum CompartmentStatus : int { Sound = 0, Wrong = 6, NotClosed = 7 };

// A node's coordinates: y, z and its abscissa s.
struct Point
{
  float y = 0.0f, z = 0.0f, s = 0.0f;
};

// Running sums over the edges of a polygon: its bounding box, twice its
// signed area and its first moments times the same factor.
struct EdgeSums
{
  Point min, max;
  double area = 0.0;
  double momentY = 0.0;
  double momentZ = 0.0;
};

// What the arcs of a contour add to the polygon of its chords: the circular
// segments between each arc and its chord (twice their signed areas and
// first moments, as EdgeSums counts them) and the heights the arcs reach.
struct ArcSums
{
  double area = 0.0;
  double momentY = 0.0;
  double momentZ = 0.0;
  float zMin = 1e38f, zMax = -1e38f;
};

// Builds every compartment's contour, computes the centre and height range
// of those that use computed values, and lists the wrong (text 1030) and
// open (text 1031) ones in the message list; nothing stops the loop.
void ComputeCompartments(SectionRecord& section, bool expand);

// The stretches joining the compartment's boundary points into `segments`
// (entries 1..n, then an entry of zeros), and the contour's orientation in
// VcoG(20). With `expand`, every node lying on a stretch's panel between its
// two boundary points ends a stretch of its own. Fewer than two boundary
// points leave the list as it is.
void BuildContour(const SectionRecord& section, CompartmentRecord& compartment, std::vector<CompartmentStretch>& segments, bool expand);

// The node between `from` and `to` on panel p that is nearest to `from`
// (any panel's node that lies on p); false when none lies between them.
bool FindNextNodeOnPanel(const SectionRecord& section, std::int16_t panel, const NodeRef& from, const NodeRef& to, NodeRef& found);

// Sound (0), wrong (6: no contour, or a boundary point beyond the panels or
// their nodes) or not closed (7) for the section's symmetry.
int CheckCompartment(const SectionRecord& section, const CompartmentRecord& compartment);

// The figure of the expanded contour: with `write`, its centre into
// VcoG(6), VcoG(7) and its lowest and highest z into VcoG(8), VcoG(9). A
// stretch follows its panel through its knuckles and along its arcs (a
// bilge, a rounded hopper), not the chord between its ends. Every program
// computes a compartment's figure here.
void ComputeCentroid(const SectionRecord& section, CompartmentRecord& compartment, bool write);
// The same from a list of points (entries 1..n) joined by straight edges,
// with what the arcs between them add. In a half section an open polygon
// with an end on the centre line is closed along the centre line and
// centred on it; otherwise an open polygon is closed straight from its last
// point to its first.
void PolygonProperties(CompartmentRecord& compartment, std::vector<Point> points, bool write, bool halfSection = true, const ArcSums& arcs = {});
// The circular segments between the arcs of panel p and their chords, for
// every arc or part of an arc that the stretch from abscissa sFrom to sTo
// runs along (at its start, inside it or at its end), counted for the
// contour running from sFrom to sTo, added to `sums`.
void AddArcSegment(const SectionRecord& section, std::int16_t p, float sFrom, float sTo, ArcSums& sums);
// The points of panel p's knuckles and arc ends that lie inside the stretch
// from sFrom to sTo, in the order the stretch passes them, added to `points`.
void AddPanelNodes(const SectionRecord& section, std::int16_t p, float sFrom, float sTo, std::vector<Point>& points);

// One edge from a to b added to the sums; the bounding box takes b.
void AccumulateEdge(const Point& a, const Point& b, EdgeSums& sums);
double Cross2D(const Point& a, const Point& b);
Point AddPoints(const Point& a, const Point& b);

// The contour's highest points in the directions of the total
// accelerations c (+), c (-), d (+), d (-) (angles in radians) into VcoG(11)
// to VcoG(18); a compartment centred on the centre line of a half section
// gets each (+) point as the mirror of its (-) point.
void ComputeHighestPoints(const SectionRecord& section, CompartmentRecord& compartment, const std::array<float, 4>& angles);
// The contour's nodes in order, each once where stretches meet (rebuilds the
// compartment's own contour, expanded).
void ContourNodeList(const SectionRecord& section, CompartmentRecord& compartment, std::vector<NodeRef>& nodes);
// The nodes with the largest and smallest z cos(angle) + y sin(angle); the
// first one wins a tie. False when the list is empty.
bool ExtremePointsInDirection(const SectionRecord& section, const std::vector<NodeRef>& nodes, float angle, NodeRef& highest, NodeRef& lowest);
// A compartment of a half section (symmetry 0) whose centre lies on the
// centre line.
bool IsCentred(const CompartmentRecord& compartment, std::int32_t symmetry);

// The name of a compartment's load type: codes 0 to 6 texts 250 to 256
// ("Not loaded" ... "Spoil"), any other code "Unknown".
std::string CargoTypeName(std::int32_t code);
} // namespace MCCComp
