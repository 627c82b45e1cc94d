/*
 * Cuts prismatic modules into four-cornered plates and turns or moves plates already made.
 * ModuleToPlates appends to the caller's list, taking each corner by linear interpolation between
 * the two ends of an endpoint. TransformPlates then works on the tail of such a list, so a caller
 * that notes the list's size before appending can place just the new plates. Turning and moving
 * share one corner routine, and both are skipped for vectors too small to matter.
 */
#include "ModulePlates.h"

#include "Outils.h"

#include <cmath>
#include <set>

namespace {
// The endpoint's point at the fraction t of the module's length.
void fiMaePointAt(const FiMae::MaeEndpoint& e, double t, float& y, float& z)
{
  y = static_cast<float>(e.YStart + (double(e.YEnd) - e.YStart) * t);
  z = static_cast<float>(e.ZStart + (double(e.ZEnd) - e.ZStart) * t);
}
} // namespace

void FiMae::ModuleToPlates(std::vector<ViewPlate>& plates, const MaeModule& module)
{
  const int n = module.frameCount();
  if (n < 1 || module.Strakes.empty())
    return;
  // The last frame position serves as the length, so the fractions below run from 0 to 1 only when
  // the first position is 0.
  const double length = module.FramePositions[static_cast<std::size_t>(n)];
  // A module of no length has no bay to make a plate of.
  if (!(std::fabs(length) > 0.0))
    return;
  plates.reserve(plates.size() + module.Strakes.size() * static_cast<std::size_t>(n));
  std::set<std::int32_t> reported;
  auto locate = [&](std::int32_t id) {
    const int at = FindEndpoint(id, module.Endpoints);
    if (at < 0 && reported.insert(id).second)
      Outils::MsgWarning("Can not find Endpoint " + std::to_string(id));
    return at;
  };
  for (const MaeStrake& strake : module.Strakes) {
    // Both ends are looked up before either is tested, so a strake with two unknown endpoints
    // reports both.
    const int first = locate(strake.First), second = locate(strake.Second);
    if (first < 0 || second < 0)
      continue;
    const MaeEndpoint& a = module.Endpoints[static_cast<std::size_t>(first)];
    const MaeEndpoint& b = module.Endpoints[static_cast<std::size_t>(second)];
    for (int f = 1; f <= n; ++f) {
      const float x0 = module.FramePositions[static_cast<std::size_t>(f - 1)];
      const float x1 = module.FramePositions[static_cast<std::size_t>(f)];
      // With frames at 0, 1000, 2000 and 4000, bay 3 has t0 = 0.5 and t1 = 1; an endpoint going
      // from y 2000 to 3000 gives 2500 and 3000 there.
      const double t0 = x0 / length, t1 = x1 / length;
      ViewPlate plate;
      plate.Corners.assign(4, Point3{});
      // The corners go round the plate: first endpoint, second endpoint, then second and first at
      // the next frame. Swapping the last two would draw a crossed figure.
      plate.Corners[0].x = plate.Corners[1].x = x0;
      plate.Corners[2].x = plate.Corners[3].x = x1;
      fiMaePointAt(a, t0, plate.Corners[0].y, plate.Corners[0].z);
      fiMaePointAt(b, t0, plate.Corners[1].y, plate.Corners[1].z);
      fiMaePointAt(b, t1, plate.Corners[2].y, plate.Corners[2].z);
      fiMaePointAt(a, t1, plate.Corners[3].y, plate.Corners[3].z);
      plate.Kind = strake.Kind;
      plate.IntA = strake.IntA;
      plate.RealA = strake.RealA;
      plate.GroupMask = strake.GroupMask;
      plate.ModuleNumber = module.Number;
      plates.push_back(std::move(plate));
    }
  }
}

