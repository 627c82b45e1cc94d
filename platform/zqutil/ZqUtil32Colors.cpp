/*
 * Lightens packed colours, counts what a picture can show and swaps one colour for another in
 * place. Packed values hold red in the low byte but QRgb holds it in bits 16 to 23, so toQRgb
 * converts before pixels are compared.
 */
#include "ZqUtil32Colors.h"

#include <QImage>
#include <algorithm>
#include <cmath>

namespace {
QRgb toQRgb(std::uint32_t colour)
{
  return qRgb(static_cast<int>(colour & 0xFF), static_cast<int>((colour >> 8) & 0xFF), static_cast<int>((colour >> 16) & 0xFF));
}
} // namespace

std::uint32_t ZqUtil32::LightColor(std::uint32_t colour, double factor)
{
  if (!(factor > 0.0))
    return colour & 0xFFFFFFu;
  std::uint32_t lighter = 0;
  for (int shift : {0, 8, 16}) {
    const double component = static_cast<double>((colour >> shift) & 0xFF);
    // Component 55 with factor 2 gives 255 - 200 / 2 = 155; a factor below 1 darkens, and the
    // clamp stops it at 0.
    const double value = std::clamp(std::round(255.0 - (255.0 - component) / factor), 0.0, 255.0);
    lighter |= static_cast<std::uint32_t>(value) << shift;
  }
  return lighter;
}

long ZqUtil32::GetDeviceNumColors(const QImage& picture)
{
  return picture.depth() >= 24 ? 16777216L : 1L << std::max(1, picture.depth());
}

void ZqUtil32::AffectSysColor(QImage& picture, int width, int height, std::uint32_t bitmapColour, std::uint32_t systemColour)
{
  if (picture.isNull())
    return;
  // The loop below writes whole QRgb words, so other formats are converted first; the caller's
  // picture keeps the new format even when no pixel matches.
  if (picture.format() != QImage::Format_RGB32 && picture.format() != QImage::Format_ARGB32)
    picture = picture.convertToFormat(QImage::Format_ARGB32);
  const QRgb from = toQRgb(bitmapColour) & RGB_MASK;
  const QRgb to = toQRgb(systemColour);
  for (int y = 0; y < std::min(height, picture.height()); ++y) {
    auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
    for (int x = 0; x < std::min(width, picture.width()); ++x)
      if ((line[x] & RGB_MASK) == from)
        line[x] = (line[x] & ~RGB_MASK) | (to & RGB_MASK);
  }
}
