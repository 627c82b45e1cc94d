#pragma once
// The drawing and printing exports of GrKesp: sections (TraceSection), the
// window and page mappings, the title block and the one-page print job.
// Every drawing goes onto a drawing surface whose mapping the caller has set
// (ScaleWindow for a window, the print exports for a page) and draws in
// model metres times the view options' UnitsPerMetre. The drawing state (units,
// character unit, tolerance, label table) is the library's own and is set at
// the start of every drawing: the exports are not reentrant.

#include "BhaRecord.h"
#include "DrawingRecords.h"
#include "GrKesp_Shear.h"
#include "SectionRecord.h"

#include <optional>

namespace Draw {
class DrawSurface;
struct Font;
}
struct BhaResults;
struct HullGirderResults;
struct RuleRunResults;
struct ShearElement;

namespace GrKesp {

// Maps the window (XLeft, YTop) .. (XRight, YBottom), model metres, onto the
// whole surface, `factor` logical units per metre; true when the mapping
// took.
bool ScaleWindow(Draw::DrawSurface& dc, float xLeft, float yBottom, float xRight, float yTop, std::int16_t factor);

// A box of the page in device pixels, y downward.
struct PageBox
{
  double left = 0.0, top = 0.0, right = 0.0, bottom = 0.0;
  double width() const { return right - left; }
  double height() const { return bottom - top; }
};
// What the title block leaves of the page to the drawing: the page above
// its block (the whole page without a block), and the box the legend takes
// with a little room round it (none without a legend).
struct PageLayout
{
  PageBox free;
  std::optional<PageBox> legend;
};

// The title block, its frame, its legend and its scale line; a page size of
// 0, 0 is the printer's own page. Returns what it leaves to the drawing.
// `reservedTop` device pixels at the top of the page are kept for texts
// printed there (a report's titles): the legend and the drawing start below.
PageLayout Cartouche(Draw::DrawSurface& dc, const CartoucheRecord& cartouche, const std::vector<LegendEntry>& legend, int pageWidth,
                     int pageHeight, int reservedTop = 0);

// Maps the drawing of breadth and depth (m) onto the upper nine tenths of
// the page, or at the title block's scale on the printer's page. Given the
// title block's layout, the drawing is kept on the part of the page the
// block leaves free and clear of the legend: it is fitted beside or below
// the legend, whichever shows it larger, and at a fixed scale centred there.
void MapPage(Draw::DrawSurface& dc, float breadth, float depth, float margin, float scale, std::int32_t symmetry, std::int16_t unitsPerMetre,
             int pageWidth, int pageHeight, const PageLayout* layout = nullptr);

// One transverse section with what the view options switch on.
void TraceSection(Draw::DrawSurface& dc, const SectionRecord& section, const ViewOptions& view);

// The section on one page with its title block; with `startDocument` the
// export opens and closes the document and its page itself.
// `reservedTop` as the title block keeps it.
void PrintSection(Draw::DrawSurface& dc, const SectionRecord& section, const ViewOptions& view, const CartoucheRecord& cartouche, float breadth, float depth, int pageWidth, int pageHeight, bool startDocument, int reservedTop = 0);

// --- Results of a rule run -------------------------------------------------

// The box (metres: y and z) the shear-flow diagram of TraceResults covers
// when drawn on that surface at its present mapping, each piece as it would
// be painted; nothing when the view shows no diagram or it has no piece.
// The diagram stands off the plating by a number of character units of the
// surface's font, a fixed number of pixels whatever the scale.
struct DiagramBox
{
  double yMin = 0.0, yMax = 0.0, zMin = 0.0, zMax = 0.0;
};
std::optional<DiagramBox> ShearFlowBox(Draw::DrawSurface& dc, const SectionRecord& section, const ViewOptions& view,
                                       const RuleRunResults& results);
// The section, then what the view options switch on of the results: the
// neutral axis, the current strake's result bands, the shear-flow diagram,
// the special stiffeners, the transverse results and the stiffener values.
// With the stiffener values on, the view's StiffNumbers goes off.
void TraceResults(Draw::DrawSurface& dc, const SectionRecord& section, ViewOptions& view, const RuleRunResults& results);
// The same on one page with its title block. The drawing's character unit
// is taken from the page's own font (PageFont), so that the page, its
// preview and a copy of it are drawn in the same proportions whatever the
// device: the shear-flow diagram and the labels stand to the section as on
// the printed sheet.
void PrintResultsDrawing(Draw::DrawSurface& dc, const SectionRecord& section, ViewOptions& view, const CartoucheRecord& cartouche, float breadth,
                         float depth, int pageWidth, int pageHeight, bool startDocument, const RuleRunResults& results);
// The font a page of `pageHeightPixels` device pixels measures its
// character unit with, in the surface's current mapping: the view's face,
// as high on the page as a 9-point letter on an A4 sheet. A picture box's
// or a printer's own font is of the device, not of the page: on a small
// preview it made every result symbol, and the shear-flow diagram with
// them, several times too large.
Draw::Font PageFont(const Draw::DrawSurface& dc, const ViewOptions& view, int pageHeightPixels);

// --- Bulkhead arrangements -------------------------------------------------

// What a bulkhead drawing draws (BhaFlags): from the drawing mode, its
// sub-mode, the axis switch and the caller's extra flags.
int BulkheadFlags(const ViewOptions& view);

// The arrangement as the drawing mode (view.BhaMode) says. It writes into
// the caller's records: the node colours of every bulkhead, the current
// bulkhead cleared in modes 0 and 10 to 12 (the ratio views 8 and 9 keep
// it), the current primary member cleared in mode 4, and the view's
// BhaFlags, Nodes and NodeNumbers.
void TraceBha(Draw::DrawSurface& dc, BhaRecord& bha, ViewOptions& view);
// The arrangement with its results shown (view.Extensions set), then the
// cells of the current strake of the current bulkhead in modes 6 and 8.
void TraceBhaResults(Draw::DrawSurface& dc, BhaRecord& bha, ViewOptions& view, const BhaResults& results);
// The extent a bulkhead drawing is fitted to: the frame (the ship's breadth
// and depth) grown to hold every bulkhead's contour, with room for the
// labels beside it, and the corrugation profile drawn above the deck; the
// symmetry is the arrangement's, or both sides (1) when a contour crosses
// the centre line.
struct BhaExtent
{
  float width = 0.0f, height = 0.0f;
  std::int32_t symmetry = 0;
};
BhaExtent BhaDrawingExtent(const BhaRecord& bha, float frameBreadth, float frameDepth);
// Whether the bulkhead drawing mode paints its objects in the classes of a
// legend: the ratio views (8, 9) and the checks (10 to 12).
bool BhaModePaintsClasses(std::int32_t mode);
// The arrangement on one page with its title block (document "Bulkhead"):
// breadth and depth are the frame, which BhaDrawingExtent grows to the
// whole drawing. The title block holds the legend only in a mode that
// paints classes.
void PrintBha(Draw::DrawSurface& dc, BhaRecord& bha, ViewOptions& view, const CartoucheRecord& cartouche, float breadth, float depth,
              int pageWidth, int pageHeight, bool startDocument);

} // namespace GrKesp
