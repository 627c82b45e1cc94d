/*
 * Paints a ship section onto a surface as a stack of layers, later ones over earlier ones.
 * TraceSection checks that there is something to draw, prepares the shared drawing state and then
 * calls a SectionPainter method for each view option that is on. The painter reads the section's
 * lists from index 1, finds end points through node and stiffener lookups, and turns lengths into
 * logical units with lp. Strake tags and panel numbers are recorded in state().labels before nodes
 * and stiffeners are written, so the order of the layers decides which text gives way.
 */
#include "GrKespDraw.h"

#include "DrawingState.h"
#include "PanelStretches.h"
#include "SectionDrawing.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace GrKesp {
using namespace Drawing;
using Draw::Point;
using Draw::PenStyle;

namespace {
// Both indices count from 1, and either one out of range gives null. A 0 in a record therefore
// reads as "no node", and callers test the pointer instead of checking the indices themselves.
const NodeRecord* nodeAt(const SectionRecord& section, int ipan, int inod)
{
  if (ipan < 1 || ipan > itemCount(section.Panels))
    return nullptr;
  const PanelRecord& panel = section.Panels[static_cast<std::size_t>(ipan)];
  if (inod < 1 || inod > itemCount(panel.Nodes))
    return nullptr;
  return &panel.Nodes[static_cast<std::size_t>(inod)];
}

// Takes the panel itself, not its number, so a group and stiffener pair is resolved within that
// one panel. As in nodeAt, 0 or an index past the end gives null.
const StiffenerRecord* stiffenerAt(const PanelRecord& panel, int igrp, int istf)
{
  if (igrp < 1 || igrp > itemCount(panel.Groups))
    return nullptr;
  const StiffGroupRecord& group = panel.Groups[static_cast<std::size_t>(igrp)];
  if (istf < 1 || istf > itemCount(group.Stiffeners))
    return nullptr;
  return &group.Stiffeners[static_cast<std::size_t>(istf)];
}

// Keeps references only, so the surface, section and view must outlive it. Its methods are const
// and pass nothing to each other directly; what one layer must tell a later one goes through
// state().labels.
class SectionPainter
{
public:
  SectionPainter(Draw::DrawSurface& dc, const SectionRecord& section, const ViewOptions& view) : dc(dc), section(section), view(view) {}

  // The two dotted lines overrun the half breadth by 1.5 % of B. With B = 20 they run from -0.3 to
  // 10.3, or from -10.3 to 10.3 when SymFlag is 1 and both sides are drawn.
  void extensions() const
  {
    const float B = section.DrawWidth;
    const int y0 = lp(section.Main.SymFlag == 1 ? -0.515f * B : -0.015f * B), y1 = lp(0.515f * B);
    const PenScope pen(dc, TableColor(view, AxisColor), 0, PenStyle::Dot);
    const int z1 = lp(section.Main.SdX[1] - section.Main.Mext[1]), z2 = lp(section.Main.Mext[2]);
    dc.line(y0, z1, y1, z1);
    dc.line(y0, z2, y1, z2);
  }

  void compartments() const
  {
    currentLast(itemCount(section.Compartments), section.CurComp, [&](int i) { compartment(i); });
  }

  void strakes() const
  {
    currentLast(panelCount(), section.CurPanel, [&](int p) {
      const PanelRecord& panel = panelAt(p);
      currentLast(itemCount(panel.Strakes), panel.CurStrake, [&](int k) { strake(panel, k); });
    });
  }

  // One loop serves all the zone lists: the member pointer picks the list, and the two callables
  // supply colour and width, since some kinds use a width of their own and others a fixed one. A
  // lastItem of 0 or more replaces the list's own count as the upper limit.
  template <class Zone, class Colour, class Width>
  void zones(const std::vector<Zone> PanelRecord::*list, Colour colourOf, Width widthOf, int lastItem = -1) const
  {
    for (int p = 1; p <= panelCount(); ++p) {
      const PanelRecord& panel = panelAt(p);
      const auto& items = panel.*list;
      const int count = lastItem >= 0 ? lastItem : itemCount(items);
      // The second test bounds the loop by the real size, so a lastItem far above it ends at the
      // last element held.
      for (int i = 1; i <= count && i < static_cast<int>(items.size()); ++i) {
        const Zone& zone = items[static_cast<std::size_t>(i)];
        float y1, z1, y2, z2;
        // The coordinates are set only when zoneEnd returns true, so a zone with either end
        // unresolved is skipped before they are read.
        if (zoneEnd(panel, zone.Ipan1, zone.Inod1, zone.Igrp1, zone.Istf1, y1, z1) && zoneEnd(panel, zone.Ipan2, zone.Inod2, zone.Igrp2, zone.Istf2, y2, z2))
          DrawStretch(dc, panel, colourOf(zone), NoLineColor, y1, z1, y2, z2, PenStyle::Solid, widthOf(zone));
      }
    }
  }

