/*
 * Draws the logical-unit calls of DrawSurface through Qt, and adds surfaces that own their device:
 * an image, a printer, a PDF file. A drawing method converts its points with the current mapping,
 * puts the selected pen, brush and mix mode on the painter and draws in device pixels. Without an
 * active painter it returns with nothing drawn, so a printer surface draws only between startDoc
 * and endDoc. The owning surfaces create device and painter first and then hand both to attach. A
 * PDF grows in a temporary file, which takes its final name only when endDoc succeeds.
 */
#include "PainterSurface.h"

#include <QFontMetricsF>
#include <QPaintEngine>
#include <QPrinter>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Draw {
namespace {
QColor toQColor(std::uint32_t colour)
{
  // Red is the lowest byte, the reverse of Qt's own packed RGB, so the bytes are taken apart:
  // 0xFF8040 gives red 0x40, green 0x80, blue 0xFF. The top byte is ignored and the colour is
  // opaque.
  return QColor(int(colour & 0xFFu), int(colour >> 8 & 0xFFu), int(colour >> 16 & 0xFFu));
}

Qt::PenStyle toQtStyle(PenStyle style)
{
  switch (style) {
  case PenStyle::Dash:
    return Qt::DashLine;
  case PenStyle::Dot:
    return Qt::DotLine;
  case PenStyle::DashDot:
    return Qt::DashDotLine;
  case PenStyle::DashDotDot:
    return Qt::DashDotDotLine;
  case PenStyle::Null:
    return Qt::NoPen;
  case PenStyle::Solid:
    break;
  }
  return Qt::SolidLine;
}

// The bitwise modes combine the source colour with the pixels already there. Both exclusive-or
// modes undo themselves: the same shape drawn twice brings the old pixels back.
QPainter::CompositionMode toComposition(MixMode mode)
{
  switch (mode) {
  case MixMode::MaskPen:
    return QPainter::RasterOp_SourceAndDestination;
  case MixMode::XorPen:
    return QPainter::RasterOp_SourceXorDestination;
  case MixMode::NotXorPen:
    return QPainter::RasterOp_NotSourceXorDestination;
  case MixMode::CopyPen:
    break;
  }
  return QPainter::CompositionMode_SourceOver;
}
} // namespace

PainterSurface::PainterSurface(QPainter& painter, QPaintDevice& device)
{
  attach(painter, device);
}

// Keeps plain pointers and takes no ownership, so painter and device must outlive their use here.
// Derived classes call it from their constructor body, because the painter and device they own are
// members and do not exist yet while this base is built.
void PainterSurface::attach(QPainter& painter, QPaintDevice& device)
{
  painter_ = &painter;
  device_ = &device;
}

int PainterSurface::pixelWidth() const
{
  return device_ ? device_->width() : 0;
}

int PainterSurface::pixelHeight() const
{
  return device_ ? device_->height() : 0;
}

int PainterSurface::dotsPerInchX() const
{
  // Without a device the resolution is 96, not 0, so that divisions by it stay defined.
  return device_ ? device_->logicalDpiX() : 96;
}

int PainterSurface::dotsPerInchY() const
{
  return device_ ? device_->logicalDpiY() : 96;
}

void PainterSurface::clear(std::uint32_t colour)
{
  if (!painter_ || !painter_->isActive())
    return;
  // Source mode replaces the old pixels whatever mix mode the last shape left on the painter; save
  // and restore keep the change from reaching later drawing.
  painter_->save();
  painter_->setCompositionMode(QPainter::CompositionMode_Source);
  painter_->fillRect(QRect(0, 0, pixelWidth(), pixelHeight()), toQColor(colour));
  painter_->restore();
}

QPointF PainterSurface::toDevice(Point p) const
{
  return {deviceX(p.x), deviceY(p.y)};
}

// A mapping with y upward, or corners given in any order, would yield a negative width or height;
// normalizing gives the same box for either pair of opposite corners.
QRectF PainterSurface::deviceBox(Point a, Point b) const
{
  return QRectF(toDevice(a), toDevice(b)).normalized();
}

