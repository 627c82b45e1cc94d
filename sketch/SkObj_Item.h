#pragma once
// Everything the sketch draws on a view's scene is a sketch item: a polygon
// item that knows the path of the model object it shows ("SM_Tech_Panel/12"),
// carries a normal and a highlight pen and brush, and keeps a small state:
// ready, highlighted by the selection, or painted with a result colour.
//
// Geometry and painting are kept apart. updatePoints computes the item's
// polygon in pixels from its model data and the current visual parameters
// (SK2D_Sketch); the polygon is what hit tests and repaints go by. drawShape
// paints in canvas pixels; paint only hands it a painter in those units.
//
// As on the canvas the sketch was first written for, an item is made hidden
// and its view shows it; an item made with a scene is also enabled.

#include <QAbstractGraphicsShapeItem>
#include <QBrush>
#include <QColor>
#include <QPen>
#include <QPolygon>
#include <QString>
#include <string>

class QGraphicsScene;
class SM_Tech_Object;

class SkObj_Item : public QAbstractGraphicsShapeItem
{
public:
  enum State { Ready = 0, Highlighted = 1, Painted = 2, PaintedMarked = 3 };
  // The kind numbers of sketch items lie in this range (1015 is the pressure
  // description, not an item; 1001 is unused).
  static constexpr int FirstRtti = 1001;
  static constexpr int LastRtti = 1020;

  SkObj_Item();
  SkObj_Item(QGraphicsScene* canvas, const std::string& path);
  ~SkObj_Item() override;
  SkObj_Item(const SkObj_Item&) = delete;
  SkObj_Item& operator=(const SkObj_Item&) = delete;

  // Recomputes the polygon from the model data and the visual parameters.
  virtual void updatePoints() = 0;
  virtual void updateText(const QString& text);
  // Rebuilds the item's model outline from its model object.
  virtual void updateBoundary();
  virtual void show();
  virtual void hide();
  virtual void changeColorsAndThick(const QColor* colour, int thickness, bool mark);
  virtual void resetColorsAndThick();

  // The item's kind number; type() is QGraphicsItem::UserType plus it.
  virtual int rtti() const;
  int type() const override { return UserType + rtti(); }

  int state() const { return myState; }
  bool isHighlighted() const { return myState == Highlighted; }
  bool isReady() const { return myState == Ready; }
  bool isPainted() const { return myState == Painted || myState == PaintedMarked; }
  // Refused (false) while painted; otherwise highlighted or ready.
  bool setHighlighted(bool on);

  // The normal pen and brush given while the item is not painted are also
  // those resetColorsAndThick returns to.
  void setNrmPen(const QPen& pen);
  void setHglPen(const QPen& pen) { myHglPen = pen; }
  void setNrmBrush(const QBrush& brush);
  void setHglBrush(const QBrush& brush) { myHglBrush = brush; }
  const QPen& nrmPen() const { return myNrmPen; }
  const QPen& hglPen() const { return myHglPen; }
  const QBrush& nrmBrush() const { return myNrmBrush; }
  const QBrush& hglBrush() const { return myHglBrush; }

  QString path() const { return myPath; }

  // True when every polygon point lies within the scene's width and height.
  bool isOnCanvas() const;
  // Posts every area point as an information message.
  void printAreaPoints() const;

  // A click area around points: a rectangle grown by margin across a thin
  // shape (see the sketch notes); a copy of points for margin 0 or no points.
  static QPolygon enlargedBoundingRect(const QPolygon& points, unsigned margin);
  // Whether the points' bounding rectangle is narrower and lower than limit
  // pixels; throws a QString for no points.
  static bool isSmallBoundingRect(const QPolygon& points, int limit);

  // The polygon relative to the item's position, and in canvas pixels.
  QPolygon points() const { return myPoints; }
  QPolygon canvasPolygon() const;
  void setPoints(const QPolygon& points);
  // The shape hit tests go by, in canvas pixels: the polygon unless a class
  // says otherwise.
  virtual QPolygon areaPoints() const;
  void setZ(double z) { setZValue(z); }

  QRectF boundingRect() const override;
  QPainterPath shape() const override;
  void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

protected:
  // Paints in canvas pixels; the painter holds the item's own pen and brush.
  virtual void drawShape(QPainter& painter);
  // The rectangle in canvas pixels that drawShape may paint over, before the
  // allowance for wide pens; the area points' by default. Taken whenever the
  // polygon is set.
  virtual QRectF drawnRect() const;
  // The model object the path names (ActMan_Uri::techObject), when it is a
  // T; null when it is of another class. A path that names no object throws
  // the action bus's look-up failure.
  template <class T> T* modelObject() const { return dynamic_cast<T*>(namedObject()); }

  // The shared drawing convention: highlight pen and brush when enabled and
  // highlighted, normal ones when enabled, gray pen and brush when disabled.
  void selectConventionalPens(QPainter& painter) const;
  // The polygon filled with the painter's brush and no outline, as a plain
  // polygon item draws itself.
  void drawFilledPolygon(QPainter& painter) const;
  // The polygon (even-odd fill) with the pens of the drawing convention; the
  // painter keeps its own pen and brush.
  void drawConventionalPolygon(QPainter& painter) const;

  // Gives the painter back, when it goes, the pen and brush it had when made.
  class KeptPens
  {
  public:
    explicit KeptPens(QPainter& painter);
    ~KeptPens();
    KeptPens(const KeptPens&) = delete;
    KeptPens& operator=(const KeptPens&) = delete;

  private:
    QPainter& myPainter;
    QPen myPen;
    QBrush myBrush;
  };

private:
  void setPath(const QString& path) { myPath = path; }
  SM_Tech_Object* namedObject() const;

  QPen myNrmPen{Qt::black, 0, Qt::SolidLine};
  QBrush myNrmBrush;
  QPen myHglPen{Qt::black, 0, Qt::SolidLine};
  QBrush myHglBrush;
  // What resetColorsAndThick gives back: black, one pixel wide and no fill
  // until the item's own pen and brush are set.
  QPen myResetPen{Qt::black, 1, Qt::SolidLine};
  QBrush myResetBrush{Qt::black, Qt::NoBrush};
  QString myPath;
  int myState = Ready;
  QPolygon myPoints;
  QRectF myBounds; // item coordinates
};
