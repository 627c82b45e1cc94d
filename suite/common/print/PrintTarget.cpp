/*
 * Draws a report in centimetres either on a printer or on the page picture of a preview window.
 * The drawing methods take their surface from surface(), which prefers the window if there is one,
 * and toUnits turns centimetres into the whole micrometres of the surface's mapping. The font is
 * kept in public members that take effect when a text is measured or printed. On the printer the
 * constructor opens the document and its first page, NewPage changes pages, and EndDoc or the
 * destructor closes the document.
 */
#include "PrintTarget.h"

#include "DrawSurface.h"
#include "FM_PrintScreen.h"
#include "PainterSurface.h"
#include "PictureBoxControl.h"

#include <cmath>

namespace {
// Logical units of the surface: micrometres, fine enough for any printer.
constexpr double UnitsPerCm = 10000.0;
// The page picture of the preview shows a page 21 cm wide (A4).
constexpr double PreviewPageWidthCm = 21.0;
constexpr int PreviewPixelWidth = 640;
constexpr int PreviewPixelHeight = 905; // the height of A4 at that width
} // namespace

PrintTarget::PrintTarget(Draw::DrawSurface& printer, const std::string& documentName) : mySurface(&printer)
{
  // The page is started only if the document was. If either fails the flag stays false and EndDoc
  // does nothing.
  myDocumentOpen = printer.startDoc(documentName) && printer.startPage();
  SetCentimetreScale(0.0, 0.0);
}

PrintTarget::PrintTarget(FM_PrintScreen& window) : myWindow(&window)
{
  // A fixed size keeps the picture's surface, and the page drawn on it,
  // whatever the window's layout does.
  PictureBoxControl& page = window.PIC_Print();
  // The size is set only when it differs, so a further target on the same window does not resize
  // the picture again.
  if (page.minimumSize() != QSize(PreviewPixelWidth, PreviewPixelHeight) || page.maximumSize() != page.minimumSize()) {
    page.setFixedSize(PreviewPixelWidth, PreviewPixelHeight);
    window.FitToPage();
  }
  myStore.emplace_back();
  SetCentimetreScale(0.0, 0.0);
}

PrintTarget::~PrintTarget()
{
  EndDoc();
}

Draw::DrawSurface& PrintTarget::surface() const
{
  return myWindow ? myWindow->PIC_Print().surface() : *mySurface;
}

void PrintTarget::SetCentimetreScale(double left, double top)
{
  Draw::DrawSurface& dc = surface();
  // Whole numbers of pixels and micrometres that map exactly: the printer's
  // inch, the preview's page width.
  int pixels = dc.dotsPerInchX();
  int units = static_cast<int>(2.54 * UnitsPerCm);
  if (myWindow) {
    pixels = dc.pixelWidth();
    units = static_cast<int>(PreviewPageWidthCm * UnitsPerCm);
  }
  // A printer with 600 dots per inch gives 600 * 10000 / 25400 = 236.2 pixels per cm. The preview
  // gives 640 * 10000 / 210000 = 30.48, which makes its 905 pixels 29.7 cm high.
  myPixelsPerCm = double(pixels) * UnitsPerCm / units;
  dc.setMapMode(Draw::MapMode::Anisotropic);
  dc.setWindowExt(units, units);
  dc.setViewportExt(pixels, pixels);
  dc.setViewportOrg(0, 0);
  // The given corner becomes pixel 0. With left = -2, x = 0 lies 2 cm inside the drawable area,
  // and the right edge is at its width less 2.
  dc.setWindowOrg(static_cast<int>(toUnits(left)), static_cast<int>(toUnits(top)));
  myScaleLeft = left;
  myScaleTop = top;
  myWidth = dc.pixelWidth() / myPixelsPerCm;
  myHeight = dc.pixelHeight() / myPixelsPerCm;
}

long PrintTarget::toUnits(double cm) const
{
  return std::lround(cm * UnitsPerCm);
}

