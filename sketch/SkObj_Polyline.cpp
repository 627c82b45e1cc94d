/*
 * Holds an outline as a list of line and arc pieces and derives two things from it: the drawing,
 * made piece by piece, and one polygon joined from the pieces' bands. Adding or clearing pieces
 * does not touch the polygon, so updatePoints must follow. It converts the bands to pixels at that
 * moment, sorts them by key and splices them into a ring. SkObj_Line narrows this to a single
 * replaceable piece.
 */
#include "SkObj_Polyline.h"

#include "GuiTextException.h"
#include "__mlException.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace {
void warn(const char* text)
{
  (ML::__mlException<ML::__mlWarning>() << text).log();
}

double pixelDistance(const QPoint& a, const QPoint& b)
{
  return std::hypot(double(a.x() - b.x()), double(a.y() - b.y()));
}

QPolygon reversed(const QPolygon& points)
{
  QPolygon result(points);
  std::reverse(result.begin(), result.end());
  return result;
}
} // namespace

SkObj_Polyline::SkObj_Polyline(QGraphicsScene* canvas, const std::string& path, double y1, double z1, double y2, double z2)
    : SkObj_Item(canvas, path), y1(y1), z1(z1), y2(y2), z2(z2)
{
}

SkObj_Polyline::~SkObj_Polyline()
{
  // Runs while the pieces still exist, before the members and the base are destroyed.
  QGraphicsItem::hide();
}

// The key places the piece in the joined ring, while drawing follows the order of adding. The
// coordinate parameters hide the members of the same names, which keep the ends given at
// construction.
void SkObj_Polyline::addLine(double y1, double z1, double y2, double z2, double key, bool dotted,
                             const std::vector<SM_GeomYZ_Point>& boundary, int index)
{
  auto descriptor = std::make_unique<SkObj_LineDescr>(y1, z1, y2, z2, dotted, boundary, index);
  descriptor->setSortKey(key);
  mySegments.push_back(std::move(descriptor));
}

void SkObj_Polyline::addArc(double centreY, double centreZ, double width, double height, double start, double sweep, double key,
                            bool dotted, const std::vector<SM_GeomYZ_Point>& boundary, int index)
{
  auto descriptor = std::make_unique<SkObj_ArcDescr>(centreY, centreZ, width, height, start, sweep, dotted, boundary, index);
  descriptor->setSortKey(key);
  mySegments.push_back(std::move(descriptor));
}

void SkObj_Polyline::clearSegments()
{
  mySegments.clear();
}

// The result tells the shape's kind, not that a piece was stored: addLine and addArc are virtual,
// and SkObj_Line overrides both to do nothing, so setShape is the call to use there.
bool SkObj_Polyline::addShape(const SkObj_Bands::SegmentShape& s, double key, bool dotted, int index)
{
  using Shape = SkObj_Bands::SegmentShape;
  if (s.kind == Shape::Line)
    addLine(s.y1, s.z1, s.y2, s.z2, key, dotted, s.band, index);
  else if (s.kind == Shape::Arc)
    addArc(s.centreY, s.centreZ, s.width, s.height, s.start, s.sweep, key, dotted, s.band, index);
  return s.kind == Shape::Line || s.kind == Shape::Arc;
}

void SkObj_Polyline::updatePoints()
{
  // Having no pieces is a normal state here; testing it first avoids the warning that
  // buildAreaPoints posts for an empty list.
  setPoints(mySegments.empty() ? QPolygon() : buildAreaPoints());
}

QPolygon SkObj_Polyline::buildAreaPoints() const
{
  std::vector<const SkObj_SegmDescr*> descriptors;
  descriptors.reserve(mySegments.size());
  for (const auto& descriptor : mySegments)
    descriptors.push_back(descriptor.get());
  return buildAreaPoints(descriptors);
}

