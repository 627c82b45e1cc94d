#pragma once
// A colour map's scale: a colour for each object path, and the legend that
// explains the colours. Objects without an entry are light gray.

#include "SK2D_AbstractColorScale.h"

#include <QList>
#include <QMap>
#include <QPair>
#include <QString>

// Rows of a legend, in display order: the colour as QColor::name writes it
// ("#rrggbb") and the text that explains it.
using SK2D_Legend = QList<QPair<QString, QString>>;

class SK2D_ColorScale : public SK2D_AbstractColorScale
{
public:
  // The colour of an object without a value, which is also that of a check
  // not computed (outside every ratio band), and the legend's word for it.
  static QColor notComputedColour() { return Qt::lightGray; }
  static constexpr const char* smy_notComputed = "not computed";

  // Replaces the colour map and the legend.
  void setColors(const QMap<std::string, QColor>& colours, const SK2D_Legend& legend);
  void setColor(const std::string& path, const QColor& colour) { myColours[path] = colour; }
  // Throws the QString "Unexpected empty path passed to a color scale" for
  // an empty path.
  QColor colorOf(const std::string& path) const override;
  const SK2D_Legend& legend() const { return myLegend; }
  const QMap<std::string, QColor>& colors() const { return myColours; }
  // Thins the legend to about maxEntries rows (at least 3): every step-th
  // row and the last one. The colours stay.
  void reduceLegend(unsigned maxEntries);

private:
  QMap<std::string, QColor> myColours;
  SK2D_Legend myLegend;
};
