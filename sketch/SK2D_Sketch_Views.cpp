// The sketch widget: its views, the fit to its window, zoom, half section,
// colouring and printing of the shown view.

#include "ActMan_Action.h"
#include "ActMan_Manager.h"
#include "ActMan_Uri.h"
#include "NearestRounding.h"
#include "SK2D_AbstractViewBldr.h"
#include "SK2D_Sketch.h"
#include "SK2D_View.h"
#include "SM_GeomYZ.h"
#include "TextException.h"
#include "__mlException.h"

#include <QBitmap>
#include <QLabel>
#include <QPainter>
#include <QResizeEvent>

namespace {
using Error = ML::__mlException<ML::__mlError>;
using Fatal = ML::__mlException<ML::__mlFatal>;

// The failures that the sketch handles itself, instead of passing on to its caller, are logged
// here as errors.
void postError(const std::string& text)
{
  ML_Tracklog::GetInstance()->AppendError(text.c_str(), false);
}

// What a guarded block of the sketch meets: a text thrown by an item or a
// builder (Qt string or the model's text), a logger error or a fatal error.
enum class Failure { Text, Error, Fatal };

// Runs work and turns the three exception types the sketch expects into one call of handle. Other
// exceptions pass through, and so does one thrown by handle itself, since it runs inside a catch
// clause. Nothing is rolled back: steps that work finished before the throw stay done, so a
// handler has to restore whatever matters.
template <class Work, class Handler> void guarded(Work work, Handler handle)
{
  try {
    work();
  } catch (const TextException& e) {
    handle(Failure::Text, e.text());
  } catch (const Error& e) {
    handle(Failure::Error, e.text());
  } catch (const Fatal& e) {
    handle(Failure::Fatal, e.text());
  }
}

// A magnifying glass: a ring with a plus sign inside and a thick handle
// towards the lower right; its hot spot at the ring's middle.
QCursor makeZoomCursor()
{
  QBitmap glass(32, 32);
  glass.fill(Qt::color0);
  QPainter painter(&glass);
  painter.setPen(QPen(Qt::color1, 2));
  painter.drawEllipse(2, 1, 16, 16);
  painter.drawLine(6, 9, 14, 9);
  painter.drawLine(10, 5, 10, 13);
  painter.setPen(QPen(Qt::color1, 4, Qt::SolidLine, Qt::RoundCap));
  painter.drawLine(17, 16, 27, 26);
  // Painting has to be finished before the bitmap is handed to the cursor.
  painter.end();
  // The same bitmap serves as picture and mask, so drawn pixels come out black and the rest
  // transparent. The hot spot follows from the ring: 2 + 16 / 2 = 10 across and 1 + 16 / 2 = 9
  // down.
  return QCursor(glass, glass, 10, 9);
}

// The first value of the action's query: the command "on" or "off".
std::string commandValue(const ActMan_Action& action)
{
  // The key of the pair is not looked at, and further pairs are ignored. An empty query throws
  // Fatal, which the zoom command passes on to its caller while viewHalfSection catches and logs
  // it.
  const ActMan_Uri::QueryVector items = ActMan_Uri::queryVector(action.query());
  if (items.empty())
    throw Fatal() << "Unexpected empty action query value for current command";
  return items.front().second;
}
} // namespace

SK2D_Sketch::SK2D_Sketch(const QSize& size, QWidget* parent, const char* name, QLabel* label)
    : QGraphicsView(parent), zoomCursor(makeZoomCursor()), statusLabel(label)
{
  setObjectName(QString::fromLatin1(name ? name : ""));
  // The canvas starts at the window's top-left corner, as the scroll view
  // of a canvas does, whatever its size.
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
  // With no anchors Qt does not shift the contents by itself when the widget is resized; the
  // scroll position is set explicitly through centerOn.
  setTransformationAnchor(QGraphicsView::NoAnchor);
  setResizeAnchor(QGraphicsView::NoAnchor);
  // Without tracking, moves arrive while a button is held down only, and the status text and the
  // tips need them without one. The viewport is the child widget under the mouse, so it needs the
  // flag too.
  setMouseTracking(true);
  viewport()->setMouseTracking(true);
  setFocusPolicy(Qt::StrongFocus);
  setFocus();
  resize(size);
  if (!connect(ActMan_Manager::self(), &ActMan_Manager::actionSignalled, this, &SK2D_Sketch::onActionSignalled))
    throw Fatal() << "Html Viewer failed to connect action signal during its tab construction";
}

