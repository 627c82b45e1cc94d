#pragma once
// Plating of one thickness and material between two weld joints of a panel.

#include "SM_GeomYZ_Point.h"
#include "SM_Tech_Object.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class SM_Tech_Epp;
class SM_Tech_Material;
class SM_Tech_Panel;
class SM_Tech_StrakeResults;
class SM_Tech_Wall;
class SM_Tech_WeldJoint;

class SM_Tech_Strake : public SM_Tech_Object
{
public:
  static constexpr const char* ClassName = "SM_Tech_Strake";

  SM_Tech_Strake() = default;

  bool isValid() const override;

  SM_Tech_WeldJoint* WJ1() const;
  SM_Tech_WeldJoint* WJ2() const;
  // The find forms answer null or std::nullopt where the accessors of the
  // same name fail (SM_Query.h tells of `why`).
  SM_Tech_WeldJoint* findWJ1(std::string* why = nullptr) const;
  SM_Tech_WeldJoint* findWJ2(std::string* why = nullptr) const;
  SM_Tech_Material* material() const;
  void setWJ1(SM_Tech_WeldJoint* joint);
  void setWJ2(SM_Tech_WeldJoint* joint);
  void setMaterial(SM_Tech_Material* material);

  // The results of the last calculation; null (with the reason in `why`)
  // before one, where results() throws.
  SM_Tech_StrakeResults* findResults(std::string* why = nullptr) const;
  SM_Tech_StrakeResults* results() const;
  void clearResults() { myResults = nullptr; }
  void setResults(SM_Tech_StrakeResults* results) { myResults = results; }

  SM_Tech_Panel* panel() const;
  SM_Tech_Panel* findPanel(std::string* why = nullptr) const;
  double width() const;          // m
  double area_Gross() const;     // m2, opening deducted
  double holeArea_Gross() const; // m2
  double area_Net() const;
  double holeArea_Net() const;
  std::pair<double, double> coveredS(const SM_Tech_Wall* wall) const;
  std::optional<std::pair<double, double>> findCoveredS(const SM_Tech_Wall* wall, std::string* why = nullptr) const;
  const std::vector<SM_Tech_Epp*>& eppList() const;
  const std::vector<SM_Tech_Wall*>& wallList() const;
  SM_Tech_Epp* eppAtPoint(const SM_GeomYZ_Point& point, bool before) const;
  bool isPointOnHole(const SM_GeomYZ_Point& point, bool before) const;
  bool overlapsDeckLoad() const;
  bool overlapsInnerBottom() const;
  // A new registered strake mirrored about Y = y, or null.
  SM_Tech_Strake* mirrorByY(double y) const;

  double myt_Gross = 0.0;               // mm
  std::uint32_t myBendEfficiency = 0;   // percent
  std::uint32_t myShearEfficiency = 0;  // percent
  double myHoleStart_s = 0.0;           // m from WJ1
  double myHoleBreadth = 0.0;           // m; 0 means no opening

private:
  SM_Tech_WeldJoint* myWJ1 = nullptr;
  SM_Tech_WeldJoint* myWJ2 = nullptr;
  SM_Tech_Material* myMaterial = nullptr;
  mutable std::vector<SM_Tech_Epp*> myEpps;
  mutable SM_Tech_Panel* myPanel = nullptr;
  mutable std::vector<SM_Tech_Wall*> myWalls;
  SM_Tech_StrakeResults* myResults = nullptr;
};
