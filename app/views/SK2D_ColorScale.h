#pragma once
// A colour map's scale: a colour for each object path. Objects without an
// entry are light gray.

#include "SK2D_AbstractColorScale.h"

#include <map>

class SK2D_ColorScale : public SK2D_AbstractColorScale
{
public:
  void setColor(const std::string& path, const QColor& colour) { myColours[path] = colour; }
  // Throws the QString "Unexpected empty path passed to a color scale" for
  // an empty path.
  QColor colorOf(const std::string& path) const override;

private:
  std::map<std::string, QColor> myColours;
};
