#pragma once
// A transverse stiffener (frame) lying on a panel over a range of s, divided
// into spans, one per plate panel it crosses.

#include "SM_GeomYZ_Point.h"
#include "SM_Tech.h"
#include "SM_Tech_Stiffener.h"

#include <cstdint>
#include <list>
#include <string>
#include <utility>
#include <vector>

class SM_GeomYZ_Segment;
class SM_Tech_Compartment;
class SM_Tech_Epp;
class SM_Tech_Panel;
class SM_Tech_Strake;
class SM_Tech_TransvSpan;
class SM_Tech_TransvSpanResults;
class SM_Tech_TransvStiffResults;
class SM_Tech_Wall;

class SM_Tech_TransvStiffener : public SM_Tech_Stiffener
{
public:
  static constexpr const char* ClassName = "SM_Tech_TransvStiffener";

  SM_Tech_TransvStiffener() = default;

  bool isValid() const override;
  SM_Tech_Panel* panel() const override;
  // The same, null where panel() fails (SM_Query.h tells of `why`).
  SM_Tech_Panel* findPanel(std::string* why = nullptr) const;
  bool overlapsDeckLoad() const override;

  double length() const;
  double spacing() const { return mySpacing; }
  // The results of the last calculation; null (with the reason in `why`)
  // before one, where results() throws.
  SM_Tech_TransvStiffResults* findResults(std::string* why = nullptr) const;
  SM_Tech_TransvStiffResults* results() const;
  // Also detaches the results of the spans already made.
  void clearResults();
  void setResults(SM_Tech_TransvStiffResults* results) { myResults = results; }

  SM_GeomYZ_Point startPoint() const;
  SM_GeomYZ_Point endPoint() const;
  SM_Tech_Strake* strakeAtPoint(const SM_GeomYZ_Point& point, bool before) const;
  const std::vector<SM_Tech_Strake*>& strakeList() const;
  const std::vector<SM_Tech_Wall*>& wallList() const;
  // The spans, made and registered on the first call.
  const std::vector<SM_Tech_TransvSpan*>& spanList() const;
  // Position of the span in spanList, or 0xFFFFFFFF.
  std::uint32_t spanIndex(const SM_Tech_TransvSpan* span) const;
  bool isMonoSpan() const;
  bool isMultiSpan() const;
  double reducedSpan(const SM_Tech_TransvSpan* span) const;
  double lowerBracketLength() const;
  double upperBracketLength() const;
  bool isHorizontalBy20deg() const;
  bool isSideFrame() const;
  bool isInBallast() const;
  // The mirror image about Y = y0.
  SM_Tech_TransvStiffener* mirrorByY(double y0) const;

  double myStart_s = 0.0; // m, one end on the panel
  double myEnd_s = 0.0;   // m, the other end (either may be the larger)
  double mySpacing = 0.0; // m, distance to the neighbouring frames

private:
  mutable std::vector<SM_Tech_Strake*> myStrakes;
  mutable std::vector<SM_Tech_Wall*> myWalls;
  mutable std::vector<SM_Tech_TransvSpan*> mySpans;
  SM_Tech_TransvStiffResults* myResults = nullptr;
};

// The part of a transverse stiffener over one plate panel.
class SM_Tech_TransvSpan : public SM_Tech_Object
{
public:
  static constexpr const char* ClassName = "SM_Tech_TransvSpan";
  using SegmentList = std::list<SM_GeomYZ_Segment*>;

  SM_Tech_TransvSpan() = default;
  SM_Tech_TransvSpan(SM_Tech_TransvStiffener* stiffener, SM_Tech_Epp* epp) : myStiffener(stiffener), myEpp(epp) {}

  bool isValid() const override;

  double length() const;
  SM_Tech_Epp* epp() const { return myEpp; }
  SM_Tech_TransvStiffener* transvStiffener() const { return myStiffener; }
  // The results of the last calculation; null (with the reason in `why`)
  // before one, where results() throws.
  SM_Tech_TransvSpanResults* findResults(std::string* why = nullptr) const;
  SM_Tech_TransvSpanResults* results() const;
  void clearResults() { myResults = nullptr; }
  void setResults(SM_Tech_TransvSpanResults* results) { myResults = results; }

  SM_Tech_Panel* panel() const;
  SM_Tech_Panel* findPanel(std::string* why = nullptr) const;
  SM_GeomYZ_Point startPoint() const;
  SM_GeomYZ_Point endPoint() const;
  SM_GeomYZ_Point midPoint() const;
  SM_GeomYZ_Point pointAtCode(SM_Tech::calcPoint_e code) const;
  bool isHorizontalBy20deg() const;
  const SegmentList& segmentList() const;
  double zMin() const;
  double zMax() const;
  SM_GeomYZ_Point pointAtZ(double z) const;
  SM_Tech_Compartment* compartmentIn() const;
  bool isCompOnLeft(const SM_Tech_Compartment* compartment) const;
  bool overlapsDeckLoad() const;

  // Attached plating (mm) and moduli of the span's profile.
  double plateBreadthYield() const;
  double plateThicknessYield(bool gross) const;
  double plateTCYield() const;
  double plateBreadthBuck() const;
  double plateThicknessBuck(bool gross) const;
  double plateTCBuck() const;
  double modulusYield(bool gross) const;
  double inertiaWithPlateYield(bool gross) const;
  double shearAreaYield(bool gross) const;
  double flangeModulusBuck() const;
  double plateModulusBuck() const;
  double inertiaWithPlateBuck(bool gross) const;

  double myStart_s = 0.0; // m
  double myEnd_s = 0.0;   // m

private:
  std::pair<double, double> _moduliBuck() const;

  SM_Tech_TransvStiffener* myStiffener = nullptr;
  SM_Tech_Epp* myEpp = nullptr;
  mutable SegmentList mySegments;
  SM_Tech_TransvSpanResults* myResults = nullptr;
};
