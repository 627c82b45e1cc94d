// The hull girder ultimate strength of the example's midship section (item
// 1, given whole), run as the test driver runs it: its transversely
// stiffened side shell plates, whose breadth equals their span up to single
// rounding, carry alike on both sides; pure vertical bending of the
// symmetric section gives no horizontal moment; and no maximum exceeds the
// fully plastic moment of the same scantlings.

#include "KespRuleRunner.h"
#include "RunFixtures.h"
#include "SafeFile.h"
#include "TemporaryFolderScope.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <unistd.h>

namespace {
// The fully plastic moments of item 1 (kN.m), every member at its yield
// stress, from docs/reference/hull_girder_by_hand.py.
constexpr double GrossPlasticMoment = 8254754.0;
constexpr double NetPlasticMoment = 7377908.0;

// What the trace of the run says of each plate: its centre, whether it is
// stiffened transversely, and the four stresses of its failure-mode choice.
struct TracedPlate
{
  double y = 0.0, z = 0.0;
  bool transverse = false;
  std::vector<double> stresses;
};

std::map<int, TracedPlate> tracedPlates(const std::filesystem::path& trace)
{
  std::map<int, TracedPlate> plates;
  std::ifstream in(trace);
  int element = 0;
  bool plate = false;
  for (std::string line; std::getline(in, line);) {
    std::istringstream words(line);
    std::string word;
    if (line.rfind("Element no   : ", 0) == 0) {
      element = std::stoi(line.substr(15));
      plate = false;
    } else if (line.rfind("Type         : plate", 0) == 0) {
      plate = true;
    } else if (plate && line.rfind("Centre       : ", 0) == 0) {
      std::istringstream(line.substr(15)) >> plates[element].y >> plates[element].z;
    } else if (plate && line.rfind("Stiffening system   : 2", 0) == 0) {
      plates[element].transverse = true;
    } else if (line.rfind(" Failure mode for plate: ", 0) == 0) {
      // The number, the mode's name (one word), the four stresses and the least.
      std::istringstream rest(line.substr(25));
      int k = 0;
      std::string name;
      rest >> k >> name;
      if (name == "plate")
        rest >> name >> name; // "plate failure mode"
      double value = 0.0;
      for (int s = 0; s < 4 && rest >> value; ++s)
        plates[k].stresses.push_back(value);
    }
  }
  return plates;
}

class UltimateStrengthOfTheExample : public RuleRunTest
{
protected:
  void run(const std::string& scantlings)
  {
    KespRuleRunner::Arguments parsed;
    std::string error;
    ASSERT_TRUE(KespRuleRunner::Parse({exampleDatabase(), "1", "--flags", "1,2,4", "--ult", "2,5,0," + scantlings}, parsed, error)) << error;
    TemporaryFolderScope temporary(myTrace);
    globals.DataFolder = std::string(VH_BULB_TABLE_DIR) + "/";
    ASSERT_EQ(KespRuleRunner::Run(parsed, globals, error), 0) << error;
  }

  const std::filesystem::path myTrace = std::filesystem::temp_directory_path() / ("ultimate-example-" + std::to_string(::getpid()));
  void SetUp() override
  {
    RuleRunTest::SetUp();
    std::filesystem::create_directories(myTrace);
  }
  void TearDown() override
  {
    std::filesystem::remove_all(myTrace);
    RuleRunTest::TearDown();
  }
};
} // namespace

TEST_F(UltimateStrengthOfTheExample, TwinPlatesCarryAlikeAndVerticalBendingStaysVertical)
{
  for (const char* scantlings : {"gross", "net"}) {
    SCOPED_TRACE(scantlings);
    run(scantlings);
    const Ergon2000::TY_UltResult& r = globals.UltResult;
    ASSERT_EQ(r.status_yield_moment_evaluation, 1);
    ASSERT_EQ(r.HogLastStep, 100);
    ASSERT_EQ(r.SagLastStep, 100);

    // Every transversely stiffened plate and its twin across the centre
    // line: the same four stresses of the failure-mode choice.
    // The run writes its trace into the user's own folder of the test's
    // temporary folder.
    const std::map<int, TracedPlate> plates = tracedPlates(SafeFile::privateTempFolderIn(myTrace.string()) + "33");
    int twins = 0;
    for (const auto& [k, plate] : plates) {
      if (!plate.transverse || plate.y <= 0.0)
        continue;
      for (const auto& [j, other] : plates)
        if (other.transverse && std::fabs(other.y + plate.y) < 1.0 && std::fabs(other.z - plate.z) < 1.0) {
          ++twins;
          ASSERT_EQ(plate.stresses.size(), 4u);
          ASSERT_EQ(other.stresses.size(), 4u);
          for (std::size_t s = 0; s < 4; ++s)
            EXPECT_NEAR(plate.stresses[s], other.stresses[s], 1e-3 * plate.stresses[s] + 1e-3) << "plates " << k << " and " << j;
          EXPECT_GT(plate.stresses[0], 0.1 * 315.0) << "the plate " << k << " carries";
        }
    }
    EXPECT_EQ(twins, 2) << "the side shell's two transversely framed plates on each side";

    // Pure vertical bending of a symmetric section: the horizontal moment
    // stays below a thousandth of the vertical one at every step.
    for (int i = 1; i <= 100; ++i) {
      EXPECT_LE(std::fabs(r.HogHorizontal[i]), 1e-3 * std::fabs(r.HogVertical[i])) << "hogging step " << i;
      EXPECT_LE(std::fabs(r.SagHorizontal[i]), 1e-3 * std::fabs(r.SagVertical[i])) << "sagging step " << i;
    }

    // Below the fully plastic moment of the same scantlings.
    const double plastic = std::string(scantlings) == "gross" ? GrossPlasticMoment : NetPlasticMoment;
    EXPECT_LT(r.HogMaximum, plastic);
    EXPECT_LT(r.SagMaximum, plastic);
    EXPECT_GT(r.HogMaximum, 0.8 * plastic) << "a bulk carrier's double bottom nearly yields in hogging";
  }
}
