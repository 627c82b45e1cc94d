/*
 * Turns clicks and moves in the section view into selections, edits and hints. A click passes
 * MyMouseDown, which picks a step by the MouseMode in the shared Kespin state; most steps work on
 * the result of one hit test made with a tolerance that follows the zoom. Steps that change
 * geometry end in RecomputeAndRefresh, while selecting and zooming need only RefreshViews.
 * Inserting a node and a successful weld placement put the mode back to selecting themselves; the
 * other steps do not touch it. The x and y of the pointer are the y and z of the section's nodes.
 */
#include "Mouse.h"

#include "CtrlPhg.h"
#include "DLL_GrKesp.h"
#include "FM_Main.h"
#include "GrKesp_Geometry.h"
#include "KespInState.h"
#include "MCompute.h"
#include "MHyperShared.h"
#include "McontrolsForms.h"
#include "Minul.h"
#include "Mkespin.h"
#include "NearestRounding.h"
#include "Nodes.h"
#include "Outils.h"
#include "PictureBoxControl.h"
#include "SectionWindows.h"
#include "SuiteProgram.h"
#include "Vbrt.h"
#include "ZqUtil32.h"

#include <QApplication>
#include <QLabel>
#include <QPointF>
#include <QScrollBar>
#include <algorithm>
#include <cmath>
#include <functional>

