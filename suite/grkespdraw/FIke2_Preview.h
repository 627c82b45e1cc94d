#pragma once
// The small drawing of a section that the shell's item lists show: outline,
// nodes and axes, fitted into a picture box with the section's proportions.

#include "BsdRecord.h"
#include "DrawingRecords.h"
#include "PictureBox.h"
#include "SectionRecord.h"

namespace FIke2 {
// Draws the section into the picture when the basic ship data are complete
// and the section has a panel; otherwise the picture keeps its content. The
// whole item is fitted: the extent of the basic ship data grown to every
// node (GrowExtentToNodes), room left round it for its labels. The
// section's drawing extent and node colours are set on the way; its current
// panel comes back as it was.
void DrawSectionPreview(SectionRecord& section, const BsdRecord& bsd, Draw::PictureBox& picture);
// The fixed view options of the preview of a section of that drawing width.
ViewOptions PreviewViewOptions(float drawWidth, const std::string& fontName);
// Breadth (main data value 2) and height (smallest of values 3, 4 and 5).
void BsdSectionExtent(const BsdRecord& bsd, float& width, float& height);
// The section's drawing extent grown to hold every node: twice the largest
// |y| and the highest z. A hatch coaming or a bulwark stands above the
// depths the extent starts from, and was cut at the picture's edge.
void GrowExtentToNodes(SectionRecord& section);
// Fits the picture's coordinate system to a section of that extent, with
// the view options' margin and the axes in proportion, and hands it to the
// library.
void ScalePictureToSection(Draw::PictureBox& picture, float width, float height, std::int32_t symmetry, const ViewOptions& view);
void ScalePictureToRecord(Draw::PictureBox& picture, const SectionRecord& section, const ViewOptions& view);
// Hands the picture's coordinate system to the library and clears it.
void SetPictureWindow(Draw::PictureBox& picture);
// The pixels the labels written beyond the plating reach out from it in
// that view's sizes on that picture (node numbers, strake tags when the
// view shows strakes), measured with the picture's own font.
int LabelRoom(Draw::PictureBox& picture, const ViewOptions& view);
// As ScalePictureToSection, at equal scales, into the part of the picture
// `seenWidth` pixels wide from its left edge (the rest is covered by a
// docked window), leaving LabelRoom pixels round the section for its labels.
void FitPictureWithRoom(Draw::PictureBox& picture, float width, float height, std::int32_t symmetry, const ViewOptions& view,
                        int seenWidth);
// The pixels left free on each side of the fitted area.
struct PictureRooms
{
  int left = 0, right = 0, top = 0, bottom = 0;
};
// As FitPictureWithRoom, with the rooms the caller measured, one for each
// side, the section in the middle of what they leave.
void FitPictureWithRooms(Draw::PictureBox& picture, float width, float height, std::int32_t symmetry, const ViewOptions& view,
                         int seenWidth, const PictureRooms& rooms);
} // namespace FIke2
