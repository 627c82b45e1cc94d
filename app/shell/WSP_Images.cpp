/*
 * Supplies pictures from three sources: SVG drawings in the Qt resources, message icons painted in
 * code, and a cursor built from text bitmaps. messageIcon chooses a shape and colour by severity
 * and leaves the painting to drawShadowed. A map shared by the whole process keeps images by name
 * for HTML pages; setPageImage fills it and pageImage reads it.
 */
#include "WSP_Images.h"

#include <QFile>
#include <QMap>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QSvgRenderer>
#include <cmath>
#include <cstdio>

// Q_INIT_RESOURCE declares an external function and cannot be used inside a namespace, so this
// helper stands outside.
static void initImageResources()
{
  // The pictures live in a static library: its resource registration must be
  // pulled in by name, or the linker leaves it out.
  Q_INIT_RESOURCE(images);
}

namespace {
// The selection cursor: an arrow with a small plus sign, and its mask.
const char* const cursorXpm[] = {
    "32 32 2 1",
    "# c #000000",
    ". c None",
    "................................",
    "................................",
    "................................",
    "..#.............................",
    "..##............................",
    "..#.#...........................",
    "..#..#..........................",
    "..#...#.........................",
    "..#....#........................",
    "..#.....#.......................",
    "..#......#......................",
    "..#.......#.....................",
    "..#....#####....................",
    "..#...#.........................",
    "..#..#.#........................",
    "..#.#..#........................",
    "..##....#.......................",
    "..#.....#...............##......",
    "........................##......",
    ".........#...........########...",
    ".........................##.....",
    "........................##......",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
};
// For QCursor, a pixel set in the mask but clear in the bitmap is white, and one clear in both is
// transparent. The mask is wider than the drawing, which gives the black lines a white border that
// shows on dark backgrounds.
const char* const cursorMaskXpm[] = {
    "32 32 2 1",
    "# c #000000",
    ". c None",
    "................................",
    "................................",
    ".###............................",
    ".####...........................",
    ".#####..........................",
    ".######.........................",
    ".#######........................",
    ".########.......................",
    ".#########......................",
    ".##########.....................",
    ".###########....................",
    ".############...................",
    ".#############..................",
    ".#############..................",
    ".########.......................",
    ".#######........................",
    ".####.###.......................",
    ".###..####..............####....",
    ".##....###..............####....",
    "........###..........##########.",
    "........###..........##########.",
    "........................####....",
    "........................####....",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
};

// The map is created on first use, so callers do not depend on the order in which static objects
// are initialised.
QMap<QString, QImage>& pageImages()
{
  static QMap<QString, QImage> images;
  return images;
}

// The shadow is painted first, one pixel right and down and without an outline; in the reverse
// order it would cover part of the shape.
void drawShadowed(QPainter& painter, const QPainterPath& shape, const QColor& fill)
{
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(0x70, 0x80, 0xa0, 160));
  painter.drawPath(shape.translated(1.0, 1.0));
  painter.setPen(QPen(Qt::black, 1.0));
  painter.setBrush(fill);
  painter.drawPath(shape);
}

// Corners lie at equal angles around (7.5, 7.0). As y grows downwards, a turn of -pi/2 puts the
// first corner at the top: with radius 6.5 it is at (7.5, 0.5).
QPainterPath regularPolygon(int corners, double radius, double turn)
{
  QPolygonF points;
  for (int i = 0; i < corners; ++i) {
    const double angle = turn + 2.0 * M_PI * i / corners;
    points << QPointF(7.5 + radius * std::cos(angle), 7.0 + radius * std::sin(angle));
  }
  QPainterPath path;
  path.addPolygon(points);
  path.closeSubpath();
  return path;
}
} // namespace

QImage WSP_Images::image(const QString& name, QSize size)
{
  initImageResources();
  QSvgRenderer renderer(QStringLiteral(":/images/%1.svg").arg(name));
  if (!renderer.isValid())
    return QImage();
  // isEmpty is true as soon as one dimension is zero or negative, so a size of 16 by 0 also gets
  // the drawing's own size.
  if (size.isEmpty())
    size = renderer.defaultSize();
  QImage result(size, QImage::Format_ARGB32_Premultiplied);
  // A new QImage has undefined pixels, so the areas the drawing leaves open must be cleared first.
  result.fill(Qt::transparent);
  QPainter painter(&result);
  renderer.render(&painter);
  return result;
}