void PrintTarget::applyFont() const
{
  Draw::Font font;
  font.face = FontName;
  // Points become micrometres: 10 pt is 10 * 2.54 / 72 * 10000, rounded to 3528. The lower limit
  // of 1 keeps a tiny size from becoming height 0.
  font.height = -static_cast<int>(std::max(1L, std::lround(FontSize * 2.54 / 72.0 * UnitsPerCm)));
  font.bold = FontBold;
  font.italic = FontItalic;
  surface().selectFont(font);
}

double PrintTarget::TextWidth(const QString& text) const
{
  applyFont();
  return surface().textExtent(text.toStdString()).cx / UnitsPerCm;
}

double PrintTarget::TextHeight(const QString& text) const
{
  applyFont();
  // An empty text is measured as a normal line, so that printing it with endLine still moves down.
  return surface().textExtent(text.isEmpty() ? std::string("\u00C9g") : text.toStdString()).cy / UnitsPerCm;
}

void PrintTarget::Print(const QString& text, bool endLine)
{
  Draw::DrawSurface& dc = surface();
  applyFont();
  dc.setTextAlign(Draw::AlignLeft | Draw::AlignTop);
  dc.textOut(static_cast<int>(toUnits(CurrentX)), static_cast<int>(toUnits(CurrentY)), text.toStdString());
  if (endLine) {
    CurrentX = 0.0;
    // The step comes from a fixed text and not from the printed one, so lines in one font are
    // evenly spaced.
    CurrentY += TextHeight(QStringLiteral("\u00C9g"));
  } else {
    CurrentX += TextWidth(text);
  }
}

void PrintTarget::Line(double x1, double y1, double x2, double y2)
{
  surface().line(static_cast<int>(toUnits(x1)), static_cast<int>(toUnits(y1)), static_cast<int>(toUnits(x2)), static_cast<int>(toUnits(y2)));
}

void PrintTarget::PaintPicture(const QImage& picture, double x1, double y1, double x2, double y2)
{
  surface().picture(static_cast<int>(toUnits(x1)), static_cast<int>(toUnits(y1)), static_cast<int>(toUnits(x2)), static_cast<int>(toUnits(y2)), picture);
}

// The pen's width is in logical units and is scaled to pixels here; width 0 stands for the
// thinnest line, one pixel.
int PrintTarget::DrawWidth() const
{
  const Draw::DrawSurface& dc = surface();
  if (dc.pen().width == 0)
    return 1;
  return std::max(1, static_cast<int>(std::lround(dc.pen().width * std::fabs(dc.scaleX()))));
}

double PrintTarget::PixelsToCm(double pixels) const
{
  return pixels / myPixelsPerCm;
}

void PrintTarget::Cls()
{
  surface().clear(0xFFFFFF);
  if (myWindow)
    myWindow->PIC_Print().update();
  CurrentX = 0.0;
  CurrentY = 0.0;
}

// The preview has a single page picture, so there the call changes neither the page nor the print
// position.
void PrintTarget::NewPage()
{
  if (myWindow)
    return;
  mySurface->endPage();
  mySurface->startPage();
  CurrentX = 0.0;
  CurrentY = 0.0;
}

void PrintTarget::EndDoc()
{
  // The flag is never set on the preview, and it is cleared at the first call, so the destructor
  // may follow an explicit EndDoc.
  if (!myDocumentOpen)
    return;
  myDocumentOpen = false;
  mySurface->endPage();
  mySurface->endDoc();
}

QImage PrintTarget::PageImage() const
{
  return myWindow ? myWindow->PIC_Print().image() : QImage();
}

void PrintTarget::ShowPage(const QImage& page)
{
  if (!myWindow || page.isNull())
    return;
  Draw::DrawSurface& dc = surface();
  // Pixel for pixel, then the centimetres again.
  const Draw::Mapping centimetres = dc.mapping();
  dc.setMapping({});
  dc.picture(0, 0, dc.pixelWidth(), dc.pixelHeight(), page);
  // Without this, later prints would take micrometres for pixels and 1 cm would lie 10000 pixels
  // away.
  dc.setMapping(centimetres);
  myWindow->PIC_Print().update();
}
