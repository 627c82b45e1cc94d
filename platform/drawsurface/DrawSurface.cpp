/*
 * Keeps the state of a drawing surface and maps logical coordinates to device pixels. The drawing
 * calls pass their points on unconverted to the matching do... functions; deviceX and deviceY do
 * the conversion from the map mode, origins and extents. Selecting a pen, brush, font or text
 * setting returns the previous one, so a caller can put it back. ArcPoints stands apart and turns
 * an elliptical arc into points to join by lines.
 */
#include "DrawSurface.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace Draw {
namespace {
// The default font of a picture box: 8 points.
constexpr double DefaultFontPoints = 8.0;
} // namespace

// Cut to whole millimetres, not rounded: 100 pixels at 96 dots per inch are 26.46 mm and give 26.
// An unknown resolution gives 0.
int DrawSurface::widthMillimetres() const
{
  return dotsPerInchX() > 0 ? static_cast<int>(pixelWidth() * 25.4 / dotsPerInchX()) : 0;
}

int DrawSurface::heightMillimetres() const
{
  return dotsPerInchY() > 0 ? static_cast<int>(pixelHeight() * 25.4 / dotsPerInchY()) : 0;
}

// The extents are left alone and count only in Anisotropic mode, while the origins apply in every
// mode.
MapMode DrawSurface::setMapMode(MapMode mode)
{
  const MapMode previous = map_.mode;
  map_.mode = mode;
  return previous;
}

bool DrawSurface::setWindowExt(int cx, int cy)
{
  // scaleX and scaleY divide by the window extent, so a 0 is refused and the old extent kept.
  // Negative values pass and flip the axis.
  if (cx == 0 || cy == 0)
    return false;
  map_.windowExt = {cx, cy};
  return true;
}

bool DrawSurface::setViewportExt(int cx, int cy)
{
  // A 0 here would make the scale 0, by which textExtent divides.
  if (cx == 0 || cy == 0)
    return false;
  map_.viewportExt = {cx, cy};
  return true;
}

double DrawSurface::scaleX() const
{
  switch (map_.mode) {
  case MapMode::Anisotropic:
    return double(map_.viewportExt.cx) / map_.windowExt.cx;
  case MapMode::LoMetric:
    // A LoMetric unit is 0.1 mm, 254 to the inch: at 96 dots per inch, 254 units give 96 pixels.
    return dotsPerInchX() / 254.0;
  case MapMode::Text:
    break;
  }
  return 1.0;
}

double DrawSurface::scaleY() const
{
  switch (map_.mode) {
  case MapMode::Anisotropic:
    return double(map_.viewportExt.cy) / map_.windowExt.cy;
  case MapMode::LoMetric:
    // Negative because LoMetric y grows upwards while device rows grow downwards.
    return -dotsPerInchY() / 254.0;
  case MapMode::Text:
    break;
  }
  return 1.0;
}

double DrawSurface::deviceX(double x) const
{
  // With window origin 10, scale 2 and viewport origin 5, x = 20 gives (20 - 10) * 2 + 5 = 25. The
  // result is not rounded.
  return (x - map_.windowOrg.x) * scaleX() + map_.viewportOrg.x;
}

double DrawSurface::deviceY(double y) const
{
  return (y - map_.windowOrg.y) * scaleY() + map_.viewportOrg.y;
}

Pen DrawSurface::selectPen(const Pen& pen)
{
  return std::exchange(pen_, pen);
}

Brush DrawSurface::selectBrush(const Brush& brush)
{
  return std::exchange(brush_, brush);
}

Font DrawSurface::selectFont(const Font& font)
{
  return std::exchange(font_, font);
}

std::uint32_t DrawSurface::setTextColor(std::uint32_t colour)
{
  return std::exchange(textColour_, colour);
}

int DrawSurface::setTextAlign(int align)
{
  return std::exchange(align_, align);
}

bool DrawSurface::setTransparentBackground(bool transparent)
{
  return std::exchange(transparent_, transparent);
}

std::uint32_t DrawSurface::setBackgroundColor(std::uint32_t colour)
{
  return std::exchange(background_, colour);
}

MixMode DrawSurface::setMixMode(MixMode mode)
{
  return std::exchange(mix_, mode);
}

