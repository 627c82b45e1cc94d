#pragma once
// The bulkhead model's computed geometry: from what the user entered, each
// bulkhead's closure, contour box and plating limits (between the stools),
// the extremities of the primary members and ordinary stiffeners, the bays
// and spans, the strake outlines, the default compartments and the
// corrugation lines. The input program runs it after every change, the
// calculation program when it shows an arrangement.
//
// Positions are in metres, y across from the centre line, z upwards. Two
// values are the same within 0.001.

#include "BhaRecord.h"
#include "BhaResultRecord.h"
#include "OutilsArgs.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace BhaMethod {

// Where the computation's messages go: a text with "¤" places and their
// arguments. Without one they go to the main window's message list.
using MessageSink = std::function<void(const std::string& text, const Outils::Args& arguments)>;

// A polygon of the model: points 1..n, element 0 unused.
using Polygon = std::vector<CorrugationPoint>;

// Recomputes every bulkhead of the arrangement and, when no bulkhead is
// current, makes the largest one current; does nothing while
// `geometryValid` is set, and sets it. A strake of material 0 gets
// `defaultMaterial` (the basic ship data's first material zone). Problems
// are reported and the computation goes on.
void ComputeGeometry(BhaRecord& bha, bool& geometryValid, std::int16_t defaultMaterial, const MessageSink& report = {});

// The first and last nodes are the same point, or, in a half section
// (symmetry 0), both lie on the centre line. False without nodes.
bool IsContourClosed(const BulkheadRecord& bulkhead, std::int32_t symmetry);
// The first and last nodes are the same point.
bool EndsMeet(const BulkheadRecord& bulkhead);

// A node is an arc (curve types 3 and 4).
bool HasArcNodes(const BulkheadRecord& bulkhead);
// The outline's points with every arc replaced by chord points every 0.2
// rad; a point equal to the previous one is left out.
Polygon FlattenOutline(const BulkheadRecord& bulkhead);

// The box of the flattened outline into Box (Y min, Z min, Z low, Y max,
// Z max) and ZHigh.
void ComputeBoundingBox(BulkheadRecord& bulkhead);
// Primary members held within the plating, their extremities and crossings.
void CheckPrimaryMembers(BulkheadRecord& bulkhead, const MessageSink& report);
// The bays (Levels) between the primary members that cross the stiffeners.
void BuildPrimarySegments(BulkheadRecord& bulkhead);
// Extremities, spans and bays of every ordinary stiffener.
void ComputeStiffenerSpans(BulkheadRecord& bulkhead, const MessageSink& report);
// Strake band and strake limits, numbers and outlines.
void CheckStrakes(BulkheadRecord& bulkhead, std::int16_t defaultMaterial, const MessageSink& report);
// The two compartments created when the bulkhead has none, and the
// computed values of those that ask for them.
void InitCompartments(BulkheadRecord& bulkhead);
void ComputeCorrugationLines(BulkheadRecord& bulkhead, const MessageSink& report);

// The ends of the line at `position` (y of a vertical line, orientation 1;
// z of a horizontal one, orientation 0) on the outline, into `ends` (1..2),
// a vertical line kept between Z low and ZHigh.
void ComputeLineLimits(const BulkheadRecord& bulkhead, std::vector<float>& ends, float position, std::int32_t orientation);
// The positions of the primary members of the other orientation that cross
// the line added to its ends, all in ascending order.
void ComputeMemberLimits(std::vector<float>& ends, float position, std::int32_t orientation,
                         const std::vector<PrimaryMemberRecord>& members);
// Appends a corrugation line at `increment` (the first) or at the last
// line's position plus `increment`; false, adding nothing, when a later
// increment is below 0.001 or the position would reach `end`.
bool AddCorrLine(std::vector<BhaCorrugationRecord>& lines, float increment, float end);

// The bulkhead whose contour box has the greatest diagonal, the first on
// equal values; 0 when there is none with an extent.
std::int16_t LargestBulkhead(const BhaRecord& bha);

// The part of segment a-b inside the strip between the two limits (y values
// for kind 1, z values for kind 2) added to the polygon.
void ClipSegmentToStrip(Polygon& polygon, float limit1, float limit2, const CorrugationPoint& a, const CorrugationPoint& b,
                        std::int32_t kind);
// Appends the point unless the polygon holds the same point already.
void AddPolygonPoint(Polygon& polygon, float y, float z);

// The cuts of the closed polygon with the line y = value (kind 1, giving z
// values) or z = value (kind 2, giving y values) into `cuts` (0-based), in
// ascending order; false when there is none, the polygon being empty.
bool CutPolygon(const Polygon& polygon, float value, std::int32_t kind, std::vector<float>& cuts);
// The point lies inside the polygon or on its boundary (within 0.001). The
// calculation's cells count their own edges as plating; the hit test keeps
// IsPointInPolygon, which does not.
bool IsPointInOrOnPolygon(const Polygon& polygon, float y, float z);
// The strake of the plating at (y, z): the first band whose top is at or
// above z, the first strake of that band whose limit is at or beyond y
// (within 0.001). A point beyond the last band or strake takes the last one
// and the answer is false; both are 0 when the bulkhead has no strakes.
bool FindStrakeAt(const BulkheadRecord& bulkhead, float y, float z, int& band, int& strake);
// The material of span `span` of the stiffener: the span's own when it has
// its own scantling, else the stiffener's.
std::int16_t SpanMaterial(int span, const SecondaryStiffRecord& stiffener);

// The area of the bulkhead's outline, its compartment's centre and height
// range written into the compartment; 0 for fewer than two nodes.
float BulkheadCompartmentArea(const BulkheadRecord& bulkhead, CompartmentRecord& compartment);

} // namespace BhaMethod

