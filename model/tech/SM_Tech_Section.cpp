/*
 * Holds the section's panels and compartments as plain pointers and builds from them the node
 * list, the mirrored half and the sea region. Panels and compartments come first, then mirrorByY
 * if the section is a half, then findSeaAndAir, because mirroring is refused once the sea region
 * or a ghost panel exists. The accessors for results, sea and ghost panel throw when there is
 * nothing to return.
 */
#include "SM_Tech_Section.h"

#include "SM_GeomYZ_Segment.h"
#include "SM_Registry.h"
#include "SM_Tech_Compartment.h"
#include "SM_Tech_Node.h"
#include "SM_Tech_Panel.h"
#include "SM_Tech_SeaAndAirComp.h"
#include "SM_Tech_Wall.h"
#include "SM_Query.h"
#include "TextException.h"

#include <unordered_set>

SM_DEFINE_TECH_KIND(SM_Tech_Section, Section)

SM_Tech_SectionResults* SM_Tech_Section::findResults(std::string* why) const
{
  return myResults ? myResults : SM_Query::noAnswer(why, "No results found in SM_Tech_Section::results");
}

SM_Tech_SectionResults* SM_Tech_Section::results() const
{
  std::string why;
  return SM_Query::orThrow(findResults(&why), why);
}

SM_Tech_SeaAndAirComp* SM_Tech_Section::seaAndAirComp() const
{
  if (!mySeaAndAir)
    throw TextException("Undefined sea and air compartment found in SM_Tech_Section::seaAndAirComp");
  return mySeaAndAir.get();
}

SM_Tech_Panel* SM_Tech_Section::ghostPanel() const
{
  if (myGhostPanel == nullptr)
    throw TextException("Undefined ghost panel found in SM_Tech_Section::ghostPanel");
  return myGhostPanel;
}

bool SM_Tech_Section::hasGhostPanel() const
{
  // A ghost panel without walls counts as none, although ghostPanel() still returns it.
  return myGhostPanel != nullptr && myGhostPanel->hasWalls();
}

void SM_Tech_Section::addPanel(SM_Tech_Panel* panel)
{
  if (panel)
    myPanels.push_back(panel);
}

void SM_Tech_Section::addCompartment(SM_Tech_Compartment* compartment)
{
  if (compartment)
    myCompartments.push_back(compartment);
}

const std::vector<SM_Tech_Node*>& SM_Tech_Section::nodeList()
{
  // The list is built once and reused until mirrorByY clears it.
  if (!myNodes.empty())
    return myNodes;
  // Neighbouring walls share nodes; the set keeps each node once while the vector keeps the order
  // of first meeting.
  std::unordered_set<const SM_Tech_Node*> listed;
  for (SM_Tech_Panel* panel : myPanels)
    for (SM_Tech_Wall* wall : panel->getWallList()) {
      SM_Tech_Node* n1 = wall->n1();
      if (listed.insert(n1).second)
        myNodes.push_back(n1);
      SM_Tech_Node* n2 = wall->n2();
      if (listed.insert(n2).second)
        myNodes.push_back(n2);
    }
  if (myNodes.empty())
    throw TextException("Empty node list found in SM_Tech_Section::nodeList");
  return myNodes;
}

void SM_Tech_Section::mirrorByY(double y)
{
  if (mySeaAndAir)
    throw TextException("Mirror not allowed (Sea and air compartment already computed)");
  if (myGhostPanel != nullptr)
    throw TextException("Mirror not allowed (Ghost panel already present)");
  // The mirrored objects wait in separate lists, since appending to myPanels or myCompartments
  // inside their own loops would invalidate the iterators.
  std::vector<SM_Tech_Panel*> newPanels;
  for (SM_Tech_Panel* panel : myPanels)
    if (SM_Tech_Panel* mirrored = panel->mirrorByY(y))
      newPanels.push_back(mirrored);
  std::vector<SM_Tech_Compartment*> newCompartments;
  for (SM_Tech_Compartment* compartment : myCompartments)
    if (SM_Tech_Compartment* mirrored = compartment->mirrorByY(y))
      newCompartments.push_back(mirrored);
  myPanels.insert(myPanels.end(), newPanels.begin(), newPanels.end());
  myCompartments.insert(myCompartments.end(), newCompartments.begin(), newCompartments.end());
  myGhostPanel = nullptr;
  mySeaAndAir.reset();
  // The cached nodes cover one half only, so the next nodeList() call must rebuild them.
  myNodes.clear();
}

bool SM_Tech_Section::hasPointInPosition(const SM_GeomYZ_Point& point, const SM_Tech::positionCode_e& code) const
{
  for (SM_Tech_Panel* panel : myPanels)
    for (SM_Tech_Wall* wall : panel->getWallList())
      if (wall->getPositionCode() == code && wall->segment()->contains(point))
        return true;
  return false;
}

void SM_Tech_Section::findSeaAndAir()
{
  if (!mySeaAndAir)
    mySeaAndAir.emplace();
  // Also replaces a ghost panel that is set but has no walls.
  if (!hasGhostPanel())
    myGhostPanel = SM::createObj(SM_Tech_Panel());
  for (SM_Tech_Compartment* compartment : myCompartments) {
    // Repeating the first node at the end closes the loop before the contour is asked for.
    if (!compartment->hasClosedNodeList())
      compartment->addNode(compartment->firstNodeOfList());
    compartment->segmentList();
  }
  mySeaAndAir->segmentList();
  mySeaAndAir->setName("Sea");
}
