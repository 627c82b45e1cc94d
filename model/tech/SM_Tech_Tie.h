#pragma once
// Where an object of the section lies: at a registered point, at a node, or
// along a panel at a Y, a Z or a curvilinear distance from a reference. The
// position is resolved lazily and cached.

#include "SM_GeomYZ_Point.h"

#include <cstdint>

class SM_Tech_Node;
class SM_Tech_Object;
class SM_Tech_Panel;

class SM_Tech_Tie
{
public:
  // How a panel tie is measured along its panel.
  enum coordType : std::int32_t {
    coordY = 1, // where the panel reaches Y = value
    coordZ = 2, // where the panel reaches Z = value
    coordS = 3  // curvilinear distance value along the panel from the reference
  };

  struct __panelTie
  {
    __panelTie() = default;
    __panelTie(SM_Tech_Panel* panel, coordType type, double value, SM_Tech_Object* reference)
        : myPanel(panel), myCoordType(type), myValue(value), myReference(reference)
    {
    }
    SM_Tech_Panel* myPanel = nullptr; // null when no panel tie
    coordType myCoordType = coordType(0);
    double myValue = 0.0; // m
    SM_Tech_Object* myReference = nullptr;
  };

  SM_Tech_Tie() = default;
  // Registers a new point (y, z) and ties to it.
  SM_Tech_Tie(double y, double z);
  explicit SM_Tech_Tie(SM_GeomYZ_Point* point);
  explicit SM_Tech_Tie(SM_Tech_Node* node);
  SM_Tech_Tie(SM_Tech_Panel* panel, coordType type, double value, SM_Tech_Node* reference);
  SM_Tech_Tie(const SM_Tech_Tie& other) = default;
  SM_Tech_Tie& operator=(const SM_Tech_Tie& other) = default;
  virtual ~SM_Tech_Tie() = default;

  // Each setter clears the two other references, invalidates the cache and
  // resolves the position again.
  void setPoint(SM_GeomYZ_Point* point);
  void setNode(SM_Tech_Node* node);
  void setPanelTie(SM_Tech_Panel* panel, coordType type, double value, SM_Tech_Object* reference);

  // The resolved position.
  const SM_GeomYZ_Point& point() const;
  // Position of a node, a longitudinal stiffener or a weld joint.
  static const SM_GeomYZ_Point& point(SM_Tech_Object* object);

  SM_GeomYZ_Point* tiedPoint() const { return myPoint; }
  SM_Tech_Node* tiedNode() const { return myNode; }
  const __panelTie& panelTie() const { return myPanelTie; }

private:
  SM_GeomYZ_Point* myPoint = nullptr;
  SM_Tech_Node* myNode = nullptr;
  __panelTie myPanelTie;
  mutable SM_GeomYZ_Point myCachedPoint;
  mutable bool myCacheValid = false;
};
