#pragma once
// The builders of the structure views of the "Sketcher 2D" tab: nodes,
// panels, strakes, compartments, longitudinal and transverse stiffeners, and
// elementary plate panels. Every view has the axes, the water lines at the
// ship's three draughts (when the ship is known) and the panels, on which
// it draws the objects of its kind; an object drawn over a panel is picked
// first by a click, the panel under it by a double click.

#include "SK2D_AbstractViewBldr.h"

#include <functional>

class SM_BSD;
class SM_Tech_Section;
class SkObj_Item;

class SK2D_SectionViewBldr : public SK2D_AbstractViewBldr
{
public:
  enum Content { Nodes, Panels, Strakes, Compartments, LongStiffeners, TransvStiffeners, Epps };
  // The basic ship data of the project's ship, read when the view is built;
  // null (or no function) when there is none.
  using ShipData = std::function<const SM_BSD*()>;

  explicit SK2D_SectionViewBldr(Content content, ShipData shipData = {});

  QList<QGraphicsItem*> buildItems() override;
  Content content() const { return myContent; }

protected:
  // The axes, the water lines and the panels.
  void buildFrame(SM_Tech_Section& section, QList<QGraphicsItem*>& made) const;
  static void keep(QList<QGraphicsItem*>& made, SkObj_Item* item);
  // The objects of a kind on the frame.
  void buildContent(SM_Tech_Section& section, QList<QGraphicsItem*>& made, Content content) const;

private:

  Content myContent;
  ShipData myShipData;
};
