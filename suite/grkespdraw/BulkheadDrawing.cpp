// A bulkhead arrangement on a mapped surface: the outline of every bulkhead
// and, for the current one (or all of them when none is current), what the
// drawing mode asks for: stools, nodes, primary members, ordinary stiffeners
// with their brackets, the current level, corrugations, strake bands and
// compartments; and the cell results of the current strake.

#include "GrKespDraw.h"

#include "BhaResultRecord.h"
#include "DrawingState.h"
#include "GrKesp_Geometry.h"
#include "KespIni.h"
#include "ResultClasses.h"
#include "SectionDrawing.h"
#include "ZqUtil32Colors.h"

#include <algorithm>
#include <cmath>

namespace GrKesp {
using namespace Drawing;
using Draw::Point;
using Draw::PenStyle;

namespace {
// Paints in layers so that lines and texts stay readable. TraceBha turns the mode into flag bits,
// colours the outline nodes, then runs two passes over the bulkheads, fills before lines, with the
// current bulkhead last in each. TraceBhaResults calls TraceBha first and lays the result cells on
// top, while BhaDrawingExtent only measures. The records are not read-only here: drawing rewrites
// node colours, BhaFlags and the node switches, and in some modes clears CurBulkhead or CurMember.
// Lists are walked from 1 to itemCount.
constexpr float BulkheadTolerance = 0.001f;
constexpr std::uint32_t HatchedBracketColour = 0x007918; // red 24, green 121, blue 0
// Fill of the single cell shown in mode 6; mode 8 colours its cells by ratio instead.
constexpr std::uint32_t CellGrey = 0x969696;

bool isOneOf(int mode, std::initializer_list<int> modes)
{
  for (int m : modes)
    if (m == mode)
      return true;
  return false;
}

// The result value serves as a palette index carried in a float: 3.7 picks item 3. Negative
// indices, indices past the palette and NaN give 0.
std::uint32_t greyLevel(const ViewOptions& view, float value)
{
  const auto& items = view.Colors.Item;
  const double index = std::trunc(value);
  // The range is tested in double before the cast, since converting an out-of-range value to an
  // integer is undefined.
  return index >= 0.0 && index < static_cast<double>(items.size()) ? KespIni::ResolveSystemColor(items[static_cast<std::size_t>(index)]) : 0u;
}

// The closed polygon of a contour in logical units; it grows with the
// contour (the fixed buffer of 1000 points it replaces overflowed).
std::vector<Point> polygonOf(const std::vector<CorrugationPoint>& contour)
{
  std::vector<Point> points;
  for (int i = 1; i <= itemCount(contour); ++i) {
    const CorrugationPoint& p = contour[static_cast<std::size_t>(i)];
    points.push_back({lp(p.Y), lp(p.Z)});
  }
  // Repeating the first point closes the outline, so n corners give n + 1 points. Callers
  // therefore ask for at least 4 points to be sure of a triangle; an empty contour stays empty.
  if (!points.empty())
    points.push_back(points.front());
  return points;
}

// Lives for one TraceBha call and holds references to the caller's records, so its const methods
// can still change them. The mode is copied at construction, whereas BhaFlags and CurBulkhead are
// read at each use and follow later changes.
class BulkheadPainter
{
public:
  BulkheadPainter(Draw::DrawSurface& dc, BhaRecord& bha, ViewOptions& view) : dc(dc), bha(bha), view(view), mode(view.BhaMode) {}

  // Must run before the outlines are drawn, because outline() gives each piece the CodeColour of
  // its end node. In mode 2 the piece that ends at the current node thus stands out from the rest
  // of the current bulkhead.
  void colourNodes() const
  {
    const int current = bha.CurBulkhead;
    for (int b = 1; b <= itemCount(bha.Bulkheads); ++b) {
      BulkheadRecord& bulkhead = bha.Bulkheads[static_cast<std::size_t>(b)];
      for (int k = 1; k <= itemCount(bulkhead.Outline); ++k) {
        std::uint32_t colour;
        if (isOneOf(mode, {1, 3, 4, 5, 6, 7}))
          colour = b == current ? TableColor(view, CurrentPanelsColor) : SystemColor(ScrollBar);
        else if (mode == 2)
          colour = b != current ? SystemColor(ScrollBar)
                   : k == bulkhead.CurNode ? TableColor(view, CurrentNodesColor)
                                           : TableColor(view, CurrentPanelsColor);
        else
          colour = TableColor(view, CurrentPanelsColor);
        NodeRecord& node = bulkhead.Outline[static_cast<std::size_t>(k)];
        node.Colour = static_cast<std::int32_t>(colour);
        node.CodeColour = static_cast<std::int32_t>(colour);
      }
    }
  }