// --- Editing services shared by the bulkhead programs ------------------------

namespace BhaMethod {

// Replaces the arrangement by an empty one: no bulkheads, empty texts, every
// value zero.
void InitBhaRecord(BhaRecord& bha);

// The node is the same point as the bulkhead's last node (within 0.001);
// false when the outline has no nodes.
bool IsLastNode(const NodeRecord& node, const BulkheadRecord& bulkhead);
// Appends the node to the outline unless it repeats the last node. The
// appended node is numbered by its index, has no intersection, a curve type
// of 0 or 5 becomes a line and a negative position code 0; the outline's first
// node is always a first node (curve type 0).
void AddNode(BulkheadRecord& bulkhead, NodeRecord node);

// The stiffener's first span takes the lower bracket's length as its lower
// bracket length and its last span the upper bracket's length, enabled or
// not. A stiffener without spans is left as it is.
void SyncEndBracketLengths(SecondaryStiffRecord& stiffener);

// Selection of stiffeners (their ResultSwitch mark). With `toggle` false the
// stiffener at `index` gets `value` and every other one is deselected; with
// `toggle` true only the stiffener at `index` changes, to the opposite mark.
void ToggleSelection(std::vector<SecondaryStiffRecord>& stiffeners, std::int32_t index, bool value, bool toggle);

// Exchanges the two stiffeners whole.
void SwapStiffeners(SecondaryStiffRecord& a, SecondaryStiffRecord& b);
// Sorts the stiffeners (1..n) by ascending position; equal positions are
// never exchanged. The records move whole, so a selected stiffener stays
// selected wherever it lands.
void SortStiffeners(std::vector<SecondaryStiffRecord>& stiffeners);

// The text of a node's curve type: "Line", "Circle", "Tang. Circle",
// "Corrugated", and "First Node" for any other value.
std::string CurveTypeName(std::int32_t curveType);

// --- Hit testing ----------------------------------------------------------------

// What a hit found (the returned hit kind).
enum HitKind : std::int32_t {
  HitNothing = 0,
  HitOutlineSegment = 1, // the outline (index1: its segment), or the bulkhead itself (index1: 1)
  HitNode = 2,           // index1: the node
  HitStrakeKind = 3,     // index1: the band, index2: the strake
  HitStiffenerKind = 5,  // index1: the stiffener, index2: the bay of the span hit
  HitMemberKind = 7      // index1: the primary member
};

// The mask bits of the drawing window that switch the tests on.
enum HitMask : std::int32_t { HitNodes = 2, HitMembers = 8, HitStiffeners = 16, HitStrakes = 128 };

// The object of the arrangement under the point (y, z) within `tolerance`:
// the current bulkhead is tried first, then the others in order; per
// bulkhead the outline, the strakes (first in the result views, display
// modes 6 and 8), the primary members, the ordinary stiffeners, and the
// strakes. Returns the hit kind, 0 when nothing is hit; `bulkhead`, `index1`
// and `index2` tell what was hit (0 when unused).
std::int32_t HitTest(const BhaRecord& bha, float y, float z, std::int16_t& bulkhead, std::int16_t& index1, std::int16_t& index2,
                     float tolerance, std::int32_t mask, std::int32_t displayMode);

// The single tests of HitTest on one bulkhead; each returns the hit kind.
std::int32_t HitOutline(const BulkheadRecord& bulkhead, float y, float z, std::int16_t& index1, float tolerance, std::int32_t mask);
std::int32_t HitPrimaryMember(const BulkheadRecord& bulkhead, float y, float z, std::int16_t& index1, float tolerance);
std::int32_t HitStiffener(const BulkheadRecord& bulkhead, float y, float z, std::int16_t& index1, std::int16_t& index2, float tolerance);
// A strake whose outline holds the point: kind 3 with its band and strake
// when `mask` has the strake bit, else kind 1 (the bulkhead) with index 1.
std::int32_t HitStrake(const BulkheadRecord& bulkhead, float y, float z, std::int16_t& index1, std::int16_t& index2, std::int32_t mask);

// The point lies inside the polygon (1..n, closed from its last point back to
// its first), by the even-odd rule.
bool IsPointInPolygon(const Polygon& polygon, float y, float z);

} // namespace BhaMethod

// --- Navigation of the result windows -----------------------------------------

namespace BhaMethod {

// Steps the current bulkhead's current EPP (`byEpp`) or its current strake:
// after the last EPP of a strake the next strake's first EPP, after the last
// strake of a band the next band's first strake, after the last band the
// first again; backwards a strake is entered at its last EPP. The current
// band, the band's current strake and that strake result's CurEpp are
// written. Nothing changes without a current bulkhead with strakes.
void NextEpp(BhaRecord& bha, BhaResults& results, bool byEpp);
void PreviousEpp(BhaRecord& bha, BhaResults& results, bool byEpp);

// The selection moved to the next (previous) ordinary stiffener of the
// current bulkhead, wrapping round; with none selected the first (last).
void NextStiffener(BhaRecord& bha);
void PreviousStiffener(BhaRecord& bha);

// The selected stiffener's CurSpan one span on (back), never past its last
// (first) span; the bulkhead's current bay becomes that span's bay.
void NextSpan(BhaRecord& bha, BhaResults& results);
void PreviousSpan(BhaRecord& bha, BhaResults& results);

// The first selected stiffener of the bulkhead, 0 when none is.
std::int16_t FindSelectedStiffener(const BulkheadRecord& bulkhead);

// The first EPP (from 1) of the strake result whose cell contour in `cells`
// holds the point; 1 when none does.
std::int16_t EppAtPoint(const BhaCellGrid& cells, float y, float z, const BhaStrakeResult& strake);

} // namespace BhaMethod
