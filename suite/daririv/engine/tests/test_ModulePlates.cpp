// Plates from modules: one per strake and bay, interpolated between the
// module's ends; the turns and moves of plates in space.

#include "ModulePlates.h"
#include "WinPrompts.h"

#include <gtest/gtest.h>

namespace {

using FiMae::Point3;

// A module of n equal bays of `bay` mm whose strakes join endpoints 1-2,
// 2-3, 3-4 ...; endpoint k at y = 100 k, z = 0 at the start and z = 50 k at
// the end.
FiMae::MaeModule modulePlatesModule(int n, float bay, int strakes)
{
  FiMae::MaeModule module;
  module.Number = 3;
  for (int k = 0; k <= n; ++k)
    module.FramePositions.push_back(static_cast<float>(k) * bay);
  module.FrameSpacings.assign(static_cast<std::size_t>(n) + 1, bay);
  for (int k = 1; k <= strakes + 1; ++k)
    module.Endpoints.push_back({k, 100.0f * k, 0.0f, 100.0f * k, 50.0f * k});
  for (int s = 1; s <= strakes; ++s)
    module.Strakes.push_back({s, s, s + 1, 1, 1, 12.5f, 0});
  return module;
}

void expectPoint(const Point3& expected, const Point3& actual, const char* what)
{
  EXPECT_NEAR(expected.x, actual.x, 1e-4) << what;
  EXPECT_NEAR(expected.y, actual.y, 1e-4) << what;
  EXPECT_NEAR(expected.z, actual.z, 1e-4) << what;
}

} // namespace

TEST(ModulePlates, OnePlatePerStrakeAndBayInterpolatedAlongTheModule)
{
  std::vector<FiMae::ViewPlate> plates(1); // one plate already there
  FiMae::ModuleToPlates(plates, modulePlatesModule(4, 250.0f, 3));
  ASSERT_EQ(13u, plates.size());
  // Strake by strake, bay by bay: plate 1 + 4 is strake 2's first bay.
  const FiMae::ViewPlate& p = plates[1 + 4];
  ASSERT_EQ(4u, p.Corners.size());
  expectPoint({0, 200, 0}, p.Corners[0], "corner 0: first endpoint at the bay's start");
  expectPoint({0, 300, 0}, p.Corners[1], "corner 1: second endpoint at the bay's start");
  expectPoint({250, 300, 37.5f}, p.Corners[2], "corner 2: second endpoint at t = 1/4");
  expectPoint({250, 200, 25}, p.Corners[3], "corner 3: first endpoint at t = 1/4");
  EXPECT_EQ(1, p.Kind);
  EXPECT_EQ(1, p.IntA);
  EXPECT_EQ(12.5f, p.RealA);
  EXPECT_EQ(3, p.ModuleNumber);
  EXPECT_EQ(0, plates[0].ModuleNumber); // the plate there before is kept
}

TEST(ModulePlates, EdgeModules)
{
  std::vector<FiMae::ViewPlate> plates;
  FiMae::ModuleToPlates(plates, modulePlatesModule(1, 100.0f, 1));
  EXPECT_EQ(1u, plates.size());

  plates.clear();
  FiMae::ModuleToPlates(plates, modulePlatesModule(4, 0.0f, 3));   // no length
  FiMae::ModuleToPlates(plates, modulePlatesModule(0, 100.0f, 3)); // no bay
  EXPECT_TRUE(plates.empty());
}

TEST(ModulePlates, NoLimitOnTheNumberOfPlates)
{
  std::vector<FiMae::ViewPlate> plates;
  FiMae::ModuleToPlates(plates, modulePlatesModule(8, 100.0f, 5000));
  ASSERT_EQ(40000u, plates.size());
  expectPoint({700, 500000, 218750}, plates.back().Corners[0], "strake 5000, bay 8");
}

TEST(ModulePlates, MissingEndpointWarnsOnceAndSkipsItsStrakes)
{
  WinPrompts::ScriptedPrompts boxes;
  FiMae::MaeModule module = modulePlatesModule(2, 100.0f, 2);
  module.Strakes.push_back({3, 3, 77, 1, 1, 10.0f, 0});
  module.Strakes.push_back({4, 77, 1, 1, 1, 10.0f, 0});
  std::vector<FiMae::ViewPlate> plates;
  FiMae::ModuleToPlates(plates, module);
  EXPECT_EQ(4u, plates.size());
  ASSERT_EQ(1u, boxes.messages.size());
  EXPECT_EQ("Can not find Endpoint 77", boxes.messages[0].text);
}

TEST(ModulePlates, TurnsFollowTheMatrix)
{
  struct Case
  {
    const char* name;
    Point3 angles, point, turned;
  };
  const Case cases[] = {
      {"about y, x to -z", {0, 0, 90}, {1, 0, 0}, {0, 0, -1}},
      {"about y, z to x", {0, 0, 90}, {0, 0, 1}, {1, 0, 0}},
      {"about x, y to z", {90, 0, 0}, {0, 1, 0}, {0, 0, 1}},
      {"about z, x to y", {0, 90, 0}, {1, 0, 0}, {0, 1, 0}},
  };
  for (const Case& c : cases) {
    FiMae::ViewPlate plate;
    plate.Corners = {c.point};
    FiMae::TransformPlate(plate, {}, c.angles);
    expectPoint(c.turned, plate.Corners[0], c.name);
  }
}

TEST(ModulePlates, TurnThenMoveFromTheFirstPlateOn)
{
  std::vector<FiMae::ViewPlate> plates(3);
  for (FiMae::ViewPlate& p : plates)
    p.Corners = {{1, 0, 0}};
  plates[2].Corners.clear(); // a plate without corners is passed over
  FiMae::TransformPlates(plates, {10, 20, 30}, {0, 0, 90}, 1);
  expectPoint({1, 0, 0}, plates[0].Corners[0], "before the first");
  expectPoint({10, 20, 29}, plates[1].Corners[0], "turned, then moved");
  EXPECT_TRUE(plates[2].Corners.empty());

  // Below 0.001 in every component: nothing moves.
  FiMae::TransformPlates(plates, {0.0005f, 0, 0}, {0, 0, 0}, 0);
  EXPECT_EQ((Point3{1, 0, 0}), plates[0].Corners[0]);
}

TEST(ModulePlates, EndpointsByIdentifier)
{
  const FiMae::MaeModule module = modulePlatesModule(1, 100.0f, 2);
  EXPECT_EQ(1, FiMae::FindEndpoint(2, module.Endpoints));
  EXPECT_EQ(-1, FiMae::FindEndpoint(9, module.Endpoints));
  float y = -1.0f, z = -1.0f;
  ASSERT_TRUE(FiMae::EndpointAt(module.Endpoints, 3, 0.5, y, z));
  EXPECT_FLOAT_EQ(300.0f, y);
  EXPECT_FLOAT_EQ(75.0f, z);
  EXPECT_FALSE(FiMae::EndpointAt(module.Endpoints, 9, 0.5, y, z));
  EXPECT_FLOAT_EQ(300.0f, y);
}