  // The fills of a bulkhead (its current level, its strakes' plates): the
  // screen masks them over what lies below, but a page (PDF file, printer)
  // paints them opaque. Every bulkhead's fills are drawn before any line,
  // number or tag, so that they hide nothing on either.
  void fills(const BulkheadRecord& b, bool details) const
  {
    if (!details)
      return;
    const int flags = view.BhaFlags;
    // With Extensions set, as TraceBhaResults does, the level is left unfilled even if its bit is
    // on.
    if ((flags & 64) && !view.Extensions)
      currentLevel(b);
    if (flags & 128)
      strakeBands(b, StrakePass::Fills);
  }

  // Each bit of BhaFlags switches one layer, and later layers cover earlier ones. Without details
  // the outline alone is drawn, which is how the other bulkheads appear while one is current.
  void bulkhead(BulkheadRecord& b, bool details) const
  {
    const int flags = view.BhaFlags;
    outline(b);
    if (!details)
      return;
    if (flags & 1)
      stools(b);
    if (flags & (2 | 4))
      nodes(b);
    if (flags & 8)
      members(b);
    // A corrugated bulkhead in mode 6 with Extensions set shows its corrugations without the
    // stiffeners, though bit 16 is on in that mode.
    if ((flags & 16) && !(b.Type == Corrugated && view.Extensions && mode == 6))
      stiffeners(b);
    if ((flags & 256) && b.Type == Corrugated)
      corrugations(b);
    if (flags & 128)
      strakeBands(b, StrakePass::Marks);
    // No flag bit governs these crosses; the mode alone does. Elements 6 and 7 are used as the Y
    // and Z of the cross.
    if (mode == 7)
      for (int i = 1; i <= 2; ++i) {
        const CompartmentRecord& comp = b.Compartments[i];
        DrawCross(dc, {lp(comp.VcoG[6]), lp(comp.VcoG[7])});
      }
  }

private:
  void outline(const BulkheadRecord& b) const
  {
    // A piece belongs to the node it ends at, which supplies its shape, colour and width, so the
    // walk starts at node 2. Fewer than two nodes draw nothing, and no closing piece from the last
    // node to the first is added.
    for (int k = 2; k <= itemCount(b.Outline); ++k) {
      const NodeRecord& from = b.Outline[static_cast<std::size_t>(k - 1)];
      const NodeRecord& to = b.Outline[static_cast<std::size_t>(k)];
      DrawPiece(dc, from.y, from.z, to, static_cast<std::uint32_t>(to.CodeColour), NoLineColor, PenStyle::Solid, PenWidthOf(to.Mark));
    }
  }

  void stools(const BulkheadRecord& b) const
  {
    const PenScope pen(dc, TableColor(view, CurrentPanelsColor), 0, PenStyle::Dot);
    // The cut positions are read, not computed: they must already match the stool's level when
    // drawing starts.
    if (b.Stool1On)
      dc.line(lp(b.Stool1Cut[1]), lp(b.Stool1Z), lp(b.Stool1Cut[2]), lp(b.Stool1Z));
    if (b.Stool2On)
      dc.line(lp(b.Stool2Cut[1]), lp(b.Stool2Z), lp(b.Stool2Cut[2]), lp(b.Stool2Z));
  }

  void nodes(const BulkheadRecord& b) const
  {
    // Writes the two switches back into the view, which DrawNode receives, so they keep these
    // values after the drawing.
    view.Nodes = (view.BhaFlags & 2) ? SuiteTrue : SuiteFalse;
    view.NodeNumbers = (view.BhaFlags & 4) ? SuiteTrue : SuiteFalse;
    const bool squares = view.Nodes != 0, numbers = view.NodeNumbers != 0;
    const int count = itemCount(b.Outline);
    for (int k = 1; k <= count; ++k)
      // Bulkheads that share a corner number it each: the numbers are kept
      // apart on their line, or "4" and "15" would read "415".
      DrawNode(dc, view, b.Outline[static_cast<std::size_t>(k)], squares, numbers, true);
    // The current node is drawn again so that its square lies over its neighbours; its number is
    // already there and is not written twice.
    if (const NodeRecord* current = itemAt(b.Outline, b.CurNode))
      DrawNode(dc, view, *current, squares, false);
  }

