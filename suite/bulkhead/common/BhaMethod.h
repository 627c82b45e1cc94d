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

// The area of the bulkhead's outline, its compartment's centre and height
// range written into the compartment; 0 for fewer than two nodes.
float BulkheadCompartmentArea(const BulkheadRecord& bulkhead, CompartmentRecord& compartment);

} // namespace BhaMethod
