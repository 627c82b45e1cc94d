#include "SectionSketch.h"

#include "SM_Tech_SeaAndAirComp.h"
#include "SM_Tech_SectionResults.h"

#include <algorithm>
#include <memory>

namespace
{
class SectionTest : public SectionSketch
{
};

bool holds(const std::vector<SM_Tech_Node*>& nodes, const SM_Tech_Node* node)
{
  return std::find(nodes.begin(), nodes.end(), node) != nodes.end();
}
} // namespace

TEST_F(SectionTest, NewSectionHasNoDerivedObjects)
{
  EXPECT_TEXT(section->results(), "No results found in SM_Tech_Section::results");
  EXPECT_TEXT(section->seaAndAirComp(), "Undefined sea and air compartment found in SM_Tech_Section::seaAndAirComp");
  EXPECT_TEXT(section->ghostPanel(), "Undefined ghost panel found in SM_Tech_Section::ghostPanel");
  EXPECT_FALSE(section->hasGhostPanel());
  EXPECT_EQ(section->deckHighestZ(), 0.0);
  EXPECT_EQ(section->innerBottomLeft().Y(), -1e38);
  EXPECT_EQ(section->innerBottomRight().Z(), -1e38);
  EXPECT_EQ(section->leftDoubleSideUp().Y(), -1e38);
  EXPECT_EQ(section->rightDoubleSideUp().Y(), 1e38);
  EXPECT_EQ(section->rightDoubleSideDown().Z(), 1e38);
  EXPECT_TRUE(section->getPanelList().empty());
  EXPECT_TRUE(section->getCompartmentList().empty());
}

TEST_F(SectionTest, ResultsAreAttachedAndDetachedWithoutOwnership)
{
  SM_Tech_SectionResults* record = SM::createObj(SM_Tech_SectionResults());
  section->setResults(record);
  EXPECT_EQ(section->results(), record);
  section->clearResults();
  EXPECT_TEXT(section->results(), "No results found in SM_Tech_Section::results");
  EXPECT_EQ(SM::SectionResultsSet().count(record), 1u);
}

TEST_F(SectionTest, GhostPanelWithoutWallsDoesNotCountButRefusesTheMirror)
{
  SM_Tech_Panel* ghost = SM::createObj(SM_Tech_Panel());
  section->setGhostPanel(ghost);
  EXPECT_FALSE(section->hasGhostPanel());
  EXPECT_EQ(section->ghostPanel(), ghost);
  EXPECT_TEXT(section->mirrorByY(0.0), "Mirror not allowed (Ghost panel already present)");

  ghost->addWall(wall(node(0, 0), node(1, 0)));
  EXPECT_TRUE(section->hasGhostPanel());
}

TEST_F(SectionTest, AddingIgnoresNullAndKeepsDuplicates)
{
  SM_Tech_Panel* p = SM::createObj(SM_Tech_Panel());
  section->addPanel(nullptr);
  section->addPanel(p);
  section->addPanel(p);
  EXPECT_EQ(section->getPanelList(), (std::vector<SM_Tech_Panel*>{p, p}));

  SM_Tech_Compartment* c = SM::createObj(SM_Tech_Compartment());
  section->addCompartment(nullptr);
  section->addCompartment(c);
  EXPECT_EQ(section->getCompartmentList(), (std::vector<SM_Tech_Compartment*>{c}));
}

TEST_F(SectionTest, NodeListHoldsEachWallEndOnceInOrderOfAppearance)
{
  SM_Tech_Node* a = node(0, 0);
  SM_Tech_Node* b = node(1, 0);
  SM_Tech_Node* c = node(2, 0);
  SM_Tech_Node* d = node(1, 1);
  panelThrough({a, b, c});
  panelThrough({b, d});
  EXPECT_EQ(section->nodeList(), (std::vector<SM_Tech_Node*>{a, b, c, d}));

  // The list is a cache: a wall added later is not seen.
  SM_Tech_Node* e = node(3, 0);
  section->getPanelList().front()->addWall(wall(c, e));
  EXPECT_FALSE(holds(section->nodeList(), e));
}

TEST_F(SectionTest, NodeListOfAnEmptySectionThrows)
{
  EXPECT_TEXT(section->nodeList(), "Empty node list found in SM_Tech_Section::nodeList");
}

