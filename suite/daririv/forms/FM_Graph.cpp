/*
 * Paints one picture, chosen by the program's object kind, and turns mouse pixels back into the
 * objects drawn there. PIC_Section_Paint sets the picture's scale, draws, and derives
 * PickTolerance from that scale. Mouse events reach eventFilter, go through UnitX and UnitY with
 * the scale the last paint left, and end in HitTest, so a paint has to come before any picking. A
 * click writes the object kind into the shared program state and the beam selection into this
 * widget, refreshes the other windows, calls back, and paints again.
 */
#include "FM_Graph.h"

#include "DaririvProgram.h"
#include "FIke2_Extent.h"
#include "FIke2_Preview.h"
#include "FM_ShearResult.h"
#include "GrKespDraw.h"
#include "GrKesp_Geometry.h"
#include "MCompute.h"
#include "PictureBoxControl.h"
#include "TorControls.h"
#include "TorCourbe.h"
#include "TorPoly.h"
#include "Vbrt.h"
#include "WinSysColors.h"
#include "ZqUtil32.h"

#include <QLabel>
#include <QMouseEvent>
#include <QResizeEvent>
#include <algorithm>
#include <cmath>
#include <optional>

namespace {
// The constructor fills these two palette entries of View with red and green; DrawHold falls back
// to the same two colours when a caller's palette is too short to hold them.
constexpr int kGraphSelectedColour = 17;
constexpr int kGraphHatchColour = 23;

// Only the upper end is tested, so entry must not be negative. A palette of 20 colours supplies
// entry 17 but gives the fallback for entry 23.
std::uint32_t graphColour(const ViewOptions& view, int entry, std::uint32_t fallback)
{
  return entry < static_cast<int>(view.Colors.Color.size()) ? view.Colors.Color[static_cast<std::size_t>(entry)] : fallback;
}

void graphPolygon(Draw::PictureBox& picture, const PolyShape& shape, std::uint32_t fill)
{
  if (poly::IsEmpty(shape))
    return;
  picture.surface->selectPen({WinSysColors::GetSysColor(8), 0, Draw::PenStyle::Solid});
  picture.surface->selectBrush({fill, Draw::BrushStyle::Solid});
  poly::DrawPolygon(picture, shape);
}
} // namespace

