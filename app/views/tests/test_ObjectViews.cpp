// What each view of the "Sketcher 2D" tab draws of the example section: the
// kinds of items, how many of each, which of them a colour map may paint
// (enabled) and which only give the context (disabled), and the texts of
// the labels a person reads on the sketch.

#include "AllViewsTest.h"
#include "SK2D_CheckViewBldr.h"
#include "SK2D_ColorMapScales.h"
#include "SK2D_ColorSets.h"
#include "SK2D_NumberText.h"
#include "SM_BSD.h"
#include "SM_Tech_Compartment.h"
#include "SM_Tech_Epp.h"
#include "SM_Tech_LongStiffResults.h"
#include "SM_Tech_Node.h"
#include "SM_Tech_Wall.h"
#include "SM_Tech_WeldJoint.h"
#include "SkObj_Label.h"

#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <cmath>
#include <map>
#include <set>

namespace {
using B = SK2D_SectionViewBldr;
constexpr int LabelItem = 1020;

// How many items of a kind a view holds, enabled and disabled.
struct Count
{
  int enabled = 0;
  int disabled = 0;
  bool operator==(const Count&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Count& count)
{
  return out << "{" << count.enabled << " enabled, " << count.disabled << " disabled}";
}

// The kinds of the section's objects, and the labels.
const int objectKinds[] = {B::PanelItem, B::WallItem, B::NodeItem, B::WeldJointItem, B::StrakeItem, B::EppItem,
                           B::LongStiffItem, B::MarkerItem, LabelItem};
} // namespace

class ObjectViewsTest : public AllViewsTest
{
protected:
  void SetUp() override
  {
    AllViewsTest::SetUp();
    std::set<const SM_Tech_Object*> walls, nodes, joints;
    for (SM_Tech_Panel* panel : section->getPanelList()) {
      ++panels;
      for (SM_Tech_Wall* wall : panel->getWallList()) {
        walls.insert(wall);
        nodes.insert(wall->n1());
        nodes.insert(wall->n2());
        markers += 2;
      }
      if (panel->hasStrakes())
        for (SM_Tech_Strake* strake : panel->getStrakeList()) {
          ++strakeCount;
          joints.insert(strake->WJ1());
          joints.insert(strake->WJ2());
          markers += 2;
        }
      if (panel->hasEpps())
        epps += static_cast<int>(panel->getEppList().size());
    }
    wallCount = static_cast<int>(walls.size());
    nodeCount = static_cast<int>(nodes.size());
    jointCount = static_cast<int>(joints.size());
    stiffeners = static_cast<int>(longitudinals().size());
    markers += stiffeners;
  }

  // The items of the section's kinds that the view holds once shown.
  std::map<int, Count> kindsOf(int viewId)
  {
    sketch->selectView(viewId);
    std::map<int, Count> counts;
    for (SkObj_Item* item : itemsOf(viewId))
      for (int kind : objectKinds)
        if (item->rtti() == kind)
          ++(item->isEnabled() ? counts[kind].enabled : counts[kind].disabled);
    return counts;
  }

  // The texts of the view's labels, by path.
  std::multimap<std::string, QString> labelsOf(int viewId)
  {
    sketch->selectView(viewId);
    std::multimap<std::string, QString> texts;
    for (SkObj_Item* item : itemsOf(viewId))
      if (auto* label = dynamic_cast<SkObj_Label*>(item))
        texts.emplace(label->path().toStdString(), label->textItem()->text());
    return texts;
  }

