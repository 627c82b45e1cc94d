/*
 * Turns a section's axes, plate pieces, nodes, strake tags and stiffeners into calls on a drawing
 * surface. Scale, character unit and tolerance come from the shared state(), which has to be set
 * up before these routines run. Plating follows the panel's nodes: a stretch is split at them and
 * its parts go through the one routine that knows the shapes. Node and stiffener numbers share the
 * label store in that state, so the order of drawing affects where they land.
 */
#include "SectionDrawing.h"

#include "DrawingState.h"
#include "NearestRounding.h"
#include "PanelStretches.h"
#include "ZqUtil32.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace GrKesp::Drawing {
using Draw::Point;
using Draw::PenStyle;

std::string IntegerText(int value)
{
  return std::to_string(value);
}

std::string OneDecimalText(float value)
{
  const NearestRounding nearest;
  char text[48];
  std::snprintf(text, sizeof text, "%.1f", double(value));
  return text;
}

void DrawAxes(Draw::DrawSurface& dc, const ViewOptions& view, float breadth, float depth, std::int32_t symmetry)
{
  const State& s = state();
  const int U = s.U, c = s.c;
  const std::uint32_t colour = TableColor(view, AxisColor);
  const PenScope pen(dc, colour, 0);
  const FontScope font(dc, view, view.Sizes.Axis_FontSize, false, false, Draw::AlignCenter | Draw::AlignBaseline);
  const std::uint32_t textColour = dc.setTextColor(colour);

  const int depthUnits = static_cast<int>(float(U) * depth);
  const int halfBreadth = static_cast<int>(float(U) * breadth * 0.5f);
  const int upper = depthUnits + depthUnits / 30;
  const bool both = symmetry == 1;
  // With symmetry 1 both halves are shown and the axis stops a fifteenth short of the half
  // breadth; otherwise it runs a fifteenth past it. A half breadth of 1500 units gives -1400 to
  // 1400 in the first case, -100 to 1600 in the second.
  const int right = both ? halfBreadth - halfBreadth / 15 : halfBreadth + halfBreadth / 15;
  const int left = both ? -right : -halfBreadth / 15;
  dc.line(0, -depthUnits / 30, 0, upper);
  dc.line(left, 0, right, 0);

  dc.textOut(-6 * c, upper, "z");
  dc.setTextAlign(Draw::AlignLeft | Draw::AlignBaseline);
  dc.textOut(right, 0, "y");

  // The loops below step by U or 5 U and would never end with a step of 0.
  if (U > 0) {
    dc.setTextAlign(Draw::AlignCenter | Draw::AlignTop);
    for (int x = 5 * U, metres = 5; x <= right; x += 5 * U, metres += 5) {
      dc.textOut(x, -3 * c, IntegerText(metres));
      if (both && -x >= left)
        dc.textOut(-x, -3 * c, IntegerText(-metres));
    }
    dc.setTextAlign(Draw::AlignRight | Draw::AlignBaseline);
    for (int z = 5 * U, metres = 5; z <= upper; z += 5 * U, metres += 5)
      dc.textOut(-3 * c, z, IntegerText(metres));

    for (int x = both ? left : 0; x <= right; x += U)
      dc.line(x, 0, x, -3 * c);
    for (int z = 0; z <= upper; z += U)
      dc.line(0, z, -3 * c, z);
  }

  const int g = view.GridStep;
  // A step of 0 would loop for ever, and one beyond the axis has no point to set.
  if (g > 0 && g <= right)
    for (int x = g; x <= right; x += g)
      for (int z = g; z <= upper; z += g) {
        dc.setPixel(x, z, colour);
        if (both)
          dc.setPixel(-x, z, colour);
      }
  dc.setTextColor(textColour);
}

namespace {
// Relies on the caller's pen being selected already; the dotted line between the corrugation's
// ends swaps in its own pen and puts that one back before the plating is drawn.
void drawCorrugation(Draw::DrawSurface& dc, float y0, float z0, const NodeRecord& end, std::uint32_t tangentColour, const PenScope&)
{
  const float tol = state().tolerance;
  const auto& points = end.Shape.Corr->Points;
  const int last = static_cast<int>(points.size()) - 1;
  if (tangentColour != NoLineColor) {
    const Draw::Pen solid = dc.selectPen({tangentColour, 0, PenStyle::Dot});
    dc.line(lp(points[0].Y), lp(points[0].Z), lp(points[last].Y), lp(points[last].Z));
    dc.selectPen(solid);
  }
  // Segment j runs from point j to point j + 1.
  auto segmentHolding = [&](float y, float z, int from) {
    for (int j = from; j < last; ++j)
      if (ZqUtil32::IsPointInSegment(points[j].Y, points[j].Z, points[j + 1].Y, points[j + 1].Z, y, z, tol))
        return j;
    return -1;
  };
  int j1 = ZqUtil32::IsSamePoint(points[0].Y, points[0].Z, y0, z0, tol) ? 0 : segmentHolding(y0, z0, 0);
  int j2 = ZqUtil32::IsSamePoint(points[last].Y, points[last].Z, end.y, end.z, tol) ? last - 1 : segmentHolding(end.y, end.z, j1 < 0 ? 0 : j1);
  std::vector<Point> line{{lp(y0), lp(z0)}};
  // A start in segment 1 and an end in segment 3 add points 2 and 3; both in one segment add none.
  // If either was not found, a single straight line remains.
  if (j1 >= 0 && j2 >= j1)
    for (int j = j1 + 1; j <= j2; ++j)
      line.push_back({lp(points[j].Y), lp(points[j].Z)});
  line.push_back({lp(end.y), lp(end.z)});
  dc.polyline(line);
}
} // namespace

