#pragma once
// The drawing model of the suite programs' picture boxes and printers, once
// for every drawing: a mapping of logical units onto the device (text,
// anisotropic and metric modes with window and viewport origins and
// extents), a current point, the selected pen, brush and font, the text
// colour and alignment, the mix mode and the pages of a document. Every
// drawing call takes logical units; a surface turns them into device pixels
// (PainterSurface over a QPainter on an image, a widget or a PDF printer) or
// keeps them as they are (RecordingSurface, for tests and previews).
// Colours are 32-bit values with red in the low byte, then green and blue.

#include <cstdint>
#include <string>
#include <vector>

class QImage;

namespace Draw {

struct Point
{
  int x = 0, y = 0;
  bool operator==(const Point&) const = default;
};

struct Extent
{
  int cx = 0, cy = 0;
  bool operator==(const Extent&) const = default;
};

enum class MapMode {
  Text,        // one logical unit per pixel, y down
  Anisotropic, // window extent onto viewport extent, each axis on its own
  LoMetric     // tenths of a millimetre, y up
};

enum class PenStyle { Solid, Dash, Dot, DashDot, DashDotDot, Null };
enum class BrushStyle { Solid, Null, DiagCross };
enum class MixMode { CopyPen, MaskPen, XorPen, NotXorPen };

// Text alignment flags, combined horizontal | vertical.
enum TextAlign : int { AlignLeft = 0, AlignRight = 2, AlignCenter = 6, AlignTop = 0, AlignBottom = 8, AlignBaseline = 24 };

struct Pen
{
  std::uint32_t colour = 0;
  int width = 0; // logical units; 0 is one pixel whatever the mapping
  PenStyle style = PenStyle::Solid;
  bool operator==(const Pen&) const = default;
};

struct Brush
{
  std::uint32_t colour = 0xFFFFFF;
  BrushStyle style = BrushStyle::Solid;
  bool operator==(const Brush&) const = default;
};

struct Font
{
  std::string face;    // empty: the surface's own face
  int height = 0;      // logical units: negative the character height, positive the cell height; 0 the default font
  bool bold = false;
  bool italic = false;
  bool operator==(const Font&) const = default;
};

// A region of the plane in logical units: the ellipse in a box, a polygon,
// or two regions combined (the points in one of them but not both, or in
// both). A result drawing paints such regions where a ring meets a wedge.
struct Region
{
  enum class Kind { Ellipse, Polygon, Xor, And };
  Kind kind = Kind::Polygon;
  std::vector<Point> points; // the box of an ellipse, the corners of a polygon
  std::vector<Region> parts; // the two regions combined
  bool operator==(const Region&) const = default;

  static Region ellipse(Point a, Point b) { return {Kind::Ellipse, {a, b}, {}}; }
  static Region polygon(std::vector<Point> corners) { return {Kind::Polygon, std::move(corners), {}}; }
  static Region combine(Region a, Region b, Kind how) { return {how, {}, {std::move(a), std::move(b)}}; }
};

struct Mapping
{
  MapMode mode = MapMode::Text;
  Point windowOrg, viewportOrg;
  Extent windowExt{1, 1}, viewportExt{1, 1};
  bool operator==(const Mapping&) const = default;
};

class DrawSurface
{
public:
  virtual ~DrawSurface() = default;

  // The device: its drawable area in pixels and its resolution.
  virtual int pixelWidth() const = 0;
  virtual int pixelHeight() const = 0;
  virtual int dotsPerInchX() const = 0;
  virtual int dotsPerInchY() const = 0;
  int widthMillimetres() const;
  int heightMillimetres() const;

  // Mapping of logical units onto device pixels.
  const Mapping& mapping() const { return map_; }
  void setMapping(const Mapping& mapping) { map_ = mapping; }
  MapMode setMapMode(MapMode mode);
  void setWindowOrg(int x, int y) { map_.windowOrg = {x, y}; }
  void setViewportOrg(int x, int y) { map_.viewportOrg = {x, y}; }
  // A zero extent is refused (false), as a mapping with it would divide by 0.
  bool setWindowExt(int cx, int cy);
  bool setViewportExt(int cx, int cy);
  // Device position of a logical point, and logical lengths as device ones.
  double deviceX(double x) const;
  double deviceY(double y) const;
  double scaleX() const; // device pixels per logical unit, signed
  double scaleY() const;