  void outlines() const
  {
    const std::uint32_t tangent = TableColor(view, DotLinesColor);
    currentLast(panelCount(), section.CurPanel, [&](int p) {
      const PanelRecord& panel = panelAt(p);
      // A piece belongs to the node it ends at, which carries its curve type, colour and width.
      // The loop therefore starts at 2, and a panel of three nodes gives two pieces.
      for (int k = 2; k <= itemCount(panel.Nodes); ++k) {
        const NodeRecord& from = panel.Nodes[static_cast<std::size_t>(k - 1)];
        const NodeRecord& to = panel.Nodes[static_cast<std::size_t>(k)];
        DrawPiece(dc, from.y, from.z, to, static_cast<std::uint32_t>(to.CodeColour), tangent, PenStyle::Solid, PenWidthOf(to.Mark));
      }
    });
  }

  // Marks the strake ends: a circle at the panel's first node and at the end of its last strake,
  // and a triangle at each joint between two strakes.
  void welding() const
  {
    const int c = state().c;
    const std::uint32_t outline = SystemColor(WindowText);
    currentLast(panelCount(), section.CurPanel, [&](int p) {
      const PanelRecord& panel = panelAt(p);
      const int strakeCount = itemCount(panel.Strakes);
      if (itemCount(panel.Nodes) < 1 || strakeCount < 1)
        return;
      // Multiplying before the integer division keeps the precision: c = 4 gives 32 / 5 = 6,
      // whereas 4 / 5 taken first would give 0.
      const int r = 8 * c / 5;
      const NodeRecord& first = panel.Nodes[1];
      {
        const PenScope pen(dc, outline, 0, panel.Strakes[1].Colour);
        dc.ellipse(lp(first.y) - r, lp(first.z) - r, lp(first.y) + r, lp(first.z) + r);
      }
      for (int k = 1; k <= strakeCount; ++k) {
        const StrakeRecord& strake = panel.Strakes[static_cast<std::size_t>(k)];
        const PenScope pen(dc, outline, 0, strake.Colour);
        const int x = lp(strake.Yend), y = lp(strake.Zend);
        if (k == strakeCount) {
          dc.ellipse(x - r, y - r, x + r, y + r);
          continue;
        }
        PointOnPanel at;
        if (!PointAtS(panel, strake.Send, at))
          continue;
        // (a, b) is the panel's direction turned a quarter and scaled to 4c; the triangle has its
        // tip on the joint and opens that way. For a panel running along +y with c = 10, a = 0 and
        // b = -40, so the other corners are (x + 40, y - 40) and (x - 40, y - 40).
        int a = static_cast<int>(-4.0f * float(c) * -at.uz), b = static_cast<int>(4.0f * float(c) * -at.uy);
        // On the negative side of a symmetric section the triangle is turned to the opposite side
        // of the plating; thickness() turns its tags by the same rule.
        if (section.Main.SymFlag == 1 && strake.Yend < 0.0f) {
          a = -a;
          b = -b;
        }
        dc.polygon({{x, y}, {x + a - b, y + a + b}, {x + a + b, y - a + b}});
      }
    });
  }

