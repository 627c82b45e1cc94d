#pragma once
// The explanatory pictures of the picture store on a report page.

#include "FM_Pic.h"
#include "PrintTarget.h"

namespace ReportPicture {
// The picture's own size on paper (its 96 dpi pixels as centimetres).
double NaturalWidthCm(const FM_Pic::Picture& picture);
double NaturalHeightCm(const FM_Pic::Picture& picture);
// Paints the picture into the box of that corner and size (cm) on the
// target's current page; the print position does not move.
void Paint(PrintTarget& target, const FM_Pic::Picture& picture, double x, double y, double width, double height);
} // namespace ReportPicture