  // Selected objects and text state; each setter returns the previous one.
  Pen selectPen(const Pen& pen);
  Brush selectBrush(const Brush& brush);
  Font selectFont(const Font& font);
  const Pen& pen() const { return pen_; }
  const Brush& brush() const { return brush_; }
  const Font& font() const { return font_; }
  std::uint32_t setTextColor(std::uint32_t colour);
  std::uint32_t textColor() const { return textColour_; }
  int setTextAlign(int align);
  int textAlign() const { return align_; }
  bool setTransparentBackground(bool transparent);
  std::uint32_t setBackgroundColor(std::uint32_t colour);
  std::uint32_t backgroundColor() const { return background_; }
  MixMode setMixMode(MixMode mode);
  MixMode mixMode() const { return mix_; }

  // Drawing, in logical units.
  void moveTo(int x, int y) { current_ = {x, y}; }
  Point currentPoint() const { return current_; }
  void lineTo(int x, int y);
  void line(int x1, int y1, int x2, int y2);
  void rectangle(int x1, int y1, int x2, int y2);
  void ellipse(int x1, int y1, int x2, int y2);
  // The arc of the ellipse in the box, counterclockwise in logical units (as
  // a person sees it when y grows upward) from the ray through the start
  // point to the ray through the end point; a full ellipse when the rays
  // coincide.
  void arc(int x1, int y1, int x2, int y2, Point start, Point end);
  void polygon(const std::vector<Point>& points);
  void polyline(const std::vector<Point>& points);
  void setPixel(int x, int y, std::uint32_t colour);
  // Fills the region with the selected brush, without an outline.
  void paintRegion(const Region& region) { doPaintRegion(region); }
  void textOut(int x, int y, const std::string& text);
  // The picture stretched over the box between the two corners (a logo on a
  // printed page, a stored page shown again).
  void picture(int x1, int y1, int x2, int y2, const QImage& image) { doPicture({x1, y1}, {x2, y2}, image); }
  // Width and cell height of the text in the selected font, logical units.
  Extent textExtent(const std::string& text) const;

  // Documents and pages (printers); other surfaces accept and ignore them.
  virtual bool startDoc(const std::string& name);
  virtual bool startPage();
  virtual bool endPage();
  virtual bool endDoc();

  // Clears the whole device to the colour.
  virtual void clear(std::uint32_t colour) = 0;

protected:
  // What each surface does with a call, the state above already set.
  virtual void doLine(Point from, Point to) = 0;
  virtual void doRectangle(Point a, Point b) = 0;
  virtual void doEllipse(Point a, Point b) = 0;
  virtual void doArc(Point a, Point b, Point start, Point end) = 0;
  virtual void doPolygon(const std::vector<Point>& points) = 0;
  virtual void doPolyline(const std::vector<Point>& points) = 0;
  virtual void doPixel(Point p, std::uint32_t colour) = 0;
  virtual void doPaintRegion(const Region& region) = 0;
  virtual void doText(Point p, const std::string& text) = 0;
  virtual void doPicture(Point a, Point b, const QImage& image) = 0;
  // Extent of the text in device pixels for a font of that pixel height
  // (character height when negative, cell height when positive).
  virtual Extent deviceTextExtent(const std::string& text, double pixelHeight) const = 0;
  // The pixel height of the selected font on the device.
  double fontPixelHeight() const;
  bool transparentBackground() const { return transparent_; }

private:
  Mapping map_;
  Pen pen_;
  Brush brush_;
  Font font_;
  Point current_;
  std::uint32_t textColour_ = 0;
  std::uint32_t background_ = 0xFFFFFF;
  int align_ = AlignLeft | AlignTop;
  bool transparent_ = false;
  MixMode mix_ = MixMode::CopyPen;
};

// The points of an arc (see DrawSurface::arc) as a polyline in logical
// units, fine enough for a device whose logical unit is `pixelsPerUnit`.
std::vector<std::pair<double, double>> ArcPoints(Point a, Point b, Point start, Point end, double pixelsPerUnit);

} // namespace Draw
