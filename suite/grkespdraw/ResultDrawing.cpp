// The results of a rule run over the section drawing: the neutral axis, the
// shear-flow diagram along the panels, result bands along strakes and
// transverse stiffenings, the special stiffeners and each stiffener's value.

#include "GrKespDraw.h"

#include "DrawingState.h"
#include "GrKesp_Geometry.h"
#include "ResultClasses.h"
#include "RuleResultRecord.h"
#include "SectionDrawing.h"
#include "ZqUtil32.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <vector>

namespace GrKesp {
using namespace Drawing;
using Draw::Point;
using Draw::PenStyle;
using Draw::Region;

namespace {
// A straight line a.Y + b.Z + c = 0 of the neutral-axis drawing.
struct Line
{
  float a = 0.0f, b = 0.0f, c = 0.0f;
  // For a line nearly parallel to the z axis this returns 1e10, far outside the frame of
  // neutralAxis, which then takes that end from yAt instead.
  double zAt(double y) const { return std::fabs(b) < 0.001f ? 1e10 : -(a * y + c) / b; }
  double yAt(double z) const { return std::fabs(a) < 0.001f ? 1e10 : -(b * z + c) / a; }
};

Line lineThrough(float y, float z, double degrees)
{
  const double radians = degrees * std::numbers::pi / 180.0;
  Line line;
  ZqUtil32::GeneralLine(y, z, static_cast<float>(y + std::cos(radians)), static_cast<float>(z + std::sin(radians)), line.a, line.b, line.c);
  return line;
}

// The box, in logical units, of what the diagram would paint.
struct LogicalBox
{
  int left = 0, top = 0, right = 0, bottom = 0; // left < right, top < bottom whatever the axes
  bool empty = true;

  // The first point sets all four sides, so the initial zeros never pull the box towards the
  // origin.
  void add(const Point& p)
  {
    if (empty) {
      left = right = p.x;
      top = bottom = p.y;
      empty = false;
      return;
    }
    left = std::min(left, p.x);
    right = std::max(right, p.x);
    top = std::min(top, p.y);
    bottom = std::max(bottom, p.y);
  }
  void add(const LogicalBox& other)
  {
    if (other.empty)
      return;
    add(Point{other.left, other.top});
    add(Point{other.right, other.bottom});
  }
};

// A region's box: that of its points, the union of its parts' for an
// exclusive or, their intersection for an and.
LogicalBox regionBox(const Region& region)
{
  LogicalBox box;
  if (region.kind == Region::Kind::Ellipse || region.kind == Region::Kind::Polygon) {
    for (const Point& p : region.points)
      box.add(p);
    return box;
  }
  if (region.parts.size() != 2)
    return box;
  const LogicalBox a = regionBox(region.parts[0]), b = regionBox(region.parts[1]);
  if (region.kind == Region::Kind::Xor) {
    box.add(a);
    box.add(b);
    return box;
  }
  if (a.empty || b.empty)
    return box;
  // Spans 0 to 10 and 6 to 20 meet in 6 to 10; spans 0 to 5 and 8 to 12 give left 8 beyond right
  // 5, which means no overlap and an empty box.
  const LogicalBox both{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right), std::min(a.bottom, b.bottom), false};
  return both.left <= both.right && both.top <= both.bottom ? both : LogicalBox{};
}

// Draws results over one section or, when measured points to a box, only collects the extent of
// the shear-flow diagram. It keeps references, so everything passed in has to outlive it, and it
// reads the units from the shared state(), which must be set for this surface first. Its loops
// over panels, items and elements start at index 1.
class ResultPainter
{
public:
  ResultPainter(Draw::DrawSurface& dc, const SectionRecord& section, const ViewOptions& view, const RuleRunResults& results,
                LogicalBox* measured = nullptr)
    : dc(dc), section(section), view(view), results(results), measured(measured)
  {
  }

