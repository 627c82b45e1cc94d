// Fitting a section into a picture with room round it for its labels.
#include "FIke2_Preview.h"

#include "GrKespDraw.h"
#include "Outils.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {
constexpr std::int16_t FitUnitsPerMetre = 200;

// Pixels per logical unit of the surface's present mapping.
double pixelsPerUnit(const Draw::DrawSurface& dc)
{
  return std::fabs(dc.deviceX(10000.0) - dc.deviceX(0.0)) / 10000.0;
}
} // namespace

int FIke2::LabelRoom(Draw::PictureBox& picture, const ViewOptions& view)
{
  if (!picture.surface || view.Sizes.Tracing_Reduction <= 0)
    return 0;
  Draw::DrawSurface& dc = *picture.surface;
  const double perUnit = pixelsPerUnit(dc);
  if (!(perUnit > 0.0))
    return 0;
  // The drawing's character unit, as it takes it from the picture's font.
  const int c = DrawingUnits::CharacterUnit(dc.textExtent("M").cy, view.Sizes.Tracing_Reduction);
  const auto widthOf = [&dc, &view, c](int size, bool bold, const char* text) {
    const Draw::Font previous = dc.selectFont({view.Sizes.FontName, DrawingUnits::FontHeight(size, c), bold, false});
    const Draw::Extent extent = dc.textExtent(text);
    dc.selectFont(previous);
    return extent;
  };
  // A node number stands 3 character units right of and above its node;
  // labels the placer moves off others go a little further.
  const Draw::Extent node = widthOf(view.Sizes.Node_FontSize, true, "000");
  double room = 3.0 * c + node.cx + 2.0 * c;
  room = std::max(room, 3.0 * c + node.cy + 2.0 * c);
  if (view.Strakes != 0) {
    // A strake tag stands 15 character units off its plating, a box round
    // its number over its thickness.
    const Draw::Extent tag = widthOf(view.Sizes.Axis_FontSize, false, "00.0");
    room = std::max(room, 15.0 * c + tag.cx / 2.0 + 3.0 * c);
    room = std::max(room, 15.0 * c + 2.0 * tag.cy);
  }
  return static_cast<int>(std::ceil(room * perUnit));
}

void FIke2::FitPictureWithRoom(Draw::PictureBox& picture, float width, float height, std::int32_t symmetry, const ViewOptions& view,
                               int seenWidth)
{
  // The plain fit first: the labels are measured in its mapping.
  ScalePictureToSection(picture, width, height, symmetry, view);
  if (!picture.surface)
    return;
  const int room = LabelRoom(picture, view);
  FitPictureWithRooms(picture, width, height, symmetry, view, seenWidth, {room, room, room, room});
}

void FIke2::FitPictureWithRooms(Draw::PictureBox& picture, float width, float height, std::int32_t symmetry, const ViewOptions& view,
                                int seenWidth, const PictureRooms& rooms)
{
  ScalePictureToSection(picture, width, height, symmetry, view);
  if (!picture.surface)
    return;
  const int pictureWidth = picture.pixelWidth(), pictureHeight = picture.pixelHeight();
  const int seen = std::clamp(seenWidth, 1, std::max(1, pictureWidth));
  const float m = view.Sizes.Margin;
  const float x2 = width / 2.0f * (m / 2.0f + 1.0f);
  const float x1 = symmetry == 1 ? -x2 : (symmetry == 0 || symmetry == 2) ? -(width / 2.0f) * m / 2.0f : 0.0f;
  const float y1 = -height * m / 2.0f, y2 = (1.0f + m) * height;
  const int fitWidth = seen - rooms.left - rooms.right, fitHeight = pictureHeight - rooms.top - rooms.bottom;
  // A picture too small for the labels keeps the plain fit.
  if (fitWidth < seen / 3 || fitHeight < pictureHeight / 3 || Outils::IsZero(x2 - x1) || Outils::IsZero(y2 - y1))
    return;
  // Metres per pixel: the section fills one direction of the fitted area,
  // and stands in the middle of it.
  const float perPixel = std::max((x2 - x1) / float(fitWidth), (y2 - y1) / float(fitHeight));
  const float middleX = float(rooms.left) + float(fitWidth) / 2.0f, middleY = float(rooms.top) + float(fitHeight) / 2.0f;
  const float left = (x1 + x2) / 2.0f - middleX * perPixel;
  const float top = (y1 + y2) / 2.0f + middleY * perPixel;
  const float right = left + float(pictureWidth) * perPixel, bottom = top - float(pictureHeight) * perPixel;
  picture.Scale(left, top, right, bottom);
  GrKesp::ScaleWindow(*picture.surface, left, bottom, right, top, FitUnitsPerMetre);
}
