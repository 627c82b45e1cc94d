// The item factory's transverse stiffeners: the web of each span seen in the
// section plane, segment by segment, with the end brackets as triangles; a
// plain line where the stiffener has no web.

#include "ActMan_Uri.h"
#include "GuiTextException.h"
#include "NearestRounding.h"
#include "SK2D_View.h"
#include "SM_GeomYZ.h"
#include "SM_GeomYZ_ArcSegment.h"
#include "SM_GeomYZ_LineSegment.h"
#include "SM_Tech_Bracket.h"
#include "SM_Tech_Panel.h"
#include "SM_Tech_TransvStiffener.h"
#include "SkObj_ItemFactory.h"
#include "SkObj_PSM.h"
#include "SkObj_ScratchNormal.h"
#include "SkObj_TransvStruct.h"
#include "TextException.h"
#include "__mlException.h"

#include <memory>
#include <optional>
#include <vector>

namespace {
constexpr const char* NormalFailure = "Unexpected normal line in SkObj_ItemFactory::createCanvasItem (points do not coincide)";

// The piece of the flange side between Q1 and Q2: a straight segment, or an
// arc concentric with the plating's at radius `radius`.
class FlangeSide
{
public:
  // Copies both points into the object first and builds the segment from the addresses of those
  // copies, so the caller's points may change or go afterwards. An empty radius makes an arc fall
  // back to the plating's own radius; a straight segment ignores the radius.
  FlangeSide(const SM_GeomYZ_Segment& segment, const SM_GeomYZ_Point& q1, const SM_GeomYZ_Point& q2, std::optional<double> radius)
      : myQ1(q1), myQ2(q2)
  {
    if (const auto* arc = dynamic_cast<const SM_GeomYZ_ArcSegment*>(&segment))
      mySegment = std::make_unique<SM_GeomYZ_ArcSegment>(&myQ1, &myQ2, radius.value_or(arc->getRadius()), arc->isCenterOnLeft());
    else
      mySegment = std::make_unique<SM_GeomYZ_LineSegment>(&myQ1, &myQ2);
  }
  // A copy would need a segment of its own built on its own two points, so copying is ruled out.
  FlangeSide(const FlangeSide&) = delete;
  FlangeSide& operator=(const FlangeSide&) = delete;

  const SM_GeomYZ_Segment& segment() const { return *mySegment; }

private:
  // Declared before mySegment, so they are constructed before the segment that takes their
  // addresses and destroyed after it.
  SM_GeomYZ_Point myQ1, myQ2;
  std::unique_ptr<SM_GeomYZ_Segment> mySegment;
};

struct BracketSize
{
  double length = 0.0; // m
  double height = 0.0; // m
  // A bracket missing either dimension has no triangle, so both must be non-zero.
  bool drawn() const { return length != 0.0 && height != 0.0; }
};

BracketSize sizeOf(const SM_Tech_Bracket& bracket)
{
  // The web height is converted from millimetres to metres while the length is taken as it stands:
  // a height of 250 becomes 0.25.
  return {bracket.myLength, bracket.myScantling.hWeb() / 1000.0};
}

// Answers the address of its first argument, not a copy, so the caller must pass a point that
// outlives the result. Null means that no bracket is to be drawn there, either because the end
// lies elsewhere or because the bracket has no size.
const SM_GeomYZ_Point* ifAt(const SM_GeomYZ_Point& point, const SM_GeomYZ_Point& end, const BracketSize& size)
{
  return size.drawn() && point.isCoincident(end) ? &point : nullptr;
}

std::string pathAndZOf(const SM_Tech_TransvStiffener& stiffener, const SM_Tech_TransvSpan& identity, double& z)
{
  // The path and the Z level are chosen together: a valid span gives both, and otherwise the
  // stiffener identifies the item on its own, lower level.
  if (identity.isValid()) {
    z = SkObj_ItemFactory::default_Z_level(SkObj_ItemFactory::zTransvStructOfSpan);
    return ActMan_Uri::toPath(identity);
  }
  z = SkObj_ItemFactory::default_Z_level(SkObj_ItemFactory::zTransvStructOfStiffener);
  return ActMan_Uri::toPath(stiffener);
}
} // namespace

