/*
 * Draws the zone picture beside the material table and the bow flare sketch, and gives grids their
 * number limits. A zone icon starts a drag that carries its zone number; YarbZonePicture asks
 * rowAt whether a row lies under the pointer and passes the drop to dropped, so the owner sets
 * both functions and moves the icon itself. Positions cross this interface in twips, while Qt's
 * events and widgets work in pixels.
 */
#include "YarbWidgets.h"

#include "Vbrt.h"
#include "YarbState.h"

#include <QDrag>
#include <QDragEnterEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTableWidget>
#include <cmath>

namespace {
// A private type, so that drags of other content are refused.
const char* const ZoneMime = "application/x-vandrelhull-zone";
constexpr std::array<int, 3> ZoneLeftTwips{0, 900, 1800};
const std::array<QColor, 3> ZoneColours{QColor(0x1f, 0x5f, 0xa8), QColor(0x2e, 0x8b, 0x57), QColor(0xc0, 0x60, 0x10)};
const std::array<const char*, 3> ZoneLetters{"B", "N", "D"};

QPixmap zonePixmap(int zone)
{
  QPixmap pixmap(48, 16);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setBrush(ZoneColours[static_cast<std::size_t>(zone)]);
  painter.setPen(Qt::NoPen);
  painter.drawRoundedRect(QRectF(1, 1, 46, 14), 4, 4);
  // A small arrow pointing at the row the zone takes its material from.
  painter.setBrush(Qt::white);
  const QPointF arrow[3] = {QPointF(5, 4), QPointF(11, 8), QPointF(5, 12)};
  painter.drawPolygon(arrow, 3);
  painter.setPen(Qt::white);
  QFont font = painter.font();
  font.setBold(true);
  font.setPixelSize(11);
  painter.setFont(font);
  painter.drawText(QRectF(14, 0, 32, 16), Qt::AlignCenter, ZoneLetters[static_cast<std::size_t>(zone)]);
  return pixmap;
}
} // namespace

// The object name carries the zone number, counted from 0.
YarbZoneIcon::YarbZoneIcon(int zone, QWidget* parent) : QLabel(parent), myZone(zone)
{
  setObjectName(QStringLiteral("IMG_Zone_%1").arg(zone));
  setPixmap(zonePixmap(zone));
  setFixedSize(48, 16);
  setCursor(Qt::OpenHandCursor);
}

void YarbZoneIcon::mousePressEvent(QMouseEvent* event)
{
  if (!myDraggable || event->button() != Qt::LeftButton) {
    QLabel::mousePressEvent(event);
    return;
  }
  // The drag takes over the data object, and Qt disposes of the drag itself. The exec call returns
  // only when the drag has ended.
  auto* drag = new QDrag(this);
  auto* data = new QMimeData;
  data->setData(ZoneMime, QByteArray::number(myZone));
  drag->setMimeData(data);
  drag->setPixmap(pixmap(Qt::ReturnByValue));
  drag->setHotSpot(event->pos());
  drag->exec(Qt::MoveAction);
}

YarbZonePicture::YarbZonePicture(QWidget* parent) : QWidget(parent)
{
  setObjectName("PIC_Zone");
  setAcceptDrops(true);
  // The last column's left edge, the 48 pixels of an icon and 4 to spare. The extra pixel in the
  // height leaves room for the bottom line.
  const int width = YarbTwips::toPixels(ZoneLeftTwips[2]) + 52;
  setFixedSize(width, YarbTwips::toPixels(lineTop(6)) + 1);
  for (int zone = 0; zone < 3; ++zone) {
    myIcons[static_cast<std::size_t>(zone)] = new YarbZoneIcon(zone, this);
    moveIconAboveRows(zone);
  }
}

// The icon's top lies 0.85 of a row height above the first material row.
void YarbZonePicture::moveIconAboveRows(int zone)
{
  // In the band of the column captions, where a drop finds no row: an icon
  // drawn on row 1 would say material 1 while none is stored.
  const int rowHeight = lineTop(1) - lineTop(0);
  moveIcon(zone, lineTop(0) - rowHeight + static_cast<int>(std::lround(0.15 * rowHeight)));
}

