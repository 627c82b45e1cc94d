#pragma once
// A directed piece of contour from a start point P1 to an end point P2. Walls,
// panels, compartments and polygons are chains of segments; consecutive
// segments of a contour share the registered point where they meet. The end
// points are not owned: the registry owns them.

#include "SM_GeomYZ_Object.h"
#include "SM_GeomYZ_Point.h"

#include <cstdint>
#include <list>
#include <optional>
#include <string>

class SM_GeomYZ_Segment;
// An ordered chain or a bag of segments, by pointer (not owned).
using SM_GeomYZ_SegmentList = std::list<SM_GeomYZ_Segment*>;

class SM_GeomYZ_Segment : public SM_GeomYZ_Object
{
public:
  // The half-plane that a clip keeps; the cut line belongs to the kept side.
  enum clipType : std::int32_t
  {
    aboveZ = 0,
    belowZ = 1,
    onLeftOfY = 2,
    onRightOfY = 3
  };

  // Outcome of a point query on a line Y = q or Z = q: found, the segment
  // runs along the line, or the line misses it.
  enum class Reach
  {
    found,
    indeterminate,
    outside
  };

  // Both ends are checked here and by the setters, so that no segment ever
  // has a null end and a copy needs no check of its own.
  SM_GeomYZ_Segment(SM_GeomYZ_Point* p1, SM_GeomYZ_Point* p2);

  virtual double length() const = 0;
  virtual SM_GeomYZ_Point pointAtY(double y) const = 0;
  virtual SM_GeomYZ_Point pointAtZ(double z) const = 0;
  // s is the curvilinear fraction from P1 (0) to P2 (1).
  virtual SM_GeomYZ_Point pointAtS(double s) const = 0;
  virtual double sAtPoint(const SM_GeomYZ_Point& p) const = 0;
  // The same, nothing for a point off the segment (SM_Query.h tells of
  // `why`).
  virtual std::optional<double> findSAtPoint(const SM_GeomYZ_Point& p, std::string* why = nullptr) const = 0;
  // Direction of the tangent at s, radians in [0, 2·Pi).
  virtual double angleAtS(double s) const = 0;
  // The part on the kept side, as new registered segments with new registered
  // end points; the caller destroys them.
  virtual SM_GeomYZ_SegmentList clipBy(clipType type, double value) const = 0;
  virtual bool contains(const SM_GeomYZ_Point& p) const = 0;
  virtual double zMax() const = 0;
  virtual double zMin() const = 0;
  virtual double yMax() const = 0;
  virtual double yMin() const = 0;
  // New registered segments: the mirror image about Y = y0 (with new end
  // points), and the same curve run the other way (sharing the end points).
  virtual SM_GeomYZ_Segment* mirrorByY(double y0) const = 0;
  virtual SM_GeomYZ_Segment* swapEnds() const = 0;

  SM_GeomYZ_Point& P1() const { return *myP1; }
  SM_GeomYZ_Point* p1() const { return myP1; }
  SM_GeomYZ_Point& P2() const { return *myP2; }
  SM_GeomYZ_Point* p2() const { return myP2; }
  // Replacing an end forgets the cached length.
  void setP1(SM_GeomYZ_Point* p);
  void setP2(SM_GeomYZ_Point* p);

  bool isFwLinkedTo(const SM_GeomYZ_Segment& o) const;
  bool isBwLinkedTo(const SM_GeomYZ_Segment& o) const;
  bool isLinkedTo(const SM_GeomYZ_Segment& o) const;
  // This segment's own end that coincides with an end of o, or null.
  SM_GeomYZ_Point* linkPointTo(const SM_GeomYZ_Segment& o) const;

  // Unregisters and deletes a registered line or arc segment through the
  // registry of its kind (its end points stay); other kinds are left alone.
  static void destroyRegistered(SM_GeomYZ_Segment* segment);

  SM_GeomYZ_Point& leftEnd() const;
  SM_GeomYZ_Point& rightEnd() const;
  SM_GeomYZ_Point& highEnd() const;
  SM_GeomYZ_Point& lowEnd() const;

protected:
  // Side tests of a point against the cut line of a clip type.
  static bool isStrictlyKept(const SM_GeomYZ_Point& p, clipType type, double value);
  static bool isStrictlyDropped(const SM_GeomYZ_Point& p, clipType type, double value);
  static bool isAtOrKept(const SM_GeomYZ_Point& p, clipType type, double value);
  static bool isAtCut(const SM_GeomYZ_Point& p, clipType type, double value);
  static bool isValidClipType(clipType type) { return type >= aboveZ && type <= onRightOfY; }
  // A curvilinear fraction within 0.1 mm of an end snapped onto it; false
  // when it stays out of [0, 1]. Only for segments at least that long.
  bool snapped(double& s) const;

  // Cached length; 0 means not yet computed.
  mutable double myLength = 0.0;

private:
  SM_GeomYZ_Segment() = default;
  static void __check_p(const SM_GeomYZ_Point* p);

  SM_GeomYZ_Point* myP1 = nullptr;
  SM_GeomYZ_Point* myP2 = nullptr;
};
