/*
 * Shows the bulkhead arrangement in a picture control and turns mouse events on it into zooming,
 * hints and selection. An event filter catches the control's paint, move and press events and
 * converts pixels to drawing units. Painting refits the window only when something it was fitted
 * to has changed, so a zoomed window survives repaints. The program's busy flag links the steps:
 * while it is set, painting and scrolling do nothing, so code that sets it has to restore it or
 * end in refreshDrawing.
 */
#include "FM_BhaGraph.h"

#include "FIke2_Preview.h"
#include "GrKespDraw.h"
#include "MHyperShared.h"
#include "NamedControl.h"
#include "NearestRounding.h"
#include "PictureBoxControl.h"
#include "SuiteProgram.h"
#include "Vbrt.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>
#include <cmath>

namespace BhaForms {
namespace {
constexpr std::int16_t WindowFactor = 200;

// A scroll-bar position: drawing units × 32 to the nearest whole number,
// halves to the even one, held within 16 bits.
int scrollUnits(double value)
{
  // 12.5 drawing units give 400, and 10.015625 gives 320.5, which rounds to 320. The clamp limits
  // positions to about 1024 units either side of zero.
  return Vbrt::toInteger(Vbrt::roundHalfEven(std::clamp(32.0 * value, -32768.0, 32767.0)));
}

QPixmap zoomPointer()
{
  QPixmap pixmap(32, 32);
  // A new pixmap has undefined content, so it is cleared before the lens is drawn. The lens is
  // centred on (11, 11), the point ChangeCursor uses as the hot spot.
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(Qt::black, 2));
  painter.drawEllipse(QRectF(3, 3, 16, 16));
  painter.drawLine(QPointF(17, 17), QPointF(28, 28));
  painter.drawLine(QPointF(7, 11), QPointF(15, 11));
  painter.drawLine(QPointF(11, 7), QPointF(11, 15));
  return pixmap;
}

// Entries of the list of an ordinary stiffener that the editor's span
// bracket rule counts: its extremities, the record's first list.
int listACount(const SecondaryStiffRecord& stiffener)
{
  return SuiteList::upperBound(stiffener.Ends);
}
// The record keeps no list after its spans, so the connection rule counts
// none there.
int listBCount(const SecondaryStiffRecord&)
{
  return 0;
}

const SecondaryStiffRecord* stiffenerAt(const BulkheadRecord& bulkhead, int i)
{
  // Stiffeners count from 1: with a list of size 4, numbers 1 to 3 are found and 0 or 4 gives
  // nullptr.
  return i >= 1 && i < static_cast<int>(bulkhead.Stiffeners.size()) ? &bulkhead.Stiffeners[static_cast<std::size_t>(i)] : nullptr;
}
} // namespace

FM_Graph::FM_Graph(BhaHost& host, QWidget* parent) : QWidget(parent), myHost(host)
{
  setObjectName("FM_Graph");
  PIC_Section = named(new PictureBoxControl(this), "PIC_Section");
  // The bars are created after the picture control, so they lie above it where Zoom places them
  // over its edges.
  HS_Section = named(new QScrollBar(Qt::Horizontal, this), "HS_Section");
  VS_Section = named(new QScrollBar(Qt::Vertical, this), "VS_Section");
  IM_Zoom = named(new QLabel(this), "IM_Zoom");
  IM_Zoom->setPixmap(zoomPointer());
  IM_Zoom->hide();
  HS_Section->hide();
  VS_Section->hide();
  // Without tracking, Qt reports moves only while a button is held, and the coordinates and hints
  // would not follow the pointer.
  PIC_Section->setMouseTracking(true);
  PIC_Section->installEventFilter(this);
  connect(HS_Section, &QScrollBar::valueChanged, this, &FM_Graph::scrolled);
  connect(VS_Section, &QScrollBar::valueChanged, this, &FM_Graph::scrolled);
  resize(640, 480);
}

void FM_Graph::drawingExtent(float& width, float& height) const
{
  // Without ship data both sizes are 0.
  width = height = 0.0f;
  if (myHost.state.bsd)
    FIke2::BsdSectionExtent(*myHost.state.bsd, width, height);
}

