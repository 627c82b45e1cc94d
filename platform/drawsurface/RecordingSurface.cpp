/*
 * Keeps a list of drawing calls instead of drawing them, for inspection or for replay on another
 * surface. Each call becomes one entry through record, which stores the logical points together
 * with the pen, brush, font, text state, mix mode and mapping in force at that moment. An entry
 * therefore stands alone, and replay can restore its state without knowing the calls before it.
 */
#include "RecordingSurface.h"

#include <QImage>
#include <cmath>

namespace Draw {

// Appends an entry with the current state and returns it, so that the caller can add what only its
// kind of call has, such as a colour, a text or a region. The reference is meant for use at once,
// before another call is recorded.
RecordedCall& RecordingSurface::record(Call call, std::vector<Point> points)
{
  RecordedCall& entry = calls_.emplace_back();
  entry.call = call;
  entry.points = std::move(points);
  entry.pen = pen();
  entry.brush = brush();
  entry.font = font();
  entry.textColour = textColor();
  entry.textAlign = textAlign();
  entry.mix = mixMode();
  entry.mapping = mapping();
  return entry;
}

void RecordingSurface::clear(std::uint32_t colour)
{
  record(Call::Clear, {}).colour = colour;
}

bool RecordingSurface::startDoc(const std::string& name)
{
  record(Call::StartDoc, {}).text = name;
  return true;
}

bool RecordingSurface::startPage()
{
  record(Call::StartPage, {});
  return true;
}

bool RecordingSurface::endPage()
{
  record(Call::EndPage, {});
  return true;
}

bool RecordingSurface::endDoc()
{
  record(Call::EndDoc, {});
  return true;
}

void RecordingSurface::doLine(Point from, Point to)
{
  record(Call::Line, {from, to});
}

void RecordingSurface::doRectangle(Point a, Point b)
{
  record(Call::Rectangle, {a, b});
}

void RecordingSurface::doEllipse(Point a, Point b)
{
  record(Call::Ellipse, {a, b});
}

void RecordingSurface::doArc(Point a, Point b, Point start, Point end)
{
  // The order matters: replay reads the two box corners from places 0 and 1 and the start and end
  // points from 2 and 3.
  record(Call::Arc, {a, b, start, end});
}

void RecordingSurface::doPolygon(const std::vector<Point>& points)
{
  record(Call::Polygon, points);
}

void RecordingSurface::doPolyline(const std::vector<Point>& points)
{
  record(Call::Polyline, points);
}

void RecordingSurface::doPixel(Point p, std::uint32_t colour)
{
  record(Call::Pixel, {p}).colour = colour;
}

void RecordingSurface::doPaintRegion(const Region& region)
{
  record(Call::Region, {}).region = region;
}

void RecordingSurface::doText(Point p, const std::string& text)
{
  record(Call::Text, {p}).text = text;
}

void RecordingSurface::doPicture(Point a, Point b, const QImage& image)
{
  // The entry holds its own QImage, so it stays valid when the caller's image changes or goes
  // away; copies of the entry share it.
  record(Call::Picture, {a, b}).image = std::make_shared<const QImage>(image);
}

Extent RecordingSurface::deviceTextExtent(const std::string& text, double pixelHeight) const
{
  // Sizes are estimated without any font, so they are the same on every machine: 0.55 of the
  // character height per byte and 1.2 of it for the cell. Four ASCII letters at -20 or 24 measure
  // 44 by 24 pixels.
  const double character = pixelHeight < 0 ? -pixelHeight : pixelHeight / 1.2;
  return {static_cast<int>(std::lround(0.55 * character * double(text.size()))), static_cast<int>(std::lround(1.2 * character))};
}

// Returns copies in the order of recording, empty when no such call was made; later recording does
// not affect them.
std::vector<RecordedCall> RecordingSurface::callsOf(Call call) const
{
  std::vector<RecordedCall> found;
  for (const RecordedCall& entry : calls_)
    if (entry.call == call)
      found.push_back(entry);
  return found;
}

std::vector<std::string> RecordingSurface::texts() const
{
  std::vector<std::string> found;
  for (const RecordedCall& entry : calls_)
    if (entry.call == Call::Text)
      found.push_back(entry.text);
  return found;
}

// Repeats the calls in order through the target's public methods, so the target applies its own
// device to the logical points. The target must be another surface, as recording onto this one
// would extend the list being walked. Afterwards it keeps the state of the last entry.
void RecordingSurface::replay(DrawSurface& target) const
{
  for (const RecordedCall& entry : calls_) {
    // The recorded mapping replaces the target's own, window and viewport included, before the
    // points are used.
    target.setMapping(entry.mapping);
    target.selectPen(entry.pen);
    target.selectBrush(entry.brush);
    target.selectFont(entry.font);
    target.setTextColor(entry.textColour);
    target.setTextAlign(entry.textAlign);
    target.setMixMode(entry.mix);
    // Entries carry no background state, so replayed text is drawn without a filled box behind it.
    target.setTransparentBackground(true);
    // The fixed indexes below rely on the number of points the matching do method recorded: two
    // for a line or box, four for an arc, one for a pixel or text.
    const auto& p = entry.points;
    switch (entry.call) {
    case Call::Line:
      target.line(p[0].x, p[0].y, p[1].x, p[1].y);
      break;
    case Call::Rectangle:
      target.rectangle(p[0].x, p[0].y, p[1].x, p[1].y);
      break;
    case Call::Ellipse:
      target.ellipse(p[0].x, p[0].y, p[1].x, p[1].y);
      break;
    case Call::Arc:
      target.arc(p[0].x, p[0].y, p[1].x, p[1].y, p[2], p[3]);
      break;
    case Call::Polygon:
      target.polygon(p);
      break;
    case Call::Polyline:
      target.polyline(p);
      break;
    case Call::Pixel:
      target.setPixel(p[0].x, p[0].y, entry.colour);
      break;
    case Call::Region:
      target.paintRegion(entry.region);
      break;
    case Call::Text:
      target.textOut(p[0].x, p[0].y, entry.text);
      break;
    case Call::Picture:
      target.picture(p[0].x, p[0].y, p[1].x, p[1].y, *entry.image);
      break;
    case Call::StartDoc:
      target.startDoc(entry.text);
      break;
    case Call::StartPage:
      target.startPage();
      break;
    case Call::EndPage:
      target.endPage();
      break;
    case Call::EndDoc:
      target.endDoc();
      break;
    case Call::Clear:
      target.clear(entry.colour);
      break;
    }
  }
}

} // namespace Draw