void DrawPiece(Draw::DrawSurface& dc, float y0, float z0, const NodeRecord& end, std::uint32_t colour, std::uint32_t tangentColour,
               PenStyle style, int width)
{
  const PenScope pen(dc, colour, width, style);
  const NodeShape& shape = end.Shape;
  switch (shape.Cur) {
  case NodeShape::Straight:
    dc.line(lp(y0), lp(z0), lp(end.y), lp(end.z));
    return;
  case NodeShape::TangentCircle:
    if (tangentColour != NoLineColor) {
      const Draw::Pen own = dc.selectPen({tangentColour, 0, PenStyle::Dot});
      // The two tangents meet at (yT, zT); lineTo carries on from there, so nothing may move the
      // current position between the calls.
      dc.line(lp(y0), lp(z0), lp(shape.yT), lp(shape.zT));
      dc.lineTo(lp(end.y), lp(end.z));
      dc.selectPen(own);
    }
    [[fallthrough]];
  case NodeShape::Arc: {
    const Point box1{lp(shape.cY - shape.R), lp(shape.cZ - shape.R)}, box2{lp(shape.cY + shape.R), lp(shape.cZ + shape.R)};
    const Point from{lp(y0), lp(z0)}, to{lp(end.y), lp(end.z)};
    // A negative R turns the piece the other way and also swaps the box corners: with cY = 5 and R
    // = -2, box1 lies at 7 and box2 at 3. Passing the corners in reverse restores their order, and
    // the ends are exchanged to match the turn.
    if (shape.R > 0)
      dc.arc(box1.x, box1.y, box2.x, box2.y, from, to);
    else
      dc.arc(box2.x, box2.y, box1.x, box1.y, to, from);
    return;
  }
  case NodeShape::Corrugation:
    // A corrugation with an error or fewer than two points is shown as a straight line, so
    // drawCorrugation can count on a first and a last point.
    if (end.Err != 0 || !shape.Corr || shape.Corr->Points.size() < 2)
      dc.line(lp(y0), lp(z0), lp(end.y), lp(end.z));
    else
      drawCorrugation(dc, y0, z0, end, tangentColour, pen);
    return;
  default:
    return;
  }
}

namespace {
// The part of piece `index` from (y0, z0) to (y1, z1).
void drawPart(Draw::DrawSurface& dc, const PanelRecord& panel, int index, float y0, float z0, float y1, float z1, std::uint32_t colour,
              std::uint32_t tangentColour, PenStyle style, int width)
{
  // Works on a copy, so the panel's node stays as it is. Centre and radius are kept, and a
  // shortened arc therefore lies on the same circle.
  NodeRecord part = panel.Nodes[static_cast<std::size_t>(index)];
  part.y = y1;
  part.z = z1;
  if (ZqUtil32::IsSamePoint(y0, z0, y1, z1, 50.0f * state().tolerance)) {
    if (lp(y0) == lp(y1) && lp(z0) == lp(z1))
      return; // nothing to see
    part.Shape.Cur = NodeShape::Straight;
  }
  DrawPiece(dc, y0, z0, part, colour, tangentColour, style, width);
}
} // namespace

