#pragma once
// Plates in space from modules, and their moves and turns. A module is a
// prismatic length of structure along x: the positions of its frames, the
// endpoints of its cross-section at its two ends and the strakes between
// two endpoints; each strake gives one four-cornered plate per bay between
// frames. The three-dimensional view draws the flat list of plates.
//
// The plate list and the module's lists are plain vectors indexed from 0;
// endpoints are found by their identifiers. Nothing here limits the number
// of plates: a whole ship's model has tens of thousands.

#include <cstdint>
#include <string>
#include <vector>

namespace FiMae {

struct Point3
{
  float x = 0.0f, y = 0.0f, z = 0.0f;

  bool operator==(const Point3&) const = default;
};

struct ViewPlate
{
  std::vector<Point3> Corners; // in drawing order
  std::int32_t Kind = 0;
  std::int16_t ModuleNumber = 0;
  std::int16_t IntA = 0;
  float RealA = 0.0f; // thickness, mm
  float RealB = 0.0f;
  std::int16_t IntB = 0;
  std::uint32_t GroupMask = 0;
  std::int16_t IntC = 0;

  bool operator==(const ViewPlate&) const = default;
};

// A point of the cross-section at the module's start and at its end.
struct MaeEndpoint
{
  std::int32_t Id = 0;
  float YStart = 0.0f, ZStart = 0.0f;
  float YEnd = 0.0f, ZEnd = 0.0f;

  bool operator==(const MaeEndpoint&) const = default;
};

struct MaeStrake
{
  std::int32_t Id = 0;
  std::int32_t First = 0, Second = 0; // endpoint identifiers
  std::int16_t Kind = 0;
  std::int16_t IntA = 0;
  float RealA = 0.0f;
  std::uint32_t GroupMask = 0;

  bool operator==(const MaeStrake&) const = default;
};

struct MaeModule
{
  std::vector<float> FramePositions; // 0..n, the first 0; the module's length is the last
  std::vector<float> FrameSpacings;  // 1..n, element 0 unused
  std::vector<MaeEndpoint> Endpoints;
  std::vector<MaeStrake> Strakes;
  std::int16_t Number = 0;

  int frameCount() const { return FramePositions.empty() ? 0 : static_cast<int>(FramePositions.size()) - 1; }
};

using Matrix3 = double[4][4]; // M(1..3, 1..3); row and column 0 unused

// Appends the module's plates: strake by strake, bay by bay. A strake
// naming an endpoint the module does not have gives no plate, after the
// warning "Can not find Endpoint " with the identifier (once for each
// identifier); a module of no length gives none.
void ModuleToPlates(std::vector<ViewPlate>& plates, const MaeModule& module);

// Turns about the origin (angles in degrees), then moves, every corner of
// the plates from position `first` to the last; nothing when neither the
// angles nor the translation reach 0.001 in any component.
void TransformPlates(std::vector<ViewPlate>& plates, const Point3& translation, const Point3& angles, std::size_t first);
void TransformPlate(ViewPlate& plate, const Point3& translation, const Point3& angles);

// The turn of the angles a, b, c (degrees): with a alone about the x axis
// (y toward z), with b alone about z (x toward y), with c alone about y
// (z toward x).
void AnglesToMatrix(const Point3& angles, Matrix3& m);
// point := Mᵀ · point, in double precision.
void RotatePoint(const Matrix3& m, Point3& point);
void AddVector(const Point3& vector, Point3& point);
bool IsNonZeroVector(const Point3& v);

// Position of the first endpoint with the identifier; -1 when none.
int FindEndpoint(std::int32_t id, const std::vector<MaeEndpoint>& endpoints);
// The endpoint's point at the fraction t of the module's length, linear
// between its two ends; false, y and z untouched, when it is not there.
bool EndpointAt(const std::vector<MaeEndpoint>& endpoints, std::int32_t id, double t, float& y, float& z);

} // namespace FiMae