int SkObj_ItemFactory::_BracketConnection::lookup(const SM_GeomYZ_Point& point) const
{
  // The order matters to createCanvasItem, which reads 0 and 1 as the start bracket and 2 and 3 as
  // the end bracket. Where both ends of the stiffener meet in one point, the start bracket
  // therefore wins.
  const SM_GeomYZ_Point* connections[] = {startAtFirst, startAtSecond, endAtFirst, endAtSecond};
  for (int i = 0; i < 4; ++i)
    if (connections[i] && connections[i]->isCoincident(point))
      return i;
  return -1;
}

std::string SkObj_ItemFactory::bracketPath(const SM_Tech_TransvStiffener& stiffener, const SM_Tech_Bracket& bracket)
{
  // The bracket is recognised by its address and not by its contents, so it has to be the
  // stiffener's own member; a copy of it ends in the exception.
  const char* position = nullptr;
  if (&bracket == &stiffener.myBracket1)
    position = "1";
  else if (&bracket == &stiffener.myBracket2)
    position = "2";
  else
    throw ML::__mlException<ML::__mlError>() << "Invalid bracket";
  // A full URI is built so that the query can be chained by the URI helpers. The path and query
  // are then taken out and joined again, which leaves the scheme and authority out of the result.
  std::string uri = ActMan_Uri::toUri(ActMan_Uri::scheme_select, "noAuth", ActMan_Uri::toPath(bracket),
                                      std::string("transv&eq;") + ActMan_Uri::toPath(stiffener), "");
  ActMan_Uri::chainQuery(uri, std::string("pos&eq;") + position);
  std::string path = ActMan_Uri::path(uri);
  return ActMan_Uri::appendQuery(path, ActMan_Uri::query(uri));
}