// Row j holds the image of axis j, which is why RotatePoint multiplies by the transpose. The
// combined turn is about x first, then z, then y. With a = 90 alone, row 2 becomes about (0, 0,
// 1): y goes to z.
void FiMae::AnglesToMatrix(const Point3& angles, Matrix3& m)
{
  const double toRadians = 3.141593 / 180.0;
  const double a = angles.x * toRadians, b = angles.y * toRadians, c = angles.z * toRadians;
  const double sa = std::sin(a), ca = std::cos(a), sb = std::sin(b), cb = std::cos(b), sc = std::sin(c), cc = std::cos(c);
  m[1][1] = cc * cb;
  m[1][2] = sb;
  m[1][3] = -cb * sc;
  m[2][1] = -ca * sb * cc + sc * sa;
  m[2][2] = cb * ca;
  m[2][3] = sb * ca * sc + cc * sa;
  m[3][1] = sb * sa * cc + sc * ca;
  m[3][2] = -sa * cb;
  m[3][3] = -sa * sb * sc + cc * ca;
}

void FiMae::RotatePoint(const Matrix3& m, Point3& point)
{
  // The coordinates are copied first because each result needs all three old values.
  const double p[4] = {0.0, point.x, point.y, point.z};
  double q[4] = {};
  for (int i = 1; i <= 3; ++i)
    q[i] = m[1][i] * p[1] + m[2][i] * p[2] + m[3][i] * p[3];
  point = {static_cast<float>(q[1]), static_cast<float>(q[2]), static_cast<float>(q[3])};
}

void FiMae::AddVector(const Point3& vector, Point3& point)
{
  point.x += vector.x;
  point.y += vector.y;
  point.z += vector.z;
}

bool FiMae::IsNonZeroVector(const Point3& v)
{
  return std::fabs(v.x) >= 0.001f || std::fabs(v.y) >= 0.001f || std::fabs(v.z) >= 0.001f;
}

namespace {
// The corners turned (when `turn`) by the matrix, then moved (when `move`).
void fiMaeTransformCorners(FiMae::ViewPlate& plate, const FiMae::Matrix3& m, bool turn, const FiMae::Point3& translation, bool move)
{
  for (FiMae::Point3& corner : plate.Corners) {
    // The turn comes before the move; the other way round, the translation would be turned as
    // well.
    if (turn)
      FiMae::RotatePoint(m, corner);
    if (move)
      FiMae::AddVector(translation, corner);
  }
}
} // namespace

void FiMae::TransformPlates(std::vector<ViewPlate>& plates, const Point3& translation, const Point3& angles, std::size_t first)
{
  const bool turn = IsNonZeroVector(angles), move = IsNonZeroVector(translation);
  if (!turn && !move)
    return;
  // The matrix stays all zero when there is no turn, so it must not be applied unless `turn` is
  // set.
  Matrix3 m{};
  if (turn)
    AnglesToMatrix(angles, m);
  for (std::size_t p = first; p < plates.size(); ++p)
    fiMaeTransformCorners(plates[p], m, turn, translation, move);
}

void FiMae::TransformPlate(ViewPlate& plate, const Point3& translation, const Point3& angles)
{
  const bool turn = IsNonZeroVector(angles), move = IsNonZeroVector(translation);
  if (!turn && !move)
    return;
  Matrix3 m{};
  if (turn)
    AnglesToMatrix(angles, m);
  fiMaeTransformCorners(plate, m, turn, translation, move);
}

// Position 0 is a valid answer, so callers must test for a negative result.
int FiMae::FindEndpoint(std::int32_t id, const std::vector<MaeEndpoint>& endpoints)
{
  for (std::size_t i = 0; i < endpoints.size(); ++i)
    if (endpoints[i].Id == id)
      return static_cast<int>(i);
  return -1;
}

bool FiMae::EndpointAt(const std::vector<MaeEndpoint>& endpoints, std::int32_t id, double t, float& y, float& z)
{
  const int at = FindEndpoint(id, endpoints);
  if (at < 0)
    return false;
  fiMaePointAt(endpoints[static_cast<std::size_t>(at)], t, y, z);
  return true;
}