void DrawSurface::lineTo(int x, int y)
{
  doLine(current_, {x, y});
  // Moved only after drawing, so that successive calls join up; line() therefore also leaves the
  // position at its end point.
  current_ = {x, y};
}

void DrawSurface::line(int x1, int y1, int x2, int y2)
{
  moveTo(x1, y1);
  lineTo(x2, y2);
}

void DrawSurface::rectangle(int x1, int y1, int x2, int y2)
{
  doRectangle({x1, y1}, {x2, y2});
}

void DrawSurface::ellipse(int x1, int y1, int x2, int y2)
{
  doEllipse({x1, y1}, {x2, y2});
}

void DrawSurface::arc(int x1, int y1, int x2, int y2, Point start, Point end)
{
  doArc({x1, y1}, {x2, y2}, start, end);
}

void DrawSurface::polygon(const std::vector<Point>& points)
{
  if (points.size() >= 2)
    doPolygon(points);
}

void DrawSurface::polyline(const std::vector<Point>& points)
{
  if (points.size() >= 2)
    doPolyline(points);
}

void DrawSurface::setPixel(int x, int y, std::uint32_t colour)
{
  doPixel({x, y}, colour);
}

void DrawSurface::textOut(int x, int y, const std::string& text)
{
  if (!text.empty())
    doText({x, y}, text);
}

double DrawSurface::fontPixelHeight() const
{
  // Height 0 stands for the default font: 8 points at 96 dots per inch give -10.67. Otherwise the
  // height keeps its own sign, which the fabs protects from LoMetric's negative scale.
  if (font_.height == 0)
    return -DefaultFontPoints * dotsPerInchY() / 72.0;
  return font_.height * std::fabs(scaleY());
}

Extent DrawSurface::textExtent(const std::string& text) const
{
  // Measured in pixels, then divided back to logical units: 31 pixels at scale 2 are 15.5 and
  // round to 16.
  const Extent device = deviceTextExtent(text, fontPixelHeight());
  const double sx = std::fabs(scaleX()), sy = std::fabs(scaleY());
  return {static_cast<int>(std::lround(device.cx / sx)), static_cast<int>(std::lround(device.cy / sy))};
}

bool DrawSurface::startDoc(const std::string&)
{
  return true;
}

bool DrawSurface::startPage()
{
  return true;
}

bool DrawSurface::endPage()
{
  return true;
}

bool DrawSurface::endDoc()
{
  return true;
}

std::vector<std::pair<double, double>> ArcPoints(Point a, Point b, Point start, Point end, double pixelsPerUnit)
{
  const double cx = (a.x + b.x) / 2.0, cy = (a.y + b.y) / 2.0;
  const double rx = std::fabs(b.x - a.x) / 2.0, ry = std::fabs(b.y - a.y) / 2.0;
  std::vector<std::pair<double, double>> points;
  // A flat box gives no points; the angles below divide by both radii.
  if (rx <= 0.0 || ry <= 0.0)
    return points;
  const double twoPi = 2.0 * std::numbers::pi;
  // The rays are taken on the circle the ellipse is stretched from, so that
  // a point on the ellipse gives its own angle.
  const double a1 = std::atan2((start.y - cy) / ry, (start.x - cx) / rx);
  const double a2 = std::atan2((end.y - cy) / ry, (end.x - cx) / rx);
  // Adding a full turn keeps the sweep from going negative: from 170 to -170 degrees is -340 + 360
  // = 20 degrees.
  double sweep = std::fmod(a2 - a1 + twoPi, twoPi);
  // Start and end on the same ray mean the whole ellipse, not an empty arc.
  if (sweep <= 1e-12)
    sweep = twoPi;
  const double lengthInPixels = sweep * std::max(rx, ry) * std::max(pixelsPerUnit, 1e-6);
  // About one step for every 3 pixels: a full circle of radius 100 at one pixel per unit is 628.3
  // long and gets 210 steps. Tiny arcs still get 8, and 720 is the cap.
  const int steps = std::clamp(static_cast<int>(std::ceil(lengthInPixels / 3.0)), 8, 720);
  points.reserve(static_cast<std::size_t>(steps) + 1);
  // Runs to steps inclusive, so both end points are in the result.
  for (int i = 0; i <= steps; ++i) {
    const double t = a1 + sweep * i / steps;
    points.emplace_back(cx + rx * std::cos(t), cy + ry * std::sin(t));
  }
  return points;
}

} // namespace Draw
