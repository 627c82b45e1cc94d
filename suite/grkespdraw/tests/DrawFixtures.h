#pragma once
// Small sections with their geometry filled in by hand, and the view
// options the suite programs draw them with, for the drawing tests.

#include "DrawingRecords.h"
#include "RecordingSurface.h"
#include "SectionRecord.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace DrawFixtures {

constexpr std::uint32_t Black = 0x000000;
constexpr std::uint32_t Red = 0x0000FF;
constexpr std::uint32_t Blue = 0xFF0000;
constexpr std::uint32_t Green = 0x008000;

inline NodeRecord& addNode(PanelRecord& panel, float y, float z, int absn)
{
  NodeRecord& node = SuiteList::append(panel.Nnode, panel.Nodes);
  node.y = y;
  node.z = z;
  node.Shape.Cur = panel.Nnode == 1 ? NodeShape::FirstNode : NodeShape::Straight;
  const NodeRecord& previous = panel.Nodes[static_cast<std::size_t>(panel.Nnode == 1 ? 1 : panel.Nnode - 1)];
  node.S = panel.Nnode == 1 ? 0.0f : previous.S + std::hypot(y - previous.y, z - previous.z);
  node.Absn = static_cast<std::int16_t>(absn);
  node.Colour = static_cast<std::int32_t>(Blue);
  node.CodeColour = static_cast<std::int32_t>(Black);
  node.Mark = 0.02f;
  return node;
}

inline StrakeRecord& addStrake(PanelRecord& panel, float yEnd, float zEnd, float sEnd, float thickness, int number)
{
  StrakeRecord& strake = SuiteList::append(panel.NStrake, panel.Strakes);
  strake.Yend = yEnd;
  strake.Zend = zEnd;
  strake.Send = sEnd;
  strake.Th = thickness;
  strake.AbsNo = static_cast<std::int16_t>(number);
  strake.Colour = Green;
  strake.LineWidth = 0.05f;
  return strake;
}

// A half section 20 m wide and 15 m deep: a bottom from (0, 0) to (10, 0)
// in two strakes and a side up to (10, 15), one stiffener group of three
// stiffeners on the bottom.
inline SectionRecord boxSection()
{
  SectionRecord s;
  s.Main.Name = "Box";
  s.Main.SymFlag = 0;
  s.DrawWidth = 20.0f;
  s.DrawHeight = 15.0f;
  PanelRecord& bottom = SuiteList::append(s.NPanels, s.Panels);
  addNode(bottom, 0.0f, 0.0f, 1);
  addNode(bottom, 10.0f, 0.0f, 2);
  addStrake(bottom, 4.0f, 0.0f, 4.0f, 15.5f, 1);
  addStrake(bottom, 10.0f, 0.0f, 10.0f, 14.0f, 2);
  StiffGroupRecord& group = SuiteList::append(bottom.Nstigr, bottom.Groups);
  for (int i = 1; i <= 3; ++i) {
    StiffenerRecord& st = SuiteList::append(group.Nstiff, group.Stiffeners);
    st.Scant.Type = 4;
    st.AbsNo = static_cast<std::int16_t>(i);
    st.Calc.Y = 2.0f * float(i);
    st.Calc.YTop = st.Calc.Y;
    st.Calc.ZTop = 0.4f;
    st.Calc.YFl = {0.0f, st.Calc.Y - 0.1f, st.Calc.Y + 0.1f};
    st.Calc.ZFl = {0.0f, 0.4f, 0.4f};
    st.Calc.Colour = Red;
    st.Calc.LineWidth = 0.01f;
  }
  PanelRecord& side = SuiteList::append(s.NPanels, s.Panels);
  addNode(side, 10.0f, 0.0f, 2);
  addNode(side, 10.0f, 15.0f, 3);
  addStrake(side, 10.0f, 15.0f, 15.0f, 12.0f, 3);
  return s;
}

// The view options of a drawing window with everything switched on.
inline ViewOptions fullView()
{
  ViewOptions v;
  v.Axis = v.Nodes = v.NodeNumbers = v.Stiffeners = v.StiffNumbers = v.Strakes = v.Thickness = v.PanelOutlines = -1;
  v.PanelDirection = v.PanelNumbers = v.Welding = v.Compartments = -1;
  v.Sizes.FontName = "Arial";
  v.Sizes.Axis_FontSize = 8;
  v.Sizes.Node_FontSize = 10;
  v.Sizes.Panel_FontSize = 10;
  v.Sizes.Stiff_FontSize = 8;
  v.Sizes.Tracing_Reduction = 40;
  v.Sizes.UnitsPerMetre = 200;
  v.Sizes.Margin = 0.1f;
  v.Colors.Color.assign(28, Black);
  v.Colors.Color[13] = Red;
  v.Colors.Color[10] = Blue;
  v.Colors.Color[2] = 0xC0FFFF;
  return v;
}

// A length in metres in the units of the tests' windows (200 per metre).
inline int lp(float metres)
{
  return static_cast<int>(200.0f * metres);
}

// Whether the drawing wrote the text.
inline bool hasText(const Draw::RecordingSurface& dc, const std::string& text)
{
  const auto texts = dc.texts();
  return std::find(texts.begin(), texts.end(), text) != texts.end();
}

// The calls of one kind that a drawing made and that pass the test.
inline std::vector<Draw::RecordedCall> callsWhere(const Draw::RecordingSurface& dc, Draw::Call call,
                                                  const std::function<bool(const Draw::RecordedCall&)>& keep)
{
  std::vector<Draw::RecordedCall> found;
  for (const auto& c : dc.callsOf(call))
    if (keep(c))
      found.push_back(c);
  return found;
}

} // namespace DrawFixtures
