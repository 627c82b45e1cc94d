/*
 * Fits a ship section into a picture box and draws it there small. DrawSectionPreview drives the
 * rest: it takes the extent from the basic ship data, grows it to the nodes, builds fixed view
 * options, fits the picture's scale and traces the section. The scale is held by both the picture
 * box and its drawing surface, and the two must describe the same window in metres.
 */
#include "FIke2_Preview.h"

#include "FiBSD2000.h"
#include "GrKespDraw.h"
#include "GrKesp_Geometry.h"
#include "Outils.h"
#include "WinSysColors.h"

#include <algorithm>
#include <cmath>

namespace {
// Logical units per metre, one being 5 mm; the surface mapping and the view options must share it,
// or the section is traced off scale.
constexpr std::int16_t PreviewUnitsPerMetre = 200;

void provisionalWindow(Draw::PictureBox& picture)
{
  GrKesp::ScaleWindow(*picture.surface, 0.0f, 0.0f, 0.1f, 0.1f, PreviewUnitsPerMetre);
}
} // namespace

void FIke2::BsdSectionExtent(const BsdRecord& bsd, float& width, float& height)
{
  width = bsd.Sd[2];
  height = std::min({bsd.Sd[3], bsd.Sd[4], bsd.Sd[5]});
}

ViewOptions FIke2::PreviewViewOptions(float drawWidth, const std::string& fontName)
{
  ViewOptions view;
  view.Axis = view.Nodes = view.PanelOutlines = SuiteTrue;
  view.Sizes.FontName = fontName;
  view.Sizes.Axis_FontSize = 8;
  view.Sizes.Node_FontSize = 10;
  view.Sizes.Panel_FontSize = 10;
  // The character unit follows the height of "M" in logical units, which
  // already grows with the width of the section drawn into the picture: one
  // reduction serves every width. (A smaller one for wide sections made the
  // node marks and the axis figures several times the picture's font and
  // hid the section under them.)
  static_cast<void>(drawWidth);
  view.Sizes.Tracing_Reduction = 60;
  view.Sizes.UnitsPerMetre = PreviewUnitsPerMetre;
  view.Sizes.Margin = 0.08f;
  // Sized before the indexed writes, which do not grow the vector; entries not set below stay 0,
  // black.
  view.Colors.Color.assign(28, 0u);
  view.Colors.Color[0] = WinSysColors::GetSysColor(WinSysColors::ButtonShadow);
  view.Colors.Color[1] = WinSysColors::GetSysColor(WinSysColors::ButtonFace);
  view.Colors.Color[3] = view.Colors.Color[13] = WinSysColors::rgb(128, 0, 0);
  view.Colors.Color[6] = WinSysColors::rgb(0, 0, 255);
  view.Colors.Color[11] = WinSysColors::rgb(0, 128, 0);
  return view;
}

void FIke2::ScalePictureToSection(Draw::PictureBox& picture, float width, float height, std::int32_t symmetry, const ViewOptions& view)
{
  const float m = view.Sizes.Margin;
  float x2 = width / 2.0f * (m / 2.0f + 1.0f);
  // With margin 0.08, a section 20 m wide spans -10.4 to 10.4 for symmetry 1, -0.4 to 10.4 for 0
  // or 2, and 0 to 10.4 otherwise.
  float x1 = symmetry == 1 ? -x2 : (symmetry == 0 || symmetry == 2) ? -(width / 2.0f) * m / 2.0f : 0.0f;
  float y1 = -height * m / 2.0f;
  float y2 = (1.0f + m) * height;
  const float pictureWidth = static_cast<float>(picture.pixelWidth()), pictureHeight = static_cast<float>(picture.pixelHeight());
  if (Outils::IsZero(x2 - x1) || Outils::IsZero(y2 - y1))
    return;
  const float zx = pictureWidth / (x2 - x1), zy = pictureHeight / (y2 - y1);
  if (Outils::IsZero(zx) || Outils::IsZero(zy))
    return;
  // The smaller scale serves both axes and the other range widens about its middle: 20.8 m by 11.2
  // m on 200 by 200 pixels turns y from -0.4..10.8 into -5.2..15.6.
  if (zx <= zy) {
    y1 = (y1 + y2) / 2.0f - (y2 - y1) / 2.0f * zy / zx;
    y2 = y1 + pictureHeight / zx;
  } else {
    x1 = (x1 + x2) / 2.0f - (x2 - x1) / 2.0f * zx / zy;
    x2 = x1 + pictureWidth / zy;
  }
  picture.Scale(x1, y2, x2, y1);
  GrKesp::ScaleWindow(*picture.surface, x1, y1, x2, y2, PreviewUnitsPerMetre);
}

void FIke2::GrowExtentToNodes(SectionRecord& section)
{
  // Panels and nodes count from 1, so the last usable index is size - 1; an empty vector gives -1
  // and skips the loop.
  const int panels = std::min<int>(section.NPanels, static_cast<int>(section.Panels.size()) - 1);
  for (int p = 1; p <= panels; ++p) {
    const PanelRecord& panel = section.Panels[static_cast<std::size_t>(p)];
    const int nodes = std::min<int>(panel.Nnode, static_cast<int>(panel.Nodes.size()) - 1);
    for (int n = 1; n <= nodes; ++n) {
      const NodeRecord& node = panel.Nodes[static_cast<std::size_t>(n)];
      // The width covers both sides of the centre line: a node at y = -11.5 asks for 23 m.
      section.DrawWidth = std::max(section.DrawWidth, 2.0f * std::fabs(node.y));
      section.DrawHeight = std::max(section.DrawHeight, node.z);
    }
  }
}

void FIke2::ScalePictureToRecord(Draw::PictureBox& picture, const SectionRecord& section, const ViewOptions& view)
{
  ScalePictureToSection(picture, section.DrawWidth, section.DrawHeight, section.Main.SymFlag, view);
}

void FIke2::SetPictureWindow(Draw::PictureBox& picture)
{
  provisionalWindow(picture);
  picture.Cls();
  GrKesp::ScaleWindow(*picture.surface, picture.ScaleLeft, picture.ScaleTop + picture.ScaleHeight, picture.ScaleLeft + picture.ScaleWidth,
                      picture.ScaleTop, PreviewUnitsPerMetre);
}

void FIke2::DrawSectionPreview(SectionRecord& section, const BsdRecord& bsd, Draw::PictureBox& picture)
{
  if (!picture.surface || !FiBSD2000::IsBsdComplete(bsd) || section.NPanels < 1)
    return;
  BsdSectionExtent(bsd, section.DrawWidth, section.DrawHeight);
  // Must follow BsdSectionExtent, which overwrites both extents and would discard the growth.
  GrowExtentToNodes(section);
  const ViewOptions view = PreviewViewOptions(section.DrawWidth, picture.FontName);
  // Panel 0 stands in while computing and tracing; a return added before the last line must
  // restore the caller's panel too.
  const std::int16_t currentPanel = section.CurPanel;
  section.CurPanel = 0;
  GrKesp::QuickCompute(section, view);
  provisionalWindow(picture);
  // The whole item with room round it for the axis figures and node marks
  // that stand beyond its plating.
  FitPictureWithRoom(picture, section.DrawWidth, section.DrawHeight, section.Main.SymFlag, view, picture.pixelWidth());
  // Clears the picture, so it has to come before the tracing.
  SetPictureWindow(picture);
  GrKesp::TraceSection(*picture.surface, section, view);
  section.CurPanel = currentPanel;
}