SK2D_Sketch::~SK2D_Sketch()
{
  setScene(nullptr);
  // The views go while the widget their highlight areas give tips on is
  // still whole.
  const QList<SK2D_View*> owned = views.values();
  // The map is emptied before the views are deleted, so a lookup during their destruction finds no
  // view instead of a half-destroyed one.
  views.clear();
  qDeleteAll(owned);
}

// Ties the two together in both directions: the view is given its builder and the builder its
// view. A null builder adds nothing. The items are not requested here but by buildIfEmpty, when
// the view is first shown.
void SK2D_Sketch::addView(int id, SK2D_AbstractViewBldr* builder, const char* name)
{
  if (!builder)
    return;
  // The 10 by 10 canvas is a placeholder, the same size closeView leaves behind; selectView gives
  // the canvas its working size.
  auto* view = new SK2D_View(this, 10, 10, builder, name);
  builder->setView(view);
  views.insert(id, view);
}

SK2D_AbstractViewBldr* SK2D_Sketch::removeView(int id)
{
  SK2D_View* view = views.value(id, nullptr);
  if (!view)
    return nullptr;
  // The builder has to be read before the view is deleted, because the view is where the sketch
  // finds it.
  SK2D_AbstractViewBldr* builder = view->builder();
  views.remove(id);
  // The widget must let go of the scene before it is deleted. Removing the shown view leaves the
  // sketch with no current view; another one is not chosen in its place.
  if (scene() == view)
    setScene(nullptr);
  delete view;
  return builder;
}

// Searches the map by value, so the cost grows with the number of views. The answer is -1 both for
// null and for a view this sketch does not hold.
int SK2D_Sketch::viewId(const SK2D_View* view) const
{
  if (!view)
    return -1;
  for (auto it = views.cbegin(); it != views.cend(); ++it)
    if (it.value() == view)
      return it.key();
  return -1;
}

int SK2D_Sketch::currentViewId() const
{
  return viewId(currentView());
}

// The current view is derived from the scene the widget shows and not stored separately, so the
// two cannot disagree. The result is null when there is no scene or it is not an SK2D_View.
SK2D_View* SK2D_Sketch::currentView() const
{
  return qobject_cast<SK2D_View*>(scene());
}

void SK2D_Sketch::init()
{
  setScene(nullptr);
}

void SK2D_Sketch::reset()
{
  init();
}

// The canvas position under the viewport's top-left pixel is the scroll offset: with the canvas
// starting at 0 and scrolled 120 pixels to the right, this gives 120.
int SK2D_Sketch::contentsX() const
{
  return mapToScene(QPoint(0, 0)).toPoint().x();
}

int SK2D_Sketch::contentsY() const
{
  return mapToScene(QPoint(0, 0)).toPoint().y();
}

int SK2D_Sketch::visibleWidth() const
{
  return viewport()->width();
}

int SK2D_Sketch::visibleHeight() const
{
  return viewport()->height();
}

// Mouse positions count from the visible corner, while items and visual parameters count from the
// canvas corner; the mapping adds the scroll offset.
QPoint SK2D_Sketch::canvasPoint(const QPoint& widgetPoint) const
{
  return mapToScene(widgetPoint).toPoint();
}

void SK2D_Sketch::resizeCanvas(int width, int height)
{
  if (SK2D_View* view = currentView())
    view->resize(width, height);
}

QRect SK2D_Sketch::currentStripe() const
{
  return isHalfView() ? getForbidStripe(modelRect, smy_VisualParams) : QRect();
}

void SK2D_Sketch::closeView(QGraphicsScene* canvas)
{
  if (auto* view = qobject_cast<SK2D_View*>(canvas)) {
    view->hideItems();
    view->resize(10, 10);
  }
}

void SK2D_Sketch::showCanvas(QGraphicsScene* canvas)
{
  setScene(canvas);
}

namespace {
// The model rectangle the sketch fits: in the half view it starts at the
// mid line, or at the centre line when the mid line lies at or left of it.
SK2D_ModelRect shownModel()
{
  SK2D_ModelRect r = SK2D_AbstractViewBldr::getModelBoundary();
  if (SK2D_Sketch::isHalfView()) {
    NearestRounding nearest;
    const double middle = (r.x0 + r.x1) * 0.5;
    // In the half view a boundary from 0 to 20 has its middle at 10, so the shown part starts at
    // 10. A symmetric one from -10 to 10 has its middle at 0, which is below a positive epsilon,
    // so it starts at exactly 0.
    r.x0 = middle - 0.0 >= SM_GeomYZ::Confusion_Epsilon ? middle : 0.0;
  }
  return r;
}
} // namespace

