/*
 * Lets the outside of the hull answer the same geometry and corrosion questions as an inner
 * compartment, so callers can hold either through the base class. The section creates it in
 * findSeaAndAir and asks for its contour there, after handling its own compartments. The private
 * helpers split the contour search into dead ends, a boundary node to start from, and a closed
 * path through nodes. isSeaAndAir lets a caller tell this region from the others.
 */
#pragma once
// The region around the hull: the sea and the air outside its outer contour.
// Owned by its section, never registered.

#include "SM_Tech_Compartment.h"

#include <set>

class SM_Tech_SeaAndAirComp : public SM_Tech_Compartment
{
public:
  static constexpr const char* ClassName = "SM_Tech_SeaAndAirComp";

  void addNode(SM_Tech_Node* node) override;
  // The outer contour of the hull, found on first use.
  const SegmentList& segmentList() override;
  bool containsOnBoundary(const SM_GeomYZ_Point& point) override;
  bool containsStrictly(const SM_GeomYZ_Point& point) override;
  bool isOnLeftOfEpp(const SM_Tech_Epp* epp) override;
  bool isOnRightOfEpp(const SM_Tech_Epp* epp) override;
  bool isSeaAndAir() const override { return true; }
  bool containsLiquid() const override { return true; }
  bool containsBulk() const override { return false; }
  double getArea() override;
  SM_GeomYZ_Point getCentroid() override;
  SM_GeomYZ_Point getHighestPoint(double angle) override;
  double getCorrosionOneSide(const SM_GeomYZ_Point& point, const SM_Tech_TransvSpan* span, double angle,
                             const SM_Tech_Material* material, const SM_BSD& bsd) override;
  double getCorrosionOneSide(const SM_GeomYZ_Point& point, const SM_Tech_LongStiffener* stiffener,
                             const SM_Tech_Material* material, const SM_BSD& bsd) override;
  double getCorrosionOneSide(const SM_GeomYZ_Point& point, const SM_Tech_Strake* strake, double angle,
                             const SM_Tech_Material* material, bool otherSideIsBallast, const SM_BSD& bsd) override;

private:
  void __findDeadEnds(std::set<SM_Tech_Node*>& deadEnds);
  SM_Tech_Node* __findBoundaryNode(const std::set<SM_Tech_Node*>& deadEnds);
  bool __isBoundaryNode(SM_Tech_Node* node);
  // Both visited and path are passed by reference, so what one call records is there for its
  // caller.
  bool __findExternClosedPath(SM_Tech_Node* current, SM_Tech_Node* previous, std::set<SM_Tech_Node*>& visited,
                              std::list<SM_Tech_Node*>& path);
};