  void members(const BulkheadRecord& b) const
  {
    const int c = state().c;
    const bool light = isOneOf(mode, {6, 8, 10});
    // Only mode 3 singles out a member. In other modes 0 matches none, as members are numbered
    // from 1.
    const int current = mode == 3 ? b.CurMember : 0;
    // Tests the record's own CurMember, not the local value, so numbers can appear outside mode 3
    // too. TraceBha clears it in mode 4, where the numbers written belong to the stiffeners.
    const bool labels = b.CurMember >= 1;
    currentLast(itemCount(b.Members), current, [&](int i) {
      const std::uint32_t colour = light ? ZqUtil32::LightColor(TableColor(view, CurrentStiffenersColor), 3.3)
                                   : i == current ? TableColor(view, CurrentSpecialSpansColor)
                                                  : TableColor(view, OtherSpecialSpansColor);
      float y1, z1, y2, z2;
      PrimarySegment(b.Members[static_cast<std::size_t>(i)], y1, z1, y2, z2);
      {
        const PenScope pen(dc, colour, 4 * c);
        dc.line(lp(y1), lp(z1), lp(y2), lp(z2));
      }
      if (labels)
        label(IntegerText(i), {lp(y1) + 4 * c, lp(z1) + 2 * c}, colour, true);
    });
  }

  void label(const std::string& text, Point at, std::uint32_t colour, bool bold) const
  {
    const FontScope font(dc, view, view.Sizes.Node_FontSize, bold, false, Draw::AlignLeft | Draw::AlignBaseline);
    // setTextColor hands back the previous colour, which is put back after the text so that later
    // texts keep theirs.
    const std::uint32_t textColour = dc.setTextColor(colour);
    dc.textOut(at.x, at.y, text);
    dc.setTextColor(textColour);
  }

  // The mode decides what the value means: a ratio to classify in mode 9, a palette index in modes
  // 11 and 12, and nothing in the others, where byResult picks between two stiffener colours.
  std::uint32_t resultColour(float value, bool byResult, bool notComputed) const
  {
    if (mode == 9)
      return RatioClassColour(view, value, notComputed);
    if (mode == 11 || mode == 12)
      return greyLevel(view, value);
    if (isOneOf(mode, {6, 8, 10}))
      return ZqUtil32::LightColor(TableColor(view, CurrentStiffenersColor), 3.3);
    return TableColor(view, byResult ? CurrentStiffenersColor : OtherStiffenersColor);
  }

  // The unit vectors along a stiffener (from its first extremity to its
  // last) and across it.
  static void directions(float y1, float z1, float y2, float z2, float& ay, float& az)
  {
    // From (0, 0) to (3, 4) the length is 5 and the direction (0.6, 0.8). Coinciding ends give (0,
    // 0) instead of a division by zero.
    const float length = std::hypot(y2 - y1, z2 - z1);
    ay = length > 0.0f ? (y2 - y1) / length : 0.0f;
    az = length > 0.0f ? (z2 - z1) / length : 0.0f;
  }

  // A filled triangle at (y, z): one leg `length` along (ay, az), the other
  // the bracket's breadth across.
  void bracketTriangle(float y, float z, float ay, float az, float length, std::uint32_t colour) const
  {
    // The breadth depends on the drawing state, not on the bracket's record. It is laid along
    // (-az, ay), a quarter turn from the stiffener: for (1, 0) that is (0, 1).
    const float across = 0.025f * float(state().c);
    const PenScope pen(dc, colour, 0, colour);
    dc.polygon({{lp(y), lp(z)}, {lp(y + ay * length), lp(z + az * length)}, {lp(y - az * across), lp(z + ay * across)}});
  }

  // An end bracket of a stiffener at (y, z), pointing into the stiffener
  // along (ay, az).
  void endBracket(const BhaBracketRecord& bracket, float y, float z, float ay, float az, bool byResult) const
  {
    const float half = 0.025f * float(state().c);
    const std::uint32_t colour = resultColour(bracket.Result, byResult, bracket.RatioNotComputed);
    if (bracket.Length != 0.0f) {
      const PenScope pen(dc, colour, 0, colour);
      const float ey = y + ay * bracket.Length, ez = z + az * bracket.Length;
      // A strip centred on the stiffener's line. With direction (1, 0) and length 0.5 its corners
      // are (y, z + half), (y + 0.5, z + half), (y + 0.5, z - half) and (y, z - half).
      dc.polygon({{lp(y - az * half), lp(z + ay * half)}, {lp(ey - az * half), lp(ez + ay * half)},
                  {lp(ey + az * half), lp(ez - ay * half)}, {lp(y + az * half), lp(z - ay * half)}});
      return;
    }
    // A bracket without length is shown hatched, a square on the end
    // inset by 8 % of its width.
    const int w = lp(2.0f * half), inset = static_cast<int>(0.08 * w);
    const int x0 = lp(y) - w / 2 + inset, x1 = lp(y) + w / 2 - inset;
    const int y0 = lp(z) - w / 2 + inset, y1 = lp(z) + w / 2 - inset;
    const Draw::Pen previousPen = dc.selectPen({colour, 20, PenStyle::Solid});
    const Draw::Brush previousBrush = dc.selectBrush({HatchedBracketColour, Draw::BrushStyle::DiagCross});
    dc.rectangle(x0, y0, x1, y1);
    dc.selectPen(previousPen);
    dc.selectBrush(previousBrush);
  }

