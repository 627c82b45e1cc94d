#pragma once
// The bitmap export of the coloured section drawing and the standard scale
// of a drawing on a page, beside the other shared main-window procedures.

#include <string>

class KernelFormsHost;

namespace MHyperShared {
// The scale 1:s with which a section of that drawing extent (m; half of
// the width for a half section, symmetry other than 1) fits a page of that
// size (cm) with margins of 2 cm across and 4 cm down: 100, 50, 100/3, 25,
// 20 or 15 times a power of ten. A page or drawing too small to have a
// scale (no usable width, no drawing) gives 0: fit to the page.
float FitDrawingScale(double pageWidthCm, double pageHeightCm, float width, float height, int symmetry);

enum class ExportOutcome { Cancelled, WrongExtension, Written, Failed };
// Saves the section drawing of the current view, with its title block, as
// a Windows bitmap of the picture's size (pixels). A name that does not end
// in ".bmp" is refused with a warning. A section without panels exports
// nothing and asks for no name.
ExportOutcome ExportBitmap(KernelFormsHost& host, int pictureWidth, int pictureHeight);
} // namespace MHyperShared