QPixmap WSP_Images::pixmap(const QString& name, QSize size)
{
  return QPixmap::fromImage(image(name, size));
}

QPixmap WSP_Images::messageIcon(int type)
{
  QImage icon(16, 15, QImage::Format_ARGB32_Premultiplied);
  icon.fill(Qt::transparent);
  QPainter painter(&icon);
  painter.setRenderHint(QPainter::Antialiasing);
  QPainterPath shape;
  QColor fill;
  switch (type) {
  case 1: // hint: green disc
    shape.addEllipse(QPointF(7.5, 7.0), 5.5, 5.5);
    fill = QColor(0x22, 0xb0, 0x33);
    break;
  case 2: // information: light violet diamond
    shape = regularPolygon(4, 6.5, -M_PI / 2);
    fill = QColor(0xc8, 0xa8, 0xf0);
    break;
  case 3: // warning: yellow triangle with an orange border
    // Moved down by 1 to sit better in the height of 15: the top corner is at y = 1 and the lower
    // two at y = 11.5.
    shape = regularPolygon(3, 7.0, -M_PI / 2).translated(0.0, 1.0);
    fill = QColor(0xff, 0xe0, 0x20);
    break;
  case 4: // error: red square
    shape.addRect(QRectF(2.5, 2.0, 10.0, 10.0));
    fill = QColor(0xe0, 0x20, 0x20);
    break;
  default: // fatal error and unknown: red octagon
    // Turning by pi/8, half the step between corners, gives a flat edge at the top instead of a
    // point.
    shape = regularPolygon(8, 6.5, M_PI / 8);
    fill = QColor(0xc0, 0x00, 0x00);
    break;
  }
  drawShadowed(painter, shape, fill);
  // Draws the outline again in orange over the black one. Without a brush the yellow fill stays
  // visible.
  if (type == 3) {
    painter.setPen(QPen(QColor(0xf0, 0x80, 0x10), 1.0));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(shape.translated(0.0, 0.0));
  }
  return QPixmap::fromImage(icon);
}

// The array must hold the header, two colour lines and 32 rows, or a null pointer where it ends
// early; a null row gives a null bitmap.
QBitmap WSP_Images::bitmapFromXpm(const char* const* xpm)
{
  if (xpm == nullptr || xpm[0] == nullptr)
    return QBitmap();
  int width = 0, height = 0, colours = 0;
  if (std::sscanf(xpm[0], "%d %d %d", &width, &height, &colours) != 3 || width != 32 || height != 32 || colours != 2)
    return QBitmap();
  // Each row takes 4 bytes of 8 pixels. They start at zero, so only set pixels need writing.
  uchar bits[32 * 4] = {};
  for (int row = 0; row < 32; ++row) {
    const char* line = xpm[3 + row];
    if (line == nullptr)
      return QBitmap();
    // The leftmost pixel goes to the highest bit: row 3, column 10 sets 0x20 in byte 3 * 4 + 1 =
    // 13. A short row ends at its terminator and the rest stays clear.
    for (int column = 0; column < 32 && line[column] != '\0'; ++column)
      if (line[column] == '#')
        bits[row * 4 + column / 8] |= static_cast<uchar>(0x80u >> (column % 8));
  }
  // The format must be named, as fromData assumes the lowest bit first by default and would mirror
  // each group of eight pixels.
  return QBitmap::fromData(QSize(32, 32), bits, QImage::Format_Mono);
}

QCursor WSP_Images::selectionCursor()
{
  // The hot spot is the tip of the arrow, the first set pixel of the drawing at column 2, row 3.
  return QCursor(bitmapFromXpm(cursorXpm), bitmapFromXpm(cursorMaskXpm), 2, 3);
}

void WSP_Images::setPageImage(const QString& name, const QImage& image)
{
  // An image already stored under the name is replaced.
  pageImages().insert(name, image);
}

QImage WSP_Images::pageImage(const QString& name)
{
  // An unknown name gives a null image and adds no entry to the map.
  return pageImages().value(name);
}
