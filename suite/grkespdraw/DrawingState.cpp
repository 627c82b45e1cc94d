#include "DrawingState.h"

#include "KespIni.h"
#include "WinPrompts.h"
#include "WinSysColors.h"
#include "ZqUtil32.h"

#include <algorithm>
#include <cmath>

namespace GrKesp::Drawing {

std::uint32_t SystemColor(int index)
{
  return WinSysColors::GetSysColor(index);
}

State& state()
{
  static State shared;
  return shared;
}

void LabelTable::clear()
{
  points_.clear();
  count_ = 0;
  warned_ = false;
}

void LabelTable::add(Draw::Point p, Draw::Extent size)
{
  ++count_;
  if (count_ <= Capacity) {
    points_.push_back({p, size});
    return;
  }
  // One box per drawing, not one for every label past the table.
  if (!warned_) {
    warned_ = true;
    WinPrompts::message({"Too many nodes", "", WinPrompts::Buttons::OK, WinPrompts::Icon::Information});
  }
}

namespace {
// Two texts anchored at their left ends on their baselines run into each
// other: on one line (less than a text's height apart) and less than a
// quarter of that height between them.
bool runTogether(Draw::Point a, Draw::Extent aSize, Draw::Point b, Draw::Extent bSize)
{
  if (aSize.cx <= 0 || bSize.cx <= 0)
    return false;
  const int height = std::max(std::abs(aSize.cy), std::abs(bSize.cy));
  const int gap = height / 4;
  return std::abs(a.y - b.y) < height && a.x < b.x + bSize.cx + gap && b.x < a.x + aSize.cx + gap;
}
} // namespace

Draw::Point LabelTable::place(Draw::Point start, int distance, Draw::Extent size) const
{
  Draw::Point p = start;
  for (int move = 0; move < 500; ++move) {
    const Draw::Point* hit = nullptr;
    for (const Placed& stored : points_)
      if (ZqUtil32::IsSamePoint(float(p.x), float(p.y), float(stored.p.x), float(stored.p.y), float(distance)) ||
          runTogether(p, size, stored.p, stored.size)) {
        hit = &stored.p;
        break;
      }
    if (!hit)
      break;
    p.x += p.x >= hit->x ? distance / 2 : -(distance / 2);
    p.y += p.y >= hit->y ? distance / 4 : -(distance / 4);
  }
  return p;
}

void begin(Draw::DrawSurface& dc, const ViewOptions& view, float tolerance)
{
  State& s = state();
  s.labels.clear();
  s.U = view.Sizes.UnitsPerMetre;
  s.c = DrawingUnits::CharacterUnit(dc.textExtent("M").cy, view.Sizes.Tracing_Reduction);
  s.tolerance = tolerance;
}

std::uint32_t TableColor(const ViewOptions& view, int index)
{
  // A scheme read with its system colours kept holds their codes, which a
  // surface would take for dark reds: they are resolved here.
  const auto& table = view.Colors.Color;
  return index >= 0 && index < static_cast<int>(table.size()) ? KespIni::ResolveSystemColor(table[static_cast<std::size_t>(index)]) : 0u;
}

int PenWidthOf(float metres)
{
  return DrawingUnits::PenWidth(static_cast<std::int16_t>(state().U), metres);
}

PenScope::PenScope(Draw::DrawSurface& dc, std::uint32_t colour, int width, Draw::PenStyle style)
  : dc_(dc), pen_(dc.selectPen({colour, width, style})), brush_(dc.selectBrush({0, Draw::BrushStyle::Null}))
{
}

PenScope::PenScope(Draw::DrawSurface& dc, std::uint32_t colour, int width, std::uint32_t fill)
  : dc_(dc), pen_(dc.selectPen({colour, width, Draw::PenStyle::Solid})), brush_(dc.selectBrush({fill, Draw::BrushStyle::Solid}))
{
}

PenScope::~PenScope()
{
  dc_.selectPen(pen_);
  dc_.selectBrush(brush_);
}

FontScope::FontScope(Draw::DrawSurface& dc, const ViewOptions& view, int size, bool bold, bool italic, int align)
  : dc_(dc), font_(dc.selectFont({view.Sizes.FontName, DrawingUnits::FontHeight(size, state().c), bold, italic})),
    align_(dc.setTextAlign(align))
{
}

FontScope::~FontScope()
{
  dc_.selectFont(font_);
  dc_.setTextAlign(align_);
}

} // namespace GrKesp::Drawing