bool SK2D_Sketch::resetVisualParams(int width, int height)
{
  const SK2D_ModelRect r = shownModel();
  const VisualParams fitted = evalScale(width, height, r, true);
  if (fitted.isNull())
    return false;
  // The rectangle and the parameters are stored together, after the fit has succeeded, because the
  // stripe and the zoom step combine them and need both to describe the same model.
  modelRect = r;
  setVisualParams(fitted);
  return true;
}

bool SK2D_Sketch::resetVisualParams()
{
  return resetVisualParams(visibleWidth(), visibleHeight());
}

bool SK2D_Sketch::updateVisualParams()
{
  const SK2D_ModelRect r = shownModel();
  const VisualParams centred = evalScale(width(), height(), r, false);
  if (centred.isNull())
    return false;
  modelRect = r;
  setVisualParams(centred);
  return true;
}

void SK2D_Sketch::setView(int id)
{
  SK2D_View* view = views.value(id, nullptr);
  if (!view)
    return;
  QGraphicsScene* previous = scene();
  guarded(
      [&] {
        // Choosing the view that is already shown skips closeView, which would shrink its canvas
        // to the placeholder size.
        if (scene() != view) {
          closeView(previous);
          showCanvas(view);
        }
        view->hideItems();
        view->buildIfEmpty();
        // This needs the new canvas shown and its items built, because it works on currentView and
        // looks the selected items up by path among those registered there.
        __updateSelection();
        view->updateItems();
        view->setForbidStripe(currentStripe());
      },
      [&](Failure failure, const std::string& text) {
        // After a text or a logger error the previous canvas is put back; after a fatal error the
        // new one stays.
        if (failure != Failure::Fatal)
          showCanvas(previous);
        postError(text);
      });
}

void SK2D_Sketch::selectView(int id)
{
  // The exact comparison works because the fitted state is assigned as 1.0, while a zoom click
  // gives at least 1.2.
  const bool zoomed = !smy_VisualParams.isNull() && zoomFactor != 1.0;
  if (!zoomed) {
    // The fit comes before setView because items are placed with the shared parameters. If it
    // fails, the exception leaves with the previous view still shown.
    if (!resetVisualParams())
      throw Error() << "Bad sketch 2D initialization!";
    setView(id);
    resizeCanvas(visibleWidth(), visibleHeight());
  } else {
    setView(id);
    // A zoomed canvas is larger than the window can be expected to hold, so its size comes from
    // the kept parameters, not from the viewport.
    resizeCanvas(smy_VisualParams.canvasWidth, smy_VisualParams.canvasHeight);
  }
  if (scene())
    scene()->update();
  viewport()->update();
  // The visible part of a zoomed canvas stays where it was.
  if (zoomed)
    centerOn(contentsX() + visibleWidth() / 2, contentsY() + visibleHeight() / 2);
}

// Redraws with the parameters as they stand; neither the fit nor the canvas size changes. A
// missing view is logged here, whereas resetView throws to its caller.
void SK2D_Sketch::updateView()
{
  guarded(
      [&] {
        SK2D_View* view = currentView();
        if (!view)
          throw Fatal() << "Internal error! The current sketch view is corrupted";
        view->hideItems();
        view->buildIfEmpty();
        view->updateItems();
        view->setForbidStripe(currentStripe());
        view->update();
      },
      [](Failure, const std::string& text) { postError(text); });
}

void SK2D_Sketch::resetView()
{
  SK2D_View* view = currentView();
  if (!view)
    throw Fatal() << "Internal error! The current sketch view is corrupted";
  view->deleteItems();
}

void SK2D_Sketch::decodeAction(const ActMan_Action& action)
{
  SK2D_View* view = currentView();
  if (!view)
    throw Fatal() << "The selected sketch view is not valid";
  view->decodeAction(action);
}

void SK2D_Sketch::printView(const ActMan_Action&)
{
  SK2D_View* view = currentView();
  if (!view)
    throw Fatal() << "Internal error! The current sketch view is corrupted";
  view->print();
}

