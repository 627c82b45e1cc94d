/*
 * Cuts the wall stretches a strake covers into straight or arc pieces, splitting them where the
 * lightening hole starts or ends. Positions are abscissae along the strake's panel; each is turned
 * into a fraction of the wall's segment, for the band, and into a point, for the drawing. The old
 * pieces go only once the strake is found, and a stretch that is too short, of another segment
 * kind or without a band adds nothing.
 */
#include "SkObj_Strake.h"

#include "NearestRounding.h"
#include "SK2D_Sketch.h"
#include "SM_GeomYZ.h"
#include "SM_GeomYZ_ArcSegment.h"
#include "SM_GeomYZ_LineSegment.h"
#include "SM_Tech_Node.h"
#include "SM_Tech_Panel.h"
#include "SM_Tech_Strake.h"
#include "SM_Tech_Wall.h"
#include "SM_Tech_WeldJoint.h"

#include <cmath>
#include <memory>

namespace {
// A stretch of a covered wall piece: from and to abscissae on the panel,
// their fractions along the wall's segment and their points.
struct Stop
{
  double s;
  double f;
  SM_GeomYZ_Point p;
};
struct SubPiece
{
  Stop from;
  Stop to;
  bool dotted;
};
} // namespace

void SkObj_Strake::updateBoundary()
{
  const SM_Tech_Strake* strake = modelObject<SM_Tech_Strake>();
  if (!strake)
    return;
  clearSegments();
  NearestRounding nearest;
  const double scale = SK2D_Sketch::getScale();
  const int id = static_cast<int>(strake->Id());
  const SM_Tech_Panel* panel = strake->panel();

  const bool hasHole = strake->myHoleBreadth != 0.0;
  // Without a hole both limits stay at -1, and no stretch with sA below sB can lie strictly
  // between them, so wholeInHole is false.
  double holeStart = -1.0, holeEnd = -1.0;
  if (hasHole) {
    // The hole start is stored relative to the first weld joint: a joint at 1 m, an offset of 0.5
    // m and a breadth of 0.6 m give a hole from 1.5 to 2.1 m on the panel.
    holeStart = panel->sAtPoint(strake->WJ1()->tie().point()) + strake->myHoleStart_s;
    holeEnd = holeStart + strake->myHoleBreadth;
  }

  for (const SM_Tech_Wall* wall : strake->wallList()) {
    const auto [sA, sB] = strake->coveredS(wall);
    if (std::fabs(sA - sB) < SM_GeomYZ::mm_Epsilon)
      continue;
    const SM_GeomYZ_Segment& segment = *wall->segment();
    const auto* line = dynamic_cast<const SM_GeomYZ_LineSegment*>(&segment);
    const auto* arc = dynamic_cast<const SM_GeomYZ_ArcSegment*>(&segment);
    if (!line && !arc)
      continue;
    // A wall without length has no piece to draw, and its fractions and band
    // width would divide by its zero length.
    if (!(segment.length() >= SM_GeomYZ::Confusion_Epsilon))
      continue;

    const SM_Tech_Panel* wallPanel = wall->panel();
    const SM_GeomYZ_Point zero = wallPanel->pointAtZero();
    const double sN = panel->sAtPoint(wall->n1()->tie().point());
    const double L = segment.length();
    const double w = SkObj_Bands::widthFactor(scale, L);
    // For a wall starting at 2 m with length 2 m, the abscissa 3 m gives the fraction 0.5.
    const auto stopAt = [&](double s) { return Stop{s, (s - sN) / L, wallPanel->pointAtS(s, zero)}; };
    const Stop A = stopAt(sA), B = stopAt(sB);

    // The piece is built from pointers to these copies, so they are declared before it and outlive
    // it.
    SM_GeomYZ_Point pa = A.p, pb = B.p;
    std::unique_ptr<SM_GeomYZ_Segment> piece;
    if (line)
      piece = std::make_unique<SM_GeomYZ_LineSegment>(&pa, &pb);
    else
      piece = std::make_unique<SM_GeomYZ_ArcSegment>(&pa, &pb, arc->getRadius(), arc->isCenterOnLeft());

    const bool startInside = hasHole && piece->contains(wallPanel->pointAtS(holeStart, zero));
    const bool endInside = hasHole && piece->contains(wallPanel->pointAtS(holeEnd, zero));
    // Neither hole end lies on the piece, yet the hole spans it from before its start to beyond
    // its end.
    const bool wholeInHole = !startInside && !endInside && sA > holeStart && sB < holeEnd;

    std::vector<SubPiece> subPieces;
    // A stretch from 2 to 4 m with a hole from 2.5 to 3.1 m becomes solid 2 to 2.5, dotted 2.5 to
    // 3.1 and solid 3.1 to 4.
    if (startInside && endInside) {
      const Stop S = stopAt(holeStart), E = stopAt(holeEnd);
      subPieces = {{A, S, false}, {S, E, true}, {E, B, false}};
    } else if (startInside) {
      const Stop S = stopAt(holeStart);
      subPieces = {{A, S, false}, {S, B, true}};
    } else if (endInside) {
      const Stop E = stopAt(holeEnd);
      subPieces = {{A, E, true}, {E, B, false}};
    } else {
      subPieces = {{A, B, wholeInHole}};
    }

    for (const SubPiece& sub : subPieces) {
      const double key = (sub.from.s + sub.to.s) / 2.0;
      if (line) {
        // The fractions refer to the whole wall's segment, not to the cut piece, and the width
        // factor comes from the whole length, so pieces of one wall share it.
        const auto band = SkObj_Bands::boundingArea(segment, sub.from.f, sub.to.f, w);
        if (!band.empty())
          addLine(sub.from.p.Y(), sub.from.p.Z(), sub.to.p.Y(), sub.to.p.Z(), key, sub.dotted, band, id);
        continue;
      }
      const auto band = SkObj_Bands::arcBoundingArea(*arc, sub.from.f, sub.to.f, w);
      if (band.empty())
        continue;
      const auto* pieceArc = static_cast<const SM_GeomYZ_ArcSegment*>(piece.get());
      const SM_GeomYZ_Point c = pieceArc->getCenterPoint();
      const double r = pieceArc->getRadius();
      const double start = pieceArc->getStartAngle() * 180.0 / SM_GeomYZ::Pi;
      const double sweep = pieceArc->getLengthAngle() * 180.0 / SM_GeomYZ::Pi;
      // The piece's angles cover only the fractions A.f to B.f, so each part is scaled by that
      // span. With A.f 0.2, B.f 1, start 270 and sweep 90, a part from 0.6 to 1 starts at 315 and
      // sweeps 45.
      const double span = B.f - A.f;
      addArc(c.Y(), c.Z(), 2.0 * r, 2.0 * r, start + sweep * (sub.from.f - A.f) / span, sweep * (sub.to.f - sub.from.f) / span, key,
             sub.dotted, band, id);
    }
  }
}