  // Draws within a frame slightly larger than the section. A width of 40 gives y from -20.4 to
  // 20.4 with SymFlag 1, otherwise from -0.4 to 20.4; a height of 20 gives z from -0.4 to 20.4.
  void neutralAxis() const
  {
    const float B = section.DrawWidth, D = section.DrawHeight;
    const double y0 = section.Main.SymFlag == 1 ? -0.51 * B : -0.01 * B, y1 = 0.51 * B;
    const double z0 = -0.02 * D, z1 = 1.02 * D;
    const PenScope pen(dc, TableColor(view, CurrentStiffenersColor), 0, PenStyle::DashDot);
    const HullGirderResults& hg = results.HullGirder;
    if (!view.InclinedNeutralAxis) {
      dc.line(logical(y0), lp(hg.Horizontal.Z), logical(y1), lp(hg.Horizontal.Z));
      return;
    }
    for (const double angle : {double(hg.Inclined.Angle), double(hg.Inclined.Angle) + 90.0}) {
      const Line line = lineThrough(hg.Inclined.Y, hg.Inclined.Z, angle);
      double ya = y0, za = line.zAt(y0), yb = y1, zb = line.zAt(y1);
      // A steep line is out of the frame at both sides; its ends then move to the lower and upper
      // edges, where yAt supplies y.
      if (za < z0 || za > z1) {
        za = z0;
        ya = line.yAt(z0);
      }
      if (zb < z0 || zb > z1) {
        zb = z1;
        yb = line.yAt(z1);
      }
      dc.line(logical(ya), logical(za), logical(yb), logical(zb));
    }
  }

  void strakeItems() const
  {
    const PanelRecord* panel = itemAt(section.Panels, section.CurPanel);
    const PanelResults* panelResults = itemAt(results.Panels, section.CurPanel);
    const StrakeRecord* strake = panel ? itemAt(panel->Strakes, panel->CurStrake) : nullptr;
    const StrakeResult* result = panelResults && panel ? itemAt(panelResults->Strakes, panel->CurStrake) : nullptr;
    if (!strake || !result)
      return;
    // Bands take the strake's own line width in logical units. The current item is half as wide
    // again, 7 becoming 10 in whole numbers, and a width that comes to 0 is replaced by 5
    // character units to stay visible.
    const int base = static_cast<int>(std::trunc(float(state().U) * strake->LineWidth));
    for (int i = 1; i <= itemsOf(*result); ++i) {
      int width = i == result->CurItem ? base * 3 / 2 : base;
      if (width == 0)
        width = 5 * state().c;
      item(*panel, section.CurPanel, result->Items[static_cast<std::size_t>(i)], width);
    }
  }

  void transverseItems() const
  {
    const int width = 9 * state().c / 2;
    // 0 stands for no current panel and lets the loop visit every panel and zone; otherwise only
    // the current panel's CurTrans zone is drawn.
    const int current = itemAt(section.Panels, section.CurPanel) ? section.CurPanel : 0;
    for (int p = 1; p <= itemCount(section.Panels); ++p) {
      if (current && p != current)
        continue;
      const PanelRecord& panel = section.Panels[static_cast<std::size_t>(p)];
      const PanelResults* panelResults = itemAt(results.Panels, p);
      if (!panelResults)
        continue;
      for (int t = 1; t <= itemCount(panelResults->Transverse); ++t) {
        if (current && t != panel.CurTrans)
          continue;
        const TransverseResult& zone = panelResults->Transverse[static_cast<std::size_t>(t)];
        for (int i = 1; i <= std::min<int>(zone.Count, itemCount(zone.Items)); ++i)
          item(panel, p, zone.Items[static_cast<std::size_t>(i)], width);
      }
    }
  }

  // Numbers appear for the current panel alone, and not while StiffenerLabels is on, since
  // TraceResults then clears StiffNumbers before this runs.
  void specialStiffeners() const
  {
    for (int p = 1; p <= itemCount(section.Panels); ++p) {
      const PanelRecord& panel = section.Panels[static_cast<std::size_t>(p)];
      for (int i = 1; i <= itemCount(panel.PanStiffeners); ++i) {
        const StiffenerRecord& stiffener = panel.PanStiffeners[static_cast<std::size_t>(i)];
        if (stiffener.Scant.Type == 20)
          DrawStiffener(dc, view, stiffener, view.StiffNumbers && p == section.CurPanel);
      }
    }
  }

  void stiffenerValues() const
  {
    // WriteAtWebEnd measures and writes with whatever font and alignment are selected, so this
    // scope must last over the whole loop.
    const FontScope font(dc, view, view.Sizes.Stiff_FontSize, false, true, Draw::AlignCenter | Draw::AlignTop);
    for (int p = 1; p <= itemCount(section.Panels); ++p) {
      const PanelRecord& panel = section.Panels[static_cast<std::size_t>(p)];
      for (int g = 1; g <= itemCount(panel.Groups); ++g) {
        const StiffGroupRecord& group = panel.Groups[static_cast<std::size_t>(g)];
        // Unlike stiffener numbers, these texts bypass the label placer and stay at their web end,
        // even where they overlap.
        for (int s = 1; s <= itemCount(group.Stiffeners); ++s)
          if (const StiffenerResult* result = stiffenerResult(p, g, s); result && result->Label != StiffenerLabel::None)
            WriteAtWebEnd(dc, group.Stiffeners[static_cast<std::size_t>(s)].Calc,
                          result->Label == StiffenerLabel::NotComputed ? std::string(StiffenerNotComputedText)
                                                                      : StiffenerValueText(result->Value));
      }
    }
  }

