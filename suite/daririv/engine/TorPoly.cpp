#include "TorPoly.h"

#include "DrawSurface.h"
#include "PictureBox.h"
#include "ZqUtil32.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// The picture's device context works in pixels whatever mapping the caller
// left on the surface: the calls below switch to pixels and put the caller's
// mapping and font back, the font kept at the same size on the device.
class TorPolyPixelScope
{
public:
  explicit TorPolyPixelScope(Draw::DrawSurface& surface) : mySurface(surface), myMapping(surface.mapping()), myFont(surface.font())
  {
    Draw::Font font = myFont;
    font.height = static_cast<int>(std::lround(font.height * std::fabs(surface.scaleY())));
    Draw::Mapping pixels;
    pixels.mode = Draw::MapMode::Text;
    surface.setMapping(pixels);
    surface.selectFont(font);
  }
  ~TorPolyPixelScope()
  {
    mySurface.selectFont(myFont);
    mySurface.setMapping(myMapping);
  }
  TorPolyPixelScope(const TorPolyPixelScope&) = delete;
  TorPolyPixelScope& operator=(const TorPolyPixelScope&) = delete;

private:
  Draw::DrawSurface& mySurface;
  Draw::Mapping myMapping;
  Draw::Font myFont;
};

// Picture units to device pixels and back, along each axis.
double torPolyPixelsPerUnitX(const Draw::PictureBox& picture)
{
  return picture.ScaleWidth == 0.0f ? 0.0 : picture.pixelWidth() / double(picture.ScaleWidth);
}
double torPolyPixelsPerUnitY(const Draw::PictureBox& picture)
{
  return picture.ScaleHeight == 0.0f ? 0.0 : picture.pixelHeight() / double(picture.ScaleHeight);
}

// Characters of a UTF-8 text, and its first n characters.
int torPolyCharacterCount(const std::string& text)
{
  return static_cast<int>(std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}
std::string torPolyFirstCharacters(const std::string& text, int n)
{
  int seen = 0;
  for (std::size_t i = 0; i < text.size(); ++i)
    if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80 && seen++ == n)
      return text.substr(0, i);
  return text;
}

// Rounded to the nearest whole number, halves to the even one.
long torPolyRoundHalfEven(double value)
{
  const double lower = std::floor(value);
  const double fraction = value - lower;
  if (fraction > 0.5)
    return static_cast<long>(lower) + 1;
  if (fraction < 0.5)
    return static_cast<long>(lower);
  const long whole = static_cast<long>(lower);
  return whole % 2 == 0 ? whole : whole + 1;
}

} // namespace

bool poly::IsEmpty(const PolyShape& shape)
{
  return shape.Points.empty();
}

void poly::AddPoint(PolyShape& shape, float x, float y)
{
  shape.Points.push_back({x, y});
}

void poly::ComputeCentroid(PolyShape& shape)
{
  if (IsEmpty(shape))
    return;
  // The shoelace sums; their signs follow the orientation, the quotients do not.
  double s = 0.0, sx = 0.0, sy = 0.0;
  const std::size_t n = shape.Points.size();
  for (std::size_t i = 0; i < n; ++i) {
    const PolyPoint& a = shape.Points[i];
    const PolyPoint& b = shape.Points[(i + 1) % n];
    const double c = double(a.x) * b.y - double(a.y) * b.x;
    s += c;
    sx += (double(b.x) + a.x) * c;
    sy += (double(a.y) + b.y) * c;
  }
  if (std::fabs(s) < 0.001) {
    shape.CentroidX = static_cast<float>(sx / 3.0);
    shape.CentroidY = static_cast<float>(sy / 3.0);
  } else {
    shape.CentroidX = static_cast<float>(sx / s / 3.0);
    shape.CentroidY = static_cast<float>(sy / s / 3.0);
  }
  shape.Area = static_cast<float>(std::fabs(s) / 2.0);
}

bool poly::PointInPolygon(const PolyShape& shape, float x, float y)
{
  // Crossings of the ray from the point towards -x. Each side is taken with
  // its lower end and without its upper one, so a ray through a vertex
  // counts once where the outline passes and twice or not at all where it
  // turns back: the parity stays right through the corners of a shape.
  const std::size_t n = shape.Points.size();
  bool inside = false;
  for (std::size_t i = 0; i < n; ++i) {
    const PolyPoint& a = shape.Points[i];
    const PolyPoint& b = shape.Points[(i + 1) % n];
    if ((a.y > y) == (b.y > y))
      continue;
    const double crossing = a.x + (double(y) - a.y) * (double(b.x) - a.x) / (double(b.y) - a.y);
    if (crossing < x)
      inside = !inside;
  }
  return inside;
}

