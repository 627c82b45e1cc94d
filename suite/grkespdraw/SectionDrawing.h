#pragma once
// The pieces of the section drawing that the bulkhead and result drawings
// draw too: axes, stretches of a panel between two points, node squares and
// numbers, strake tags, crosses and stiffener symbols. Each selects its own
// pen, brush and font and puts the previous ones back.

#include "DrawSurface.h"
#include "DrawingRecords.h"
#include "SectionRecord.h"

#include <string>

namespace GrKesp::Drawing {

// Axes, graduation, ticks and grid of a drawing of breadth B and depth D (m).
void DrawAxes(Draw::DrawSurface& dc, const ViewOptions& view, float breadth, float depth, std::int32_t symmetry);

// The piece that ends at `end`, from (y0, z0), as its curve type says.
void DrawPiece(Draw::DrawSurface& dc, float y0, float z0, const NodeRecord& end, std::uint32_t colour, std::uint32_t tangentColour,
               Draw::PenStyle style, int width);

// The stretch of the panel between two of its points, in either order;
// nothing when either point is not on the panel.
void DrawStretch(Draw::DrawSurface& dc, const PanelRecord& panel, std::uint32_t colour, std::uint32_t tangentColour, float y1, float z1,
                 float y2, float z2, Draw::PenStyle style, int width);

// The node's square (when `squares` and its code is 0 or more) and its
// number (when `numbers` and its absolute number is 1 or more), placed
// clear of the labels already drawn.
// With `numbersApart` the number is also kept off the other numbers placed
// so on its line (the nodes several bulkheads share).
void DrawNode(Draw::DrawSurface& dc, const ViewOptions& view, const NodeRecord& node, bool squares, bool numbers, bool numbersApart = false);

// The tag of a strake: its number over its thickness in a box at `at`.
void DrawStrakeTag(Draw::DrawSurface& dc, const ViewOptions& view, Draw::Point at, int number, float thickness);
// Half the width and half the height of that box, logical units.
Draw::Extent StrakeTagHalfSize(Draw::DrawSurface& dc, const ViewOptions& view, int number, float thickness);

// A cross of half-size 5c in the window-text colour.
void DrawCross(Draw::DrawSurface& dc, Draw::Point at);

// The symbol of a placed stiffener and, when `withNumber`, its number.
void DrawStiffener(Draw::DrawSurface& dc, const ViewOptions& view, const StiffenerRecord& stiffener, bool withNumber);

// A label next to the web end of a stiffener, offset along the web by its
// text extent; in the surface's current font and alignment.
void WriteAtWebEnd(Draw::DrawSurface& dc, const StiffenerCalc& calc, const std::string& text);
// Where WriteAtWebEnd writes the text (centred, top-aligned).
Draw::Point WebEndTextPoint(Draw::DrawSurface& dc, const StiffenerCalc& calc, const std::string& text);
// The stiffener's number as the drawing writes it ("C" and the number of a
// corrugation, the number of the first and of every fifth stiffener), empty
// for a stiffener left without one.
std::string StiffenerNumberText(const StiffenerRecord& stiffener);

// "%d" and "%.1f" written to nearest whatever the caller's rounding mode.
std::string IntegerText(int value);
std::string OneDecimalText(float value);

} // namespace GrKesp::Drawing
