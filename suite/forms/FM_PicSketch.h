#pragma once
// FM_PicSketch: the pen, the arrows, the dimension lines and the labels the
// explanatory pictures share, so that every picture of the store is drawn
// in one style. Coordinates are the picture's own units (its natural size,
// y downwards); `zoom` is how much larger than that the current transform
// draws (a magnified detail), so that lines and labels keep their size.

#include <QPainterPath>
#include <QPointF>
#include <QString>
#include <vector>

class QPainter;

class FM_PicSketch
{
public:
  enum class Weight { Outline, Thin };

  explicit FM_PicSketch(QPainter& painter, double zoom = 1.0);

  QPainter& painter() { return myPainter; }
  double zoom() const { return myZoom; }

  // A plate or a profile: white inside, outlined.
  void part(const QPainterPath& path);
  // A plate cut or seen in section: hatched inside, outlined.
  void hatched(const QPainterPath& path);
  void stroke(const QPainterPath& path, Weight weight = Weight::Outline, Qt::PenStyle style = Qt::SolidLine);
  void line(QPointF a, QPointF b, Weight weight = Weight::Outline, Qt::PenStyle style = Qt::SolidLine);
  // A thin line from `from` with an arrow head at `to`.
  void leader(QPointF from, QPointF to);
  // A dimension line between a and b with heads at both ends and its text
  // beside the middle, `offset` units to the left of the direction a to b.
  void dimension(QPointF a, QPointF b, const QString& text, double offset = 7.0);
  // A text centred on `at`, or with the alignment given (Qt::Alignment).
  void text(QPointF at, const QString& text, int alignment = 0x84 /* centre */);
  // A small filled dot: a node, a point of interest.
  void dot(QPointF at, double radius = 2.2);
  // The label "Hot spots" at `labelAt` with a leader to each spot.
  void hotSpots(QPointF labelAt, const std::vector<QPointF>& spots, int alignment = 0x84);
  // A break line across a member that goes on beyond the picture.
  void breakLine(QPointF a, QPointF b);

private:
  void arrowHead(QPointF tip, QPointF from);
  void setPen(Weight weight, Qt::PenStyle style);

  QPainter& myPainter;
  double myZoom;
};

// The drawings of the sets, in their natural units.
namespace FM_PicDrawings {
void FatigueSlot(FM_PicSketch& sketch, int index);  // the 13 connection types
void FatigueSide(FM_PicSketch& sketch, int index);  // the 21 connection types
void ProfileB(FM_PicSketch& sketch);
void Corrugation(FM_PicSketch& sketch);
void CircleArc(FM_PicSketch& sketch);
void ProfileTypes(FM_PicSketch& sketch);
void Wheels(FM_PicSketch& sketch, int index);
void Deflection(FM_PicSketch& sketch);
} // namespace FM_PicDrawings