SkObj_Item* SkObj_ItemFactory::createItem(QGraphicsScene* canvas, SM_Tech_TransvStiffener* stiffener, SM_Tech_TransvSpan* span,
                                          bool useSpan)
{
  if (!canvas || !stiffener || !span)
    return nullptr;
  NearestRounding nearest;
  // Must be a named object that lives as long as the call, because identity may refer to it.
  const SM_Tech_TransvSpan noSpan;
  const SM_Tech_TransvSpan& identity = useSpan ? *span : noSpan;
  const double hw = stiffener->myScantling.hWeb() / 1000.0;
  const bool side = stiffener->myIsOnLeftSide;
  SkObj_TransvStruct* result = nullptr;
  try {
    // Without a web height there is no free edge to construct, so these stiffeners leave here as
    // one plain line for the whole span.
    if (stiffener->myScantling.type() == SM_Tech::scant_TVariant || hw == 0.0)
      return createPsmItem(canvas, stiffener, span, identity);

    // These are the ends of the whole stiffener, not of the span. A segment end gets a bracket
    // when it coincides with one of them, so the inner ends of a stiffener with several spans stay
    // plain.
    const SM_GeomYZ_Point start = stiffener->startPoint();
    const SM_GeomYZ_Point end = stiffener->endPoint();
    const BracketSize startBracket = sizeOf(stiffener->myBracket1);
    const BracketSize endBracket = sizeOf(stiffener->myBracket2);

    const auto& segments = span->segmentList();
    const int n = static_cast<int>(segments.size());
    int i = 0;
    for (const SM_GeomYZ_Segment* segment : segments) {
      const bool isArc = dynamic_cast<const SM_GeomYZ_ArcSegment*>(segment) != nullptr;
      // A segment that is neither arc nor line ends the loop; the items already made stay on the
      // canvas and the last of them is returned.
      if (!isArc && !dynamic_cast<const SM_GeomYZ_LineSegment*>(segment))
        break;
      // A segment without length stands nowhere: its web would need a
      // direction from it.
      if (!(segment->length() >= SM_GeomYZ::Confusion_Epsilon)) {
        // The negated comparison also brings a length that is not a number here. The skipped
        // segment still counts, so that i remains the position in the span's list.
        ++i;
        continue;
      }
      // The connection keeps pointers to these two locals, so they must stay unchanged until
      // createCanvasItem returns. That method works on copies and may shift them.
      const SM_GeomYZ_Point p1 = segment->P1();
      const SM_GeomYZ_Point p2 = segment->P2();
      _BracketConnection connection;
      connection.startLength = startBracket.length;
      connection.startHeight = startBracket.height;
      connection.endLength = endBracket.length;
      connection.endHeight = endBracket.height;
      connection.startAtFirst = ifAt(p1, start, startBracket);
      connection.startAtSecond = ifAt(p2, start, startBracket);
      connection.endAtFirst = ifAt(p1, end, endBracket);
      connection.endAtSecond = ifAt(p2, end, endBracket);

      SkObj_TransvStruct* item = createCanvasItem(canvas, side, hw, p1, p2, segment, connection, isArc, *stiffener, identity);
      if (!item)
        break;
      if (isArc) {
        const auto* arc = static_cast<const SM_GeomYZ_ArcSegment*>(segment);
        const double R = arc->getRadius();
        // The web runs towards the centre when the centre lies on the stiffener's side, and away
        // from it otherwise. With R = 2.0 and hw = 0.3 the flange radius is 1.7 or 2.3.
        // createCanvasItem applies the same rule to its points, so the two must be changed
        // together.
        const double flangeR = arc->isCenterOnLeft() == side ? R - hw : R + hw;
        const SM_GeomYZ_Point centre = arc->getCenterPoint();
        // The curve is given by diameters and by angles in degrees, hence the doubling and the
        // conversion from radians.
        item->setCurveParams(2.0 * R, 2.0 * flangeR, arc->getStartAngle() * 180.0 / SM_GeomYZ::Pi,
                             arc->getLengthAngle() * 180.0 / SM_GeomYZ::Pi, centre.Y(), centre.Z());
      }
      // A bracket drawn at an end closes that end of the web, whichever of
      // the stiffener's brackets it is.
      const bool a1 = connection.drawnAtFirst;
      // Read after createCanvasItem, which sets the flags once a triangle is complete; a bracket
      // that was wanted but could not be built leaves its end open.
      const bool a2 = connection.drawnAtSecond;
      // The code left for a segment that is neither at an end of the list nor bracketed. Of three
      // segments without brackets, the first gets FirstOfSpan, the second keeps this and the third
      // gets LastOfSpan.
      int code = SkObj_TransvStruct::MiddleOfSpan;
      if (n == 1)
        code = a1 && a2 ? SkObj_TransvStruct::AloneBracketsAtBoth
                        : (a1 ? SkObj_TransvStruct::AloneBracketAtFirst
                              : (a2 ? SkObj_TransvStruct::AloneBracketAtSecond : SkObj_TransvStruct::AloneNoBracket));
      else if (a1 || i == 0)
        code = SkObj_TransvStruct::FirstOfSpan;
      else if (a2 || i == n - 1)
        code = SkObj_TransvStruct::LastOfSpan;
      item->setChainCode(code);
      result = item;
      ++i;
    }
  } catch (const GuiTextException&) {
    (ML::__mlException<ML::__mlWarning>() << "Cannot build transverse stiffener presentation for: "
                                          << "( Transv. Stiff. = " << static_cast<unsigned long>(stiffener->Id())
                                          << "; Transv. Span = " << static_cast<unsigned long>(span->Id()) << " )")
        .log();
    // Items of earlier segments are not taken back: they remain on the canvas although the caller
    // receives null.
    return nullptr;
  } catch (const TextException&) {
    return nullptr;
  }
  return result;
}