QPolygon SkObj_Polyline::buildAreaPoints(const std::vector<const SkObj_SegmDescr*>& descriptors)
{
  if (descriptors.empty()) {
    warn("Empty segment descriptors list found creating polygonal area points!");
    return QPolygon();
  }
  std::vector<const SkObj_SegmDescr*> work(descriptors);
  // A single band is already a ring and needs no even point count. A single null piece falls
  // through to the loop, which warns and leaves the ring empty.
  if (work.size() == 1 && work.front())
    return work.front()->boundaryPoints();
  if (work.size() > 1) {
    // Must come before the sort, whose comparison dereferences both pointers.
    if (std::find(work.begin(), work.end(), nullptr) != work.end())
      throw GuiTextException("During segment descriptors sorting a NULL element has been detected inside a collection. Cannot create area points "
                    "for a polygonal canvas item.");
    // Stable, because callers give many pieces the same key and rely on them staying in the order
    // they were added.
    std::stable_sort(work.begin(), work.end(),
                     [](const SkObj_SegmDescr* a, const SkObj_SegmDescr* b) { return a->sortKey() < b->sortKey(); });
  }

  QPolygon ring;
  for (const SkObj_SegmDescr* descriptor : work) {
    if (!descriptor) {
      warn("NULL segment descriptors found!");
      break;
    }
    QPolygon band = descriptor->boundaryPoints();
    if (band.isEmpty()) {
      warn("Empty segment descriptors point array found (single segment descriptor)");
      // Stopping here drops the later pieces too: joining them across the gap would give a false
      // outline.
      break;
    }
    if (ring.isEmpty()) {
      ring = band;
      continue;
    }
    // The first half of the ring runs out along the pieces and the second half runs back. For na =
    // 4 the outgoing end is point 1 and the return starts at point 2; an odd count would have no
    // such middle.
    const int na = ring.size();
    if (na % 2 != 0 || band.size() % 2 != 0) {
      warn("Not even numbers detected in point array size!");
      break;
    }
    // Continue the ring's outgoing side from its end with the nearer end of
    // the new band.
    const QPoint outgoingEnd = ring[(na - 1) / 2];
    // The band must start at its point nearer to the outgoing end, or the joined outline would
    // cross itself. A tie also reverses it.
    if (pixelDistance(outgoingEnd, band.last()) <= pixelDistance(outgoingEnd, band.first()))
      band = reversed(band);
    // Ring a b c d with band p q r s becomes a b p q r s c d. The new middle lies between q and r,
    // at the far end of the band, which is where the next band goes in.
    const QPolygon joined = ring.mid(0, (na - 1) / 2 + 1) + band + ring.mid((na + 1) / 2);
    if (joined.isEmpty()) {
      warn("Empty concat result found!");
      break;
    }
    ring = joined;
  }
  if (ring.isEmpty())
    warn("Empty sequence of points has been generated creating polygonal area points!");
  return ring;
}

void SkObj_Polyline::drawShape(QPainter& painter)
{
  if (!isVisible()) {
    (ML::__mlException<ML::__mlInfo>() << "SkObj_Polyline::drawShape() of hidden item has been called!").log();
    return;
  }
  const KeptPens kept(painter);
  // Highlighting needs an enabled item; a disabled one that keeps its colours is drawn with the
  // normal pen and brush even when highlighted.
  if (isEnabled() || myKeepColors != 0) {
    painter.setPen(isEnabled() && isHighlighted() ? hglPen() : nrmPen());
    painter.setBrush(isEnabled() && isHighlighted() ? hglBrush() : nrmBrush());
  } else {
    // Width 0 is Qt's cosmetic pen, one pixel wide under any transform.
    painter.setPen(QPen(Qt::gray, 0, Qt::SolidLine));
    painter.setBrush(QBrush(Qt::gray));
  }
  for (const auto& descriptor : mySegments)
    if (descriptor)
      descriptor->drawSegment(painter);
}

QRectF SkObj_Polyline::drawnRect() const
{
  // The polygon alone is not enough: a piece without a band is still drawn, and joining may have
  // stopped early, so the extent of each piece is added.
  QRectF drawn = SkObj_Item::drawnRect();
  for (const auto& descriptor : mySegments)
    drawn = drawn.united(descriptor->drawnRect());
  return drawn;
}

void SkObj_Line::setLine(double y1, double z1, double y2, double z2, const std::vector<SM_GeomYZ_Point>& boundary)
{
  clearSegments();
  // The qualified call bypasses this class's own empty addLine, which a plain call would reach;
  // setArc does the same with addArc.
  SkObj_Polyline::addLine(y1, z1, y2, z2, 0.5, false, boundary, -1);
}

void SkObj_Line::setArc(double centreY, double centreZ, double width, double height, double start, double sweep,
                        const std::vector<SM_GeomYZ_Point>& boundary)
{
  clearSegments();
  SkObj_Polyline::addArc(centreY, centreZ, width, height, start, sweep, 0.5, false, boundary, -1);
}

bool SkObj_Line::setShape(const SkObj_Bands::SegmentShape& s)
{
  using Shape = SkObj_Bands::SegmentShape;
  // Clearing is left to setLine and setArc, so the old piece survives a shape of another kind.
  if (s.kind == Shape::Line)
    setLine(s.y1, s.z1, s.y2, s.z2, s.band);
  else if (s.kind == Shape::Arc)
    setArc(s.centreY, s.centreZ, s.width, s.height, s.start, s.sweep, s.band);
  return s.kind == Shape::Line || s.kind == Shape::Arc;
}
