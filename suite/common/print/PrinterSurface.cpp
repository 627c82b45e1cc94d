#include "PrinterSurface.h"

PrinterSurface::PrinterSurface(const std::string& printerName) : myPrinter(QPrinter::HighResolution)
{
  myPrinter.setPrinterName(QString::fromStdString(printerName));
  attach(myPainter, myPrinter);
}

PrinterSurface::~PrinterSurface()
{
  if (myPainter.isActive())
    myPainter.end();
}

int PrinterSurface::pixelWidth() const
{
  return myPrinter.pageRect(QPrinter::DevicePixel).toRect().width();
}

int PrinterSurface::pixelHeight() const
{
  return myPrinter.pageRect(QPrinter::DevicePixel).toRect().height();
}

int PrinterSurface::dotsPerInchX() const
{
  return myPrinter.resolution();
}

int PrinterSurface::dotsPerInchY() const
{
  return myPrinter.resolution();
}

bool PrinterSurface::startDoc(const std::string& name)
{
  if (myPainter.isActive())
    return false;
  myPrinter.setDocName(QString::fromStdString(name));
  myPages = 0;
  return myPainter.begin(&myPrinter);
}

bool PrinterSurface::startPage()
{
  if (!myPainter.isActive() || (myPages > 0 && !myPrinter.newPage()))
    return false;
  ++myPages;
  return true;
}

bool PrinterSurface::endPage()
{
  return myPainter.isActive();
}

bool PrinterSurface::endDoc()
{
  return myPainter.isActive() && myPainter.end();
}