SkObj_TransvStruct* SkObj_ItemFactory::createCanvasItem(QGraphicsScene* canvas, bool side, double hw, SM_GeomYZ_Point p1,
                                                        SM_GeomYZ_Point p2, const SM_GeomYZ_Segment* segment,
                                                        _BracketConnection& connection, bool isArc,
                                                        const SM_Tech_TransvStiffener& stiffener, const SM_Tech_TransvSpan& identity)
{
  if (!segment)
    return nullptr;
  // From here on the pointer decides between arc and line, so a segment that is not an arc is
  // treated as a line whatever isArc says.
  const auto* arc = isArc ? dynamic_cast<const SM_GeomYZ_ArcSegment*>(segment) : nullptr;

  // The direction of the web at each end and its free edge Qk, hw off the
  // plating on the stiffener's side.
  SM_GeomYZ_Point far1, far2;
  bool s = side;
  std::optional<double> flangeRadius;
  // On an arc the web lies along the radius, so both directions aim at the centre. s then tells
  // whether the web goes towards the centre or away from it, instead of naming a side of the
  // plating.
  if (arc) {
    far1 = far2 = arc->getCenterPoint();
    s = arc->isCenterOnLeft() == side;
    flangeRadius = s ? arc->getRadius() - hw : arc->getRadius() + hw;
  } else {
    const SM_GeomYZ_Line plating(segment->p1(), segment->p2());
    const SkObj_ScratchNormal normal1(plating, p1);
    const SkObj_ScratchNormal normal2(plating, p2);
    // Each end is replaced by the point where its normal meets the plating, so that the web's
    // direction starts exactly on both lines.
    p1 = plating.intersection(normal1.line());
    p2 = plating.intersection(normal2.line());
    far1 = normal1.farEnd(p1, NormalFailure);
    far2 = normal2.farEnd(p2, NormalFailure);
  }
  // Both directions are built from the addresses of these points, so the points must have their
  // final values by now.
  const SM_GeomYZ_LineSegment d1(&p1, &far1);
  const SM_GeomYZ_LineSegment d2(&p2, &far2);
  const double sign = s ? 1.0 : -1.0;
  // The parameter is a fraction of the direction's length. With a radius of 2.0 and hw = 0.3 it is
  // 0.15 towards the centre or -0.15 away from it; the second lies outside the segment, which is
  // why the extended form is used.
  SM_GeomYZ_Point q1 = d1.pointAtS_ext(sign * hw / d1.length());
  SM_GeomYZ_Point q2 = d2.pointAtS_ext(sign * hw / d2.length());
  const FlangeSide flange(*segment, q1, q2, flangeRadius);

  // Set for arcs alone; a straight web needs no middle points.
  SM_GeomYZ_Point mp, mf;
  if (arc) {
    mp = arc->pointAtS(0.5);
    mf = flange.segment().pointAtS(0.5);
  }

  // The bracket triangles: the free edge's corner, the bracket's top on the
  // web's line and its toe along the flange.
  std::vector<SM_GeomYZ_Point> a, b;
  const auto bracketAt = [&](const SM_GeomYZ_Point& p, const SM_GeomYZ_LineSegment& d, const SM_GeomYZ_Point& q, bool first,
                             std::vector<SM_GeomYZ_Point>& outline) {
    const int k = connection.lookup(p);
    if (k < 0)
      return;
    if (k > 3)
      throw GuiTextException("Unexpcted bracket connection!");
    // The bracket's size follows the stiffener's end that was matched, not the segment's end: k =
    // 2 at the first point takes the end bracket's dimensions.
    const double length = k < 2 ? connection.startLength : connection.endLength;
    const double height = k < 2 ? connection.startHeight : connection.endHeight;
    outline.push_back(q);
    outline.push_back(d.pointAtS_ext(sign * (hw + height) / d.length()));
    const double along = flange.segment().length();
    // The toe lies one bracket length from its own end of the flange side. With a flange side of
    // 2.0 and a length of 0.5 the parameter is 0.25 at the first end and 0.75 at the second. The
    // drawn flag comes last, so it is not set for a triangle that failed on the way.
    outline.push_back(flange.segment().pointAtS(first ? length / along : (along - length) / along));
    (first ? connection.drawnAtFirst : connection.drawnAtSecond) = true;
  };
  // A failing bracket costs its triangle and not the web: the failure is logged here and drawing
  // goes on.
  try {
    bracketAt(p1, d1, q1, true, a);
    bracketAt(p2, d2, q2, false, b);
  } catch (const TextException& e) {
    (ML::__mlException<ML::__mlWarning>() << "Cannot complete presentation for transverse stiffener Id="
                                          << static_cast<unsigned long>(stiffener.Id()) << ". Reason: " << e.text())
        .log();
    // An outline is kept if it has all three points, so a first triangle that was finished
    // survives a failure at the second end.
    if (a.size() < 3) {
      a.clear();
      connection.drawnAtFirst = false;
    }
    if (b.size() < 3) {
      b.clear();
      connection.drawnAtSecond = false;
    }
  }

  double z = 0.0;
  const std::string path = pathAndZOf(stiffener, identity, z);
  auto* item = new SkObj_TransvStruct(canvas, path, arc ? SkObj_TransvStruct::Circular : SkObj_TransvStruct::Straight,
                                      SkObj_TransvStruct::MiddleOfSpan);
  const bool middles = mp.Y() != 0.0 && mp.Z() != 0.0 && mf.Y() != 0.0 && mf.Z() != 0.0;
  const auto add = [item](const SM_GeomYZ_Point& p) { item->addPoint(p.Y(), p.Z()); };
  // The points go round the outline in one direction: up the first end, along the free edge, down
  // the second end and back along the plating. A bracket adds its top and toe, its corner being
  // the free edge's end already added. A plain straight web has 4 points, an arc with its middles
  // and two brackets 10.
  add(p1);
  add(q1);
  if (a.size() == 3) {
    add(a[1]);
    add(a[2]);
  }
  if (middles)
    add(mf);
  if (b.size() == 3) {
    add(b[2]);
    add(b[1]);
  }
  add(q2);
  add(p2);
  if (middles)
    add(mp);

  // Null on a canvas that is not a sketch view; the item and its brackets are drawn there all the
  // same, just not registered.
  auto* view = qobject_cast<SK2D_View*>(canvas);
  if (view)
    view->registerItem(path, item);
  if (a.size() == 3) {
    const std::string bracket = bracketPath(stiffener, stiffener.myBracket1);
    SK2D_BracketShape* shape = item->addStartBracket(bracket, a[0].Y(), a[0].Z(), a[1].Y(), a[1].Z(), a[2].Y(), a[2].Z());
    if (view)
      view->registerItem(bracket, shape);
  }
  if (b.size() == 3) {
    const std::string bracket = bracketPath(stiffener, stiffener.myBracket2);
    // The end bracket is handed over as toe, top, corner, the reverse of the start bracket, which
    // keeps the direction of the web's outline.
    SK2D_BracketShape* shape = item->addEndBracket(bracket, b[2].Y(), b[2].Z(), b[1].Y(), b[1].Z(), b[0].Y(), b[0].Z());
    if (view)
      view->registerItem(bracket, shape);
  }
  item->setNrmPen(QPen(Qt::black, 1, Qt::SolidLine));
  item->setHglPen(QPen(Qt::red, 3, Qt::SolidLine));
  item->setNrmBrush(QBrush(Qt::NoBrush));
  item->setHglBrush(QBrush(Qt::black, Qt::BDiagPattern));
  item->setZ(z);
  return item;
}

SkObj_Item* SkObj_ItemFactory::createPsmItem(QGraphicsScene* canvas, SM_Tech_TransvStiffener* stiffener, SM_Tech_TransvSpan* span,
                                             const SM_Tech_TransvSpan& identity)
{
  double z = 0.0;
  const std::string path = pathAndZOf(*stiffener, identity, z);
  // The two ends of the span are joined directly, so bends or arcs between them do not show in
  // this line.
  const SM_GeomYZ_Point start = span->startPoint();
  const SM_GeomYZ_Point end = span->endPoint();
  auto* item = new SkObj_PSM(canvas, path, start.Y(), start.Z(), end.Y(), end.Z());
  // Identified by the stiffener, the line still follows the given span.
  item->setGeometryPath(ActMan_Uri::toPath(*span));
  item->setNrmPen(QPen(Qt::black, 3, Qt::SolidLine));
  item->setHglPen(QPen(Qt::red, 3, Qt::SolidLine));
  item->setNrmBrush(QBrush(Qt::NoBrush));
  item->setHglBrush(QBrush(Qt::NoBrush));
  item->setZ(z);
  // The answer is not used: the line is returned on a plain canvas as well.
  registered(canvas, path, item);
  return item;
}
