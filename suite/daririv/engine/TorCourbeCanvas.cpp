#include "TorCourbeCanvas.h"

#include <cmath>

namespace {
double torCanvasPixelsPerUnit(float pixels, float units)
{
  return units == 0.0f ? 0.0 : pixels / double(units);
}
Draw::PenStyle torCanvasPenStyle(TorCourbe::LineStyle style)
{
  switch (style) {
  case TorCourbe::LineStyle::Dash:
    return Draw::PenStyle::Dash;
  case TorCourbe::LineStyle::Dot:
    return Draw::PenStyle::Dot;
  default:
    return Draw::PenStyle::Solid;
  }
}
} // namespace

namespace TorCourbe {

Canvas::Canvas(Draw::PictureBox& picture, float fontSize) : myPicture(picture), myFontSize(fontSize)
{
  if (!myPicture.surface)
    return;
  Draw::DrawSurface& s = *myPicture.surface;
  mySavedMapping = s.mapping();
  mySavedPen = s.pen();
  mySavedBrush = s.brush();
  mySavedFont = s.font();
  mySavedTextColour = s.textColor();
  mySavedAlign = s.textAlign();
  s.setMapping(Draw::Mapping{});
  s.setTextAlign(Draw::AlignLeft | Draw::AlignTop);
  mySavedTransparent = s.setTransparentBackground(true);
  CurrentX = picture.ScaleLeft;
  CurrentY = picture.ScaleTop;
  applyFont();
}

Canvas::~Canvas()
{
  if (!myPicture.surface)
    return;
  Draw::DrawSurface& s = *myPicture.surface;
  s.selectPen(mySavedPen);
  s.selectBrush(mySavedBrush);
  s.selectFont(mySavedFont);
  s.setTextColor(mySavedTextColour);
  s.setTextAlign(mySavedAlign);
  s.setTransparentBackground(mySavedTransparent);
  s.setMapping(mySavedMapping);
}

void Canvas::applyFont()
{
  if (!myPicture.surface)
    return;
  Draw::Font font;
  font.face = myPicture.FontName;
  font.height = -static_cast<int>(std::lround(myFontSize * myPicture.surface->dotsPerInchY() / 72.0));
  if (font.height == 0)
    font.height = -1;
  font.bold = myBold;
  myPicture.surface->selectFont(font);
}

void Canvas::SetFontSize(float points)
{
  myFontSize = points;
  applyFont();
}
void Canvas::SetFontBold(bool bold)
{
  myBold = bold;
  applyFont();
}
void Canvas::SetFontName(const std::string& name)
{
  myPicture.FontName = name;
  applyFont();
}

int Canvas::PixelX(float x) const
{
  return static_cast<int>(
      std::lround((x - double(myPicture.ScaleLeft)) * torCanvasPixelsPerUnit(myPicture.pixelWidth(), myPicture.ScaleWidth)));
}
int Canvas::PixelY(float y) const
{
  return static_cast<int>(
      std::lround((y - double(myPicture.ScaleTop)) * torCanvasPixelsPerUnit(myPicture.pixelHeight(), myPicture.ScaleHeight)));
}
float Canvas::UnitX(int px) const
{
  const int w = myPicture.pixelWidth();
  return w == 0 ? myPicture.ScaleLeft : float(myPicture.ScaleLeft + double(px) * myPicture.ScaleWidth / w);
}
float Canvas::UnitY(int py) const
{
  const int h = myPicture.pixelHeight();
  return h == 0 ? myPicture.ScaleTop : float(myPicture.ScaleTop + double(py) * myPicture.ScaleHeight / h);
}

float Canvas::TextWidth(const std::string& text)
{
  if (!HasScale())
    return 0.0f;
  applyFont();
  const double k = torCanvasPixelsPerUnit(myPicture.pixelWidth(), myPicture.ScaleWidth);
  return float(myPicture.surface->textExtent(text).cx / k);
}
float Canvas::TextHeight(const std::string& text)
{
  if (!HasScale())
    return 0.0f;
  applyFont();
  const double k = torCanvasPixelsPerUnit(myPicture.pixelHeight(), myPicture.ScaleHeight);
  return float(myPicture.surface->textExtent(text.empty() ? std::string("A") : text).cy / k);
}

void Canvas::SelectOnSurface()
{
  if (!myPicture.surface)
    return;
  Draw::DrawSurface& s = *myPicture.surface;
  s.selectPen({ForeColor, DrawWidth <= 1 ? 0 : DrawWidth, torCanvasPenStyle(DrawStyle)});
  s.selectBrush({FillColor, FillSolid ? Draw::BrushStyle::Solid : Draw::BrushStyle::Null});
  s.setTextColor(ForeColor);
  applyFont();
}

void Canvas::Cls()
{
  myPicture.Cls();
  CurrentX = myPicture.ScaleLeft;
  CurrentY = myPicture.ScaleTop;
}

void Canvas::Line(float x1, float y1, float x2, float y2)
{
  if (!HasScale())
    return;
  SelectOnSurface();
  myPicture.surface->line(PixelX(x1), PixelY(y1), PixelX(x2), PixelY(y2));
  CurrentX = x2;
  CurrentY = y2;
}

void Canvas::FilledBox(float x1, float y1, float x2, float y2)
{
  if (!HasScale())
    return;
  Draw::DrawSurface& s = *myPicture.surface;
  s.selectPen({ForeColor, DrawWidth <= 1 ? 0 : DrawWidth, Draw::PenStyle::Solid});
  s.selectBrush({ForeColor, Draw::BrushStyle::Solid});
  s.rectangle(PixelX(x1), PixelY(y1), PixelX(x2), PixelY(y2));
  CurrentX = x2;
  CurrentY = y2;
}

void Canvas::Polygon(const std::vector<std::pair<float, float>>& points)
{
  if (!HasScale() || points.empty())
    return;
  SelectOnSurface();
  std::vector<Draw::Point> device;
  device.reserve(points.size());
  for (const auto& [x, y] : points)
    device.push_back({PixelX(x), PixelY(y)});
  myPicture.surface->polygon(device);
}

void Canvas::Print(const std::string& text, bool endLine)
{
  if (!HasScale())
    return;
  SelectOnSurface();
  myPicture.surface->textOut(PixelX(CurrentX), PixelY(CurrentY), text);
  if (endLine) {
    CurrentY += TextHeight(text);
    CurrentX = myPicture.ScaleLeft;
  } else {
    CurrentX += TextWidth(text);
  }
}

} // namespace TorCourbe
