#pragma once
// An installed printer as a drawing surface: its device is the printable
// area of the paper, and the document and its pages follow startDoc ...
// endDoc. (A PDF file is printed on Draw::PdfSurface.)

#include "PainterSurface.h"

#include <QPrinter>
#include <memory>
#include <string>

class PrinterSurface : public Draw::PainterSurface
{
public:
  explicit PrinterSurface(const std::string& printerName);
  ~PrinterSurface() override;
  PrinterSurface(const PrinterSurface&) = delete;
  PrinterSurface& operator=(const PrinterSurface&) = delete;

  int pixelWidth() const override;
  int pixelHeight() const override;
  int dotsPerInchX() const override;
  int dotsPerInchY() const override;
  bool startDoc(const std::string& name) override;
  bool startPage() override;
  bool endPage() override;
  bool endDoc() override;

private:
  QPrinter myPrinter;
  QPainter myPainter;
  int myPages = 0;
};