void FM_Graph::refreshDrawing()
{
  if (myHost.controls.RefreshDrawing) {
    myHost.controls.RefreshDrawing();
    return;
  }
  // The flag must be down before the repaint, as PIC_Section_Paint returns at once while it is
  // set. Zoom counts on this to end its own busy state.
  SuiteProgram::state().Busy = 0;
  PIC_Section->update();
}

void FM_Graph::PIC_Section_Paint()
{
  // A paint that comes while a form is being filled or a zoom is under way is skipped; the refresh
  // that follows draws the result.
  if (SuiteProgram::state().Busy || !myHost.state.bha || !myHost.state.view)
    return;
  Draw::PictureBox& picture = PIC_Section->picture();
  FIke2::SetPictureWindow(picture);
  // The arrangement is drawn, plotted and given new nodes within the ship's
  // breadth and depth.
  drawingExtent(myHost.state.bha->FrameBreadth, myHost.state.bha->FrameDepth);
  // The fit comes after the frame sizes are stored, since the extent is computed from the
  // arrangement, and before the drawing, which uses the window it sets.
  FitWindow();
  // An arrangement without bulkheads draws nothing.
  if (myHost.state.bha->Bulkheads.size() >= 2) {
    if (PaintHook)
      PaintHook(picture);
    else
      GrKesp::TraceBha(*picture.surface, *myHost.state.bha, *myHost.state.view);
  }
  UpdateStiffenerCommands();
  const float clickTolerance = myHost.state.config ? myHost.state.config->ClickTolerance : 3.0f;
  // The tolerance follows the zoom: 3 with a window 20 units wide gives 0.1 unit, and with one 10
  // units wide 0.05, so a pick stays about equally precise on the screen.
  PickTolerance = clickTolerance * std::abs(picture.ScaleWidth) / 600.0f;
}

GrKesp::BhaExtent FM_Graph::fittedExtent() const
{
  float width = 0.0f, height = 0.0f;
  drawingExtent(width, height);
  if (!myHost.state.bha)
    return {width, height, 0};
  return GrKesp::BhaDrawingExtent(*myHost.state.bha, width, height);
}

void FM_Graph::FitWindow()
{
  // The whole drawing is fitted anew when its extent, its symmetry, the
  // arrangement or the main window's size changed: an arrangement imported
  // from a full section shows both sides at once, and a contour that rises
  // above the deck is not cut.
  const GrKesp::BhaExtent extent = fittedExtent();
  const std::string arrangement = myHost.state.bha ? myHost.state.bha->ID : std::string();
  const QWidget* client = parentWidget() ? parentWidget() : this;
  // The sizes are compared as one sum: a drawing of 20 by 12 in a window of 640 by 480 gives 1152.
  // A zoom changes none of these terms and so is not undone by the next paint.
  const float s = extent.width + extent.height + static_cast<float>(client->width()) + static_cast<float>(client->height());
  if (std::abs(s - LastExtent) >= 0.001f || extent.symmetry != myFittedSymmetry || arrangement != myFittedArrangement) {
    if (myHost.state.view)
      FIke2::ScalePictureToSection(PIC_Section->picture(), extent.width, extent.height, extent.symmetry, *myHost.state.view);
    // The ranges are taken from the freshly fitted window, so the bars run over the whole drawing
    // however far the user zooms in later.
    SetScrollRanges();
  }
  LastExtent = s;
  myFittedSymmetry = extent.symmetry;
  myFittedArrangement = arrangement;
}

void FM_Graph::SetScrollRanges()
{
  auto& busy = SuiteProgram::state().Busy;
  const std::int16_t was = busy;
  // A new range can move a bar's value and emit valueChanged, which scrolled would take for the
  // user's scrolling.
  busy = -1;
  const Draw::PictureBox& picture = PIC_Section->picture();
  const int h1 = scrollUnits(picture.ScaleLeft), h2 = scrollUnits(picture.ScaleLeft + picture.ScaleWidth);
  const int v1 = scrollUnits(picture.ScaleTop), v2 = scrollUnits(picture.ScaleTop + picture.ScaleHeight);
  // A scale may run downwards, with a negative height, so the ends are put in order first.
  HS_Section->setRange(std::min(h1, h2), std::max(h1, h2));
  VS_Section->setRange(std::min(v1, v2), std::max(v1, v2));
  busy = was;
}

