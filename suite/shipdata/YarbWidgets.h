#pragma once
// The drawn parts of the basic ship data window: the zone picture beside the
// material table with its three draggable zone icons, the bow flare sketch,
// and the cell editor of number grids that refuses a text that is no number
// where it is typed.

#include "GridCell.h"

#include <QLabel>
#include <QWidget>
#include <array>
#include <functional>

class QTableWidget;

// Positions are in twips, 15 to a pixel, as the window's design gives them.
namespace YarbTwips {
constexpr int PerPixel = 15;
constexpr int RowHeight = 300;   // one material row
constexpr int HeaderHeight = 300; // the column captions above the rows
inline int toPixels(double twips)
{
  return static_cast<int>(twips / PerPixel + 0.5);
}
} // namespace YarbTwips

class YarbZoneIcon : public QLabel
{
  Q_OBJECT

public:
  YarbZoneIcon(int zone, QWidget* parent);
  int zone() const { return myZone; }
  void setDraggable(bool draggable) { myDraggable = draggable; }
  bool draggable() const { return myDraggable; }

protected:
  void mousePressEvent(QMouseEvent* event) override;

private:
  int myZone;
  bool myDraggable = true;
};

class YarbZonePicture : public QWidget
{
  Q_OBJECT

public:
  explicit YarbZonePicture(QWidget* parent = nullptr);

  // The top edge of material row r (0-based), in twips.
  static int lineTop(int row);
  YarbZoneIcon& icon(int zone) const { return *myIcons[static_cast<std::size_t>(zone)]; }
  // Moves an icon, its top in twips; its left is that of its column.
  void moveIcon(int zone, int topTwips);
  // Moves an icon above the first row: its zone has no material.
  void moveIconAboveRows(int zone);
  // Where an icon stands now, in twips.
  int iconTop(int zone) const;
  void setDropEnabled(bool enabled);

  // The row under a height (twips), -1 for none; the drop at a height.
  std::function<int(double)> rowAt;
  std::function<void(int zone, double yTwips)> dropped;

protected:
  void paintEvent(QPaintEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;

private:
  std::array<YarbZoneIcon*, 3> myIcons{};
};

class YarbBowFlareSketch : public QWidget
{
  Q_OBJECT

public:
  explicit YarbBowFlareSketch(QWidget* parent = nullptr);
  QSize sizeHint() const override { return {320, 240}; }

protected:
  void paintEvent(QPaintEvent* event) override;
};

// The number cells of the window's grids: the suite's grid cell rule
// (`GridCellDelegate`) with the bounds of each column, so that a text that
// is not wholly a number within them is refused naming the column and the
// row, and the cell keeps its value.
void YarbNumberCells(QTableWidget& grid, std::function<CellBounds(int column)> bounds);
// An abscissa along the ship, from the aft end: within the scantling length
// of the record (not negative while the ship has none); an empty cell is no
// abscissa.
CellBounds YarbAlongTheShip();
// The number a cell holds, as the rule took it; 0 for an empty cell. It
// never throws: a cell holds only what the rule took or what the window
// wrote from the record.
double YarbCellNumber(const QString& text);