  // Puts a tag at the middle of each strake, beside the plating. With a valid current panel only
  // that panel is tagged, otherwise all are.
  void thickness() const
  {
    const int current = section.CurPanel;
    // The stiffener numbers are written by a later layer, so their places are worked out in
    // advance here. Tags are tested against these boxes alone, not against one another.
    const std::vector<DeviceBox> numbers = stiffenerLabelBoxes();
    for (int p = 1; p <= panelCount(); ++p) {
      if (current >= 1 && current <= panelCount() && p != current)
        continue;
      const PanelRecord& panel = panelAt(p);
      const int c = state().c;
      for (int k = 1; k <= itemCount(panel.Strakes); ++k) {
        const StrakeRecord& strake = panel.Strakes[static_cast<std::size_t>(k)];
        // Send is the length along the panel to a strake's end, so a strake starts where the
        // previous one stops. Strakes ending at 4 and 10 get their tags at 2 and 7.
        const float s0 = k == 1 ? 0.0f : panel.Strakes[static_cast<std::size_t>(k - 1)].Send;
        PointOnPanel at;
        if (!PointAtS(panel, (s0 + strake.Send) / 2.0f, at))
          continue;
        double ny = at.uz, nz = -at.uy; // the side the tag stands on
        if (section.Main.SymFlag == 1 && at.y < 0.0f) {
          ny = -ny;
          nz = -nz;
        }
        const Point foot{lp(at.y), lp(at.z)};
        const Draw::Extent half = StrakeTagHalfSize(dc, view, strake.AbsNo, strake.Th);
        // 15 character units off the plating; where a stiffener's number
        // stands there, a tag's height further, then on the other side:
        // over a number, "17.0" beside a "5" read "17.05".
        const auto placed = [&](double side, int step) {
          const double off = side * (15.0 * c + step * 2.0 * half.cy);
          return Point{foot.x + static_cast<int>(off * ny), foot.y + static_cast<int>(off * nz)};
        };
        Point centre = placed(1.0, 0);
        if (collides(centre, half, numbers)) {
          // Attempts 1 to 4 move outward on the first side, 5 to 9 start again at the base
          // distance on the other side. With c = 10 and half.cy = 30 the distances are 210, 270,
          // 330, 390, then -150 to -390. If all nine collide, the first place is kept.
          for (int attempt = 1; attempt < 10; ++attempt) {
            const Point tried = placed(attempt < 5 ? 1.0 : -1.0, attempt < 5 ? attempt : attempt - 5);
            if (!collides(tried, half, numbers)) {
              centre = tried;
              break;
            }
          }
        }
        DrawStrakeTag(dc, view, centre, strake.AbsNo, strake.Th);
        // The node and stiffener numbers written later keep off the tag.
        state().labels.add(centre);
      }
    }
  }

  // Draws an open arrowhead at half the panel's length, its tip on the plating and pointing the
  // way the nodes run, with the panel's number beside it.
  void panelArrows() const
  {
    const int U = state().U, c = state().c;
    for (int p = 1; p <= panelCount(); ++p) {
      const PanelRecord& panel = panelAt(p);
      const int nodes = itemCount(panel.Nodes);
      if (nodes < 2)
        continue;
      PointOnPanel at;
      if (!PointAtS(panel, panel.Nodes[static_cast<std::size_t>(nodes)].S / 2.0f, at))
        continue;
      const float length = 0.035f * float(c);
      // The legs run back from the tip, hence the minus signs, and spread by half their length to
      // each side. With U = 200, c = 10 and a panel along +y, A lies about (-70, +35) and B about
      // (-70, -35) from P.
      const float vy = -at.uy * length, vz = -at.uz * length;
      const Point P{lp(at.y), lp(at.z)};
      const Point A{P.x + static_cast<int>(float(U) * (vy + 0.5f * vz)), P.y + static_cast<int>(float(U) * (vz - 0.5f * vy))};
      const Point B{P.x + static_cast<int>(float(U) * (vy - 0.5f * vz)), P.y + static_cast<int>(float(U) * (vz + 0.5f * vy))};
      const std::uint32_t colour = TableColor(view, PanelsArrowColor);
      if (view.PanelDirection) {
        const PenScope pen(dc, colour, 0);
        dc.line(P.x, P.y, A.x, A.y);
        dc.line(P.x, P.y, B.x, B.y);
      }
      if (view.PanelNumbers) {
        const FontScope font(dc, view, view.Sizes.Panel_FontSize, false, false, Draw::AlignCenter | Draw::AlignTop);
        const std::uint32_t textColour = dc.setTextColor(colour);
        const std::string text = IntegerText(p);
        // B - A is square to the panel and as long as the arrowhead is wide, so the number stands
        // off the plating whether or not the arrow itself is drawn.
        const Point at2{P.x + B.x - A.x, P.y + B.y - A.y + dc.textExtent(text).cy / 3};
        dc.textOut(at2.x, at2.y, text);
        state().labels.add(at2);
        dc.setTextColor(textColour);
      }
    }
  }

