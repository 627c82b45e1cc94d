// The fatigue connection-type pictures: a longitudinal passing through the
// slot of a transverse web, with the web stiffener, the brackets and the hot
// spots of each connection type.
#include "FM_PicSketch.h"

#include <QPainter>
#include <QtMath>
#include <array>

namespace {
enum class Bracket { None, Straight, Curved };

// What a connection-type picture shows.
struct FatigueDetail
{
  bool collar = false;          // the slot closed by a collar plate, no web stiffener
  Bracket aft = Bracket::None;  // bracket on the aft side of the web
  Bracket fore = Bracket::None; // bracket on the fore side, at the web stiffener
  Bracket slope = Bracket::None; // web stiffener sloped towards fore, straight or curved toe
};

// The free edge of a bracket from its top at the web (or stiffener) to its
// toe on the flange: straight, or curved into the corner and running out
// tangentially onto the flange (a soft toe).
void bracketEdge(QPainterPath& path, QPointF top, QPointF toe, Bracket kind)
{
  if (kind == Bracket::Curved) {
    const QPointF span = toe - top;
    path.cubicTo(top + QPointF(0.05 * span.x(), 0.6 * span.y()), QPointF(top.x() + 0.45 * span.x(), toe.y()), toe);
  } else {
    path.lineTo(toe);
  }
}

// ---------------------------------------------------------------------------
// The 13 connection types: the longitudinal through the slot, in an oblique
// view. x runs along the ship (fore to the right), y athwartships (towards
// the viewer negative), z upwards; the longitudinal's web is the plane y = 0,
// the transverse web the plane x = 0.
namespace Slot {
constexpr double Ox = 118.0, Oy = 138.0;   // where (0, 0, 0) is drawn
constexpr double Ky = 0.55, Kz = 0.32;     // the receding athwartship axis
constexpr double AftEnd = -75.0, ForeEnd = 100.0;
constexpr double WebDepth = 60.0;          // the transverse web towards the viewer
constexpr double WebHeight = 120.0;
constexpr double Hl = 50.0, Bf = 26.0, Tf = 4.0; // longitudinal: web height, flange
constexpr double SlotWidth = 38.0, SlotHeight = 60.0, R1 = 9.0;
constexpr double Dw = 10.0, Hw = 55.0;    // web stiffener breadth and height
constexpr double BracketHeight = 36.0, BracketLength = 48.0;

QPointF at(double x, double y, double z)
{
  return {Ox + x + Ky * y, Oy - z - Kz * y};
}

QPainterPath polygon(std::initializer_list<QPointF> points)
{
  QPainterPath path;
  bool first = true;
  for (const QPointF& p : points) {
    if (first)
      path.moveTo(p);
    else
      path.lineTo(p);
    first = false;
  }
  path.closeSubpath();
  return path;
}

// The transverse web with its slot, drawn in the plane x = 0.
QPainterPath web()
{
  QPainterPath path;
  path.moveTo(at(0, 0, SlotHeight));
  path.lineTo(at(0, 0, WebHeight));
  path.lineTo(at(0, -WebDepth, WebHeight));
  path.lineTo(at(0, -WebDepth, 0));
  path.lineTo(at(0, -SlotWidth, 0));
  path.lineTo(at(0, -SlotWidth, SlotHeight - R1));
  for (int i = 1; i <= 12; ++i) {
    const double angle = M_PI / 2.0 * i / 12.0;
    path.lineTo(at(0, -SlotWidth + R1 - R1 * std::cos(angle), SlotHeight - R1 + R1 * std::sin(angle)));
  }
  path.closeSubpath();
  return path;
}

// One length of the longitudinal: its web, the top and the edge of its flange.
void longitudinal(FM_PicSketch& sketch, double from, double to)
{
  sketch.part(polygon({at(from, 0, 0), at(to, 0, 0), at(to, 0, Hl), at(from, 0, Hl)}));
  sketch.part(polygon({at(from, 0, Hl), at(to, 0, Hl), at(to, -Bf, Hl), at(from, -Bf, Hl)}));
  sketch.part(polygon({at(from, -Bf, Hl), at(to, -Bf, Hl), at(to, -Bf, Hl - Tf), at(from, -Bf, Hl - Tf)}));
}

QPainterPath bracket(bool aftSide, Bracket kind)
{
  const double face = aftSide ? 0.0 : Dw;
  const double toe = aftSide ? -BracketLength : Dw + BracketLength;
  QPainterPath path;
  path.moveTo(at(face, 0, Hl));
  path.lineTo(at(face, 0, Hl + BracketHeight));
  bracketEdge(path, at(face, 0, Hl + BracketHeight), at(toe, 0, Hl), kind);
  path.closeSubpath();
  return path;
}

// Everything but the labels: the plate, the longitudinal through the web,
// the collar or the web stiffener and its brackets.
void scene(FM_PicSketch& sketch, const FatigueDetail& detail)
{
  const double plateFront = -WebDepth - 10.0, plateBack = 6.0;
  sketch.part(polygon({at(AftEnd, plateFront, 0), at(ForeEnd, plateFront, 0), at(ForeEnd, plateBack, 0), at(AftEnd, plateBack, 0)}));
  sketch.hatched(polygon({at(AftEnd, plateFront, 0), at(ForeEnd, plateFront, 0), at(ForeEnd, plateFront, -4), at(AftEnd, plateFront, -4)}));

  longitudinal(sketch, AftEnd, 0.0);
  const QPainterPath aftBracket = bracket(true, detail.aft);
  if (detail.aft != Bracket::None)
    sketch.part(aftBracket);
  const QPainterPath webPath = web();
  sketch.part(webPath);
  if (detail.aft != Bracket::None) {
    // The part of the aft bracket behind the web, as hidden lines.
    QPainter& painter = sketch.painter();
    painter.save();
    painter.setClipPath(webPath, Qt::IntersectClip);
    sketch.stroke(aftBracket, FM_PicSketch::Weight::Thin, Qt::DashLine);
    painter.restore();
  }
  if (detail.collar) {
    QPainterPath collar = polygon({at(0, -SlotWidth - 5, 0), at(0, -SlotWidth - 5, SlotHeight + 6), at(0, -2, SlotHeight + 6),
                                   at(0, -2, Hl), at(0, -Bf, Hl), at(0, -Bf, 0)});
    sketch.hatched(collar);
  }
  longitudinal(sketch, 0.0, ForeEnd);
  for (const double end : {AftEnd, ForeEnd})
    sketch.breakLine(at(end, -Bf - 6, Hl + 4), at(end, 0, -6));

  if (!detail.collar) {
    sketch.part(polygon({at(0, 0, Hl), at(Dw, 0, Hl), at(Dw, 0, Hl + Hw), at(0, 0, Hl + Hw)}));
    if (detail.fore != Bracket::None)
      sketch.part(bracket(false, detail.fore));
  }
}

} // namespace Slot

// ---------------------------------------------------------------------------
// The 21 connection types: the longitudinal seen from the side, the
// transverse web edge-on, aft to the left and fore to the right.
namespace Side {
constexpr double Left = 8.0, Right = 232.0;
constexpr double FlangeTop = 100.0, FlangeThickness = 5.0, PlateTop = 150.0;
constexpr double WebAft = 117.0, WebFore = 123.0, WebTop = 24.0;
constexpr double Dw = 12.0, StiffTop = 44.0, StiffFore = WebFore + Dw;
constexpr double BracketTop = 60.0, BracketLength = 45.0;
constexpr double SlopeStart = StiffTop + 8.0, SlopeLength = 34.0;
constexpr double DimensionLevel = 128.0;

// Where the connection meets the flange at its aft and its fore end.
struct Ends
{
  double aft = WebAft;
  double fore = StiffFore;
};

// The plate, the longitudinal, the web edge-on, the web stiffener and the
// brackets.
Ends members(FM_PicSketch& sketch, const FatigueDetail& detail)
{
  sketch.hatched(QPainterPath([] { QPainterPath p; p.addRect(QRectF(Left, PlateTop, Right - Left, 5)); return p; }()));
  QPainterPath flange;
  flange.addRect(QRectF(Left, FlangeTop, Right - Left, FlangeThickness));
  sketch.part(flange);
  for (const double end : {Left, Right})
    sketch.breakLine(QPointF(end, FlangeTop - 6), QPointF(end, PlateTop + 8));

  // The transverse web, hidden behind the longitudinal's web below the
  // flange.
  // Above, it goes on beyond the picture: open at the top, broken off.
  sketch.painter().fillRect(QRectF(WebAft, WebTop, WebFore - WebAft, FlangeTop - WebTop), Qt::white);
  for (const double x : {WebAft, WebFore})
    sketch.line(QPointF(x, WebTop), QPointF(x, FlangeTop));
  sketch.breakLine(QPointF(WebAft - 5, WebTop), QPointF(WebFore + 5, WebTop));
  for (const double x : {WebAft, WebFore})
    sketch.line(QPointF(x, FlangeTop + FlangeThickness), QPointF(x, PlateTop), FM_PicSketch::Weight::Thin, Qt::DashLine);

  // The web stiffener on the fore side, straight or sloped towards fore.
  Ends ends;
  QPainterPath stiffener;
  stiffener.moveTo(WebFore, FlangeTop);
  stiffener.lineTo(WebFore, StiffTop);
  stiffener.lineTo(StiffFore, StiffTop);
  if (detail.slope != Bracket::None) {
    ends.fore = StiffFore + SlopeLength;
    // One plate tapering from its breadth at the top to the toe on the
    // flange: straight, or turning into the flange at the end (soft toe).
    stiffener.lineTo(StiffFore, SlopeStart);
    if (detail.slope == Bracket::Curved) {
      const QPointF turn(StiffFore + SlopeLength * 0.55, FlangeTop - 20);
      stiffener.lineTo(turn);
      stiffener.quadTo(QPointF(StiffFore + SlopeLength * 0.75, FlangeTop), QPointF(ends.fore, FlangeTop));
    } else {
      stiffener.lineTo(ends.fore, FlangeTop);
    }
  } else {
    stiffener.lineTo(StiffFore, FlangeTop);
  }
  stiffener.closeSubpath();
  sketch.part(stiffener);

  if (detail.aft != Bracket::None) {
    ends.aft = WebAft - BracketLength;
    QPainterPath bracket;
    bracket.moveTo(WebAft, FlangeTop);
    bracket.lineTo(WebAft, BracketTop);
    bracketEdge(bracket, QPointF(WebAft, BracketTop), QPointF(ends.aft, FlangeTop), detail.aft);
    bracket.closeSubpath();
    sketch.part(bracket);
  }
  if (detail.fore != Bracket::None) {
    ends.fore = StiffFore + BracketLength;
    QPainterPath bracket;
    bracket.moveTo(StiffFore, FlangeTop);
    bracket.lineTo(StiffFore, BracketTop);
    bracketEdge(bracket, QPointF(StiffFore, BracketTop), QPointF(ends.fore, FlangeTop), detail.fore);
    bracket.closeSubpath();
    sketch.part(bracket);
  }
  return ends;
}

// A distance along the flange, measured below it between `from` and `to`
// (from < to), with extension lines down from the flange.
void lengthBelow(FM_PicSketch& sketch, double from, double to, const QString& label, bool extendFrom, bool extendTo)
{
  if (extendFrom)
    sketch.line(QPointF(from, FlangeTop + FlangeThickness + 1), QPointF(from, DimensionLevel + 4), FM_PicSketch::Weight::Thin);
  if (extendTo)
    sketch.line(QPointF(to, FlangeTop + FlangeThickness + 1), QPointF(to, DimensionLevel + 4), FM_PicSketch::Weight::Thin);
  sketch.dimension(QPointF(from, DimensionLevel), QPointF(to, DimensionLevel), label, 7.0);
}

void draw(FM_PicSketch& sketch, const FatigueDetail& detail)
{
  const Ends ends = members(sketch, detail);

  sketch.leader(QPointF(100, 12), QPointF(52, 12));
  sketch.text(QPointF(48, 12), QStringLiteral("Aft"), Qt::AlignRight | Qt::AlignVCenter);
  sketch.leader(QPointF(140, 12), QPointF(188, 12));
  sketch.text(QPointF(192, 12), QStringLiteral("Fore"), Qt::AlignLeft | Qt::AlignVCenter);

  // The breadth of the web stiffener, with its arrows outside.
  sketch.line(QPointF(StiffFore, StiffTop), QPointF(StiffFore, StiffTop - 12), FM_PicSketch::Weight::Thin);
  sketch.leader(QPointF(WebFore - 12, StiffTop - 8), QPointF(WebFore, StiffTop - 8));
  sketch.leader(QPointF(StiffFore + 12, StiffTop - 8), QPointF(StiffFore, StiffTop - 8));
  sketch.text(QPointF(StiffFore + 15, StiffTop - 8), QStringLiteral("dw"), Qt::AlignLeft | Qt::AlignVCenter);

  // The distance from the web to each toe.
  if (ends.aft < WebAft)
    lengthBelow(sketch, ends.aft, WebAft, QStringLiteral("d"), true, false);
  if (ends.fore > StiffFore)
    lengthBelow(sketch, WebFore, ends.fore, QStringLiteral("d"), false, true);

  // The hot spots at the aft and the fore end of the connection.
  sketch.leader(QPointF(ends.aft - 14, FlangeTop - 22), QPointF(ends.aft - 1, FlangeTop - 1));
  sketch.text(QPointF(ends.aft - 17, FlangeTop - 28), QStringLiteral("a"));
  sketch.leader(QPointF(ends.fore + 14, FlangeTop - 22), QPointF(ends.fore + 1, FlangeTop - 1));
  sketch.text(QPointF(ends.fore + 17, FlangeTop - 28), QStringLiteral("f"));
}
} // namespace Side

// ---------------------------------------------------------------------------
// The slot seen on the face of the transverse web: u athwartships (the
// flange side negative), v downwards from the plate.
namespace Face {
constexpr double WebLeft = -110.0, WebRight = 30.0, WebTop = -115.0;
constexpr double Hl = 50.0, Bf = 26.0, Tf = 5.0, Tw = 5.0;
constexpr double SlotWidth = 38.0, SlotHeight = 62.0, R1 = 10.0;
constexpr double StiffHeight = 55.0;

QPointF arcPoint(double angle)
{
  return {-SlotWidth + R1 - R1 * std::cos(angle), -SlotHeight + R1 - R1 * std::sin(angle)};
}

QPainterPath slotEdge()
{
  QPainterPath path;
  path.moveTo(-SlotWidth, 0);
  path.lineTo(-SlotWidth, -SlotHeight + R1);
  for (int i = 1; i <= 12; ++i)
    path.lineTo(arcPoint(M_PI / 2.0 * i / 12.0));
  path.lineTo(Tw / 2.0, -SlotHeight);
  return path;
}

void draw(FM_PicSketch& sketch, const FatigueDetail& detail)
{
  QPainterPath plate;
  plate.addRect(QRectF(WebLeft - 10, 0, WebRight - WebLeft + 20, 5));
  sketch.hatched(plate);
  QPainterPath web = slotEdge();
  web.lineTo(Tw / 2.0, 0);
  web.lineTo(WebRight, 0);
  web.lineTo(WebRight, WebTop);
  web.lineTo(WebLeft, WebTop);
  web.lineTo(WebLeft, 0);
  web.closeSubpath();
  sketch.part(web);

  // The longitudinal cut by the web: an angle, its flange in the slot.
  QPainterPath section;
  section.moveTo(-Tw / 2.0, 0);
  section.lineTo(-Tw / 2.0, -Hl + Tf);
  section.lineTo(-Bf, -Hl + Tf);
  section.lineTo(-Bf, -Hl);
  section.lineTo(Tw / 2.0, -Hl);
  section.lineTo(Tw / 2.0, 0);
  section.closeSubpath();
  sketch.hatched(section);

  if (detail.collar) {
    // The collar plate lapped over the slot; the slot's edge beneath it.
    QPainterPath collar;
    collar.moveTo(-SlotWidth - 7, 0);
    collar.lineTo(-SlotWidth - 7, -SlotHeight - 7);
    collar.lineTo(Tw / 2.0, -SlotHeight - 7);
    collar.lineTo(Tw / 2.0, -Hl);
    collar.lineTo(-Bf, -Hl);
    collar.lineTo(-Bf, 0);
    collar.closeSubpath();
    sketch.part(collar);
    sketch.stroke(slotEdge(), FM_PicSketch::Weight::Thin, Qt::DashLine);
  } else {
    // The web stiffener seen end-on, standing on the flange.
    QPainterPath stiffener;
    stiffener.addRect(QRectF(-Tw / 2.0, -Hl - StiffHeight, Tw, StiffHeight));
    sketch.part(stiffener);
  }

  // The slot's width and height, and its rounded corner.
  constexpr double HeightAt = -SlotWidth - 24.0;
  sketch.line(QPointF(-SlotWidth, -SlotHeight + R1), QPointF(-SlotWidth, -SlotHeight - 17), FM_PicSketch::Weight::Thin);
  sketch.dimension(QPointF(-SlotWidth, -SlotHeight - 13), QPointF(0, -SlotHeight - 13), QStringLiteral("d"), 8.0);
  sketch.line(QPointF(-SlotWidth + R1, -SlotHeight), QPointF(HeightAt - 4, -SlotHeight), FM_PicSketch::Weight::Thin);
  sketch.line(QPointF(-SlotWidth, 0), QPointF(HeightAt - 4, 0), FM_PicSketch::Weight::Thin);
  sketch.dimension(QPointF(HeightAt, 0), QPointF(HeightAt, -SlotHeight), QStringLiteral("h"), 8.0);
  const QPointF corner = arcPoint(M_PI / 4.0);
  const QPointF label(-SlotWidth - 11, -SlotHeight + 24);
  sketch.leader(label + QPointF(4, -6), corner);
  sketch.text(label, QStringLiteral("R1"));
}
} // namespace Face

// ---------------------------------------------------------------------------
// The 13 connection types: a small oblique view of the longitudinal through
// the web, and two circles enlarging the slot (on the web's face) and the
// connection of the web stiffener (from the side).
namespace Composite {
// Draws `content` (in its own units) magnified into a circle of the
// picture: `from` of the content lands on `centre`, scaled by `scale`.
template <class Content>
void inCircle(FM_PicSketch& sketch, QPointF centre, double radius, QPointF from, double scale, Content content)
{
  QPainter& painter = sketch.painter();
  QPainterPath circle;
  circle.addEllipse(centre, radius, radius);
  painter.save();
  painter.setPen(Qt::NoPen);
  painter.setBrush(Qt::white);
  painter.drawPath(circle);
  painter.setClipPath(circle, Qt::IntersectClip);
  painter.translate(centre);
  painter.scale(scale, scale);
  painter.translate(-from);
  FM_PicSketch inside(painter, sketch.zoom() * scale);
  content(inside);
  painter.restore();
  sketch.stroke(circle, FM_PicSketch::Weight::Thin);
}

// A small circle on the overview and a line from it to the enlarging one.
void callout(FM_PicSketch& sketch, QPointF spot, QPointF centre, double radius)
{
  constexpr double Mark = 6.0;
  QPainterPath mark;
  mark.addEllipse(spot, Mark, Mark);
  sketch.stroke(mark, FM_PicSketch::Weight::Thin);
  const QPointF toward = centre - spot;
  const double distance = std::hypot(toward.x(), toward.y());
  if (distance > radius + Mark)
    sketch.line(spot + toward / distance * Mark, centre - toward / distance * radius, FM_PicSketch::Weight::Thin);
}

void draw(FM_PicSketch& sketch, const FatigueDetail& detail)
{
  // The overview, at half size in the upper left corner.
  constexpr double OverviewScale = 0.5;
  const QPointF overviewAt(2, 0);
  auto overview = [&](QPointF p) { return overviewAt + p * OverviewScale; };
  QPainter& painter = sketch.painter();
  painter.save();
  painter.translate(overviewAt);
  painter.scale(OverviewScale, OverviewScale);
  FM_PicSketch small(painter, sketch.zoom() * OverviewScale);
  Slot::scene(small, detail);
  painter.restore();

  // The slot, on the face of the web.
  const QPointF slotCentre(50, 134);
  constexpr double SlotRadius = 44.0, SlotScale = 0.75;
  const QPointF slotFrom(-30, -36);
  callout(sketch, overview(Slot::at(0, -Slot::SlotWidth * 0.5, Slot::SlotHeight * 0.8)), slotCentre, SlotRadius);
  inCircle(sketch, slotCentre, SlotRadius, slotFrom, SlotScale, [&](FM_PicSketch& inside) { Face::draw(inside, detail); });
  auto onFace = [&](QPointF p) { return slotCentre + (p - slotFrom) * SlotScale; };

  std::vector<QPointF> spots;
  if (detail.collar) {
    spots = {onFace({-Face::Bf, -Face::Hl}), onFace({Face::Tw / 2.0, -Face::Hl})};
  } else {
    // The connection, from the side.
    const QPointF sideCentre(178, 100);
    constexpr double SideRadius = 57.0, SideScale = 0.62;
    const QPointF sideFrom(Side::WebFore + 4, 94);
    callout(sketch, overview(Slot::at(Slot::Dw * 0.5, 0, Slot::Hl + 14)), sideCentre, SideRadius);
    Side::Ends ends;
    inCircle(sketch, sideCentre, SideRadius, sideFrom, SideScale, [&](FM_PicSketch& inside) {
      ends = Side::members(inside, detail);
      const double dimension = Side::StiffFore + Side::BracketLength + 9;
      inside.line(QPointF(Side::StiffFore, Side::StiffTop), QPointF(dimension + 4, Side::StiffTop), FM_PicSketch::Weight::Thin);
      inside.line(QPointF(ends.fore, Side::FlangeTop), QPointF(dimension + 4, Side::FlangeTop), FM_PicSketch::Weight::Thin);
      inside.dimension(QPointF(dimension, Side::FlangeTop), QPointF(dimension, Side::StiffTop), QStringLiteral("hw"), -9.0);
      if (detail.aft != Bracket::None)
        Side::lengthBelow(inside, ends.aft, Side::WebAft, QStringLiteral("a hw"), true, false);
      if (detail.fore != Bracket::None)
        Side::lengthBelow(inside, Side::StiffFore, ends.fore, detail.aft != Bracket::None ? QStringLiteral("b hw") : QStringLiteral("a hw"),
                          false, true);
    });
    auto onSide = [&](double x) { return sideCentre + (QPointF(x, Side::FlangeTop) - sideFrom) * SideScale; };
    spots = {onSide(ends.aft), onSide(ends.fore)};
  }
  if (detail.collar)
    sketch.hotSpots(QPointF(145, 162), spots);
  else
    sketch.hotSpots(QPointF(200, 12), spots);
}
} // namespace Composite

FatigueDetail slotDetail(int index)
{
  // 0 collar; then the brackets one side, the other side, both sides, each
  // straight and curved.
  static const std::array<FatigueDetail, 7> details{{
      {true, Bracket::None, Bracket::None, Bracket::None},
      {false, Bracket::Straight, Bracket::None, Bracket::None},
      {false, Bracket::Curved, Bracket::None, Bracket::None},
      {false, Bracket::None, Bracket::Straight, Bracket::None},
      {false, Bracket::None, Bracket::Curved, Bracket::None},
      {false, Bracket::Straight, Bracket::Straight, Bracket::None},
      {false, Bracket::Curved, Bracket::Curved, Bracket::None},
  }};
  return details[static_cast<std::size_t>(index)];
}

FatigueDetail sideDetail(int index)
{
  static const std::array<FatigueDetail, 14> details{{
      {false, Bracket::None, Bracket::None, Bracket::None},
      {false, Bracket::Straight, Bracket::None, Bracket::None},
      {false, Bracket::Curved, Bracket::None, Bracket::None},
      {false, Bracket::None, Bracket::Straight, Bracket::None},
      {false, Bracket::None, Bracket::Curved, Bracket::None},
      {false, Bracket::Straight, Bracket::Straight, Bracket::None},
      {false, Bracket::Curved, Bracket::Curved, Bracket::None},
      {false, Bracket::Straight, Bracket::Curved, Bracket::None},
      // The sloped web stiffener: straight toe, curved toe; then each with a
      // straight and with a curved bracket on the aft side.
      {false, Bracket::None, Bracket::None, Bracket::Straight},
      {false, Bracket::None, Bracket::None, Bracket::Curved},
      {false, Bracket::Straight, Bracket::None, Bracket::Straight},
      {false, Bracket::Straight, Bracket::None, Bracket::Curved},
      {false, Bracket::Curved, Bracket::None, Bracket::Straight},
      {false, Bracket::Curved, Bracket::None, Bracket::Curved},
  }};
  return details[static_cast<std::size_t>(index)];
}
} // namespace

void FM_PicDrawings::FatigueSlot(FM_PicSketch& sketch, int index)
{
  Composite::draw(sketch, slotDetail(index));
}

void FM_PicDrawings::FatigueSide(FM_PicSketch& sketch, int index)
{
  Side::draw(sketch, sideDetail(index));
}