// Draws a line along the panel between two points on it, following each piece's shape. With the
// points on pieces 2 and 5 it draws the rest of piece 2, all of 3 and 4, and the start of 5 from
// node 4. If either point has no valid piece, nothing is drawn.
void DrawStretch(Draw::DrawSurface& dc, const PanelRecord& panel, std::uint32_t colour, std::uint32_t tangentColour, float y1, float z1,
                 float y2, float z2, PenStyle style, int width)
{
  const float tol = state().tolerance;
  int k1 = NodeOfPoint(panel, y1, z1, tol);
  int k2 = NodeOfPoint(panel, y2, z2, tol);
  const int count = SuiteList::upperBound(panel.Nodes);
  if (k1 < 1 || k2 < 1 || k1 > count || k2 > count)
    return;
  // The walk goes by rising node number; points and indexes have to change places together.
  if (k2 < k1) {
    std::swap(k1, k2);
    std::swap(y1, y2);
    std::swap(z1, z2);
  }
  if (k1 == k2) {
    drawPart(dc, panel, k1, y1, z1, y2, z2, colour, tangentColour, style, width);
    return;
  }
  const NodeRecord& end1 = panel.Nodes[static_cast<std::size_t>(k1)];
  drawPart(dc, panel, k1, y1, z1, end1.y, end1.z, colour, tangentColour, style, width);
  for (int k = k1 + 1; k < k2; ++k) {
    const NodeRecord& from = panel.Nodes[static_cast<std::size_t>(k - 1)];
    DrawPiece(dc, from.y, from.z, panel.Nodes[static_cast<std::size_t>(k)], colour, tangentColour, style, width);
  }
  const NodeRecord& start2 = panel.Nodes[static_cast<std::size_t>(k2 - 1)];
  drawPart(dc, panel, k2, start2.y, start2.z, y2, z2, colour, tangentColour, style, width);
}

void DrawNode(Draw::DrawSurface& dc, const ViewOptions& view, const NodeRecord& node, bool squares, bool numbers, bool numbersApart)
{
  State& s = state();
  const int h = 5 * s.c / 2;
  const int x = lp(node.y), y = lp(node.z);
  const auto colour = static_cast<std::uint32_t>(node.Colour);
  if (squares && node.PCod >= 0) {
    const PenScope pen(dc, colour, 0, colour);
    dc.rectangle(x - h, y - h, x + h, y + h);
  }
  if (numbers && node.Absn >= 1) {
    const FontScope font(dc, view, view.Sizes.Node_FontSize, true, false, Draw::AlignLeft | Draw::AlignBaseline);
    const std::uint32_t textColour = dc.setTextColor(colour);
    const int d = 12 * h / 10;
    const std::string text = IntegerText(node.Absn);
    // Only with numbersApart does the label's measured size enter the placement; otherwise it
    // counts as having no size. The font must be selected before measuring.
    const Draw::Extent size = numbersApart ? dc.textExtent(text) : Draw::Extent{0, 0};
    const Point at = s.labels.place({x + d, y + d}, 3 * d / 2, size);
    dc.textOut(at.x, at.y, text);
    s.labels.add(at, size);
    dc.setTextColor(textColour);
  }
}

Draw::Extent StrakeTagHalfSize(Draw::DrawSurface& dc, const ViewOptions& view, int number, float thickness)
{
  const int c = state().c;
  const FontScope font(dc, view, view.Sizes.Axis_FontSize, false, false, Draw::AlignCenter | Draw::AlignTop);
  const Draw::Extent a = dc.textExtent(IntegerText(number)), b = dc.textExtent(OneDecimalText(thickness));
  const Draw::Extent longer = a.cx >= b.cx ? a : b;
  // Must stay in step with the box in DrawStrakeTag: a text 40 wide and 20 high with c = 3 gives
  // 26 by 17 in both.
  return {longer.cx / 2 + 2 * c, longer.cy - c};
}

void DrawStrakeTag(Draw::DrawSurface& dc, const ViewOptions& view, Point at, int number, float thickness)
{
  const int c = state().c;
  const std::uint32_t fill = TableColor(view, StrakesLabelsColor);
  const std::uint32_t outline = fill == SystemColor(InfoBackground) ? SystemColor(InfoText) : SystemColor(WindowText);
  const FontScope font(dc, view, view.Sizes.Axis_FontSize, false, false, Draw::AlignCenter | Draw::AlignTop);
  const std::string numberText = IntegerText(number), thicknessText = OneDecimalText(thickness);
  const Draw::Extent a = dc.textExtent(numberText), b = dc.textExtent(thicknessText);
  const Draw::Extent longer = a.cx >= b.cx ? a : b;
  {
    const PenScope pen(dc, outline, 0, fill);
    const int dx = longer.cx / 2 + 2 * c, dy = longer.cy - c;
    dc.rectangle(at.x - dx, at.y - dy, at.x + dx, at.y + dy);
  }
  const std::uint32_t textColour = dc.setTextColor(outline);
  // Texts hang from their top and y grows upwards. With a height of 20 and c = 3 the number spans
  // 17 down to -3 and the thickness 3 down to -17, exactly the height of the box.
  dc.textOut(at.x, at.y + longer.cy - c, numberText);
  dc.textOut(at.x, at.y + c, thicknessText);
  dc.setTextColor(textColour);
}

