// The pictures of profiles, segments, wheels and the relative deflection.
#include "FM_PicSketch.h"

#include <QPainter>
#include <QtMath>
#include <array>

namespace {
using Weight = FM_PicSketch::Weight;

QPainterPath rect(double x, double y, double w, double h)
{
  QPainterPath path;
  path.addRect(QRectF(x, y, w, h));
  return path;
}

// A stiffener seen in section, standing on the plate with its web centred
// on `x`.
enum class ProfileKind { Flat, Angle, Bulb, Tbar };
constexpr double WebThickness = 5.0, FlangeThickness = 5.0;

QPainterPath profile(ProfileKind kind, double x, double plate, double height, double flange)
{
  const double half = WebThickness / 2.0, top = plate - height;
  QPainterPath path;
  switch (kind) {
  case ProfileKind::Flat:
    path.addRect(QRectF(x - half, top, WebThickness, height));
    break;
  case ProfileKind::Angle:
    path.moveTo(x - half, plate);
    path.lineTo(x - half, top);
    path.lineTo(x - half + flange, top);
    path.lineTo(x - half + flange, top + FlangeThickness);
    path.lineTo(x + half, top + FlangeThickness);
    path.lineTo(x + half, plate);
    path.closeSubpath();
    break;
  case ProfileKind::Bulb: {
    const double bulb = flange * 0.45;
    path.moveTo(x - half, plate);
    path.lineTo(x - half, top + 2.0);
    path.quadTo(x - half, top, x + half + 2.0, top);
    path.quadTo(x + half + bulb, top, x + half + bulb, top + bulb * 0.8);
    path.quadTo(x + half + bulb, top + bulb * 1.6, x + half, top + bulb * 2.2);
    path.lineTo(x + half, plate);
    path.closeSubpath();
    break;
  }
  case ProfileKind::Tbar:
    path.moveTo(x - half, plate);
    path.lineTo(x - half, top + FlangeThickness);
    path.lineTo(x - flange / 2.0, top + FlangeThickness);
    path.lineTo(x - flange / 2.0, top);
    path.lineTo(x + flange / 2.0, top);
    path.lineTo(x + flange / 2.0, top + FlangeThickness);
    path.lineTo(x + half, top + FlangeThickness);
    path.lineTo(x + half, plate);
    path.closeSubpath();
    break;
  }
  return path;
}
} // namespace

void FM_PicDrawings::ProfileB(FM_PicSketch& sketch)
{
  // Left, the profile in section on its plate; right, its flange seen from
  // above with the web beneath it. b runs from the web to the flange edge.
  const double plate = 140.0, webX = 32.0, flange = 40.0;
  sketch.hatched(rect(8, plate, 66, 5));
  sketch.part(profile(ProfileKind::Angle, webX, plate, 95.0, flange));
  const double edge = webX - WebThickness / 2.0 + flange;
  sketch.line(QPointF(webX, plate - 95.0 - 3), QPointF(webX, plate - 95.0 - 16), Weight::Thin, Qt::DashDotLine);
  sketch.line(QPointF(edge, plate - 95.0 - 3), QPointF(edge, plate - 95.0 - 16), Weight::Thin);
  sketch.dimension(QPointF(webX, plate - 95.0 - 11), QPointF(edge, plate - 95.0 - 11), QStringLiteral("b"), 8.0);

  const double left = 100.0, top = 30.0, length = 115.0;
  sketch.part(rect(left, top, flange, length));
  sketch.breakLine(QPointF(left - 5, top), QPointF(left + flange + 5, top));
  sketch.breakLine(QPointF(left - 5, top + length), QPointF(left + flange + 5, top + length));
  const double webTop = left + WebThickness / 2.0;
  sketch.line(QPointF(left + WebThickness, top), QPointF(left + WebThickness, top + length), Weight::Thin, Qt::DashLine);
  sketch.line(QPointF(webTop, top - 8), QPointF(webTop, top + length + 8), Weight::Thin, Qt::DashDotLine);
  sketch.dimension(QPointF(webTop, top + length * 0.5), QPointF(left + flange, top + length * 0.5), QStringLiteral("b"), 8.0);
}