// Sets up the painter from the selected objects before a shape is drawn. It runs for each shape
// because text drawing and region painting leave another pen on the painter. With withBrush false
// the shape stays an outline even when a solid brush is selected.
void PainterSurface::preparePen(bool withBrush)
{
  QPen qpen(toQColor(pen().colour));
  qpen.setStyle(toQtStyle(pen().style));
  // The width scales with the x axis alone and never falls below one pixel: width 3 at a scale of
  // -2 gives 6, width 1 at 0.1 gives 1. Width 0 stays 0 and is made cosmetic, which Qt draws one
  // pixel wide.
  const double width = pen().width == 0 ? 0.0 : std::max(1.0, pen().width * std::fabs(scaleX()));
  qpen.setWidthF(width);
  qpen.setCosmetic(pen().width == 0);
  // A styled line ends its dashes and dots square, as the drawing model's
  // pens do: round caps would fill the gaps of a thin line's pattern.
  qpen.setCapStyle(pen().style == PenStyle::Solid ? Qt::RoundCap : Qt::FlatCap);
  qpen.setJoinStyle(Qt::RoundJoin);
  painter_->setPen(qpen);
  if (!withBrush || brush().style == BrushStyle::Null)
    painter_->setBrush(Qt::NoBrush);
  else
    painter_->setBrush(QBrush(toQColor(brush().colour), brush().style == BrushStyle::DiagCross ? Qt::DiagCrossPattern : Qt::SolidPattern));
  // Qt supports the raster operations only on some paint engines; on the others every mix mode
  // draws as plain SourceOver.
  const bool rasterOps = painter_->paintEngine() && painter_->paintEngine()->hasFeature(QPaintEngine::RasterOpModes);
  painter_->setCompositionMode(rasterOps ? toComposition(mixMode()) : QPainter::CompositionMode_SourceOver);
  // Bitwise modes need hard edges: a pixel blended by antialiasing would not return to its old
  // colour when the shape is drawn a second time.
  painter_->setRenderHint(QPainter::Antialiasing, mixMode() == MixMode::CopyPen);
}

void PainterSurface::doLine(Point from, Point to)
{
  if (!painter_ || !painter_->isActive())
    return;
  preparePen(false);
  painter_->drawLine(toDevice(from), toDevice(to));
}

void PainterSurface::doRectangle(Point a, Point b)
{
  if (!painter_ || !painter_->isActive())
    return;
  preparePen(true);
  painter_->drawRect(deviceBox(a, b));
}

void PainterSurface::doEllipse(Point a, Point b)
{
  if (!painter_ || !painter_->isActive())
    return;
  preparePen(true);
  painter_->drawEllipse(deviceBox(a, b));
}

void PainterSurface::doArc(Point a, Point b, Point start, Point end)
{
  if (!painter_ || !painter_->isActive())
    return;
  // The arc is computed in logical units and mapped point by point, so its direction follows the
  // signs of both axes. The larger of the two scales sets the fineness, which keeps the curve
  // smooth on the axis that is stretched more.
  const auto points = ArcPoints(a, b, start, end, std::max(std::fabs(scaleX()), std::fabs(scaleY())));
  QPolygonF line;
  for (const auto& [x, y] : points)
    line << QPointF(deviceX(x), deviceY(y));
  preparePen(false);
  painter_->drawPolyline(line);
}

void PainterSurface::doPolygon(const std::vector<Point>& points)
{
  if (!painter_ || !painter_->isActive())
    return;
  QPolygonF shape;
  for (const Point& p : points)
    shape << toDevice(p);
  preparePen(true);
  // Under the odd-even rule, areas a self-crossing outline encloses twice stay unfilled, such as
  // the middle of a five-pointed star.
  painter_->drawPolygon(shape, Qt::OddEvenFill);
}

// Builds the region's outline in device pixels, calling itself for the parts of a combined one. An
// ellipse without exactly two corners, or a combination without exactly two parts, gives an empty
// path, which paints nothing.
QPainterPath PainterSurface::devicePath(const Region& region) const
{
  QPainterPath path;
  switch (region.kind) {
  case Region::Kind::Ellipse:
    if (region.points.size() == 2)
      path.addEllipse(deviceBox(region.points[0], region.points[1]));
    break;
  case Region::Kind::Polygon: {
    QPolygonF shape;
    for (const Point& p : region.points)
      shape << toDevice(p);
    path.addPolygon(shape);
    path.closeSubpath();
    break;
  }
  case Region::Kind::Xor:
  case Region::Kind::And:
    if (region.parts.size() == 2) {
      const QPainterPath a = devicePath(region.parts[0]), b = devicePath(region.parts[1]);
      const QPainterPath both = a.intersected(b);
      // Xor is the union less the overlap: a large and a small circle on one centre leave the ring
      // between them.
      path = region.kind == Region::Kind::And ? both : a.united(b).subtracted(both);
    }
    break;
  }
  return path;
}

void PainterSurface::doPaintRegion(const Region& region)
{
  if (!painter_ || !painter_->isActive() || brush().style == BrushStyle::Null)
    return;
  preparePen(true);
  // Must follow preparePen, which is called for its brush and mix mode but also selects the
  // outline pen.
  painter_->setPen(Qt::NoPen);
  painter_->drawPath(devicePath(region));
}

void PainterSurface::doPolyline(const std::vector<Point>& points)
{
  if (!painter_ || !painter_->isActive())
    return;
  QPolygonF line;
  for (const Point& p : points)
    line << toDevice(p);
  preparePen(false);
  painter_->drawPolyline(line);
}