  void nodes() const
  {
    const bool squares = view.Nodes != 0, numbers = view.NodeNumbers != 0;
    currentLast(panelCount(), section.CurPanel, [&](int p) {
      const PanelRecord& panel = panelAt(p);
      const int count = itemCount(panel.Nodes);
      for (int k = 1; k <= count; ++k)
        DrawNode(dc, view, panel.Nodes[static_cast<std::size_t>(k)], squares, numbers);
      // The current node's square is drawn again to lie over its neighbours. Its number is left
      // out, as a second one would be placed clear of the first and appear twice.
      if (panel.CurNode >= 1 && panel.CurNode <= count)
        DrawNode(dc, view, panel.Nodes[static_cast<std::size_t>(panel.CurNode)], squares, false);
    });
  }

  void stiffeners() const
  {
    const int current = section.CurPanel >= 1 && section.CurPanel <= panelCount() ? section.CurPanel : 0;
    for (int p = 1; p <= panelCount(); ++p) {
      const PanelRecord& panel = panelAt(p);
      // A valid current panel limits the numbers to itself, while the symbols are drawn for all
      // panels. stiffenerLabelBoxes() follows the same choice and must change with it.
      const bool numbered = view.StiffNumbers != 0 && (current == 0 || current == p);
      for (int g = 1; g <= itemCount(panel.Groups); ++g) {
        const StiffGroupRecord& group = panel.Groups[static_cast<std::size_t>(g)];
        for (int s = 1; s <= itemCount(group.Stiffeners); ++s)
          DrawStiffener(dc, view, group.Stiffeners[static_cast<std::size_t>(s)], numbered);
      }
    }
  }

private:
  // A text's or a box's place on the device, pixels.
  struct DeviceBox
  {
    double left = 0.0, top = 0.0, right = 0.0, bottom = 0.0;
    // Strict comparisons: boxes that merely share an edge do not overlap.
    bool overlaps(const DeviceBox& o) const { return left < o.right && o.left < right && top < o.bottom && o.top < bottom; }
  };

  // The mapping to the device may flip an axis, so the corners are sorted again afterwards;
  // overlaps() relies on left <= right and top <= bottom.
  DeviceBox deviceBox(double x1, double y1, double x2, double y2) const
  {
    const double a = dc.deviceX(x1), b = dc.deviceX(x2), c = dc.deviceY(y1), d = dc.deviceY(y2);
    return {std::min(a, b), std::min(c, d), std::max(a, b), std::max(c, d)};
  }

  // Where the stiffeners' numbers will be written: the drawing's own
  // numbers, or every stiffener's result value (the widest, "40+") when the
  // result drawing writes those instead.
  std::vector<DeviceBox> stiffenerLabelBoxes() const
  {
    std::vector<DeviceBox> boxes;
    if (!view.Stiffeners || (!view.StiffNumbers && !view.StiffenerLabels))
      return boxes;
    // Text extents depend on the selected font, so this must be in place before any text is
    // measured below.
    const FontScope font(dc, view, view.Sizes.Stiff_FontSize, false, true, Draw::AlignCenter | Draw::AlignTop);
    const int current = section.CurPanel >= 1 && section.CurPanel <= panelCount() ? section.CurPanel : 0;
    for (int p = 1; p <= panelCount(); ++p) {
      const PanelRecord& panel = panelAt(p);
      if (!view.StiffenerLabels && current != 0 && current != p)
        continue;
      for (int g = 1; g <= itemCount(panel.Groups); ++g) {
        const StiffGroupRecord& group = panel.Groups[static_cast<std::size_t>(g)];
        for (int s = 1; s <= itemCount(group.Stiffeners); ++s) {
          const StiffenerRecord& stiffener = group.Stiffeners[static_cast<std::size_t>(s)];
          const std::string text = view.StiffenerLabels ? std::string("40+") : StiffenerNumberText(stiffener);
          // These stiffeners reserve no room: one has no number to write, the other has no line
          // colour.
          if (text.empty() || stiffener.Calc.Colour == NoLineColor)
            continue;
          const Point at = WebEndTextPoint(dc, stiffener.Calc, text);
          const Draw::Extent extent = dc.textExtent(text);
          const double x = dc.deviceX(at.x), y = dc.deviceY(at.y);
          // The scales can be negative when an axis is flipped, so only their size counts. The
          // point is the top centre of the text: x = 100, y = 50, w = 20 and h = 12 give a box
          // from 90 to 110 and from 50 to 62.
          const double w = std::fabs(extent.cx * dc.scaleX()), h = std::fabs(extent.cy * dc.scaleY());
          boxes.push_back({x - w / 2.0, y, x + w / 2.0, y + h});
        }
      }
    }
    return boxes;
  }