  int panels = 0, wallCount = 0, nodeCount = 0, jointCount = 0, strakeCount = 0, epps = 0, stiffeners = 0, markers = 0;
};

TEST_F(ObjectViewsTest, EachViewDrawsTheObjectsOfItsKindAndTheirContext)
{
  ASSERT_GT(nodeCount, 0);
  ASSERT_LT(nodeCount, 2 * wallCount); // nodes are shared by walls
  ASSERT_LT(jointCount, 2 * strakeCount);
  const Count waterLineLabels{0, 3};
  const std::vector<std::pair<std::vector<int>, std::map<int, Count>>> cases = {
      // Nodes: the walls and each node once; no panel outline.
      {{0}, {{B::WallItem, {wallCount, 0}}, {B::NodeItem, {nodeCount, 0}}, {LabelItem, waterLineLabels}}},
      // Panels: the outlines with their nodes.
      {{1}, {{B::PanelItem, {panels, 0}}, {B::NodeItem, {0, nodeCount}}, {LabelItem, waterLineLabels}}},
      {{2}, {{B::StrakeItem, {strakeCount, 0}}, {B::WeldJointItem, {jointCount, 0}}, {LabelItem, waterLineLabels}}},
      {{3}, {{LabelItem, waterLineLabels}}},
      // Longitudinals without labels.
      {{4, 46}, {{B::PanelItem, {0, panels}}, {B::LongStiffItem, {stiffeners, 0}}, {LabelItem, waterLineLabels}}},
      // Transverse webs over the longitudinals.
      {{5, 14, 35}, {{B::PanelItem, {0, panels}}, {B::LongStiffItem, {0, stiffeners}}, {LabelItem, waterLineLabels}}},
      // Plate panels with their longitudinals; the pressure view paints none.
      {{6}, {{B::EppItem, {epps, 0}}, {B::LongStiffItem, {0, stiffeners}}, {LabelItem, waterLineLabels}}},
      {{7}, {{B::EppItem, {0, epps}}, {B::LongStiffItem, {0, stiffeners}}, {LabelItem, waterLineLabels}}},
      // The check views.
      {{8, 17}, {{B::WallItem, {wallCount, 0}}, {B::NodeItem, {0, nodeCount}}, {LabelItem, waterLineLabels}}},
      {{9, 22}, {{B::StrakeItem, {strakeCount, 0}}, {B::WeldJointItem, {0, jointCount}}, {LabelItem, waterLineLabels}}},
      {{18, 40},
       {{B::StrakeItem, {strakeCount, 0}},
        {B::WeldJointItem, {0, jointCount}},
        {B::PanelItem, {0, panels}},
        {B::LongStiffItem, {stiffeners, 0}},
        {LabelItem, waterLineLabels}}},
      // The stiffener checks label each longitudinal.
      {{10, 13, 28, 34}, {{B::PanelItem, {0, panels}}, {B::LongStiffItem, {stiffeners, 0}}, {LabelItem, {stiffeners, 3}}}},
      {{20}, {{B::EppItem, {epps, 0}}, {B::LongStiffItem, {stiffeners, 0}}, {LabelItem, waterLineLabels}}},
      // Omega N: the outlines and the markers, without water lines.
      {{44}, {{B::PanelItem, {0, panels}}, {B::MarkerItem, {markers, 0}}}},
      {{45}, {{B::PanelItem, {0, panels}}, {B::LongStiffItem, {0, stiffeners}}, {LabelItem, waterLineLabels}}},
  };
  for (const auto& [ids, expected] : cases)
    for (int id : ids)
      EXPECT_EQ(kindsOf(id), expected) << "view " << id;
  EXPECT_TRUE(posted(ML_MSG_ERROR).empty()) << posted(ML_MSG_ERROR).front();
}

TEST_F(ObjectViewsTest, AViewBuiltAgainDrawsTheWholeSectionAgain)
{
  // A newly opened section deletes what the views hold; the same builders
  // draw them again.
  const std::map<int, Count> nodes = kindsOf(0);
  const std::map<int, Count> strakes = kindsOf(2);
  sketch->fileOpen(ActMan_Action("ui://WSP_MainWindow/QAction/m_acFileOpen", ActMan_Action::Statement));
  EXPECT_EQ(kindsOf(0), nodes);
  EXPECT_EQ(kindsOf(2), strakes);
  sketch->selectView(0);
  sketch->resetView();
  EXPECT_EQ(kindsOf(1).at(B::PanelItem).enabled, panels);
  EXPECT_EQ(kindsOf(0), nodes);
}

TEST_F(ObjectViewsTest, WaterLineLabelsNameEachDraughtInMetres)
{
  const SM_BSD& bsd = ship.getBSD();
  const QString expected[] = {"T(FL) = " + SK2D_NumberText::text(bsd.myT_S, SK2D_NumberText::Metres),
                              "T(HB) = " + SK2D_NumberText::text(bsd.myT_B_HB, SK2D_NumberText::Metres),
                              "T(NB) = " + SK2D_NumberText::text(bsd.myT_B_NB, SK2D_NumberText::Metres)};
  std::set<QString> texts;
  for (const auto& [path, text] : labelsOf(0))
    texts.insert(text);
  EXPECT_EQ(texts, std::set<QString>(std::begin(expected), std::end(expected)));
  for (const QString& text : texts)
    EXPECT_FALSE(text.contains('e') || text.endsWith('0')) << text.toStdString();
}

TEST_F(ObjectViewsTest, WithoutAShipTheWaterLinesLieOnTheBaseLine)
{
  builders.push_back(std::make_unique<SK2D_SectionViewBldr>(B::Nodes));
  sketch->addView(100, builders.back().get(), "no ship");
  std::set<QString> texts;
  for (const auto& [path, text] : labelsOf(100))
    texts.insert(text);
  EXPECT_EQ(texts, (std::set<QString>{"T(FL) = 0", "T(HB) = 0", "T(NB) = 0"}));
}

TEST_F(ObjectViewsTest, UnassessedLongitudinalsTakeNoFatigueColourAndNoText)
{
  calculate();
  paint(34);
  const SK2D_ColorList bands = Pres_RatioColorList();
  const std::multimap<std::string, QString> labels = labelsOf(34);
  int assessed = 0, unassessed = 0;
  for (const SM_Tech_LongStiffener* stiffener : longitudinals()) {
    const std::string path = ActMan_Uri::toPath(*stiffener);
    const auto label = labels.find(path);
    ASSERT_NE(label, labels.end()) << path;
    if (stiffener->fatigueData().myDetailType == 0) {
      EXPECT_EQ(painted(34, path), QColor(Qt::lightGray)) << path;
      EXPECT_EQ(label->second, "") << path;
      ++unassessed;
    } else {
      const SM_Tech_LongStiffResults& r = *stiffener->results();
      EXPECT_EQ(painted(34, path), bands[_Pres_ZP2DRatio_ColorSetGenerator::bandOf(r.fatigue_damage())]) << path;
      EXPECT_EQ(label->second, Pres_FatigueLifeText(r.fatigue_life())) << path;
      ++assessed;
    }
  }
  EXPECT_GT(assessed, 0);
  EXPECT_GT(unassessed, 0);
  keep(shown(), "fatigue");
}

TEST(FatigueLifeText, WholeYearsUpToFifty)
{
  const std::pair<double, const char*> cases[] = {{0.4, "0"}, {23.9, "23"}, {50.0, "50"}, {50.01, "50+"}, {1e38, "50+"}, {NAN, "50+"}};
  for (const auto& [life, text] : cases)
    EXPECT_EQ(Pres_FatigueLifeText(life), text) << life;
}
