#pragma once
// A rectangle of the section plane in metres: x0 the least Y (left), y0 the
// least Z (bottom), x1 the greatest Y (right), y1 the greatest Z (top). The
// zero rectangle stands for "no model". Copies keep the values as they are
// but warn when the rectangle is reversed, which points at a caller that
// swapped its corners.

class SK2D_ModelRect
{
public:
  SK2D_ModelRect() = default;
  SK2D_ModelRect(double left, double bottom, double right, double top) : x0(left), y0(bottom), x1(right), y1(top) {}
  // Hand-written for their warnings: a reversed copy is posted to the logger.
  SK2D_ModelRect(const SK2D_ModelRect& other);
  SK2D_ModelRect& operator=(const SK2D_ModelRect& other);

  // Every coordinate within SM_GeomYZ::Confusion_Epsilon of the other's.
  bool operator==(const SK2D_ModelRect& other) const;
  bool isZero() const { return *this == SK2D_ModelRect(); }

  double x0 = 0.0;
  double y0 = 0.0;
  double x1 = 0.0;
  double y1 = 0.0;
};