void SK2D_Sketch::fileOpen(const ActMan_Action& action)
{
  if (!action.query().empty())
    return;
  // A section has just been opened: what the views hold was drawn from the
  // model as it was before, so every view is built again from the new one.
  for (SK2D_View* view : views)
    view->deleteItems();
  if (!resetVisualParams())
    throw Error() << "Bad sketch 2D initialization!";
  // The fit above is made even when no view is shown. Just the shown view is rebuilt at once; the
  // others stay empty until setView builds them.
  if (currentView()) {
    updateView();
    resizeCanvas(visibleWidth(), visibleHeight());
    viewport()->update();
  }
}

// Switches the mode and the cursor; the scale changes with the next click. Turning the mode off
// keeps the zoom reached so far, while noZoom also returns to the fitted view.
void SK2D_Sketch::zoomIn(const ActMan_Action& action)
{
  const std::string value = commandValue(action);
  if (value == "on") {
    zoomMode = true;
    setCursor(zoomCursor);
    viewport()->setCursor(zoomCursor);
  } else if (value == "off") {
    zoomMode = false;
    unsetCursor();
    viewport()->unsetCursor();
  } else {
    throw Fatal() << "Unexpected action query value for current command";
  }
}

void SK2D_Sketch::noZoom(const ActMan_Action&)
{
  zoomMode = false;
  // A click raises the count before using it, so the next zoom starts at level 2, a factor of 1.2.
  zoomClicks = 1;
  setCursor(Qt::ArrowCursor);
  viewport()->setCursor(Qt::ArrowCursor);
  zoomOut(zoomFactor);
}

void SK2D_Sketch::zoomIn(unsigned level, const QPoint& p)
{
  // Level 2 gives 1.2 and level 3 gives 1.3. The factor is applied to the current parameters, not
  // to the fitted ones, so these two steps together magnify 1.2 * 1.3 = 1.56 times.
  zoomFactor = level / 10.0 + 1.0;
  if (!scene())
    return;
  guarded(
      [&] {
        VisualParams vp = smy_VisualParams;
        if (vp.isNull())
          throw Error() << "Invalid visualization parameters";
        double gy = 0.0, gz = 0.0;
        {
          NearestRounding nearest;
          // The clicked point is kept in metres, since its pixel position changes with the scale.
          // With originX 100 and scale 0.02, column 350 is (350 - 100) * 0.02 = 5 m.
          gy = (p.x() - vp.originX) * vp.scale;
          gz = (vp.presHeight - p.y() - vp.originZ) * vp.scale;
        }
        SK2D_View* view = currentView();
        if (!view)
          throw Fatal() << "Current sketch view is not valid";
        view->hideItems();
        int width = 0, height = 0;
        // Works on the copy vp, so a refused step leaves the shared parameters as they were.
        changeScale(zoomFactor, modelRect, vp, width, height);
        if (vp.isNull())
          throw Error() << "Invalid visualization parameters";
        setVisualParams(vp);
        view->resize(width, height);
        view->updateItems();
        view->setForbidStripe(currentStripe());
        view->update();
        viewport()->update();
        // Comes last because the conversion must use the new parameters and the scroll range must
        // be that of the resized canvas.
        centerOn(GeomToPresX(gy), GeomToPresY(gz));
      },
      [&](Failure failure, const std::string& text) {
        if (failure != Failure::Error) {
          postError(text);
          return;
        }
        const QString warning =
            QString("Cannot perform zoom in operation: %1 (%2)").arg(QString::fromStdString(text), QString("limits exceeded"));
        ML_Tracklog::GetInstance()->AppendWarning(warning.toStdString().c_str(), false);
        // The items may already be hidden when the step is refused, so they are brought up to date
        // again at the unchanged scale.
        updateView();
      });
}

void SK2D_Sketch::zoomOut(double)
{
  guarded(
      [&] {
        SK2D_View* view = currentView();
        if (!view)
          throw Fatal() << "Current sketch view is not valid";
        view->hideItems();
        if (!resetVisualParams(visibleWidth(), visibleHeight()))
          throw Error() << "Cannot reset visualization parameters";
        view->buildIfEmpty();
        __updateSelection();
        view->resize(visibleWidth(), visibleHeight());
        view->updateItems();
        view->setForbidStripe(currentStripe());
        view->update();
        // Set once everything before it has succeeded; selectView reads exactly 1.0 as the sign to
        // fit again.
        zoomFactor = 1.0;
      },
      [](Failure failure, const std::string& text) {
        if (failure == Failure::Error)
          postError(QString("Cannot perform zoom out operation: %1").arg(QString::fromStdString(text)).toStdString());
        else
          postError(text);
      });
}

