/*
 * Draws the ship in a picture box and turns the mouse over it into status texts and selections.
 * The event filter converts pixels to drawing units through the picture's scales, then passes the
 * point to the move or press handler; both look it up in the holds' pick shapes with
 * FindObjectsAt. A press stores the picked hold and kind in the program state, refreshes the other
 * controls and redraws. The scales must be set before a position means anything, which Redraw sees
 * to.
 */
#include "FM_Draw.h"

#include "DaririvProgram.h"
#include "FiBSD2000.h"
#include "Outils.h"
#include "PictureBoxControl.h"
#include "TorControls.h"
#include "TorModelMethods.h"
#include "TorPoly.h"
#include "Vbrt.h"

#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>
#include <algorithm>

namespace Daririv {

FM_Draw::FM_Draw(QWidget* parent) : QWidget(parent)
{
  setObjectName("FM_Draw");
  PIC_View = new PictureBoxControl(this);
  PIC_View->setObjectName("PIC_View");
  // Without tracking, Qt sends moves only while a button is held, and the status texts would not
  // follow the pointer.
  PIC_View->setMouseTracking(true);
  PIC_View->installEventFilter(this);
  setMinimumHeight(60);
}

// Within a hold the beams are listed before the region, so a press, which takes the first hit,
// picks the beam and not the hold around it. Holds are searched in rising order, so where two
// overlap the lower number comes first.
std::vector<DrawHit> FM_Draw::FindObjectsAt(const DaririvModel& model, int view, float x, float y)
{
  std::vector<DrawHit> hits;
  if (view < 1 || view > 3)
    return hits;
  for (int h = 1; h < static_cast<int>(model.Holds.size()); ++h) {
    const DaririvHold& hold = model.Holds[h];
    const HoldPickShapes& shapes = hold.PickShapes[view];
    const int nT = std::max(0, static_cast<int>(hold.TransBeams.size()) - 1);
    const int nL = std::max(0, static_cast<int>(hold.LongBeams.size()) - 1);
    const int items = static_cast<int>(shapes.Beams.size()) - 1;
    // One list has the outlines of both kinds, transverse beams first, with slot 0 unused: with 4
    // transverse beams, longitudinal beam 2 is at 4 + 2 = 6. The bound on items skips a beam that
    // has no outline.
    for (int j = 1; j <= nL; ++j)
      if (nT + j <= items && poly::PointInPolygon(shapes.Beams[nT + j], x, y))
        hits.push_back({TorControls::ObjectKindName(TorControls::KindLongBeam) + " " + std::to_string(j), TorControls::KindLongBeam, h, j});
    for (int j = 1; j <= nT; ++j)
      if (j <= items && poly::PointInPolygon(shapes.Beams[j], x, y))
        hits.push_back(
            {TorControls::ObjectKindName(TorControls::KindTransBeam) + " " + std::to_string(j), TorControls::KindTransBeam, h, j});
    if (poly::PointInPolygon(shapes.Region, x, y))
      hits.push_back({TorMethod::HoldLabel(h), TorControls::KindHold, h, 0});
  }
  return hits;
}

std::string FM_Draw::HitsText(const std::vector<DrawHit>& hits)
{
  std::string text;
  for (const DrawHit& hit : hits)
    text += (text.empty() ? "" : " or ") + hit.Label;
  return text;
}

// The labels are kept as plain pointers and not owned, so they must live as long as mouse moves
// can arrive; a null one is skipped.
void FM_Draw::SetStatusPanels(QLabel* yz, QLabel* object, QLabel* help)
{
  myYz = yz;
  myObject = object;
  myHelp = help;
}

void FM_Draw::Place(int rightEdge)
{
  move(0, 0);
  if (rightEdge > 0)
    resize(rightEdge, height());
  FitView();
}

void FM_Draw::FitView()
{
  // a strip of four pixels under the picture separates it from the section window
  PIC_View->setGeometry(0, 0, width(), std::max(1, height() - 4));
}

void FM_Draw::resizeEvent(QResizeEvent*)
{
  FitView();
  ShipDraw::viewState().ShipGeometryChanged = true; // new scales for the new size
  Redraw();
}

void FM_Draw::Redraw()
{
  FitView();
  ProgramState& state = program();
  DrawOptions.CurrentKind = state.CurrentKind;
  const QWidget* top = window();
  const QScreen* screen = QGuiApplication::primaryScreen();
  DrawOptions.FontSize = ShipDraw::ShipFontSize(top ? top->width() : 1, screen ? screen->geometry().width() : 0);
  Draw::PictureBox& picture = PIC_View->picture();
  // A width of 0 means that no scale has been set, and UnitX would then map every pixel to
  // ScaleLeft.
  if (picture.ScaleWidth == 0.0f)
    ShipDraw::SetShipScales(state.Bsd, picture, myPlan);
  ShipDraw::DrawShip(state.Model, state.Bsd, picture, myPlan, DrawOptions);
  PIC_View->update();
}

// Linear from the left edge: with ScaleLeft -10, ScaleWidth 200 and 800 pixels, pixel 400 gives
// -10 + 400 * 200 / 800 = 90. A picture without width gives ScaleLeft instead of dividing by zero.
float FM_Draw::UnitX(int px) const
{
  Draw::PictureBox& p = PIC_View->picture();
  return p.pixelWidth() ? p.ScaleLeft + float(px) * p.ScaleWidth / p.pixelWidth() : p.ScaleLeft;
}
float FM_Draw::UnitY(int py) const
{
  Draw::PictureBox& p = PIC_View->picture();
  return p.pixelHeight() ? p.ScaleTop + float(py) * p.ScaleHeight / p.pixelHeight() : p.ScaleTop;
}

bool FM_Draw::mouseAllowed() const
{
  return FiBSD2000::IsBsdComplete(program().Bsd);
}

void FM_Draw::MouseMoveAt(float x, float y)
{
  if (!mouseAllowed())
    return;
  if (myYz)
    myYz->setText(QString::fromStdString(Vbrt::format(x, "#0.00") + "," + Vbrt::format(y, "#0.00")));
  float distance = 0.0f;
  const int frame = Outils::FindNearestValue(x, ShipDraw::viewState().FrameX, distance);
  if (myObject)
    myObject->setText(QString::fromStdString("Fr " + Vbrt::format(static_cast<std::int32_t>(frame), "###0")));
  if (myHelp)
    myHelp->setText(QString::fromStdString(HitsText(FindObjectsAt(program().Model, ShipDraw::ProfileView, x, y))));
}

void FM_Draw::MouseDownAt(float x, float y)
{
  if (!mouseAllowed())
    return;
  const std::vector<DrawHit> hits = FindObjectsAt(program().Model, ShipDraw::ProfileView, x, y);
  if (hits.empty())
    return;
  const DrawHit hit = hits.front();
  ProgramState& state = program();
  // A press on a hold outside its beams changes the current hold but keeps the current kind.
  if (hit.Kind != TorControls::KindHold)
    state.CurrentKind = hit.Kind;
  state.Model.CurrentHold = static_cast<std::int16_t>(hit.Hold);
  if (hit.Kind == TorControls::KindTransBeam)
    DrawOptions.SelectedTransBeam = hit.Item - 1;
  else if (hit.Kind == TorControls::KindLongBeam)
    DrawOptions.SelectedLongBeam = hit.Item;
  TorControls::RefreshAll();
  if (OnPicked)
    OnPicked(hit.Kind, hit.Hold, hit.Item);
  Redraw();
}

// Positions are relative to the picture box, as UnitX and UnitY need. Returning true ends the
// event here, so the box's own handlers do not get these moves and presses.
bool FM_Draw::eventFilter(QObject* watched, QEvent* event)
{
  if (watched == PIC_View && (event->type() == QEvent::MouseMove || event->type() == QEvent::MouseButtonPress)) {
    const auto* mouse = static_cast<QMouseEvent*>(event);
    const float x = UnitX(mouse->pos().x()), y = UnitY(mouse->pos().y());
    if (event->type() == QEvent::MouseMove)
      MouseMoveAt(x, y);
    else
      MouseDownAt(x, y);
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

} // namespace Daririv