// In twips, with rows counted from 0: lineTop(0) is the top of the first material row and
// lineTop(6) the lower edge of the sixth.
int YarbZonePicture::lineTop(int row)
{
  return YarbTwips::HeaderHeight + row * YarbTwips::RowHeight;
}

void YarbZonePicture::moveIcon(int zone, int topTwips)
{
  icon(zone).move(YarbTwips::toPixels(ZoneLeftTwips[static_cast<std::size_t>(zone)]), YarbTwips::toPixels(topTwips));
}

// Worked back from whole pixels, so it can differ slightly from the top given to moveIcon.
int YarbZonePicture::iconTop(int zone) const
{
  return icon(zone).y() * YarbTwips::PerPixel;
}

// Closes both ends: the picture takes no drops and the icons start no drags.
void YarbZonePicture::setDropEnabled(bool enabled)
{
  setAcceptDrops(enabled);
  for (YarbZoneIcon* each : myIcons) {
    each->setDraggable(enabled);
    each->setCursor(enabled ? Qt::OpenHandCursor : Qt::ArrowCursor);
  }
}

void YarbZonePicture::paintEvent(QPaintEvent*)
{
  QPainter painter(this);
  painter.fillRect(rect(), palette().color(QPalette::Base));
  painter.setPen(palette().color(QPalette::Mid));
  // Seven lines bound the six rows.
  for (int row = 0; row <= 6; ++row) {
    const int y = YarbTwips::toPixels(lineTop(row));
    painter.drawLine(0, y, width(), y);
  }
  for (int zone = 1; zone < 3; ++zone) {
    const int x = YarbTwips::toPixels(ZoneLeftTwips[static_cast<std::size_t>(zone)]) - 4;
    painter.drawLine(x, 0, x, height());
  }
}

// Qt sends the later move and drop events only if the entering drag is accepted, so the row is
// left to dragMoveEvent.
void YarbZonePicture::dragEnterEvent(QDragEnterEvent* event)
{
  if (event->mimeData()->hasFormat(ZoneMime))
    event->acceptProposedAction();
  else
    event->ignore();
}

void YarbZonePicture::dragMoveEvent(QDragMoveEvent* event)
{
  // The no-drop pointer where no material row lies under the icon.
  const double y = event->pos().y() * YarbTwips::PerPixel;
  // Without a rowAt function every position is refused; a negative row means that none lies there.
  if (event->mimeData()->hasFormat(ZoneMime) && rowAt && rowAt(y) >= 0)
    event->acceptProposedAction();
  else
    event->ignore();
}

void YarbZonePicture::dropEvent(QDropEvent* event)
{
  if (!event->mimeData()->hasFormat(ZoneMime))
    return;
  const int zone = event->mimeData()->data(ZoneMime).toInt();
  event->acceptProposedAction();
  // The number comes out of the drag's data and will serve as an index, so its range is checked
  // first. The height is passed in twips from the top of this picture.
  if (dropped && zone >= 0 && zone < 3)
    dropped(zone, event->pos().y() * YarbTwips::PerPixel);
}

YarbBowFlareSketch::YarbBowFlareSketch(QWidget* parent) : QWidget(parent)
{
  setObjectName("Picture1");
  setMinimumSize(320, 240);
}

