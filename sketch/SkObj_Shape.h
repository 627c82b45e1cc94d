#pragma once
// A filled outline made of model points, shifted by an offset: the base of
// compartments, the sea-and-air space and the transverse structure items. A
// shape may have companion items on the same scene that are shown, hidden
// and stacked with it; it never deletes them.

#include "SM_GeomYZ_Point.h"
#include "SkObj_Item.h"

#include <QList>
#include <vector>

class SkObj_Shape : public SkObj_Item
{
public:
  SkObj_Shape(QGraphicsScene* canvas, const std::string& path, double dy, double dz) : SkObj_Item(canvas, path), myDy(dy), myDz(dz) {}

  // The polygon becomes every model point, offset, in pixels.
  void updatePoints() override;
  void show() override;
  void hide() override;

  // Moves point `index`; throws a QString outside the list. The polygon
  // follows at the next updatePoints.
  virtual void setPoint(unsigned index, double y, double z);
  // Appends a point, recomputes the polygon and answers the point count.
  virtual int addPoint(double y, double z);
  virtual void replacePoints(const std::vector<SM_GeomYZ_Point>& points);
  // Appends copies; the polygon follows at the next updatePoints.
  virtual void appendPoints(const std::vector<SM_GeomYZ_Point>& points);
  // Sets Z of every companion, then of the shape.
  void setZ(double z);

  const std::vector<SM_GeomYZ_Point>& modelPoints() const { return myModelPoints; }
  QList<QGraphicsItem*>& companions() { return myCompanions; }
  double dy() const { return myDy; }
  double dz() const { return myDz; }

protected:
  // Draws nothing: the classes draw.
  void drawShape(QPainter&) override {}

private:
  double myDy, myDz; // m
  std::vector<SM_GeomYZ_Point> myModelPoints;
  QList<QGraphicsItem*> myCompanions; // not owned
};

// A compartment: its contour filled with its brush (highlight brush while
// highlighted) and outlined by a wide yellow pen.
class SkObj_Compartment : public SkObj_Shape
{
public:
  SkObj_Compartment(QGraphicsScene* canvas, const std::string& path) : SkObj_Shape(canvas, path, 0.0, 0.0) {}
  ~SkObj_Compartment() override { SkObj_Shape::hide(); }

  int rtti() const override { return 1004; }

protected:
  void drawShape(QPainter& painter) override;
};

// The sea-and-air space: its contour outlined by a wide green pen.
class SkObj_SeaAndAir : public SkObj_Shape
{
public:
  SkObj_SeaAndAir(QGraphicsScene* canvas, const std::string& path) : SkObj_Shape(canvas, path, 0.0, 0.0) {}
  ~SkObj_SeaAndAir() override { SkObj_Shape::hide(); }

  int rtti() const override { return 1005; }

protected:
  void drawShape(QPainter& painter) override;
};
