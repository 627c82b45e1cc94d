/*
 * Ties a node to a point and answers questions about its surroundings by searching the panels of
 * the current section. Two notions of belonging are at work: the owning panel holds the node
 * itself as a wall end, while other panels count as soon as their plating passes through the
 * node's position. Mirroring reuses a node already at the image position before it registers a new
 * one.
 */
#include "SM_Tech_Node.h"

#include "SM_GeomYZ_Segment.h"
#include "SM_Registry.h"
#include "SM_TechUtil.h"
#include "SM_Tech_Panel.h"
#include "SM_Tech_Section.h"
#include "SM_Tech_Wall.h"
#include "TextException.h"

#include <cmath>

SM_DEFINE_TECH_KIND(SM_Tech_Node, Node)

SM_Tech_Node::SM_Tech_Node(const SM_GeomYZ_Point& point) : myTie(const_cast<SM_GeomYZ_Point*>(&point)) {}

bool SM_Tech_Node::isValid() const { return Id() != 0 && findPanel() != nullptr; }

SM_Tech_Panel* SM_Tech_Node::findPanel(std::string* why) const
{
  // Only a successful search is cached; after a failed one the next call searches again. A panel
  // once found is kept, as nothing in this class resets it.
  if (myPanel == nullptr)
    myPanel = SM_TechUtil::findFirstPanel("SM_Tech_Node::panel", "An node not belonging to any panel has been found in SM_Tech_Node::panel", why,
                                          [this](const SM_Tech_Panel& p, std::string* why) { return p.findOwnsNode(this, why); });
  return myPanel;
}

SM_Tech_Panel* SM_Tech_Node::panel() const
{
  std::string why;
  return SM_TechUtil::orThrow(findPanel(&why), why);
}

bool SM_Tech_Node::isShared() const
{
  const SM_Tech_Section& section = SM_TechUtil::currentSection("SM_Tech_Node::isShared");
  const SM_Tech_Panel* own = panel();
  // The test goes by position, so another panel counts even when the node lies in the middle of
  // one of its walls.
  for (const SM_Tech_Panel* candidate : section.getPanelList())
    if (candidate != own && candidate->containsNode(this))
      return true;
  return false;
}

bool SM_Tech_Node::isSmoothConnection() const
{
  const SM_Tech_Section& section = SM_TechUtil::currentSection("SM_Tech_Node::isSmoothConnection");
  const SM_Tech_Panel* own = panel();
  // The count starts at 1 for the owning panel, so exactly one other panel must pass through the
  // node.
  int count = 1;
  for (const SM_Tech_Panel* candidate : section.getPanelList()) {
    if (candidate == own || !candidate->containsNode(this))
      continue;
    if (++count > 2)
      return false;
    // Pi / 20 is 9 degrees, the largest change of direction still taken as smooth.
    if (!candidate->isCollinearTo(*own, SM_GeomYZ::Pi / 20.0))
      return false;
  }
  return count == 2;
}

SM_Tech_Wall* SM_Tech_Node::startingWall() const
{
  // A node that only ends a wall, such as the last one of an open panel, gets null.
  for (SM_Tech_Wall* wall : panel()->getWallList())
    if (wall->n1() == this)
      return wall;
  return nullptr;
}

const std::set<SM_Tech_Node*>& SM_Tech_Node::connectedNodesSet(bool withGhostPanel)
{
  myConnectedNodes.clear();
  SM_Tech_Section& section = SM_TechUtil::currentSection("SM_Tech_Node::connectedNodesSet");
  std::vector<const SM_Tech_Panel*> panels(section.getPanelList().begin(), section.getPanelList().end());
  if (withGhostPanel && section.hasGhostPanel())
    panels.push_back(section.ghostPanel());

  const SM_GeomYZ_Point& here = myTie.point();
  auto add = [this](SM_Tech_Node* node) {
    if (node == nullptr)
      return;
    // The set itself tells nodes apart by address only. Panels may have separate nodes at one
    // place, so positions are compared as well, and such nodes count once in the size that
    // SM_Tech_Panel::isCollinearTo relies on.
    for (const SM_Tech_Node* known : myConnectedNodes)
      if (known->tie().point().isCoincident(node->tie().point()))
        return;
    myConnectedNodes.insert(node);
  };
  for (const SM_Tech_Panel* panel : panels) {
    for (const SM_Tech_Wall* wall : panel->getWallList()) {
      if (!wall->segment()->contains(here))
        continue;
      const auto [before, after] = wall->nearestNodesTo(this);
      add(before);
      add(after);
    }
  }
  if (myConnectedNodes.empty())
    throw TextException("An node not connected to any other node has been found in SM_Tech_Node::connectedNodesSet");
  return myConnectedNodes;
}

SM_Tech_Node* SM_Tech_Node::findMirrorByY(double y) const
{
  const SM_GeomYZ_Point image = myTie.point().mirrorByY(y);
  for (SM_Tech_Node* node : SM::NodeSet())
    if (node->tie().point().isCoincident(image))
      return node;
  return nullptr;
}

SM_Tech_Node* SM_Tech_Node::mirrorByY(double y)
{
  if (std::fabs(myTie.point().Y() - y) < 0.0001)
    return this;
  if (SM_Tech_Node* existing = findMirrorByY(y))
    return existing;
  // The point is registered first because the node's tie keeps its address; a local point would be
  // gone after the return.
  const SM_GeomYZ_Point* point = SM::createObj(myTie.point().mirrorByY(y));
  SM_Tech_Node* image = SM::createObj(SM_Tech_Node(*point));
  image->setKnuckle(myKnuckle);
  myConnectedNodes.clear();
  return image;
}