void DrawCross(Draw::DrawSurface& dc, Point at)
{
  const int half = 5 * state().c;
  const PenScope pen(dc, SystemColor(WindowText), 0);
  dc.line(at.x - half, at.y - half, at.x + half, at.y + half);
  dc.line(at.x - half, at.y + half, at.x + half, at.y - half);
}

Point WebEndTextPoint(Draw::DrawSurface& dc, const StiffenerCalc& calc, const std::string& text)
{
  const Point foot{lp(calc.Y), lp(calc.Z)}, web{lp(calc.YTop), lp(calc.ZTop)};
  const double dx = web.x - foot.x, dy = web.y - foot.y;
  const double length = std::hypot(dx, dy);
  const Draw::Extent extent = dc.textExtent(text);
  Point at = web;
  if (length >= state().tolerance && length > 0.0) {
    // Pushes the text past the web end. For an extent of 40 by 20, h is 20: a web pointing
    // straight up moves it 30 up, which is h plus half the text height as it hangs from its top;
    // one pointing right moves it 30 right and 10 up.
    const int h = (extent.cx + extent.cy) / 3;
    at.x += static_cast<int>(double(3 * h / 2) * dx / length);
    at.y += static_cast<int>(double(h) * dy / length) + extent.cy / 2;
  }
  return at;
}

void WriteAtWebEnd(Draw::DrawSurface& dc, const StiffenerCalc& calc, const std::string& text)
{
  const Point at = WebEndTextPoint(dc, calc, text);
  dc.textOut(at.x, at.y, text);
}

std::string StiffenerNumberText(const StiffenerRecord& stiffener)
{
  if (stiffener.Scant.Type == 20)
    return "C" + IntegerText(stiffener.AbsNo);
  // Ordinary stiffeners are numbered sparsely: 1, 5, 10, 15 and so on, while 7 gives an empty
  // text.
  if (stiffener.AbsNo == 1 || (stiffener.AbsNo > 0 && stiffener.AbsNo % 5 == 0))
    return IntegerText(stiffener.AbsNo);
  return {};
}

void DrawStiffener(Draw::DrawSurface& dc, const ViewOptions& view, const StiffenerRecord& stiffener, bool withNumber)
{
  const StiffenerCalc& calc = stiffener.Calc;
  if (calc.Colour == NoLineColor)
    return;
  const int type = stiffener.Scant.Type;
  {
    const PenScope pen(dc, calc.Colour, PenWidthOf(calc.LineWidth));
    const Point foot{lp(calc.Y), lp(calc.Z)}, web{lp(calc.YTop), lp(calc.ZTop)};
    const Point flange1{lp(calc.YFl[1]), lp(calc.ZFl[1])}, flange2{lp(calc.YFl[2]), lp(calc.ZFl[2])};
    dc.line(foot.x, foot.y, web.x, web.y);
    if (type == 5) {
      // Draws a cross at the web end: (ry, rz) turned by a right angle gives (Ry, Rz), and their
      // sums and differences are the corners of a square. With (4, 0) the diagonals run from (4,
      // -4) to (-4, 4) and from (-4, -4) to (4, 4).
      const int ry = flange1.x - web.x, rz = flange1.y - web.y;
      const int Ry = rz, Rz = -ry;
      dc.line(web.x + ry + Ry, web.y + rz + Rz, web.x - ry - Ry, web.y - rz - Rz);
      dc.line(web.x - ry + Ry, web.y - rz + Rz, web.x + ry - Ry, web.y + rz - Rz);
    } else if (type != 1) {
      // Continues from the web end, where the line just drawn left the current position.
      dc.lineTo(flange1.x, flange1.y);
      dc.lineTo(flange2.x, flange2.y);
    }
  }
  if (!withNumber)
    return;
  const std::string text = StiffenerNumberText(stiffener);
  if (text.empty())
    return;
  const FontScope font(dc, view, view.Sizes.Stiff_FontSize, false, true, Draw::AlignCenter | Draw::AlignTop);
  const std::uint32_t textColour = dc.setTextColor(TableColor(view, CurrentStiffenersColor));
  // Through the placer the node numbers and strake tags went through: a
  // number written over another label read as one figure with it.
  // Two letters' height apart: the anchors of a number (centre, top) and of
  // a node's label (left, baseline) stand that far apart when they overlap.
  State& s = state();
  const int letter = std::abs(DrawingUnits::FontHeight(view.Sizes.Stiff_FontSize, s.c));
  const Point at = s.labels.place(WebEndTextPoint(dc, calc, text), std::max(9 * s.c / 2, 2 * letter));
  dc.textOut(at.x, at.y, text);
  // Recorded once placed, so that later labels can keep clear of this one.
  s.labels.add(at);
  dc.setTextColor(textColour);
}

} // namespace GrKesp::Drawing