void FM_PicDrawings::Corrugation(FM_PicSketch& sketch)
{
  // The corrugated plate edge-on: a plain run, a step down, then the
  // corrugations repeated N times.
  const double run = 60.0, low = 90.0, high = 30.0;
  const std::array<QPointF, 10> points{{{10, run},
                                        {48, run},
                                        {58, low},
                                        {90, low},
                                        {104, high},
                                        {136, high},
                                        {150, low},
                                        {182, low},
                                        {196, high},
                                        {212, high}}};
  QPainterPath plate;
  plate.moveTo(points[0]);
  for (std::size_t i = 1; i < points.size(); ++i)
    plate.lineTo(points[i]);
  sketch.stroke(plate);
  for (int i = 0; i < 3; ++i)
    sketch.dot(QPointF(218 + 6 * i, high), 1.3);

  sketch.dimension(QPointF(10, run - 8), QPointF(48, run - 8), QStringLiteral("x0"), 8.0);
  sketch.line(QPointF(36, run), QPointF(30, run), Weight::Thin);
  sketch.line(QPointF(30, low), QPointF(58, low), Weight::Thin);
  sketch.dimension(QPointF(36, low), QPointF(36, run), QStringLiteral("h0"), 9.0);
  sketch.line(QPointF(58, low), QPointF(58, low + 16), Weight::Thin);
  sketch.line(QPointF(90, low), QPointF(90, low + 16), Weight::Thin);
  sketch.dimension(QPointF(58, low + 11), QPointF(90, low + 11), QStringLiteral("x1"), -9.0);
  sketch.line(QPointF(104, high), QPointF(104, low + 16), Weight::Thin);
  sketch.dimension(QPointF(90, low + 11), QPointF(104, low + 11), QStringLiteral("x2"), -9.0);
  sketch.line(QPointF(90, low), QPointF(118, low), Weight::Thin);
  sketch.dimension(QPointF(118, low), QPointF(118, high), QStringLiteral("h1"), -9.0);
  // One corrugation, repeated N times.
  QPainterPath brace;
  brace.moveTo(90, high - 8);
  brace.lineTo(90, high - 12);
  brace.lineTo(182, high - 12);
  brace.lineTo(182, high - 8);
  sketch.stroke(brace, Weight::Thin);
  sketch.text(QPointF(136, high - 20), QStringLiteral("N"));
}

void FM_PicDrawings::CircleArc(FM_PicSketch& sketch)
{
  // A circle-arc segment between two nodes: its centre, its radius and the
  // tangent point where the tangents at the two nodes meet.
  const QPointF centre(135, 122), first(35, 122), second(135, 22), tangent(35, 22);
  const double radius = 100.0;
  sketch.line(first, tangent, Weight::Thin, Qt::DashLine);
  sketch.line(second, tangent, Weight::Thin, Qt::DashLine);
  QPainterPath arc;
  arc.moveTo(first);
  arc.arcTo(QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius), 180.0, -90.0);
  sketch.stroke(arc);
  sketch.dot(first);
  sketch.dot(second);
  sketch.line(centre + QPointF(-5, 0), centre + QPointF(5, 0), Weight::Thin);
  sketch.line(centre + QPointF(0, -5), centre + QPointF(0, 5), Weight::Thin);
  sketch.dimension(centre, centre + QPointF(-radius, -radius) / std::sqrt(2.0), QStringLiteral("R"), 8.0);
  sketch.text(centre + QPointF(0, 14), QStringLiteral("(yC, zC)"));
  sketch.line(tangent + QPointF(-4, -4), tangent + QPointF(4, 4), Weight::Thin);
  sketch.line(tangent + QPointF(-4, 4), tangent + QPointF(4, -4), Weight::Thin);
  sketch.text(tangent + QPointF(-6, -12), QStringLiteral("(yTan, zTan)"), Qt::AlignLeft | Qt::AlignVCenter);
}

