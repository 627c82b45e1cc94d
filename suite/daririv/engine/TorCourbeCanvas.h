#pragma once
// Drawing in a picture's own coordinate system (ScaleLeft, ScaleTop,
// ScaleWidth, ScaleHeight of a Draw::PictureBox, y upward when the height is
// negative) with the picture's drawing state: a print position, fore and
// fill colours, line width and style, a font by name and size in points.
// The ship profile and the curves along the ship draw through it; points
// become whole device pixels from the picture's left and top edges, as the
// polygon helpers place them, so both line up.
//
// Text widths and heights are in the picture's units and carry the sign of
// its width and height: with heights growing upward a text height is
// negative, and `y - TextHeight` lies above `y`.

#include "PictureBox.h"

#include <cstdint>
#include <string>
#include <vector>

namespace TorCourbe {

enum class LineStyle { Solid = 0, Dash = 1, Dot = 2 };

class Canvas
{
public:
  // Draws on the picture's surface in pixels while it lives; the surface's
  // mapping, pen, brush, font and text colour come back afterwards.
  explicit Canvas(Draw::PictureBox& picture, float fontSize = 8.0f);
  ~Canvas();
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  Draw::PictureBox& Picture() { return myPicture; }
  bool HasScale() const { return myPicture.surface && myPicture.ScaleWidth != 0.0f && myPicture.ScaleHeight != 0.0f; }

  float CurrentX = 0.0f, CurrentY = 0.0f;
  std::uint32_t ForeColor = 0;
  std::uint32_t FillColor = 0;
  bool FillSolid = true;
  int DrawWidth = 1; // pixels
  LineStyle DrawStyle = LineStyle::Solid;
  // Lines in the page's own units (a printed page): above 0, lines are this
  // many millimetres wide and the dashes and dots of DrawStyle are measured
  // in millimetres along the line, whatever the device's resolution, so
  // that they read on paper at full size. 0: DrawWidth pixels with the
  // surface's own pattern.
  float PenMillimetres = 0.0f;

  float FontSize() const { return myFontSize; }
  void SetFontSize(float points);
  bool FontBold() const { return myBold; }
  void SetFontBold(bool bold);
  const std::string& FontName() const { return myPicture.FontName; }
  void SetFontName(const std::string& name);

  float TextWidth(const std::string& text);
  float TextHeight(const std::string& text);

  // Clears the picture to white and puts the print position at its upper
  // left corner.
  void Cls();
  void Line(float x1, float y1, float x2, float y2);
  // One line through the points: its dashes or dots run on along the whole
  // line instead of starting afresh at each point. The print position ends
  // at the last point.
  void Polyline(const std::vector<std::pair<float, float>>& points);
  // A box with the fore colour as border and fill.
  void FilledBox(float x1, float y1, float x2, float y2);
  // A closed polygon: border in the fore colour, filled in the fill colour
  // when FillSolid.
  void Polygon(const std::vector<std::pair<float, float>>& points);
  // Prints the text with its upper left corner at the print position, which
  // then moves to the end of the text, or with `endLine` to the left edge
  // one text height lower.
  void Print(const std::string& text, bool endLine = false);

  // Picture units to device pixels.
  int PixelX(float x) const;
  int PixelY(float y) const;
  float UnitX(int px) const;
  float UnitY(int py) const;

  // Selects the canvas's pen, fill and font on the surface (for the polygon
  // helpers, which draw with the surface's own).
  void SelectOnSurface();

  // The on and off lengths of DrawStyle in device pixels, with lines in
  // page units; {0, 0} for a solid line.
  std::pair<double, double> DashPattern() const;
  // The width of a line in device pixels, with lines in page units.
  int PagePenPixels() const;

private:
  void applyFont();
  double pixelsPerMillimetre() const;

  Draw::PictureBox& myPicture;
  Draw::Mapping mySavedMapping;
  Draw::Pen mySavedPen;
  Draw::Brush mySavedBrush;
  Draw::Font mySavedFont;
  std::uint32_t mySavedTextColour = 0;
  int mySavedAlign = 0;
  bool mySavedTransparent = false;
  float myFontSize = 8.0f;
  bool myBold = false;
};

} // namespace TorCourbe
