#pragma once
// The state every drawing of the library shares and sets at its start:
// logical units per metre, the character unit, the geometric tolerance and
// the table of placed labels; and the small helpers every drawing uses to
// select its pens, brushes and fonts for one element and put the previous
// ones back.

#include "DrawSurface.h"
#include "DrawingRecords.h"

#include <cstdint>
#include <vector>

namespace GrKesp::Drawing {

// Windows system colour indices the drawings use.
enum SystemColour : int { ScrollBar = 0, WindowText = 8, ButtonFace = 15, ButtonShadow = 16, InfoText = 23, InfoBackground = 24 };
std::uint32_t SystemColor(int index);

// The labels placed during one drawing. At most 1000 points are kept; the
// first label beyond them gives one "Too many nodes" box for the whole
// drawing, and the drawing goes on.
class LabelTable
{
public:
  static constexpr int Capacity = 1000;
  void clear();
  // A label's anchor; with its text's size when the anchor is the text's
  // left end on its baseline (a node's number), which the placer then
  // keeps clear of the texts of the same kind.
  void add(Draw::Point p, Draw::Extent size = {0, 0});
  // The point a label starting at `start` takes: moved away from the first
  // stored label closer than `distance`, or, for two texts whose sizes are
  // known, from one that would run into it on its line (two numbers read
  // as one, "4" and "15" as "415"), until none is, at most 500 moves.
  Draw::Point place(Draw::Point start, int distance, Draw::Extent size = {0, 0}) const;
  int count() const { return count_; }

private:
  struct Placed
  {
    Draw::Point p;
    Draw::Extent size;
  };
  std::vector<Placed> points_;
  int count_ = 0;
  bool warned_ = false;
};

struct State
{
  int U = 0;            // logical units per metre
  int c = 0;            // character unit
  float tolerance = 0.001f;
  LabelTable labels;
};

// The library-wide state.
State& state();

// Sets U and the character unit from the surface's current font, and the
// tolerance; clears the label table.
void begin(Draw::DrawSurface& dc, const ViewOptions& view, float tolerance);

// Colour i of the table; 0 when the table has no such entry.
std::uint32_t TableColor(const ViewOptions& view, int index);

inline int lp(float metres)
{
  return static_cast<int>(static_cast<float>(state().U) * metres);
}
// A width in metres as a pen width.
int PenWidthOf(float metres);

// Selects a pen (and brush, font) for one element; the previous ones come
// back when it goes.
class PenScope
{
public:
  PenScope(Draw::DrawSurface& dc, std::uint32_t colour, int width, Draw::PenStyle style = Draw::PenStyle::Solid);
  PenScope(Draw::DrawSurface& dc, std::uint32_t colour, int width, std::uint32_t fill);
  ~PenScope();
  PenScope(const PenScope&) = delete;
  PenScope& operator=(const PenScope&) = delete;

private:
  Draw::DrawSurface& dc_;
  Draw::Pen pen_;
  Draw::Brush brush_;
};

class FontScope
{
public:
  // A font of `size` character units in the view options' face.
  FontScope(Draw::DrawSurface& dc, const ViewOptions& view, int size, bool bold, bool italic, int align);
  ~FontScope();
  FontScope(const FontScope&) = delete;
  FontScope& operator=(const FontScope&) = delete;

private:
  Draw::DrawSurface& dc_;
  Draw::Font font_;
  int align_;
};

// Items 1..n of a record's list (element 0 unused): how many, and item i
// or null when there is no such item.
template <class T> int itemCount(const std::vector<T>& list)
{
  return list.empty() ? 0 : static_cast<int>(list.size()) - 1;
}
template <class T> const T* itemAt(const std::vector<T>& list, int i)
{
  return i >= 1 && i <= itemCount(list) ? &list[static_cast<std::size_t>(i)] : nullptr;
}

// Calls `draw` for items 1..count in order, the current one (when there is
// one) last, so that it lies on top.
template <class Draw> void currentLast(int count, int current, Draw draw)
{
  for (int i = 1; i <= count; ++i)
    if (i != current)
      draw(i);
  if (current >= 1 && current <= count)
    draw(current);
}

} // namespace GrKesp::Drawing