void FM_Graph::NoZoom()
{
  ShowScrollBars(true);
  // The sum compared in FitWindow is above 0 for a visible window, so a stored 0 makes the next
  // paint fit the whole drawing again.
  LastExtent = 0.0f;
  refreshDrawing();
}

void FM_Graph::ChangeCursor()
{
  if (myHost.state.CurrentTool == ZoomTool) {
    // An application-wide override cursor hides the cursor of any widget, so all of them are taken
    // off before the zoom pointer is set.
    while (QApplication::overrideCursor())
      QApplication::restoreOverrideCursor();
    PIC_Section->setCursor(QCursor(IM_Zoom->pixmap(Qt::ReturnByValue), 11, 11));
  } else {
    PIC_Section->unsetCursor();
  }
}

void FM_Graph::ZoomAt(Draw::PictureBox& picture, float x, float y, float factor)
{
  // Written as a negation so that a factor that is not a number is refused along with zero and
  // negative ones.
  if (!(factor > 0.0f) || !picture.surface)
    return;
  // The point becomes the centre of the new window: a width of 20 with factor 2 at x = 3 gives a
  // window from -2 to 8. The signs of width and height are kept, so an upward axis stays upward.
  const float width = picture.ScaleWidth / factor, height = picture.ScaleHeight / factor;
  picture.Scale(x - width / 2.0f, y - height / 2.0f, x + width / 2.0f, y + height / 2.0f);
  GrKesp::ScaleWindow(*picture.surface, picture.ScaleLeft, picture.ScaleTop + picture.ScaleHeight, picture.ScaleLeft + picture.ScaleWidth,
                      picture.ScaleTop, WindowFactor);
}

void FM_Graph::Zoom(Qt::MouseButton button, float x, float y)
{
  // Held through the whole zoom: setValue below would otherwise call scrolled, and processEvents
  // could paint a half-finished state.
  SuiteProgram::state().Busy = -1;
  const float zoomFactor = myHost.state.config ? myHost.state.config->ZoomFactor : 1.5f;
  // The right button zooms out by the inverse, so with 1.5 a left and a right click restore the
  // window's size.
  const float factor = button == Qt::RightButton ? 1.0f / zoomFactor : zoomFactor;
  ZoomAt(PIC_Section->picture(), x, y, factor);
  // The bars are placed only while hidden. Each gives up the other's thickness so that the corner
  // stays free; the + 1 is needed because QRect's bottom and right lie one pixel inside the edge.
  if (HS_Section->isHidden()) {
    const int barHeight = HS_Section->sizeHint().height(), barWidth = VS_Section->sizeHint().width();
    const QRect area = PIC_Section->geometry();
    HS_Section->setGeometry(area.left(), area.bottom() + 1 - barHeight, area.width() - barWidth, barHeight);
    VS_Section->setGeometry(area.right() + 1 - barWidth, area.top(), barWidth, area.height() - barHeight);
  }
  ShowScrollBars(false);
  // The bars take the clicked point as their value because that point is now the window's centre.
  if (!HS_Section->isHidden()) {
    HS_Section->setValue(scrollUnits(x));
    VS_Section->setValue(scrollUnits(y));
  }
  QApplication::processEvents();
  refreshDrawing();
}

void FM_Graph::ShowScrollBars(bool hide)
{
  bool shown = false;
  if (!hide) {
    const GrKesp::BhaExtent extent = fittedExtent();
    const Draw::PictureBox& picture = PIC_Section->picture();
    // One direction smaller than the drawing is enough to show both bars. Absolute values are
    // compared since a scale can be negative.
    shown = std::abs(picture.ScaleWidth) < std::abs(extent.width) || std::abs(picture.ScaleHeight) < std::abs(extent.height);
  }
  HS_Section->setVisible(shown);
  VS_Section->setVisible(shown);
}

void FM_Graph::scrolled()
{
  if (SuiteProgram::state().Busy)
    return;
  // Factor 1 keeps the window's size and only moves its centre to the bars' values: 400 on the
  // horizontal bar is x = 12.5.
  ZoomAt(PIC_Section->picture(), static_cast<float>(HS_Section->value()) / 32.0f, static_cast<float>(VS_Section->value()) / 32.0f, 1.0f);
  refreshDrawing();
}