namespace Daririv {

FM_Graph::FM_Graph(QWidget* parent) : QWidget(parent)
{
  setObjectName("FM_Graph");
  PIC_Section = new PictureBoxControl(this);
  PIC_Section->setObjectName("PIC_Section");
  // Without tracking, Qt sends move events only while a button is held, and the coordinates would
  // not follow a free mouse.
  PIC_Section->setMouseTracking(true);
  PIC_Section->installEventFilter(this);
  View = FIke2::PreviewViewOptions(0.0f, "");
  // Entries 17 and 23 are written by index, so the palette that PreviewViewOptions returns must
  // already have at least 24 colours, and it must be assigned before these lines.
  View.Colors.Color[kGraphSelectedColour] = WinSysColors::rgb(255, 0, 0);
  View.Colors.Color[kGraphHatchColour] = WinSysColors::rgb(0, 160, 0);
}

void FM_Graph::SetStatusPanels(QLabel* yz, QLabel* object)
{
  myYz = yz;
  myObject = object;
}

void FM_Graph::resizeEvent(QResizeEvent*)
{
  PIC_Section->setGeometry(0, 0, width(), height());
  // Painting with the stored load case keeps the curves of the case last asked for when the window
  // changes size.
  PIC_Section_Paint(myLoadCase);
}

void FM_Graph::FitHold()
{
  ProgramState& state = program();
  DaririvModel& model = state.Model;
  const int h = model.CurrentHold;
  // A hold without a section leaves the previous scale and key as they are.
  if (h < 1 || h >= static_cast<int>(model.Holds.size()) || model.Holds[h].SectionNo <= 0)
    return;
  SectionRecord& section = model.Holds[h].Section;
  // The extent comes first because the key below is built from the section's drawing width and
  // height.
  FIke2::ComputeSectionExtent(state.Bsd, section);
  Draw::PictureBox& picture = PIC_Section->picture();
  // The key adds up what the fit depends on: width 30, height 20, a window of 800 by 600, SectX
  // 12.5 and section 3 give 1465.5. One more pixel of width makes it 1466.5, which is beyond the
  // 0.001 limit and forces a new fit; an unchanged sum keeps the scale.
  const float key =
      section.DrawWidth + section.DrawHeight + float(width()) + float(height()) + section.Main.SectX + model.Holds[h].SectionNo;
  if (std::fabs(ExtentKey - key) >= 0.001f || picture.ScaleWidth == 0.0f)
    FIke2::ScalePictureToRecord(picture, section, View);
  ExtentKey = key;
}

void FM_Graph::DrawHold(Draw::PictureBox& picture, DaririvModel& model, int hold, const ViewOptions& view, int kind, int selectedTransBeam,
                        int selectedLongBeam)
{
  if (!picture.surface || hold < 1 || hold >= static_cast<int>(model.Holds.size()) || model.Holds[hold].SectionNo <= 0)
    return;
  DaririvHold& h = model.Holds[hold];
  // HoldPickTest reads this same set of outlines, so the shapes drawn are the shapes that can be
  // clicked.
  const HoldPickShapes& shapes = h.PickShapes[3];
  // Entry 0 of the beam lists and of the outlines is unused. The outlines run through the
  // transverse beams first, then the longitudinal ones: with 2 transverse and 3 longitudinal beams
  // they are entries 1 to 2 and 3 to 5. The tests against items skip beams that have no outline
  // yet.
  const int nT = std::max(0, static_cast<int>(h.TransBeams.size()) - 1);
  const int nL = std::max(0, static_cast<int>(h.LongBeams.size()) - 1);
  const int items = static_cast<int>(shapes.Beams.size()) - 1;
  const std::uint32_t face = WinSysColors::GetSysColor(WinSysColors::ButtonFace);
  const std::uint32_t selected = graphColour(view, kGraphSelectedColour, WinSysColors::rgb(255, 0, 0));
  // selectedTransBeam counts from 0 and j from 1, so a selection of 1 colours beam 2 and -1
  // colours none. The longitudinal selection below already counts from 1.
  for (int j = 1; j <= nT && j <= items; ++j)
    graphPolygon(picture, shapes.Beams[j], kind == 2 && j == selectedTransBeam + 1 ? selected : face);
  for (int j = 1; j <= nL && nT + j <= items; ++j)
    graphPolygon(picture, shapes.Beams[nT + j], kind == 3 && j == selectedLongBeam ? selected : face);
  for (int n = 1; n <= 2; ++n)
    graphPolygon(picture, shapes.HatchNodes[n], graphColour(view, kGraphHatchColour, WinSysColors::rgb(0, 160, 0)));
  // The section is traced last so that its lines stay visible over the filled beams.
  GrKesp::TraceSection(*picture.surface, h.Section, view);
}

void FM_Graph::PIC_Section_Paint(int loadCase)
{
  myLoadCase = loadCase;
  // A paint can be asked for before the resize event has arrived; the control takes the window's
  // size first so that the scale is computed for the right number of pixels.
  if (PIC_Section->size() != size())
    PIC_Section->setGeometry(0, 0, width(), height());
  ProgramState& state = program();
  DaririvModel& model = state.Model;
  Draw::PictureBox& picture = PIC_Section->picture();
  const int kind = state.CurrentKind;
  const int h = model.CurrentHold;
  if (kind >= 1 && kind <= 3) {
    FitHold();
    FIke2::SetPictureWindow(picture);
    if (h >= 1 && h < static_cast<int>(model.Holds.size()))
      DrawHold(picture, model, h, View, kind, SelectedTransBeam, SelectedLongBeam);
  } else if ((kind == 4 || kind == 5) && model.Holds.size() > 1) {
    // a preview page in centimetres, the graph inside its margins
    const float pxPerCm = picture.surface->dotsPerInchX() / 2.54f;
    // At 96 dots per inch a centimetre is 37.8 pixels, so a picture 960 pixels wide becomes a page
    // 25.4 units wide.
    picture.Scale(0.0f, 0.0f, picture.pixelWidth() / pxPerCm, picture.pixelHeight() / pxPerCm);
    picture.surface->setMapping(Draw::Mapping{});
    picture.Cls();
    picture.FontName = "Arial";
    // This branch has replaced the section's scale, so the key is spoilt to make the next FitHold
    // fit again.
    ExtentKey = -1111.0f;
    // The margin is the total for both sides: on a 25.4 cm page it is 2.03 cm, of which half lies
    // before the graph and half after it.
    const float margin = 0.08f * picture.ScaleWidth;
    TorCourbe::PlotOptions options{kind == 4 ? TorCourbe::RuleLoads : TorCourbe::ForcesAndMoments};
    TorCourbe::DrawCurvesGraph(picture, model, state.Bsd, margin / 2.0f, margin / 2.0f, picture.ScaleWidth - margin,
                               picture.ScaleHeight - margin, loadCase, options, ShipPicture);
  } else if (kind == 6) {
    PaintShear(picture);
  } else {
    picture.Cls();
  }
  // The tolerance is a share of the picture's width, whatever its pixel count: a setting of 5 on a
  // picture 30 m wide gives 5 * 30 / 600 = 0.25 m. The absolute value keeps it positive for a
  // scale that runs backwards.
  PickTolerance = MouseTolerance * std::fabs(picture.ScaleWidth) / 600.0f;
  PIC_Section->update();
}

// The kinds are tested in the reverse of DrawHold's drawing order, so the kind painted on top is
// found first. Where beams of one kind overlap, the lowest number wins.
GraphHit FM_Graph::HoldPickTest(const DaririvHold& hold, float y, float z)
{
  const HoldPickShapes& shapes = hold.PickShapes[3];
  for (int n = 1; n <= 2; ++n)
    if (poly::PointInPolygon(shapes.HatchNodes[n], y, z))
      return {GraphHit::HitHatchNode, 0, n, 0};
  const int nT = std::max(0, static_cast<int>(hold.TransBeams.size()) - 1);
  const int nL = std::max(0, static_cast<int>(hold.LongBeams.size()) - 1);
  const int items = static_cast<int>(shapes.Beams.size()) - 1;
  for (int j = 1; j <= nL && nT + j <= items; ++j)
    if (poly::PointInPolygon(shapes.Beams[nT + j], y, z))
      return {GraphHit::HitLongBeam, 0, j, 0};
  for (int j = 1; j <= nT && j <= items; ++j)
    if (poly::PointInPolygon(shapes.Beams[j], y, z))
      return {GraphHit::HitTransBeam, 0, j, 0};
  return {};
}

GraphHit FM_Graph::SectionHitTest(const SectionRecord& section, const ViewOptions& view, float y, float z, float tolerance)
{
  // The smaller of the stated count and the entries really present bounds the loops, so a count
  // ahead of the list cannot index past its end.
  const int panels = std::min<int>(section.NPanels, static_cast<int>(section.Panels.size()) - 1);
  if (panels < 1)
    return {};
  // Nodes come before panels: a node lies on its panel, and the panel test would otherwise take
  // every point near it.
  if (view.Nodes)
    for (int p = 1; p <= panels; ++p) {
      const PanelRecord& panel = section.Panels[static_cast<std::size_t>(p)];
      for (int n = 1; n <= panel.Nnode && n < static_cast<int>(panel.Nodes.size()); ++n) {
        const NodeRecord& node = panel.Nodes[static_cast<std::size_t>(n)];
        // A node with Inter equal to 3 is passed over, and the search goes on to other nodes at
        // that point and then to the panels.
        if (node.Inter != 3 && ZqUtil32::IsSamePoint(node.y, node.z, y, z, tolerance))
          return {GraphHit::HitNode, p, n, MCompute::AbsNode(NodeRef{std::int16_t(p), std::int16_t(n)}, section)};
      }
    }
  // The first panel within the tolerance is taken in number order, even if a later one lies
  // nearer.
  for (int p = 1; p <= panels; ++p) {
    float s = 0.0f;
    if (GrKesp::YZToS(section.Panels[static_cast<std::size_t>(p)], y, z, s, nullptr, tolerance))
      return {GraphHit::HitPanel, p, p, 0};
  }
  return {};
}

GraphHit FM_Graph::HitTest(const DaririvModel& model, const ViewOptions& view, float y, float z, float tolerance)
{
  const int h = model.CurrentHold;
  if (h < 1 || h >= static_cast<int>(model.Holds.size()))
    return {};
  GraphHit hit = HoldPickTest(model.Holds[h], y, z);
  // The section is asked only when no beam or elongation node was hit, so a beam hides the nodes
  // and panels beneath it.
  if (hit.Kind == GraphHit::HitNothing && model.Holds[h].SectionNo > 0)
    hit = SectionHitTest(model.Holds[h].Section, view, y, z, tolerance);
  return hit;
}

std::string FM_Graph::HintOf(const GraphHit& hit)
{
  switch (hit.Kind) {
  case GraphHit::HitPanel:
    return "Panel " + std::to_string(hit.Index);
  case GraphHit::HitNode:
    // The user sees the section-wide number; Index holds only the node's place within its panel.
    return "Node " + std::to_string(hit.AbsNode);
  case GraphHit::HitTransBeam:
    return "Tr. beam " + std::to_string(hit.Index);
  case GraphHit::HitLongBeam:
    return "Lg. beam " + std::to_string(hit.Index);
  case GraphHit::HitHatchNode:
    return "Hatch nd. " + std::to_string(hit.Index);
  default:
    return {};
  }
}

// With ScaleLeft -20, ScaleWidth 40 and 800 pixels, pixel 600 gives -20 + 600 * 40 / 800 = 10. A
// picture of no width returns its left edge instead of dividing by zero.
float FM_Graph::UnitX(int px) const
{
  Draw::PictureBox& p = PIC_Section->picture();
  return p.pixelWidth() ? p.ScaleLeft + float(px) * p.ScaleWidth / p.pixelWidth() : p.ScaleLeft;
}
// ScaleHeight is negative when z grows upward: with ScaleTop 25, ScaleHeight -30 and 600 pixels,
// pixel 100 gives 25 - 5 = 20.
float FM_Graph::UnitY(int py) const
{
  Draw::PictureBox& p = PIC_Section->picture();
  return p.pixelHeight() ? p.ScaleTop + float(py) * p.ScaleHeight / p.pixelHeight() : p.ScaleTop;
}

void FM_Graph::MouseMoveAt(float y, float z)
{
  const int kind = program().CurrentKind;
  if (myYz)
    myYz->setText(kind == 5 || kind == 6 ? QString() : QString::fromStdString(Vbrt::format(y, "#0.00") + "," + Vbrt::format(z, "#0.00")));
  if (kind < 1 || kind > 3)
    return; // along the ship there is nothing to pick
  const GraphHit hit = HitTest(program().Model, View, y, z, PickTolerance);
  if (myObject)
    myObject->setText(QString::fromStdString(HintOf(hit)));
}

void FM_Graph::MouseDownAt(float y, float z)
{
  ProgramState& state = program();
  if (state.CurrentKind < 1 || state.CurrentKind > 3)
    return;
  const GraphHit hit = HitTest(state.Model, View, y, z, PickTolerance);
  const int hold = state.Model.CurrentHold;
  switch (hit.Kind) {
  case GraphHit::HitTransBeam:
  case GraphHit::HitLongBeam: {
    const int kind = hit.Kind == GraphHit::HitTransBeam ? TorControls::KindTransBeam : TorControls::KindLongBeam;
    // The kind and the selection are set before RefreshAll so that the refreshed windows read the
    // new state. OnPicked follows, once they show that kind.
    state.CurrentKind = kind;
    if (kind == TorControls::KindTransBeam)
      SelectedTransBeam = hit.Index - 1;
    else
      SelectedLongBeam = hit.Index;
    TorControls::RefreshAll();
    if (OnPicked)
      OnPicked(kind, hold, hit.Index);
    break;
  }
  case GraphHit::HitHatchNode:
    state.CurrentKind = TorControls::KindTransBeam;
    TorControls::RefreshAll();
    if (OnHatchNodeClicked)
      OnHatchNodeClicked(hit.Index);
    break;
  case GraphHit::HitNode:
    // While another kind is edited, a click on a node changes nothing.
    if (state.CurrentKind == TorControls::KindTransBeam && OnNodeClicked)
      OnNodeClicked(hit.AbsNode);
    break;
  default:
    return; // a panel or nothing: no selection
  }
  PIC_Section_Paint(myLoadCase);
}

bool FM_Graph::eventFilter(QObject* watched, QEvent* event)
{
  if (watched == PIC_Section && (event->type() == QEvent::MouseMove || event->type() == QEvent::MouseButtonPress)) {
    const auto* mouse = static_cast<QMouseEvent*>(event);
    // The picture's horizontal axis is the section's y and its vertical axis the section's z.
    const float y = UnitX(mouse->pos().x()), z = UnitY(mouse->pos().y());
    if (event->type() == QEvent::MouseMove)
      MouseMoveAt(y, z);
    else
      MouseDownAt(y, z);
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

} // namespace Daririv

namespace Daririv {

void FM_Graph::FitShearPicture(Draw::PictureBox& picture, const SectionRecord& section, const ViewOptions& view, const RuleRunResults& drawing)
{
  // The section with room round it for its node numbers and for the
  // diagram, which stands off the outer plating (below the bottom, beside
  // the side shell, over the coaming) as far as its largest value: a fixed
  // number of pixels whatever the scale. The diagram is measured where the
  // fit puts it, and the room of a side it crosses grown by what it
  // crosses by, until it stays inside.
  const float width = section.DrawWidth, height = section.DrawHeight;
  const std::int32_t symmetry = section.Main.SymFlag;
  FIke2::ScalePictureToRecord(picture, section, view);
  if (!picture.surface)
    return;
  const int labels = FIke2::LabelRoom(picture, view);
  FIke2::PictureRooms rooms{labels, labels, labels, labels};
  const int pictureWidth = picture.pixelWidth(), pictureHeight = picture.pixelHeight();
  // Pass 0 measures the diagram on the plain fit; up to three later passes fit again with the
  // rooms grown so far. Repetition is needed because each new scale moves the diagram, whose size
  // in pixels stays the same.
  for (int pass = 0; pass < 4; ++pass) {
    if (pass > 0)
      FIke2::FitPictureWithRooms(picture, width, height, symmetry, view, pictureWidth, rooms);
    const std::optional<GrKesp::DiagramBox> box = GrKesp::ShearFlowBox(*picture.surface, section, view, drawing);
    if (!box || picture.ScaleWidth == 0.0f || picture.ScaleHeight == 0.0f)
      return;
    const auto pixelX = [&](double y) { return (y - picture.ScaleLeft) / picture.ScaleWidth * pictureWidth; };
    const auto pixelY = [&](double z) { return (z - picture.ScaleTop) / picture.ScaleHeight * pictureHeight; };
    const int gap = 2; // the diagram's pen
    // Each value is the number of pixels missing on that side: a left edge at pixel -7.5 needs
    // ceil(2 + 7.5) = 10 more, while one at pixel 5 gives -3 and needs none.
    const int outLeft = int(std::ceil(gap - pixelX(box->yMin))), outRight = int(std::ceil(pixelX(box->yMax) + gap - pictureWidth));
    const int outTop = int(std::ceil(gap - pixelY(box->zMax))), outBottom = int(std::ceil(pixelY(box->zMin) + gap - pictureHeight));
    // Pass 0 never ends here, so the room for the node numbers is applied even when the diagram
    // already fits.
    if (pass > 0 && outLeft <= 0 && outRight <= 0 && outTop <= 0 && outBottom <= 0)
      return;
    rooms.left += std::max(0, outLeft);
    rooms.right += std::max(0, outRight);
    rooms.top += std::max(0, outTop);
    rooms.bottom += std::max(0, outBottom);
    // The section keeps a third of the picture at least: a very large
    // appearance factor stretches the diagram beyond the rest.
    const auto keepAThird = [](int& a, int& b, int size) {
      // For 600 pixels the two rooms may take 600 - 200 - 2 = 398. Rooms of 450 and 150 shrink in
      // proportion to 298 and 100; b is the remainder, so rounding loses no pixel.
      const int most = size - size / 3 - 2;
      if (a + b > most && a + b > 0) {
        const int total = a + b;
        a = a * most / total;
        b = most - a;
      }
    };
    keepAThird(rooms.left, rooms.right, pictureWidth);
    keepAThird(rooms.top, rooms.bottom, pictureHeight);
  }
}

void FM_Graph::PaintShear(Draw::PictureBox& picture)
{
  ShearResultState& shear = shearResults();
  picture.Cls();
  ExtentKey = -1111.0f;
  if (!picture.surface || shear.ShearSection.NPanels < 1)
    return;
  // A copy, so that the new extent and current panel set below stay out of the shared results.
  SectionRecord section = shear.ShearSection;
  FIke2::ComputeSectionExtent(program().Bsd, section);
  FIke2::GrowExtentToNodes(section);
  // The diagram of the current panel only, its current element marked;
  // the appearance factor stretches the diagram's largest value.
  section.CurPanel = static_cast<std::int16_t>(shear.CurrentPanel);
  ViewOptions view = View;
  view.ShowShearFlow = SuiteTrue;
  view.ShearComponent = shear.ShearComponent;
  // The diagram's size is a length of the section, not of the screen: the
  // printed page shows it in the same proportion.
  view.ShearFlowLength = StressDiagramLength(section, shear.ShearScale);
  // The drawing is filled before the fit because FitShearPicture measures the diagram from it. The
  // trace then takes the same section, view and drawing, so the measured room matches what is
  // drawn.
  FillShearDrawing(shear.Data, shear.Drawing);
  FitShearPicture(picture, section, view, shear.Drawing);
  FIke2::SetPictureWindow(picture);
  GrKesp::TraceResults(*picture.surface, section, view, shear.Drawing);
}

} // namespace Daririv
