#pragma once
// The builders of the sketch's object views: nodes, panels, strakes,
// compartments, longitudinal stiffeners, transverse stiffeners and
// elementary plate panels. Each turns the objects of the project's section
// into items through the item factory; an object reachable from several
// panels (a node of two walls, a weld joint of two strakes) is drawn once per
// builder. A builder colours nothing: items it disables keep their own
// colours when a colour map paints the view.
#include "SK2D_AbstractViewBldr.h"

class SM_Tech_Panel;
class SM_Tech_Section;
class SM_Tech_Wall;

// What every object builder shares: the axes and water lines of the frame,
// the panel-wise walk and the registration of drawn objects.
class SK2D_ObjectViewBldr : public SK2D_AbstractViewBldr
{
public:
  QList<QGraphicsItem*> buildItems() override;

protected:
  // The items of one panel, appended to the list.
  virtual void buildPanel(SM_Tech_Panel& panel, QList<QGraphicsItem*>& items) = 0;
  // The section's own items (compartments); panel-wise builders walk the
  // panels here.
  virtual void buildSection(SM_Tech_Section& section, QList<QGraphicsItem*>& items);
  // Forgets what earlier builds drew.
  void startBuild();
  // True the first time the object is met by this build.
  bool newlyRegistered(SM_Tech_Object* object);
  // The axes and the three water lines of the current ship (0 without ship).
  void buildFrame();
  static void append(QList<QGraphicsItem*>& items, QGraphicsItem* item, bool enabled = true);
  // The wall's two nodes, each if newly registered.
  void appendWallNodes(SM_Tech_Wall& wall, QList<QGraphicsItem*>& items, bool enabled);
};

class SK2D_NodeViewBldr : public SK2D_ObjectViewBldr
{
protected:
  void buildPanel(SM_Tech_Panel& panel, QList<QGraphicsItem*>& items) override;
};

class SK2D_PanelViewBldr : public SK2D_ObjectViewBldr
{
protected:
  void buildPanel(SM_Tech_Panel& panel, QList<QGraphicsItem*>& items) override;
};

class SK2D_StrakeViewBldr : public SK2D_ObjectViewBldr
{
protected:
  void buildPanel(SM_Tech_Panel& panel, QList<QGraphicsItem*>& items) override;
};

class SK2D_CompartmentViewBldr : public SK2D_ObjectViewBldr
{
protected:
  void buildPanel(SM_Tech_Panel&, QList<QGraphicsItem*>&) override {}
  void buildSection(SM_Tech_Section& section, QList<QGraphicsItem*>& items) override;
};

class SK2D_LongStiffViewBldr : public SK2D_ObjectViewBldr
{
public:
  // Whether the stiffener items carry a text label; off at construction.
  bool withLabels = false;

protected:
  void buildPanel(SM_Tech_Panel& panel, QList<QGraphicsItem*>& items) override;

  friend class SK2D_EppViewBldr;
  // The stiffeners of the panel's groups, each if newly registered.
  void buildStiffeners(SM_Tech_Panel& panel, QList<QGraphicsItem*>& items, bool labels, bool enabled);
};

class SK2D_TransvViewBldr : public SK2D_ObjectViewBldr
{
public:
  QList<QGraphicsItem*> buildItems() override;

protected:
  void buildPanel(SM_Tech_Panel& panel, QList<QGraphicsItem*>& items) override;
};

class SK2D_EppViewBldr : public SK2D_ObjectViewBldr
{
public:
  QList<QGraphicsItem*> buildItems() override;

protected:
  void buildPanel(SM_Tech_Panel& panel, QList<QGraphicsItem*>& items) override;

private:
  SK2D_LongStiffViewBldr myStiffeners; // shares this builder's canvas
};
