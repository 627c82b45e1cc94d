#pragma once
// A primary supporting member: a span of a transverse stiffener drawn along
// the span's segments.

#include "SkObj_Polyline.h"

class SkObj_PSM : public SkObj_Polyline
{
public:
  // The ends are the span's two end points.
  using SkObj_Polyline::SkObj_Polyline;

  int rtti() const override { return 1014; }
  // One piece per segment of the span the path names (or the geometry path,
  // when set), in order; a segment neither straight nor an arc ends the
  // outline there.
  void updateBoundary() override;

  // The span whose segments the line follows when the item is identified by
  // another object (its stiffener).
  void setGeometryPath(const std::string& path) { myGeometryPath = path; }
  const std::string& geometryPath() const { return myGeometryPath; }

private:
  std::string myGeometryPath;
};
