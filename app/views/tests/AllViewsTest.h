/*
 * Prepares, for each test, a sketch holding every view and records the actions signalled
 * afterwards. The tests run the calculation through calculate, colour a view with paint, then read
 * colours and items back. The sketch holds plain pointers to builders owned by the builders list,
 * so the list must outlive it.
 */
#pragma once
// The sketch of the "Sketcher 2D" tab with all 47 views of the rules
// application on the example section, each with the builder the tab gives
// it; the rule calculation on request.

#include "KVB_RulesOverallManager.h"
#include "SK2D_ColorScaleManager.h"
#include "SK2D_ColorMapLegend.h"
#include "SK2D_ViewBldrTable.h"
#include "SM_Tech_LongStiffener.h"
#include "SM_Tech_Panel.h"
#include "SM_Tech_Strake.h"
#include "TrapScope.h"
#include "ViewsTest.h"

class AllViewsTest : public ViewsTest
{
protected:
  void SetUp() override
  {
    ViewsTest::SetUp();
    // The sketch goes before the builders its views point to.
    sketch.reset();
    builders.clear();
    pressures = nullptr;
    // The lambda asks the ship at each call, so a builder sees the ship's data as they are when it
    // builds.
    const SK2D_SectionViewBldr::ShipData shipData = [this] { return &ship.getBSD(); };
    sketch = std::make_unique<SK2D_Sketch>(QSize(1000, 750), nullptr, "Sketcher 2D", &status);
    for (int id = 0; id < 47; ++id) {
      builders.emplace_back(SK2D_MakeViewBldr(id, shipData));
      sketch->addView(id, builders.back().get(), "view");
    }
    sketch->show();
    SK2D_ColorMapLegend::clear();
    // Connected last, so actions signalled while the views are set up are not recorded.
    QObject::connect(ActMan_Manager::self(), &ActMan_Manager::actionSignalled,
                     [this](const ActMan_Action& action) { signalled.push_back(ActMan_Action(action).uri()); });
  }

  void calculate(const KVB_CalcOptions& options = KVB_CalcOptions())
  {
    TrapScope traps;
    KVB_RulesOverallManager manager(options, &ship, 0);
    manager.Start_Calc();
  }

  void paint(int viewId)
  {
    const SK2D_ColorScaleManager::ColorScaleManagerITF* functor = SK2D_ColorScaleManager::lookup(viewId);
    // A failed ASSERT leaves only this function; the calling test carries on.
    ASSERT_NE(functor, nullptr) << viewId;
    functor->paint(viewId, section, sketch.get());
  }

  // The colour painted on the items of the path.
  QColor painted(int viewId, const std::string& path) const
  {
    const std::vector<SkObj_Item*> items = sketch->view(viewId)->registeredItems(path);
    // An invalid colour means that the view has no item for the path; with several items, the
    // first one speaks for all.
    return items.empty() ? QColor() : items.front()->nrmPen().color();
  }

  std::vector<const SM_Tech_Strake*> strakes() const
  {
    std::vector<const SM_Tech_Strake*> all;
    for (SM_Tech_Panel* panel : section->getPanelList())
      if (panel->hasStrakes())
        for (SM_Tech_Strake* strake : panel->getStrakeList())
          all.push_back(strake);
    return all;
  }

  std::vector<const SM_Tech_LongStiffener*> longitudinals() const
  {
    std::vector<const SM_Tech_LongStiffener*> all;
    for (SM_Tech_Panel* panel : section->getPanelList())
      for (SM_Tech_LongStiffGroup* group : panel->getLongStiffGroupList())
        for (SM_Tech_LongStiffener* stiffener : group->getLongStiffList())
          all.push_back(stiffener);
    return all;
  }

  std::vector<SkObj_Item*> itemsOf(int viewId) const
  {
    std::vector<SkObj_Item*> items;
    // Graphics items that are not sketch items fail the cast and are left out.
    for (QGraphicsItem* item : sketch->view(viewId)->items())
      if (auto* sketchItem = dynamic_cast<SkObj_Item*>(item))
        items.push_back(sketchItem);
    return items;
  }

  std::vector<std::string> signalled;
};

