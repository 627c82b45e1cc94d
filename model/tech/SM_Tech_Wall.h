#pragma once
// The piece of a panel that runs on one line or arc segment from node N1 to
// node N2, with the position code of the hull part it belongs to.

#include "SM_Tech.h"
#include "SM_Tech_Object.h"

#include <optional>
#include <string>
#include <utility>

class SM_GeomYZ_Segment;
class SM_Tech_Node;
class SM_Tech_Panel;

class SM_Tech_Wall : public SM_Tech_Object
{
public:
  static constexpr const char* ClassName = "SM_Tech_Wall";

  SM_Tech_Wall() = default;
  // Throws for a null N1 or N2 after storing every field.
  SM_Tech_Wall(SM_Tech_Node* n1, SM_Tech_Node* n2, SM_Tech::positionCode_e code, SM_GeomYZ_Segment* segment);
  SM_Tech_Wall(const SM_Tech_Wall& other) = default;
  // Hand-written for its check: a source without N1 or N2 is refused (with
  // the text of N1() or N2()) before anything is copied.
  SM_Tech_Wall& operator=(const SM_Tech_Wall& other);

  bool isValid() const override;

  SM_Tech_Node& N1() const;
  SM_Tech_Node& N2() const;
  SM_Tech_Node* n1() const;
  SM_Tech_Node* n2() const;
  SM_GeomYZ_Segment* segment() const;
  // The find forms answer null or std::nullopt where the accessors of the
  // same name fail (SM_Query.h tells of `why`).
  SM_Tech_Node* findN1(std::string* why = nullptr) const;
  SM_Tech_Node* findN2(std::string* why = nullptr) const;
  SM_GeomYZ_Segment* findSegment(std::string* why = nullptr) const;
  SM_Tech::positionCode_e getPositionCode() const { return myPositionCode; }
  void setPositionCode(SM_Tech::positionCode_e code) { myPositionCode = code; }

  SM_Tech_Panel* panel() const;
  SM_Tech_Panel* findPanel(std::string* why = nullptr) const;
  bool isLinkedTo(const SM_Tech_Wall& other) const;
  bool isSlopingMoreThan(double angle) const;
  // A new registered wall, or null for a straight wall on the line Y = y.
  SM_Tech_Wall* mirrorByY(double y) const;
  // The nearest nodes of the section on this wall before and after the node.
  std::pair<SM_Tech_Node*, SM_Tech_Node*> nearestNodesTo(const SM_Tech_Node* node) const;
  // The part of [a, b] (panel abscissas) that this wall covers.
  std::pair<double, double> coveredS(double a, double b) const;
  std::optional<std::pair<double, double>> findCoveredS(double a, double b, std::string* why = nullptr) const;

private:
  SM_Tech_Node* myN1 = nullptr;
  SM_Tech_Node* myN2 = nullptr;
  SM_GeomYZ_Segment* mySegment = nullptr;
  SM_Tech::positionCode_e myPositionCode = SM_Tech::pos_Undefined;
  mutable SM_Tech_Panel* myPanel = nullptr;
};
