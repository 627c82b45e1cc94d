/*
 * Loads the example ship, takes its one section and shows it in an offscreen sketch widget, so
 * that derived tests can paint, click and read the result. SetUp first empties the shared managers
 * and the track log, then fills the ship, makes the builders and hands them to the sketch.
 * TearDown releases in the order sketch, builders, managers, because the sketch works with raw
 * pointers to builders it was given. The helpers turn section coordinates into scene points, send
 * mouse events to the viewport, grab the picture and read back posted messages.
 */
#pragma once
// The sketch of the "Sketcher 2D" tab on the example database: the section
// imported from examples/bulk_carrier.ke2 as the rules application opens
// it, and a sketch widget with one view per builder of the structure views
// and the pressure view, offscreen.

#include "ActMan_Action.h"
#include "ActMan_Manager.h"
#include "ActMan_Uri.h"
#include "AsyncExceptionEnabler.h"
#include "Filter_KE2.h"
#include "HtmlMan_Manager.h"
#include "ML_Tracklog.h"
#include "OffscreenApplication.h"
#include "SK2D_PressureViewBldr.h"
#include "SK2D_SectionViewBldr.h"
#include "SK2D_Sketch.h"
#include "SK2D_View.h"
#include "SM.h"
#include "SM_Tech_Section.h"
#include "SM_Tech_Ship.h"
#include "SelMan_Manager.h"
#include "SkObj_Item.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

// Made before the fixture's widgets.
struct ApplicationFirst
{
  ApplicationFirst() { ensureApplication(); }
};

// Base classes are constructed before data members, so the application object exists when the
// QLabel member is built. Qt needs one before any widget.
class ViewsTest : public ::testing::Test, private ApplicationFirst
{
protected:
  // The view ids of this sketch.
  enum ViewId { NodesView, PanelsView, StrakesView, CompartmentsView, LongStiffView, TransvStiffView, EppsView, PressuresView };

  void SetUp() override
  {
    SM::clean();
    ML_Tracklog::ReleaseInstance();
    ActMan_Manager::release();
    SelMan_Manager::release();
    SelMan_Manager::self();
    {
      // The block ends the filter and then the enabler before the assertions run.
      AsyncExceptionEnabler traps;
      Filter_KE2 filter(std::string(VH_EXAMPLES_DIR) + "/bulk_carrier.ke2", &ship);
      filter.Load(1);
    }
    // On failure this leaves SetUp before front() is called on a list that may be empty. TearDown
    // still runs and copes with a null sketch and no builders.
    ASSERT_EQ(ship.getSectionList().size(), 1u);
    section = ship.getSectionList().front();

    const SK2D_SectionViewBldr::ShipData shipData = [this] { return &ship.getBSD(); };
    using B = SK2D_SectionViewBldr;
    // The order must follow ViewId, since the index in builders becomes the view id below: Nodes
    // is 0, Epps 6, and the pressure builder appended last is 7.
    const std::pair<ViewId, B::Content> structure[] = {{NodesView, B::Nodes},
                                                       {PanelsView, B::Panels},
                                                       {StrakesView, B::Strakes},
                                                       {CompartmentsView, B::Compartments},
                                                       {LongStiffView, B::LongStiffeners},
                                                       {TransvStiffView, B::TransvStiffeners},
                                                       {EppsView, B::Epps}};
    for (const auto& [id, content] : structure)
      builders.push_back(std::make_unique<B>(content, shipData));
    auto pressure = std::make_unique<SK2D_PressureViewBldr>(shipData);
    // Taken before the move; the pointer does not own the builder and is valid until
    // builders.clear().
    pressures = pressure.get();
    builders.push_back(std::move(pressure));

    sketch = std::make_unique<SK2D_Sketch>(QSize(1000, 750), nullptr, "Sketcher 2D", &status);
    for (std::size_t id = 0; id < builders.size(); ++id)
      sketch->addView(static_cast<int>(id), builders[id].get(), "view");
    sketch->show();
  }

  void TearDown() override
  {
    sketch.reset();
    builders.clear();
    SelMan_Manager::release();
    ActMan_Manager::release();
    HtmlMan_Manager::release();
    SM::clean();
    ML_Tracklog::ReleaseInstance();
  }

  SK2D_View* view(ViewId id) const { return sketch->view(id); }
  static QPoint at(double y, double z) { return QPoint(SK2D_Sketch::GeomToPresX(y), SK2D_Sketch::GeomToPresY(z)); }

  // What the window shows of the sketch.
  QImage shown() const { return sketch->viewport()->grab().toImage().convertToFormat(QImage::Format_ARGB32); }
  // Keeps the picture when TRACELET_VIEWS_PNG_DIR names a folder.
  static void keep(const QImage& image, const char* name)
  {
    if (const QByteArray dir = qgetenv("TRACELET_VIEWS_PNG_DIR"); !dir.isEmpty())
      image.save(QString::fromLocal8Bit(dir) + "/" + name + ".png");
  }
  void mouse(QEvent::Type type, const QPoint& canvasPoint, Qt::MouseButtons held, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
  {
    // The event needs viewport coordinates, while at() gives scene points. sendEvent() delivers at
    // once, so a test can check the effect on return.
    const QPoint local = sketch->mapFromScene(QPointF(canvasPoint));
    QMouseEvent event(type, local, type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, held, modifiers);
    QApplication::sendEvent(sketch->viewport(), &event);
  }

  static std::vector<std::string> posted(ML_MsgType type)
  {
    std::vector<std::string> texts;
    for (const ML_Message& m : ML_Tracklog::GetInstance()->History())
      if (m.type == type)
        texts.push_back(m.text);
    return texts;
  }

  SM_Tech_Ship ship;
  SM_Tech_Section* section = nullptr;
  std::vector<std::unique_ptr<SK2D_AbstractViewBldr>> builders;
  SK2D_PressureViewBldr* pressures = nullptr;
  QLabel status;
  // Declared last, so it is also destroyed before the label and the builders it points to.
  std::unique_ptr<SK2D_Sketch> sketch;
};
