#pragma once
// The line normal to a line through a point, for drawing only. The model
// registers new points for a normal line; this one destroys them again when
// it goes (never the line's own points nor the caller's), so that drawing,
// which is redone at every zoom step, leaves the model's registry as it was.

#include "SM_GeomYZ_Line.h"

class SkObj_ScratchNormal
{
public:
  // Fails as SM_GeomYZ_Line::normalBy does.
  SkObj_ScratchNormal(const SM_GeomYZ_Line& line, const SM_GeomYZ_Point& through);
  ~SkObj_ScratchNormal();
  SkObj_ScratchNormal(const SkObj_ScratchNormal&) = delete;
  SkObj_ScratchNormal& operator=(const SkObj_ScratchNormal&) = delete;

  const SM_GeomYZ_Line& line() const { return myLine; }
  // The point of the normal that is not its foot `at`; throws a
  // TextException with the text given when neither end lies on `at`.
  SM_GeomYZ_Point farEnd(const SM_GeomYZ_Point& at, const char* failure) const;

private:
  SM_GeomYZ_Line myLine;
  const SM_GeomYZ_Point* myKept[3];
};
