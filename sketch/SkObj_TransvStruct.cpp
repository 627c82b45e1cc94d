/*
 * Paints a transverse stiffener's web in layers: the filled polygon, then the edges picked by
 * kind, chain code and point count, then two arcs on a circular segment. The constructor gives a
 * circular item zeroed curve parameters, so setCurveParams has to run before drawing for the arcs
 * to have a size. Brackets are separate shapes made on the same scene, and the item keeps just a
 * pointer to the latest one at each end.
 */
#include "SkObj_TransvStruct.h"

#include "GuiTextException.h"
#include "SK2D_Sketch.h"
#include "SkObj_ItemFactory.h"

#include <QPainter>

SkObj_TransvStruct::SkObj_TransvStruct(QGraphicsScene* canvas, const std::string& path, int kind, int chainCode)
    : SkObj_Shape(canvas, path, 0.0, 0.0), myKind(kind), myChainCode(chainCode)
{
  // A straight item keeps a null pointer here, which is what makes setCurveParams throw for it.
  if (kind == Circular)
    myCurveParams = std::make_unique<_CurveParams>();
}

SkObj_TransvStruct::~SkObj_TransvStruct()
{
  // This is the item's own hide, not the shape's, so the companions are left as they are.
  SkObj_Item::hide();
}

void SkObj_TransvStruct::setCurveParams(double plateDiameter, double flangeDiameter, double startAngle, double sweepAngle, double centreY,
                                        double centreZ)
{
  if (!myCurveParams)
    throw GuiTextException("Invalid SkObj_TransvStruct() object initialization");
  *myCurveParams = {plateDiameter, flangeDiameter, startAngle, sweepAngle, centreY, centreZ};
}

SK2D_BracketShape* SkObj_TransvStruct::makeBracket(const std::string& path, double y0, double z0, double y1, double z1, double y2,
                                                   double z2)
{
  auto* bracket = new SK2D_BracketShape(scene(), path);
  // Each addPoint recomputes the polygon, so the triangle is complete after the third call without
  // a separate updatePoints.
  bracket->addPoint(y0, z0);
  bracket->addPoint(y1, z1);
  bracket->addPoint(y2, z2);
  bracket->setNrmPen(QPen(Qt::black, 1, Qt::SolidLine));
  bracket->setHglPen(QPen(Qt::red, 3, Qt::SolidLine));
  bracket->setNrmBrush(QBrush(Qt::NoBrush));
  bracket->setHglBrush(QBrush(Qt::BDiagPattern));
  bracket->setZ(SkObj_ItemFactory::default_Z_level(SkObj_ItemFactory::zBracket));
  return bracket;
}

SK2D_BracketShape* SkObj_TransvStruct::addStartBracket(const std::string& path, double y0, double z0, double y1, double z1, double y2,
                                                       double z2)
{
  myStartBracket = makeBracket(path, y0, z0, y1, z1, y2, z2);
  return myStartBracket;
}

SK2D_BracketShape* SkObj_TransvStruct::addEndBracket(const std::string& path, double y0, double z0, double y1, double z1, double y2,
                                                     double z2)
{
  myEndBracket = makeBracket(path, y0, z0, y1, z1, y2, z2);
  return myEndBracket;
}

void SkObj_TransvStruct::changeColorsAndThick(const QColor* colour, int, bool mark)
{
  const QColor black(Qt::black);
  // The base gets black and a thickness of 1 whatever the caller passes; the caller's colour goes
  // to the fill alone, and a null colour skips that step.
  SkObj_Shape::changeColorsAndThick(&black, 1, mark);
  if (colour)
    setNrmBrush(QBrush(*colour, Qt::SolidPattern));
}

