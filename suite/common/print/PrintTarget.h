#pragma once
// What a printed text report draws on: the printer (a printing surface whose
// device is the printable area of the paper) or the page picture PIC_Print
// of the page window FM_PrintScreen. Both are seen in centimetres with y
// growing downwards, through a print position, a current font, the width
// and height of texts, printing a text and drawing a line, as a picture box
// and the printer offered them. On the preview the target also keeps the
// finished pages (PIC_Store), element 0 there from the start.

#include <QImage>
#include <QString>
#include <string>
#include <vector>

class FM_PrintScreen;
namespace Draw {
class DrawSurface;
}

class PrintTarget
{
public:
  // The printer: every page fills the surface's device. The document starts
  // with the first page at once and ends with EndDoc.
  PrintTarget(Draw::DrawSurface& printer, const std::string& documentName);
  // The preview: the page picture of the window, which must outlive the target.
  explicit PrintTarget(FM_PrintScreen& window);
  ~PrintTarget();
  PrintTarget(const PrintTarget&) = delete;
  PrintTarget& operator=(const PrintTarget&) = delete;

  bool isPrinter() const { return !myWindow; }
  // Printer: whether the document could be started (a PDF file that cannot
  // be written cannot); always true on the preview.
  bool documentStarted() const { return myWindow || myDocumentOpen; }
  // The page window; null on the printer.
  FM_PrintScreen* window() const { return myWindow; }
  Draw::DrawSurface& surface() const;

  // The print position, cm.
  double CurrentX = 0.0;
  double CurrentY = 0.0;
  // The current font; an empty name is the device's own.
  std::string FontName;
  double FontSize = 8.0; // points
  bool FontBold = false;
  bool FontItalic = false;

  // The coordinate system: the left and top edges of the drawable area and
  // its width and height, all in cm.
  double ScaleLeft() const { return myScaleLeft; }
  double ScaleTop() const { return myScaleTop; }
  double ScaleWidth() const { return myWidth; }
  double ScaleHeight() const { return myHeight; }
  // Centimetres with the drawable area's upper left corner at (left, top).
  void SetCentimetreScale(double left, double top);

  // Width and height of the text in the current font, cm.
  double TextWidth(const QString& text) const;
  double TextHeight(const QString& text) const;
  // Prints the text with its upper left corner at the print position; the
  // position then moves to the end of the text, or with `endLine` to x = 0
  // one line height ("Ég") lower.
  void Print(const QString& text, bool endLine = false);
  void Line(double x1, double y1, double x2, double y2);
  // The picture stretched over the box between the two corners, cm.
  void PaintPicture(const QImage& picture, double x1, double y1, double x2, double y2);
  // The pen's width in device pixels (1 for the thinnest), and device pixels
  // as centimetres.
  int DrawWidth() const;
  double PixelsToCm(double pixels) const;
  // Clears the page (white) and puts the print position at (0, 0).
  void Cls();
  // Printer: ends the page and starts the next one, the print position at (0, 0).
  void NewPage();
  // Printer: ends the document. Nothing on the preview.
  void EndDoc();

  // Preview: the page drawn so far, the finished pages, and a stored page
  // shown again in the picture.
  QImage PageImage() const;
  std::vector<QImage>& PIC_Store() { return myStore; }
  void ShowPage(const QImage& page);

private:
  void applyFont() const;
  long toUnits(double cm) const;

  Draw::DrawSurface* mySurface = nullptr;
  FM_PrintScreen* myWindow = nullptr;
  double myPixelsPerCm = 1.0;
  double myScaleLeft = 0.0, myScaleTop = 0.0, myWidth = 0.0, myHeight = 0.0;
  std::vector<QImage> myStore;
  bool myDocumentOpen = false;
};
