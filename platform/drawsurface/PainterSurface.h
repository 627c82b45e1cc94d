#pragma once
// The drawing surface over a QPainter: on an image, a widget or a printer.
// Logical units are turned into device pixels here, so fonts keep their
// upright shape whatever the direction of the mapping.

#include "DrawSurface.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <memory>

class QPaintDevice;
class QPrinter;

namespace Draw {

class PainterSurface : public DrawSurface
{
public:
  // The painter must be active on the device for as long as the surface draws.
  PainterSurface(QPainter& painter, QPaintDevice& device);

  int pixelWidth() const override;
  int pixelHeight() const override;
  int dotsPerInchX() const override;
  int dotsPerInchY() const override;
  void clear(std::uint32_t colour) override;

protected:
  PainterSurface() = default;
  void attach(QPainter& painter, QPaintDevice& device);
  QPainter* painter() const { return painter_; }

  void doLine(Point from, Point to) override;
  void doRectangle(Point a, Point b) override;
  void doEllipse(Point a, Point b) override;
  void doArc(Point a, Point b, Point start, Point end) override;
  void doPolygon(const std::vector<Point>& points) override;
  void doPaintRegion(const Region& region) override;
  void doPolyline(const std::vector<Point>& points) override;
  void doPixel(Point p, std::uint32_t colour) override;
  void doText(Point p, const std::string& text) override;
  void doPicture(Point a, Point b, const QImage& image) override;
  Extent deviceTextExtent(const std::string& text, double pixelHeight) const override;

private:
  QPointF toDevice(Point p) const;
  QRectF deviceBox(Point a, Point b) const;
  QPainterPath devicePath(const Region& region) const;
  void preparePen(bool withBrush);
  QFont deviceFont(double pixelHeight) const;

  QPainter* painter_ = nullptr;
  QPaintDevice* device_ = nullptr;
};

// A surface that owns its image (a picture box or a page preview).
class ImageSurface : public PainterSurface
{
public:
  ImageSurface(int width, int height, int dotsPerInch = 96, std::uint32_t background = 0xFFFFFF);
  ~ImageSurface() override;
  ImageSurface(const ImageSurface&) = delete;
  ImageSurface& operator=(const ImageSurface&) = delete;

  int dotsPerInchX() const override { return dpi_; }
  int dotsPerInchY() const override { return dpi_; }
  // The image as drawn so far.
  const QImage& image();

private:
  QImage image_;
  std::unique_ptr<QPainter> painter_;
  int dpi_;
};

// A printer as a drawing surface: its device is the printable area of the
// paper; the document and its pages follow startDoc ... endDoc. The
// printer given is set up by the caller (a PDF file, an installed printer).
class PrinterPageSurface : public PainterSurface
{
public:
  explicit PrinterPageSurface(std::unique_ptr<QPrinter> printer);
  ~PrinterPageSurface() override;
  PrinterPageSurface(const PrinterPageSurface&) = delete;
  PrinterPageSurface& operator=(const PrinterPageSurface&) = delete;

  int pixelWidth() const override;
  int pixelHeight() const override;
  int dotsPerInchX() const override;
  int dotsPerInchY() const override;
  bool startDoc(const std::string& name) override;
  bool startPage() override;
  bool endPage() override;
  bool endDoc() override;
  int pagesStarted() const { return pages_; }

private:
  std::unique_ptr<QPrinter> printer_;
  std::unique_ptr<QPainter> painter_;
  int pages_ = 0;
};

// A printer writing a PDF file: A4 portrait by default, at the given
// resolution. The file is written whole or not at all: the pages go to a
// temporary file beside it, which the end of the document renames over
// the file; a print that fails or never ends leaves the file as it was and
// no temporary file behind.
class PdfSurface : public PrinterPageSurface
{
public:
  explicit PdfSurface(const std::string& path, int dotsPerInch = 600, bool landscape = false);
  ~PdfSurface() override;
  PdfSurface(const PdfSurface&) = delete;
  PdfSurface& operator=(const PdfSurface&) = delete;

  bool endDoc() override;

private:
  PdfSurface(const std::string& path, std::string temporary, int dotsPerInch, bool landscape);

  std::string path_;
  std::string temporary_; // empty once renamed or when none could be made
};

} // namespace Draw