void FM_PicDrawings::ProfileTypes(FM_PicSketch& sketch)
{
  // Flat, Angle, Bulb and T-bar on the plate: H1 and E1 the web's height
  // and thickness, H2 and E2 the flange's width and thickness.
  const double plate = 96.0, height = 60.0, top = plate - height;
  sketch.hatched(rect(5, plate, 350, 4));
  const struct
  {
    ProfileKind kind;
    const char* name;
    double flange;
  } kinds[4] = {{ProfileKind::Flat, "Flat", 0.0}, {ProfileKind::Angle, "Angle", 34.0}, {ProfileKind::Bulb, "Bulb", 24.0}, {ProfileKind::Tbar, "T-bar", 40.0}};
  for (int i = 0; i < 4; ++i) {
    const auto& k = kinds[i];
    const double x = 45.0 + 90.0 * i;
    sketch.part(profile(k.kind, x, plate, height, k.flange));
    sketch.text(QPointF(x, plate + 14), QString::fromLatin1(k.name));
    const double left = k.kind == ProfileKind::Tbar ? x - k.flange / 2.0 : x - WebThickness / 2.0;
    sketch.line(QPointF(left - 3, top), QPointF(x - 30, top), Weight::Thin);
    sketch.dimension(QPointF(x - 26, plate), QPointF(x - 26, top), QStringLiteral("H1"), 9.0);
    sketch.leader(QPointF(x + 14, top + 40), QPointF(x + WebThickness / 2.0, top + 40));
    sketch.text(QPointF(x + 16, top + 40), QStringLiteral("E1"), Qt::AlignLeft | Qt::AlignVCenter);
    if (k.kind == ProfileKind::Angle || k.kind == ProfileKind::Tbar) {
      const double right = k.kind == ProfileKind::Tbar ? x + k.flange / 2.0 : x - WebThickness / 2.0 + k.flange;
      sketch.line(QPointF(left, top - 3), QPointF(left, top - 12), Weight::Thin);
      sketch.line(QPointF(right, top - 3), QPointF(right, top - 12), Weight::Thin);
      sketch.dimension(QPointF(left, top - 9), QPointF(right, top - 9), QStringLiteral("H2"), 8.0);
      sketch.leader(QPointF(right + 10, top + FlangeThickness + 10), QPointF(right - 1, top + FlangeThickness - 1));
      sketch.text(QPointF(right + 12, top + FlangeThickness + 14), QStringLiteral("E2"), Qt::AlignLeft | Qt::AlignVCenter);
    }
  }
}

void FM_PicDrawings::Wheels(FM_PicSketch& sketch, int index)
{
  // Seen along the ship: one, two or three wheels side by side on the
  // plating, the stiffeners beneath at the spacing s; y runs from the
  // outer wheel to the centre of the group.
  const double plate = 90.0, spacing = 50.0, centre = 120.0, pitch = 40.0;
  sketch.hatched(rect(8, plate, 224, 4));
  for (int i = 0; i < 5; ++i) {
    const double x = 20.0 + spacing * i;
    QPainterPath stiffener;
    stiffener.addRect(QRectF(x - 1.5, plate + 4, 3, 26));
    stiffener.addRect(QRectF(x - 9, plate + 30, 18, 3));
    sketch.part(stiffener);
  }
  const int wheels = index + 1;
  const double first = centre - pitch * (wheels - 1) / 2.0;
  if (wheels > 1)
    sketch.line(QPointF(first, 66), QPointF(first + pitch * (wheels - 1), 66), Weight::Outline);
  for (int w = 0; w < wheels; ++w) {
    const double x = first + pitch * w;
    QPainterPath tyre;
    tyre.addRoundedRect(QRectF(x - 10, 42, 20, plate - 42), 6, 6);
    sketch.part(tyre);
    for (double y = 50; y < plate - 4; y += 8)
      sketch.line(QPointF(x - 6, y), QPointF(x + 6, y), Weight::Thin);
  }
  if (wheels > 1) {
    sketch.line(QPointF(centre, 18), QPointF(centre, plate + 40), Weight::Thin, Qt::DashDotLine);
    sketch.line(QPointF(first, 38), QPointF(first, 22), Weight::Thin);
    sketch.dimension(QPointF(first, 28), QPointF(centre, 28), QStringLiteral("y"), 8.0);
    const double left = 170.0, right = 220.0, level = plate + 44;
    for (const double x : {left, right})
      sketch.line(QPointF(x, plate + 35), QPointF(x, level + 4), Weight::Thin);
    sketch.dimension(QPointF(left, level), QPointF(right, level), QStringLiteral("s"), -9.0);
  }
}

