#pragma once
// A colour scale: the colour of each object of a colour map, by the object's
// path. The sketch asks it once per painted item.

#include <QColor>
#include <string>

class SK2D_AbstractColorScale
{
public:
  SK2D_AbstractColorScale() = default;
  SK2D_AbstractColorScale(const SK2D_AbstractColorScale&) = default;
  SK2D_AbstractColorScale& operator=(const SK2D_AbstractColorScale&) = default;
  virtual ~SK2D_AbstractColorScale() = default;

  // The colour of the object with the path.
  virtual QColor colorOf(const std::string& path) const = 0;
};