void PainterSurface::doPixel(Point p, std::uint32_t colour)
{
  if (!painter_ || !painter_->isActive())
    return;
  painter_->setCompositionMode(QPainter::CompositionMode_SourceOver);
  const QPointF d = toDevice(p);
  // On a printer a pixel would vanish: a dot of a screen pixel's size.
  const double size = std::max(1.0, dotsPerInchX() / 96.0);
  // Rounding down puts the dot on whole device pixels. At 600 dots per inch its side is 600 / 96 =
  // 6.25 pixels, at 96 it is 1.
  painter_->fillRect(QRectF(std::floor(d.x()), std::floor(d.y()), size, size), toQColor(colour));
}

QFont PainterSurface::deviceFont(double pixelHeight) const
{
  QFont qfont(font().face.empty() ? QStringLiteral("Sans Serif") : QString::fromStdString(font().face));
  qfont.setBold(font().bold);
  qfont.setItalic(font().italic);
  // A negative height is the character height, a positive one the cell.
  const double size = pixelHeight < 0 ? -pixelHeight : pixelHeight / 1.2;
  // Qt accepts only pixel sizes above zero, so a height that rounds to 0 becomes 1.
  qfont.setPixelSize(std::max(1, static_cast<int>(std::lround(size))));
  return qfont;
}

Extent PainterSurface::deviceTextExtent(const std::string& text, double pixelHeight) const
{
  const QFontMetricsF metrics(deviceFont(pixelHeight), device_);
  return {static_cast<int>(std::lround(metrics.horizontalAdvance(QString::fromStdString(text)))), static_cast<int>(std::lround(metrics.height()))};
}

void PainterSurface::doText(Point p, const std::string& text)
{
  if (!painter_ || !painter_->isActive())
    return;
  const QFont qfont = deviceFont(fontPixelHeight());
  const QFontMetricsF metrics(qfont, device_);
  const QString qtext = QString::fromStdString(text);
  const double width = metrics.horizontalAdvance(qtext);
  QPointF at = toDevice(p);
  // The flags share bits: AlignCenter (6) contains AlignRight (2), so the masked value is compared
  // whole instead of testing single bits. Likewise AlignBaseline (24) contains AlignBottom (8). An
  // alignment of 30 is centred on the baseline.
  const int horizontal = textAlign() & AlignCenter;
  if (horizontal == AlignCenter)
    at.rx() -= width / 2;
  else if (horizontal == AlignRight)
    at.rx() -= width;
  // drawText expects the baseline, so top alignment moves down by the ascent, bottom alignment
  // moves up by the descent, and baseline alignment needs no shift.
  const int vertical = textAlign() & AlignBaseline;
  if (vertical == AlignBottom)
    at.ry() -= metrics.descent();
  else if (vertical != AlignBaseline)
    at.ry() += metrics.ascent();
  // Text ignores the mix mode; without this line it would inherit the mode of the last shape.
  painter_->setCompositionMode(QPainter::CompositionMode_SourceOver);
  if (!transparentBackground())
    painter_->fillRect(QRectF(at.x(), at.y() - metrics.ascent(), width, metrics.height()), toQColor(backgroundColor()));
  painter_->setFont(qfont);
  painter_->setPen(toQColor(textColor()));
  painter_->drawText(at, qtext);
}

void PainterSurface::doPicture(Point a, Point b, const QImage& image)
{
  if (!painter_ || !painter_->isActive() || image.isNull())
    return;
  painter_->setCompositionMode(QPainter::CompositionMode_SourceOver);
  painter_->setRenderHint(QPainter::SmoothPixmapTransform, true);
  // The normalized box keeps the picture upright and unmirrored even when y grows upward.
  painter_->drawImage(deviceBox(a, b), image);
}

ImageSurface::ImageSurface(int width, int height, int dotsPerInch, std::uint32_t background)
  : image_(std::max(1, width), std::max(1, height), QImage::Format_RGB32), dpi_(dotsPerInch)
{
  // QImage stores its resolution per metre, and an inch is 0.0254 m: 96 dots per inch become 3780.
  // As this is rounded, dpi_ keeps the exact figure for the resolution queries.
  const int dotsPerMetre = static_cast<int>(std::lround(dotsPerInch / 0.0254));
  image_.setDotsPerMeterX(dotsPerMetre);
  image_.setDotsPerMeterY(dotsPerMetre);
  image_.fill(toQColor(background));
  painter_ = std::make_unique<QPainter>(&image_);
  attach(*painter_, image_);
}

ImageSurface::~ImageSurface()
{
  // The painter has to let go of the image before the image is destroyed.
  painter_->end();
}

