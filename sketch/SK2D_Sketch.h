#pragma once
// The section sketch: a graphics view that owns a set of views (one scene
// each, SK2D_View) under integer view ids, shows one at a time, keeps the
// visual parameters in step with its window, zooms, switches between half
// and full section, colours the shown view by a colour scale, prints it, and
// turns mouse gestures into selection actions on the action bus.
//
// Also the visual parameters shared by every sketch view of the process and
// the conversions between model metres and canvas pixels that every item and
// the mouse handling use. Model coordinates are (Y, Z) in metres, Z upwards;
// canvas pixels are (x, y) from the canvas's top-left corner, y downwards. A
// metre value becomes a pixel by dividing by the scale and truncating toward
// zero. The division is always made under round-to-nearest, whatever
// rounding mode the caller runs (the rules application computes rounding
// upwards, under which -1.0 / 0.02 would come out just above -50 and
// truncate to -49): a drawing must not move by a pixel with the mode of the
// calculation.

#include "SK2D_ModelRect.h"

#include <QCursor>
#include <QGraphicsView>
#include <QMap>
#include <QRect>
#include <string>

class ActMan_Action;
class QLabel;
class SK2D_AbstractColorScale;
class SK2D_AbstractViewBldr;
class SK2D_View;

class SK2D_Sketch : public QGraphicsView
{
  Q_OBJECT

public:
  // How model metres become pixels. The null set (all zero) means "not yet
  // fitted"; every computation below answers it where no fit is possible.
  class VisualParams
  {
  public:
    VisualParams() = default;
    VisualParams(double scale, int originX, int originZ, int presHeight, int canvasWidth, int canvasHeight, bool halfView)
        : scale(scale), originX(originX), originZ(originZ), presHeight(presHeight), canvasWidth(canvasWidth), canvasHeight(canvasHeight),
          halfView(halfView)
    {
    }
    virtual ~VisualParams() = default;
    VisualParams(const VisualParams&) = default;
    VisualParams& operator=(const VisualParams&) = default;

    // The scale and the five integers, exactly; the half view is not compared.
    bool operator==(const VisualParams& other) const;
    bool isNull() const { return *this == VisualParams(); }

    double scale = 0.0;    // model metres per pixel
    int originX = 0;       // pixel column of Y = 0
    int originZ = 0;       // pixels of Z = 0 above the row presHeight
    int presHeight = 0;    // the row against which Z is flipped
    int canvasWidth = 0;   // pixels
    int canvasHeight = 0;  // pixels
    bool halfView = false; // only the half of the section right of the mid line is shown
  };

  // What updateAllItems does to the items of every view.
  enum itemUpdate_e { clearHighlightsUpdate = 0 };

  static VisualParams visualParams() { return smy_VisualParams; }
  static double getScale() { return smy_VisualParams.scale; }
  static bool isHalfView() { return smy_VisualParams.halfView; }

  // Metres to pixels and back, with the current parameters. With the null set
  // (scale 0) every length is 0 pixels long and every point lies on the origin.
  static int GeomToPresX(double y);
  static int GeomToPresY(double z);
  static double PresToGeomX(int px);
  static double PresToGeomY(int py);
  static int GeomToPresScale(double length);
  static double PresToGeomScale(int pixels);

  // trunc(length / scale) under round-to-nearest: the one metre-to-pixel
  // rule, for outlines computed at a scale of their own. A quotient beyond
  // the int range is held at its end, a NaN gives 0, a zero scale gives 0.
  static int lengthToPixels(double length, double scale);
  // A double truncated toward zero to int, held within the int range (NaN 0).
  static int truncated(double value);

  // The widget of the given size, with no view shown; mouse tracking on.
  // Connects itself to the action bus; throws ML::__mlException<ML::__mlFatal>
  // when it cannot.
  SK2D_Sketch(const QSize& size, QWidget* parent, const char* name, QLabel* statusLabel);
  ~SK2D_Sketch() override;
  SK2D_Sketch(const SK2D_Sketch&) = delete;
  SK2D_Sketch& operator=(const SK2D_Sketch&) = delete;

  // Views. The sketch owns the views, never their builders.
  void addView(int id, SK2D_AbstractViewBldr* builder, const char* name);
  // Deletes the view and hands its builder back; null for no view.
  SK2D_AbstractViewBldr* removeView(int id);
  int viewId(const SK2D_View* view) const;
  int currentViewId() const;
  SK2D_View* view(int id) const { return views.value(id, nullptr); }
  SK2D_View* currentView() const;