  void stiffeners(const BulkheadRecord& b) const
  {
    const int c = state().c;
    for (int i = 1; i <= itemCount(b.Stiffeners); ++i) {
      const SecondaryStiffRecord& stiffener = b.Stiffeners[static_cast<std::size_t>(i)];
      // In mode 4 each stiffener decides by its own switch; modes 9, 11 and 12 show results for
      // all of them.
      const bool byResult = (mode == 4 && stiffener.ResultSwitch) || isOneOf(mode, {9, 11, 12});
      // Extremities bound the spans, so four extremities make three spans.
      const int spans = itemCount(stiffener.Ends) - 1;
      float fy1, fz1, fy2, fz2;
      // Span number 0 asks for the whole stiffener, first extremity to last; its direction then
      // serves every bracket along it.
      SecondarySegment(stiffener, b.HV, fy1, fz1, fy2, fz2, 0);
      float ay, az;
      directions(fy1, fz1, fy2, fz2, ay, az);
      for (int j = 1; j <= spans; ++j) {
        // A span may lack a record. It is still drawn, with result 0 and without intermediate
        // brackets.
        const BhaSpanRecord* span = itemAt(stiffener.Spans, j);
        const float result = span ? span->Result : 0.0f;
        const bool notComputed = span != nullptr && span->RatioNotComputed;
        float y1, z1, y2, z2;
        SecondarySegment(stiffener, b.HV, y1, z1, y2, z2, static_cast<std::int16_t>(j));
        // Thick lines mark spans that carry results. When bit 64 is on, only spans at the current
        // level get them. The width divides in integers: c = 3 gives 7.
        int width = 0;
        if (byResult && (!(view.BhaFlags & 64) || (span && span->Level == b.CurLevel)))
          width = 5 * c / 2;
        const std::uint32_t colour = resultColour(result, byResult, notComputed);
        {
          const PenScope pen(dc, colour, width);
          dc.line(lp(y1), lp(z1), lp(y2), lp(z2));
        }
        if (mode == 4 && j == 1)
          label(IntegerText(i), {lp(y1) + 4 * c, lp(z1) + 2 * c}, colour, false);
        // These triangles stand at intermediate extremities only, since the two outer ends have
        // their own bracket records. Of three spans, the first can have an upper triangle, the
        // second both and the third a lower one.
        if (span && j > 1 && span->LowerBrackLen > 0.0f)
          bracketTriangle(y1, z1, ay, az, span->LowerBrackLen, colour);
        if (span && j < spans && span->UpperBrackLen > 0.0f)
          bracketTriangle(y2, z2, -ay, -az, span->UpperBrackLen, colour);
      }
      // Fewer than two extremities leave no span, and then no end bracket is drawn. The second
      // bracket gets the reversed direction, so that both point into the stiffener.
      if (spans >= 1) {
        if (stiffener.Brackets[1].Enabled)
          endBracket(stiffener.Brackets[1], fy1, fz1, ay, az, byResult);
        if (stiffener.Brackets[2].Enabled)
          endBracket(stiffener.Brackets[2], fy2, fz2, -ay, -az, byResult);
      }
    }
  }

  void currentLevel(const BulkheadRecord& b) const
  {
    // A CurLevel that names no level draws nothing.
    const BhaLevelRecord* level = itemAt(b.Levels, b.CurLevel);
    if (!level)
      return;
    const std::uint32_t colour = TableColor(view, CurrentCompartmentsColor);
    const Draw::MixMode previous = dc.setMixMode(Draw::MixMode::MaskPen);
    {
      const PenScope pen(dc, colour, 0, colour);
      // With HV equal to 1 the level limits Z and the box gives the Y range, elements 1 and 4.
      // Otherwise the level limits Y and elements 2 and 5 give the Z range.
      if (b.HV == 1)
        dc.rectangle(lp(b.Box[1]), lp(level->Lower), lp(b.Box[4]), lp(level->Upper));
      else
        dc.rectangle(lp(level->Lower), lp(b.Box[2]), lp(level->Upper), lp(b.Box[5]));
    }
    dc.setMixMode(previous);
  }