  bool collides(Point centre, Draw::Extent half, const std::vector<DeviceBox>& numbers) const
  {
    const DeviceBox tag = deviceBox(centre.x - half.cx, centre.y - half.cy, centre.x + half.cx, centre.y + half.cy);
    return std::any_of(numbers.begin(), numbers.end(), [&](const DeviceBox& n) { return tag.overlaps(n); });
  }

  int panelCount() const { return itemCount(section.Panels); }
  // No range check: p must lie between 1 and panelCount().
  const PanelRecord& panelAt(int p) const { return section.Panels[static_cast<std::size_t>(p)]; }

  // A non-zero inod means the zone ends at a node, which may be looked up on another panel through
  // ipan. Otherwise it ends at a stiffener of the given panel and ipan is not used. On false, y
  // and z are left untouched.
  bool zoneEnd(const PanelRecord& panel, int ipan, int inod, int igrp, int istf, float& y, float& z) const
  {
    if (inod != 0) {
      const NodeRecord* node = nodeAt(section, ipan, inod);
      if (!node)
        return false;
      y = node->y;
      z = node->z;
      return true;
    }
    const StiffenerRecord* stiffener = stiffenerAt(panel, igrp, istf);
    if (!stiffener)
      return false;
    y = stiffener->Calc.Y;
    z = stiffener->Calc.Z;
    return true;
  }

  void compartment(int i) const
  {
    const CompartmentRecord& comp = section.Compartments[static_cast<std::size_t>(i)];
    const int width = 5 * state().c;
    const int elements = static_cast<int>(comp.Contour.size());
    for (int e = 1; e < elements; ++e) {
      const CompartmentStretch& stretch = comp.Contour[static_cast<std::size_t>(e)];
      // A zero here ends the contour, so elements after it are ignored. A stretch whose indices
      // are non-zero but out of range is merely skipped below, and the contour goes on.
      if (stretch.Ipan1 == 0 || stretch.Inod1 == 0 || stretch.Inod2 == 0)
        break;
      const NodeRecord* from = nodeAt(section, stretch.Ipan1, stretch.Inod1);
      const NodeRecord* to = nodeAt(section, stretch.Ipan2, stretch.Inod2);
      if (from && to && stretch.Ipan >= 1 && stretch.Ipan <= panelCount())
        DrawStretch(dc, panelAt(stretch.Ipan), comp.Colour, NoLineColor, from->y, from->z, to->y, to->z, PenStyle::Solid, width);
    }
    const float y = comp.VcoG[6], z = comp.VcoG[7];
    // A centre at exactly (0, 0) counts as not given: the compartment then gets neither number nor
    // cross.
    if (y == 0.0f && z == 0.0f)
      return;
    const Point at{lp(y), lp(z)};
    {
      const FontScope font(dc, view, view.Sizes.Panel_FontSize, false, false, Draw::AlignRight | Draw::AlignBottom);
      const std::uint32_t textColour = dc.setTextColor(SystemColor(WindowText));
      dc.textOut(at.x, at.y, IntegerText(i));
      dc.setTextColor(textColour);
    }
    DrawCross(dc, at);
  }

