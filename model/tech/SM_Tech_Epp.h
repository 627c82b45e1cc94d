#pragma once
// Elementary plate panel: the plating of a panel between two consecutive
// supports (ties), with its span, spacing, strakes and calculation points.

#include "SM_GeomYZ_Point.h"
#include "SM_Tech_Object.h"
#include "SM_Tech_Tie.h"

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class SM_Tech_Compartment;
class SM_Tech_EppResults;
class SM_Tech_LongStiffener;
class SM_Tech_Material;
class SM_Tech_Panel;
class SM_Tech_Strake;
class SM_Tech_Wall;

class SM_Tech_Epp : public SM_Tech_Object
{
public:
  static constexpr const char* ClassName = "SM_Tech_Epp";

  SM_Tech_Epp();

  bool isValid() const override;

  SM_Tech_Tie& tie1() { return myTie1; }
  const SM_Tech_Tie& tie1() const { return myTie1; }
  SM_Tech_Tie& tie2() { return myTie2; }
  const SM_Tech_Tie& tie2() const { return myTie2; }
  double xLen() const { return myXLen; }
  bool isTransvStiffened() const { return myIsTransvStiffened; }
  const SM_Tech_Epp* extendingEpp() const { return myExtendingEpp; }
  bool isExtended() const { return myExtendingEpp != nullptr; }

  // The results of the last calculation; null (with the reason in `why`)
  // before one, where results() throws.
  SM_Tech_EppResults* findResults(std::string* why = nullptr) const;
  SM_Tech_EppResults* results() const;
  void clearResults() { myResults = nullptr; }
  void setResults(SM_Tech_EppResults* results) { myResults = results; }

  double yzLen() const;
  double span() const;
  double spacing() const;
  double effectiveWidthBuck_Long() const;
  double effectiveWidthBuck_Transv() const;
  double yzLenWeighted() const;
  double tNetMinOnStrakes() const;
  SM_Tech_Material* worstMaterialBuck() const;
  SM_GeomYZ_Point midPoint() const;
  SM_GeomYZ_Point extMidPoint() const;
  double angleAtPoint(const SM_GeomYZ_Point& point) const;
  // The registered calculation point of the plate panel on the strake.
  const SM_GeomYZ_Point& calcPoint(const SM_Tech_Strake* strake) const;
  bool isTransvAtPoint(const SM_GeomYZ_Point& point, bool before) const;
  SM_Tech_LongStiffener* stiffAtTie1() const;
  SM_Tech_LongStiffener* stiffAtTie2() const;
  SM_Tech_LongStiffener* extStiffAtTie1() const;
  SM_Tech_LongStiffener* extStiffAtTie2() const;
  bool overlapsDeckLoad() const;
  SM_Tech_Panel* panel() const;
  // The same, null where panel() fails (SM_Query.h tells of `why`).
  SM_Tech_Panel* findPanel(std::string* why = nullptr) const;
  const std::vector<SM_Tech_Strake*>& strakeList() const;
  const std::vector<SM_Tech_Wall*>& wallList() const;
  std::pair<SM_Tech_Compartment*, SM_Tech_Compartment*> compartmentsLR() const;

  // Set by the section when it builds its plate panels.
  SM_Tech_Tie myTie1;
  SM_Tech_Tie myTie2;
  double myXLen = 0.0;  // m, the panel's span at the middle of the plate panel
  double myYzLen = 0.0; // m, |s(tie2) - s(tie1)|
  bool myIsTransvStiffened = false;
  const SM_Tech_Epp* myExtendingEpp = nullptr;

private:
  std::pair<double, double> coveredS(const SM_Tech_Wall* wall) const;
  std::optional<std::pair<double, double>> findCoveredS(const SM_Tech_Wall* wall, std::string* why = nullptr) const;
  std::pair<double, double> coveredS(const SM_Tech_Strake* strake) const;

  mutable double mySpan;
  mutable double mySpacing;
  mutable std::vector<SM_Tech_Strake*> myStrakes;
  mutable std::vector<SM_Tech_Wall*> myWalls;
  mutable SM_Tech_Panel* myPanel = nullptr;
  mutable SM_Tech_Compartment* myLeftCompartment = nullptr;
  mutable SM_Tech_Compartment* myRightCompartment = nullptr;
  mutable std::map<const SM_Tech_Strake*, SM_GeomYZ_Point*> myCalcPoints;
  SM_Tech_EppResults* myResults = nullptr;
};

// A calculation point of a plate panel on one of its strakes; a plain value
// record that lives only in lists, never alone on the heap.
class SM_Tech_EppCalcPoint : public SM_Tech_Object
{
public:
  SM_Tech_EppCalcPoint() = default;
  SM_Tech_EppCalcPoint(const SM_GeomYZ_Point* point, SM_Tech_Epp* epp, SM_Tech_Strake* strake) : myPoint(point), myEpp(epp), myStrake(strake) {}
  SM_Tech_EppCalcPoint(const SM_Tech_EppCalcPoint& other) = default;
  SM_Tech_EppCalcPoint& operator=(const SM_Tech_EppCalcPoint& other) = default;
  ~SM_Tech_EppCalcPoint() override = default;

  const SM_GeomYZ_Point* point() const { return myPoint; }
  SM_Tech_Epp* epp() const { return myEpp; }
  SM_Tech_Strake* strake() const { return myStrake; }

private:
  static void* operator new(std::size_t) noexcept { return nullptr; }
  static void* operator new[](std::size_t) noexcept { return nullptr; }
  static void operator delete(void*) noexcept {}
  static void operator delete[](void*) noexcept {}

  const SM_GeomYZ_Point* myPoint = nullptr;
  SM_Tech_Epp* myEpp = nullptr;
  SM_Tech_Strake* myStrake = nullptr;
};