namespace {
constexpr int HandlerFailure = 1088;
// These two defaults stand in when the setting is zero or negative.
constexpr float DefaultClickTolerance = 3.0f;
constexpr float DefaultZoomFactor = 1.5f;

// The two help texts are fetched as resource strings and filled in here; the hints and the click
// messages are passed on by number with their arguments.
enum Text : int {
  SetNodePosition = 972,
  ClickOnPanel = 1036,
  CannotIntersectItself = 1037,
  ClickOnNode = 1038,
  ClickOnNodeInPanel = 1039,
  StrakeHelp = 717,
  StiffenerHelp = 716,
  PanelHint = 626,
  NodeHint = 627,
  WeldHint = 628,
  StrakeHint = 629,
  CompartmentHint = 630,
  StiffenerHint = 631,
  TransverseHint = 632,
  SpanHint = 633,
  DeckLoadHint = 634,
};

// What the hit test found.
struct Hit
{
  // What index means depends on kind: the node for a node, the node ending the clicked plate for a
  // panel, the strake for a strake or joint, the group for a stiffener, whose place in the group
  // is subIndex. A compartment leaves panel without use here.
  std::int32_t kind = Minul::NothingFound;
  int panel = 0, index = 0, subIndex = 0;
  float value = 0.0f;
};

Hit findAt(float x, float y, float tolerance)
{
  Hit hit;
  hit.kind = Minul::FindObject(x, y, hit.panel, hit.index, hit.subIndex, hit.value, tolerance);
  return hit;
}

// A step whose failure is skipped, and told only under "/d".
void tried(const char* handler, const std::function<void()>& step)
{
  // An exception ends the step where it was thrown; changes made before that stay. Only exceptions
  // derived from std::exception are caught.
  try {
    step();
  } catch (const std::exception& failure) {
    if (Kespin::state().DebugMode || SuiteProgram::state().DebugMode)
      MHyperShared::TraceMessage(HandlerFailure, {failure.what(), handler});
  }
}

// The checked access throws for a number outside the list, and the handlers' tried() then drops
// the rest of the step.
PanelRecord& panelOf(SectionRecord& section, int p)
{
  return section.Panels.at(static_cast<std::size_t>(p));
}

float toTenth(float value)
{
  return Outils::RoundTo(value, 1);
}

std::string formatted(float value)
{
  // The object needs a name to live until the text is formed; an unnamed temporary would be
  // destroyed before the next line.
  const NearestRounding nearest;
  return MHyperShared::FormatValue(value);
}

// The number shown to the user is the strake's AbsNo, not its index within the panel.
int strakeNumber(const SectionRecord& section, int p, int n)
{
  return section.Panels.at(static_cast<std::size_t>(p)).Strakes.at(static_cast<std::size_t>(n)).AbsNo;
}

int stiffenerNumber(const SectionRecord& section, int p, int g, int k)
{
  return GrKesp::AbsStiff(section.Panels.at(static_cast<std::size_t>(p)), static_cast<std::int16_t>(g), static_cast<std::int16_t>(k));
}

// The panel chooser, the panel's current objects and the docked form follow
// a newly current panel.
void panelChosen(SectionRecord& section, int p)
{
  // The panel is set first, because SyncPanelCombo gets no argument and has to find it in the
  // state.
  section.CurPanel = static_cast<std::int16_t>(p);
  Mcontrols::SyncPanelCombo();
}

// Makes the object that was hit current, then refreshes the docked form and the views. The
// modifier keys matter only for stiffeners.
void select(const Hit& hit, int shift)
{
  Kespin::State& state = Kespin::state();
  SectionRecord& section = state.Section;
  // While compartments are being edited, a hit on anything else counts as nothing, so the click
  // changes no selection.
  std::int32_t kind = hit.kind;
  if (state.ObjectKind == Kespin::KindCompartments && kind != Minul::CompartmentFound)
    kind = Minul::NothingFound;
  switch (kind) {
  case Minul::PanelFound:
  case Minul::NodeFound: {
    panelChosen(section, hit.panel);
    PanelRecord& panel = panelOf(section, hit.panel);
    // A click between nodes 2 and 3 gives index 3, so node 3 becomes current, but only while nodes
    // are being edited. Otherwise 0 means that no node is current.
    panel.CurNode = static_cast<std::int16_t>(state.ObjectKind == Kespin::KindNodes ? hit.index : 0);
    Minul::InitPanelCursor(section);
    CtrlPhg::RefreshObjectForm();
    Mkespin::RefreshViews();
    break;
  }
  case Minul::StrakeFound:
  case Minul::WeldJointFound: {
    const StrakeRecord& strake = panelOf(section, hit.panel).Strakes.at(static_cast<std::size_t>(hit.index));
    Kespin::setFilling(true);
    {
      const NearestRounding nearest;
      Minul::ShowHelpText(Outils::FormatMessage(DLL_GrKesp::GetResString(StrakeHelp),
                                                {hit.panel, static_cast<int>(strake.AbsNo), formatted(strake.Yend), formatted(strake.Zend)}));
    }
    // The panel is made current before its strake and before the form is refreshed, so that the
    // form does not show a strake of the panel left behind.
    section.CurPanel = static_cast<std::int16_t>(hit.panel);
    panelOf(section, hit.panel).CurStrake = static_cast<std::int16_t>(hit.index);
    CtrlPhg::RefreshObjectForm();
    Mkespin::RefreshViews();
    break;
  }
  case Minul::StiffenerFound: {
    PanelRecord& panel = panelOf(section, hit.panel);
    const StiffenerRecord& stiffener =
        panel.Groups.at(static_cast<std::size_t>(hit.index)).Stiffeners.at(static_cast<std::size_t>(hit.subIndex));
    // The number shown is counted by AbsStiff from the group and the place in it; hit.subIndex
    // alone would repeat from group to group.
    const int number = stiffenerNumber(section, hit.panel, hit.index, hit.subIndex);
    MHyperShared::ShowHint(StiffenerHint, {number, formatted(hit.value)});
    Minul::ShowHelpText(Outils::FormatMessage(DLL_GrKesp::GetResString(StiffenerHelp),
                                              {hit.panel, number, formatted(stiffener.Calc.Y), formatted(stiffener.Calc.Z)}));
    // The selection calls below get only the place within the group, so the panel and the group
    // must be current before them.
    section.CurPanel = static_cast<std::int16_t>(hit.panel);
    panel.CurGroup = static_cast<std::int16_t>(hit.index);
    // The keys are compared as a whole: Ctrl with Shift gives 3 and matches neither test, so the
    // group becomes current but the stiffener selection stays.
    if (shift == Mouse::NoShift)
      Minul::SelectStiffener(section, hit.subIndex, false);
    else if (shift == Mouse::CtrlKey)
      MCompute::ToggleStiffSelection(section, static_cast<std::int16_t>(hit.subIndex));
    Mkespin::RefreshViews();
    CtrlPhg::RefreshObjectForm();
    break;
  }
  case Minul::TransverseFound:
  case Minul::SpecialSpanFound:
  case Minul::DeckLoadFound: {
    // The three kinds share everything but the cursor: only the one of the kind that was hit is
    // moved, the other two keep their place.
    section.CurPanel = static_cast<std::int16_t>(hit.panel);
    PanelRecord& panel = panelOf(section, hit.panel);
    const auto index = static_cast<std::int16_t>(hit.index);
    if (kind == Minul::TransverseFound)
      panel.CurTrans = index;
    else if (kind == Minul::SpecialSpanFound)
      panel.CurSpan = index;
    else
      panel.CurDeckL = index;
    CtrlPhg::RefreshObjectForm();
    Mkespin::RefreshViews();
    break;
  }
  case Minul::CompartmentFound:
    // Compartments belong to the section and not to a panel, so the current panel stays.
    section.CurComp = static_cast<std::int16_t>(hit.index);
    CtrlPhg::RefreshObjectForm();
    Mkespin::RefreshViews();
    break;
  default:
    break;
  }
}

// Modes 1 and 2: the current node cut on the clicked plate at the click's Y
// (mode 1) or Z (mode 2).
void nodeOnPlate(const Hit& hit, NodeRecord node, float x, float y)
{
  // The node is a copy passed by value; it is completed here and stored in one go, so a wrong
  // click leaves the section as it was.
  Kespin::State& state = Kespin::state();
  if (hit.kind != Minul::PanelFound && hit.kind != Minul::NodeFound) {
    MHyperShared::TraceMessage(ClickOnPanel);
    return;
  }
  // The mode number is stored directly as the node's kind of intersection, so the values of these
  // two modes and of Inter must stay the same.
  node.Inter = state.MouseMode;
  node.Ipan = static_cast<std::int16_t>(hit.panel);
  // The plate is named by its starting node: a click between nodes 2 and 3 gives index 3 and Inod
  // 2.
  node.Inod = static_cast<std::int16_t>(hit.index - 1);
  // Only the coordinate that defines the cut is taken from the click, to a tenth: 12.34 becomes
  // 12.3. The recomputation follows with the other one still at its old value.
  if (state.MouseMode == Kespin::MouseIntersectY)
    node.y = toTenth(x);
  else
    node.z = toTenth(y);
  PanelRecord* current = Kespin::currentPanel();
  if (current && current->CurNode >= 1)
    current->Nodes.at(static_cast<std::size_t>(current->CurNode)) = node;
  Mkespin::RecomputeAndRefresh();
}

// Mode 3: the current node takes the place of the first other node at the
// click that is not itself a copy.
void nodeOnNode(const Hit& hit, NodeRecord node, float x, float y, float tolerance)
{
  Kespin::State& state = Kespin::state();
  // The hit only shows that a node is there. It may be the current node itself or a copy, so the
  // loop below looks for one that can be referred to.
  if (hit.kind != Minul::NodeFound) {
    MHyperShared::TraceMessage(ClickOnNode);
    return;
  }
  SectionRecord& section = state.Section;
  PanelRecord* current = Kespin::currentPanel();
  const int panels = std::min<int>(section.NPanels, static_cast<int>(section.Panels.size()) - 1);
  // Panels and nodes are tried in ascending order, so where several nodes coincide the lowest
  // panel wins, then the lowest node in it.
  for (int p = 1; p <= panels; ++p) {
    const PanelRecord& panel = panelOf(section, p);
    const int nodes = std::min<int>(panel.Nnode, static_cast<int>(panel.Nodes.size()) - 1);
    for (int n = 1; n <= nodes; ++n) {
      const NodeRecord& other = panel.Nodes[static_cast<std::size_t>(n)];
      const bool itself = p == section.CurPanel && current && n == current->CurNode;
      // Passing over nodes that are copies makes the reference point at an original, so this step
      // does not build a chain of copies. Passing over the current node keeps it from referring to
      // itself.
      if (itself || other.Inter == 3 || !ZqUtil32::IsSamePoint(other.y, other.z, x, y, tolerance))
        continue;
      node.Inter = 3;
      node.Ipan = static_cast<std::int16_t>(p);
      node.Inod = static_cast<std::int16_t>(n);
      if (current && current->CurNode >= 1)
        current->Nodes.at(static_cast<std::size_t>(current->CurNode)) = node;
      Mkespin::RecomputeAndRefresh();
      return;
    }
  }
  // The recomputation empties the message list: the message comes after
  // it, or the user would never see it.
  Mkespin::RecomputeAndRefresh();
  MHyperShared::TraceMessage(CannotIntersectItself);
}

// Mode 7: a node inserted on the clicked plate, before the node ending it.
void insertNode(const Hit& hit, float x, float y)
{
  Kespin::State& state = Kespin::state();
  // A click beside the plates returns before the mode is reset, so the user can try again.
  if (hit.kind != Minul::PanelFound && hit.kind != Minul::NodeFound)
    return;
  // From here the mode ends even if nothing is inserted, as after a click on the first node, where
  // no plate ends.
  state.MouseMode = Kespin::MouseSelect;
  Mcontrols::DefaultPointer();
  if (hit.index <= 1)
    return;
  SectionRecord& section = state.Section;
  const PanelRecord& panel = panelOf(section, hit.panel);
  const NodeRecord& end = panel.Nodes.at(static_cast<std::size_t>(hit.index));
  // The rounded click is used as it is for a curved plate. For a straight one it is replaced by
  // the unrounded foot of the perpendicular, since rounding would push the node off a sloping
  // plate.
  float ny = toTenth(x), nz = toTenth(y);
  if (end.Shape.Cur == NodeShape::Straight) {
    // On a straight plate the node lies exactly on it: the plating and so
    // the section's properties stay as they were.
    const NodeRecord& start = panel.Nodes.at(static_cast<std::size_t>(hit.index - 1));
    float a = 0.0f, b = 0.0f, c = 0.0f;
    ZqUtil32::GeneralLine(start.y, start.z, end.y, end.z, a, b, c);
    ZqUtil32::OrthoPoint(a, b, c, x, y, ny, nz);
  }
  // The new node goes in at hit.index, so the node that ended the plate moves up by one.
  Nodes::InsertNodeAt(section.Panels, ny, nz, section.NPanels, hit.panel, hit.index);
  Mkespin::RecomputeAndRefresh();
}

// Mode 8: the current node, or the tangent point of a tangent circle, moved
// to the click.
void placeNode(float x, float y)
{
  PanelRecord* panel = Kespin::currentPanel();
  // A current node of 0 means none. The upper test keeps the unchecked index below within the
  // list.
  if (!panel || panel->CurNode < 1 || panel->CurNode >= static_cast<int>(panel->Nodes.size()))
    return;
  // The undo copy is taken before the first change; taken later it would already hold the new
  // position.
  Mkespin::SaveUndo(DLL_GrKesp::GetResString(SetNodePosition));
  NodeRecord& node = panel->Nodes[static_cast<std::size_t>(panel->CurNode)];
  // For a tangent circle the click sets the tangent point, and the node's own y and z stay.
  if (node.Shape.Cur == NodeShape::TangentCircle) {
    node.Shape.yT = toTenth(x);
    node.Shape.zT = toTenth(y);
  } else {
    node.y = toTenth(x);
    node.z = toTenth(y);
  }
  Mkespin::RecomputeAndRefresh();
}

float sectionExtent()
{
  // The larger of the two sizes, signs dropped; the zoom measures its outer limit by it.
  const SectionRecord& section = Kespin::state().Section;
  return std::max(std::fabs(section.DrawWidth), std::fabs(section.DrawHeight));
}

// Mode 12: the view zoomed about the click, in with the left button, out
// with the right one, within the bounds of the visible width.
void zoom(FM_Graph& view, int button, float x, float y)
{
  const Kespin::State& state = Kespin::state();
  const float setting = state.Config.ZoomFactor;
  const float zoomFactor = setting > 0.0f ? setting : DefaultZoomFactor;
  // Any button but the right one zooms in. With a factor of 1.5, a visible width of 30 becomes 20,
  // or 45 with the right button.
  const float factor = button == Mouse::RightButton ? 1.0f / zoomFactor : zoomFactor;
  Draw::PictureBox& picture = view.PIC_Section->picture();
  const double width = std::fabs(double(picture.ScaleWidth)) / factor;
  // The width after the zoom is tested, before anything is changed. The negated form also returns
  // when the width is not a number, as any comparison with it is false.
  if (!(width >= Mouse::ZoomInLimit && width <= double(Mouse::ZoomOutLimit) * sectionExtent()))
    return;
  Kespin::setFilling(true);
  Mcontrols::ZoomView(*view.PIC_Section, x, y, factor);
  const SectionRecord& section = state.Section;
  // The picture's scales are read after ZoomView has changed them. If less than the drawing is
  // visible in either direction, both bars are shown and set to the clicked point.
  const bool partial =
      std::fabs(picture.ScaleHeight) < std::fabs(section.DrawHeight) || std::fabs(picture.ScaleWidth) < std::fabs(section.DrawWidth);
  if (partial) {
    // The grid of the view lays the bars along the picture.
    view.HS_Section->show();
    view.VS_Section->show();
    view.HS_Section->setValue(static_cast<int>(std::lround(Minul::ScrollStepsPerMetre * double(x))));
    view.VS_Section->setValue(static_cast<int>(std::lround(Minul::ScrollStepsPerMetre * double(y))));
  } else {
    Minul::ResetZoom(view);
    // The filling flag is raised again after ResetZoom, so it is up on both paths while the
    // pending events run.
    Kespin::setFilling(true);
  }
  // Events still waiting from showing or moving the bars are handled before the redraw.
  QApplication::processEvents();
  Mkespin::RefreshViews();
}

// Mode 13: the current strake's welding joint on the clicked node of the
// current panel.
void weldOnNode(const Hit& hit)
{
  Kespin::State& state = Kespin::state();
  if (hit.kind != Minul::NodeFound) {
    MHyperShared::TraceMessage(ClickOnNode);
    return;
  }
  // The node may have been found on another panel. NodeToS decides whether it also lies on the
  // current one; if not, the message names that panel and the mode stays on for another click.
  const NodeRef ref = MCompute::MakeNodeRef(static_cast<std::int16_t>(hit.panel), static_cast<std::int16_t>(hit.index));
  float s = 0.0f;
  PanelRecord* current = Kespin::currentPanel();
  if (current && MCompute::NodeToS(state.Section, ref, state.Section.CurPanel, s)) {
    state.MouseMode = Kespin::MouseSelect;
    Mcontrols::DefaultPointer();
    CtrlPhg::StrakeOnNode(ref);
    return;
  }
  MHyperShared::TraceMessage(ClickOnNodeInPanel, {current ? current->Name : std::string()});
}
} // namespace

