#pragma once
// The sketch widget on the bulk carrier's midship section: one view drawn by
// a builder that uses the item factory as the application's builders do,
// the action bus and the selection manager, a recorder of the actions the
// sketch starts, and mouse events sent to its drawing area.

#include "ActMan_Action.h"
#include "ActMan_Manager.h"
#include "ActMan_Uri.h"
#include "BulkCarrierFixture.h"
#include "HtmlMan_Manager.h"
#include "SK2D_AbstractViewBldr.h"
#include "SK2D_Sketch.h"
#include "SK2D_View.h"
#include "SM_Tech_LongStiffener.h"
#include "SM_Tech_Node.h"
#include "SM_Tech_Panel.h"
#include "SM_Tech_Section.h"
#include "SM_Tech_Strake.h"
#include "SelMan_Manager.h"
#include "SkObj_Item.h"
#include "SkObj_ItemFactory.h"
#include "SketchTestSupport.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <memory>
#include <string>
#include <vector>

// Axes, panels, strakes, longitudinals and nodes of the section.
class SectionBuilder : public SK2D_AbstractViewBldr
{
public:
  int calls = 0;

  QList<QGraphicsItem*> buildItems() override
  {
    ++calls;
    QList<QGraphicsItem*> made;
    const auto keep = [&made](SkObj_Item* item) {
      if (item)
        made.append(item);
    };
    SM_Tech_Section* section = getProfilon();
    if (!section)
      return made;
    SkObj_ItemFactory::createAxes(view);
    for (SM_Tech_Panel* panel : section->getPanelList()) {
      keep(SkObj_ItemFactory::createItem(view, panel));
      for (SM_Tech_Strake* strake : panel->getStrakeList())
        keep(SkObj_ItemFactory::createItem(view, strake));
      for (SM_Tech_LongStiffGroup* group : panel->getLongStiffGroupList())
        for (SM_Tech_LongStiffener* stiffener : group->getLongStiffList())
          keep(SkObj_ItemFactory::createItem(view, stiffener, false));
    }
    for (SM_Tech_Node* node : section->nodeList())
      keep(SkObj_ItemFactory::createItem(view, node));
    return made;
  }
};

class SketchWidgetTest : public SketchTest
{
protected:
  static constexpr int SectionView = 1;

  void SetUp() override
  {
    SketchTest::SetUp();
    ActMan_Manager::release();
    SelMan_Manager::release();
    SelMan_Manager::self();
    fixture = std::make_unique<BulkCarrierFixture>();
    fixture->prepare();
    sketch = std::make_unique<SK2D_Sketch>(QSize(900, 700), nullptr, "Sketcher 2D", &status);
    sketch->addView(SectionView, &builder, "section");
    sketch->show();
    QObject::connect(ActMan_Manager::self(), &ActMan_Manager::actionSignalled, &status,
                     [this](const ActMan_Action& action) { started.push_back(action.uri()); });
  }
  void TearDown() override
  {
    sketch.reset();
    SelMan_Manager::release();
    ActMan_Manager::release();
    HtmlMan_Manager::release();
    SketchTest::TearDown();
  }

  // The canvas pixel of a model point.
  static QPoint at(double y, double z) { return QPoint(SK2D_Sketch::GeomToPresX(y), SK2D_Sketch::GeomToPresY(z)); }

  // A mouse event on the sketch's drawing area at a canvas point.
  void mouse(QEvent::Type type, const QPoint& canvasPoint, Qt::MouseButtons held, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
  {
    const QPoint local = sketch->mapFromScene(QPointF(canvasPoint));
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, local, button, held, modifiers);
    QApplication::sendEvent(sketch->viewport(), &event);
  }
  void click(const QPoint& p, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
  {
    mouse(QEvent::MouseButtonPress, p, Qt::LeftButton, modifiers);
    mouse(QEvent::MouseButtonRelease, p, Qt::NoButton, modifiers);
  }
  void drag(const QPoint& from, const QPoint& to)
  {
    mouse(QEvent::MouseButtonPress, from, Qt::LeftButton);
    mouse(QEvent::MouseMove, (from + to) / 2, Qt::LeftButton);
    mouse(QEvent::MouseMove, to, Qt::LeftButton);
    mouse(QEvent::MouseButtonRelease, to, Qt::NoButton);
  }
  void hover(const QPoint& p) { mouse(QEvent::MouseMove, p, Qt::NoButton); }

  // The actions started since the last call, and the selection's URIs.
  std::vector<std::string> takeStarted()
  {
    std::vector<std::string> taken;
    for (const std::string& uri : started)
      if (uri.rfind("update:", 0) != 0) // the selection manager's announcements
        taken.push_back(uri);
    started.clear();
    return taken;
  }
  static std::vector<std::string> selection()
  {
    const auto& selected = SelMan_Manager::self()->selection;
    return std::vector<std::string>(selected.begin(), selected.end());
  }
  static std::string selectUri(const std::string& path) { return "select://SK2D_Sketch/" + path; }
  static std::string command(const char* word) { return std::string("command://SK2D_Sketch/SelMan_Manager/") + word; }

  SK2D_View* view() const { return sketch->view(SectionView); }

  // The strake of whichever panel holds the point.
  SM_Tech_Strake* strakeAt(double y, double z) const
  {
    const SM_GeomYZ_Point p(y, z);
    for (SM_Tech_Panel* panel : fixture->section()->getPanelList())
      if (panel->containsPoint(p))
        return panel->strakeAtPoint(p, false);
    return nullptr;
  }

  std::unique_ptr<BulkCarrierFixture> fixture;
  SectionBuilder builder;
  QLabel status;
  std::unique_ptr<SK2D_Sketch> sketch;
  std::vector<std::string> started;
};