void FM_Graph::UpdateStiffenerCommands()
{
  if (!myHost.controls.ShowSpanBracket || !myHost.state.bha)
    return;
  // Hidden first and shown again only if a selected stiffener has fewer than 3 entries, so every
  // early return below leaves the bracket hidden.
  myHost.controls.ShowSpanBracket(false);
  const BulkheadRecord* bulkhead = CurrentBulkhead(*myHost.state.bha);
  if (!bulkhead || bulkhead->CurLevel == 0 || !myHost.method.SelectedStiffeners)
    return;
  for (const int i : myHost.method.SelectedStiffeners(myHost.state.bha->CurBulkhead))
    if (const SecondaryStiffRecord* stiffener = stiffenerAt(*bulkhead, i); stiffener && listACount(*stiffener) < 3) {
      myHost.controls.ShowSpanBracket(true);
      return;
    }
}

QPointF FM_Graph::DrawingPoint(const QPoint& pixel)
{
  const Draw::PictureBox& picture = PIC_Section->picture();
  // At least 1, so that a control without area does not divide by zero. Pixel 100 of 400 in a
  // window from -10 to 10 becomes -10 + 100 × 20 / 400 = -5.
  const double w = std::max(1, picture.pixelWidth()), h = std::max(1, picture.pixelHeight());
  return {picture.ScaleLeft + pixel.x() * picture.ScaleWidth / w, picture.ScaleTop + pixel.y() * picture.ScaleHeight / h};
}

void FM_Graph::MouseMove(float x, float y)
{
  if (myHost.controls.ShowCoordinates) {
    const NearestRounding nearest;
    std::string text = Vbrt::format(x, "#0.00");
    text += ",";
    text += Vbrt::format(y, "#0.00");
    myHost.controls.ShowCoordinates(text);
  }
  if (!myHost.method.HitTest || !myHost.state.bha)
    return;
  // The same tolerance and filter as in MousePress, so the hint names what a click at this point
  // would pick.
  const BhaHit hit = myHost.method.HitTest(*myHost.state.bha, x, y, PickTolerance, myHost.state.PickFilter);
  switch (hit.kind) {
  case 1: MHyperShared::ShowHint("BulkH ¤", {hit.bulkhead}); break;
  case 2: MHyperShared::ShowHint("Node ¤ bh ¤", {hit.item, hit.bulkhead}); break;
  case 3: MHyperShared::ShowHint("Band ¤ strk ¤ bh ¤", {hit.item, hit.subItem, hit.bulkhead}); break;
  case 5: MHyperShared::ShowHint("Sec ¤ span ¤ bh ¤", {hit.item, hit.subItem, hit.bulkhead}); break;
  case 7: MHyperShared::ShowHint("Prim ¤ bh ¤", {hit.item, hit.bulkhead}); break;
  default: MHyperShared::ShowHint(0); break;
  }
}

