#pragma once
// The plane geometry of a transverse section that GrKesp computes for every
// suite program: nodes and their absolute numbers, the abscissa S along a
// panel and its conversions to points, cuts of panel pieces with a vertical
// or horizontal line, strake ends, stiffener numbers within a panel, and the
// outline, cuts and member ends of a bulkhead.
//
// Records are those of SectionRecord.h and BhaRecord.h: lists keep an unused
// element 0, so node k of a panel is panel.Nodes[k] (1..Nnode) and panel i of
// a section is panels[i] (1..NPanels). The piece k of a panel runs from node
// k-1 to node k and is described by the shape of node k. Functions that work
// on several panels take the whole panel list and the panel count.
// Coordinates, abscissae and tolerances are metres; a piece number passed as
// a pointer may be null.

#include "BhaRecord.h"
#include "SectionRecord.h"

#include <cstdint>
#include <vector>

struct ViewOptions;
struct PanelResults;
struct PanelShear;

namespace GrKesp {
using PanelList = std::vector<PanelRecord>;

// Positioning kinds of strakes, stiffener groups and point searches.
enum PositionKind : std::int32_t { ByY = 1, ByZ = 2, ByS3 = 3, ByS = 4 };

// --- Nodes ------------------------------------------------------------------

// The point list of a corrugation sized for its count, every point cleared:
// points 0 to Ncorr + 4, room for the profile the geometry builds whatever
// the count becomes once an even count is made odd and the flat is added
// (a negative count counts as 0). Whoever sets a corrugation's count (the
// section reader, the node and corrugation forms) sizes the list here;
// with `keepPoints` the points already held keep their places.
void SizeCorrugationPoints(CorrugationRecord& corrugation, bool keepPoints = false);

// Computes node k of the panel (number `panelNumber` in `panels`): the cut or
// copy that places an intersection node, the arc, tangent circle or
// corrugation that ends at it, its abscissa and its error code.
void ComputeNode(PanelRecord& panel, std::int16_t panelNumber, PanelList& panels, std::int16_t k, float tolerance);
// Numbers the nodes, computes every node of every panel in order with the
// section's tolerance and sets the nodes' drawing colours from the view
// options' colour table.
void QuickCompute(SectionRecord& section, const ViewOptions& view);
void ComputeAbsNodes(PanelList& panels, std::int16_t nPanels);
// Absolute number of node j of panel i: the count of nodes that are not
// copies up to it; 0 for a copy or a node that does not exist.
std::int16_t Absnode(const PanelList& panels, std::int16_t nPanels, std::int16_t i, std::int16_t j);
// The first node whose absolute number is `number`.
bool RelNode(const PanelList& panels, std::int16_t nPanels, std::int16_t number, std::int16_t& panel, std::int16_t& node);
// The copy, on panel p, of the node with absolute number `number`.
bool RelNodeExt(const PanelList& panels, std::int16_t nPanels, std::int16_t number, std::int16_t p, std::int16_t& node);
// Every node's abscissa from its own point, searched from its own piece on.
void ComputeSNodes(PanelList& panels, std::int16_t nPanels, float tolerance);

// --- Abscissa and points ----------------------------------------------------

// The abscissa of a point of the panel. With a piece number n >= 2 the
// search stops only from the piece ending at node n on; n comes back as the
// node ending the piece that holds the point.
bool YZToS(const PanelRecord& panel, float y, float z, float& s, std::int16_t* piece, float tolerance);
// The first node within the tolerance of the point; otherwise node 0 and
// whether the point lies on the panel at all.
bool YZtoNode(const PanelRecord& panel, float y, float z, std::int16_t& node, float tolerance);
// The point at abscissa s.
bool SToYZ(const PanelRecord& panel, float s, float& y, float& z, std::int16_t* piece, float tolerance);
// The lowest and highest heights of the panel between the abscissae s1 and
// s2: the heights at s1 and s2, at every knuckle between them and at the
// top and bottom of every arc they pass, found in one walk along the
// panel's pieces (a piece's height is linear along a straight piece and
// along a corrugation's segment, and a sine along an arc). False, the
// bounds untouched, when no piece with plating lies between them.
bool SToZRange(const PanelRecord& panel, float s1, float s2, float& zmin, float& zmax);
// Developed length from the panel start to abscissa s (corrugations
// measured along their profile).
float SToRealS(const PanelRecord& panel, float s);
// Cut of the piece from node k to node k+1 with Y = y (kind 1, z written) or
// Z = z (kind 2, y written).
bool PanelInterpole(const PanelRecord& panel, std::int16_t k, std::int32_t kind, float& y, float& z, float tolerance);
// The point at offset d from the panel point (y0, z0): along S (kinds 0 and
// 4), or where Y (1) or Z (2) has moved by d, the cut nearer the panel start
// and not before the start point.
bool ComputePointFromYZ(const PanelRecord& panel, float y0, float z0, float d, std::int32_t kind, float& s, float& y, float& z,
                        std::int16_t* piece, float tolerance);
// Whether the panel runs towards larger (1) or smaller (-1) Y (kind 1) or Z
// (kind 2) after abscissa s, or 0; kind 4 gives 1.
void ComputePanelDirection(const PanelRecord& panel, float s, float y0, float z0, std::int32_t kind, std::int16_t& direction,
                           float tolerance);
// Tangent of the panel at the point (y, z, s) towards increasing (side 1) or
// decreasing (side -1) abscissa, of length |length| (1 when about 0).
bool UnitVector(const PanelRecord& panel, float y, float z, float s, std::int32_t side, float& uY, float& uZ, float length);
bool UnitVector(const PanelRecord& panel, const NodeRecord& point, std::int32_t side, float& uY, float& uZ, float length);

// --- Strakes and stiffeners -------------------------------------------------

enum StrakeCode : std::int16_t { StrakeSound = 0, StrakeOffPanel = 1, StrakeEndNotFound = 2, StrakeHoleNotFound = 3, StrakeNumberZero = 7 };

// Places strake n on its panel: end point and hole; the last strake ends at
// the panel's last node and gets its width from it.
std::int16_t ComputeStrake(PanelRecord& panel, std::int16_t n, float tolerance);
void ComputeAbsStrake(PanelList& panels, std::int16_t nPanels);
// Number within the panel of stiffener n of group g; 0 when there is none.
std::int16_t AbsStiff(const PanelRecord& panel, std::int16_t g, std::int16_t n);
// Group and place of the stiffener numbered `number` within the panel; both
// 0 when there is none.
void RelStiff(std::int16_t number, const PanelRecord& panel, std::int16_t& g, std::int16_t& n);
// Index (from 1) of the first of a panel's stiffener results of the given
// kind whose shear element names the stiffener: for kind 1 its group and
// place in the group (a, b), for any other kind its number b; 0 when none.
std::int16_t iStiffRes(const PanelResults& results, const PanelShear& elements, std::int16_t a, std::int16_t b, std::int32_t kind);

// --- Bulkheads --------------------------------------------------------------

// Numbers and computes every outline node; false when there is no outline.
bool ComputeBHeadGeometry(BulkheadRecord& bulkhead);
// Count of cuts of the outline with Y = level (kind 1) or Z = level (kind
// 2); `cuts` gets the smallest and largest cut coordinate.
std::int32_t FindBheadCut(const BulkheadRecord& bulkhead, float level, std::int32_t kind, OneBased<float, 2>& cuts);
bool ComputeBHeadStoolPosition(BulkheadRecord& bulkhead);
bool YZToSBhead(const BulkheadRecord& bulkhead, float y, float z, float& s, std::int16_t* piece, float tolerance);
void PrimarySegment(const PrimaryMemberRecord& member, float& y1, float& z1, float& y2, float& z2);
// End points of span j of the stiffener (extremity j to j+1); span 0 gives
// its first and last extremities.
void SecondarySegment(const SecondaryStiffRecord& stiffener, std::int32_t orientation, float& y1, float& z1, float& y2, float& z2,
                      std::int16_t j);
} // namespace GrKesp