  // Finds the largest value first, then draws the pieces in proportion to it. A current panel
  // limits the drawing to itself, yet the scale still comes from all panels, so lengths stay
  // comparable from one panel to another.
  void shearFlow() const
  {
    const double m = shearScale();
    if (m < 0.001)
      return;
    const int current = itemAt(section.Panels, section.CurPanel) ? section.CurPanel : 0;
    // Measuring must leave the surface's mix mode alone, so it only reads it; painting switches to
    // MaskPen and puts the earlier mode back at the end.
    const Draw::MixMode previous = measured ? dc.mixMode() : dc.setMixMode(Draw::MixMode::MaskPen);
    // The displacements are metres of the section: a length the view gives
    // draws alike on every surface, the character units differ from one to
    // the next.
    const double k = view.ShearFlowLength > 0.0f ? double(view.ShearFlowLength) / m : double(state().c) * view.Sizes.LabelOffset / m;
    // k turns values into metres: with ShearFlowLength 2 and a largest value m of 50 it is 0.04,
    // so a value of 50 is drawn 2 m long.
    for (int p = 1; p <= std::min(itemCount(section.Panels), itemCount(results.Shear)); ++p)
      if (!current || p == current)
        shearFlowOf(p, k, current != 0);
    if (!measured)
      dc.setMixMode(previous);
  }

private:
  int logical(double metres) const { return static_cast<int>(double(state().U) * metres); }

  static int itemsOf(const StrakeResult& result) { return std::min<int>(result.Count, itemCount(result.Items)); }

  const ShearElement* element(int panel, int index) const
  {
    const PanelShear* shear = itemAt(results.Shear, panel);
    return shear ? itemAt(shear->Elements, index) : nullptr;
  }

  // Draws a band between the points of two shear elements. An item whose From or To names no
  // element is left out, and NoLineColor suppresses the dotted tangent lines.
  void item(const PanelRecord& panel, int p, const ResultItem& item, int width) const
  {
    const ShearElement* from = element(p, item.From);
    const ShearElement* to = element(p, item.To);
    if (from && to)
      DrawStretch(dc, panel, item.Colour, NoLineColor, from->Y, from->Z, to->Y, to->Z, PenStyle::Solid, width);
  }

  // The stiffener's result: the first of kind 1 whose element belongs to
  // it, or, for a stiffener without one, the result list's element 0 (the
  // value the rule program leaves for stiffeners it did not check).
  const StiffenerResult* stiffenerResult(int p, int g, int s) const
  {
    const PanelResults* panelResults = itemAt(results.Panels, p);
    // Index 0 is a real answer here, so the list needs at least that element before iStiffRes is
    // asked.
    if (!panelResults || panelResults->Stiffeners.empty())
      return nullptr;
    static const PanelShear noElements;
    const PanelShear* shear = itemAt(results.Shear, p);
    const std::int16_t i = iStiffRes(*panelResults, shear ? *shear : noElements, static_cast<std::int16_t>(g), static_cast<std::int16_t>(s), 1);
    return &panelResults->Stiffeners[static_cast<std::size_t>(i)];
  }

  // 0.01 x the panel's bending factor x the thickness of the strake the
  // element lies on.
  float strakeFactor(int p, const ShearElement& e) const
  {
    const PanelRecord* panel = itemAt(section.Panels, p);
    const PanelResults* panelResults = itemAt(results.Panels, p);
    const StrakeResult* strake = panelResults ? itemAt(panelResults->Strakes, e.Strake) : nullptr;
    return panel && strake ? 0.01f * panel->Bending * strake->Thickness : 0.0f;
  }

  // The largest value of the diagram's component over both ends of every
  // element, each end with the factor of the element's own strake.
  double shearScale() const
  {
    // Magnitudes are compared, so a strongly negative value sets the scale as well as a positive
    // one. Elements that shearFlowOf skips count too.
    double m = 0.0;
    for (int p = 1; p <= std::min(itemCount(section.Panels), itemCount(results.Shear)); ++p) {
      const PanelShear& shear = results.Shear[static_cast<std::size_t>(p)];
      for (int i = 1; i <= itemCount(shear.Elements); ++i) {
        const ShearElement& e = shear.Elements[static_cast<std::size_t>(i)];
        for (const int end : {0, 1})
          m = std::max(m, std::fabs(ShearValue(e, view.ShearComponent, end, results.HullGirder, strakeFactor(p, e))));
      }
    }
    return m;
  }

