#pragma once
// What the colouring procedures of Maffect share: the colour table and item
// list of the options, the loops over a section's elements and the line
// widths as fractions of the drawing width.

#include "DrawingRecords.h"
#include "SectionRecord.h"

#include <cstdint>
#include <vector>

namespace MaffectSupport {
// Entry i of the colour table; 0 when the table has none.
inline std::uint32_t T(const ViewOptions& o, int i)
{
  return i >= 0 && static_cast<std::size_t>(i) < o.Colors.Color.size() ? o.Colors.Color[static_cast<std::size_t>(i)] : 0;
}

// Items 1..n of a record list whose element 0 is unused.
template <class T, class F> void forItems(std::vector<T>& list, int count, F f)
{
  for (int i = 1; i <= count && static_cast<std::size_t>(i) < list.size(); ++i)
    f(list[static_cast<std::size_t>(i)], i);
}

template <class F> void forPanels(SectionRecord& section, F f)
{
  forItems(section.Panels, section.NPanels, f);
}

// Every stiffener of every group of the panel.
template <class F> void forStiffeners(PanelRecord& panel, F f)
{
  forItems(panel.Groups, panel.Nstigr, [&](StiffGroupRecord& group, int g) {
    forItems(group.Stiffeners, group.Nstiff, [&](StiffenerRecord& stiffener, int s) { f(stiffener, g, s); });
  });
}

// Every node of every panel: node colour T[4], plate colour T[8], no width.
void ResetNodes(SectionRecord& section, const ViewOptions& options);
// Every stiffener of the section in one colour and width.
void PaintStiffeners(SectionRecord& section, std::uint32_t colour, float width);

struct Widths
{
  float W, SR, CR, OR;
  explicit Widths(const SectionRecord& section, const ViewOptions& o)
    : W(section.DrawWidth), SR(static_cast<float>(o.Sizes.Strake_Ratio)), CR(static_cast<float>(o.Sizes.CurStiff_Ratio)),
      OR(static_cast<float>(o.Sizes.OtherStiff_Ratio))
  {
  }
};
} // namespace MaffectSupport
