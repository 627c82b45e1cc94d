#pragma once
// A compartment of the section: its boundary nodes, its contents and the
// user's load data, the closed contour built from the nodes, and the load
// geometry and corrosion additions the rules read from it.

#include "SM_GeomYZ_Point.h"
#include "SM_MemberCopy.h"
#include "SM_Tech.h"
#include "SM_Tech_Object.h"

#include <list>
#include <map>
#include <string>
#include <vector>

class SM_BSD;
class SM_GeomYZ_Segment;
class SM_Tech_CompartmentResults;
class SM_Tech_Epp;
class SM_Tech_LongStiffener;
class SM_Tech_Material;
class SM_Tech_Node;
class SM_Tech_Strake;
class SM_Tech_TransvSpan;
class SM_Tech_Wall;

class SM_Tech_Compartment : public SM_Tech_Object
{
public:
  static constexpr const char* ClassName = "SM_Tech_Compartment";
  using SegmentList = std::list<SM_GeomYZ_Segment*>;

  SM_Tech_Compartment() = default;

  bool isValid() const override;
  virtual void addNode(SM_Tech_Node* node);
  // The closed boundary, built from the node list on first use.
  virtual const SegmentList& segmentList();
  virtual bool containsOnBoundary(const SM_GeomYZ_Point& point);
  virtual bool containsStrictly(const SM_GeomYZ_Point& point);
  virtual bool isOnLeftOfEpp(const SM_Tech_Epp* epp);
  virtual bool isOnRightOfEpp(const SM_Tech_Epp* epp);
  virtual bool isSeaAndAir() const { return false; }
  virtual bool containsLiquid() const;
  virtual bool containsBulk() const;
  virtual bool containsBallast() const;
  virtual bool isDoubleSide();
  virtual double getArea();
  virtual SM_GeomYZ_Point getCentroid();
  virtual SM_GeomYZ_Point getHighestPoint(double angle);
  // Corrosion additions (mm) of one side of a member facing this compartment.
  virtual double getCorrosionOneSide(const SM_GeomYZ_Point& point, const SM_Tech_TransvSpan* span, double angle,
                                     const SM_Tech_Material* material, const SM_BSD& bsd);
  virtual double getCorrosionOneSide(const SM_GeomYZ_Point& point, const SM_Tech_LongStiffener* stiffener,
                                     const SM_Tech_Material* material, const SM_BSD& bsd);
  virtual double getCorrosionOneSide(const SM_GeomYZ_Point& point, const SM_Tech_Strake* strake, double angle,
                                     const SM_Tech_Material* material, bool otherSideIsBallast, const SM_BSD& bsd);

  const std::vector<SM_Tech_Node*>& getNodeList() const { return myNodes; }
  void setName(const char* name) { myName = name ? name : ""; }
  const std::string& getName() const { return myName; }
  SM_Tech_Node* firstNodeOfList() const;
  SM_Tech_Node* lastNodeOfList() const;
  bool hasClosedNodeList() const;
  void checkConcatenation();
  // The results of the last calculation; null (with the reason in `why`)
  // before one, where results() throws.
  SM_Tech_CompartmentResults* findResults(std::string* why = nullptr) const;
  SM_Tech_CompartmentResults* results() const;
  void clearResults() { myResults = nullptr; }
  void setResults(SM_Tech_CompartmentResults* results) { myResults = results; }
  // A new registered compartment mirrored about Y = y, or null.
  SM_Tech_Compartment* mirrorByY(double y);

  // Load geometry.
  double zTopOnBL();
  double zBottomOnBL();
  double zTopOnBLForCalculation();
  double zBottomOnBLForCalculation();
  SM_GeomYZ_Point GetCentroidForCalculation();
  SM_GeomYZ_Point GetHighestPointForCalculation(SM_Tech::extLoadingCond_e lco, SM_Tech::extLoadCase_e lca,
                                                SM_Tech::analysisType_e analysis);
  double airPipeHeightOnBL(double z);
  double getBreadthAtZ(double z);
  double getFullCargoHeight(double z);
  double getPercentFilledBy(double mass, double density, double z);
  double GetAngleForCalculationOfBulkHold(bool alternate, double angle) const;

  // Descriptive data, written by the section import.
  int myType = 0;     // 0 Undefined, 1 Tank, 2 Double Bottom, 3 Dry, 4 Engine Room, 5 Boiler, 6 Tunnel, 7/8 Hopper Well 1/2
  int myMainDest = 0; // 0 Undefined, 1 Ballast, 2 Cargo Tank / Fuel Oil, 3 Gas, 4 Dry Bulk, 5 Spoil, 6 Accomodation, 7 Other
  int myLoadType = 0; // 0 Not Loaded, 1 Ballast, 2 Liquid Cargo, 3 Liquid Gas, 4 Bulk, 5 Bulk and Ballast, 6 Spoil
  double myXStart = 0.0;
  double myLength = 0.0;
  double myBreadth = 0.0;
  double myHeight = 0.0;
  double myXg = 0.0;
  double myYg = 0.0;
  double myZg = 0.0;
  SM_GeomYZ_Point myHighestPntR1;
  SM_GeomYZ_Point myHighestPntR2;
  SM_GeomYZ_Point myHighestPntP1;
  SM_GeomYZ_Point myHighestPntP2;
  bool myUseCalcYZ = false;
  bool myUseCalcHighestPoints = false;
  bool myIsLoadedInAlternate = false;
  double myZTopBL = 0.0;
  double myZBottomBL = 0.0;
  double myLoadTestHeight = 0.0;
  double myAirPipeHeight = 0.0;
  double myLiquidDensity = 0.0;    // t/m3
  double myValveSetPressure = 0.0; // bar
  double myLoadInHold_H = 0.0;     // t
  double myFrictionAngle_H = 0.0;  // deg
  double myBulkDensity_H = 0.0;    // t/m3
  double myLoadInHold_A = 0.0;
  double myFrictionAngle_A = 0.0;
  double myBulkDensity_A = 0.0;

protected:
  bool isOpenOnYMirror(double y) const;
  bool isInUpperPart(const SM_GeomYZ_Point& point, const std::vector<SM_Tech_Wall*>& walls) const;
  double __getCorrosionDryBulk(const SM_GeomYZ_Point& point, const std::vector<SM_Tech_Wall*>& walls, const SM_BSD& bsd);

  std::string myName;
  std::vector<SM_Tech_Node*> myNodes;
  SegmentList myBoundary;
  double myAreaCache = -1.0;
  SM_GeomYZ_Point myCentroidCache{-1e38, -1e38};
  // Breadth and full cargo height by z; a copy or an assignment starts them
  // afresh.
  SM_LocalCache<std::map<double, double>> myBreadthCache;
  SM_LocalCache<std::map<double, double>> myCargoHeightCache;
  SM_Tech_CompartmentResults* myResults = nullptr;
};
