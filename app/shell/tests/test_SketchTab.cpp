#include "ShellTest.h"

#include "SK2D_Sketch.h"
#include "SK2D_View.h"
#include "SkObj_Item.h"
#include "SK2D_ObjectViewBldrs.h"
#include <QGraphicsScene>
#include <iostream>
#include "TabSys_Container.h"
#include "TabSys_Tracelet.h"

#include <QGraphicsItem>
#include <QTabWidget>

class SketchTab : public ShellTest
{
protected:
  SK2D_Sketch* sketch() const
  {
    auto* tab = qobject_cast<TabSys_Tracelet*>(window->getTabContainer()->tabWidget()->widget(0));
    return tab != nullptr ? tab->sketch() : nullptr;
  }
};

TEST_F(SketchTab, Diagnose)
{
  loadExample();
  SK2D_View* view = sketch()->currentView();
  ASSERT_NE(view, nullptr);
  int items = 0, visible = 0, sketchItems = 0;
  for (QGraphicsItem* item : view->items()) {
    ++items;
    visible += item->isVisible();
    sketchItems += dynamic_cast<SkObj_Item*>(item) != nullptr;
    if (auto* k = dynamic_cast<SkObj_Item*>(item))
      std::cout << "rtti " << k->rtti() << " path " << k->path().toStdString() << std::endl;
  }
  std::cout << "items " << items << " visible " << visible << " sketch " << sketchItems << " rect " << view->sceneRect().width() << "x"
            << view->sceneRect().height() << " widget " << sketch()->width() << "x" << sketch()->height() << std::endl;
  SK2D_NodeViewBldr nodes;
  QGraphicsScene scene;
  nodes.setView(&scene);
  std::cout << "built " << nodes.buildItems().size() << " on scene " << scene.items().size() << std::endl;
  for (const std::string& text : logged(ML_MSG_ERROR))
    std::cout << text << std::endl;
}