  // Joins each drawn element to the next drawn one and paints one piece per pair, from the second
  // end of a to the first end of b. Skipped elements do not interrupt the diagram; the piece spans
  // them.
  void shearFlowOf(int p, double k, bool panelIsCurrent) const
  {
    const PanelRecord& panel = section.Panels[static_cast<std::size_t>(p)];
    const PanelShear& shear = results.Shear[static_cast<std::size_t>(p)];
    const int count = itemCount(shear.Elements);
    const auto drawn = [&](int i) {
      const ShearElement& e = shear.Elements[static_cast<std::size_t>(i)];
      return e.Skip == 0 && e.Kind != 11;
    };
    int pair = 0;
    int a = 1;
    while (a <= count && !drawn(a))
      ++a;
    for (int b = a + 1; b <= count; ++b) {
      if (!drawn(b))
        continue;
      const ShearElement& ea = shear.Elements[static_cast<std::size_t>(a)];
      const ShearElement& eb = shear.Elements[static_cast<std::size_t>(b)];
      // a + 1 is at most b here, so the index is in range. The stretch leaving a takes the strake
      // of the element after it: with a = 2 and b = 4, the value at 2 uses the strake of element
      // 3.
      const ShearElement& afterA = shear.Elements[static_cast<std::size_t>(a + 1)];
      const double va = ShearValue(ea, view.ShearComponent, 1, results.HullGirder, strakeFactor(p, afterA)) * k;
      const double vb = ShearValue(eb, view.ShearComponent, 0, results.HullGirder, strakeFactor(p, eb)) * k;
      std::uint32_t colour;
      if (panelIsCurrent && (b == shear.CurElement || a + 1 == shear.CurElement))
        colour = TableColor(view, CurrentCompartmentsColor);
      else
        colour = SystemColor(pair % 2 == 0 ? ButtonFace : ButtonShadow);
      ++pair;
      if (measured) {
        piece(panel, ea, eb, va, vb);
      } else {
        const PenScope pen(dc, colour, 0, colour);
        piece(panel, ea, eb, va, vb);
      }
      a = b;
    }
  }

  void piece(const PanelRecord& panel, const ShearElement& a, const ShearElement& b, double va, double vb) const
  {
    // The displaced ends: a's second end and b's first.
    const double ay = a.Y + va * a.D[3], az = a.Z - va * a.D[1];
    // The signs are mirrored between the ends: with D[1] and D[0] at 1 and D[3] and D[2] at 0, a
    // positive va lowers z at a, while a positive vb raises it at b.
    const double by = b.Y - vb * b.D[2], bz = b.Z + vb * b.D[0];
    // A node carries the shape of the piece that ends at it, so b's node decides between a
    // four-cornered area and a part of a ring. Every shape other than the two circular ones is
    // treated as straight.
    const NodeRecord* node = itemAt(panel.Nodes, b.Node);
    const bool arc = node && (node->Shape.Cur == NodeShape::Arc || node->Shape.Cur == NodeShape::TangentCircle);
    if (!arc) {
      const std::vector<Point> corners{{lp(a.Y), lp(a.Z)}, {logical(ay), logical(az)}, {logical(by), logical(bz)}, {lp(b.Y), lp(b.Z)}};
      if (measured)
        for (const Point& p : corners)
          measured->add(p);
      else
        dc.polygon(corners);
      return;
    }
    const float cy = node->Shape.cY, cz = node->Shape.cZ, R = std::fabs(node->Shape.R);
    const Region disc = Region::ellipse({lp(cy - R), lp(cz - R)}, {lp(cy + R), lp(cz + R)});
    // The displaced arc gets the mean offset: R = 2 with va = 0.2 and vb = 0.4 gives 2.3.
    const double R2 = R + (va + vb) / 2.0;
    float y2c, z2c, a1, a2;
    double h = 0.0;
    Region displaced;
    // The radius keeps the sign of the original so that the new arc turns the same way. If no arc
    // can be computed, a circle about the old centre is used and h stays 0.
    if (ZqUtil32::ComputeArc(float(ay), float(az), float(by), float(bz), node->Shape.R < 0.0f ? float(-R2) : float(R2), y2c, z2c, a1, a2)) {
      displaced = Region::ellipse({logical(y2c - R2), logical(z2c - R2)}, {logical(y2c + R2), logical(z2c + R2)});
      h = (double(a2) - double(a1)) / 2.0;
    } else {
      displaced = Region::ellipse({logical(cy - R2), logical(cz - R2)}, {logical(cy + R2), logical(cz + R2)});
    }
    double f;
    if (std::fabs(h - std::numbers::pi) <= 0.001) {
      const double largest = std::max(std::fabs(va), std::fabs(vb));
      f = largest < 0.001 ? 10.0 : 10.0 / largest;
    } else {
      // f is the length of the wedge's sides and h half the arc's opening angle, so with unit
      // directions the wedge's far side lies f times cos(h) from the centre, here twice R2 and
      // beyond the displaced arc. For a quarter circle f is about 2.83 times R2.
      f = 2.0 * R2 / std::fabs(std::cos(h));
    }
    // The wedge opens from the centre towards the arc. The elements' normal
    // points away from the centre or towards it, as the panel runs round the
    // arc; taken as it is, the second case painted the opposite quarter.
    if ((double(a.Y) - cy) * a.D[3] - (double(a.Z) - cz) * a.D[1] < 0.0)
      f = -f;
    const Region wedge = Region::polygon({{lp(cy), lp(cz)},
                                          {logical(cy + f * a.D[3]), logical(cz - f * a.D[1])},
                                          {logical(cy - f * b.D[2]), logical(cz + f * b.D[0])}});
    // The exclusive or leaves what lies between the two circles, whether the offset goes outwards
    // or inwards; the wedge then cuts out this piece's share.
    const Region painted = Region::combine(Region::combine(disc, displaced, Region::Kind::Xor), wedge, Region::Kind::And);
    if (measured)
      measured->add(regionBox(painted));
    else
      dc.paintRegion(painted);
  }

