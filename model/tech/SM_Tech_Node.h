#pragma once
// A structural point of the section outline, placed by a tie.

#include "SM_Tech_Object.h"
#include "SM_Tech_Tie.h"

#include <set>
#include <string>

class SM_Tech_Panel;
class SM_Tech_Wall;

class SM_Tech_Node : public SM_Tech_Object
{
public:
  static constexpr const char* ClassName = "SM_Tech_Node";

  SM_Tech_Node() = default;
  // Ties to the registered point itself, by address.
  explicit SM_Tech_Node(const SM_GeomYZ_Point& point);

  bool isValid() const override;

  SM_Tech_Tie& tie() { return myTie; }
  const SM_Tech_Tie& tie() const { return myTie; }
  bool isKnuckle() const { return myKnuckle; }
  void setKnuckle(bool knuckle) { myKnuckle = knuckle; }

  // The first panel of the current section that owns the node (cached).
  SM_Tech_Panel* panel() const;
  // The same, null where panel() fails (SM_Query.h tells of `why`).
  SM_Tech_Panel* findPanel(std::string* why = nullptr) const;
  bool isShared() const;
  // True when the node joins exactly two panels that continue each other.
  bool isSmoothConnection() const;
  SM_Tech_Wall* startingWall() const;
  // Neighbouring nodes along the walls through this node; rebuilt each call.
  const std::set<SM_Tech_Node*>& connectedNodesSet(bool withGhostPanel);
  SM_Tech_Node* findMirrorByY(double y) const;
  // This node when on the line Y = y, an existing node at the mirror
  // position, or a new registered node there.
  SM_Tech_Node* mirrorByY(double y);

private:
  SM_Tech_Tie myTie;
  bool myKnuckle = false;
  mutable SM_Tech_Panel* myPanel = nullptr;
  std::set<SM_Tech_Node*> myConnectedNodes;
};