void FM_PicDrawings::Deflection(FM_PicSketch& sketch)
{
  // A longitudinal from a transverse bulkhead to a web frame that deflects
  // relative to it; the bending stress it causes at the web frame.
  const double bulkhead = 40.0, frame = 270.0, end = 345.0, level = 72.0, depth = 16.0, deflection = 30.0;
  sketch.hatched(rect(bulkhead - 10, 24, 10, 120));
  sketch.text(QPointF(8, 14), QStringLiteral("Transverse bulkhead"), Qt::AlignLeft | Qt::AlignVCenter);

  // The web frame, where it was (dashed) and where it has gone.
  sketch.stroke(rect(frame - 4, 24, 8, 94), Weight::Thin, Qt::DashLine);
  sketch.part(rect(frame - 4, 24 + deflection, 8, 94));
  sketch.text(QPointF(frame, 14), QStringLiteral("Web frame"));

  // The longitudinal: clamped at both ends, its ends offset by the
  // deflection (w = d (3t² - 2t³)), level beyond the web frame.
  auto shape = [&](double offset) {
    QPainterPath path;
    for (int i = 0; i <= 40; ++i) {
      const double t = i / 40.0;
      const QPointF p(bulkhead + (frame - bulkhead) * t, level + offset + deflection * (3 * t * t - 2 * t * t * t));
      if (i == 0)
        path.moveTo(p);
      else
        path.lineTo(p);
    }
    path.lineTo(end, level + offset + deflection);
    return path;
  };
  QPainterPath beam = shape(-depth / 2);
  beam.connectPath(shape(depth / 2).toReversed());
  beam.closeSubpath();
  sketch.part(beam);
  sketch.breakLine(QPointF(end, level + deflection - depth), QPointF(end, level + deflection + depth));
  // Where its axis was before the web frame moved.
  sketch.line(QPointF(bulkhead, level), QPointF(end, level), Weight::Thin, Qt::DashDotLine);

  // The relative deflection between the bulkhead and the web frame.
  const double dimX = 310.0;
  sketch.dimension(QPointF(dimX, level), QPointF(dimX, level + deflection), QString(), 0.0);
  sketch.leader(QPointF(330, 154), QPointF(dimX + 1, level + deflection * 0.5));
  sketch.text(QPointF(345, 162), QStringLiteral("Relative deflection"), Qt::AlignRight | Qt::AlignVCenter);

  // The bending stress over the depth at the web frame: tension on one face,
  // compression on the other.
  const double x = frame - 34.0, half = depth / 2.0 + 10.0, sigma = 18.0;
  const double t = (x - bulkhead) / (frame - bulkhead);
  const double mid = level + deflection * (3 * t * t - 2 * t * t * t);
  QPainterPath stress;
  stress.moveTo(x, mid - half);
  stress.lineTo(x - sigma, mid - half);
  stress.lineTo(x + sigma, mid + half);
  stress.lineTo(x, mid + half);
  stress.closeSubpath();
  sketch.part(stress);
  for (double y = mid - half + 4; y < mid + half - 1; y += 4) {
    const double s = sigma * (y - mid) / half;
    if (std::abs(s) > 4)
      sketch.leader(QPointF(x, y), QPointF(x + s, y));
  }
  sketch.line(QPointF(x, mid - half - 4), QPointF(x, mid + half + 4), Weight::Outline);
  sketch.leader(QPointF(180, 154), QPointF(x - 6, mid + 8));
  sketch.text(QPointF(180, 162), QStringLiteral("Bending stress"));
}
