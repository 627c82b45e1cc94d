#include "ReportPicture.h"

#include <QImage>
#include <QPainter>

namespace {
constexpr double CmPerScreenPixel = 2.54 / 96.0;
// Drawn at this many pixels a centimetre, the lines and labels stay sharp
// on paper as in the preview.
constexpr double PixelsPerCm = 120.0;
} // namespace

double ReportPicture::NaturalWidthCm(const FM_Pic::Picture& picture)
{
  return FM_Pic::NaturalSize(picture).width() * CmPerScreenPixel;
}

double ReportPicture::NaturalHeightCm(const FM_Pic::Picture& picture)
{
  return FM_Pic::NaturalSize(picture).height() * CmPerScreenPixel;
}

void ReportPicture::Paint(PrintTarget& target, const FM_Pic::Picture& picture, double x, double y, double width, double height)
{
  if (width <= 0.0 || height <= 0.0)
    return;
  QImage image(static_cast<int>(width * PixelsPerCm), static_cast<int>(height * PixelsPerCm), QImage::Format_RGB32);
  image.fill(Qt::white);
  {
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    FM_Pic::Draw(painter, QRectF(0, 0, image.width(), image.height()), picture);
  }
  target.PaintPicture(image, x, y, x + width, y + height);
}