// Looks the edges up by point count as well as by code, since brackets add corners to the outline.
// A combination without an entry gives an empty list, so nothing is stroked and no error is
// raised; only a code above AloneNoBracket throws.
std::vector<std::pair<int, int>> SkObj_TransvStruct::edges(int kind, int chainCode, int n)
{
  if (chainCode > AloneNoBracket)
    throw GuiTextException("Unexpected way to show a transverse structure!");
  const auto ring = [](int count) {
    std::vector<std::pair<int, int>> all;
    // The modulo closes the outline: a count of 4 gives 0-1, 1-2, 2-3 and 3-0.
    for (int i = 0; i < count; ++i)
      all.emplace_back(i, (i + 1) % count);
    return all;
  };
  if (kind == Straight) {
    switch (chainCode) {
    case FirstOfSpan:
      // Edge 2-3 is left out because the next segment continues there; the last segment of a span
      // leaves out 0-1 instead, and a middle one leaves out both.
      if (n == 4)
        return {{0, 1}, {1, 2}, {3, 0}};
      if (n == 6)
        return {{0, 1}, {1, 2}, {2, 3}, {3, 4}, {5, 0}};
      return {};
    case MiddleOfSpan:
      if (n == 4)
        return {{1, 2}, {3, 0}};
      return {};
    case LastOfSpan:
      if (n == 4)
        return {{1, 2}, {2, 3}, {3, 0}};
      if (n == 6)
        return {{1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 0}};
      return {};
    case AloneBracketAtFirst:
    case AloneBracketAtSecond:
      return n == 6 ? ring(6) : std::vector<std::pair<int, int>>{};
    case AloneBracketsAtBoth:
      return n == 8 ? ring(8) : std::vector<std::pair<int, int>>{};
    case AloneNoBracket:
      return n == 4 ? ring(4) : std::vector<std::pair<int, int>>{};
    default:
      return {};
    }
  }
  // Every kind but Straight gets here. The edges left out include the curved sides, which
  // drawShape strokes as arcs.
  switch (chainCode) {
  case FirstOfSpan:
    if (n == 6)
      return {{0, 1}};
    if (n == 8)
      return {{0, 1}, {1, 2}, {2, 3}};
    return {};
  case LastOfSpan:
    if (n == 6)
      return {{3, 4}};
    if (n == 8)
      return {{3, 4}, {4, 5}, {5, 6}};
    return {};
  case AloneBracketAtFirst:
    if (n == 6)
      return {{0, 1}, {1, 2}, {2, 3}, {5, 0}};
    return {};
  case AloneBracketAtSecond:
    if (n == 6)
      return {{0, 1}, {3, 4}, {4, 5}, {5, 0}};
    return {};
  case AloneBracketsAtBoth:
    if (n == 8)
      return {{0, 1}, {1, 2}, {2, 3}, {5, 6}, {6, 7}, {7, 0}};
    return {};
  case AloneNoBracket:
    // Unlike the other entries this accepts any count from 6 up, as the highest index it uses is
    // 4.
    if (n >= 6)
      return {{0, 1}, {3, 4}};
    return {};
  default: // the middle of a span, or a code of no table
    return {};
  }
}

void SkObj_TransvStruct::drawShape(QPainter& painter)
{
  if (myKind == Circular && !myCurveParams)
    throw GuiTextException("Invalid SkObj_TransvStruct() object initialization: cannot complete drawShape()!");
  QBrush fill;
  QPen edge;
  // Disabled wins over highlighted, and the kind is checked only when the item is in neither
  // state.
  if (!isEnabled()) {
    fill = QBrush(Qt::NoBrush);
    edge = QPen(Qt::gray, 2, Qt::SolidLine);
  } else if (isHighlighted()) {
    fill = hglBrush();
    edge = hglPen();
  } else {
    if (myKind != Straight && myKind != Circular)
      throw GuiTextException("Unexpected transverse struct. presentation type!");
    fill = nrmBrush();
    edge = nrmPen();
  }
  painter.setBrush(fill);
  drawFilledPolygon(painter);

  painter.setPen(edge);
  // The edge list is chosen by this polygon's own size, so its indices stay within the polygon.
  const QPolygon p = canvasPolygon();
  for (const auto& [from, to] : edges(myKind, myChainCode, p.size()))
    painter.drawLine(p[from], p[to]);
  if (myKind == Straight)
    return;
  if (!myCurveParams)
    throw GuiTextException("Invalid SkObj_TransvStruct() object initialization");
  const double scale = SK2D_Sketch::getScale();
  const int cx = SK2D_Sketch::GeomToPresX(myCurveParams->centreY);
  const int cy = SK2D_Sketch::GeomToPresY(myCurveParams->centreZ);
  // QPainter takes arc angles in sixteenths of a degree: 22.5 degrees become 360.
  const int start = SK2D_Sketch::truncated(16.0 * myCurveParams->startAngle);
  const int sweep = SK2D_Sketch::truncated(16.0 * myCurveParams->sweepAngle);
  painter.setBrush(Qt::NoBrush);
  for (double diameter : {myCurveParams->plateDiameter, myCurveParams->flangeDiameter}) {
    // The box is placed by its top left corner, half a diameter from the centre; the integer
    // division makes that 50 for a diameter of 101 pixels.
    const int d = SK2D_Sketch::lengthToPixels(diameter, scale);
    painter.drawArc(cx - d / 2, cy - d / 2, d, d, start, sweep);
  }
}

void SK2D_BracketShape::changeColorsAndThick(const QColor* colour, int, bool mark)
{
  SkObj_Shape::changeColorsAndThick(colour, 1, mark);
  if (colour) {
    QBrush brush = nrmBrush();
    brush.setColor(*colour);
    // A bracket starts with an empty brush, so setting the colour alone would still fill nothing.
    brush.setStyle(Qt::SolidPattern);
    setNrmBrush(brush);
  }
}

void SK2D_BracketShape::drawShape(QPainter& painter)
{
  const KeptPens kept(painter);
  selectConventionalPens(painter);
  // Taken before the fill, so that the outline keeps this pen even if filling sets another.
  const QPen edge = painter.pen();
  drawFilledPolygon(painter);
  // The outline with the pen chosen above: the fill alone would leave a
  // bracket without fill (its normal brush) invisible.
  painter.setPen(edge);
  painter.drawPolygon(canvasPolygon(), Qt::OddEvenFill);
}
