#pragma once
// The hover and selection area of a view: a polygon the view sets directly,
// and the tooltip shown on the widget that holds the scene (the scene's
// parent object, when it is a widget).

#include "SkObj_Item.h"

class QWidget;

class SkObj_HighlightArea : public SkObj_Item
{
public:
  SkObj_HighlightArea(QGraphicsScene* canvas, const std::string& path);
  ~SkObj_HighlightArea() override;

  // The view sets the polygon itself.
  void updatePoints() override {}
  // Shows the tip widget, then the area.
  void show() override;
  // Removes the tooltip, then hides the area.
  void hide() override;
  virtual void setTip(const QString& text);
  virtual void removeTip();

  QWidget* tipWidget() const { return myTipWidget; }

protected:
  // The polygon with the normal pen and brush.
  void drawShape(QPainter& painter) override;

private:
  QWidget* myTipWidget = nullptr;
};