bool poly::CutAtAbscissa(const PolyShape& shape, float value, int direction, std::vector<float>& ordinates)
{
  ordinates.clear();
  const std::size_t n = shape.Points.size();
  // The cut test writes the other coordinate of the crossing; it is carried
  // from side to side as the test leaves it.
  float cx = direction == 1 ? value : 0.0f;
  float cy = direction == 1 ? 0.0f : value;
  for (std::size_t i = 0; i < n; ++i) {
    const PolyPoint& a = shape.Points[i];
    const PolyPoint& b = shape.Points[(i + 1) % n];
    if (ZqUtil32::SegmentCut(a.x, a.y, b.x, b.y, direction, cx, cy, 0.01f))
      ordinates.push_back(direction == 1 ? cy : cx);
  }
  return !ordinates.empty();
}

void poly::DrawPolygon(Draw::PictureBox& picture, const PolyShape& shape)
{
  if (IsEmpty(shape) || !picture.surface)
    return;
  const double kx = torPolyPixelsPerUnitX(picture), ky = torPolyPixelsPerUnitY(picture);
  if (kx == 0.0 || ky == 0.0)
    return; // a picture without a scale shows nothing
  std::vector<Draw::Point> device;
  device.reserve(shape.Points.size());
  for (const PolyPoint& p : shape.Points)
    device.push_back({static_cast<int>(torPolyRoundHalfEven((p.x - double(picture.ScaleLeft)) * kx)),
                      static_cast<int>(torPolyRoundHalfEven((p.y - double(picture.ScaleTop)) * ky))});
  TorPolyPixelScope pixels(*picture.surface);
  picture.surface->polygon(device);
}

void poly::FillPolygon(const std::vector<PolyPoint>& points, Draw::DrawSurface& dc, float xFactor, float yFactor, float left, float top)
{
  if (points.empty())
    return;
  std::vector<Draw::Point> device;
  device.reserve(points.size());
  for (const PolyPoint& p : points)
    device.push_back({static_cast<int>(torPolyRoundHalfEven((double(p.x) - left) * xFactor)),
                      static_cast<int>(torPolyRoundHalfEven((double(p.y) - top) * yFactor))});
  dc.polygon(device);
}

void poly::LabelPolygon(Draw::PictureBox& picture, PolyShape& shape, const std::string& text, bool recompute)
{
  if (IsEmpty(shape) || !picture.surface)
    return;
  float xmin = 1e38f, xmax = -1e38f, ymin = 1e38f, ymax = -1e38f;
  for (const PolyPoint& p : shape.Points) {
    xmin = std::min(xmin, p.x);
    xmax = std::max(xmax, p.x);
    ymin = std::min(ymin, p.y);
    ymax = std::max(ymax, p.y);
  }
  if (recompute)
    ComputeCentroid(shape);
  const double kx = torPolyPixelsPerUnitX(picture), ky = torPolyPixelsPerUnitY(picture);
  if (kx == 0.0 || ky == 0.0)
    return;
  TorPolyPixelScope pixels(*picture.surface);
  Draw::DrawSurface& surface = *picture.surface;
  // Text height in picture units: negative when the picture's y grows upward.
  const double th = surface.textExtent(text).cy / ky;
  if (!(std::fabs(th) * 0.7 < double(ymax) - ymin))
    return;
  std::string shown = text;
  double tw = std::fabs(surface.textExtent(text).cx / kx);
  const double w = double(xmax) - xmin;
  if (tw > w) {
    const long n = torPolyRoundHalfEven(torPolyCharacterCount(text) * w / tw - 1.0);
    if (n < 1)
      return;
    shown = torPolyFirstCharacters(text, static_cast<int>(n));
    tw = surface.textExtent(shown).cx / kx;
  }
  const double currentX = shape.CentroidX - tw / 2.0, currentY = shape.CentroidY - th / 2.0;
  const int oldAlign = surface.setTextAlign(Draw::AlignLeft | Draw::AlignTop);
  const bool oldTransparent = surface.setTransparentBackground(true);
  surface.textOut(static_cast<int>(std::lround((currentX - picture.ScaleLeft) * kx)),
                  static_cast<int>(std::lround((currentY - picture.ScaleTop) * ky)), shown);
  surface.setTransparentBackground(oldTransparent);
  surface.setTextAlign(oldAlign);
}