  void corrugations(const BulkheadRecord& b) const
  {
    const std::uint32_t colour =
      isOneOf(mode, {6, 8, 10}) ? ZqUtil32::LightColor(TableColor(view, CurrentStiffenersColor), 3.3) : SystemColor(WindowText);
    const PenScope pen(dc, colour, 0);
    for (int i = 1; i <= itemCount(b.Corrugations); ++i) {
      const BhaCorrugationRecord& corrugation = b.Corrugations[static_cast<std::size_t>(i)];
      std::vector<Point> line;
      // The line's extremities are items 1..n; element 0 is unused.
      for (int k = 1; k <= itemCount(corrugation.Values); ++k) {
        const float v = corrugation.Values[static_cast<std::size_t>(k)];
        // HV chooses which coordinate stays fixed along the fold: Y when it is 1, Z otherwise.
        line.push_back(b.HV == 1 ? Point{lp(corrugation.Y), lp(v)} : Point{lp(v), lp(corrugation.Y)});
      }
      if (line.size() >= 2)
        dc.polyline(line);
    }
    if (b.HV != 1 || itemCount(b.Corrugations) < 1)
      return;
    // The profile of the corrugations above the drawing: a flange, a web,
    // a flange ... the level changing every second point.
    const float U = float(state().U), depth = bha.FrameDepth;
    // With a depth of 10 and a corrugation height of 0.5 the profile runs between heights 10.5 and
    // 11. BhaDrawingExtent repeats the factor 1.05 to reserve this room, so the two must change
    // together.
    const int low = static_cast<int>(1.05f * U * depth), high = static_cast<int>((1.05f * depth + b.CorrHeight) * U);
    // Points 0 and 1 are low, 2 and 3 high, 4 and 5 low again. Callers pass the profile's size
    // before adding a point, which is that point's index. Three corrugations give low, low, high,
    // high, low, the last being the closing point at the box edge.
    const auto levelOf = [&](std::size_t index) { return (index / 2) % 2 == 0 ? low : high; };
    std::vector<Point> profile{{lp(b.Box[1]), low}};
    for (int i = 1; i <= itemCount(b.Corrugations); ++i) {
      const BhaCorrugationRecord& corrugation = b.Corrugations[static_cast<std::size_t>(i)];
      const Point at{lp(corrugation.Y), levelOf(profile.size())};
      profile.push_back(at);
      // Ties the profile to the fold below it: a dotted line from the profile point to the
      // corrugation's last extremity.
      if (itemCount(corrugation.Values) >= 1) {
        const PenScope dotted(dc, colour, 0, PenStyle::Dot);
        dc.line(at.x, at.y, at.x, lp(corrugation.Values.back()));
      }
    }
    profile.push_back({lp(b.Box[4]), levelOf(profile.size())});
    dc.polyline(profile);
  }

  // A strake's plate is drawn in two passes: its filled contour below
  // everything else, its tag and its edges above.
  enum class StrakePass { Fills, Marks };

  void strakeBands(const BulkheadRecord& b, StrakePass pass) const
  {
    // Mode 8 has a current band only while strake results are shown; elsewhere 0 matches no band,
    // and all are treated alike.
    const bool bandsHaveCurrent = mode == 6 || (mode == 8 && view.ShowStrakeResults);
    const int currentBand = bandsHaveCurrent ? b.CurBand : 0;
    currentLast(itemCount(b.Bands), currentBand, [&](int n) {
      const StrakeBandRecord& band = b.Bands[static_cast<std::size_t>(n)];
      const bool lastBand = n == itemCount(b.Bands);
      // Each band keeps its own CurStrake, so isCurrent alone means current within that band. Only
      // together with inCurrentBand does it name the one strake being worked on.
      currentLast(itemCount(band.Strakes), band.CurStrake, [&](int k) {
        if (pass == StrakePass::Fills)
          strakePlate(band, k, n == currentBand);
        else
          strakeMarks(band, k, n == currentBand, lastBand, k == itemCount(band.Strakes));
      });
    });
  }

