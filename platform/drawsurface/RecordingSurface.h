#pragma once
// A drawing surface that keeps every call with its logical coordinates and
// the state it was drawn with: for tests, which look for what was drawn
// where, and for a print preview, which plays the calls again on a page.
// Its device is a picture of the given size; text extents come from a
// fixed metric (a character is 0.55 of the font's character height wide, a
// cell 1.2 of it high), the same on every machine.

#include "DrawSurface.h"

#include <memory>

namespace Draw {

enum class Call { Line, Rectangle, Ellipse, Arc, Polygon, Polyline, Pixel, Region, Text, Picture, StartDoc, StartPage, EndPage, EndDoc, Clear };

struct RecordedCall
{
  Call call = Call::Line;
  std::vector<Point> points; // logical units; for an arc the box, then start and end
  std::string text;          // a text drawn, or the document's name
  Pen pen;
  Brush brush;
  Font font;
  std::uint32_t textColour = 0;
  int textAlign = 0;
  MixMode mix = MixMode::CopyPen;
  Mapping mapping;
  std::uint32_t colour = 0; // of a pixel or a clear
  Region region;            // a region painted
  std::shared_ptr<const QImage> image; // a picture drawn (its box in points)
};

class RecordingSurface : public DrawSurface
{
public:
  RecordingSurface(int width = 800, int height = 600, int dotsPerInch = 96) : width_(width), height_(height), dpi_(dotsPerInch) {}

  int pixelWidth() const override { return width_; }
  int pixelHeight() const override { return height_; }
  int dotsPerInchX() const override { return dpi_; }
  int dotsPerInchY() const override { return dpi_; }
  void clear(std::uint32_t colour) override;
  bool startDoc(const std::string& name) override;
  bool startPage() override;
  bool endPage() override;
  bool endDoc() override;

  const std::vector<RecordedCall>& calls() const { return calls_; }
  std::vector<RecordedCall> callsOf(Call call) const;
  // The texts drawn, in order.
  std::vector<std::string> texts() const;
  // Plays every drawing call again on another surface, with the state each
  // was drawn with.
  void replay(DrawSurface& target) const;

protected:
  void doLine(Point from, Point to) override;
  void doRectangle(Point a, Point b) override;
  void doEllipse(Point a, Point b) override;
  void doArc(Point a, Point b, Point start, Point end) override;
  void doPolygon(const std::vector<Point>& points) override;
  void doPolyline(const std::vector<Point>& points) override;
  void doPixel(Point p, std::uint32_t colour) override;
  void doPaintRegion(const Region& region) override;
  void doText(Point p, const std::string& text) override;
  void doPicture(Point a, Point b, const QImage& image) override;
  Extent deviceTextExtent(const std::string& text, double pixelHeight) const override;

private:
  RecordedCall& record(Call call, std::vector<Point> points);

  std::vector<RecordedCall> calls_;
  int width_, height_, dpi_;
};

} // namespace Draw
