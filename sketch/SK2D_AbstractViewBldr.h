#pragma once
// The base of the view builders: a builder fills one view's canvas with the
// items of its kind of view (nodes, panels, a check ...), through the item
// factory, from the section of the project. The application derives one
// builder class per kind of view and hands builders to the sketch.

#include "SK2D_ModelRect.h"

#include <QList>
#include <set>

class ActMan_Action;
class QGraphicsItem;
class QGraphicsScene;
class SM_Tech_Object;
class SM_Tech_Section;

class SK2D_AbstractViewBldr
{
public:
  SK2D_AbstractViewBldr();
  SK2D_AbstractViewBldr(const SK2D_AbstractViewBldr&) = default;
  SK2D_AbstractViewBldr& operator=(const SK2D_AbstractViewBldr&) = default;
  virtual ~SK2D_AbstractViewBldr();

  // Creates every item of the view on the builder's canvas and returns them.
  // Called only on an empty canvas.
  virtual QList<QGraphicsItem*> buildItems() = 0;
  // Commands of the builder's own; none by default.
  virtual void decodeAction(const ActMan_Action& action);

  // The canvas to fill; a null canvas throws ML::__mlException<ML::__mlError>
  // "Unexpected null view for a builder" and keeps the old one.
  void setView(QGraphicsScene* canvas);
  QGraphicsScene* getView() const { return view; }
  // The registered objects back to their initial single null entry.
  void reset();

  // The model rectangle of the project's section: the bounds of every wall
  // of every panel, always holding the origin; the zero rectangle when no
  // section is loaded.
  static SK2D_ModelRect getModelBoundary();

protected:
  // The section of the project: the first of the registry's sections, or
  // null when none is loaded.
  static SM_Tech_Section* getProfilon();

  std::set<SM_Tech_Object*> techObjects;
  QGraphicsScene* view = nullptr;

private:
  void InitializeEmptySet();
};