  std::uint32_t strakeFill(const BhaStrakeRecord& strake, bool inCurrentBand, bool isCurrent) const
  {
    if (mode == 8)
      return RatioClassColour(view, strake.Result, strake.RatioNotComputed);
    if (mode == 10 || mode == 12)
      return greyLevel(view, strake.Result);
    // With no current bulkhead all strakes take the full colour. Otherwise other bands get the
    // axis colour, and within the current band the other strakes get a lighter tint, or the axis
    // colour too when Extensions is set.
    if (mode == 6) {
      const std::uint32_t current = TableColor(view, CurrentStrakesColor);
      if (bha.CurBulkhead < 1)
        return current;
      if (!inCurrentBand || (!isCurrent && view.Extensions))
        return TableColor(view, AxisColor);
      return isCurrent ? current : ZqUtil32::LightColor(current, 2.1);
    }
    return ZqUtil32::LightColor(SystemColor(ScrollBar), 1.1);
  }

  void strakePlate(const StrakeBandRecord& band, int k, bool inCurrentBand) const
  {
    const BhaStrakeRecord& strake = band.Strakes[static_cast<std::size_t>(k)];
    const bool isCurrent = k == band.CurStrake;
    const bool results = view.Extensions != 0;
    const int c = state().c;
    const std::vector<Point> polygon = polygonOf(strake.Contour);
    if (polygon.size() >= 4) {
      std::uint32_t outline = TableColor(view, AxisColor);
      int width = 0;
      if (isOneOf(mode, {8, 10, 12})) {
        outline = SystemColor(WindowText);
        width = c;
      } else if (mode == 6) {
        outline = results ? TableColor(view, CurrentPanelsColor) : SystemColor(WindowText);
        width = results ? 2 * c : 0;
      }
      const Draw::MixMode previous = dc.setMixMode(Draw::MixMode::MaskPen);
      {
        // With strake results shown in mode 8 the plate gets no fill colour of its own, as
        // TraceBhaResults afterwards colours the current strake cell by cell.
        const PenScope pen = mode == 8 && view.ShowStrakeResults ? PenScope(dc, outline, width)
                                                                 : PenScope(dc, outline, width, strakeFill(strake, inCurrentBand, isCurrent));
        dc.polygon(polygon);
      }
      dc.setMixMode(previous);
    }
  }

  void strakeMarks(const StrakeBandRecord& band, int k, bool inCurrentBand, bool lastBand, bool lastStrake) const
  {
    const BhaStrakeRecord& strake = band.Strakes[static_cast<std::size_t>(k)];
    const bool isCurrent = k == band.CurStrake;
    const bool results = view.Extensions != 0;
    const int c = state().c;
    const bool anyCurrent = bha.CurBulkhead >= 1;
    // The strake ratio view tags every strake: what it shows, on screen and
    // on paper, must not depend on which strake the strakes window last
    // stepped to.
    const bool everyStrake = mode == 8;
    // Besides mode 8, a tag appears on every strake when no bulkhead is current, on the current
    // strake of each band, and on the whole current band when Extensions is off.
    if (!strake.Contour.empty() && itemCount(strake.Contour) >= 1 &&
        (everyStrake || !anyCurrent || isCurrent || (inCurrentBand && (!results || isCurrent)))) {
      // The tag sits at the mean of the corners, not at the centre of area: (0, 0), (4, 0), (4, 2)
      // and (0, 2) give (2, 1). More corners on one side pull it that way.
      double y = 0.0, z = 0.0;
      const int n = itemCount(strake.Contour);
      for (int i = 1; i <= n; ++i) {
        y += strake.Contour[static_cast<std::size_t>(i)].Y;
        z += strake.Contour[static_cast<std::size_t>(i)].Z;
      }
      DrawStrakeTag(dc, view, {lp(float(y / n)), lp(float(z / n))}, strake.Number, strake.Th);
    }
    if (results || !anyCurrent)
      return;
    // Goes round the contour, including the side from the last corner back to the first, and
    // highlights a side only if both its corners pass the test. One corner on the seam is not
    // enough.
    const auto edgeAt = [&](auto onEdge) {
      const int n = itemCount(strake.Contour);
      for (int i = 1; i <= n; ++i) {
        const CorrugationPoint& a = strake.Contour[static_cast<std::size_t>(i)];
        const CorrugationPoint& b = strake.Contour[static_cast<std::size_t>(i == n ? 1 : i + 1)];
        if (onEdge(a) && onEdge(b)) {
          const PenScope pen(dc, TableColor(view, CurrentPanelsColor), 2 * c);
          dc.line(lp(a.Y), lp(a.Z), lp(b.Y), lp(b.Z));
        }
      }
    };
    // The seam with the next strake is the side whose corners lie within 0.001 of strake.y; the
    // last strake of a band has no such neighbour. The next test does the same in Z between bands.
    if (isCurrent && !lastStrake)
      edgeAt([&](const CorrugationPoint& p) { return std::fabs(p.Y - strake.y) <= BulkheadTolerance; });
    if (inCurrentBand && !lastBand)
      edgeAt([&](const CorrugationPoint& p) { return std::fabs(p.Z - band.z) <= BulkheadTolerance; });
  }

