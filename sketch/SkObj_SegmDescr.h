#pragma once
// One straight or arc piece of an outline item, in model coordinates, with
// the band around it that the item's hit polygon is made of. Owned by its
// polyline (SkObj_Polyline). A dotted piece is drawn gray and dotted (a
// strake's lightening hole).

#include "SM_GeomYZ_Point.h"

#include <QPolygon>
#include <QRectF>
#include <vector>

class QPainter;

class SkObj_SegmDescr
{
public:
  SkObj_SegmDescr(bool dotted, const std::vector<SM_GeomYZ_Point>& boundary, int index);
  virtual ~SkObj_SegmDescr() = default;

  // Draws the piece with the painter's pen; nothing in the base.
  virtual void drawSegment(QPainter& painter) const;
  // What drawSegment paints over, in canvas pixels.
  virtual QRectF drawnRect() const = 0;

  // The band in canvas pixels with the current visual parameters; a warning
  // and no points for an empty band.
  QPolygon boundaryPoints() const;

  const std::vector<SM_GeomYZ_Point>& boundary() const { return myBoundary; }
  bool isDotted() const { return myDotted; }
  double sortKey() const { return mySortKey; }
  void setSortKey(double key) { mySortKey = key; }
  int segmentIndex() const { return mySegmentIndex; }

protected:
  // Runs draw with the painter's pen turned gray and dotted when the piece is
  // dotted, and gives the pen its colour back, solid, afterwards.
  template <class Draw> void withOwnLineStyle(QPainter& painter, Draw draw) const;

private:
  std::vector<SM_GeomYZ_Point> myBoundary;
  bool myDotted;
  double mySortKey = 0.0;
  int mySegmentIndex;
};

class SkObj_LineDescr : public SkObj_SegmDescr
{
public:
  SkObj_LineDescr(double y1, double z1, double y2, double z2, bool dotted, const std::vector<SM_GeomYZ_Point>& boundary, int index);

  void drawSegment(QPainter& painter) const override;
  QRectF drawnRect() const override;

  double y1, z1, y2, z2; // m
};

class SkObj_ArcDescr : public SkObj_SegmDescr
{
public:
  // The circle's centre, the width and height of its box (m), the start and
  // sweep angles (degrees, counter-clockwise).
  SkObj_ArcDescr(double centreY, double centreZ, double width, double height, double start, double sweep, bool dotted,
                 const std::vector<SM_GeomYZ_Point>& boundary, int index);

  void drawSegment(QPainter& painter) const override;
  QRectF drawnRect() const override;

  double centreY, centreZ, start, sweep, width, height;

private:
  // The rectangle and the angles (1/16 degree) drawArc takes.
  struct PixelArc
  {
    QRect box;
    int start16;
    int sweep16;
  };
  PixelArc pixelArc() const;
};