void SK2D_Sketch::viewHalfSection(const ActMan_Action& action)
{
  zoomClicks = 1;
  try {
    const std::string value = commandValue(action);
    if (value == "on")
      smy_VisualParams.halfView = true;
    else if (value == "off")
      smy_VisualParams.halfView = false;
    else
      throw Fatal() << "Unexpected action query value for current command";
    // The flag is set before this fit because shownModel reads it to choose the rectangle. With no
    // scene just the flag changes, and a later fit picks it up.
    if (scene()) {
      if (!resetVisualParams())
        throw Error() << "Bad sketch 2D initialization!";
      resizeCanvas(smy_VisualParams.canvasWidth, smy_VisualParams.canvasHeight);
      updateView();
      viewport()->update();
    }
  } catch (const Error& e) {
    postError(QString("Cannot complete view half/complete section: %1").arg(QString::fromStdString(e.text())).toStdString());
  } catch (const Fatal& e) {
    postError(QString("Cannot complete view half/complete section: %1").arg(QString::fromStdString(e.text())).toStdString());
  }
}

void SK2D_Sketch::paintView(const SK2D_AbstractColorScale& scale, const QMap<std::string, QString>& texts, bool mark)
{
  guarded(
      [&] {
        SK2D_View* view = currentView();
        if (!view)
          throw Fatal() << "Internal error! The current sketch view is corrupted";
        view->paintItems(scale, texts, mark);
        view->update();
      },
      [](Failure, const std::string& text) { postError(text); });
}

void SK2D_Sketch::paintView(const SK2D_AbstractColorScale& scale, bool mark)
{
  paintView(scale, QMap<std::string, QString>(), mark);
}

void SK2D_Sketch::updateAllItems(itemUpdate_e what)
{
  if (what != clearHighlightsUpdate)
    return;
  // Goes through the hidden views as well, so no old highlight reappears when one of them is
  // shown.
  for (SK2D_View* view : views)
    view->clearHighlights();
}

QList<QGraphicsItem*> SK2D_Sketch::collisions(const QPoint& p) const
{
  // Tests the whole pixel as a 1 by 1 square instead of a mathematical point; the front-most item
  // comes first.
  return scene() ? scene()->items(QRectF(p.x(), p.y(), 1.0, 1.0), Qt::IntersectsItemShape, Qt::DescendingOrder) : QList<QGraphicsItem*>();
}

QList<QGraphicsItem*> SK2D_Sketch::collisions(const QRect& r) const
{
  // Width and height are passed because the right edge of a QRect is its last pixel: columns 10 to
  // 14 have width 5 and must cover 10.0 to 15.0.
  return scene() ? scene()->items(QRectF(r.left(), r.top(), r.width(), r.height()), Qt::IntersectsItemShape, Qt::DescendingOrder)
                 : QList<QGraphicsItem*>();
}

void SK2D_Sketch::resizeEvent(QResizeEvent* e)
{
  QGraphicsView::resizeEvent(e);
  const QSize now = viewport()->size();
  if (now == lastViewportSize)
    return;
  QResizeEvent viewportResize(now, lastViewportSize);
  // Stored before the handler runs, because resizing the canvas there can change the scroll bars
  // and bring a nested resize, which must be compared with the new size.
  lastViewportSize = now;
  viewportResizeEvent(&viewportResize);
}

void SK2D_Sketch::viewportResizeEvent(QResizeEvent* e)
{
  if (!e || !scene() || modelRect.isZero())
    return;
  // In zoom mode the scroll bars follow on their own.
  if (zoomMode)
    return;
  SK2D_View* view = currentView();
  if (!view)
    return;
  const int width = e->size().width();
  const int height = e->size().height();
  // The fit is tried before the items are hidden, so on failure the drawing stays as it was.
  if (!resetVisualParams(width, height)) {
    postError("An Error has occurred during visualization parameter calculation.");
    return;
  }
  view->hideItems();
  view->updateItems();
  view->setForbidStripe(currentStripe());
  view->resize(width, height);
  view->update();
  viewport()->update();
}
