#pragma once
// Hand-built sections with compartments, for the tests of the section, its
// searches, compartments and the sea-and-air compartment.

#include "TechSketch.h"

#include "SM_Tech_Compartment.h"
#include "SM_Tech_Epp.h"

#include <tuple>

class SectionSketch : public TechSketch
{
protected:
  // Nodes at the corners of a rectangle, counter-clockwise from (y1, z1).
  static std::tuple<SM_Tech_Node*, SM_Tech_Node*, SM_Tech_Node*, SM_Tech_Node*> corners(double y1, double z1, double y2, double z2)
  {
    return {node(y1, z1), node(y2, z1), node(y2, z2), node(y1, z2)};
  }

  // A registered compartment through the nodes, added to the section.
  SM_Tech_Compartment* compartment(const std::vector<SM_Tech_Node*>& nodes, const char* name = "Tank")
  {
    SM_Tech_Compartment* made = SM::createObj(SM_Tech_Compartment());
    made->setName(name);
    for (SM_Tech_Node* n : nodes)
      made->addNode(n);
    section->addCompartment(made);
    return made;
  }

  // A panel through the nodes with one strake over its length, so that the
  // section can mirror it.
  SM_Tech_Panel* plated(const std::vector<SM_Tech_Node*>& nodes)
  {
    SM_Tech_Panel* made = panelThrough(nodes);
    strake(made, nodes.front()->tie().point(), nodes.back()->tie().point());
    return made;
  }

  // An empty ghost panel set in the section.
  SM_Tech_Panel* ghostPanel()
  {
    SM_Tech_Panel* ghost = SM::createObj(SM_Tech_Panel());
    section->setGhostPanel(ghost);
    return ghost;
  }

  // A plate panel of a straight panel between two of its points.
  static SM_Tech_Epp* epp(SM_Tech_Panel* on, SM_GeomYZ_Point* from, SM_GeomYZ_Point* to)
  {
    SM_Tech_Epp* made = SM::createObj(SM_Tech_Epp());
    made->myTie1.setPoint(from);
    made->myTie2.setPoint(to);
    made->myYzLen = from->distance(*to);
    on->addEpp(made);
    return made;
  }

  // A whole double-hull box section, 20 m wide and 12 m deep: double bottom
  // 2 m high, double sides 2 m wide with a node at mid-height of the shell,
  // a deck; a hold (Dry Bulk), the double bottom tank and two side tanks.
  void doubleHullBox()
  {
    SM_Tech_Node* keelL = node(-10, 0);
    SM_Tech_Node* keelR = node(10, 0);
    SM_Tech_Node* shellMidR = node(10, 6);
    SM_Tech_Node* shellMidL = node(-10, 6);
    SM_Tech_Node* deckR = node(10, 12);
    SM_Tech_Node* deckL = node(-10, 12);
    ibL = node(-10, 2);
    ibR = node(10, 2);
    holdBL = node(-8, 2);
    holdBR = node(8, 2);
    holdTR = node(8, 12);
    holdTL = node(-8, 12);
    shell = plated({deckL, shellMidL, keelL, keelR, shellMidR, deckR});
    deck = plated({deckR, holdTR, holdTL, deckL});
    innerBottom = plated({ibL, holdBL, holdBR, ibR});
    innerSideR = plated({holdBR, holdTR});
    innerSideL = plated({holdBL, holdTL});
    hold = compartment({holdBL, holdBR, holdTR, holdTL, holdBL}, "Hold");
    hold->myType = 3;
    hold->myMainDest = 4;
    hold->myLoadType = 4;
    doubleBottom = compartment({keelL, keelR, ibR, holdBR, holdBL, ibL, keelL}, "Double bottom");
    doubleBottom->myMainDest = 1;
    doubleBottom->myLoadType = 1;
    sideTankR = compartment({ibR, shellMidR, deckR, holdTR, holdBR, ibR}, "Side tank S");
    sideTankR->myMainDest = 1;
    sideTankR->myLoadType = 1;
    sideTankL = compartment({ibL, holdBL, holdTL, deckL, shellMidL, ibL}, "Side tank P");
    sideTankL->myMainDest = 1;
    sideTankL->myLoadType = 1;
    section->getProperties().myD_mould = 11.5;
  }

  SM_Tech_Node *ibL = nullptr, *ibR = nullptr, *holdBL = nullptr, *holdBR = nullptr, *holdTR = nullptr, *holdTL = nullptr;
  SM_Tech_Panel *shell = nullptr, *deck = nullptr, *innerBottom = nullptr, *innerSideR = nullptr, *innerSideL = nullptr;
  SM_Tech_Compartment *hold = nullptr, *doubleBottom = nullptr, *sideTankR = nullptr, *sideTankL = nullptr;
};
