#pragma once
// An outline item made of straight and arc pieces (segment descriptors) in
// model coordinates: it draws the pieces, and is hit within the ring that
// joins their bands. Outline items rebuild their pieces from the model in
// updateBoundary and their polygon in updatePoints.

#include "SkObj_Bands.h"
#include "SkObj_Item.h"
#include "SkObj_SegmDescr.h"

#include <memory>
#include <vector>

class SkObj_Polyline : public SkObj_Item
{
public:
  SkObj_Polyline(QGraphicsScene* canvas, const std::string& path, double y1, double z1, double y2, double z2);
  ~SkObj_Polyline() override;

  virtual void addLine(double y1, double z1, double y2, double z2, double key, bool dotted, const std::vector<SM_GeomYZ_Point>& boundary,
                       int index);
  virtual void addArc(double centreY, double centreZ, double width, double height, double start, double sweep, double key, bool dotted,
                      const std::vector<SM_GeomYZ_Point>& boundary, int index);
  void clearSegments();

  // The polygon becomes the joined bands, or nothing without pieces.
  void updatePoints() override;

  const std::vector<std::unique_ptr<SkObj_SegmDescr>>& segments() const { return mySegments; }
  bool keepsColors() const { return myKeepColors != 0; }

  // One closed ring around the pieces, taken in the order of their keys:
  // each band is spliced between the two halves of the ring so far, turned
  // so that it continues from where the ring's outgoing side ends. Warnings
  // are posted (and the ring so far returned) for a null piece, an empty band
  // or a band of an odd number of points; a null piece among several throws
  // a QString.
  static QPolygon buildAreaPoints(const std::vector<const SkObj_SegmDescr*>& descriptors);
  QPolygon buildAreaPoints() const;

  // Adds the piece a whole model segment gives (SkObj_Bands::describe), with
  // its key, style and index; false for a segment without a band or of
  // another kind.
  bool addShape(const SkObj_Bands::SegmentShape& shape, double key, bool dotted, int index);

  double y1, z1, y2, z2; // m, the ends given at construction

protected:
  void drawShape(QPainter& painter) override;
  QRectF drawnRect() const override;
  // Whether a disabled item keeps its normal colours instead of turning gray.
  void setKeepColors(int keep) { myKeepColors = keep; }

private:
  std::vector<std::unique_ptr<SkObj_SegmDescr>> mySegments;
  int myKeepColors = 0;
};

// A polyline of at most one piece: its own addLine and addArc do nothing,
// setLine and setArc replace the piece.
class SkObj_Line : public SkObj_Polyline
{
public:
  using SkObj_Polyline::SkObj_Polyline;

  void addLine(double, double, double, double, double, bool, const std::vector<SM_GeomYZ_Point>&, int) override {}
  void addArc(double, double, double, double, double, double, double, bool, const std::vector<SM_GeomYZ_Point>&, int) override {}
  void setLine(double y1, double z1, double y2, double z2, const std::vector<SM_GeomYZ_Point>& boundary);
  void setArc(double centreY, double centreZ, double width, double height, double start, double sweep,
              const std::vector<SM_GeomYZ_Point>& boundary);
  // Replaces the piece with the one a whole model segment gives; false (and
  // the piece kept) for a segment without a band or of another kind.
  bool setShape(const SkObj_Bands::SegmentShape& shape);
};