void FM_Graph::MousePress(Qt::MouseButton button, bool shift, float x, float y)
{
  // A hook takes over the whole press, zooming included.
  if (MouseDownHook) {
    MouseDownHook(button, shift, x, y);
    return;
  }
  BhaEditingState& state = myHost.state;
  // Kind 9 takes no picks, and kind 8 takes them only while a band is being picked; there, hits
  // other than strakes are dropped below.
  if (state.ObjectKind == 9 || (state.ObjectKind == 8 && !state.BandPicking) || !state.bha)
    return;
  if (state.CurrentTool == ZoomTool) {
    Zoom(button, x, y);
    return;
  }
  try {
    if (!myHost.method.HitTest)
      return;
    const BhaHit hit = myHost.method.HitTest(*state.bha, x, y, PickTolerance, state.PickFilter);
    if (state.ObjectKind == 8 && hit.kind != 3)
      return;
    BhaRecord& bha = *state.bha;
    // Bulkheads count from 1, so a miss with bulkhead 0 ends here, before the record is indexed.
    if (hit.bulkhead < 1 || hit.bulkhead >= static_cast<int>(bha.Bulkheads.size()))
      return;
    BulkheadRecord& bulkhead = bha.Bulkheads[static_cast<std::size_t>(hit.bulkhead)];
    switch (hit.kind) {
    case 1:
    case 2:
      bha.CurBulkhead = static_cast<std::int16_t>(hit.bulkhead);
      // Only kind 0 changes to 1; with any other kind in use, picking a bulkhead or node leaves it
      // as it is.
      if (state.ObjectKind == 0)
        state.ObjectKind = 1;
      if (hit.kind == 2)
        bulkhead.CurNode = static_cast<std::int16_t>(hit.item);
      break;
    case 3:
      bha.CurBulkhead = static_cast<std::int16_t>(hit.bulkhead);
      // Kind 8 is kept so that band picking can go on with the next click.
      if (state.ObjectKind != 8)
        state.ObjectKind = 6;
      bulkhead.CurBand = hit.item;
      // CurBand is stored as picked, but the strake is written only when the band exists.
      if (hit.item >= 1 && hit.item < static_cast<int>(bulkhead.Bands.size()))
        bulkhead.Bands[static_cast<std::size_t>(hit.item)].CurStrake = static_cast<std::int16_t>(hit.subItem);
      break;
    case 5: {
      bha.CurBulkhead = static_cast<std::int16_t>(hit.bulkhead);
      state.ObjectKind = 4;
      auto& controls = myHost.controls;
      if (controls.ShowConnectionFrame) {
        controls.ShowConnectionFrame(bulkhead.CurMember == 0);
        if (myHost.method.SelectedStiffeners)
          for (const int i : myHost.method.SelectedStiffeners(hit.bulkhead))
            if (const SecondaryStiffRecord* selected = stiffenerAt(bulkhead, i))
              controls.ShowConnectionFrame(listBCount(*selected) < 2);
      }
      const SecondaryStiffRecord* picked = stiffenerAt(bulkhead, hit.item);
      if (controls.ShowSpanBracket)
        controls.ShowSpanBracket(picked && SuiteList::upperBound(picked->Spans) < 2);
      // Under these checks the picked span becomes the current level as well; otherwise CurLevel
      // keeps its value.
      if (state.CurrentCheck == 3 || state.CurrentCheck == 4 || state.CurrentCheck == 7)
        bulkhead.CurLevel = hit.subItem;
      // A plain click clears the other selections and toggles this stiffener; with Shift the
      // others stay selected.
      if (myHost.method.ToggleSelection)
        myHost.method.ToggleSelection(hit.bulkhead, hit.item, !shift, -1);
      break;
    }
    case 7:
      bha.CurBulkhead = static_cast<std::int16_t>(hit.bulkhead);
      state.ObjectKind = 3;
      bulkhead.CurMember = static_cast<std::int16_t>(hit.item);
      break;
    default:
      // Hits of other kinds change nothing, so the refresh below is skipped.
      return;
    }
    if (myHost.controls.RefreshAll)
      myHost.controls.RefreshAll();
  } catch (const std::exception&) {
    // A failing pick ends quietly: the arrangement stays as the pick left it.
  }
}

bool FM_Graph::eventFilter(QObject* watched, QEvent* event)
{
  if (watched == PIC_Section) {
    switch (event->type()) {
    // The filter runs before the control's own handler, so the drawing is made first; the event is
    // then passed on and the control still gets its paint.
    case QEvent::Paint: PIC_Section_Paint(); break;
    case QEvent::MouseMove: {
      const QPointF at = DrawingPoint(static_cast<QMouseEvent*>(event)->pos());
      MouseMove(static_cast<float>(at.x()), static_cast<float>(at.y()));
      break;
    }
    case QEvent::MouseButtonPress: {
      const auto* mouse = static_cast<QMouseEvent*>(event);
      const QPointF at = DrawingPoint(mouse->pos());
      MousePress(mouse->button(), mouse->modifiers() & Qt::ShiftModifier, static_cast<float>(at.x()), static_cast<float>(at.y()));
      break;
    }
    default: break;
    }
  }
  return QWidget::eventFilter(watched, event);
}

void FM_Graph::resizeEvent(QResizeEvent* event)
{
  QWidget::resizeEvent(event);
  PIC_Section->setGeometry(rect());
  // Zoom places the bars only when they are hidden, so hiding them here makes the next zoom fit
  // them to the new size.
  ShowScrollBars(true);
}

} // namespace BhaForms