  // Shows the view, fitted (or at the current zoom); throws
  // ML::__mlException<ML::__mlError> "Bad sketch 2D initialization!" when
  // no fit is possible (no section loaded).
  void selectView(int id);
  // Switches the shown canvas, building the view the first time.
  void setView(int id);
  // Rebuilds what is shown of the current view.
  void updateView();
  // Deletes the items of the current view (they are built again when shown).
  void resetView();
  void decodeAction(const ActMan_Action& action);
  void printView(const ActMan_Action& action);
  // A section has been opened (empty query): re-fit to the window.
  void fileOpen(const ActMan_Action& action);
  // Zoom mode "on" or "off" by the first value of the action's query.
  void zoomIn(const ActMan_Action& action);
  // Leaves zoom mode and returns to the fitted view.
  void noZoom(const ActMan_Action& action);
  // One zoom step about a canvas point, by level / 10 + 1.
  void zoomIn(unsigned level, const QPoint& p);
  // Returns to the fitted view; the argument is not read.
  void zoomOut(double factor);
  // Half section "on" or "off" by the first value of the action's query.
  void viewHalfSection(const ActMan_Action& action);
  // Colours the current view: each item takes the colour of its path, with
  // the text of its path when the map has one.
  void paintView(const SK2D_AbstractColorScale& scale, const QMap<std::string, QString>& texts, bool mark);
  void paintView(const SK2D_AbstractColorScale& scale, bool mark);

  QObject* qObject() { return this; }

  // State, for the application and the tests.
  double getZoomFactor() const { return zoomFactor; }
  int getZoomClicks() const { return zoomClicks; }
  bool isZoomMode() const { return zoomMode; }
  const SK2D_ModelRect& getModelRect() const { return modelRect; }
  QLabel* getStatusLabel() const { return statusLabel; }
  const QCursor& getZoomCursor() const { return zoomCursor; }

public slots:
  // Highlights the selection when the selection manager announces a change.
  void onActionSignalled(const ActMan_Action& action);

protected:
  void init();
  void reset();
  void updateAllItems(itemUpdate_e what);
  // Fits the model into width x height pixels; false (and nothing changed)
  // when no fit is possible.
  bool resetVisualParams(int width, int height);
  bool resetVisualParams();
  // Re-centres the model at the current scale in the widget.
  bool updateVisualParams();
  QList<QGraphicsItem*> collisions(const QPoint& p) const;
  QList<QGraphicsItem*> collisions(const QRect& r) const;
  // The window's drawing area was resized to the event's size.
  virtual void viewportResizeEvent(QResizeEvent* e);

  void resizeEvent(QResizeEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;

private:
  friend class SK2D_SketchTestAccess;

  static void setVisualParams(VisualParams params) { smy_VisualParams = params; }
  // The parameters that place the model rectangle in the middle of a window
  // of width x height pixels; with fit false only the origin is computed and
  // the current scale kept.
  static VisualParams evalScale(int width, int height, const SK2D_ModelRect& model, bool fit);
  // One zoom step by factor: vp and the canvas size that holds the whole
  // model at the new scale; a refused step nulls vp.
  static VisualParams changeScale(double factor, SK2D_ModelRect& model, VisualParams& vp, int& canvasWidth, int& canvasHeight);
  // The canvas stripe left of the shown half in half-section view.
  static QRect getForbidStripe(const SK2D_ModelRect& model, const VisualParams& vp);

  void closeView(QGraphicsScene* canvas);
  // The stripe of the half-section view with the current parameters, or
  // none in the full view.
  QRect currentStripe() const;
  // The canvas of the view as the widget shows it.
  void showCanvas(QGraphicsScene* canvas);
  void resizeCanvas(int width, int height);
  QPoint canvasPoint(const QPoint& widgetPoint) const;
  // Scroll offsets and the size of the visible part of the canvas.
  int contentsX() const;
  int contentsY() const;
  int visibleWidth() const;
  int visibleHeight() const;
  // The selection manager's selection highlighted on the shown view.
  void __updateSelection();
  // Starts the opening action of a gesture: continue with Ctrl, else clear.
  void startOpeningAction(const QMouseEvent& e);
  void startSelection(const QString& path);

  QMap<int, SK2D_View*> views;
  double zoomFactor = 1.0;
  int zoomClicks = 1;
  bool zoomMode = false;
  SK2D_ModelRect modelRect;
  bool skipRelease = false;
  QCursor zoomCursor;
  QLabel* statusLabel = nullptr; // not owned
  QSize lastViewportSize;

  static VisualParams smy_VisualParams;
};