const QImage& ImageSurface::image()
{
  // The painter is restarted so that what it drew is in the image.
  painter_->end();
  // Beginning again resets the painter to Qt's defaults. The selected pen, brush and font live in
  // DrawSurface and are applied anew by the next drawing call.
  painter_->begin(&image_);
  return image_;
}

namespace {
std::unique_ptr<QPrinter> pdfPrinter(const std::string& path, int dotsPerInch, bool landscape)
{
  auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
  printer->setOutputFormat(QPrinter::PdfFormat);
  printer->setOutputFileName(QString::fromStdString(path));
  printer->setResolution(dotsPerInch);
  printer->setPageSize(QPageSize(QPageSize::A4));
  printer->setPageOrientation(landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
  return printer;
}
} // namespace

PrinterPageSurface::PrinterPageSurface(std::unique_ptr<QPrinter> printer)
  : printer_(std::move(printer)), painter_(std::make_unique<QPainter>())
{
  attach(*painter_, *printer_);
}

PrinterPageSurface::~PrinterPageSurface()
{
  if (painter_->isActive())
    painter_->end();
}

int PrinterPageSurface::pixelWidth() const
{
  return printer_->pageRect(QPrinter::DevicePixel).toRect().width();
}

int PrinterPageSurface::pixelHeight() const
{
  return printer_->pageRect(QPrinter::DevicePixel).toRect().height();
}

int PrinterPageSurface::dotsPerInchX() const
{
  return printer_->resolution();
}

int PrinterPageSurface::dotsPerInchY() const
{
  return printer_->resolution();
}

bool PrinterPageSurface::startDoc(const std::string& name)
{
  if (painter_->isActive())
    return false;
  printer_->setDocName(QString::fromStdString(name));
  pages_ = 0;
  return painter_->begin(printer_.get());
}

bool PrinterPageSurface::startPage()
{
  if (!painter_->isActive())
    return false;
  // Beginning the painter already opens the first page, so newPage is called from the second page
  // on; calling it for the first would leave a blank sheet in front.
  if (pages_ > 0 && !printer_->newPage())
    return false;
  ++pages_;
  return true;
}

bool PrinterPageSurface::endPage()
{
  return painter_->isActive();
}

bool PrinterPageSurface::endDoc()
{
  // Ending the painter is what completes the output. A second call finds it inactive and returns
  // false.
  return painter_->isActive() && painter_->end();
}

namespace {
// A new empty file beside `path`, named after it; empty when the folder
// cannot be written.
std::string temporaryBeside(const std::string& path)
{
  std::string pattern = path + ".tmpXXXXXX";
  // mkstemp creates the file and writes its unique name over the six X characters in place, so
  // pattern holds the real name afterwards. The mode is then widened from owner-only to the usual
  // one: with a umask of 022 it becomes 0644.
  const int fd = ::mkstemp(pattern.data());
  if (fd < 0)
    return {};
  // The finished file is readable as any file the user writes.
  const mode_t mask = ::umask(0);
  ::umask(mask);
  ::fchmod(fd, 0666 & ~mask);
  ::close(fd);
  return pattern;
}
} // namespace

// The temporary name is made before delegating because the base class needs it for its printer, at
// a time when temporary_ is not yet initialized.
PdfSurface::PdfSurface(const std::string& path, int dotsPerInch, bool landscape)
  : PdfSurface(path, temporaryBeside(path), dotsPerInch, landscape)
{
}

PdfSurface::PdfSurface(const std::string& path, std::string temporary, int dotsPerInch, bool landscape)
  // Without a temporary file the printer is given a name it cannot open,
  // so that the start of the document fails instead of writing elsewhere.
  : PrinterPageSurface(pdfPrinter(temporary.empty() ? path + "/" : temporary, dotsPerInch, landscape)), path_(path),
    temporary_(std::move(temporary))
{
}

PdfSurface::~PdfSurface()
{
  // A document not ended whole leaves nothing of itself.
  if (!temporary_.empty()) {
    // The base version is named on purpose: it closes the painter without the rename, and the file
    // can then be removed with no more output to come.
    PrinterPageSurface::endDoc();
    ::unlink(temporary_.c_str());
  }
}

bool PdfSurface::endDoc()
{
  if (temporary_.empty() || !PrinterPageSurface::endDoc())
    return false;
  // The data is flushed to disk before the rename, so that the final name never refers to contents
  // still unwritten after a crash. On a failure here temporary_ stays set and the destructor
  // deletes the file.
  const int written = ::open(temporary_.c_str(), O_RDONLY | O_CLOEXEC);
  const bool flushed = written >= 0 && ::fsync(written) == 0;
  if (written >= 0)
    ::close(written);
  if (!flushed || ::rename(temporary_.c_str(), path_.c_str()) != 0)
    return false;
  // An empty name marks the document as delivered: the destructor then has nothing to remove, and
  // another endDoc returns false.
  temporary_.clear();
  return true;
}

} // namespace Draw