  // A strake record holds only its end, so the start comes from the previous strake or, for the
  // first, from the panel's first node. Without that node the first strake is not drawn.
  void strake(const PanelRecord& panel, int k) const
  {
    const StrakeRecord& strake = panel.Strakes[static_cast<std::size_t>(k)];
    float y0, z0;
    if (k == 1) {
      if (itemCount(panel.Nodes) < 1)
        return;
      y0 = panel.Nodes[1].y;
      z0 = panel.Nodes[1].z;
    } else {
      y0 = panel.Strakes[static_cast<std::size_t>(k - 1)].Yend;
      z0 = panel.Strakes[static_cast<std::size_t>(k - 1)].Zend;
    }
    const int width = PenWidthOf(strake.LineWidth);
    // A non-zero HBr splits the strake in two, leaving the plating between the two hole points
    // unpainted.
    if (strake.HBr != 0.0f) {
      DrawStretch(dc, panel, strake.Colour, NoLineColor, y0, z0, strake.YHole1, strake.ZHole1, PenStyle::Solid, width);
      DrawStretch(dc, panel, strake.Colour, NoLineColor, strake.YHole2, strake.ZHole2, strake.Yend, strake.Zend, PenStyle::Solid, width);
    } else {
      DrawStretch(dc, panel, strake.Colour, NoLineColor, y0, z0, strake.Yend, strake.Zend, PenStyle::Solid, width);
    }
  }

  Draw::DrawSurface& dc;
  const SectionRecord& section;
  const ViewOptions& view;
};
} // namespace

void TraceSection(Draw::DrawSurface& dc, const SectionRecord& section, const ViewOptions& view)
{
  dc.setTransparentBackground(true);
  // Cleared ahead of the early return, so labels of an earlier drawing do not linger even when
  // nothing is drawn now.
  state().labels.clear();
  if (!DrawingUnits::CanDraw(view) || section.Panels.empty() || view.Colors.Color.empty())
    return;
  // Changed only once drawing is certain, so the return above has nothing to restore. Any new exit
  // below this line must put previousMix back.
  const Draw::MixMode previousMix = dc.setMixMode(Draw::MixMode::CopyPen);
  begin(dc, view, section.Tolerance);

  if (view.Axis)
    DrawAxes(dc, view, section.DrawWidth, section.DrawHeight, section.Main.SymFlag);
  const SectionPainter painter(dc, section, view);
  if (view.Extensions)
    painter.extensions();
  // Axes and extension lines need no panels and are drawn above regardless; everything in this
  // block works from the panels.
  if (section.NPanels > 0) {
    if (view.Compartments)
      painter.compartments();
    if (view.Strakes)
      painter.strakes();
    const int c = state().c;
    // Fixed widths are multiples of c. A transverse zone of 3c over a compartment contour of 5c
    // leaves a border of c on either side, so both stay visible.
    if (view.Transverse)
      painter.zones(&PanelRecord::Trans, [](const TransStiffRecord& z) { return z.Colour; }, [c](const auto&) { return 3 * c; });
    if (view.SpecialSpans)
      painter.zones(&PanelRecord::Spans, [](const SpecialSpanRecord& z) { return z.Colour; }, [](const SpecialSpanRecord& z) { return PenWidthOf(z.LineWidth); });
    if (view.DeckLoads)
      painter.zones(&PanelRecord::DeckLoads, [](const DeckLoadRecord& z) { return z.Colour; }, [c](const auto&) { return 4 * c; });
    const auto workColour = [](const WorkZoneRecord& z) { return z.Colour; };
    if (view.WorkZones2)
      painter.zones(&PanelRecord::Work2, workColour, [](const WorkZoneRecord& z) { return PenWidthOf(z.LineWidth); });
    if (view.WorkZones1)
      painter.zones(&PanelRecord::Work1, workColour, [c](const auto&) { return 4 * c; });
    if (view.WorkZones3) // every element the list holds, whatever its count says
      painter.zones(&PanelRecord::Work3, workColour, [c](const auto&) { return 4 * c; }, 1 << 30);
    if (view.PanelOutlines)
      painter.outlines();
    if (view.Welding)
      painter.welding();
    // Must come before nodes() and stiffeners(), because the tags register their centres as labels
    // for the numbers written there.
    if (view.Thickness)
      painter.thickness();
    if (view.PanelDirection || view.PanelNumbers)
      painter.panelArrows();
    if (view.Nodes || view.NodeNumbers)
      painter.nodes();
    if (view.Stiffeners)
      painter.stiffeners();
  }
  dc.setMixMode(previousMix);
}

} // namespace GrKesp
