#pragma once
// One transverse section of the hull: its panels and compartments, its own
// records, the landmarks found by the topology searches, the ghost panel and
// the sea-and-air compartment it owns.

#include "SM_GeomYZ_Point.h"
#include "SM_MemberCopy.h"
#include "SM_Tech.h"
#include "SM_Tech_Epp.h"
#include "SM_Tech_Object.h"
#include "SM_Tech_SeaAndAirComp.h"
#include "SM_Tech_SectionCalcParams.h"
#include "SM_Tech_SectionProperties.h"

#include <string>
#include <vector>

class SM_Tech_Compartment;
class SM_Tech_Node;
class SM_Tech_Panel;
class SM_Tech_SectionResults;

class SM_Tech_Section : public SM_Tech_Object
{
public:
  static constexpr const char* ClassName = "SM_Tech_Section";

  const std::vector<SM_Tech_Panel*>& getPanelList() const { return myPanels; }
  const std::vector<SM_Tech_Compartment*>& getCompartmentList() const { return myCompartments; }
  SM_Tech_SectionProperties& getProperties() { return myProperties; }
  const SM_Tech_SectionProperties& getProperties() const { return myProperties; }
  SM_Tech_SectionCalcParams& getCalcParams() { return myCalcParams; }
  const SM_Tech_SectionCalcParams& getCalcParams() const { return myCalcParams; }
  const SM_GeomYZ_Point& innerBottomLeft() const { return myInnerBottomLeft; }
  const SM_GeomYZ_Point& innerBottomRight() const { return myInnerBottomRight; }
  const SM_GeomYZ_Point& leftDoubleSideUp() const { return myLeftDoubleSideUp; }
  const SM_GeomYZ_Point& leftDoubleSideDown() const { return myLeftDoubleSideDown; }
  const SM_GeomYZ_Point& rightDoubleSideUp() const { return myRightDoubleSideUp; }
  const SM_GeomYZ_Point& rightDoubleSideDown() const { return myRightDoubleSideDown; }
  double deckHighestZ() const { return myDeckHighestZ; }

  // The results of the last calculation; null (with the reason in `why`)
  // before one, where results() throws.
  SM_Tech_SectionResults* findResults(std::string* why = nullptr) const;
  SM_Tech_SectionResults* results() const;
  void clearResults() { myResults = nullptr; }
  void setResults(SM_Tech_SectionResults* results) { myResults = results; }
  SM_Tech_SeaAndAirComp* seaAndAirComp() const;
  SM_Tech_Panel* ghostPanel() const;
  void setGhostPanel(SM_Tech_Panel* panel) { myGhostPanel = panel; }
  bool hasGhostPanel() const;

  void addPanel(SM_Tech_Panel* panel);
  void addCompartment(SM_Tech_Compartment* compartment);
  const std::vector<SM_Tech_Node*>& nodeList();
  // Completes a half section into a whole one about Y = y.
  void mirrorByY(double y);
  bool hasPointInPosition(const SM_GeomYZ_Point& point, const SM_Tech::positionCode_e& code) const;

  // Topology searches, run once in the section preparation.
  void findEpps();
  void findTransvSpans();
  void findSeaAndAir();
  void findInnerBottom();
  void findDoubleSides();
  void findDeckHighestZ();

  // Region tests on the landmarks found above.
  bool isOnOrBelowInnerBottom(const SM_GeomYZ_Point& point) const;
  bool isInLeftDoubleSide(const SM_GeomYZ_Point& point) const;
  bool isInRightDoubleSide(const SM_GeomYZ_Point& point) const;
  bool isInDoubleSide(const SM_GeomYZ_Point& point) const;
  bool hasBilgeKeel(double z) const;

private:
  void __findEpps(SM_Tech_Panel* panel);
  void __extendEpps(SM_Tech_Panel* panel);
  void __findTransvSpans(SM_Tech_Panel* panel);

  std::vector<SM_Tech_Panel*> myPanels;
  SM_Tech_SectionProperties myProperties;
  SM_Tech_SectionCalcParams myCalcParams;
  std::vector<SM_Tech_Compartment*> myCompartments;
  SM_Tech_Panel* myGhostPanel = nullptr;
  // Owned: a copy of the section gets a copy of its own.
  SM_ClonedPtr<SM_Tech_SeaAndAirComp> mySeaAndAir;
  std::vector<SM_Tech_Node*> myNodes;
  SM_GeomYZ_Point myInnerBottomLeft{-1e38, -1e38};
  SM_GeomYZ_Point myInnerBottomRight{-1e38, -1e38};
  SM_GeomYZ_Point myLeftDoubleSideUp{-1e38, -1e38};
  SM_GeomYZ_Point myLeftDoubleSideDown{-1e38, -1e38};
  SM_GeomYZ_Point myRightDoubleSideUp{1e38, 1e38};
  SM_GeomYZ_Point myRightDoubleSideDown{1e38, 1e38};
  double myDeckHighestZ = 0.0;
  SM_Tech_SectionResults* myResults = nullptr;
};

// Gathers the calculation points of every plate panel of a section that lie
// in a window of the section plane (edges included).
class SM_Tech_EppCalcPointAccumulator
{
public:
  SM_Tech_EppCalcPointAccumulator(const SM_Tech_Section* section, double y1, double y2, double z1, double z2);
  SM_Tech_EppCalcPointAccumulator(const SM_Tech_EppCalcPointAccumulator& other) = default;
  SM_Tech_EppCalcPointAccumulator& operator=(const SM_Tech_EppCalcPointAccumulator& other) = default;
  virtual ~SM_Tech_EppCalcPointAccumulator() = default;

  const std::vector<SM_Tech_EppCalcPoint>& calcPointList() const { return myCalcPoints; }

private:
  void operator()(const SM_Tech_Section* section, double y1, double y2, double z1, double z2);

  std::vector<SM_Tech_EppCalcPoint> myCalcPoints;
};