// With a setting of 3 and a visible width of 60, the tolerance is 0.3. It shrinks as the view is
// zoomed in, so the reach on the screen stays the same.
float Mouse::PickTolerance(float visibleWidth)
{
  const float setting = Kespin::state().Config.ClickTolerance;
  const float clickTolerance = setting > 0.0f ? setting : DefaultClickTolerance;
  return clickTolerance * std::fabs(visibleWidth) / 600.0f;
}

// With a left edge of -10, a scale width of 20 and a picture 400 pixels wide, pixel 100 lies at
// -5. A negative scale height works too and makes y grow upwards. The lower bound of 1 prevents a
// division by zero before the picture has a size.
QPointF Mouse::DrawingPoint(const FM_Graph& view, const QPoint& pixel)
{
  const Draw::PictureBox& picture = view.PIC_Section->picture();
  const double w = std::max(1, view.PIC_Section->width()), h = std::max(1, view.PIC_Section->height());
  return {picture.ScaleLeft + pixel.x() * picture.ScaleWidth / w, picture.ScaleTop + pixel.y() * picture.ScaleHeight / h};
}

void Mouse::MyMouseDown(FM_Graph& view, int button, int shift, float x, float y)
{
  Kespin::State& state = Kespin::state();
  if (state.EmptySection)
    return;
  // What is being typed in a form belongs to the object it shows, before a
  // click makes another one current.
  if (FM_Main* main = Kespin::windows().main; main && !main->EnterTyped())
    return;
  // Everything from here runs inside tried(), so an index out of range or a failing step ends the
  // click and not the program.
  tried("MyMouseDown", [&] {
    NodeRecord node;
    // Without a current panel the node stays a default record; the steps that receive it check for
    // a current panel before storing it.
    if (Kespin::currentPanel())
      MCompute::GetCurrentNode(state.Section, node);
    const float tolerance = PickTolerance(view.PIC_Section->picture().ScaleWidth);
    switch (state.MouseMode) {
    case Kespin::MouseSelect:
      select(findAt(x, y, tolerance), shift);
      break;
    case Kespin::MouseIntersectY:
    case Kespin::MouseIntersectZ:
      nodeOnPlate(findAt(x, y, tolerance), node, x, y);
      break;
    case Kespin::MousePickNode:
      nodeOnNode(findAt(x, y, tolerance), node, x, y, tolerance);
      break;
    case Kespin::MouseInsertNode:
      insertNode(findAt(x, y, tolerance), x, y);
      break;
    case Kespin::MousePlaceNode:
      placeNode(x, y);
      break;
    case Kespin::MouseZoom:
      zoom(view, button, x, y);
      break;
    case Kespin::MouseWeldOnNode:
      weldOnNode(findAt(x, y, tolerance));
      break;
    default:
      break;
    }
  });
}