  Draw::DrawSurface& dc;
  BhaRecord& bha;
  ViewOptions& view;
  int mode;
};
} // namespace

// The modes whose colours come from result values: ratio classes in 8 and 9, palette entries in 10
// to 12. Keep the range in step with strakeFill and resultColour.
bool BhaModePaintsClasses(std::int32_t mode)
{
  return mode >= 8 && mode <= 12;
}

// Bits: 1 stools, 2 node squares, 4 node numbers, 8 primary members, 16 stiffeners, 32 axes, 64
// current level, 128 strakes, 256 corrugations. Mode 5, for example, gives 264 | 6 = 270:
// corrugations, members, node squares and numbers.
int BulkheadFlags(const ViewOptions& view)
{
  const int mode = view.BhaMode;
  // In mode 1 the stool bit takes the place of the axis bit, so view.Axis has no effect there.
  int flags = mode == 1 ? 1 : (view.Axis ? 32 : 0);
  if (isOneOf(mode, {1, 2, 7}))
    flags |= 6;
  else if (isOneOf(mode, {3, 4, 9, 11}))
    flags |= 24;
  else if (mode == 5)
    flags |= 264 | 6;
  else if (isOneOf(mode, {6, 8, 10}))
    flags |= 256 | 154;
  else if (mode == 12)
    flags |= 154;
  if (mode == 4 && isOneOf(view.BhaSubMode, {3, 4, 7}))
    flags |= 64;
  // The extra flags can only add layers, never remove one that the mode asks for.
  return flags | view.BhaExtraFlags;
}

void TraceBha(Draw::DrawSurface& dc, BhaRecord& bha, ViewOptions& view)
{
  dc.setTransparentBackground(true);
  state().labels.clear();
  // Stored before the CanDraw test, so the flags match the mode even when nothing is drawn.
  view.BhaFlags = BulkheadFlags(view);
  if (!DrawingUnits::CanDraw(view))
    return;
  const Draw::MixMode previousMix = dc.setMixMode(Draw::MixMode::CopyPen);
  begin(dc, view, BulkheadTolerance);
  if (view.BhaFlags & 32)
    DrawAxes(dc, view, bha.FrameBreadth, bha.FrameDepth, bha.SymFlag);
  const int count = itemCount(bha.Bulkheads);
  if (count >= 1) {
    const int mode = view.BhaMode;
    const BulkheadPainter painter(dc, bha, view);
    painter.colourNodes();
    if (!isOneOf(mode, {1, 2, 3, 4, 5, 6, 7}))
      view.NodeNumbers = SuiteFalse;
    // The arrangement view and the checks show every bulkhead alike; the
    // ratio views, like the result views, show the one the chooser names.
    if (mode == 0 || (mode >= 10 && mode <= 12))
      bha.CurBulkhead = 0;
    if (mode == 4)
      for (BulkheadRecord& b : bha.Bulkheads)
        b.CurMember = 0;
    // A number outside the list counts as no current bulkhead, and then every bulkhead is drawn in
    // full detail.
    const int current = bha.CurBulkhead >= 1 && bha.CurBulkhead <= count ? bha.CurBulkhead : 0;
    // With three bulkheads and the second current, 1 and 3 add no fill, 2 adds its own, then 1 and
    // 3 draw their outlines and 2 comes last in full.
    for (int b = 1; b <= count; ++b)
      if (b != current)
        painter.fills(bha.Bulkheads[static_cast<std::size_t>(b)], current == 0);
    if (current)
      painter.fills(bha.Bulkheads[static_cast<std::size_t>(current)], true);
    for (int b = 1; b <= count; ++b)
      if (b != current)
        painter.bulkhead(bha.Bulkheads[static_cast<std::size_t>(b)], current == 0);
    if (current)
      painter.bulkhead(bha.Bulkheads[static_cast<std::size_t>(current)], true);
  }
  dc.setMixMode(previousMix);
}

void TraceBhaResults(Draw::DrawSurface& dc, BhaRecord& bha, ViewOptions& view, const BhaResults& results)
{
  // Stays set after the call; strakePlate, strakeMarks and the layer choices above read it.
  view.Extensions = SuiteTrue;
  TraceBha(dc, bha, view);
  const int mode = view.BhaMode;
  // Read after TraceBha, which clears the current bulkhead in modes 0 and 10 to 12.
  const int current = bha.CurBulkhead;
  const BhaCellGrid* grid = itemAt(results.Cells, current);
  const BhaBulkheadResult* bulkheadResult = itemAt(results.Bulkheads, current);
  const BulkheadRecord* bulkhead = itemAt(bha.Bulkheads, current);
  if (!grid || !bulkheadResult || !bulkhead || !view.ShowStrakeResults || !(mode == 6 || mode == 8) || !DrawingUnits::CanDraw(view))
    return;
  const StrakeBandRecord* band = itemAt(bulkhead->Bands, bulkhead->CurBand);
  const BhaStrakeRecord* strake = band ? itemAt(band->Strakes, band->CurStrake) : nullptr;
  // Strake results are looked up by the strake's number, not by its place in the band.
  const BhaStrakeResult* strakeResult = strake ? itemAt(bulkheadResult->Strakes, strake->Number) : nullptr;
  if (!strakeResult)
    return;
  const Draw::MixMode previousMix = dc.setMixMode(Draw::MixMode::MaskPen);
  // The smaller of the stated count and the stored list is used, so neither can lead past the
  // other. Mode 6 then draws the current element alone, mode 8 all of them.
  for (int k = 1; k <= std::min<int>(strakeResult->NbEpp, itemCount(strakeResult->Epp)); ++k) {
    if (mode != 8 && k != strakeResult->CurEpp)
      continue;
    const BhaEppResult& epp = strakeResult->Epp[static_cast<std::size_t>(k)];
    if (!grid->hasCell(epp.CellY, epp.CellZ))
      continue;
    const std::vector<Point> points = polygonOf(grid->cell(epp.CellY, epp.CellZ).Contour);
    if (points.size() < 4) // three corners and the closing point
      continue;
    const std::uint32_t colour = mode == 8 ? RatioClassColour(view, epp.Ratio, epp.RatioNotComputed) : CellGrey;
    const PenScope pen(dc, colour, 0, colour);
    dc.polygon(points);
  }
  dc.setMixMode(previousMix);
}

BhaExtent BhaDrawingExtent(const BhaRecord& bha, float frameBreadth, float frameDepth)
{
  constexpr float OnCentreLine = 0.01f;
  // Room beyond the outermost contour for the node numbers and strake tags
  // drawn beside it, as a share of the drawing's size.
  constexpr float LabelRoom = 0.03f;
  // Starts from the frame, with negative sizes taken as 0. Without any outline node the result
  // stays at this, with no label room.
  float halfBreadth = std::max(0.0f, frameBreadth / 2.0f), top = std::max(0.0f, frameDepth);
  float yMax = 0.0f, zMax = 0.0f;
  bool contour = false, crossesCentreLine = false;
  for (int b = 1; b <= itemCount(bha.Bulkheads); ++b) {
    const BulkheadRecord& bulkhead = bha.Bulkheads[static_cast<std::size_t>(b)];
    for (int k = 1; k <= itemCount(bulkhead.Outline); ++k) {
      const NodeRecord& node = bulkhead.Outline[static_cast<std::size_t>(k)];
      contour = true;
      // Breadth is measured alike on both sides of the centre line, so a node at -12 widens the
      // drawing as much as one at 12.
      yMax = std::max(yMax, std::abs(node.y));
      zMax = std::max(zMax, node.z);
      crossesCentreLine = crossesCentreLine || node.y < -OnCentreLine;
    }
    // The profile of a vertically corrugated bulkhead stands above the deck.
    if (bulkhead.Type == Corrugated && bulkhead.HV == 1 && itemCount(bulkhead.Corrugations) >= 1)
      zMax = std::max(zMax, 1.05f * frameDepth + bulkhead.CorrHeight);
  }
  if (contour) {
    // For a frame 20 by 10 and an outline reaching Y = 12 and Z = 10, the room is 0.03 * 24 =
    // 0.72, giving a breadth of 25.44 and a top of 10.72.
    const float room = LabelRoom * std::max({2.0f * yMax, zMax, frameBreadth, frameDepth});
    halfBreadth = std::max(halfBreadth, yMax + room);
    top = std::max(top, zMax + room);
  }
  // A node more than 0.01 beyond the centre line on the negative side forces the last value to 1,
  // whatever the record's SymFlag says.
  return {2.0f * halfBreadth, top, crossesCentreLine ? 1 : bha.SymFlag};
}

} // namespace GrKesp
