/*
 * Turns a list of report lines into a page on a drawing surface, and keeps one window in which
 * such a page is shown. The installed callback finds or makes that window, clears its picture, has
 * the lines drawn and lets the events run. Drawing goes through a writer that holds a vertical
 * position and moves it down after a line, so the lines must arrive in reading order.
 */
#include "ConversionReportPage.h"

#include "DrawSurface.h"
#include "FM_PrintScreen.h"
#include "PainterSurface.h"
#include "PictureBoxControl.h"

#include <QCoreApplication>
#include <QPointer>
#include <cmath>

namespace {
// Becomes null by itself when the window is destroyed. As closing deletes the window, the next
// report after a close makes a new one.
QPointer<FM_PrintScreen> reportWindow;

// Centimetres are the page's unit; the picture is an A4 page 21 cm wide.
constexpr double PageWidthCm = 21.0;
constexpr double LeftMarginCm = 1.5;
constexpr double TopMarginCm = 1.5;

class ReportWriter
{
public:
  ReportWriter(Draw::DrawSurface& dc, const PrintSettings& settings) : dc(dc)
  {
    // Lengths scale with the surface: at 2100 pixels wide a centimetre is 100 pixels and the
    // margins are 150.
    pixelsPerCm = dc.pixelWidth() / PageWidthCm;
    face = settings.FontName.empty() ? "Arial" : settings.FontName;
    points = settings.FontSize > 0 ? settings.FontSize : 10;
    y = static_cast<int>(TopMarginCm * pixelsPerCm);
  }

  void line(const FIke2::ReportLine& line)
  {
    const int h = lineHeight(false);
    // The space is counted in regular line heights, so 0.5 with a height of 20 moves down 10
    // pixels.
    y += static_cast<int>(std::lround(line.spaceBefore * h));
    if (line.bullet)
      bullet(h);
    if (line.centred) {
      title(line);
      return;
    }
    int x = columnX(line.column);
    for (const FIke2::ReportPiece& piece : line.pieces) {
      // The font must be selected before both calls below, since the width that places the next
      // piece depends on it.
      select(piece.bold, 0);
      dc.textOut(x, y, piece.text);
      x += dc.textExtent(piece.text).cx;
    }
    y += h;
  }

private:
  // A bold title two points larger, centred on the page.
  void title(const FIke2::ReportLine& line)
  {
    std::string text;
    for (const FIke2::ReportPiece& piece : line.pieces)
      text += piece.text;
    select(true, 2);
    dc.textOut((dc.pixelWidth() - dc.textExtent(text).cx) / 2, y, text);
    y += dc.textExtent("\u00C9g").cy;
  }

  // A small filled circle half a line right of and below the line's start.
  void bullet(int h)
  {
    const int x = static_cast<int>(LeftMarginCm * pixelsPerCm);
    // A line height of 24 gives a radius of 5; tiny fonts still get 1.
    const int r = std::max(1, static_cast<int>(std::lround(h / 2.0 / 2.4)));
    const int cx = x + h / 2, cy = y + h / 2;
    dc.selectPen({0x000000, 0, Draw::PenStyle::Solid});
    dc.selectBrush({0x000000, Draw::BrushStyle::Solid});
    dc.ellipse(cx - r, cy - r, cx + r, cy + r);
  }

  int columnX(int column)
  {
    select(false, 0);
    return static_cast<int>(LeftMarginCm * pixelsPerCm) + column * dc.textExtent("x").cx;
  }

  int lineHeight(bool bold)
  {
    select(bold, 0);
    return dc.textExtent("\u00C9g").cy;
  }

  void select(bool bold, int morePoints)
  {
    // A point is 1/72 inch, so 10 points at 100 pixels per centimetre give 35.28, passed on as
    // -35.
    const double pixels = (points + morePoints) * pixelsPerCm * 2.54 / 72.0;
    dc.selectFont({face, -static_cast<int>(std::lround(pixels)), bold, false});
  }

  Draw::DrawSurface& dc;
  double pixelsPerCm = 1.0;
  std::string face;
  int points = 10;
  int y = 0;
};
} // namespace

void FIke2::DrawConversionReport(Draw::DrawSurface& dc, const PrintSettings& settings, const std::vector<ReportLine>& lines)
{
  dc.setMapMode(Draw::MapMode::Text);
  dc.setTextColor(0x000000);
  dc.setTextAlign(Draw::AlignLeft | Draw::AlignTop);
  dc.setTransparentBackground(true);
  ReportWriter writer(dc, settings);
  for (const ReportLine& line : lines)
    writer.line(line);
}

void FIke2::InstallConversionReportPage(const PrintSettings& settings, QWidget* parent)
{
  // The parent may be gone when a report comes; the window is then made without one.
  QPointer<QWidget> owner = parent;
  SetConversionReportPage([settings, owner](const std::vector<ReportLine>& lines) {
    if (!reportWindow) {
      reportWindow = new FM_PrintScreen({}, owner);
      reportWindow->setAttribute(Qt::WA_DeleteOnClose);
    }
    reportWindow->show();
    PictureBoxControl& picture = reportWindow->PIC_Print();
    Draw::ImageSurface& surface = picture.surface();
    surface.clear(0xFFFFFF);
    DrawConversionReport(surface, settings, lines);
    picture.update();
    QCoreApplication::processEvents();
  });
}

FM_PrintScreen* FIke2::ConversionReportWindow()
{
  return reportWindow;
}
