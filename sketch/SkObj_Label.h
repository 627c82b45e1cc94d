#pragma once
// A text next to an anchor point, on the side its quadrant names. The text
// is a simple text item of its own on the same scene; the label itself has
// no outline and draws nothing. The text item stays on the scene when the
// label goes (the scene deletes it).

#include "SkObj_Item.h"

class QGraphicsSimpleTextItem;

class SkObj_Label : public SkObj_Item
{
public:
  // quadrant: 0 (or any other value) right and below the anchor, 1 left and
  // below, 2 left and above, 3 right and above.
  SkObj_Label(QGraphicsScene* canvas, const std::string& path, double y, double z, int quadrant, const QColor& colour);

  int rtti() const override { return 1020; }
  // Places the text item by its size and the quadrant.
  void updatePoints() override;
  void updateText(const QString& text) override;
  void show() override;
  void hide() override;

  QGraphicsSimpleTextItem* textItem() const { return myTextItem; }
  int quadrant() const { return myQuadrant; }

protected:
  void drawShape(QPainter&) override {}
  // The text item stands where the label stands in the stacking order.
  QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;

private:
  double myY, myZ; // m
  int myQuadrant;
  QGraphicsSimpleTextItem* myTextItem = nullptr; // owned by the scene
};
