#pragma once
// A longitudinal stiffener on a panel: its position (tie), span, attached
// plating and moduli for yielding, buckling, fatigue and hull-girder use.

#include "SM_GeomYZ_Point.h"
#include "SM_Tech_FatigueData.h"
#include "SM_Tech_Stiffener.h"
#include "SM_Tech_Tie.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

class SM_Tech_Compartment;
class SM_Tech_Epp;
class SM_Tech_LongStiffResults;
class SM_Tech_Panel;
class SM_Tech_Strake;
class SM_Tech_Wall;

class SM_Tech_LongStiffener : public SM_Tech_Stiffener
{
public:
  static constexpr const char* ClassName = "SM_Tech_LongStiffener";

  SM_Tech_LongStiffener() = default;

  bool isValid() const override;
  SM_Tech_Panel* panel() const override;
  // The same, null where panel() fails (SM_Query.h tells of `why`).
  SM_Tech_Panel* findPanel(std::string* why = nullptr) const;
  bool overlapsDeckLoad() const override;

  SM_Tech_Tie& tie() { return myTie; }
  const SM_Tech_Tie& tie() const { return myTie; }
  SM_Tech_FatigueData& fatigueData() { return myFatigueData; }
  const SM_Tech_FatigueData& fatigueData() const { return myFatigueData; }
  void setExternEppBefore(SM_Tech_Epp* epp) { myExternEppBefore = epp; }
  void setExternEppAfter(SM_Tech_Epp* epp) { myExternEppAfter = epp; }
  void setWall(SM_Tech_Wall* wall) { myWall = wall; }
  // The results of the last calculation; null (with the reason in `why`)
  // before one, where results() throws.
  SM_Tech_LongStiffResults* findResults(std::string* why = nullptr) const;
  SM_Tech_LongStiffResults* results() const;
  void clearResults() { myResults = nullptr; }
  void setResults(SM_Tech_LongStiffResults* results) { myResults = results; }
  bool isExternEpp(const SM_Tech_Epp* epp) const;

  // Geometry and topology.
  double unreducedSpan() const;
  double reducedSpan() const;
  double angleFromPanel() const;
  SM_Tech_Wall* wall() const;
  SM_Tech_Epp* eppBefore() const;
  SM_Tech_Epp* eppAfter() const;
  SM_Tech_Epp* eppBeforeForSpacing() const;
  SM_Tech_Epp* eppAfterForSpacing() const;
  std::pair<SM_Tech_Strake*, SM_Tech_Strake*> strakesBA() const;
  std::pair<SM_Tech_Compartment*, SM_Tech_Compartment*> compartmentsLR() const;
  SM_Tech_Compartment* compartmentIn() const;
  bool isInLeftCompartment() const;

  // Spacing and attached plating (breadths and thicknesses in mm).
  std::pair<double, double> spacingStartEnd(bool symmetric, bool skipTransv) const;
  double spacing(bool symmetric, bool skipTransv) const;
  double plateBreadthYield() const;
  double plateThicknessYield(bool gross, double breadth) const;
  double plateTCYield() const;
  double plateTCFat() const;
  double plateBreadthBuck() const;
  double plateThicknessBuck(bool gross) const;
  double plateTCBuck() const;
  double plateBreadthFat() const;
  double plateThicknessFat() const;
  double plateThicknessHG() const;

  // Moduli and inertia (mm3, mm2, mm4).
  double modulusYield(bool gross) const;
  double shearAreaYield(bool gross) const;
  double flangeModulusBuck() const;
  double plateModulusBuck() const;
  double inertiaWithPlateBuck() const;
  double modulusFat() const;

  // The mirror image about Y = y0, or null on the mirror line.
  SM_Tech_LongStiffener* mirrorByY(double y0) const;

  double mySpanRed = 0.0;              // m
  std::uint32_t myBendEfficiency = 0;  // percent
  std::uint32_t myShearEfficiency = 0; // percent
  double myAngleFromZ = 0.0;           // radians, web direction

private:
  std::pair<double, double> _moduliBuck() const;

  SM_Tech_Tie myTie;
  SM_Tech_FatigueData myFatigueData;
  mutable SM_Tech_Epp* myEppBefore = nullptr;
  mutable SM_Tech_Epp* myEppAfter = nullptr;
  SM_Tech_Epp* myExternEppBefore = nullptr;
  SM_Tech_Epp* myExternEppAfter = nullptr;
  mutable SM_Tech_Wall* myWall = nullptr; // mirroring forgets it
  mutable SM_Tech_Strake* myStrakeBefore = nullptr;
  mutable SM_Tech_Strake* myStrakeAfter = nullptr;
  SM_Tech_LongStiffResults* myResults = nullptr;
};

// An ordered group of longitudinal stiffeners of one panel.
class SM_Tech_LongStiffGroup : public SM_Tech_Object
{
public:
  static constexpr const char* ClassName = "SM_Tech_LongStiffGroup";

  SM_Tech_LongStiffGroup() = default;

  bool isValid() const override;
  void addLongStiffener(SM_Tech_LongStiffener* stiffener);
  const std::vector<SM_Tech_LongStiffener*>& getLongStiffList() const { return myStiffeners; }
  SM_Tech_Panel* panel() const;
  SM_Tech_Panel* findPanel(std::string* why = nullptr) const;
  SM_Tech_LongStiffGroup* mirrorByY(double y0) const;

private:
  std::vector<SM_Tech_LongStiffener*> myStiffeners;
  mutable SM_Tech_Panel* myPanel = nullptr;
};