  Draw::DrawSurface& dc;
  const SectionRecord& section;
  const ViewOptions& view;
  const RuleRunResults& results;
  LogicalBox* measured;
};
} // namespace

// Gives the diagram's extent in metres by running the same shearFlow code with a box to fill
// instead of painting, so a change to the drawing reaches the measurement too. Returns nothing
// when every value is too small to draw.
std::optional<DiagramBox> ShearFlowBox(Draw::DrawSurface& dc, const SectionRecord& section, const ViewOptions& view,
                                       const RuleRunResults& results)
{
  if (!view.ShowShearFlow || section.Panels.empty() || results.Shear.empty() || !DrawingUnits::CanDraw(view) || view.Colors.Color.empty())
    return std::nullopt;
  // The drawing's units as TraceSection takes them from the surface.
  begin(dc, view, section.Tolerance);
  LogicalBox box;
  ResultPainter(dc, section, view, results, &box).shearFlow();
  // The label store is shared state; emptying it keeps this pass from influencing where a later
  // drawing puts its labels.
  state().labels.clear();
  if (box.empty)
    return std::nullopt;
  const double U = state().U;
  return DiagramBox{box.left / U, box.right / U, box.top / U, box.bottom / U};
}

// Paints in layers: shear flow, then section, then the other results in a fixed order, with
// stiffener values last so that no band covers them. Switching StiffNumbers off changes the
// caller's view and is not undone here.
void TraceResults(Draw::DrawSurface& dc, const SectionRecord& section, ViewOptions& view, const RuleRunResults& results)
{
  if (view.StiffenerLabels)
    view.StiffNumbers = SuiteFalse;
  const bool drawable = !section.Panels.empty() && !results.Shear.empty() && DrawingUnits::CanDraw(view) && !view.Colors.Color.empty();
  // The shear-flow diagram is a fill the screen masks over the section but a
  // page (PDF file, printer) paints opaque: it goes under the section, so
  // that the plating, the nodes and the numbers show on both.
  if (drawable && view.ShowShearFlow) {
    // TraceSection has not run yet, so the units must be set here before the diagram is scaled
    // with them.
    begin(dc, view, section.Tolerance);
    const Draw::MixMode previousMix = dc.setMixMode(Draw::MixMode::CopyPen);
    ResultPainter(dc, section, view, results).shearFlow();
    dc.setMixMode(previousMix);
    state().labels.clear();
  }
  TraceSection(dc, section, view);
  if (!drawable)
    return;
  const Draw::MixMode previousMix = dc.setMixMode(Draw::MixMode::CopyPen);
  const ResultPainter painter(dc, section, view, results);
  if (view.ShowNeutralAxis)
    painter.neutralAxis();
  if (view.ShowStrakeResults)
    painter.strakeItems();
  if (view.ShowSpecialStiffeners)
    painter.specialStiffeners();
  if (view.ShowTransverseResults)
    painter.transverseItems();
  if (view.StiffenerLabels)
    painter.stiffenerValues();
  dc.setMixMode(previousMix);
}

} // namespace GrKesp
