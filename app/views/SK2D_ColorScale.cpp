#include "SK2D_ColorScale.h"

#include <QString>

QColor SK2D_ColorScale::colorOf(const std::string& path) const
{
  if (path.empty())
    throw QString("Unexpected empty path passed to a color scale");
  const auto found = myColours.find(path);
  return found == myColours.end() ? QColor(Qt::lightGray) : found->second;
}