// The bow seen from ahead: the flared side above the waterline with the
// breadth b at the deck and the heights a0, a1, a2 of the flare.
void YarbBowFlareSketch::paintEvent(QPaintEvent*)
{
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.fillRect(rect(), palette().color(QPalette::Window));
  const double w = width();
  const double h = height();
  // The sketch scales with the widget, and y grows downwards. At the minimum size of 320 by 240
  // the deck lies at 36, the waterline at 148.8 and the bottom at 204, around a centre line at x =
  // 112.
  const double baseY = h * 0.85;
  const double waterY = h * 0.62;
  const double deckY = h * 0.15;
  const double centreX = w * 0.35;
  const double keelHalf = w * 0.05;
  const double waterHalf = w * 0.12;
  const double deckHalf = w * 0.30;

  QPainterPath hull;
  // Runs from the left deck edge down, across the bottom and up the right side in mirror image;
  // closing the path draws the deck.
  hull.moveTo(centreX - deckHalf, deckY);
  hull.cubicTo(centreX - deckHalf * 0.8, deckY + (waterY - deckY) * 0.6, centreX - waterHalf, waterY - 10, centreX - waterHalf, waterY);
  hull.lineTo(centreX - keelHalf, baseY);
  hull.lineTo(centreX + keelHalf, baseY);
  hull.lineTo(centreX + waterHalf, waterY);
  hull.cubicTo(centreX + waterHalf, waterY - 10, centreX + deckHalf * 0.8, deckY + (waterY - deckY) * 0.6, centreX + deckHalf, deckY);
  hull.closeSubpath();
  painter.setPen(QPen(palette().color(QPalette::WindowText), 2));
  painter.setBrush(palette().color(QPalette::Base));
  painter.drawPath(hull);

  painter.setPen(QPen(QColor(0x1f, 0x5f, 0xa8), 1, Qt::DashLine));
  painter.drawLine(QPointF(4, waterY), QPointF(w * 0.72, waterY));
  painter.setPen(QPen(palette().color(QPalette::WindowText), 1, Qt::DotLine));
  painter.drawLine(QPointF(centreX, deckY - 6), QPointF(centreX, baseY + 6));

  // Dimension lines: b across the deck, a0 .. a2 as heights of the flare.
  painter.setPen(QPen(QColor(0xb0, 0x20, 0x20), 1));
  const double bY = deckY - 10;
  painter.drawLine(QPointF(centreX, bY), QPointF(centreX + deckHalf, bY));
  painter.drawText(QPointF(centreX + deckHalf * 0.45, bY - 3), "b");
  const std::array<double, 3> xs{centreX + deckHalf + 14, centreX + deckHalf + 40, centreX + deckHalf + 66};
  // All three heights end at the waterline. For a widget 240 high they start at 36, 69.84 and
  // 103.68.
  const std::array<double, 3> tops{deckY, deckY + (waterY - deckY) * 0.3, deckY + (waterY - deckY) * 0.6};
  const std::array<const char*, 3> names{"a0", "a1", "a2"};
  for (std::size_t k = 0; k < 3; ++k) {
    painter.drawLine(QPointF(xs[k], tops[k]), QPointF(xs[k], waterY));
    painter.drawLine(QPointF(xs[k] - 3, tops[k]), QPointF(xs[k] + 3, tops[k]));
    painter.drawLine(QPointF(xs[k] - 3, waterY), QPointF(xs[k] + 3, waterY));
    painter.drawText(QPointF(xs[k] + 4, (tops[k] + waterY) / 2), names[k]);
  }
}

// The view does not own its delegate, so the grid is made its parent and frees it. Columns reach
// bounds counted from 0, and bounds is kept as a function, so limits can follow the current data.
void YarbNumberCells(QTableWidget& grid, std::function<CellBounds(int column)> bounds)
{
  grid.setItemDelegate(new GridCellDelegate([bounds = std::move(bounds)](const QModelIndex& index) { return bounds(index.column()); }, &grid));
}

// Reads the state's record at each call, so the limits follow changes to the ship.
CellBounds YarbAlongTheShip()
{
  const AlongTheShipRange along = AlongTheShip(Yarb::state().Bsd);
  return CellBounds::between(along.low, along.high).orEmpty();
}

// Text that gives no number counts as 0: SetMaterialRow then puts its default in the cell, and
// ReadForm would store 0.
double YarbCellNumber(const QString& text)
{
  return Vbrt::typedNumber(text.trimmed().toStdString()).value_or(0.0);
}