// A move only reads the section: it shows the coordinates and a hint but changes neither selection
// nor mode, so the hit test can run on each move.
void Mouse::MyMouseMove(FM_Graph& view, int /*button*/, int /*shift*/, float x, float y)
{
  tried("MyMouseMove", [&] {
    const float tolerance = PickTolerance(view.PIC_Section->picture().ScaleWidth);
    if (FM_Main* main = Kespin::windows().main; main && main->PAN_yz) {
      const NearestRounding nearest;
      main->PAN_yz->setText(
          QString::fromStdString(Vbrt::unsignedZero(Vbrt::format(x, "#0.00")) + "," + Vbrt::unsignedZero(Vbrt::format(y, "#0.00"))));
    }
    const Hit hit = findAt(x, y, tolerance);
    const SectionRecord& section = Kespin::state().Section;
    switch (hit.kind) {
    case Minul::PanelFound:
      MHyperShared::ShowHint(PanelHint, {hit.panel, formatted(hit.value)});
      break;
    case Minul::NodeFound:
      // The hint gives the node's number within the whole section, worked out from the panel and
      // the index.
      MHyperShared::ShowHint(NodeHint, {static_cast<int>(MCompute::AbsNode(MCompute::MakeNodeRef(static_cast<std::int16_t>(hit.panel),
                                                                                                    static_cast<std::int16_t>(hit.index)),
                                                                            section))});
      break;
    case Minul::StrakeFound:
      MHyperShared::ShowHint(StrakeHint, {strakeNumber(section, hit.panel, hit.index), formatted(hit.value)});
      break;
    case Minul::CompartmentFound:
      MHyperShared::ShowHint(CompartmentHint, {hit.index});
      break;
    case Minul::StiffenerFound:
      MHyperShared::ShowHint(StiffenerHint, {stiffenerNumber(section, hit.panel, hit.index, hit.subIndex), formatted(hit.value)});
      break;
    case Minul::WeldJointFound:
      MHyperShared::ShowHint(WeldHint, {strakeNumber(section, hit.panel, hit.index), formatted(hit.value)});
      break;
    case Minul::TransverseFound:
      MHyperShared::ShowHint(TransverseHint, {hit.index});
      break;
    case Minul::SpecialSpanFound:
      MHyperShared::ShowHint(SpanHint, {hit.index, formatted(hit.value)});
      break;
    case Minul::DeckLoadFound:
      MHyperShared::ShowHint(DeckLoadHint, {hit.index});
      break;
    default:
      // With nothing under the pointer the hint is replaced as well, or the one of the object just
      // left would remain.
      MHyperShared::ShowHint(0);
      break;
    }
  });
}