TEST_F(SectionTest, NodeListPassesThePanelTextOfAPanelWithoutWalls)
{
  SM_Tech_Panel* empty = SM::createObj(SM_Tech_Panel());
  section->addPanel(empty);
  EXPECT_TEXT(section->nodeList(), "Empty list found in SM_Tech_Panel::getWallList (Panel " + std::to_string(empty->Id()) + ")");
}

TEST_F(SectionTest, MirrorCompletesAHalfSection)
{
  // Bottom and side of a half box, and a closed tank beside the centre line.
  SM_Tech_Node* keel = node(0, 0);
  SM_Tech_Node* bilge = node(5, 0);
  SM_Tech_Node* deck = node(5, 3);
  SM_Tech_Node* top = node(0, 3);
  plated({keel, bilge, deck});
  plated({deck, top});
  SM_Tech_Compartment* tank = compartment({keel, bilge, deck, top, keel});
  section->nodeList();

  section->mirrorByY(0.0);

  ASSERT_EQ(section->getPanelList().size(), 4u);
  ASSERT_EQ(section->getCompartmentList().size(), 2u);
  SM_Tech_Compartment* mirrored = section->getCompartmentList()[1];
  EXPECT_EQ(mirrored->getName(), "Tank (Mirrored)");
  EXPECT_NE(mirrored, tank);
  // The node cache was emptied: it is rebuilt with the mirrored nodes.
  EXPECT_EQ(section->nodeList().size(), 6u);
}

TEST_F(SectionTest, MirrorRefusesOnceTheSeaIsFound)
{
  SM_Tech_Node* a = node(0, 0);
  SM_Tech_Node* b = node(1, 0);
  panelThrough({a, b});
  section->findSeaAndAir();
  EXPECT_TEXT(section->mirrorByY(0.0), "Mirror not allowed (Sea and air compartment already computed)");
}

TEST_F(SectionTest, PointInPositionLooksAtTheWallsOfThatCode)
{
  SM_Tech_Node* a = node(0, 0);
  SM_Tech_Node* b = node(4, 0);
  SM_Tech_Node* c = node(4, 2);
  SM_Tech_Panel* p = panel({wall(a, b, SM_Tech::pos_Bottom), wall(b, c, SM_Tech::pos_SideShell)});
  (void)p;
  EXPECT_TRUE(section->hasPointInPosition(SM_GeomYZ_Point(2, 0), SM_Tech::pos_Bottom));
  EXPECT_FALSE(section->hasPointInPosition(SM_GeomYZ_Point(2, 0), SM_Tech::pos_SideShell));
  EXPECT_TRUE(section->hasPointInPosition(SM_GeomYZ_Point(4, 1), SM_Tech::pos_SideShell));
  EXPECT_FALSE(section->hasPointInPosition(SM_GeomYZ_Point(2, 1), SM_Tech::pos_Bottom));
}

TEST_F(SectionTest, PointInPositionOfAnEmptySectionIsFalse)
{
  EXPECT_FALSE(section->hasPointInPosition(SM_GeomYZ_Point(0, 0), SM_Tech::pos_Bottom));
}

// A copy of a section that owns its sea-and-air compartment gets its own
// one; both can be destroyed (the sanitizer build sees a double delete).
TEST_F(SectionTest, CopyDoesNotShareTheSeaAndAirCompartment)
{
  SM_Tech_Node* a = node(0, 0);
  SM_Tech_Node* b = node(1, 0);
  panelThrough({a, b});
  section->findSeaAndAir();
  SM_Tech_SeaAndAirComp* own = section->seaAndAirComp();

  auto copy = std::make_unique<SM_Tech_Section>(*section);
  EXPECT_EQ(copy->Id(), 0u);
  ASSERT_NE(copy->seaAndAirComp(), own);
  EXPECT_EQ(copy->seaAndAirComp()->getName(), "Sea");
  EXPECT_EQ(copy->getPanelList(), section->getPanelList());
  copy.reset();
  EXPECT_EQ(section->seaAndAirComp(), own);
  EXPECT_EQ(own->getName(), "Sea");

  SM_Tech_Section assigned;
  assigned = *section;
  ASSERT_NE(assigned.seaAndAirComp(), own);
  assigned = SM_Tech_Section();
  EXPECT_TEXT(assigned.seaAndAirComp(), "Undefined sea and air compartment found in SM_Tech_Section::seaAndAirComp");
  assigned = assigned;
  EXPECT_EQ(section->seaAndAirComp(), own);
}
